#include "platform/reportrun.h"

#include "calc/runcalculation.h"

#include "report/linkedpath.h"
#include "report/reportlock.h"
#include "report/resultreport.h"
#include "text/dateformat.h"

namespace tervox::platform {

void RunIntoReportFile(const calc::FieldTexts& texts, calc::EngineType type,
                       const text::RegionalSettings& settings, const std::string& reportPath,
                       calc::CalcState& state, long double* values) {
    // The whole run under the report's lock: another instance's run then comes
    // wholly before or after this one, never between its entries.
    const report::ReportLock lock(report::ResolveReportPath(reportPath));
    report::ResultReport report(reportPath, settings);
    try {
        calc::RunCalculation(texts, type, settings, report, state, text::Today(), values);
    } catch (...) {
        // A run that stops early keeps the entries it made before the stop. Should
        // they not reach the file either, the write error is the one to tell.
        report.Save();
        throw;
    }
    report.Save();
}

} // namespace tervox::platform
