#pragma once

#include "text/language.h"

#include <optional>

namespace tervox::platform {

// The language the user chose for the windows in the program itself: the system's
// (the interface languages, see interfacelanguage.h), Russian or English. Kept in the
// user's settings (~/.config/Tervox/tervox.ini), so it holds from run to run.
enum class LanguageChoice { System, Russian, English };

// The choice kept, System when none is or the kept text is not one of ours.
LanguageChoice StoredLanguageChoice();
// Keeps the choice; false when the settings file could not be written.
[[nodiscard]] bool StoreLanguageChoice(LanguageChoice choice);

// The language a choice stands for now.
text::Language LanguageOfChoice(LanguageChoice choice);

} // namespace tervox::platform
