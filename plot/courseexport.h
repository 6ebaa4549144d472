#pragma once

#include "course/dynamics.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/roundeddiagram.h"
#include "course/speedcharacteristic.h"
#include "plot/crankforcesplot.h"
#include "plot/fileformat.h"
#include "plot/plotfile.h"
#include "plot/roundeddiagramplot.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace tervox::plot {

// Write the picture of a course section to path as the extension names it (.png
// 1200 x 840 pixels or .svg, any case), painted as the window paints it, titled in
// the language of the translation in force and with numbers under the decimal
// separator given. The file appears whole or not at all. Each returns an empty
// string on success, otherwise a sentence naming the file and the reason. They need
// a QGuiApplication (fonts).
// Any of the course plots (SpeedCharacteristicPlot, HeatBalancePlot, KinematicsPlot,
// RoundedDiagramPlot, CrankForcesPlot, TorquePlot, CrankpinPlot, FlywheelPlot) to the
// picture its name asks for; a plot without anything to draw is refused
// rather than written as a sentence on white.
template <typename Plot>
[[nodiscard]] QString WriteCoursePlotFile(const Plot& plot, const QString& path) {
    const auto format = FileFormatOf(path, kPictureFormats);
    if (!format)
        return CannotWrite(path, NameMustEndIn(kPictureFormats));
    if (!plot.drawable())
        return CannotWrite(path, QCoreApplication::translate("tervox::plot::CourseExport",
                                                             "there is nothing to draw"));
    return WritePlotFile(path, *format, plot, plot.title(), plot.title());
}

// One picture of a section, as the window shows it and a file holds it.
struct NamedPicture {
    QString name;    // "forces": a part of the file's name, the same in every language
    QString caption; // a few words in the translation in force: the picture's tab
    PlotPainter paint;
    std::function<QString(const QString& path)> write; // as WriteCoursePlotFile
};

// A course plot as a NamedPicture; the painter and the writer share the plot, and keep
// `keep` (what the plot refers to) as long as they live.
template <typename Plot>
NamedPicture PictureOf(QString name, QString caption, std::shared_ptr<const Plot> plot,
                       std::shared_ptr<const void> keep = {}) {
    return {std::move(name), std::move(caption),
            [plot, keep](QPainter& painter, const QRectF& area) { plot->paint(painter, area); },
            [plot, keep](const QString& path) { return WriteCoursePlotFile(*plot, path); }};
}

[[nodiscard]] QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                                      long double ratedSpeed,
                                                      const QString& decimalSeparator,
                                                      const QString& path);
[[nodiscard]] QString WriteHeatBalancePicture(const course::HeatBalance& balance,
                                              const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteKinematicsPicture(const course::Kinematics& kinematics,
                                             const QString& decimalSeparator, const QString& path);
// The rounded diagram over the theoretical one, over V/Vc or φ (`kinematics` and
// `theoretical` those it was computed over).
[[nodiscard]] QString
WriteRoundedDiagramPicture(const course::RatedPoint& rated, const course::Kinematics& kinematics,
                           const course::RoundedDiagram& diagram,
                           const course::PressureCurve& theoretical, RoundedDiagramPlot::Axis axis,
                           const QString& decimalSeparator, const QString& path);
// `rounded`: the pressure the dynamics took, as the pictures' notes say.
[[nodiscard]] QString WriteCrankForcesPicture(const course::Dynamics& dynamics, bool rounded,
                                              CrankForcesPlot::Set set,
                                              const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteTorquePicture(const course::Dynamics& dynamics, bool rounded,
                                         const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteCrankpinPicture(const course::Dynamics& dynamics, bool rounded,
                                           const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteFlywheelPicture(const course::Flywheel& flywheel,
                                           const course::Dynamics& dynamics,
                                           const QString& decimalSeparator, const QString& path);

} // namespace tervox::plot
