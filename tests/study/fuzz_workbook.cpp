// The workbook writer on arbitrary field texts: a run's row and its inputs sheet (the
// texts as typed, bad UTF-8 and control characters included) become a package that
// closes cleanly and is a whole ZIP file. The input's layout is fuzz_clioutput's, so
// the two share their seeds.
#include "calc/runcalculation.h"
#include "fuzzinput.h"
#include "study/studyworkbook.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

using namespace tervox;

using test::NullSink;
using test::Require;

// One scratch folder for the process, for the workbook's file.
const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tervox-fuzz-workbook-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The line a study fuzzer sweeps over is here a fact of the inputs sheet.
    const auto input = test::ReadFuzzInput(data, size);
    if (!input)
        return 0;
    const calc::EngineType type = input->type;
    const text::RegionalSettings& settings = input->settings;
    const std::string& fact = input->line;
    const calc::FieldTexts& texts = input->texts;

    calc::ResultRow row;
    row.type = type;
    study::WorkbookInputs inputs;
    inputs.type = type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        row.inputs[i] = calc::ParseField(id, texts.text(id), settings.decimalSeparator).value;
        inputs.texts[i] = texts.text(id);
        inputs.values[i] = row.inputs[i];
    }
    inputs.facts.emplace_back(fact, fact);
    NullSink sink;
    calc::CalcState state;
    try {
        calc::RunCalculation(texts, type, settings, sink, state, {2026, 3, 5}, row.values.data());
        row.status = "ok";
    } catch (const std::exception& e) {
        row.status = e.what();
    }

    const std::filesystem::path path = ScratchFolder() / "run.xlsx";
    {
        auto book = study::StudyWorkbook::Create(path.string(), "run", 1, inputs);
        Require(book != nullptr);
        Require(book->addRow(row));
        Require(book->close());
    }
    const std::string bytes = ReadAll(path);
    // A ZIP file: a local header first, the end of the central directory last.
    Require(bytes.rfind("PK\x03\x04", 0) == 0);
    Require(bytes.find("PK\x05\x06") != std::string::npos);
    std::filesystem::remove(path);
    return 0;
}
