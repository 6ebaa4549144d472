#include "plot/sweepexport.h"

#include "plot/diagramexport.h"
#include "plot/plotfile.h"
#include "plot/sweepplot.h"

namespace tervox::plot {

QString WriteSweepFile(const calc::SweepStudy& study, const QString& decimalSeparator,
                       const QString& path) {
    const auto format = DiagramFileFormatOf(path);
    if (!format)
        return CannotWrite(path, QStringLiteral("the name must end in .png, .svg or .csv"));
    if (!study.ok())
        return QString::fromStdString(study.failure);
    if (study.points.empty())
        return QStringLiteral("There is no study to save: press Sweep first.");

    if (*format == DiagramFileFormat::Csv)
        return WriteFileWhole(
            path, QByteArray::fromStdString(calc::SweepStudyCsv(study, decimalSeparator.toStdString())));
    SweepPlot plot(study, decimalSeparator);
    return WritePictureFile(
        path, *format == DiagramFileFormat::Png ? PictureFormat::Png : PictureFormat::Svg,
        [&plot](QPainter& painter, const QRectF& area) { plot.paint(painter, area); },
        {QStringLiteral("Design study"),
         QStringLiteral("Tervox Engine calc: Pe, eta_e, ge and D over one input")});
}

} // namespace tervox::plot
