/*
 * Assembles everything a calculation note shows from one completed run and writes it out as a
 * file. NoteOfRun fills NoteDocumentParts: the note text and its checks, the rated point the
 * course sections start from, and then each course section computed on its own, with the exception
 * message kept in place of a result that failed. The cycle sections come next, built from the
 * kinematics result or its failure, followed by the indicator diagram. WriteCalculationNoteOfRun
 * dates the parts with a four-digit year, adds the title page and passes them on, turning any
 * exception into the file error text.
 */
#include "document/calcnotedocument.h"

#include "course/courseinputs.h"
#include "plot/plotfile.h"
#include "text/dateformat.h"

#include <exception>

namespace tervox::document {

NoteDocumentParts NoteOfRun(const calc::CompletedRun& run, text::Language language,
                            const std::string& decimalSeparator, const std::string& date) {
    NoteDocumentParts parts;
    parts.note = note::BuildCalculationNote(run, language, decimalSeparator);
    parts.checks = note::DesignCheck(run, language, decimalSeparator);
    parts.plausibility = note::Plausibility(run, language, decimalSeparator);
    parts.consistency = note::Consistency(run, language, decimalSeparator);
    parts.figures = note::EngineFiguresOf(run);
    // The course sections at their defaults, beside the values they must give back.
    const course::RatedPoint rated = course::RatedPointOf(run);
    parts.ratedNe = rated.Ne.value();
    parts.ratedSpeed = rated.n.value();
    parts.ratedGe = rated.ge.value();
    parts.ratedEtaE = rated.etaE.value();
    // The volumetric efficiency and the real Cp come from the run's results, not from the rated
    // point.
    parts.ratedEtaV = run.state.results.nv.value();
    parts.ratedCp = run.state.results.Cp_real.value();
    // Each section on its own: one the run cannot give leaves the others.
    const course::CourseInputs inputs = course::DefaultCourseInputs(run.type, rated.n.value());
    try {
        parts.speed = course::ComputeSpeedCharacteristic(rated, inputs.speed);
    } catch (const std::exception& e) {
        // The section's own member is left unassigned and only its failure text is kept, so the
        // document can show the message in that section's place.
        parts.speedFailure = e.what();
    }
    try {
        parts.heat = course::ComputeHeatBalance(rated, inputs.heat);
    } catch (const std::exception& e) {
        parts.heatFailure = e.what();
    }
    try {
        parts.kinematics =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), inputs.kinematics);
    } catch (const std::exception& e) {
        parts.kinematicsFailure = e.what();
    }
    // This must follow the kinematics step: the cycle sections are built from its result or, when
    // it failed, from its failure text.
    parts.cycle = CycleSectionsOfRun(run, parts.kinematics, parts.kinematicsFailure);
    parts.diagram = calc::BuildIndicatorDiagram(run.type, run.state);
    parts.language = language;
    parts.decimalSeparator = decimalSeparator;
    parts.date = date;
    return parts;
}

QString WriteCalculationNoteOfRun(const calc::CompletedRun& run, text::Language language,
                                  const text::RegionalSettings& settings, const QString& path,
                                  const note::TitlePage& titlePage) {
    try {
        // The note is kept for years: its date has the whole year whatever the
        // regional settings' short format writes.
        NoteDocumentParts parts = NoteOfRun(
            run, language, settings.decimalSeparator,
            text::FormatDate(text::Today(), text::FourDigitYearPattern(settings.shortDateFormat)));
        parts.titlePage = titlePage;
        return WriteCalculationNoteFile(parts, path);
    } catch (const std::exception& e) {
        // Any exception not caught above, from the note texts, the diagram, the cycle sections or
        // the writing, is reported through plot::CannotWrite with the exception's message.
        return plot::CannotWrite(path, QString::fromUtf8(e.what()));
    }
}

} // namespace tervox::document
