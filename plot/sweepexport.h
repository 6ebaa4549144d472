#pragma once

#include "study/sweepstudy.h"

#include <QString>

namespace tervox::plot {

// Writes a design study to path in the format its extension names (.png, .svg, .csv
// or .xlsx, any case): the picture (PNG 1200 x 840 pixels, or SVG) as the panel
// paints it, the table of points (study::SweepStudyCsv), or that table as a workbook
// with the run's inputs (study/studyworkbook.h). Numbers in the picture and the CSV
// are written with the decimal separator given; a workbook holds number cells. The file appears
// whole or not at all. Returns an empty string on success, otherwise a sentence naming the file and
// the reason. Needs a QGuiApplication for the pictures (fonts).
[[nodiscard]] QString WriteSweepFile(const study::SweepStudy& study,
                                     const QString& decimalSeparator, const QString& path);

} // namespace tervox::plot
