#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;

namespace tervox::plot {

// One line of text in the symbol markup of the table of quantities (calc/quantities.h):
// x_{...} set as a subscript and x^{...} as a superscript, each level smaller than
// the one it stands on and off its baseline, groups nested to any depth, everything
// else as it stands. A "_" or "^" not followed by "{" and a "}" without its group are
// plain text, and a group still open at the end closes there, so any text sets. A
// plot writes a quantity's symbol in it ("n_{1}" sets as n₁ with a real subscript)
// inside a sentence of its own ("compression, n_{1} = 1,37").

// The letters of the markup without its marks ("p′_{i}" reads "p′i"): what a font is
// fitted to, a little wider than the set text, whose scripts are smaller.
QString MarkupLetters(const QString& markup);

// The width of the markup set in font.
double MarkupWidth(const QFont& font, const QString& markup);

// Sets the markup in the painter's font and pen, the line's baseline starting at
// origin. Returns the width it took.
double DrawMarkup(QPainter& painter, QPointF origin, const QString& markup);

// Sets the markup in rect: left, right or centred as alignment says, the line centred
// vertically as QPainter::drawText centres a line of the same font.
void DrawMarkup(QPainter& painter, const QRectF& rect, Qt::Alignment alignment,
                const QString& markup);

} // namespace tervox::plot
