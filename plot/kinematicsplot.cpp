/*
 * Draws three stacked panels, piston travel, speed and acceleration, from one list of points held
 * by reference. For each panel, the constructor scans the points, keeps the indices of the least
 * and greatest value and builds a vertical range from those two values. The crank-angle range
 * comes from the first and last point. paint writes the title with R and ω, has paintPanel draw
 * each panel's grid, scale, heading, curve and extremes, and puts the angle scale once under the
 * bottom panel. The stored indices and map's positions hold only while the points are unchanged.
 */
#include "plot/kinematicsplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// kQuantity, kValue, kDecimals and the colours in ColourOf are parallel tables in the order
// PanelSx, PanelV, PanelJ.
constexpr QuantityId kQuantity[] = {QuantityId::Sx, QuantityId::v_p, QuantityId::j_p};
// The member of a point each panel draws.
constexpr long double course::KinematicsPoint::*kValue[] = {
    &course::KinematicsPoint::Sx, &course::KinematicsPoint::v, &course::KinematicsPoint::j};
// Decimals of the values written at the extremes: metres, m/s, m/s².
constexpr int kDecimals[] = {4, 2, 0};

// No bounds check: panel must be below kPanelCount.
const QColor& ColourOf(std::size_t panel) {
    static const QColor* const colours[] = {&plotpalette::kBlue, &plotpalette::kGreen,
                                            &plotpalette::kRed};
    return *colours[panel];
}

// The crank angle in quarter-turns.
constexpr double kAngleStep = 90;

} // namespace

KinematicsPlot::KinematicsPlot(const course::Kinematics& k, QString decimalSeparator)
    : m_kinematics(k), m_separator(std::move(decimalSeparator)) {
    // With fewer than two points, m_drawable stays false, the extreme indices stay 0, and the
    // ranges keep their defaults.
    if (k.points.size() < 2)
        return;
    m_drawable = true;
    for (std::size_t panel = 0; panel < kPanelCount; ++panel) {
        // The extreme indices start at the first point. The strict comparisons keep the earlier
        // index on a tie, so two equal peaks at 76° and 284° mark 76°. A NaN value never wins a
        // comparison, but it clears m_drawable.
        for (std::size_t i = 0; i < k.points.size(); ++i) {
            const long double v = valueOf(k.points[i], panel);
            m_drawable = m_drawable && std::isfinite(static_cast<double>(v)) &&
                         std::isfinite(static_cast<double>(k.points[i].phi));
            if (v > valueOf(k.points[m_greatest[panel]], panel))
                m_greatest[panel] = i;
            if (v < valueOf(k.points[m_least[panel]], panel))
                m_least[panel] = i;
        }
        m_y[panel] = RangeInSteps(static_cast<double>(valueOf(k.points[m_least[panel]], panel)),
                                  static_cast<double>(valueOf(k.points[m_greatest[panel]], panel)),
                                  6, Divisions::AtMost);
    }
    // The angle axis runs from the first point's angle to the last one's, with grid lines every
    // 90°. The points are taken as already ordered by angle.
    m_x = {static_cast<double>(k.points.front().phi), static_cast<double>(k.points.back().phi),
           kAngleStep};
    // A last angle that is not above the first, for example every point at 0°, leaves no
    // horizontal span and makes the plot undrawable.
    m_drawable = m_drawable && m_x.high > m_x.low;
}

QString KinematicsPlot::title() {
    return tr("Kinematics of the crank mechanism");
}

long double KinematicsPlot::valueOf(const course::KinematicsPoint& p, std::size_t panel) const {
    return p.*kValue[panel];
}

QRectF KinematicsPlot::plotRect(const QRectF& area, std::size_t panel) const {
    const double u = PictureScale(area);
    // The area loses 34u at the top for the title and 42u at the bottom for the shared angle
    // scale. What is left is cut into three equal cells. For example, with an area height of 840
    // and u = 1, each cell is about 254.7 high, and panel 1's cell starts at about 288.7.
    const QRectF panels = area.adjusted(0, 34 * u, 0, -42 * u);
    const double h = panels.height() / kPanelCount;
    const QRectF cell(panels.left(), panels.top() + h * static_cast<double>(panel), panels.width(),
                      h);
    // Inside a cell, 84u on the left holds the vertical scale and 22u on top holds the panel's
    // heading.
    return cell.adjusted(84 * u, 22 * u, -28 * u, -8 * u);
}

QPointF KinematicsPlot::map(const QRectF& area, std::size_t panel, long double phi,
                            long double value) const {
    const QRectF plot = plotRect(area, panel);
    return {m_x.xOf(plot, static_cast<double>(phi)),
            m_y[panel].yOf(plot, static_cast<double>(value))};
}

void KinematicsPlot::paint(QPainter& p, const QRectF& area) const {
    if (!BeginPicture(p, area, m_drawable, tr("The kinematics has no points that can be drawn.")))
        return;
    const double u = PictureScale(area);
    const QuantityLabel R = LabelOf(QuantityId::R_crank);
    const QuantityLabel omega = LabelOf(QuantityId::omega);
    PaintPictureTitle(
        p, area,
        QStringLiteral("%1: %2 = %3 %4, %5 = %6 %7")
            .arg(title(), R.symbol, PlotNumber(static_cast<double>(m_kinematics.R), 4, m_separator),
                 R.unit, omega.symbol,
                 PlotNumber(static_cast<double>(m_kinematics.omega), 2, m_separator), omega.unit));
    for (std::size_t panel = 0; panel < kPanelCount; ++panel)
        paintPanel(p, area, panel);
    // All panels share m_x, so one angle scale under the acceleration panel serves all three.
    PaintHorizontalScale(p, m_x, plotRect(area, PanelJ), SymbolAndUnit(QuantityId::phi),
                         m_separator, u);
    p.restore();
}

void KinematicsPlot::paintPanel(QPainter& p, const QRectF& area, std::size_t panel) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area, panel);
    const QFontMetricsF fm(p.font());
    PaintGrid(p, m_x, m_y[panel], plot, u);
    PaintVerticalScale(p, m_y[panel], plot, plot.left(), true, plotpalette::kInk, m_separator, u);
    // The bold font and the panel's colour stay between save and restore, so the curve and labels
    // drawn next start from the painter's own state.
    p.save();
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(ColourOf(panel));
    p.drawText(
        QRectF(plot.left(), plot.top() - fm.height() - 4 * u, plot.width(), fm.height() + 2 * u),
        Qt::AlignLeft | Qt::AlignVCenter, QuantityTitle(kQuantity[panel]));
    p.restore();
    // The zero line where the quantity changes sign.
    if (m_y[panel].low < 0 && m_y[panel].high > 0) {
        const double zero = m_y[panel].yOf(plot, 0);
        p.setPen(QPen(plotpalette::kMidGrey, 1 * u));
        p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    }
    QPainterPath line;
    // The curve follows the points in list order: the first starts the path and each later one is
    // joined to the one before it.
    for (const course::KinematicsPoint& point : m_kinematics.points) {
        const QPointF at = map(area, panel, point.phi, valueOf(point, panel));
        if (line.elementCount() == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    p.setPen(QPen(ColourOf(panel), 2 * u));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    markExtreme(p, area, panel, m_greatest[panel]);
    // The travel's least is TDC, where the axis starts: nothing to point out.
    if (panel != PanelSx)
        markExtreme(p, area, panel, m_least[panel]);
}

// "12,34 m/s, 76°": the value and where it falls.
void KinematicsPlot::markExtreme(QPainter& p, const QRectF& area, std::size_t panel,
                                 std::size_t index) const {
    // index comes from m_greatest or m_least, so it is always within the points.
    const course::KinematicsPoint& point = m_kinematics.points[index];
    const long double value = valueOf(point, panel);
    // The decimals come from kDecimals, so a travel such as 0.0925 m keeps its four places while
    // an acceleration is written whole. The angle is always written whole.
    const QString text =
        QStringLiteral("%1 %2, %3%4")
            .arg(PlotNumber(static_cast<double>(value), kDecimals[panel], m_separator),
                 LabelOf(kQuantity[panel]).unit,
                 PlotNumber(static_cast<double>(point.phi), 0, m_separator),
                 LabelOf(QuantityId::phi).unit);
    PaintMarkedValue(p, map(area, panel, point.phi, value), text, ColourOf(panel),
                     plotRect(area, panel), PictureScale(area));
}

} // namespace tervox::plot
