#include "plot/inputlabels.h"

#include "calc/inputfields.h"

namespace tervox::plot {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SweepInputLabel InputLabel(calc::FieldId field) {
    const calc::InputField& f = calc::InputFieldOf(field);
    return {FromUtf8(f.symbol), FromUtf8(f.meaning), FromUtf8(f.unit)};
}

QString InputChoiceText(calc::FieldId field) {
    const SweepInputLabel l = InputLabel(field);
    QString text = QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning);
    if (!l.unit.isEmpty())
        text += QStringLiteral(", ") + l.unit;
    return text + QStringLiteral(" (%1)").arg(FromUtf8(calc::InputFieldOf(field).name));
}

QString InputAxisText(calc::FieldId field) {
    const SweepInputLabel l = InputLabel(field);
    QString text = QStringLiteral("%1, %2").arg(l.symbol, l.meaning);
    if (!l.unit.isEmpty())
        text += QStringLiteral(", ") + l.unit;
    return text;
}

} // namespace tervox::plot
