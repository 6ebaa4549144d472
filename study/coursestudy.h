#pragma once

#include "course/courseinputs.h"
#include "study/coursetable.h"
#include "study/sweep.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tervox::study {

// Which course sections a study follows.
struct CourseStudySections {
    bool speed = false, heat = false, kinematics = false;
    bool rounded = false, dynamics = false, flywheel = false;
};

// The course sections over a design study: every point of the grid run as the
// thermal calculation, then each section asked for over that point's rated point,
// with the defaults for that point (n_max follows a swept rated speed) and the
// course inputs given by name. A row a point: the swept inputs, then each section's
// figures (the speed characteristic's greatest torque, its speed and the
// adaptability; the heat balance's parts and shares; the kinematics' crank radius,
// angular speed and extremes; the rounded diagram's pressures and its area against
// pi; the dynamics' masses, torque extremes and mean-torque check with the pressure
// chosen; the flywheel's excess work and inertias), then the status: "ok", or why the run or a
// section stopped, its figures left empty. `stop` ends the study early: the rows so far.
CourseTable CourseStudy(const SweepGrid& grid, const CourseStudySections& sections,
                        const std::vector<std::pair<std::string, long double>>& courseInputs,
                        const std::function<bool()>& stop = {});

} // namespace tervox::study
