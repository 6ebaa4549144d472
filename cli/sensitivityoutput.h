#pragma once

#include "calc/sensitivity.h"

#include <string>

namespace tervox::cli {

// The sensitivity table (calc::SensitivityTable) for scripts, in the machine forms of
// the study's tables: numbers in the exact text form with a point, fields separated
// by commas; an empty cell is empty (CSV) or null (JSON).

// The header line and a line per row.
std::string SensitivityCsv(const calc::Sensitivity& s);
// A JSON array of one object per row, or with `lines` one object a line (JSON Lines).
std::string SensitivityJson(const calc::Sensitivity& s, bool lines);

} // namespace tervox::cli
