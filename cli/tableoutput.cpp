#include "cli/tableoutput.h"

#include "calc/textforms.h"
#include "cli/utf8text.h"

#include <nlohmann/json.hpp>

namespace tervox::cli {
namespace {

// A JSON string with the library's escaping. Texts that are not UTF-8 (a field
// typed as raw bytes, quoted back in a status) get U+FFFD for each bad sequence:
// the library would throw on them.
std::string JsonString(std::string_view text) {
    return nlohmann::json(ValidUtf8(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<long double> ColumnValue(const calc::ResultRow& row, const calc::QuantityColumn& c) {
    for (const int no : c.entries)
        if (const auto v = row.value(no))
            return v;
    return std::nullopt;
}

const char* EngineName(const calc::ResultRow& row) {
    return row.type == calc::EngineType::Gasoline ? "Gasoline" : "Diesel";
}

// A point under any settings: JSON requires it, and the CSV separates its fields by
// commas.
void AppendNumber(std::string& out, long double v) {
    calc::AppendExactText(out, v, ".");
}

} // namespace

std::string CsvHeader() {
    std::string out = "engine";
    for (std::string_view name : calc::kFieldNames) {
        out += ',';
        out += name;
    }
    for (const calc::QuantityColumn& c : calc::QuantityColumns()) {
        out += ',';
        out += c.name;
    }
    out += ",status\n";
    return out;
}

std::string CsvRow(const calc::ResultRow& row) {
    std::string out;
    out.reserve(2048);
    out += EngineName(row);
    const auto number = [&](std::optional<long double> v) {
        out += ',';
        if (v)
            AppendNumber(out, *v);
    };
    for (const auto& input : row.inputs)
        number(input);
    for (const calc::QuantityColumn& c : calc::QuantityColumns())
        number(ColumnValue(row, c));
    out += ',';
    calc::AppendCsvField(out, ValidUtf8(row.status), ",");
    out += '\n';
    return out;
}

std::string JsonObject(const calc::ResultRow& row) {
    // The object is assembled here rather than through the library's document
    // type: its writer prints floating-point numbers as doubles (17 digits), and an
    // extended real needs up to 21. Strings still go through the library.
    std::string out;
    out.reserve(3072);
    const auto member = [&](std::string_view name, std::optional<long double> v) {
        out += ",\"";
        out += name;
        out += "\":";
        if (v)
            AppendNumber(out, *v);
        else
            out += "null";
    };
    out += "{\"engine\":";
    out += JsonString(EngineName(row));
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        member(calc::kFieldNames[i], row.inputs[i]);
    for (const calc::QuantityColumn& c : calc::QuantityColumns())
        member(c.name, ColumnValue(row, c));
    out += ",\"status\":";
    out += JsonString(row.status);
    out += '}';
    return out;
}

} // namespace tervox::cli
