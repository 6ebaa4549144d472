#pragma once

#include "calc/completedrun.h"
#include "cli/cliarguments.h"
#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/ratedpoint.h"
#include "course/speedcharacteristic.h"
#include "study/studyworkbook.h"
#include "text/regionalsettings.h"

#include <optional>
#include <string>

namespace tervox::cli {

// The course sections asked for with --course, computed after a completed run.
struct CourseSections {
    std::optional<course::SpeedCharacteristic> speed;
    std::optional<course::HeatBalance> heat;
    std::optional<course::Kinematics> kinematics; // asked for, or under a later section
    bool kinematicsAsked = false;
    std::optional<course::RoundedDiagram> rounded;
    std::optional<course::PressureCurve> theoretical; // beside the rounded diagram
    std::optional<course::DynamicsSection> dynamics;  // asked for, or under the flywheel
    bool dynamicsAsked = false;
    std::optional<course::Flywheel> flywheel;
    course::RatedPoint rated;
    long double ratedSpeed = 0; // min⁻¹, marked on the speed characteristic's picture
    std::string tables;         // for a terminal, each under its title
    std::string json;           // the run object's "course" member: an object of the sections
};

// Computes the sections with the inputs given as NAME=TEXT (read with the decimal
// separator in force). Nothing, with the reason on standard error, when an input is
// refused or a section cannot be computed.
[[nodiscard]] std::optional<CourseSections> ComputeCourse(const CliArguments& arguments,
                                                          const calc::CompletedRun& run,
                                                          const text::RegionalSettings& settings);

// Writes the --course-table and --plot files of the sections, each whole or not at
// all; 0, or 1 with the reasons on standard error. The pictures need a
// QGuiApplication.
[[nodiscard]] int WriteCourseFiles(const CliArguments& arguments, const CourseSections& sections,
                                   const study::WorkbookInputs& inputs,
                                   const text::RegionalSettings& settings);

} // namespace tervox::cli
