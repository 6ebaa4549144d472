#pragma once

#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/speedcharacteristic.h"

#include <QString>

namespace tervox::plot {

// Write the picture of a course section to path as the extension names it (.png
// 1200 x 840 pixels or .svg, any case), painted as the window paints it, titled in
// the language of the translation in force and with numbers under the decimal
// separator given. The file appears whole or not at all. Each returns an empty
// string on success, otherwise a sentence naming the file and the reason. They need
// a QGuiApplication (fonts).
[[nodiscard]] QString WriteSpeedCharacteristicPicture(const course::SpeedCharacteristic& sc,
                                                      long double ratedSpeed,
                                                      const QString& decimalSeparator,
                                                      const QString& path);
[[nodiscard]] QString WriteHeatBalancePicture(const course::HeatBalance& balance,
                                              const QString& decimalSeparator, const QString& path);
[[nodiscard]] QString WriteKinematicsPicture(const course::Kinematics& kinematics,
                                             const QString& decimalSeparator, const QString& path);

} // namespace tervox::plot
