// Not a test: the indicator diagram window after a run of the default inputs, on its
// Course project page, for looking at it (screenshots). Arguments: --gasoline for the
// other engine type; --section 0…5 for the speed characteristic, the heat balance, the
// kinematics, the rounded diagram, the dynamics or the flywheel; --table to show the
// table rather than the plot; --inner N for the section's N-th picture or table where
// it has several; --size WxH for the window; --shot FILE to photograph the window into
// a PNG and quit; --pictures FOLDER to write every section's pictures there as PNG
// (named as the command line names them) and quit.
#include "previewdiagram.h"

#include "common/form1harness.h"
#include "ui/coursepage.h"
#include "ui/coursesection.h"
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
    const QString inner = tervox::tools::TakeOption(args, QStringLiteral("--inner"));
    const QString pictures = tervox::tools::TakeOption(args, QStringLiteral("--pictures"));
    auto* window = tervox::tools::RunAndOpenDiagram(harness);
    if (!window)
        return 1;
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("DiagramPages"));
    pages->setCurrentIndex(pages->count() - 1);
    auto* page = window->findChild<tervox::ui::CoursePage*>();
    page->sections()->setCurrentIndex(section.toInt());
    const bool table = args.removeAll(QStringLiteral("--table")) > 0;
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
        if (table && tabs->objectName().endsWith(QStringLiteral("Results")))
            tabs->setCurrentIndex(1);
        if (tabs->objectName().endsWith(table ? QStringLiteral("Tables")
                                              : QStringLiteral("Pictures")))
            tabs->setCurrentIndex(inner.toInt());
    }
    if (!pictures.isEmpty()) {
        int failures = 0;
        for (auto* s : page->findChildren<tervox::ui::CourseSection*>())
            for (std::size_t i = 0; i < s->shown().pictures.size(); ++i) {
                const auto& picture = s->shown().pictures[i];
                const QString name = s->shown().pictures.size() > 1
                                         ? picture.name
                                         : s->objectName().chopped(7).toLower();
                const QString failure =
                    picture.write(pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
                if (!failure.isEmpty()) {
                    qWarning("%s", qPrintable(failure));
                    ++failures;
                }
            }
        return failures == 0 ? 0 : 1;
    }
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
