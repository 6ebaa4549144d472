#pragma once

#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/roundeddiagram.h"
#include "note/calcnote.h"
#include "note/noteformula.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tervox::document {

// The course sections of the working cycle in the note: the rounded indicator diagram,
// the dynamics and the flywheel. Their content is built here, as text in the note's
// language (symbols and formulas in the note's markup), and every format sets it.

// A table: its heads, and rows of cells. Each row carries a key, written as the row's
// attribute data-<kind> in the HTML (the angle of a force row, the name of a check).
struct NoteTable {
    std::string kind;
    std::vector<std::string> heads; // markup
    std::vector<int> widths;        // per cent of the table's width, one a column
    std::vector<bool> numbers;      // per column: set flush right
    int widthPercent = 100;         // of the text's width
    bool compact = false;           // many columns: a smaller font
    struct Row {
        std::string key;
        std::vector<std::string> cells; // markup
    };
    std::vector<Row> rows;
};

// A paragraph: the section's introduction (set apart), or a sentence of its own.
struct NoteParagraph {
    std::string markup;
    bool introduction = false;
};

using CycleNoteBlock = std::variant<NoteParagraph, note::NoteQuantity, NoteTable>;

struct CycleNoteSection {
    std::string key; // "rounded", "dynamics", "flywheel"
    std::string title;
    // Why the section could not be computed, in the note's language: the section
    // says that and nothing else.
    std::string failure;
    std::vector<CycleNoteBlock> blocks; // in the order they are set
};

// The three sections of a run at their default inputs, each computed or with the
// reason it could not be. The flywheel needs the dynamics' summed torque; the rounded
// diagram needs neither the cylinder count nor the masses.
struct CycleSections {
    calc::EngineType type = calc::EngineType::Diesel;
    course::RatedPoint rated;
    course::CourseInputs inputs;
    std::optional<course::Kinematics> kinematics;
    std::optional<course::RoundedDiagram> rounded;
    std::optional<course::DynamicsSection> dynamics;
    std::optional<course::Flywheel> flywheel;
    // Why each is missing: the stage's own sentence (English, as the stages write it).
    std::string kinematicsFailure, roundedFailure, dynamicsFailure, flywheelFailure;
    // The run's values by quantity, for the formulas.
    note::NoteValues values{};
};

// Computes the three sections with the defaults for the run's engine type over the
// kinematics given (or says why each is missing). Never throws.
CycleSections CycleSectionsOfRun(const calc::CompletedRun& run,
                                 const std::optional<course::Kinematics>& kinematics,
                                 const std::string& kinematicsFailure);

// The sections as the note sets them, in its language and with its decimal separator.
std::vector<CycleNoteSection> CycleNoteSections(const CycleSections& sections,
                                                text::Language language,
                                                const std::string& decimalSeparator);

} // namespace tervox::document
