#pragma once

#include "note/mathtree.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

namespace tervox::document {

// A formula laid out as a textbook sets it, over the font's own metrics: fractions
// over a bar on the math axis, scripts smaller and shifted (a script's script smaller
// again), roots under a drawn sign, brackets that grow with what they hold. The
// result is a list of glyph runs and strokes around a baseline, painted by any
// QPainter: on a PDF page that is text a reader can select and lines that stay sharp.
class MathBox {
public:
    // Coordinates: x to the right from the box's left edge, y upwards from its baseline.
    struct Glyphs {
        QPointF at; // the run's baseline origin
        QString text;
        QFont font;
    };
    struct Stroke {
        QPainterPath path;
        double width = 0; // 0: the path is filled
    };

    double width = 0, ascent = 0, descent = 0;
    std::vector<Glyphs> glyphs;
    std::vector<Stroke> strokes;

    double height() const { return ascent + descent; }
    // Adds another box's content with its origin at (dx, dy) of this one.
    void place(const MathBox& other, double dx, double dy);
    // Paints the box with its baseline's left end at `origin` (device coordinates, y
    // downwards), in the painter's pen colour.
    void paint(QPainter& painter, QPointF origin) const;
};

// The tree laid out in `font` (the size of its first level) for the device given
// (its resolution sets the metrics; null: the screen's).
MathBox LayOutMath(const note::MathNode& node, const QFont& font, QPaintDevice* device);

// A text laid out as one upright run of the font: an equation's number, a unit.
MathBox LayOutText(const QString& text, const QFont& font, QPaintDevice* device);

// Lines of a displayed equation aligned on their first "=": each line is a left side
// (empty on the continuation lines) and the rest, which begins with "=". Laid out
// for a measure of `width`: a line too long is scaled down to fit, the number set
// at the right end of the first line.
// The lines of a displayed equation as LayOutEquation breaks them for a measure of
// `width`: a right side too long broken before its operators onto continuation lines
// (an empty left side, the rest indented). For the formats that set the lines in a
// table of their own (MathML, OMML), so that they break where the PDF breaks.
std::vector<std::pair<note::MathNode, note::MathNode>>
BreakEquation(const std::vector<std::pair<note::MathNode, note::MathNode>>& lines,
              const QString& number, double width, const QFont& font, QPaintDevice* device);

MathBox LayOutEquation(const std::vector<std::pair<note::MathNode, note::MathNode>>& lines,
                       const QString& number, double width, const QFont& font,
                       QPaintDevice* device);

} // namespace tervox::document
