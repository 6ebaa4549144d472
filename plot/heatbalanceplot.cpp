/*
 * Draws the heat balance as one bar per part of Q0. The constructor decides whether the balance
 * can be drawn: Q0 must be finite and above zero, and every share must be finite. It also finds
 * the span of the shares and picks a vertical scale from it. paint writes the title with Q0, draws
 * the grid, the scale and the axis caption, has paintBar draw each part, and draws the zero line
 * last. plotRect and barRect work every position out from the area they are given, so the same
 * geometry follows at any picture size.
 */
#include "plot/heatbalanceplot.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"
#include "plot/quantitylabels.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

namespace {

using calc::QuantityId;

// kQuantity, kShare and the colour table in ColourOf are parallel tables indexed by part. Each
// must keep the order of the Part enum, from PartQe to PartQrest, and hold kPartCount entries.
constexpr QuantityId kQuantity[] = {QuantityId::Qe, QuantityId::Qr, QuantityId::Qnc,
                                    QuantityId::Qrest};

// Each part's share of Q0, in per cent.
constexpr long double course::HeatBalance::*kShare[] = {
    &course::HeatBalance::qe, &course::HeatBalance::qr, &course::HeatBalance::qnc,
    &course::HeatBalance::qrest};

// No bounds check: part must be below kPartCount. The table holds pointers, so the reference
// returned is to the palette's own colour object.
const QColor& ColourOf(std::size_t part) {
    static const QColor* const colours[] = {&plotpalette::kBlue, &plotpalette::kOrange,
                                            &plotpalette::kRed, &plotpalette::kDarkGrey};
    return *colours[part];
}

} // namespace

HeatBalancePlot::HeatBalancePlot(const course::HeatBalance& balance, QString decimalSeparator)
    : m_balance(balance), m_separator(std::move(decimalSeparator)) {
    // low and high start at zero, so the scale always takes in the zero line. For example, shares
    // 35, 30, 5 and 30 give low 0 and high 35, while a remainder of −4 pulls low down to −4.
    double low = 0, high = 0;
    // With a Q0 of zero, below zero or not finite, m_drawable is false, m_y keeps its default, and
    // paint only shows the message.
    m_drawable = std::isfinite(static_cast<double>(balance.Q0)) && balance.Q0 > 0;
    for (std::size_t part = 0; part < kPartCount; ++part) {
        const double share = static_cast<double>(shareOf(part));
        // One non-finite share is enough to make the whole plot undrawable.
        m_drawable = m_drawable && std::isfinite(share);
        low = std::min(low, share);
        high = std::max(high, share);
    }
    // Room above the tallest bar for its value.
    if (m_drawable)
        m_y = RangeInSteps(low, high * 1.08, 5);
}

QString HeatBalancePlot::title() {
    return tr("Heat balance");
}

// Reads the member of the balance that kShare points to; part must be below kPartCount.
long double HeatBalancePlot::shareOf(std::size_t part) const {
    return m_balance.*kShare[part];
}

QRectF HeatBalancePlot::plotRect(const QRectF& area) const {
    const double u = PictureScale(area);
    // The margins are scaled by u, so they grow with the area. The left margin holds the scale's
    // numbers, the top the title and axis caption, and the deep bottom margin the word-wrapped
    // captions under the bars.
    return area.adjusted(76 * u, 62 * u, -28 * u, -92 * u);
}

QRectF HeatBalancePlot::barRect(const QRectF& area, std::size_t part) const {
    const QRectF plot = plotRect(area);
    // Each part gets an equal slot, and the bar starts 0.22 of a slot in and is 0.56 wide, so it
    // sits centred. For example, with a plot width of 800, the slot is 200, and part 2 starts 444
    // right of plot.left() and is 112 wide.
    const double slot = plot.width() / kPartCount;
    const double left = plot.left() + slot * (static_cast<double>(part) + 0.22);
    const double zero = m_y.yOf(plot, 0);
    const double top = m_y.yOf(plot, static_cast<double>(shareOf(part)));
    // Taking the min and max of the zero line and the value's y gives a negative share a rectangle
    // below the zero line that still has a positive height.
    return QRectF(QPointF(left, std::min(zero, top)),
                  QPointF(left + slot * 0.56, std::max(zero, top)));
}

void HeatBalancePlot::paint(QPainter& p, const QRectF& area) const {
    // When m_drawable is false, BeginPicture gets the message text and paint returns here.
    if (!BeginPicture(p, area, m_drawable, tr("The heat balance has no values that can be drawn.")))
        return;
    const double u = PictureScale(area);
    const QuantityLabel q0 = LabelOf(QuantityId::Q0);
    PaintPictureTitle(p, area,
                      tr("%1: the parts of %2 = %3 %4")
                          .arg(title(), q0.symbol,
                               PlotNumber(static_cast<double>(m_balance.Q0), 0, m_separator),
                               q0.unit));
    const QRectF plot = plotRect(area);
    PaintGrid(p, AxisRange{0, 1, 2}, m_y, plot, u);
    PaintVerticalScale(p, m_y, plot, plot.left(), true, plotpalette::kInk, m_separator, u);
    const QFontMetricsF fm(p.font());
    p.setPen(plotpalette::kInk);
    // The caption's box starts 70u left of the plot, so the text lines up over the scale's numbers
    // rather than the plot's edge.
    p.drawText(QRectF(plot.left() - 70 * u, plot.top() - fm.height() - 10 * u, 300 * u,
                      fm.height() + 4 * u),
               Qt::AlignLeft | Qt::AlignVCenter,
               tr("Share of %1, %2").arg(q0.symbol, UnitName(calc::Unit::Percent)));
    for (std::size_t part = 0; part < kPartCount; ++part)
        paintBar(p, area, part);
    // The zero line over the bars' feet.
    p.setPen(QPen(plotpalette::kInk, 1.2 * u));
    const double zero = m_y.yOf(plot, 0);
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    p.restore();
}

// The bar, its value at its end, and under the plot its symbol and meaning.
void HeatBalancePlot::paintBar(QPainter& p, const QRectF& area, std::size_t part) const {
    const double u = PictureScale(area);
    const QRectF plot = plotRect(area);
    const QRectF bar = barRect(area, part);
    const QFontMetricsF fm(p.font());
    p.setPen(Qt::NoPen);
    p.setBrush(ColourOf(part));
    p.drawRect(bar);

    const long double share = shareOf(part);
    const QString value = QStringLiteral("%1 %2").arg(
        PlotNumber(static_cast<double>(share), 2, m_separator), UnitName(calc::Unit::Percent));
    const double h = fm.height() + 2 * u;
    const QRectF valueBox =
        share >= 0 ? QRectF(bar.left() - 20 * u, bar.top() - h - 2 * u, bar.width() + 40 * u, h)
                   : QRectF(bar.left() - 20 * u, bar.bottom() + 2 * u, bar.width() + 40 * u, h);
    QFont bold = p.font();
    bold.setBold(true);
    // The bold font is set between save and restore, so the captions drawn next use the painter's
    // own font again.
    p.save();
    p.setFont(bold);
    p.setPen(plotpalette::kInk);
    p.drawText(valueBox, Qt::AlignCenter, value);
    p.restore();

    const QuantityLabel l = LabelOf(kQuantity[part]);
    const double slot = plot.width() / kPartCount;
    // The caption fills the part's whole slot less 4u on each side, and runs from 6u under the
    // plot down to the area's bottom. It wraps words, with the symbol on its first line and the
    // meaning under it.
    const QRectF caption(
        QPointF(plot.left() + slot * static_cast<double>(part) + 4 * u, plot.bottom() + 6 * u),
        QPointF(plot.left() + slot * static_cast<double>(part + 1) - 4 * u, area.bottom()));
    p.setPen(plotpalette::kInk);
    p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("%1\n%2").arg(l.symbol, l.meaning));
}

} // namespace tervox::plot
