// Not a test: the indicator diagram window after a run of the default inputs, on its
// Sweep page with a study made, for looking at it (screenshots). Arguments:
// --gasoline for the other engine type; NAME FROM TO STEP for the study (default
// StSzhatia over the range the panel suggests); --export FILE to save the study too.
#include "previewdiagram.h"

#include "common/form1harness.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/sweeppanel.h"
#include "ui/tervoxapplication.h"
#include "ui/translations.h"

#include <QElapsedTimer>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char** argv) {
    tervox::ui::TervoxApplication app(argc, argv);
    tervox::ui::InstallTranslators(tervox::ui::SystemLanguage());
    QStringList args = tervox::tools::PreviewArguments();
    tervox::ui::testing::Form1Harness harness;
    tervox::tools::ShowCalculator(harness, args);
    const QString exportPath = tervox::tools::TakeOption(args, QStringLiteral("--export"));
    auto* window = tervox::tools::RunAndOpenDiagram(harness);
    if (!window)
        return 1;
    window->findChild<QTabWidget*>(QStringLiteral("DiagramPages"))->setCurrentIndex(1);
    auto* panel = window->findChild<tervox::ui::SweepPanel*>();
    if (args.size() == 4) {
        const auto field = tervox::calc::FieldIdOf(args[0].toStdString());
        if (field)
            panel->setRange(*field, args[1], args[2], args[3]);
    }
    QElapsedTimer timer;
    timer.start();
    panel->sweep();
    std::fprintf(stderr, "study of %zu points in %lld ms\n", panel->study().points.size(),
                 static_cast<long long>(timer.elapsed()));
    if (!exportPath.isEmpty()) {
        const QString failure = panel->exportTo(exportPath);
        std::fprintf(stderr, "%s\n", failure.isEmpty() ? "exported" : qPrintable(failure));
    }
    return app.exec();
}
