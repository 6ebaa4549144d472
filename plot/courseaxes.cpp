/*
 * Turns value ranges into round, evenly stepped axes and paints the parts the course pictures
 * share: white ground, title, scales, grid and marked points. RangeInSteps makes an AxisRange, and
 * its ticks and decimals then drive PaintVerticalScale, PaintHorizontalScale and PaintGrid, so
 * scales built with the same number of divisions meet the same grid lines. Every size is given for
 * the window's picture and multiplied by PictureScale's factor u. Each painting function restores
 * the painter before it returns, except BeginPicture when it returns true, which leaves the
 * restore to its caller.
 */
#include "plot/courseaxes.h"

#include "plot/plotpalette.h"
#include "plot/plotscale.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

namespace {

// An axis has a handful of steps: far fewer ticks than this.
constexpr std::size_t kMaxTicks = 60;

} // namespace

// Linear map with y growing downward, so low lands on plot.bottom() and high on plot.top(); a
// range with high equal to low would divide by zero, which is why RangeInSteps widens a single
// value.
double AxisRange::yOf(const QRectF& plot, double value) const {
    return plot.bottom() - (value - low) / (high - low) * plot.height();
}

double AxisRange::xOf(const QRectF& plot, double value) const {
    return plot.left() + (value - low) / (high - low) * plot.width();
}

std::vector<double> AxisRange::ticks() const {
    return LinearTicks(low, high, step, kMaxTicks);
}

int AxisRange::decimals() const {
    return DecimalsFor(step);
}

// Non-finite bounds or fewer than one division give the default range 0…1 in steps of 0.2.
AxisRange RangeInSteps(double low, double high, int divisions, Divisions count) {
    if (!std::isfinite(low) || !std::isfinite(high) || divisions < 1)
        return {};
    // A single value gets 5% of itself on each side: low = high = 50 becomes 47.5…52.5, and 0
    // becomes −1…1.
    if (!(high > low)) {
        const double pad = low != 0 ? std::fabs(low) * 0.05 : 1.0;
        low -= pad;
        high += pad;
    }
    const double raw = (high - low) / divisions;
    // The power of ten at or below the raw step: a raw step of 8.8 gives 1, and 1500 gives 1000.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // The least round step whose multiples from below low reach high in `divisions`.
    for (const double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        const double step = m * magnitude;
        // The 1e-9 keeps a low that is a multiple of the step, but lands a hair under it through
        // rounding, from losing a whole step.
        const double from = std::floor(low / step + 1e-9) * step;
        // The −1e-9 does the same for high, and the range always has at least one step, even when
        // from equals high.
        const double needed = std::max(1.0, std::ceil((high - from) / step - 1e-9));
        if (needed <= divisions)
            return {from, from + (count == Divisions::Exactly ? divisions : needed) * step, step};
    }
    // When none of the six round steps fits, low…high is split plainly into equal, unrounded
    // steps.
    return {low, high, (high - low) / divisions};
}

// The smaller ratio, so text fits both ways, and never below 1: the 1200 x 840 export gives
// min(1.826, 1.333) = 1.333.
double PictureScale(const QRectF& area) {
    return std::max(1.0, std::min(area.height() / 460.0, area.width() / 900.0));
}

QFont PlotFont(double scale, double pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes are rounded to whole pixels: 12 at scale 1.333 gives 16.
    font.setPixelSize(static_cast<int>(std::lround(pixels * scale)));
    font.setBold(bold);
    return font;
}

// On the drawable path, the pen and the 12-pixel font set here stay in force for the caller's
// painting, under the save made here.
bool BeginPicture(QPainter& p, const QRectF& area, bool drawable, const QString& why) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, Qt::white);
    const double u = PictureScale(area);
    p.setPen(plotpalette::kInk);
    p.setFont(PlotFont(u, 12));
    if (drawable)
        return true;
    // The reason is word-wrapped inside a margin of 20 scaled pixels on each side.
    p.drawText(area.adjusted(20 * u, 20 * u, -20 * u, -20 * u), Qt::AlignCenter | Qt::TextWordWrap,
               why);
    p.restore();
    return false;
}

void PaintPictureTitle(QPainter& p, const QRectF& area, const QString& title) {
    const double u = PictureScale(area);
    p.save();
    p.setFont(PlotFont(u, 14, true));
    p.setPen(plotpalette::kInk);
    p.drawText(QRectF(area.left() + 12 * u, area.top() + 6 * u, area.width() - 24 * u, 24 * u),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    p.restore();
}

void PaintVerticalScale(QPainter& p, const AxisRange& range, const QRectF& plot, double x,
                        bool leftSide, const QColor& colour, const QString& separator, double u) {
    p.save();
    const QFontMetricsF fm(p.font());
    p.setPen(QPen(colour, 1.4 * u));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    // The sign of the tick's direction: −1 draws ticks and numbers to the left of x, +1 to the
    // right.
    const double out = leftSide ? -1 : 1;
    for (const double v : range.ticks()) {
        const double y = range.yOf(plot, v);
        p.drawLine(QPointF(x, y), QPointF(x + out * 4 * u, y));
        const QString text = PlotNumber(v, range.decimals(), separator);
        // The number's box is as wide as its text and ends 6·u from the line; right-aligned on the
        // left side, so that the numbers line up against the scale.
        const double width = fm.horizontalAdvance(text) + 2 * u;
        const QRectF box(leftSide ? x - 6 * u - width : x + 6 * u, y - fm.height() / 2, width,
                         fm.height());
        p.drawText(box, (leftSide ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
    p.restore();
}

void PaintHorizontalScale(QPainter& p, const AxisRange& range, const QRectF& plot,
                          const QString& caption, const QString& separator, double u) {
    p.save();
    const QFontMetricsF fm(p.font());
    p.setPen(QPen(plotpalette::kInk, 1 * u));
    for (const double v : range.ticks()) {
        const double x = range.xOf(plot, v);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        p.drawText(QRectF(x - 50 * u, plot.bottom() + 5 * u, 100 * u, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, PlotNumber(v, range.decimals(), separator));
    }
    // The caption sits one text row below the numbers, right-aligned to the plot's right edge.
    p.drawText(
        QRectF(plot.left(), plot.bottom() + 6 * u + fm.height(), plot.width(), fm.height() + 2 * u),
        Qt::AlignRight | Qt::AlignVCenter, caption);
    p.restore();
}

// The grid comes first and the frame last, so the frame's grey covers the ends of the grid lines.
void PaintGrid(QPainter& p, const AxisRange& x, const AxisRange& y, const QRectF& plot, double u) {
    p.save();
    p.setPen(QPen(plotpalette::kGridMajor, 1 * u));
    for (const double v : y.ticks()) {
        const double at = y.yOf(plot, v);
        p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    }
    for (const double v : x.ticks()) {
        const double at = x.xOf(plot, v);
        p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    }
    p.setPen(QPen(plotpalette::kFrameGrey, 1 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.restore();
}

void PaintMarkedValue(QPainter& p, QPointF at, const QString& label, const QColor& colour,
                      const QRectF& plot, double u) {
    p.save();
    p.setPen(QPen(plotpalette::kInk, 1.2 * u));
    p.setBrush(colour);
    p.drawEllipse(at, 4.5 * u, 4.5 * u);
    const QFontMetricsF fm(p.font());
    const double width = fm.horizontalAdvance(label) + 6 * u;
    // The label starts up and to the right of the dot; it moves to the dot's left when it would
    // cross the plot's right edge, and below the dot when it would cross the top.
    QRectF box(at.x() + 8 * u, at.y() - fm.height() - 4 * u, width, fm.height() + 2 * u);
    if (box.right() > plot.right())
        box.moveRight(at.x() - 8 * u);
    if (box.top() < plot.top())
        box.moveTop(at.y() + 6 * u);
    p.setPen(Qt::NoPen);
    // A nearly opaque white (alpha 225 of 255) behind the text.
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRect(box);
    p.setPen(plotpalette::kInk);
    p.drawText(box, Qt::AlignCenter, label);
    p.restore();
}

} // namespace tervox::plot
