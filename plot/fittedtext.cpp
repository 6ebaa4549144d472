#include "plot/fittedtext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tervox::plot {

QFont FontToFit(const QFont& font, const QString& text, double width) {
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0)
        return font;
    // Pixel sizes are whole numbers: go down one pixel at a time from the size at
    // which the text's width would just fit, as glyph widths do not scale exactly.
    QFont fitted = font;
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    const int least = std::max(1, static_cast<int>(std::ceil(size * kLeastShare)));
    for (int pixels = std::max(least, static_cast<int>(size * width / advance)); pixels >= least;
         --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetricsF(fitted).horizontalAdvance(text) <= width)
            return fitted;
    }
    fitted.setPixelSize(least);
    return fitted;
}

} // namespace tervox::plot
