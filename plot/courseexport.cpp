#include "plot/courseexport.h"

#include "plot/fileformat.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/plotfile.h"
#include "plot/speedcharacteristicplot.h"

namespace tervox::plot {

namespace {

// Any of the course plots, to the picture its name asks for; a plot without
// anything to draw is refused rather than written as a sentence on white.
template <typename Plot> QString WriteCoursePlot(const Plot& plot, const QString& path) {
    const auto format = FileFormatOf(path, kPictureFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kPictureFormats));
    if (!plot.drawable())
        return CannotWrite(path, QCoreApplication::translate("tervox::plot::CourseExport",
                                                             "there is nothing to draw"));
    return WritePlotFile(path, *format, plot, Plot::title(), Plot::title());
}

} // namespace

QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                        long double ratedSpeed, const QString& decimalSeparator,
                                        const QString& path) {
    return WriteCoursePlot(SpeedCharacteristicPlot(sc, ratedSpeed, decimalSeparator), path);
}

QString WriteHeatBalancePicture(const course::HeatBalance& balance, const QString& decimalSeparator,
                                const QString& path) {
    return WriteCoursePlot(HeatBalancePlot(balance, decimalSeparator), path);
}

QString WriteKinematicsPicture(const course::Kinematics& kinematics,
                               const QString& decimalSeparator, const QString& path) {
    return WriteCoursePlot(KinematicsPlot(kinematics, decimalSeparator), path);
}

} // namespace tervox::plot
