/*
 * Saves a sensitivity's tornado chart as PNG or SVG, chosen by the extension among
 * kPictureFormats. A bad name is reported before a failed sensitivity, and the painting and the
 * writing are left to TornadoPlot and WritePlotFile.
 */
#include "plot/tornadoexport.h"

#include "plot/fileformat.h"
#include "plot/plotfile.h"
#include "plot/tornadoplot.h"

namespace tervox::plot {

QString WriteTornadoFile(const study::Sensitivity& sensitivity, const QString& decimalSeparator,
                         const QString& path) {
    const auto format = FileFormatOf(path, kPictureFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kPictureFormats));
    if (!sensitivity.ok())
        return QString::fromStdString(sensitivity.failure);

    const TornadoPlot plot(sensitivity, decimalSeparator);
    return WritePlotFile(path, *format, plot, QStringLiteral("Sensitivity"),
                         QStringLiteral("change of Pe, eta_e, ge and D with each input"));
}

} // namespace tervox::plot
