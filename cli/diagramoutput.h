#pragma once

#include "calc/calcstate.h"
#include "cli/cliarguments.h"
#include "text/regionalsettings.h"

#include <optional>
#include <ostream>
#include <string>

namespace tervox::cli {

// Why --diagram, --estimate or --note cannot be honoured, known before any run: a
// diagram file whose name does not end in .svg, .png or .csv, a note whose name does
// not end in .pdf, .docx, .odt, .html or .tex, or any of them together with --sweep or
// --sensitivity (they describe one run). Nothing when they can.
[[nodiscard]] std::optional<std::string> DiagramUsageProblem(const CliArguments& arguments);

// After a completed run: prints the estimated combustion state as one line of
// NAME=VALUE arguments (tzet, Pzet and, for Diesel, roh, with the decimal separator in
// force) to out, writes the diagram file and the calculation note (in the language of
// the environment, platform::SystemLanguage, with the title page --note-field gave).
// Notes and failures go to err, one line each. Returns 0, or 1 when the estimate, the
// diagram or the note could not be made or written.
[[nodiscard]] int WriteDiagramOutputs(const CliArguments& arguments, const calc::CalcState& state,
                                      const text::RegionalSettings& settings, std::ostream& out,
                                      std::ostream& err);

} // namespace tervox::cli
