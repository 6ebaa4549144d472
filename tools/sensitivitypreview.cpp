// Not a test: the indicator diagram window after a run of the default inputs, on its
// Sensitivity page with the chart computed, for looking at it (screenshots).
// Arguments: --gasoline for the other engine type; --percent P for the percentage
// (a field text with a point); NAME=TEXT to change an input before the run;
// --export FILE to save the chart too.
#include "previewdiagram.h"

#include "common/form1harness.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/sensitivitypanel.h"
#include "ui/tervoxapplication.h"
#include "ui/translations.h"

#include <QDoubleSpinBox>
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
    const QString percent = tervox::tools::TakeOption(args, QStringLiteral("--percent"));
    for (const QString& arg : args) {
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        if (QLineEdit* field = eq > 0 ? harness.child(arg.left(eq)) : nullptr)
            field->setText(arg.mid(eq + 1));
    }
    auto* window = tervox::tools::RunAndOpenDiagram(harness);
    if (!window)
        return 1;
    auto* panel = window->findChild<tervox::ui::SensitivityPanel*>();
    window->showPageOf(panel);
    if (!percent.isEmpty())
        panel->findChild<QDoubleSpinBox*>()->setValue(percent.toDouble());
    QElapsedTimer timer;
    timer.start();
    panel->compute();
    std::fprintf(stderr, "sensitivity in %lld ms\n", static_cast<long long>(timer.elapsed()));
    if (!exportPath.isEmpty()) {
        const QString failure = panel->exportTo(exportPath);
        std::fprintf(stderr, "%s\n", failure.isEmpty() ? "exported" : qPrintable(failure));
    }
    return app.exec();
}
