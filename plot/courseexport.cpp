#include "plot/courseexport.h"

#include "plot/heatbalanceplot.h"
#include "plot/kinematicsplot.h"
#include "plot/speedcharacteristicplot.h"

namespace tervox::plot {

QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                        long double ratedSpeed, const QString& decimalSeparator,
                                        const QString& path) {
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

} // namespace tervox::plot
