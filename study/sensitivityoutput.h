#pragma once

#include "study/sensitivity.h"

#include <string>

namespace tervox::study {

// The sensitivity table (study::SensitivityTable) for scripts, in the machine forms of
// the study's tables: numbers in the exact text form with a point, fields separated
// by commas; an empty cell is empty (CSV) or null (JSON).

// The header line and a line per row.
std::string SensitivityCsv(const study::Sensitivity& s);
// A JSON array of one object per row, or with `lines` one object a line (JSON Lines).
std::string SensitivityJson(const study::Sensitivity& s, bool lines);

} // namespace tervox::study
