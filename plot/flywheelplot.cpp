/*
 * Draws a two-panel flywheel picture: the summed torque over crank angle with its mean line and
 * the areas above and below it shaded, and beneath that the work curve with its lowest and highest
 * points and the work difference between them bracketed. The constructor does all the arithmetic
 * once (curves, extremes, axis ranges, the note line) and records whether anything can be drawn;
 * the paint methods only map values into the area. Both panels share the angle range m_x, and
 * plotRect splits one rectangle between them, so map and the painters agree on positions.
 */
#include "plot/flywheelplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"
#include "plot/torqueplot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// The work the flywheel takes up (torque above the mean) and gives back (below it).
const QColor kTakenUp(0xc0, 0x39, 0x2b, 60);
// Alpha 60 of 255 lets what was painted earlier show through the fills.
const QColor kGivenBack(0x1f, 0x5f, 0xa8, 60);

} // namespace

FlywheelPlot::FlywheelPlot(const course::Flywheel& f, const course::Dynamics& d,
                           QString decimalSeparator)
    : m_separator(std::move(decimalSeparator)) {
    m_torque = SummedTorqueCurve(d);
    m_mean = static_cast<double>(f.mean);
    const QuantityLabel w = LabelOf(QuantityId::fw_W);
    // The label joins the symbol and its meaning with an en dash; the points start empty and are
    // filled below.
    m_work = {QStringLiteral("%1 \u2013 %2").arg(w.symbol, w.meaning),
              plotpalette::kGreen,
              {},
              2.2,
              Qt::SolidLine};
    for (const course::WorkPoint& p : f.work)
        m_work.points.emplace_back(static_cast<double>(p.phi), static_cast<double>(p.W));
    // Returning here leaves the extremes, the ranges and the note unset, so front() below is read
    // only after this check passes.
    m_drawable = CurvesDrawable({m_torque, m_work}) && std::isfinite(m_mean) && d.interval > 0;
    if (!m_drawable)
        return;
    m_least = m_greatest = m_work.points.front();
    // Strict comparisons keep the first point of a tie: W values 5, -3, 8, -3 give the least at
    // the second point and the greatest at the third.
    for (const QPointF& p : m_work.points) {
        if (p.y() < m_least.y())
            m_least = p;
        if (p.y() > m_greatest.y())
            m_greatest = p;
    }
    m_x = IntervalRange(static_cast<double>(d.interval));
    const auto [mLow, mHigh] = CurvesSpan({m_torque}, true, {0, m_mean});
    m_yTorque = RangeInSteps(mLow, mHigh, 6, Divisions::AtMost);
    const auto [wLow, wHigh] = CurvesSpan({m_work}, true, {0});
    m_yWork = RangeInSteps(wLow, wHigh, 5, Divisions::AtMost);
    m_note =
        QStringList{
            ValueText(QuantityId::fw_dE, static_cast<double>(f.excessWork), 1, m_separator),
            ValueText(QuantityId::fw_J0, static_cast<double>(f.inertia), 4, m_separator),
            ValueText(QuantityId::fw_Jf, static_cast<double>(f.flywheelInertia), 4, m_separator),
            ValueText(QuantityId::fw_L_cycle, static_cast<double>(f.cycleWork), 0, m_separator)}
            .join(QStringLiteral("; "));
}

QString FlywheelPlot::title() {
    return tr("Flywheel: summed torque and excess work");
}

QRectF FlywheelPlot::plotRect(const QRectF& area, Panel panel) const {
    const double u = PictureScale(area);
    // The panel's numeric value picks the half: 0 the top, 1 the bottom. For an 800×600 area with
    // u of 1, panels is 692×496, h is 248, and the work cell runs from 308, inset to 332 through
    // 548.
    const QRectF panels = area.adjusted(80 * u, 60 * u, -28 * u, -44 * u);
    const double h = panels.height() / 2;
    const QRectF cell(panels.left(), panels.top() + h * static_cast<double>(panel), panels.width(),
                      h);
    return cell.adjusted(0, 24 * u, 0, -8 * u);
}

QPointF FlywheelPlot::map(const QRectF& area, Panel panel, double phi, double value) const {
    return MapValue(plotRect(area, panel), m_x, panel == PanelTorque ? m_yTorque : m_yWork,
                    {phi, value});
}

void FlywheelPlot::paint(QPainter& p, const QRectF& area) const {
    if (!BeginPicture(p, area, m_drawable, tr("The flywheel has no points that can be drawn.")))
        return;
    const double u = PictureScale(area);
    PaintPictureTitle(p, area, title());
    PaintPictureNote(p, area, m_note);
    paintTorque(p, area);
    paintWork(p, area);
    // The angle scale is drawn only under the work panel, since both panels share m_x.
    PaintHorizontalScale(p, m_x, plotRect(area, PanelWork), SymbolAndUnit(QuantityId::phi),
                         m_separator, u);
    // Reached only when BeginPicture returned true.
    p.restore();
}

void FlywheelPlot::paintTorque(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area, PanelTorque);
    PaintPanelFrame(p, plot, m_x, m_yTorque, QuantityTitle(QuantityId::M_sum), m_torque.colour,
                    m_separator, u);
    // The areas between the curve and the mean: the region under the curve down to the
    // mean line, cut at the line into the part above and the part below.
    const double meanY = m_yTorque.yOf(plot, m_mean);
    // Outline: from the mean at the first angle, along the curve, back to the mean at the last
    // angle, then closed.
    QPainterPath region;
    region.moveTo(MapValue(plot, m_x, m_yTorque, {m_torque.points.front().x(), m_mean}));
    for (const QPointF& at : m_torque.points)
        region.lineTo(MapValue(plot, m_x, m_yTorque, at));
    region.lineTo(MapValue(plot, m_x, m_yTorque, {m_torque.points.back().x(), m_mean}));
    region.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    // Screen y grows downward, so clipping above meanY keeps the torque above the mean; the second
    // clip keeps the part below it.
    p.setClipRect(QRectF(plot.left(), plot.top(), plot.width(), meanY - plot.top()));
    p.fillPath(region, kTakenUp);
    p.setClipRect(QRectF(plot.left(), meanY, plot.width(), plot.bottom() - meanY));
    p.fillPath(region, kGivenBack);
    // Drops the clip so the curve and the mean line are drawn whole over the fills.
    p.restore();
    PaintCurves(p, plot, m_x, m_yTorque, {m_torque}, u);
    PaintLevel(p, plot, m_yTorque, m_mean, ValueText(QuantityId::M_mean, m_mean, 1, m_separator),
               plotpalette::kRed, Qt::SolidLine, u);
}

void FlywheelPlot::paintWork(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area, PanelWork);
    PaintPanelFrame(p, plot, m_x, m_yWork, QuantityTitle(QuantityId::fw_W), m_work.colour,
                    m_separator, u);
    PaintCurves(p, plot, m_x, m_yWork, {m_work}, u);
    // ΔE between the least and the greatest W, as a bracket at the right of the panel.
    const double low = m_yWork.yOf(plot, m_least.y()), high = m_yWork.yOf(plot, m_greatest.y());
    p.save();
    p.setPen(QPen(plotpalette::kDarkGrey, 1 * u, Qt::DotLine));
    // Dotted leaders run from each extreme point to the bracket at 10u from the plot's right edge.
    p.drawLine(QPointF(map(area, PanelWork, m_least.x(), 0).x(), low),
               QPointF(plot.right() - 10 * u, low));
    p.drawLine(QPointF(map(area, PanelWork, m_greatest.x(), 0).x(), high),
               QPointF(plot.right() - 10 * u, high));
    p.setPen(QPen(plotpalette::kInk, 1.4 * u));
    p.drawLine(QPointF(plot.right() - 10 * u, low), QPointF(plot.right() - 10 * u, high));
    p.setFont(PlotFont(u, 12, true));
    const QFontMetricsF fm(p.font());
    // The value is taken from the plotted extremes, not from the excess work shown in the note.
    const QString dE = ValueText(QuantityId::fw_dE, m_greatest.y() - m_least.y(), 1, m_separator);
    const double width = fm.horizontalAdvance(dE) + 6 * u;
    // The box's right edge sits 4u left of the bracket and is centred between the two extremes;
    // the nearly opaque white fill keeps the text readable over the leaders and curve.
    const QRectF box(plot.right() - 14 * u - width, (low + high) / 2 - fm.height() / 2, width,
                     fm.height());
    p.fillRect(box, QColor(255, 255, 255, 225));
    p.drawText(box, Qt::AlignCenter, dE);
    p.restore();
    // Both extremes are marked with their crank angles, written with no decimals.
    PaintMarkedValue(p, map(area, PanelWork, m_least.x(), m_least.y()),
                     ValueText(QuantityId::fw_phi_min, m_least.x(), 0, m_separator), m_work.colour,
                     plot, u);
    PaintMarkedValue(p, map(area, PanelWork, m_greatest.x(), m_greatest.y()),
                     ValueText(QuantityId::fw_phi_max, m_greatest.x(), 0, m_separator),
                     m_work.colour, plot, u);
}

} // namespace tervox::plot
