#pragma once

#include "calc/indicatordiagram.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/speedcharacteristic.h"
#include "document/cyclenote.h"
#include "note/calcnote.h"
#include "note/consistency.h"
#include "note/designcheck.h"
#include "note/enginefigures.h"
#include "note/plausibility.h"
#include "note/titlepage.h"
#include "plot/fileformat.h"
#include "text/regionalsettings.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tervox::document {

// The calculation note set as a document: a title block (program and version, date,
// engine type), the table of the inputs, every section of the calculation with its
// introduction and, for each quantity, symbol = formula = substituted = result unit,
// the combustion-state estimate beside the entered Tz and Pz, the indicator diagram
// with its loop's mean pressure beside Pip, the engine-level figures, the plausibility
// of the cycle and the consistency of its assumed values, and the design check with
// the values outside their usual range flagged. The content comes set in its language from the
// core; the document adds its own few captions in the same language.

// Everything the document sets.
struct NoteDocumentParts {
    note::CalculationNote note;
    std::vector<note::DesignCheckRow> checks;
    std::vector<note::PlausibilityRow> plausibility;
    std::vector<note::ConsistencyRow> consistency;
    std::optional<note::EngineFigures> figures;
    // The course sections with their default inputs; a section whose inputs the run
    // cannot give (a fractional cylinder count …) holds the reason instead, and the
    // note says it in that section's place. A section with neither is left out.
    std::optional<course::SpeedCharacteristic> speed;
    std::optional<course::HeatBalance> heat;
    std::optional<course::Kinematics> kinematics;
    std::string speedFailure, heatFailure, kinematicsFailure; // the stages' own sentences
    // The rounded diagram, the dynamics and the flywheel, after the kinematics.
    std::optional<CycleSections> cycle;
    long double ratedNe = 0, ratedGe = 0, ratedEtaV = 0, ratedEtaE = 0, ratedCp = 0;
    long double ratedSpeed = 0; // min⁻¹
    calc::IndicatorDiagram diagram;
    text::Language language = text::Language::English;
    std::string decimalSeparator = ",";
    std::string date; // in the short date format in force, the year in full
    // The course project's title page; empty, the note opens with its title block.
    note::TitlePage titlePage;
    // The tervox-calc command line that reproduces the run, for the appendix; empty,
    // the appendix says none is known.
    std::string commandLine;
};

// The parts of a completed run's note, texts in the language given, numbers with the
// decimal separator given, dated with the text given.
NoteDocumentParts NoteOfRun(const calc::CompletedRun& run, text::Language language,
                            const std::string& decimalSeparator, const std::string& date);

// Writes the note of a completed run to path (WriteCalculationNoteFile), dated today
// in the settings' short date format with the year in full, its numbers with their
// decimal separator.
// Returns an empty string on success, otherwise a sentence naming the file and the
// reason; never throws. Needs a QGuiApplication (fonts).
[[nodiscard]] QString WriteCalculationNoteOfRun(const calc::CompletedRun& run,
                                                text::Language language,
                                                const text::RegionalSettings& settings,
                                                const QString& path,
                                                const note::TitlePage& titlePage = {});

// The document as the bytes of a file of that format: a PDF of A4 pages numbered in
// their footers, its formulas laid out by the program and the diagram drawn as vector
// graphics; a Word document and an OpenDocument text whose formulas are native
// equations (OMML, MathML formula objects), the figures pictures; a single XHTML file
// with the formulas in MathML and the figures as inline SVG. Needs a
// QGuiApplication (fonts).
// A format outside plot::kNoteFormats gives no bytes.
QByteArray CalculationNoteBytes(const NoteDocumentParts& parts, plot::FileFormat format);

// Writes the document to path in the format its extension names; the file appears
// whole or not at all. Returns an empty string on success, otherwise a sentence
// naming the file and the reason. Needs a QGuiApplication (fonts).
[[nodiscard]] QString WriteCalculationNoteFile(const NoteDocumentParts& parts, const QString& path);

} // namespace tervox::document
