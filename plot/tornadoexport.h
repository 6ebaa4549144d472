#pragma once

#include "study/sensitivity.h"

#include <QString>

namespace tervox::plot {

// Writes the tornado chart of a sensitivity to path as the extension names it (.png
// or .svg, any case): PNG 1200 x 840 pixels or SVG, as the window paints it. Numbers
// are written with the decimal separator given. The file appears whole or not at
// all. Returns an empty string on success, otherwise a sentence naming the file and
// the reason. Needs a QGuiApplication (fonts).
[[nodiscard]] QString WriteTornadoFile(const study::Sensitivity& sensitivity,
                                       const QString& decimalSeparator, const QString& path);

} // namespace tervox::plot
