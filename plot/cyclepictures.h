#pragma once

#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/kinematics.h"
#include "course/ratedpoint.h"
#include "course/roundeddiagram.h"
#include "plot/courseexport.h"

#include <QString>

#include <vector>

namespace tervox::plot {

// The pictures of the rounded diagram, the dynamics and the flywheel, each named for
// its files, for the window's tabs and for the command line, which writes them all.
// Each picture holds copies of what it draws: the results may go once these are made.
// Numbers are written with the decimal separator given.

// "rounded-pv", "rounded-pphi" (`kinematics` and `theoretical` those the diagram was
// computed over).
std::vector<NamedPicture> RoundedDiagramPictures(const course::RatedPoint& rated,
                                                 const course::Kinematics& kinematics,
                                                 const course::RoundedDiagram& diagram,
                                                 const course::PressureCurve& theoretical,
                                                 const QString& decimalSeparator);
// "forces" (P, Pг, Pj), "rod-forces" (N, S, K, T), "torque", "crankpin".
std::vector<NamedPicture> DynamicsPictures(const course::DynamicsSection& section,
                                           const QString& decimalSeparator);
// "flywheel" (`dynamics` the one the flywheel was computed from).
std::vector<NamedPicture> FlywheelPictures(const course::Flywheel& flywheel,
                                           const course::Dynamics& dynamics,
                                           const QString& decimalSeparator);

} // namespace tervox::plot
