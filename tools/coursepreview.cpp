// Not a test: the indicator diagram window after a run of the default inputs, on its
// Course project page, for looking at it (screenshots). Arguments: --gasoline for the
// other engine type; --section 0, 1 or 2 for the speed characteristic, the heat
// balance or the kinematics; --table to show the table rather than the plot; --size WxH for the
// window; --shot FILE to photograph the window into a PNG and quit.
#include "previewdiagram.h"

#include "common/form1harness.h"
#include "ui/coursepage.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/tervoxapplication.h"
#include "ui/translations.h"

#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv) {
    tervox::ui::TervoxApplication app(argc, argv);
    tervox::ui::InstallTranslators(tervox::ui::SystemLanguage());
    QStringList args = tervox::tools::PreviewArguments();
    tervox::ui::testing::Form1Harness harness;
    tervox::tools::ShowCalculator(harness, args);
    const QString section = tervox::tools::TakeOption(args, QStringLiteral("--section"));
    const QString size = tervox::tools::TakeOption(args, QStringLiteral("--size"));
    const QString shot = tervox::tools::TakeOption(args, QStringLiteral("--shot"));
    auto* window = tervox::tools::RunAndOpenDiagram(harness);
    if (!window)
        return 1;
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("DiagramPages"));
    pages->setCurrentIndex(pages->count() - 1);
    auto* page = window->findChild<tervox::ui::CoursePage*>();
    page->sections()->setCurrentIndex(section.toInt());
    if (args.removeAll(QStringLiteral("--table")))
        for (QTabWidget* results : page->findChildren<QTabWidget*>())
            if (results->objectName().endsWith(QStringLiteral("Results")))
                results->setCurrentIndex(1);
    if (const QStringList wh = size.split(QLatin1Char('x')); wh.size() == 2)
        window->resize(wh[0].toInt(), wh[1].toInt());
    window->raise();
    window->activateWindow();
    if (!shot.isEmpty())
        QTimer::singleShot(1500, &app, [window, shot] {
            window->grab().save(shot);
            QCoreApplication::quit();
        });
    return app.exec();
}
