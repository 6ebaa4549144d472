/*
 * Draws four engine curves over speed on one sheet, each with its own vertical scale, two at each
 * side, over one grid taken from the Ne scale. The constructor requires every value to be finite.
 * It then builds the speed range and a range for each curve in kDivisions steps, so all ticks fall
 * on the same grid lines. paint calls title, grid, scales, curves, marks and legend in that order,
 * each laid out from plotRect and PictureScale of the area. The plot keeps only a reference to the
 * characteristic and reads its points on every paint.
 */
#include "plot/speedcharacteristicplot.h"

#include "plot/fittedtext.h"
#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// Indexed by Curve, in the same order as kValue and ColourOf, so index c names, reads and colours
// one curve.
constexpr QuantityId kQuantity[] = {QuantityId::Me, QuantityId::esc_Ne, QuantityId::ge,
                                    QuantityId::Gt};

// The member of a point each curve draws.
constexpr long double course::SpeedPoint::*kValue[] = {
    &course::SpeedPoint::Me, &course::SpeedPoint::Ne, &course::SpeedPoint::ge,
    &course::SpeedPoint::Gt};

// curve must be below kCurveCount: Me red, Ne blue, ge orange, Gt green.
const QColor& ColourOf(std::size_t curve) {
    static const QColor* const colours[] = {&plotpalette::kRed, &plotpalette::kBlue,
                                            &plotpalette::kOrange, &plotpalette::kGreen};
    return *colours[curve];
}

// Every scale has this many steps, so that all four meet the lines of one grid.
constexpr int kDivisions = 6;
// Between the two scales on one side: room for the inner scale's numbers.
constexpr double kScaleGap = 64;

bool Finite(long double v) {
    // Checked as the double the value is drawn as.
    return std::isfinite(static_cast<double>(v));
}

} // namespace

SpeedCharacteristicPlot::SpeedCharacteristicPlot(const course::SpeedCharacteristic& sc,
                                                 long double ratedSpeed, QString decimalSeparator)
    : m_characteristic(sc), m_ratedSpeed(ratedSpeed), m_separator(std::move(decimalSeparator)) {
    // Fewer than two points leave m_drawable false.
    if (sc.points.size() < 2)
        return;
    // A single non-finite rated speed, point speed or curve value makes the whole plot undrawable.
    m_drawable = Finite(ratedSpeed);
    for (const course::SpeedPoint& p : sc.points)
        for (std::size_t c = 0; c < kCurveCount; ++c)
            m_drawable = m_drawable && Finite(p.n) && Finite(valueOf(p, c));
    if (!m_drawable)
        return;
    const double nLow = static_cast<double>(sc.points.front().n);
    const double nHigh = static_cast<double>(sc.points.back().n);
    // The axis runs from the first point's speed to the last's. From 800 to 5600 rpm, NiceStep
    // gets 4800 in 8 parts: raw 600, norm 6, step 500.
    m_x = {nLow, nHigh, NiceStep(nHigh - nLow, 8)};
    for (std::size_t c = 0; c < kCurveCount; ++c) {
        // Starting at plus and minus HUGE_VAL lets the first point set both bounds.
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const course::SpeedPoint& p : sc.points) {
            low = std::min(low, static_cast<double>(valueOf(p, c)));
            high = std::max(high, static_cast<double>(valueOf(p, c)));
        }
        // Me's scale reaches MeMax, so the marked greatest torque stays on the sheet even above
        // every sampled Me.
        if (c == CurveMe && Finite(sc.MeMax))
            high = std::max(high, static_cast<double>(sc.MeMax));
        m_y[c] = RangeInSteps(low, high, kDivisions);
    }
}

QString SpeedCharacteristicPlot::title() {
    return tr("External speed characteristic");
}

long double SpeedCharacteristicPlot::valueOf(const course::SpeedPoint& p, std::size_t curve) const {
    return p.*kValue[curve];
}

QRectF SpeedCharacteristicPlot::plotRect(const QRectF& area) const {
    const double u = PictureScale(area);
    // The side margin holds both scales on a side, the gap between them plus 58 units for the
    // outer numbers; the top leaves 78 and the bottom 92. At u = 1 the plot starts 122 pixels in
    // from each side.
    const double side = (kScaleGap + 58) * u;
    return area.adjusted(side, 78 * u, -side, -92 * u);
}

double SpeedCharacteristicPlot::scaleX(const QRectF& area, std::size_t curve) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    // The inner scales sit on the plot's edges and the outer ones kScaleGap beyond. Any index past
    // CurveGe falls to the default and is placed as Gt.
    switch (curve) {
    case CurveMe:
        return plot.left() - kScaleGap * u;
    case CurveNe:
        return plot.left();
    case CurveGe:
        return plot.right();
    default:
        return plot.right() + kScaleGap * u;
    }
}

QPointF SpeedCharacteristicPlot::map(const QRectF& area, std::size_t curve, long double n,
                                     long double value) const {
    const QRectF plot = plotRect(area);
    // Speed maps through the shared x range, the value through that curve's own range, so one
    // number lands at a different height on each curve.
    return {m_x.xOf(plot, static_cast<double>(n)),
            m_y[curve].yOf(plot, static_cast<double>(value))};
}

void SpeedCharacteristicPlot::paint(QPainter& p, const QRectF& area) const {
    // When BeginPicture returns false, nothing else is drawn, and the restore at the end is
    // skipped.
    if (!BeginPicture(p, area, m_drawable,
                      tr("The characteristic has no points that can be drawn.")))
        return;
    const double u = PictureScale(area);
    PaintPictureTitle(p, area, title());
    // The grid follows the Ne scale; the other scales match it only because every one has
    // kDivisions steps.
    PaintGrid(p, m_x, m_y[CurveNe], plotRect(area), u);
    paintScales(p, area);
    paintCurves(p, area);
    paintMarks(p, area);
    paintLegend(p, area);
    p.restore();
}

// Each curve's scale in its colour, captioned above: the outer scales' captions a
// line higher than the inner ones', so that neighbours do not run into each other.
void SpeedCharacteristicPlot::paintScales(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    const QFontMetricsF fm(p.font());
    PaintHorizontalScale(p, m_x, plot, SymbolAndUnit(QuantityId::esc_n), m_separator, u);
    for (std::size_t c = 0; c < kCurveCount; ++c) {
        const double x = scaleX(area, c);
        // Me and Ne are drawn as left-hand scales, ge and Gt as right-hand ones.
        const bool left = c == CurveMe || c == CurveNe;
        PaintVerticalScale(p, m_y[c], plot, x, left, ColourOf(c), m_separator, u);
        const bool outer = c == CurveMe || c == CurveGt;
        // With a font height of 16 and u = 1, an inner caption's top is 24 pixels above the plot
        // and an outer one's 44.
        const double y = plot.top() - (outer ? 2 : 1) * (fm.height() + 4 * u) - 4 * u;
        p.setPen(ColourOf(c));
        const QString caption = SymbolAndUnit(kQuantity[c]);
        // The caption box is 160 units wide, centred on the scale's x.
        p.drawText(QRectF(x - 80 * u, y, 160 * u, fm.height() + 4 * u), Qt::AlignCenter, caption);
    }
}

void SpeedCharacteristicPlot::paintCurves(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    p.save();
    for (std::size_t c = 0; c < kCurveCount; ++c) {
        QPainterPath line;
        for (const course::SpeedPoint& point : m_characteristic.points) {
            const QPointF at = map(area, c, point.n, valueOf(point, c));
            // The first point starts the path and each later one extends it.
            if (line.elementCount() == 0)
                line.moveTo(at);
            else
                line.lineTo(at);
        }
        QPen pen(ColourOf(c), 2 * u);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        // Dots of radius 2.6 units are drawn after the line, filled in its colour with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(ColourOf(c));
        for (const course::SpeedPoint& point : m_characteristic.points)
            p.drawEllipse(map(area, c, point.n, valueOf(point, c)), 2.6 * u, 2.6 * u);
    }
    // Restoring here keeps the pens and brushes set above from reaching the marks.
    p.restore();
}

// The rated speed, dotted through the sheet, and the greatest torque.
void SpeedCharacteristicPlot::paintMarks(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    const QFontMetricsF fm(p.font());
    // A rated speed outside the speed range draws no line and no label.
    if (m_ratedSpeed >= m_x.low && m_ratedSpeed <= m_x.high) {
        const double x = m_x.xOf(plot, static_cast<double>(m_ratedSpeed));
        p.setPen(QPen(plotpalette::kDarkGrey, 1.2 * u, Qt::DotLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const QuantityLabel rated = LabelOf(QuantityId::Chastota);
        // The label reads the meaning, the speed with no decimals, then the unit.
        const QString text =
            QStringLiteral("%1 %2 %3")
                .arg(rated.meaning, PlotNumber(static_cast<double>(m_ratedSpeed), 0, m_separator),
                     rated.unit);
        const double width = fm.horizontalAdvance(text) + 8 * u;
        // Inside the plot, left of the line, where the curves fall away at the top.
        const QRectF box(x - width - 4 * u, plot.top() + 4 * u, width, fm.height() + 2 * u);
        p.setPen(Qt::NoPen);
        // A white box of alpha 225 keeps the label readable over grid lines and curves.
        p.setBrush(QColor(255, 255, 255, 225));
        p.drawRect(box);
        p.setPen(plotpalette::kDarkGrey);
        p.drawText(box, Qt::AlignCenter, text);
    }
    const long double MeMax = m_characteristic.MeMax;
    // The greatest torque is marked only when it is finite and its speed lies on the axis, its
    // value written with one decimal.
    if (Finite(MeMax) && m_characteristic.nAtMeMax >= m_x.low &&
        m_characteristic.nAtMeMax <= m_x.high) {
        const QuantityLabel l = LabelOf(QuantityId::Me_max);
        PaintMarkedValue(
            p, map(area, CurveMe, m_characteristic.nAtMeMax, MeMax),
            QStringLiteral("%1 = %2 %3")
                .arg(l.symbol, PlotNumber(static_cast<double>(MeMax), 1, m_separator), l.unit),
            ColourOf(CurveMe), plot, u);
    }
}

// A swatch of each curve's colour and its meaning, two by two under the scale of n,
// in the order of the scales from left to right.
void SpeedCharacteristicPlot::paintLegend(QPainter& p, const QRectF& area) const {
    const double u = PictureScale(area);
    const QFontMetricsF fm(p.font());
    const double rowHeight = fm.height() + 6 * u;
    // Two columns share the width left inside 16-unit margins at each side.
    const double columnWidth = (area.width() - 32 * u) / 2;
    for (std::size_t c = 0; c < kCurveCount; ++c) {
        const double x = area.left() + 16 * u + columnWidth * static_cast<double>(c % 2);
        // Me and Ne fill the upper row, ge and Gt the lower. With a row height of 22 and u = 1,
        // rows start 48 and 26 pixels above the bottom.
        const double y = area.bottom() - (2 - static_cast<double>(c / 2)) * rowHeight - 4 * u;
        const double mid = y + rowHeight / 2;
        const QuantityLabel l = LabelOf(kQuantity[c]);
        p.setPen(QPen(ColourOf(c), 2.4 * u));
        p.drawLine(QPointF(x, mid), QPointF(x + 22 * u, mid));
        // The text starts 30 units past the swatch's start and leaves a further 10 at the column's
        // end.
        const double textWidth = columnWidth - 40 * u;
        const QString text = QStringLiteral("%1 \u2013 %2").arg(l.symbol, l.meaning);
        // A long meaning in a smaller font, and only past that cut short.
        p.save();
        p.setFont(FontToFit(p.font(), text, textWidth));
        p.setPen(plotpalette::kInk);
        p.drawText(QRectF(x + 30 * u, y, textWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, textWidth));
        // The restore drops the fitted font, so each entry starts from the same font.
        p.restore();
    }
}

} // namespace tervox::plot
