/*
 * Builds the crank-force curves of one cylinder from the dynamics' points and paints them on a
 * shared panel. The constructor turns each row of a fixed table into a PanelCurve, using a member
 * pointer to pick the force out of each point's CrankForces. It then sets the ranges and the note,
 * and paint only draws what the constructor stored. Angles run over a fixed 0…720 axis with a grid
 * line every 90, and the force scale is rounded to at most eight steps.
 */
#include "plot/crankforcesplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QPainter>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// One row of a curve table: the quantity whose label names the curve, the CrankForces member it
// plots, and its colour and pen width.
struct ForceCurve {
    QuantityId id;
    long double course::CrankForces::*value;
    const QColor* colour;
    double width;
};

// The total force bold over its two parts; T, which makes the torque, bold of the four.
const ForceCurve kPistonPin[] = {
    {QuantityId::P_sum, &course::CrankForces::P, &plotpalette::kRed, 2.4},
    {QuantityId::P_g, &course::CrankForces::Pg, &plotpalette::kBlue, 1.5},
    {QuantityId::P_j, &course::CrankForces::Pj, &plotpalette::kGreen, 1.5},
};
const ForceCurve kMechanism[] = {
    {QuantityId::N_side, &course::CrankForces::N, &plotpalette::kGreen, 1.5},
    {QuantityId::S_rod, &course::CrankForces::S, &plotpalette::kOrange, 1.5},
    {QuantityId::K_rad, &course::CrankForces::K, &plotpalette::kBlue, 1.5},
    {QuantityId::T_tan, &course::CrankForces::T, &plotpalette::kRed, 2.4},
};

// Grid step on the angle axis: 720 / 90 gives eight divisions.
constexpr double kAngleStep = 90;

} // namespace

QString PressureSourceText(bool rounded) {
    return rounded ? CrankForcesPlot::tr("Gas pressure of the rounded diagram")
                   : CrankForcesPlot::tr("Gas pressure of the theoretical diagram");
}

CrankForcesPlot::CrankForcesPlot(const course::Dynamics& d, bool rounded, Set set,
                                 QString decimalSeparator)
    : m_set(set), m_separator(std::move(decimalSeparator)) {
    // The lambda takes either table as a reference to an array, so the range-for sees its full
    // length.
    const auto build = [this, &d](const auto& forces) {
        for (const ForceCurve& f : forces) {
            const QuantityLabel l = LabelOf(f.id);
            PanelCurve curve{QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning),
                             *f.colour,
                             {},
                             f.width,
                             Qt::SolidLine};
            for (const course::DynamicsPoint& p : d.points) {
                const double phi = static_cast<double>(p.phi);
                // Where the pressure before and after a point differ, that angle gets two samples,
                // before and then after, and consecutive samples at one angle draw as a vertical
                // stroke.
                if (p.pBefore != p.pAfter)
                    curve.points.emplace_back(phi, static_cast<double>(p.before.*f.value));
                curve.points.emplace_back(phi, static_cast<double>(p.after.*f.value));
            }
            m_curves.push_back(std::move(curve));
        }
    };
    if (set == Set::PistonPin)
        build(kPistonPin);
    else
        build(kMechanism);
    // When the curves cannot be drawn, the ranges and the note keep their defaults, and paint
    // shows the message instead.
    m_drawable = CurvesDrawable(m_curves);
    if (!m_drawable)
        return;
    const auto [low, high] = CurvesSpan(m_curves, true, {0});
    // AtMost: as few round steps as hold the span, up to eight; a span of 0…12000 N gives 0…12000
    // in steps of 2000.
    m_y = RangeInSteps(low, high, 8, Divisions::AtMost);
    m_x = {0, 720, kAngleStep};
    m_note = PressureSourceText(rounded);
    // Piston-pin pictures add the inertia mass to four decimals and the greatest inertia force in
    // whole units, joined by semicolons.
    if (set == Set::PistonPin)
        m_note =
            QStringList{m_note,
                        ValueText(QuantityId::m_j, static_cast<double>(d.mj), 4, m_separator),
                        ValueText(QuantityId::Pj_max, static_cast<double>(d.PjMax), 0, m_separator)}
                .join(QStringLiteral("; "));
}

QString CrankForcesPlot::title() const {
    return m_set == Set::PistonPin ? tr("Forces on the piston pin")
                                   : tr("Forces of the crank mechanism");
}

// plotRect and map take the same area that paint gets, so points mapped here fall where the
// painted ones do.
QRectF CrankForcesPlot::plotRect(const QRectF& area) const {
    return PanelRect(area, m_curves.size());
}

QPointF CrankForcesPlot::map(const QRectF& area, double phi, double force) const {
    return MapValue(plotRect(area), m_x, m_y, {phi, force});
}

// Returns early when BeginPanelPicture returns false; otherwise the painter state it leaves is
// restored at the end.
void CrankForcesPlot::paint(QPainter& p, const QRectF& area) const {
    const QRectF plot = plotRect(area);
    if (!BeginPanelPicture(p, area, plot, m_drawable,
                           tr("The forces have no points that can be drawn."),
                           {title(), m_note, m_x, m_y, SymbolAndUnit(QuantityId::phi),
                            UnitName(calc::Unit::Newton)},
                           m_separator))
        return;
    const double u = PictureScale(area);
    PaintCurves(p, plot, m_x, m_y, m_curves, u);
    PaintLegend(p, area, m_curves, LegendColumns(area), u);
    p.restore();
}

} // namespace tervox::plot
