#pragma once

#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/roundeddiagram.h"

#include <string>
#include <string_view>

namespace tervox::course {

// The rounded diagram, the dynamics and the flywheel for a terminal (columns aligned,
// numbers with the separator given) and as JSON values (exact numbers with a point).
// Where the pressure jumps (the theoretical diagram at the dead centres) a row is
// written for each side, the left one first; its angle reads "360−" and "360+" in the
// terminal's table, and its JSON object says "side": "left" or "right".
std::string RoundedDiagramTable(const RoundedDiagram& d, const PressureCurve& theoretical,
                                std::string_view separator);
std::string DynamicsTable(const DynamicsSection& s, std::string_view separator);
std::string FlywheelTable(const Flywheel& f, std::string_view separator);

std::string JsonRoundedDiagram(const RoundedDiagram& d, const PressureCurve& theoretical);
std::string JsonDynamics(const DynamicsSection& s);
std::string JsonFlywheel(const Flywheel& f);

// "theoretical" or "rounded": the pressure a check or a table was computed with.
std::string_view PressureSourceName(bool rounded);

} // namespace tervox::course
