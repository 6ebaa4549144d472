#include "plot/markuptext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tervox::plot {

namespace {

// Each level of script is this share of the size it stands on, as a textbook's
// subscripts are about two thirds of the letters.
constexpr double kScriptShare = 0.7;
// How far a script's baseline moves off the baseline it stands on, in that line's
// ascent: a subscript down a quarter, a superscript up nearly half.
constexpr double kSubscriptDrop = 0.25;
constexpr double kSuperscriptRise = 0.45;

// A stretch of text set in one place: its letters, and the scripts it stands in from
// the outermost in ('_' a subscript, '^' a superscript).
struct Piece {
    QString text;
    QString scripts;
};

std::vector<Piece> Pieces(const QString& markup) {
    std::vector<Piece> pieces;
    QString run, open;
    const auto flush = [&] {
        if (!run.isEmpty())
            pieces.push_back({run, open});
        run.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if ((c == u'_' || c == u'^') && i + 1 < markup.size() && markup[i + 1] == u'{') {
            flush();
            open += c;
            ++i;
        } else if (c == u'}' && !open.isEmpty()) {
            flush();
            open.chop(1);
        } else {
            run += c;
        }
    }
    flush();
    return pieces;
}

QFont Smaller(QFont font) {
    if (font.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(font.pixelSize() * kScriptShare))));
    else
        font.setPointSizeF(font.pointSizeF() * kScriptShare);
    return font;
}

// The font of a piece and its baseline's offset below the line's (negative above).
struct Placement {
    QFont font;
    double drop = 0;
};

Placement PlacementOf(const QFont& font, const QString& scripts) {
    Placement p{font, 0};
    for (const QChar s : scripts) {
        const double ascent = QFontMetricsF(p.font).ascent();
        p.drop += s == u'_' ? kSubscriptDrop * ascent : -kSuperscriptRise * ascent;
        p.font = Smaller(p.font);
    }
    return p;
}

} // namespace

QString MarkupLetters(const QString& markup) {
    QString letters;
    for (const Piece& piece : Pieces(markup))
        letters += piece.text;
    return letters;
}

double MarkupWidth(const QFont& font, const QString& markup) {
    double width = 0;
    for (const Piece& piece : Pieces(markup))
        width += QFontMetricsF(PlacementOf(font, piece.scripts).font).horizontalAdvance(piece.text);
    return width;
}

double DrawMarkup(QPainter& painter, QPointF origin, const QString& markup) {
    const QFont font = painter.font();
    double x = origin.x();
    for (const Piece& piece : Pieces(markup)) {
        const Placement p = PlacementOf(font, piece.scripts);
        painter.setFont(p.font);
        painter.drawText(QPointF(x, origin.y() + p.drop), piece.text);
        x += QFontMetricsF(p.font).horizontalAdvance(piece.text);
    }
    painter.setFont(font);
    return x - origin.x();
}

void DrawMarkup(QPainter& painter, const QRectF& rect, Qt::Alignment alignment,
                const QString& markup) {
    const QFontMetricsF fm(painter.font());
    const double width = MarkupWidth(painter.font(), markup);
    double x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2;
    double baseline = rect.top() + (rect.height() - fm.height()) / 2 + fm.ascent();
    if (alignment & Qt::AlignTop)
        baseline = rect.top() + fm.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = rect.bottom() - fm.descent();
    DrawMarkup(painter, QPointF(x, baseline), markup);
}

} // namespace tervox::plot
