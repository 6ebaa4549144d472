#pragma once

#include "calc/quantities.h"
#include "plot/courseaxes.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// What the plots of the cycle (the rounded diagram, the forces, the torque, the
// flywheel) share: curves of values over one panel, a level drawn across it, and the
// legend under the picture.

// A curve in the panel's values; a point with a NaN breaks the line there. Two points
// at one x (both sides of a jump) draw the jump as a vertical stroke.
struct PanelCurve {
    QString label; // the legend's text
    QColor colour;
    std::vector<QPointF> points;
    double width = 2; // at the window's scale
    Qt::PenStyle style = Qt::SolidLine;
};

// Whether every curve has two points or more and none of them is infinite.
bool CurvesDrawable(const std::vector<PanelCurve>& curves);
// The least and greatest y (or x) of the curves' finite points, with `also` among them.
std::pair<double, double> CurvesSpan(const std::vector<PanelCurve>& curves, bool alongY,
                                     std::initializer_list<double> also = {});

// Where a value lands in `plot` on those ranges.
QPointF MapValue(const QRectF& plot, const AxisRange& x, const AxisRange& y, QPointF value);

void PaintCurves(QPainter& painter, const QRectF& plot, const AxisRange& x, const AxisRange& y,
                 const std::vector<PanelCurve>& curves, double scale);

// The zero line across the plot where the range changes sign.
void PaintZeroLine(QPainter& painter, const QRectF& plot, const AxisRange& y, double scale);

// A horizontal line at `value` across the plot, its label at the right end on a white
// ground, above the line (or below it where `below`).
void PaintLevel(QPainter& painter, const QRectF& plot, const AxisRange& y, double value,
                const QString& label, const QColor& colour, Qt::PenStyle style, double scale,
                bool below = false);

// The caption of a vertical scale, above its top end, left-aligned on the plot.
void PaintScaleCaption(QPainter& painter, const QRectF& plot, const QString& caption,
                       const QColor& colour, double scale);

// "pc″ = 5,12 MPa": a quantity's symbol, its value and unit, as the plots write figures.
QString ValueText(calc::QuantityId id, double value, int decimals, const QString& decimalSeparator);

// A line of figures under the title, in the ink's grey.
void PaintPictureNote(QPainter& painter, const QRectF& area, const QString& note);

// A panel's grid, zero line and vertical scale at its left, captioned above in that
// colour.
void PaintPanelFrame(QPainter& painter, const QRectF& plot, const AxisRange& x, const AxisRange& y,
                     const QString& caption, const QColor& captionColour,
                     const QString& decimalSeparator, double scale);

// The legend's columns: two where the picture is wide enough to read them whole (the
// files, a wide window), else one.
int LegendColumns(const QRectF& area);

// The panel of a one-panel picture, under its title and note and over a legend of
// that many entries in LegendColumns.
QRectF PanelRect(const QRectF& area, std::size_t legendEntries);

// What frames a one-panel picture: its title and note, its ranges and the captions
// of its scales.
struct PanelFrame {
    QString title, note;
    AxisRange x, y;
    QString xCaption, yCaption;
};
// Starts a one-panel picture in `plot` (BeginPicture, then the title, the note, the
// grid, the zero line and both scales); false where there is nothing to draw, which
// it says in the middle. The caller paints and restores.
bool BeginPanelPicture(QPainter& painter, const QRectF& area, const QRectF& plot, bool drawable,
                       const QString& why, const PanelFrame& frame,
                       const QString& decimalSeparator);

// A swatch in each curve's colour and style and its label, `columns` to a row, the
// rows ending at the bottom of the area. The height the legend takes is LegendHeight.
void PaintLegend(QPainter& painter, const QRectF& area, const std::vector<PanelCurve>& curves,
                 int columns, double scale);
double LegendHeight(const QFont& font, std::size_t curves, int columns, double scale);

// A point of a curve marked and named (r′, zд, …): a dot, and its name on a white ground
// offset from it by `offset` (in the window's pixels, toward the side that leaves the
// curve clear).
void PaintNamedPoint(QPainter& painter, QPointF at, const QString& name, QPointF offset,
                     const QColor& colour, double scale);

} // namespace tervox::plot
