#include "ui/coursetabletext.h"

#include "plot/quantitylabels.h"
#include "text/numberformat.h"
#include "text/textforms.h"

#include <QCoreApplication>

#include <cmath>

namespace tervox::ui {

QString FixedNumber(long double value, int decimals, const std::string& separator) {
    return QString::fromStdString(text::FixedText(value, decimals, separator));
}

QString Valued(calc::QuantityId id, long double value, int decimals, const std::string& separator) {
    const plot::QuantityLabel l = plot::LabelOf(id);
    QString out = l.symbol + QStringLiteral(" = ") + FixedNumber(value, decimals, separator);
    // An angle's degree sign stands on the number, as in "375°".
    if (!l.unit.isEmpty())
        out +=
            (calc::QuantityInfo(id).unit == calc::Unit::Degree ? QString() : QStringLiteral(" ")) +
            l.unit;
    return out;
}

QStringList Heads(std::initializer_list<calc::QuantityId> ids) {
    QStringList out;
    for (const calc::QuantityId id : ids)
        out << plot::SymbolAndUnit(id);
    return out;
}

namespace {

using calc::QuantityId;
using calc::Unit;

int DecimalsOf(QuantityId id) {
    switch (calc::QuantityInfo(id).unit) {
    case Unit::Newton:
    case Unit::MetrePerSecondSquared:
        return 1;
    case Unit::NewtonMetre:
    case Unit::Joule:
    case Unit::Degree:
        return 2;
    case Unit::Percent:
        return 3;
    case Unit::SquareMetre:
        return 6;
    case Unit::KgSquareMetre:
        return 5;
    default:
        return 4;
    }
}

bool IsAngleOfTable(QuantityId id) {
    return id == QuantityId::phi || id == QuantityId::fw_phi_min || id == QuantityId::fw_phi_max;
}

} // namespace

QString TableNumber(QuantityId id, long double value, const std::string& separator) {
    if (std::isnan(value))
        return QStringLiteral("—");
    if (IsAngleOfTable(id))
        return QString::fromStdString(text::FormatNumber(value, separator));
    return FixedNumber(value, DecimalsOf(id), separator);
}

CourseTableView ColumnsView(QString key, QString title, study::CourseTable file,
                            const std::string& separator) {
    CourseTableView view{std::move(key), std::move(title), {}, {}};
    for (const QuantityId id : file.columns)
        view.content.heads << plot::SymbolAndUnit(id);
    const bool angled = !file.columns.empty() && file.columns.front() == QuantityId::phi;
    for (std::size_t r = 0; r < file.rows.size(); ++r) {
        const std::vector<long double>& row = file.rows[r];
        QStringList cells;
        for (std::size_t c = 0; c < row.size(); ++c)
            cells << TableNumber(file.columns[c], row[c], separator);
        if (angled && !row.empty()) {
            // The two sides of a jump: the same angle on two rows, the left first.
            if (r + 1 < file.rows.size() && file.rows[r + 1].front() == row.front())
                cells.front() += QStringLiteral("−");
            else if (r > 0 && file.rows[r - 1].front() == row.front())
                cells.front() += QLatin1Char('+');
        }
        view.content.rows.push_back(cells);
    }
    view.file = std::move(file);
    return view;
}

CourseTableView TransposedView(QString key, QString title, study::CourseTable file,
                               const QStringList& valueHeads, const std::string& separator,
                               int skipColumns) {
    CourseTableView view{std::move(key), std::move(title), {}, {}};
    view.content.textColumns = 1;
    view.content.lastColumnText = true;
    view.content.heads << QCoreApplication::translate("tervox::ui::CourseSection", "Quantity")
                       << valueHeads
                       << QCoreApplication::translate("tervox::ui::CourseSection", "Meaning");
    for (std::size_t c = static_cast<std::size_t>(skipColumns); c < file.columns.size(); ++c) {
        QStringList cells{plot::SymbolAndUnit(file.columns[c])};
        for (const std::vector<long double>& row : file.rows)
            cells << TableNumber(file.columns[c], row[c], separator);
        cells << plot::LabelOf(file.columns[c]).meaning;
        view.content.rows.push_back(cells);
    }
    view.file = std::move(file);
    return view;
}

} // namespace tervox::ui
