#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tervox::plot {

// What the course sections' plots share: value ranges cut into a whole number of
// equal round steps, so that several scales beside one grid meet its lines, and the
// scales themselves drawn along the plot's edge.

struct AxisRange {
    double low = 0, high = 1, step = 0.2;
    // The value's height in `plot`, from its bottom (low) to its top (high).
    double yOf(const QRectF& plot, double value) const;
    double xOf(const QRectF& plot, double value) const;
    std::vector<double> ticks() const;
    int decimals() const;
};

// A range from a multiple of a round step (1, 2 or 5 times a power of ten) that
// holds low…high in `divisions` steps (exactly that many where several scales share
// one grid, else as few as hold it); a single value gets a little room around it.
enum class Divisions { Exactly, AtMost };
AxisRange RangeInSteps(double low, double high, int divisions,
                       Divisions count = Divisions::Exactly);

// The pixel scale of a picture against the window's plot of about 900 x 460 pixels:
// text and lines grow with a larger export.
double PictureScale(const QRectF& area);

// The plots' sans-serif font at that many pixels of the window's size.
QFont PlotFont(double scale, double pixels, bool bold = false);

// Starts a picture: the painter saved, smoothing on, a white ground. Where there is
// nothing to draw, says `why` in the middle, restores the painter and returns false;
// otherwise the caller paints and restores.
bool BeginPicture(QPainter& painter, const QRectF& area, bool drawable, const QString& why);
// The picture's title at its top left, bold; the painter's font is left as it was.
void PaintPictureTitle(QPainter& painter, const QRectF& area, const QString& title);

// A vertical scale on the line x: ticks and their numbers outward (to the left of a
// scale on the plot's left side, else to the right), in the curve's colour.
void PaintVerticalScale(QPainter& painter, const AxisRange& range, const QRectF& plot, double x,
                        bool leftSide, const QColor& colour, const QString& decimalSeparator,
                        double scale);

// The scale under the plot, with its caption at the right end.
void PaintHorizontalScale(QPainter& painter, const AxisRange& range, const QRectF& plot,
                          const QString& caption, const QString& decimalSeparator, double scale);

// The grid's horizontal lines at the range's ticks and its vertical ones at the
// horizontal range's ticks, then the frame.
void PaintGrid(QPainter& painter, const AxisRange& x, const AxisRange& y, const QRectF& plot,
               double scale);

// A filled dot at `at` with a label beside it (right of it, or left where it would
// leave the plot), on a white ground so that grid lines do not cross the text.
void PaintMarkedValue(QPainter& painter, QPointF at, const QString& label, const QColor& colour,
                      const QRectF& plot, double scale);

} // namespace tervox::plot
