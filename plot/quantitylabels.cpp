/*
 * Builds the text by which plots name quantities and input fields, in the language the installed
 * translation reports. TranslationLanguage reads that language, and LabelOf fetches symbol,
 * meaning and unit in it from the calc tables. The remaining functions join those three parts into
 * captions, titles, chooser entries and spoken names.
 */
#include "plot/quantitylabels.h"

#include "calc/inputfields.h"

#include <QCoreApplication>

namespace tervox::plot {

namespace {

QString FromUtf8(std::string_view text) {
    // The explicit length converts the view without needing a terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WithUnit(QString text, const QString& unit) {
    // A quantity with an empty unit gets no trailing comma, so it reads "ε" and not "ε, ".
    if (!unit.isEmpty())
        text += QStringLiteral(", ") + unit;
    return text;
}

} // namespace

text::Language TranslationLanguage() {
    // Each translation answers this marker with its own language, as Qt's own
    // translations answer QT_LAYOUT_DIRECTION with theirs.
    const QString language = QCoreApplication::translate("tervox::plot::QuantityLabel", "en",
                                                         "the translation's language: ru or en");
    // Any other answer, including the untranslated "en", falls back to English.
    return language == u"ru" ? text::Language::Russian : text::Language::English;
}

QString UnitName(calc::Unit unit) {
    return FromUtf8(calc::UnitText(unit, TranslationLanguage()));
}

QuantityLabel LabelOf(calc::QuantityId id) {
    // The language is read once, so symbol, meaning and unit come from the same language.
    const text::Language language = TranslationLanguage();
    return {QString::fromStdString(calc::PlainSymbol(id, language)),
            FromUtf8(calc::MeaningOf(id, language)), FromUtf8(calc::UnitOf(id, language))};
}

QuantityLabel InputLabel(calc::FieldId field) {
    return LabelOf(calc::QuantityOf(field));
}

QString SymbolMarkup(calc::QuantityId id) {
    return FromUtf8(calc::SymbolOf(id, TranslationLanguage()));
}

QString SymbolAndUnit(calc::QuantityId id) {
    const QuantityLabel l = LabelOf(id);
    return WithUnit(l.symbol, l.unit);
}

QString QuantityTitle(calc::QuantityId id) {
    const QuantityLabel l = LabelOf(id);
    return WithUnit(l.symbol, l.unit) + QStringLiteral(" \u2013 ") + l.meaning;
}

QString SpokenName(calc::QuantityId id) {
    const QuantityLabel l = LabelOf(id);
    QString meaning = l.meaning;
    // Only the first character is raised, after the empty check, so "compression ratio" becomes
    // "Compression ratio ε".
    if (!meaning.isEmpty())
        meaning[0] = meaning[0].toUpper();
    return WithUnit(meaning + QLatin1Char(' ') + l.symbol, l.unit);
}

QString InputChoiceText(calc::FieldId field) {
    const QuantityLabel l = InputLabel(field);
    // The field's own name from the inputs table follows the unit, in brackets.
    return WithUnit(QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning), l.unit) +
           QStringLiteral(" (%1)").arg(FromUtf8(calc::InputFieldOf(field).name));
}

QString InputAxisText(calc::FieldId field) {
    const QuantityLabel l = InputLabel(field);
    return WithUnit(QStringLiteral("%1, %2").arg(l.symbol, l.meaning), l.unit);
}

} // namespace tervox::plot
