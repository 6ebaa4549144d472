#pragma once

#include "text/language.h"

#include <QStringList>

namespace tervox::platform {

// Whether the first of the user's interface languages that the program speaks is
// Russian: the list is read in order ("de:ru" means German, else Russian), and a
// language the program lacks is passed over; only the language part decides ("ru",
// "ru-RU", "ru_RU"). The windows and the command line both speak Russian then,
// English otherwise; the regional settings, which give the decimal separator and
// the date, play no part.
bool FirstLanguageIsRussian(const QStringList& uiLanguages);

// The language of the calculation note for QLocale::system().uiLanguages(), which
// honours LANGUAGE, LC_MESSAGES and LANG; no application object is needed.
text::Language SystemLanguage();

} // namespace tervox::platform
