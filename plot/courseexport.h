#pragma once

#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/speedcharacteristic.h"
#include "plot/fileformat.h"
#include "plot/plotfile.h"

#include <QCoreApplication>

#include <QString>

namespace tervox::plot {

// Write the picture of a course section to path as the extension names it (.png
// 1200 x 840 pixels or .svg, any case), painted as the window paints it, titled in
// the language of the translation in force and with numbers under the decimal
// separator given. The file appears whole or not at all. Each returns an empty
// string on success, otherwise a sentence naming the file and the reason. They need
// a QGuiApplication (fonts).
// Any of the course plots (SpeedCharacteristicPlot, HeatBalancePlot, KinematicsPlot)
// to the picture its name asks for; a plot without anything to draw is refused
// rather than written as a sentence on white.
template <typename Plot>
[[nodiscard]] QString WriteCoursePlotFile(const Plot& plot, const QString& path) {
    const auto format = FileFormatOf(path, kPictureFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kPictureFormats));
    if (!plot.drawable())
        return CannotWrite(path, QCoreApplication::translate("tervox::plot::CourseExport",
                                                             "there is nothing to draw"));
    return WritePlotFile(path, *format, plot, Plot::title(), Plot::title());
}

[[nodiscard]] QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                                      long double ratedSpeed,
                                                      const QString& decimalSeparator,
                                                      const QString& path);
[[nodiscard]] QString WriteHeatBalancePicture(const course::HeatBalance& balance,
                                              const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteKinematicsPicture(const course::Kinematics& kinematics,
                                             const QString& decimalSeparator, const QString& path);

} // namespace tervox::plot
