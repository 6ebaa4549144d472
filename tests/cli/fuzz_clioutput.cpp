// tervox-calc's machine-readable outputs on arbitrary field texts: a run's CSV and
// JSON, and a small study streamed as both. Whatever the bytes, nothing throws,
// the JSON parses back with the status as written (bad UTF-8 replaced), and the
// CSV is valid UTF-8 made of whole records of equal width.
#include "calc/runcalculation.h"
#include "calc/sweep.h"
#include "cli/sweeprunner.h"
#include "cli/tableoutput.h"
#include "cli/utf8text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tervox;

class NullSink final : public report::ResultSink {
public:
    void WriteEntry(std::string_view, std::string_view, std::string_view) override {}
    void WriteNumber(std::string_view, std::string_view, long double) override {}
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The fields of every record of a CSV text (quotes respected); aborts on a text
// that does not end on a whole record.
std::vector<std::size_t> CsvRecordWidths(const std::string& text) {
    Require(!text.empty() && text.back() == '\n');
    std::vector<std::size_t> widths;
    std::size_t fields = 1;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++fields;
        else if (!quoted && c == '\n') {
            widths.push_back(fields);
            fields = 1;
        }
    }
    Require(!quoted);
    return widths;
}

void CheckCsv(const std::string& text, std::size_t rows) {
    Require(cli::ValidUtf8(text) == text);
    const std::vector<std::size_t> widths = CsvRecordWidths(text);
    Require(widths.size() == rows + 1);
    for (const std::size_t w : widths)
        Require(w == widths.front());
}

// Everything a memory stream received, once closed.
struct MemoryStream {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = ::open_memstream(&data, &size);
    std::string close() {
        std::fclose(file);
        std::string text(data, size);
        std::free(data);
        return text;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // Byte 0: engine type and separator; byte 1: the swept field; then the swept
    // field's list and the fields' texts, split at newlines.
    const calc::EngineType type =
        (data[0] & 1) ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
    const report::RegionalSettings settings{(data[0] & 2) ? "." : ",", "dd.MM.yyyy"};
    const auto swept = static_cast<calc::FieldId>(data[1] % calc::kFieldCount);
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto next = [&rest] {
        const std::size_t nl = rest.find('\n');
        const std::string piece(rest.substr(0, nl));
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        return piece;
    };
    const std::string list = next();
    calc::FieldTexts texts;
    for (std::size_t i = 0; i < calc::kFieldCount && !rest.empty(); ++i)
        texts.text(static_cast<calc::FieldId>(i)) = next();

    // One run, as --csv and --json write it.
    calc::ResultRow row;
    row.type = type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        row.inputs[i] = calc::ParseField(id, texts.text(id), settings.decimalSeparator).value;
    }
    NullSink sink;
    calc::CalcState state;
    try {
        calc::RunCalculation(texts, type, settings, sink, state, {2026, 3, 5}, row.values.data());
        row.status = "ok";
    } catch (const std::exception& e) {
        row.status = e.what();
    }
    CheckCsv(cli::CsvHeader() + cli::CsvRow(row), 1);
    const auto doc = nlohmann::json::parse(cli::JsonObject(row));
    Require(doc.at("status").get<std::string>() == cli::ValidUtf8(row.status));

    // A small study of the swept field's list.
    std::unique_ptr<calc::SweepGrid> grid;
    try {
        std::vector<calc::SweepAxis> axes{
            calc::ExpandSweepAxis(swept, list, settings.decimalSeparator)};
        grid = std::make_unique<calc::SweepGrid>(texts, type, std::move(axes), settings);
        if (grid->size() > 8)
            return 0;
    } catch (const calc::SweepSpecError&) {
        return 0;
    }
    MemoryStream csv, json;
    cli::SweepOutput out;
    out.csv = csv.file;
    out.json = json.file;
    const cli::SweepResult result = cli::RunSweep(*grid, out, 1);
    const std::string csvText = csv.close(), jsonText = json.close();
    Require(result.written && !result.stopped && result.points == grid->size());
    CheckCsv(csvText, grid->size());
    const auto rows = nlohmann::json::parse(jsonText);
    Require(rows.is_array() && rows.size() == grid->size());
    return 0;
}
