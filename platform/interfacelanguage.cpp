#include "platform/interfacelanguage.h"

#include <QLocale>

namespace tervox::platform {

bool FirstLanguageIsRussian(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty())
        return false;
    const QString first = uiLanguages.first();
    return first.section(QLatin1Char('-'), 0, 0)
               .section(QLatin1Char('_'), 0, 0)
               .compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0;
}

text::Language SystemLanguage() {
    return FirstLanguageIsRussian(QLocale::system().uiLanguages()) ? text::Language::Russian
                                                                   : text::Language::English;
}

} // namespace tervox::platform
