/*
 * Gathers what a calculation note needs from a finished run (the note text, the design checks, the
 * indicator diagram, language, separator and today's date) and writes it to a file. Any
 * std::exception raised on the way becomes the same "Could not write" message the other writers
 * return.
 */
#include "plot/calcnotedocument.h"

#include "plot/plotfile.h"
#include "report/dateformat.h"

#include <exception>

namespace tervox::plot {

NoteDocumentParts NoteOfRun(const calc::CompletedRun& run, calc::NoteLanguage language,
                            const std::string& decimalSeparator, const std::string& date) {
    NoteDocumentParts parts;
    parts.note = calc::BuildCalculationNote(run, language, decimalSeparator);
    parts.checks = calc::DesignCheck(run, language, decimalSeparator);
    parts.diagram = calc::BuildIndicatorDiagram(run.type, run.state);
    parts.language = language;
    parts.decimalSeparator = decimalSeparator;
    parts.date = date;
    return parts;
}

QString WriteCalculationNoteOfRun(const calc::CompletedRun& run, calc::NoteLanguage language,
                                  const report::RegionalSettings& settings, const QString& path) {
    // The try also covers building the parts, so a failure in BuildCalculationNote, DesignCheck or
    // the diagram becomes a message naming path instead of escaping.
    try {
        return WriteCalculationNoteFile(
            NoteOfRun(run, language, settings.decimalSeparator,
                      report::FormatDate(report::Today(), settings.shortDateFormat)),
            path);
    } catch (const std::exception& e) {
        return CannotWrite(path, QString::fromUtf8(e.what()));
    }
}

} // namespace tervox::plot
