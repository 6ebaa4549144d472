/*
 * Heat-balance section as a CourseSection subclass: computeResult stores the result of
 * ComputeHeatBalance in m_result and hands a bar plot and study rows built from it to keep. table
 * later reads the same stored result, listing the fuel's heat Q0 and its parts with their shares,
 * and adds a summary line of Q0 and the air flow.
 */
#include "ui/heatbalancesection.h"

#include "plot/quantitylabels.h"

#include <utility>

namespace tervox::ui {

using calc::QuantityId;

HeatBalanceSection::HeatBalanceSection(QWidget* parent)
    : CourseSection(QStringLiteral("Heat"), QStringLiteral("heat-balance"), parent) {}

std::vector<course::InputDefault>
HeatBalanceSection::defaults(const course::RatedPoint& rated) const {
    // Copied into the returned vector through its iterator-pair constructor.
    const auto all = course::HeatBalanceDefaults(rated.Tr.value());
    return {all.begin(), all.end()};
}

void HeatBalanceSection::computeResult(const course::RatedPoint& rated,
                                       const course::CourseInputs& inputs) {
    // Assigned before keep is called, because the plot and the rows are built from *m_result.
    m_result = course::ComputeHeatBalance(rated, inputs.heat);
    keep(std::make_shared<const plot::HeatBalancePlot>(*m_result,
                                                       QString::fromStdString(separator())),
         study::HeatBalanceRows(*m_result));
}

CourseTableContent HeatBalanceSection::table() const {
    // Requires computeResult to have run first: until then m_result is empty and must not be
    // dereferenced.
    const course::HeatBalance& h = *m_result;
    const plot::QuantityLabel q0 = plot::LabelOf(QuantityId::Q0);
    CourseTableContent out;
    out.textColumns = 1;
    out.heads = {tr("Part of the heat"), tr("Heat, %1").arg(q0.unit),
                 tr("Share of %1, %2").arg(q0.symbol, plot::UnitName(calc::Unit::Percent))};
    const std::pair<QuantityId, std::pair<long double, long double>> parts[] = {
        {QuantityId::Q0, {h.Q0, h.q0}},
        {QuantityId::Qe, {h.Qe, h.qe}},
        {QuantityId::Qr, {h.Qr, h.qr}},
        {QuantityId::Qnc, {h.Qnc, h.qnc}},
        {QuantityId::Qrest, {h.Qrest, h.qrest}}};
    for (const auto& [id, values] : parts) {
        const plot::QuantityLabel l = plot::LabelOf(id);
        // fixed and valued come from CourseSection and use the section's own separator; heat with
        // 0 decimals, shares with 2.
        out.rows.push_back({l.symbol + QStringLiteral(" \u2013 ") + l.meaning,
                            fixed(values.first, 0), fixed(values.second, 2)});
    }
    out.summary =
        tr("%1; the air through the engine %2.")
            .arg(valued(QuantityId::Q0, h.Q0, 0), valued(QuantityId::G_air, h.airPerHour, 2));
    return out;
}

} // namespace tervox::ui
