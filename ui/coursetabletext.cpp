#include "ui/coursetabletext.h"

#include "plot/quantitylabels.h"
#include "text/textforms.h"

namespace tervox::ui {

QString FixedNumber(long double value, int decimals, const std::string& separator) {
    return QString::fromStdString(text::FixedText(value, decimals, separator));
}

QString Valued(calc::QuantityId id, long double value, int decimals, const std::string& separator) {
    const plot::QuantityLabel l = plot::LabelOf(id);
    QString out = l.symbol + QStringLiteral(" = ") + FixedNumber(value, decimals, separator);
    if (!l.unit.isEmpty())
        out += QLatin1Char(' ') + l.unit;
    return out;
}

QStringList Heads(std::initializer_list<calc::QuantityId> ids) {
    QStringList out;
    for (const calc::QuantityId id : ids)
        out << plot::SymbolAndUnit(id);
    return out;
}

} // namespace tervox::ui
