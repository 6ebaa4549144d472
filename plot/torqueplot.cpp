/*
 * Builds a picture of summed torque from course::Dynamics and paints it. The constructor copies
 * the summed curve, the mean and the rated Me. It also decides whether anything can be drawn and,
 * if so, finds the extreme points, the axis ranges and the note line. paint then draws the curve,
 * the two level lines, the marked maximum and minimum and the legend, using only those copies.
 */
#include "plot/torqueplot.h"

#include "plot/crankforcesplot.h"
#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QPainter>

#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

} // namespace

PanelCurve SummedTorqueCurve(const course::Dynamics& d) {
    const QuantityLabel l = LabelOf(QuantityId::M_sum);
    PanelCurve curve{QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning),
                     plotpalette::kBlue,
                     {},
                     2.2,
                     Qt::SolidLine};
    for (const course::TorquePoint& t : d.summed)
        curve.points.emplace_back(static_cast<double>(t.phi), static_cast<double>(t.M));
    return curve;
}

// For example, an interval of 180 skips 90 and 60 (fewer than four steps) and takes 45, giving
// four steps.
AxisRange IntervalRange(double interval) {
    // 720, 360, 240, 180, 144, 120, …: a step that divides the interval where one of
    // 90, 60, 45, 30, 20, 15, 10 does.
    for (const double step : {90.0, 60.0, 45.0, 30.0, 20.0, 15.0, 10.0})
        if (interval / step >= 4 && std::fabs(std::remainder(interval, step)) < 1e-9)
            return {0, interval, step};
    // No listed step fits, so the step comes from NiceStep aiming at about six divisions.
    return {0, interval, NiceStep(interval, 6)};
}

TorquePlot::TorquePlot(const course::Dynamics& d, bool rounded, QString decimalSeparator)
    : m_separator(std::move(decimalSeparator)) {
    // Only the summed curve has points; the mean and Me entries stay empty and serve as legend
    // entries beside their level lines.
    m_curves = {SummedTorqueCurve(d)};
    m_mean = static_cast<double>(d.MMean);
    m_rated = static_cast<double>(d.MeRated);
    const QuantityLabel mean = LabelOf(QuantityId::M_mean), me = LabelOf(QuantityId::Me);
    m_curves.push_back({QStringLiteral("%1 \u2013 %2").arg(mean.symbol, mean.meaning),
                        plotpalette::kRed,
                        {},
                        1.6,
                        Qt::SolidLine});
    m_curves.push_back({QStringLiteral("%1 \u2013 %2").arg(me.symbol, me.meaning),
                        plotpalette::kDarkGrey,
                        {},
                        1.6,
                        Qt::DashLine});
    // When this fails the constructor stops here, and the extremes, axes and note keep their
    // defaults; paint then goes no further than BeginPanelPicture.
    m_drawable = m_curves.front().points.size() >= 2 && CurvesDrawable({m_curves.front()}) &&
                 std::isfinite(m_mean) && d.interval > 0;
    if (!m_drawable)
        return;
    // Strict comparisons keep the earliest point where several share the greatest or least torque.
    m_max = m_min = m_curves.front().points.front();
    for (const QPointF& at : m_curves.front().points) {
        if (at.y() > m_max.y())
            m_max = at;
        if (at.y() < m_min.y())
            m_min = at;
    }
    // Zero, the mean and Me are added to the span so that both level lines and the zero line fall
    // inside the axis.
    const auto [low, high] = CurvesSpan({m_curves.front()}, true, {0, m_mean, m_rated});
    m_y = RangeInSteps(low, high, 8, Divisions::AtMost);
    m_x = IntervalRange(static_cast<double>(d.interval));
    const QuantityLabel i = LabelOf(QuantityId::Chislocilind);
    m_note =
        QStringList{
            PressureSourceText(rounded), QStringLiteral("%1 = %2").arg(i.symbol).arg(d.cylinders),
            ValueText(QuantityId::Me_dyn, static_cast<double>(d.MeDynamic), 1, m_separator),
            ValueText(QuantityId::Me_dev, static_cast<double>(d.deviationPercent), 2, m_separator)}
            .join(QStringLiteral("; "));
}

QString TorquePlot::title() {
    return tr("Summed torque over a firing interval");
}

QRectF TorquePlot::plotRect(const QRectF& area) const {
    // The size passed counts all three legend entries, including the two without points.
    return PanelRect(area, m_curves.size());
}

QPointF TorquePlot::map(const QRectF& area, double phi, double torque) const {
    return MapValue(plotRect(area), m_x, m_y, {phi, torque});
}

void TorquePlot::paint(QPainter& p, const QRectF& area) const {
    const QRectF plot = plotRect(area);
    // On false it returns before the restore at the end, which is reached only when drawing goes
    // on.
    if (!BeginPanelPicture(p, area, plot, m_drawable,
                           tr("The torque has no points that can be drawn."),
                           {title(), m_note, m_x, m_y, SymbolAndUnit(QuantityId::phi),
                            SymbolAndUnit(QuantityId::M_sum)},
                           m_separator))
        return;
    const double u = PictureScale(area);
    PaintCurves(p, plot, m_x, m_y, {m_curves.front()}, u);
    // The rated Me below its line where it lies under the mean (the usual case: Me is
    // the mean less the mechanical losses), so that the two labels stand apart.
    PaintLevel(p, plot, m_y, m_rated, ValueText(QuantityId::Me, m_rated, 1, m_separator),
               plotpalette::kDarkGrey, Qt::DashLine, u, m_rated <= m_mean);
    // The flag is the opposite of Me's, so the mean's label sits on the other side of its line.
    PaintLevel(p, plot, m_y, m_mean, ValueText(QuantityId::M_mean, m_mean, 1, m_separator),
               plotpalette::kRed, Qt::SolidLine, u, m_rated > m_mean);
    // The marks use the same axes as the curve, so they land on its highest and lowest points.
    PaintMarkedValue(p, map(area, m_max.x(), m_max.y()),
                     ValueText(QuantityId::M_max, m_max.y(), 1, m_separator), plotpalette::kBlue,
                     plot, u);
    PaintMarkedValue(p, map(area, m_min.x(), m_min.y()),
                     ValueText(QuantityId::M_min, m_min.y(), 1, m_separator), plotpalette::kBlue,
                     plot, u);
    PaintLegend(p, area, m_curves, LegendColumns(area), u);
    p.restore();
}

} // namespace tervox::plot
