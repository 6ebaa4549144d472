#include "plot/tornadoexport.h"

#include "plot/diagramexport.h"
#include "plot/plotfile.h"
#include "plot/tornadoplot.h"

namespace tervox::plot {

QString WriteTornadoFile(const study::Sensitivity& sensitivity, const QString& decimalSeparator,
                         const QString& path) {
    const auto format = DiagramFileFormatOf(path);
    if (!format || *format == DiagramFileFormat::Csv)
        return CannotWrite(path, QStringLiteral("the name must end in .png or .svg"));
    if (!sensitivity.ok())
        return QString::fromStdString(sensitivity.failure);

    const TornadoPlot plot(sensitivity, decimalSeparator);
    return WritePictureFile(
        path, *format == DiagramFileFormat::Png ? PictureFormat::Png : PictureFormat::Svg,
        [&plot](QPainter& painter, const QRectF& area) { plot.paint(painter, area); },
        {QStringLiteral("Sensitivity"),
         ProgramDescription(QStringLiteral("change of Pe, eta_e, ge and D with each input"))});
}

} // namespace tervox::plot
