// Shows the calculator window as a user meets it, with real message boxes and a
// silent player, for looking at it (screenshots) rather than for testing.
#include "common/form1harness.h"
#include "ui/tervoxapplication.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    tervox::ui::TervoxApplication app(argc, argv);
    tervox::ui::InstallTranslators(tervox::ui::SystemLanguage());
    tervox::ui::testing::Form1Harness harness;
    harness.createShown(&app.messagePresenter());
    return app.exec();
}
