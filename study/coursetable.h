#pragma once

#include "calc/quantities.h"
#include "course/dynamics.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/roundeddiagram.h"
#include "course/speedcharacteristic.h"
#include "course/torquecheck.h"
#include "study/studyworkbook.h"

#include <string>
#include <string_view>
#include <vector>

namespace tervox::study {

// A course section as a table of numbers under quantity columns, for tools that read
// files: the speed characteristic a row per speed, the kinematics a row per step of
// crank angle, the heat balance one row of parts and shares. Values are the exact
// extended ones.
struct CourseTable {
    std::string name; // "speed", "heat", "kinematics": the sheet's name and a file's suffix
    std::vector<calc::QuantityId> columns;
    std::vector<std::vector<long double>> rows; // NaN: no value (the point stopped)
    // A study's rows end in a status ("ok" or why the point stopped); a section's
    // table has none.
    std::vector<std::string> status;
};

CourseTable SpeedCharacteristicRows(const course::SpeedCharacteristic& sc);
CourseTable HeatBalanceRows(const course::HeatBalance& h);
CourseTable KinematicsRows(const course::Kinematics& k);

// The tables below hold a row per angle of the kinematics' table; where the pressure
// jumps (the theoretical diagram at the dead centres) two rows carry the same φ, the
// limit from the left first.

// "rounded": φ, V/Vc, the theoretical pressure (both sides at a jump) and the rounded.
// `rated` and `kinematics` those the diagrams were computed over.
CourseTable RoundedDiagramRows(const course::RatedPoint& rated,
                               const course::Kinematics& kinematics,
                               const course::RoundedDiagram& d,
                               const course::PressureCurve& theoretical);
// "dynamics": φ, jп, β, p and the forces and one cylinder's torque, both sides at a jump.
CourseTable DynamicsRows(const course::Dynamics& d);
// "torque": the summed torque over one firing interval.
CourseTable SummedTorqueRows(const course::Dynamics& d);
// "crankpin": the load on the crankpin in the crank's frame (the polar diagram).
CourseTable CrankpinRows(const course::Dynamics& d);
// "flywheel": the summed torque and the excess work W(φ) over one firing interval
// (`summed` the torque the flywheel was computed from, a point per point of its work).
CourseTable FlywheelRows(const course::Flywheel& f, const std::vector<course::TorquePoint>& summed);

// One-row tables of a section's figures.
// "dynamics-summary": Fп, mj, mR, Pj max, KR, Mmax, Mmin, Mmean, Me dyn, Me, ΔMe.
CourseTable DynamicsSummaryRows(const course::Dynamics& d);
// "torque-check": a row per pressure (dyn_rounded 0, 1): pi by area, Mmean, Me dyn, Me,
// ΔMe and every cause's share, empty where that pressure has no such cause.
CourseTable TorqueCheckRows(const std::vector<course::TorqueCheck>& checks);
// "flywheel-summary": ΔE, φ at W min and max, J0, Jм, Mmean, the cycle's work.
CourseTable FlywheelSummaryRows(const course::Flywheel& f);

// CSV: a header of the quantities' keys, then the rows, numbers exact with a point
// and fields separated by commas; a missing value is an empty field (null in JSON).
std::string CourseTableCsv(const CourseTable& table);
// JSON Lines: an object a row, keyed as the CSV's header.
std::string CourseTableJsonLines(const CourseTable& table);

enum class CourseTableFormat { Csv, JsonLines, Workbook };

// Writes the table to path ("-": standard output, for CSV and JSON Lines) in that
// format, whole or not at all. Empty on success, otherwise a sentence naming the
// file and the reason.
[[nodiscard]] std::string WriteCourseTable(const CourseTable& table, CourseTableFormat format,
                                           const WorkbookInputs& inputs, const std::string& path);

// Writes the table to path in the format its extension names (.csv, .jsonl or .xlsx,
// any case), whole or not at all; a workbook has the run's inputs on a second sheet.
// Empty on success, otherwise a sentence naming the file and the reason.
[[nodiscard]] std::string WriteCourseTableFile(const CourseTable& table,
                                               const WorkbookInputs& inputs,
                                               const std::string& path);

} // namespace tervox::study
