#pragma once

// What the study fuzzers read from their bytes, and what they share: byte 0 picks the
// engine type (bit 0) and the decimal separator (bit 1), byte 1 a field, then a line
// of text (a sweep's list) and the 26 fields' texts, split at newlines.
#include "calc/enginetype.h"
#include "calc/fieldid.h"
#include "calc/fieldtexts.h"
#include "report/resultsink.h"
#include "text/regionalsettings.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace tervox::test {

struct FuzzInput {
    calc::EngineType type = calc::EngineType::Diesel;
    text::RegionalSettings settings;
    calc::FieldId field = calc::FieldId{};
    std::string line;
    calc::FieldTexts texts;
};

// Nothing for fewer than two bytes.
inline std::optional<FuzzInput> ReadFuzzInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return std::nullopt;
    FuzzInput in;
    in.type = (data[0] & 1) ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
    in.settings = {(data[0] & 2) ? "." : ",", "dd.MM.yyyy"};
    in.field = static_cast<calc::FieldId>(data[1] % calc::kFieldCount);
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto next = [&rest] {
        const std::size_t nl = rest.find('\n');
        const std::string piece(rest.substr(0, nl));
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        return piece;
    };
    in.line = next();
    for (std::size_t i = 0; i < calc::kFieldCount && !rest.empty(); ++i)
        in.texts.text(static_cast<calc::FieldId>(i)) = next();
    return in;
}

// A report that keeps nothing: the fuzzers look at the tables, not at the report.
class NullSink final : public report::ResultSink {
public:
    void WriteEntry(std::string_view, std::string_view, std::string_view) override {}
    void WriteNumber(std::string_view, std::string_view, long double) override {}
};

// A fault the fuzzer reports: abort, so the input is kept.
inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace tervox::test
