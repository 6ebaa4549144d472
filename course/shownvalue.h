#pragma once

#include "calc/quantities.h"

#include <string>

namespace tervox::course {

// A value as a message shows it: the shortest text that reads back to it, with a
// point, and its unit from the table of quantities ("5600 min⁻¹").
std::string Shown(long double value);
std::string Shown(long double value, calc::Unit unit);

} // namespace tervox::course
