#pragma once

// Reading tervox-calc's tables back as a script would: CSV rows, numbers as
// extended reals, JSON whose numbers are extended reals.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tervox::test {

// JSON whose numbers are read as extended reals.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, long double>;

inline std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Minimal RFC 4180 reader: quoted fields, doubled quotes, no multi-line fields.
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells{""};
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(cells);
    }
    return rows;
}

// A number of a table as the extended real it reads as; the whole text must read.
inline long double ReadBack(const std::string& text) {
    std::size_t used = 0;
    const long double v = std::stold(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return v;
}

} // namespace tervox::test
