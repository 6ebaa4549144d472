/*
 * Describes the heat-balance section of the course project as a CourseSectionKind value: a name, a
 * file stem and two lambdas. The defaults lambda derives the section's input defaults from the
 * rated point's Tr. The compute lambda runs ComputeHeatBalance once and turns that one result into
 * a table, study rows, a bar picture and a one-line summary. Numbers are written with the decimal
 * separator passed to compute, which TableOf and SummaryOf receive unchanged.
 */
#include "course/heatbalance.h"
#include "plot/heatbalanceplot.h"
#include "plot/quantitylabels.h"
#include "ui/coursesectionkind.h"
#include "ui/coursetabletext.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace tervox::ui {

namespace {

using calc::QuantityId;

// The fuel's heat and its parts, in J/s and in per cent of it.
CourseTableContent TableOf(const course::HeatBalance& h, const std::string& sep) {
    // The Q0 label supplies the heat column's unit and the symbol that the shares are taken of.
    const plot::QuantityLabel q0 = plot::LabelOf(QuantityId::Q0);
    CourseTableContent out;
    // Only the first column is text; the heat and share columns are numbers.
    out.textColumns = 1;
    out.heads = {
        QCoreApplication::translate("tervox::ui::HeatBalanceSection", "Part of the heat"),
        QCoreApplication::translate("tervox::ui::HeatBalanceSection", "Heat, %1").arg(q0.unit),
        QCoreApplication::translate("tervox::ui::HeatBalanceSection", "Share of %1, %2")
            .arg(q0.symbol, plot::UnitName(calc::Unit::Percent))};
    // Five rows in this fixed order, each pairing a part's heat with its share; the heat is asked
    // for with 0 decimals and the share with 2.
    const std::pair<QuantityId, std::pair<long double, long double>> parts[] = {
        {QuantityId::Q0, {h.Q0, h.q0}},
        {QuantityId::Qe, {h.Qe, h.qe}},
        {QuantityId::Qr, {h.Qr, h.qr}},
        {QuantityId::Qnc, {h.Qnc, h.qnc}},
        {QuantityId::Qrest, {h.Qrest, h.qrest}}};
    for (const auto& [id, values] : parts) {
        const plot::QuantityLabel l = plot::LabelOf(id);
        out.rows.push_back({l.symbol + QStringLiteral(" \u2013 ") + l.meaning,
                            FixedNumber(values.first, 0, sep), FixedNumber(values.second, 2, sep)});
    }
    return out;
}

// Q0 with no decimals and the air flow per hour with two, each through Valued, which takes the
// quantity id beside its value.
QString SummaryOf(const course::HeatBalance& h, const std::string& sep) {
    return QCoreApplication::translate("tervox::ui::HeatBalanceSection",
                                       "%1; the air through the engine %2.")
        .arg(Valued(QuantityId::Q0, h.Q0, 0, sep), Valued(QuantityId::G_air, h.airPerHour, 2, sep));
}

} // namespace

// The heat balance at the rated point, as a table and as bars.
CourseSectionKind HeatBalanceKind() {
    CourseSectionKind kind;
    kind.name = QStringLiteral("Heat");
    kind.fileStem = QStringLiteral("heat-balance");
    kind.defaults = [](const course::RatedPoint& rated) {
        // The defaults are copied element by element into the vector the kind's signature returns,
        // whatever container HeatBalanceDefaults gives.
        const auto all = course::HeatBalanceDefaults(rated.Tr.value());
        return std::vector<course::InputDefault>(all.begin(), all.end());
    };
    kind.compute = [](const course::RatedPoint& rated, const course::CourseInputs& inputs,
                      const std::string& sep) {
        // Held by shared pointer so that one computation feeds the table, the study rows, the plot
        // and the summary; the pointer itself is also handed to PictureOf beside the plot.
        const auto h = std::make_shared<const course::HeatBalance>(
            course::ComputeHeatBalance(rated, inputs.heat));
        return SingleView(
            TableOf(*h, sep), study::HeatBalanceRows(*h),
            plot::PictureOf(
                QStringLiteral("heat"), {},
                std::make_shared<const plot::HeatBalancePlot>(*h, QString::fromStdString(sep)), h),
            SummaryOf(*h, sep));
    };
    return kind;
}

} // namespace tervox::ui
