/*
 * Collects report entries in memory in write order so tests can look up what a run wrote, by key.
 */
#pragma once

#include "report/resultsink.h"
#include "text/numberformat.h"

#include <string>
#include <vector>

namespace tervox::test {

// Keeps the entries of a run in memory, in the order written.
class RecordingSink final : public report::ResultSink {
public:
    struct Entry {
        std::string section, key, text;
        long double value = 0;
    };

    void WriteEntry(std::string_view section, std::string_view key,
                    std::string_view text) override {
        // Text entries store a value of 0, so the value only means something for entries from
        // WriteNumber.
        entries.push_back({std::string(section), std::string(key), std::string(text), 0});
    }
    void WriteNumber(std::string_view section, std::string_view key, long double value) override {
        // Numbers are also kept as text, formatted with a comma separator.
        entries.push_back(
            {std::string(section), std::string(key), text::FormatNumber(value, ","), value});
    }

    // Returns the first entry with this key in any section, or nullptr when there is none.
    const Entry* find(std::string_view key) const {
        for (const Entry& e : entries)
            if (e.key == key)
                return &e;
        return nullptr;
    }

    std::vector<Entry> entries;
};

} // namespace tervox::test
