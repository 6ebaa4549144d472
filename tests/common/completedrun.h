#pragma once

#include "calc/indicatordiagram.h"
#include "calc/runcalculation.h"
#include "common/recordingsink.h"

#include <string>
#include <utility>
#include <vector>

namespace tervox::test {

// A run of the calculator on the window's default texts, with some fields
// overridden (NAME, TEXT written with a comma), kept in memory; the report's entries
// go to `entries` and its numbers to `values` (as RunCalculation gives them) when
// they are given. Throws what the run throws.
inline calc::CompletedRun Run(calc::EngineType type,
                              const std::vector<std::pair<std::string, std::string>>& fields = {},
                              RecordingSink* entries = nullptr, long double* values = nullptr) {
    calc::FieldTexts texts;
    for (const auto& [name, text] : fields)
        *texts.field(name) = text;
    calc::CompletedRun run;
    run.type = type;
    RecordingSink sink;
    calc::RunCalculation(texts, type, text::RegionalSettings{",", "dd.MM.yyyy"},
                         entries ? *entries : sink, run.state, text::CalendarDate{2026, 3, 5},
                         values);
    return run;
}

} // namespace tervox::test
