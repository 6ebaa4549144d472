#pragma once

#include <QFont>
#include <QString>

namespace tervox::plot {

// The font a one-line text (a plot's title or footer) is drawn in so that it fits
// `width` whole: `font` where it fits, else the same font made smaller, down to
// kLeastShare of its size; a text that fits at none of those sizes gets the least one.
inline constexpr double kLeastShare = 0.6;
QFont FontToFit(const QFont& font, const QString& text, double width);

} // namespace tervox::plot
