#pragma once

#include "calc/calcstate.h"
#include "calc/enginetype.h"
#include "calc/fieldtexts.h"

#include "text/regionalsettings.h"

#include <string>

namespace tervox::platform {

// The calculation run of the window and of tervox-calc: calc::RunCalculation
// written into the report file at reportPath, dated today, in one replacement of
// the file. Throws what the run throws, the report's write error included; a run
// that stops early leaves the entries made before the stop in the file. `values`, when given,
// receives the results as RunCalculation gives them.
void RunIntoReportFile(const calc::FieldTexts& texts, calc::EngineType type,
                       const text::RegionalSettings& settings, const std::string& reportPath,
                       calc::CalcState& state, long double* values = nullptr);

} // namespace tervox::platform
