#include "platform/interfacelanguage.h"

#include <QLocale>

namespace tervox::platform {

bool FirstLanguageIsRussian(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QString language =
            entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (language.compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0)
            return true;
        if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return false;
}

text::Language SystemLanguage() {
    return FirstLanguageIsRussian(QLocale::system().uiLanguages()) ? text::Language::Russian
                                                                   : text::Language::English;
}

} // namespace tervox::platform
