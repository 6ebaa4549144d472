#pragma once

#include "calc/quantities.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/speedcharacteristic.h"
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
