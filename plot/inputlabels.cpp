/*
 * Turns a calculator input field into the texts a study shows. InputLabel looks the field up in
 * calc's table, takes its symbol and unit from UTF-8 and translates its meaning. InputChoiceText
 * and InputAxisText build on that label, the first adding the field's name in parentheses for the
 * chooser. kMeanings is never read; it lists the meanings only so the translation tools extract
 * them. Its texts must match the table's byte for byte, since translate finds a translation by its
 * source text and context.
 */
#include "plot/inputlabels.h"

#include "calc/inputfields.h"

#include <QCoreApplication>

namespace tervox::plot {

namespace {

// A string_view need not end in a null character, so the length is passed explicitly instead of
// relying on one.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The meanings of calc::kInputFields, spelled here once more so that the translation
// tools find them; a test checks that every meaning of the table has its translation.
[[maybe_unused]] constexpr const char* kMeanings[] = {
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "number of cylinders"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "rated speed"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "excess-air coefficient"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "rated power"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "compression ratio"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "ambient temperature"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "ambient pressure"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "residual-gas pressure ratio"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "residual-gas temperature"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "heating of the charge"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "intake loss coefficient"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "charge speed in the intake"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "residual-gas coefficient"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "additional-charging coefficient"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "compression exponent"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "heat-use coefficient (no formula uses it)"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "expansion exponent"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "temperature at the end of combustion"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "pressure at the end of combustion"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "pressure-rise ratio"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "pre-expansion ratio"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "fullness of the indicator diagram"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "mechanical losses, constant term"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "mechanical losses, piston-speed term"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "piston speed for the losses"),
    QT_TRANSLATE_NOOP("tervox::plot::InputLabel", "stroke-to-bore ratio S/D"),
};

} // namespace

SweepInputLabel InputLabel(calc::FieldId field) {
    const calc::InputField& f = calc::InputFieldOf(field);
    // The table's text is the source text: null-terminated, as it is a literal.
    const QString meaning =
        QCoreApplication::translate("tervox::plot::InputLabel", f.meaning.data());
    // The braced list follows the order of SweepInputLabel's members: symbol, meaning, unit.
    return {FromUtf8(f.symbol), meaning, FromUtf8(f.unit)};
}

QString InputChoiceText(calc::FieldId field) {
    const SweepInputLabel l = InputLabel(field);
    // Symbol and meaning are joined by an en dash.
    QString text = QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning);
    // A unit is added after a comma only when there is one, so a ratio reads as its symbol, dash
    // and meaning.
    if (!l.unit.isEmpty())
        text += QStringLiteral(", ") + l.unit;
    // The field's name is added in parentheses as the table spells it, without translation.
    return text + QStringLiteral(" (%1)").arg(FromUtf8(calc::InputFieldOf(field).name));
}

QString InputAxisText(calc::FieldId field) {
    const SweepInputLabel l = InputLabel(field);
    // Built like InputChoiceText, but with a comma in place of the dash and no name.
    QString text = QStringLiteral("%1, %2").arg(l.symbol, l.meaning);
    if (!l.unit.isEmpty())
        text += QStringLiteral(", ") + l.unit;
    return text;
}

} // namespace tervox::plot
