#include "platform/languagechoice.h"

#include "platform/interfacelanguage.h"
#include "platform/usersettings.h"

namespace tervox::platform {

namespace {

constexpr char kKey[] = "interface/language";

} // namespace

LanguageChoice StoredLanguageChoice() {
    const QString kept = UserSettings().value(QLatin1String(kKey)).toString();
    if (kept == QLatin1String("ru"))
        return LanguageChoice::Russian;
    if (kept == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::System;
}

bool StoreLanguageChoice(LanguageChoice choice) {
    QSettings settings = UserSettings();
    settings.setValue(QLatin1String(kKey), choice == LanguageChoice::Russian ? QStringLiteral("ru")
                                           : choice == LanguageChoice::English
                                               ? QStringLiteral("en")
                                               : QStringLiteral("system"));
    // QSettings writes the file whole under a lock and tells whether it could.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

text::Language LanguageOfChoice(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Russian:
        return text::Language::Russian;
    case LanguageChoice::English:
        return text::Language::English;
    case LanguageChoice::System:
        break;
    }
    return SystemLanguage();
}

} // namespace tervox::platform
