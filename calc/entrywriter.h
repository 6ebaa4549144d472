#pragma once

#include "calc/ext.h"
#include "calc/reportlayout.h"

#include "report/resultsink.h"

#include <cstring>

namespace tervox::calc {

// Hands a run's entries to the sink by their number in the run's order. When
// given an array of kReportEntryCount + 1 values, it also keeps every number it
// writes there (indexed by entry number), for callers that want the values
// without reading the report back; such a caller may go without a sink.
class EntryWriter {
public:
    explicit EntryWriter(report::ResultSink& sink, long double* values = nullptr)
        : m_sink(&sink), m_values(values) {}
    explicit EntryWriter(long double* values) : m_sink(nullptr), m_values(values) {}

    void number(int no, const Ext& value) {
        // Copied as bytes, and only the value's ten: through the x87 unit an 80-bit
        // store costs several cycles, and a design study keeps a hundred numbers a
        // point; reading sixteen bytes right after the ten of the store that computed
        // the value stalls until that store has left for the cache.
        if (m_values)
            std::memcpy(&m_values[no], &value, kExtendedBytes);
        if (m_sink) {
            const ReportEntry& e = kReportEntries[static_cast<std::size_t>(no - 1)];
            m_sink->WriteNumber(e.section, e.key, value.value());
        }
    }

    void text(int no, std::string_view text) {
        if (m_sink) {
            const ReportEntry& e = kReportEntries[static_cast<std::size_t>(no - 1)];
            m_sink->WriteEntry(e.section, e.key, text);
        }
    }

private:
    report::ResultSink* m_sink;
    long double* m_values;
};

} // namespace tervox::calc
