#pragma once

#include "calc/enginetype.h"
#include "calc/fieldtexts.h"
#include "note/titlepage.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervox::cli {

// The course sections, in the order of the project: each later one builds on the
// kinematics, the flywheel on the dynamics.
inline constexpr std::array<std::string_view, 6> kCourseSectionNames = {
    "speed", "heat", "kinematics", "rounded", "dynamics", "flywheel"};

// What the command line asked for.
struct CliArguments {
    bool help = false;
    calc::EngineType type = calc::EngineType::Diesel;
    std::optional<std::string> reportPath;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> dateFormat;
    calc::FieldTexts fields; // the window's default texts, overridden by NAME=TEXT
    // Which fields NAME=TEXT gave; the others hold defaults, which
    // WriteDefaultsWith rewrites once the decimal separator is known.
    std::array<bool, calc::kFieldCount> given{};

    // Indicator diagram and combustion-state estimate of the run.
    std::optional<std::string> diagramPath; // .svg, .png or .csv
    bool estimate = false;
    // The calculation note of the run: .pdf, .docx, .odt, .html or .tex.
    std::optional<std::string> notePath;
    // --note-field KEY=VALUE, repeatable, each key once: the note's course-project
    // title page (UTF-8, one line each); fields not given stay empty.
    note::TitlePage noteTitle;
    // The design check of the run: its values beside their usual ranges.
    bool check = false;

    // Design studies: --sweep NAME=FROM:TO:STEP or NAME=v1;v2;v3, repeatable.
    struct Sweep {
        std::string name;
        std::string text;
    };
    std::vector<Sweep> sweeps;
    std::optional<std::string> csvPath;   // "-" for standard output
    std::optional<std::string> jsonPath;  // "-" for standard output
    std::optional<std::string> jsonlPath; // JSON Lines, one object a line; "-" as above
    std::optional<std::string> xlsxPath;  // a spreadsheet workbook (a file, never "-")

    // Where the JSON or the JSON Lines copy goes (one excludes the other).
    const std::optional<std::string>& jsonCopyPath() const {
        return jsonPath ? jsonPath : jsonlPath;
    }
    // A table goes to standard output: the messages then go to standard error, so
    // that the output stays machine-readable.
    bool tableOnStandardOutput() const {
        return csvPath == "-" || jsonPath == "-" || jsonlPath == "-";
    }

    // --shard K/N: the K-th of N contiguous parts of a study's grid, K from 0.
    struct Shard {
        std::size_t k = 0, n = 1;
    };
    std::optional<Shard> shard;

    // --sensitivity [PERCENT]: each input moved by -/+ PERCENT around the run; the
    // percentage as typed (read with the decimal separator in force), or none for
    // the default.
    bool sensitivity = false;
    std::optional<std::string> sensitivityPercent;
    // --iterate [PERCENT]: the assumed Tr and piston speed replaced by their run's
    // values until every deviation is within PERCENT (default 1); with
    // --iterate-combustion, Tz, pz and rho from the combustion equation too.
    // --course SECTIONS: the course sections after the run (kCourseSectionNames, or
    // "all"), each once, in the order given; they are computed and printed in the
    // order of kCourseSectionNames whatever the order given. Their inputs given as
    // NAME=TEXT with the course's names, in the order given.
    std::vector<std::string> courseSections;
    std::vector<std::pair<std::string, std::string>> courseInputs;
    // --course-table FILE (.csv, .jsonl, .xlsx) and --plot FILE (.png, .svg), each
    // repeatable: the sections' tables and pictures as files (see CourseFilePath).
    std::vector<std::string> courseTablePaths;
    std::vector<std::string> plotPaths;
    bool iterate = false;
    std::optional<std::string> iteratePercent;
    bool iterateCombustion = false;
};

// Parses argv[1..]; returns the arguments or throws UsageError with a one-line reason.
CliArguments ParseCliArguments(const std::vector<std::string>& args);

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the fields not given on the command line as the window's defaults with
// that decimal separator, so that they read back under it.
void WriteDefaultsWith(CliArguments& arguments, std::string_view decimalSeparator);

// The file a course table or picture goes to: the path as given when there is one
// file of its kind, otherwise its name before the extension ("esc.csv" and "speed"
// give "esc-speed.csv"), so that each has a file of its own.
std::string CourseFilePath(const std::string& path, const std::string& name, std::size_t fileCount);

// The names of the tables (--course-table) and of the pictures (--plot) that the
// sections asked for write, in the order they are written: "speed", "heat",
// "kinematics", "rounded", then the dynamics' "dynamics", "torque", "crankpin",
// "dynamics-summary", "torque-check", the flywheel's "flywheel", "flywheel-summary";
// the pictures "speed", "heat", "kinematics", "rounded-pv", "rounded-pphi", "forces",
// "rod-forces", "torque", "crankpin", "flywheel".
std::vector<std::string> CourseTableNames(const std::vector<std::string>& sections);
std::vector<std::string> CoursePictureNames(const std::vector<std::string>& sections);

// The usage text printed by --help.
std::string UsageText();

} // namespace tervox::cli
