#include "cli/offscreenapplication.h"

#include <clocale>
#include <cstdio>

namespace tervox::cli {

std::unique_ptr<QGuiApplication> OffscreenApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    // Qt's notes about the desktop it finds (a missing runtime folder and the like)
    // mean nothing to a script reading standard error; only its real errors pass.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "tervox-calc: %s\n", message.toLocal8Bit().constData());
    });
    static int argc = 3;
    static char name[] = "tervox-calc";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The application takes the whole locale from the environment, and with it the
    // language of the system's error texts that Qt quotes; every other message of
    // this program is English, so these are too.
    std::setlocale(LC_MESSAGES, "C");
    return app;
}

} // namespace tervox::cli
