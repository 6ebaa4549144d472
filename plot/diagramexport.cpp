/*
 * Checks the path's extension before looking at the diagram, so a bad name is reported even for a
 * failed diagram; then a failed diagram returns its own text, CSV is written as text, and any
 * other listed format is painted by DiagramPlot and passed to WritePlotFile.
 */
#include "plot/diagramexport.h"

#include "plot/coretext.h"

#include "plot/diagramplot.h"
#include "plot/plotfile.h"

#include "plot/fileformat.h"

namespace tervox::plot {

QString WriteDiagramFile(const calc::IndicatorDiagram& diagram, bool logarithmic,
                         const QString& decimalSeparator, const QString& path) {
    const auto format = FileFormatOf(path, kDiagramFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kDiagramFormats));
    if (!diagram.ok())
        return CoreText(diagram.failure);

    if (*format == FileFormat::Csv)
        return WriteFileWhole(path, QByteArray::fromStdString(
                                        calc::DiagramCsv(diagram, decimalSeparator.toStdString())));
    DiagramPlot plot(diagram, decimalSeparator);
    plot.setLogarithmic(logarithmic);
    return WritePlotFile(path, *format, plot, QStringLiteral("Indicator diagram"),
                         QStringLiteral("p-V diagram of a run"));
}

} // namespace tervox::plot
