/*
 * Gathers a completed run's rounded diagram, dynamics and flywheel results, and turns them into
 * the three cycle sections of the note. Each stage feeds the next: the kinematics feeds all three,
 * the dynamics carries the rounded diagram, and the flywheel uses the dynamics' summed torque. A
 * stage that throws leaves its result empty, and its exception text is kept as the section's
 * failure reason. CycleNoteSections then renders each section with one shared Writer, so all three
 * use the same language and decimal separator.
 */
#include "document/cyclenotetext.h"

#include "course/courseinputs.h"
#include "note/notevalues.h"

#include <exception>

namespace tervox::document {

CycleSections CycleSectionsOfRun(const calc::CompletedRun& run,
                                 const std::optional<course::Kinematics>& kinematics,
                                 const std::string& kinematicsFailure) {
    CycleSections s;
    s.type = run.type;
    s.rated = course::RatedPointOf(run);
    s.inputs = course::DefaultCourseInputs(run.type, s.rated.n.value());
    s.values = note::ValuesOfRun(run);
    s.kinematics = kinematics;
    if (!kinematics) {
        s.kinematicsFailure = kinematicsFailure;
        // Without kinematics no stage can run, so every section gets the same reason and the note
        // can still explain each missing section.
        s.roundedFailure = s.dynamicsFailure = s.flywheelFailure = kinematicsFailure;
        return s;
    }
    // The dynamics holds the rounded diagram it compares with; a run whose dynamics
    // cannot be computed (a fractional cylinder count) still has its rounded diagram.
    try {
        s.dynamics = course::ComputeDynamicsSection(s.rated, *kinematics, s.inputs);
        s.rounded = s.dynamics->rounded;
    } catch (const std::exception& e) {
        s.dynamicsFailure = e.what();
    }
    // Only reached with an empty rounded diagram when the dynamics threw, so the diagram is
    // computed on its own with its own inputs.
    if (!s.rounded) {
        try {
            s.rounded = course::ComputeRoundedDiagram(s.rated, *kinematics, s.inputs.rounded);
        } catch (const std::exception& e) {
            s.roundedFailure = e.what();
        }
    }
    // The flywheel needs the dynamics' summed torque, so it inherits the dynamics' reason instead
    // of being attempted.
    if (!s.dynamics) {
        s.flywheelFailure = s.dynamicsFailure;
        return s;
    }
    try {
        s.flywheel = course::ComputeFlywheel(s.dynamics->dynamics.summed, kinematics->omega,
                                             s.inputs.flywheel);
    } catch (const std::exception& e) {
        s.flywheelFailure = e.what();
    }
    return s;
}

std::vector<CycleNoteSection> CycleNoteSections(const CycleSections& sections,
                                                text::Language language,
                                                const std::string& decimalSeparator) {
    // Built once so that all three sections share the same language and separator.
    const cyclenote::Writer w(language, decimalSeparator);
    return {cyclenote::RoundedDiagramNote(sections, w), cyclenote::DynamicsNote(sections, w),
            cyclenote::FlywheelNote(sections, w)};
}

} // namespace tervox::document
