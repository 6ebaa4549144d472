/*
 * Shared drawing steps for the one-panel cycle plots: checking and measuring sets of curves,
 * mapping values through a pair of AxisRange into a plot rectangle, and painting curves, level
 * lines, captions, the note, the legend and named points. A picture starts with BeginPanelPicture,
 * which stops when BeginPicture declines and otherwise lays down title, note, grid, zero line and
 * both scales before the caller paints its curves on top. PanelRect sizes the room under the panel
 * from LegendHeight and LegendColumns, with the same rounded-up row count PaintLegend lays out.
 * Sizes are given at the window's scale and multiplied by u.
 */
#include "plot/curvepanel.h"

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

// A white ground under a label, so that grid lines and curves do not cross its text.
void PaintLabelBox(QPainter& p, const QRectF& box, const QString& text, const QColor& ink) {
    p.save();
    p.setPen(Qt::NoPen);
    // An alpha of 225 out of 255 lets the lines under the box show through faintly while the text
    // stays legible.
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRect(box);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

} // namespace

bool CurvesDrawable(const std::vector<PanelCurve>& curves) {
    if (curves.empty())
        return false;
    for (const PanelCurve& c : curves) {
        if (c.points.size() < 2)
            return false;
        // Only infinities reject the set: NaN points pass, since PaintCurves treats them as breaks
        // in the line.
        for (const QPointF& at : c.points)
            if (std::isinf(at.x()) || std::isinf(at.y()))
                return false;
    }
    return true;
}

std::pair<double, double> CurvesSpan(const std::vector<PanelCurve>& curves, bool alongY,
                                     std::initializer_list<double> also) {
    // Starting from +∞ and −∞ lets the first finite value set both ends; take skips NaN and
    // infinities, so a break point never widens the span.
    double low = HUGE_VAL, high = -HUGE_VAL;
    const auto take = [&](double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (const PanelCurve& c : curves)
        for (const QPointF& at : c.points)
            take(alongY ? at.y() : at.x());
    for (const double v : also)
        take(v);
    // With no finite value, low stays above high and the span is {0, 0}. Example: y values 1, NaN,
    // 4 with also {0} give {0, 4}.
    if (low > high)
        return {0, 0};
    return {low, high};
}

QPointF MapValue(const QRectF& plot, const AxisRange& x, const AxisRange& y, QPointF value) {
    return {x.xOf(plot, value.x()), y.yOf(plot, value.y())};
}

void PaintCurves(QPainter& p, const QRectF& plot, const AxisRange& x, const AxisRange& y,
                 const std::vector<PanelCurve>& curves, double u) {
    p.save();
    // The clip reaches 2u past the plot so a thick stroke along an edge is not cut in half, while
    // values beyond the ranges are cut off near the frame.
    p.setClipRect(plot.adjusted(-2 * u, -2 * u, 2 * u, 2 * u));
    p.setBrush(Qt::NoBrush);
    for (const PanelCurve& c : curves) {
        QPainterPath line;
        // broken starts true so the first usable point opens the path with moveTo, and after a NaN
        // the next point opens a new subpath. Example: (0, 1), (1, NaN), (2, 3), (3, 2) gives a
        // lone moveTo, which paints nothing, then one segment.
        bool broken = true;
        for (const QPointF& value : c.points) {
            if (std::isnan(value.x()) || std::isnan(value.y())) {
                broken = true;
                continue;
            }
            const QPointF at = MapValue(plot, x, y, value);
            if (broken)
                line.moveTo(at);
            else
                line.lineTo(at);
            broken = false;
        }
        QPen pen(c.colour, c.width * u, c.style);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawPath(line);
    }
    p.restore();
}

void PaintZeroLine(QPainter& p, const QRectF& plot, const AxisRange& y, double u) {
    // The strict test draws nothing for a range that ends at zero, such as 0 to 100, whose zero
    // lies on the frame's edge.
    if (!(y.low < 0 && y.high > 0))
        return;
    const double at = y.yOf(plot, 0);
    p.save();
    p.setPen(QPen(plotpalette::kMidGrey, 1 * u));
    p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    p.restore();
}

void PaintLevel(QPainter& p, const QRectF& plot, const AxisRange& y, double value,
                const QString& label, const QColor& colour, Qt::PenStyle style, double u,
                bool below) {
    if (!std::isfinite(value) || value < y.low || value > y.high)
        return;
    const double at = y.yOf(plot, value);
    p.save();
    p.setPen(QPen(colour, 1.6 * u, style));
    p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    const QFontMetricsF fm(p.font());
    const double width = fm.horizontalAdvance(label) + 8 * u;
    const double height = fm.height() + 2 * u;
    // The label box sits flush to the plot's right end, 4u in, and 3u clear of the line on the
    // chosen side.
    const QRectF box(plot.right() - width - 4 * u, below ? at + 3 * u : at - height - 3 * u, width,
                     height);
    PaintLabelBox(p, box, label, colour);
    p.restore();
}

void PaintScaleCaption(QPainter& p, const QRectF& plot, const QString& caption,
                       const QColor& colour, double u) {
    p.save();
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetricsF fm(bold);
    p.setPen(colour);
    p.drawText(
        QRectF(plot.left(), plot.top() - fm.height() - 4 * u, plot.width(), fm.height() + 2 * u),
        Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.restore();
}

QString ValueText(calc::QuantityId id, double value, int decimals, const QString& separator) {
    const QuantityLabel l = LabelOf(id);
    // A degree unit joins the number directly, as in 375°; any other unit is set off by a space,
    // as in 5,12 MPa; an empty unit adds nothing.
    QString out = l.symbol + QStringLiteral(" = ") + PlotNumber(value, decimals, separator);
    // An angle's degree sign stands on the number, as in "375°".
    if (!l.unit.isEmpty())
        out +=
            (calc::QuantityInfo(id).unit == calc::Unit::Degree ? QString() : QStringLiteral(" ")) +
            l.unit;
    return out;
}

void PaintPictureNote(QPainter& p, const QRectF& area, const QString& note) {
    const double u = PictureScale(area);
    p.save();
    // The note is first shrunk by FontToFit to the width between 12u margins and only then elided,
    // so a long note stays whole where a smaller font can hold it.
    const double width = area.width() - 24 * u;
    p.setFont(FontToFit(p.font(), note, width));
    p.setPen(plotpalette::kDarkGrey);
    p.drawText(QRectF(area.left() + 12 * u, area.top() + 30 * u, width, 20 * u),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(p.font()).elidedText(note, Qt::ElideRight, width));
    p.restore();
}

void PaintPanelFrame(QPainter& p, const QRectF& plot, const AxisRange& x, const AxisRange& y,
                     const QString& caption, const QColor& captionColour, const QString& separator,
                     double u) {
    PaintGrid(p, x, y, plot, u);
    PaintZeroLine(p, plot, y, u);
    PaintVerticalScale(p, y, plot, plot.left(), true, plotpalette::kInk, separator, u);
    PaintScaleCaption(p, plot, caption, captionColour, u);
}

int LegendColumns(const QRectF& area) {
    // Width is counted in window pixels by dividing out the picture's scale, so a picture scaled
    // up keeps the column count its proportions call for.
    return area.width() / PictureScale(area) < 760 ? 1 : 2;
}

QRectF PanelRect(const QRectF& area, std::size_t legendEntries) {
    const double u = PictureScale(area);
    const double legend = LegendHeight(PlotFont(u, 12), legendEntries, LegendColumns(area), u);
    // The margins leave 76u at the left for the vertical scale, 82u at the top for title, note and
    // caption, and at the bottom 52u for the horizontal scale plus the legend's height.
    return area.adjusted(76 * u, 82 * u, -28 * u, -(52 * u + legend));
}

bool BeginPanelPicture(QPainter& p, const QRectF& area, const QRectF& plot, bool drawable,
                       const QString& why, const PanelFrame& f, const QString& separator) {
    if (!BeginPicture(p, area, drawable, why))
        return false;
    const double u = PictureScale(area);
    PaintPictureTitle(p, area, f.title);
    PaintPictureNote(p, area, f.note);
    PaintPanelFrame(p, plot, f.x, f.y, f.yCaption, plotpalette::kInk, separator, u);
    PaintHorizontalScale(p, f.x, plot, f.xCaption, separator, u);
    return true;
}

double LegendHeight(const QFont& font, std::size_t curves, int columns, double u) {
    // Rows round up: 5 entries in 2 columns give (5 + 1) / 2 = 3 rows, so the height is 3 × (font
    // height + 6u) + 4u. columns must not be zero.
    const std::size_t rows =
        (curves + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    return static_cast<double>(rows) * (QFontMetricsF(font).height() + 6 * u) + 4 * u;
}

void PaintLegend(QPainter& p, const QRectF& area, const std::vector<PanelCurve>& curves,
                 int columns, double u) {
    const QFontMetricsF fm(p.font());
    const double rowHeight = fm.height() + 6 * u;
    // Columns share the width left after 16u margins on each side; entry c goes to row c / columns
    // and column c % columns, so rows fill left to right.
    const double columnWidth = (area.width() - 32 * u) / columns;
    const std::size_t rows =
        (curves.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const std::size_t row = c / static_cast<std::size_t>(columns);
        const double x = area.left() + 16 * u +
                         columnWidth * static_cast<double>(c % static_cast<std::size_t>(columns));
        // Rows are stacked up from the area's bottom: with 3 rows, row 0 starts 3 row heights plus
        // 4u above it and row 2 one row height plus 4u above it, matching the 4u LegendHeight
        // adds.
        const double y = area.bottom() - static_cast<double>(rows - row) * rowHeight - 4 * u;
        const double mid = y + rowHeight / 2;
        // The swatch is at least 2 wide so a thin curve's colour and dash still read in the
        // legend.
        QPen pen(curves[c].colour, std::max(2.0, curves[c].width) * u, curves[c].style);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(x, mid), QPointF(x + 26 * u, mid));
        // The text starts 34u in, after the 26u swatch and an 8u gap, and ends 8u short of the
        // next column.
        const double textWidth = columnWidth - 42 * u;
        // A long meaning in a smaller font, and only past that cut short.
        p.save();
        p.setFont(FontToFit(p.font(), curves[c].label, textWidth));
        p.setPen(plotpalette::kInk);
        p.drawText(QRectF(x + 34 * u, y, textWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(p.font()).elidedText(curves[c].label, Qt::ElideRight, textWidth));
        p.restore();
    }
}

void PaintNamedPoint(QPainter& p, QPointF at, const QString& name, QPointF offset,
                     const QColor& colour, double u) {
    p.save();
    p.setPen(QPen(plotpalette::kInk, 1.2 * u));
    p.setBrush(colour);
    p.drawEllipse(at, 4 * u, 4 * u);
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetricsF fm(bold);
    const double width = fm.horizontalAdvance(name) + 6 * u;
    const double height = fm.height() + 2 * u;
    // The offset is multiplied by u, so it is given in window pixels, and it places the centre of
    // the name's box, not its corner.
    const QPointF centre = at + offset * u;
    PaintLabelBox(p, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), name,
                  plotpalette::kInk);
    p.restore();
}

} // namespace tervox::plot
