#pragma once

#include "note/calcnote.h"

#include <QStringList>

namespace tervox::ui {

// The languages the windows speak, the calculation note's too. The calculator, splash
// and About windows are written in Russian and translated to English; the indicator
// diagram window and the sweep page the other way round.
using Language = text::Language;

// Russian when the first of the user's interface languages is Russian, English
// otherwise (the regional settings, which give the decimal separator and the date,
// play no part).
Language LanguageOf(const QStringList& uiLanguages);

// The language of QLocale::system().uiLanguages(), which honours LANGUAGE,
// LC_MESSAGES and LANG.
Language SystemLanguage();

// Puts the program's translator for that language, and for Russian Qt's own
// (dialogs and standard buttons), in force in place of any installed before. Windows
// take their texts when they are built, so this comes before the first window.
void InstallTranslators(Language language);

// The language the windows speak: the one InstallTranslators last put in force, the
// system's before any. The calculation note is written in it.
Language WindowsLanguage();

} // namespace tervox::ui
