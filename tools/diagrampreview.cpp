// Not a test: the calculator window after a run of its default inputs, with its
// indicator diagram open, for looking at it (screenshots). Arguments: --gasoline for
// the other engine type, --log for logarithmic axes.
#include "previewdiagram.h"

#include "common/form1harness.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/tervoxapplication.h"
#include "ui/translations.h"

#include <QRadioButton>

int main(int argc, char** argv) {
    tervox::ui::TervoxApplication app(argc, argv);
    tervox::ui::InstallTranslators(tervox::ui::SystemLanguage());
    const QStringList args = app.arguments();
    // The run's message goes to the recording presenter: the diagram is what is
    // looked at.
    tervox::ui::testing::Form1Harness harness;
    harness.createShown();
    if (args.contains(QStringLiteral("--gasoline")))
        harness.child<QRadioButton>(QStringLiteral("RadioButton1"))->setChecked(true);
    if (auto* window = tervox::tools::RunAndOpenDiagram(harness))
        window->setLogarithmic(args.contains(QStringLiteral("--log")));
    return app.exec();
}
