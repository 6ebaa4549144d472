// tervox-calc's machine-readable outputs on arbitrary field texts: a run's CSV and
// JSON, and a small study streamed as both. Whatever the bytes, nothing throws,
// the JSON parses back with the status as written (bad UTF-8 replaced), and the
// CSV is valid UTF-8 made of whole records of equal width.
#include "calc/runcalculation.h"
#include "fuzzinput.h"
#include "study/sweep.h"
#include "study/sweeprunner.h"
#include "study/tableoutput.h"
#include "text/utf8text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tervox;

using test::NullSink;
using test::Require;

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
    Require(tervox::text::ValidUtf8(text) == text);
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
    const auto input = test::ReadFuzzInput(data, size);
    if (!input)
        return 0;
    const calc::EngineType type = input->type;
    const text::RegionalSettings& settings = input->settings;
    const calc::FieldId swept = input->field;
    const std::string& list = input->line;
    const calc::FieldTexts& texts = input->texts;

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
    CheckCsv(tervox::study::CsvHeader() + tervox::study::CsvRow(row), 1);
    const auto doc = nlohmann::json::parse(tervox::study::JsonObject(row));
    Require(doc.at("status").get<std::string>() == tervox::text::ValidUtf8(row.status));

    // A small study of the swept field's list.
    std::unique_ptr<tervox::study::SweepGrid> grid;
    try {
        std::vector<tervox::study::SweepAxis> axes{
            tervox::study::ExpandSweepAxis(swept, list, settings.decimalSeparator)};
        grid = std::make_unique<tervox::study::SweepGrid>(texts, type, std::move(axes), settings);
        if (grid->size() > 8)
            return 0;
    } catch (const tervox::study::SweepSpecError&) {
        return 0;
    }
    MemoryStream csv, json;
    tervox::study::SweepOutput out;
    out.csv = csv.file;
    out.json = json.file;
    const tervox::study::SweepResult result = tervox::study::RunSweep(*grid, out, 1);
    const std::string csvText = csv.close(), jsonText = json.close();
    Require(result.written && !result.stopped && result.points == grid->size());
    CheckCsv(csvText, grid->size());
    const auto rows = nlohmann::json::parse(jsonText);
    Require(rows.is_array() && rows.size() == grid->size());
    return 0;
}
