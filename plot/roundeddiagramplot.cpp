/*
 * Builds two panel curves and the named characteristic points from a computed rounded diagram and
 * the theoretical pressure curve. The constructor does all the work and stores copies, and paint
 * only maps and draws them. The axis chosen at construction decides whether curves, points and the
 * abscissa range are in relative volume or crank angle.
 */
#include "plot/roundeddiagramplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QPainter>

#include <cmath>
#include <cstring>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// Where each point's name goes from its dot (window pixels), clear of the curves: on
// the p–V sheet the points near TDC crowd into the left edge, on the p–φ one round 360°.
struct NameOffset {
    // Compared byte for byte with the diagram point's UTF-8 name; volume is used on the p–V sheet,
    // angle on the p–φ one.
    const char* name;
    QPointF volume, angle;
};
// A name not listed here gets the default offset from OffsetOf.
const NameOffset kOffsets[] = {
    {"r′", {-16, -12}, {-14, -12}}, {"a′", {16, -12}, {14, -12}},  {"a″", {-16, -12}, {0, -14}},
    {"c′", {-18, 0}, {-18, -4}},    {"c″", {-18, -6}, {-18, -10}}, {"zд", {16, -8}, {16, -8}},
    {"b′", {12, -14}, {0, -14}},    {"b″", {-14, -12}, {14, -12}},
};

QPointF OffsetOf(const char* name, RoundedDiagramPlot::Axis axis) {
    for (const NameOffset& o : kOffsets)
        if (std::strcmp(o.name, name) == 0)
            return axis == RoundedDiagramPlot::Axis::Volume ? o.volume : o.angle;
    // An unlisted name is set 12 pixels right of its dot and 12 above it.
    return {12, -12};
}

// The crank angle in quarter-turns.
constexpr double kAngleStep = 90;

} // namespace

QString RoundedDiagramPlot::PointName(const char* name) {
    // The Russian textbook's zд (действительное) is z″ in the English notation, as the
    // quantities' table writes pz″.
    if (std::strcmp(name, "zд") == 0)
        return tr("z″", "the actual peak of the rounded diagram");
    // Every other name is shown as its UTF-8 bytes decode, whatever the language.
    return QString::fromUtf8(name);
}

RoundedDiagramPlot::RoundedDiagramPlot(const course::RatedPoint& rated, const course::Kinematics& k,
                                       const course::RoundedDiagram& d,
                                       const course::PressureCurve& theoretical, Axis axis,
                                       QString decimalSeparator)
    : m_axis(axis), m_separator(std::move(decimalSeparator)) {
    // The shortest of the three point lists bounds the loop, so index s is valid in each. Fewer
    // than two points leave m_drawable false, and paint then shows the no-points message.
    const std::size_t count =
        std::min({k.points.size(), d.curve.points.size(), theoretical.points.size()});
    if (count < 2)
        return;
    const QuantityLabel th = LabelOf(QuantityId::p_th), rd = LabelOf(QuantityId::p_rd);
    PanelCurve theory{QStringLiteral("%1 \u2013 %2").arg(th.symbol, th.meaning),
                      plotpalette::kBlue,
                      {},
                      1.3,
                      Qt::SolidLine};
    PanelCurve rounded{QStringLiteral("%1 \u2013 %2").arg(rd.symbol, rd.meaning),
                       plotpalette::kRed,
                       {},
                       2.4,
                       Qt::SolidLine};
    for (std::size_t s = 0; s < count; ++s) {
        const course::KinematicsPoint& kp = k.points[s];
        const double x = axis == Axis::Volume
                             ? static_cast<double>(course::RelativeVolume(rated, k, kp).value())
                             : static_cast<double>(kp.phi);
        const course::PressurePoint& t = theoretical.points[s];
        // At a jump two points share one abscissa, so the thin line draws it as a vertical stroke.
        // Before 0.1 and after 3.5 at one angle give (x, 0.1) then (x, 3.5).
        if (t.before != t.after)
            theory.points.emplace_back(x, static_cast<double>(t.before));
        theory.points.emplace_back(x, static_cast<double>(t.after));
        // The rounded curve takes only the pressure after each sample, one point per sample.
        rounded.points.emplace_back(x, static_cast<double>(d.curve.points[s].after));
    }
    for (const course::CharacteristicPoint& point : d.points) {
        // A characteristic point carries only its angle, so its volume comes from the rod ratio
        // and φ rather than from a kinematics point.
        const double x =
            axis == Axis::Volume
                ? static_cast<double>(course::RelativeVolume(rated, k.rodRatio, point.phi).value())
                : static_cast<double>(point.phi);
        m_points.push_back({PointName(point.name), QPointF(x, static_cast<double>(point.p))});
        // m_offsets runs index for index with m_points, and paint reads both with the same i.
        m_offsets.push_back(OffsetOf(point.name, axis));
    }
    // The rounded curve under the theoretical one: where the two agree the thin line
    // runs inside the bold, and where the rounding leaves it both show.
    m_curves = {rounded, theory};
    m_drawable = CurvesDrawable(m_curves);
    if (!m_drawable)
        return;
    const auto [low, high] = CurvesSpan(m_curves, true, {0});
    // Pressure is asked for in 7 steps with Divisions::AtMost, volume in 10, and the angle axis is
    // fixed instead.
    m_y = RangeInSteps(low, high, 7, Divisions::AtMost);
    if (axis == Axis::Volume)
        m_x = RangeInSteps(0, CurvesSpan(m_curves, false).second, 10, Divisions::AtMost);
    else
        m_x = {0, 720, kAngleStep};
    // Five values fill the translated pattern in order: pc″ and pzд with 3 digits, the area's mean
    // indicated pressure and Pi with 4, and the deviation in percent with 2.
    m_note = tr("%1, %2, %3 against %4 (%5)")
                 .arg(ValueText(QuantityId::p_c2, static_cast<double>(d.pc2), 3, m_separator),
                      ValueText(QuantityId::p_zd, static_cast<double>(d.pzd), 3, m_separator),
                      ValueText(QuantityId::pi_area, static_cast<double>(d.curve.meanIndicated), 4,
                                m_separator),
                      ValueText(QuantityId::Pi, static_cast<double>(d.Pi), 4, m_separator),
                      ValueText(QuantityId::rd_dev, static_cast<double>(d.deviationPercent), 2,
                                m_separator));
}

QString RoundedDiagramPlot::title() const {
    return m_axis == Axis::Volume ? tr("Rounded indicator diagram, p\u2013V")
                                  : tr("Rounded indicator diagram, p\u2013\u03c6");
}

QRectF RoundedDiagramPlot::plotRect(const QRectF& area) const {
    // PanelRect is given the curve count, two here.
    return PanelRect(area, m_curves.size());
}

QPointF RoundedDiagramPlot::map(const QRectF& area, double x, double p) const {
    // Callers that read points() can place a point exactly where paint puts its dot.
    return MapValue(plotRect(area), m_x, m_y, {x, p});
}

void RoundedDiagramPlot::paint(QPainter& p, const QRectF& area) const {
    const QRectF plot = plotRect(area);
    // The restore at the end is reached only when BeginPanelPicture returned true.
    if (!BeginPanelPicture(
            p, area, plot, m_drawable, tr("The diagram has no points that can be drawn."),
            {title(), m_note, m_x, m_y,
             SymbolAndUnit(m_axis == Axis::Volume ? QuantityId::V_rel : QuantityId::phi),
             SymbolAndUnit(QuantityId::p_cyl)},
            m_separator))
        return;
    const double u = PictureScale(area);
    PaintCurves(p, plot, m_x, m_y, m_curves, u);
    for (std::size_t i = 0; i < m_points.size(); ++i)
        PaintNamedPoint(p, map(area, m_points[i].value.x(), m_points[i].value.y()),
                        m_points[i].name, m_offsets[i], plotpalette::kOrange, u);
    // The legend comes last, so it lies over curves and points.
    PaintLegend(p, area, m_curves, LegendColumns(area), u);
    p.restore();
}

} // namespace tervox::plot
