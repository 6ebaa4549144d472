#include "ui/translations.h"

#include "platform/interfacelanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace tervox::ui {

namespace {

// Built by lrelease from translations/*.ts and embedded under :/i18n.
constexpr char kProgramEnglish[] = ":/i18n/tervox_en.qm";
constexpr char kProgramRussian[] = ":/i18n/tervox_ru.qm";

std::unique_ptr<QTranslator>& ProgramTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::optional<Language>& InstalledLanguage() {
    static std::optional<Language> language;
    return language;
}

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& directory = {}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        return nullptr;
    return translator;
}

} // namespace

Language LanguageOf(const QStringList& uiLanguages) {
    return platform::FirstLanguageIsRussian(uiLanguages) ? Language::Russian : Language::English;
}

Language SystemLanguage() {
    return platform::SystemLanguage();
}

void InstallTranslators(Language language) {
    InstalledLanguage() = language;
    const bool russian = language == Language::Russian;
    Replace(ProgramTranslator(),
            Loaded(QString::fromLatin1(russian ? kProgramRussian : kProgramEnglish)));
    // Qt's own texts are English already; for Russian they come from the system's
    // Qt translations, and are simply left English where those are not installed.
    Replace(QtTranslator(), russian ? Loaded(QStringLiteral("qtbase_ru"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                    : nullptr);
}

Language WindowsLanguage() {
    return InstalledLanguage().value_or(SystemLanguage());
}

} // namespace tervox::ui
