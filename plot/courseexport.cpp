/*
 * Holds one writer per course section. Each builds that section's plot from the computed results
 * and the decimal separator, then passes it to WriteCoursePlotFile. That call checks the file
 * name's extension and whether the plot has anything to draw before writing. The plot is a
 * temporary that lives only for the call, and each writer returns WriteCoursePlotFile's message,
 * which is empty on success.
 */
#include "plot/courseexport.h"

#include "plot/crankpinplot.h"
#include "plot/flywheelplot.h"
#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/speedcharacteristicplot.h"
#include "plot/torqueplot.h"

namespace tervox::plot {

QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                        long double ratedSpeed, const QString& decimalSeparator,
                                        const QString& path) {
    // The rated speed goes to the plot beside the characteristic itself.
    return WriteCoursePlotFile(SpeedCharacteristicPlot(sc, ratedSpeed, decimalSeparator), path);
}

QString WriteHeatBalancePicture(const course::HeatBalance& balance, const QString& decimalSeparator,
                                const QString& path) {
    return WriteCoursePlotFile(HeatBalancePlot(balance, decimalSeparator), path);
}

QString WriteKinematicsPicture(const course::Kinematics& kinematics,
                               const QString& decimalSeparator, const QString& path) {
    return WriteCoursePlotFile(KinematicsPlot(kinematics, decimalSeparator), path);
}

QString WriteRoundedDiagramPicture(const course::RatedPoint& rated,
                                   const course::Kinematics& kinematics,
                                   const course::RoundedDiagram& diagram,
                                   const course::PressureCurve& theoretical,
                                   RoundedDiagramPlot::Axis axis, const QString& decimalSeparator,
                                   const QString& path) {
    // `axis` picks the diagram's abscissa; `kinematics` and `theoretical` must be the ones the
    // diagram was computed over.
    return WriteCoursePlotFile(
        RoundedDiagramPlot(rated, kinematics, diagram, theoretical, axis, decimalSeparator), path);
}

QString WriteCrankForcesPicture(const course::Dynamics& dynamics, bool rounded,
                                CrankForcesPlot::Set set, const QString& decimalSeparator,
                                const QString& path) {
    // `set` chooses the piston-pin or the mechanism group of curves; in CrankForcesPlot, `rounded`
    // only changes which pressure source the note under the title names.
    return WriteCoursePlotFile(CrankForcesPlot(dynamics, rounded, set, decimalSeparator), path);
}

QString WriteTorquePicture(const course::Dynamics& dynamics, bool rounded,
                           const QString& decimalSeparator, const QString& path) {
    return WriteCoursePlotFile(TorquePlot(dynamics, rounded, decimalSeparator), path);
}

QString WriteCrankpinPicture(const course::Dynamics& dynamics, bool rounded,
                             const QString& decimalSeparator, const QString& path) {
    // In CrankpinPlot, `rounded` likewise only picks the pressure source named in the note.
    return WriteCoursePlotFile(CrankpinPlot(dynamics, rounded, decimalSeparator), path);
}

QString WriteFlywheelPicture(const course::Flywheel& flywheel, const course::Dynamics& dynamics,
                             const QString& decimalSeparator, const QString& path) {
    // The flywheel picture takes the dynamics as well as the flywheel result.
    return WriteCoursePlotFile(FlywheelPlot(flywheel, dynamics, decimalSeparator), path);
}

} // namespace tervox::plot
