// Workbooks of studies read back from the package: unzip takes the sheets out, and
// their cells, header, frozen pane, filter and inputs sheet are checked against the
// rows written.
#include "calc/inputfields.h"
#include "calc/quantities.h"
#include "common/completedrun.h"
#include "common/tempfolder.h"
#include "common/xlsxreader.h"
#include "study/sensitivity.h"
#include "study/studyworkbook.h"
#include "study/sweep.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

using namespace tervox;
namespace fs = std::filesystem;
using test::CellRef;
using test::SheetCells;

// Regional settings with a comma as the decimal separator. GridRows, the sweep study and the
// sensitivity study parse their texts with them, so "1,4" reads as 1.4.
const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};
// Columns of a study sheet: one engine column, one per input field, 50 quantity columns and one
// status column. kColumns - 1 is the zero-based index of the status column and kColumns - 2 that
// of the last quantity. The first test asserts that the 50 matches QuantityColumns().
constexpr std::size_t kColumns =
    1 + calc::kFieldCount + 50 + 1; // engine, inputs, quantities, status

// Each test gets a fresh temporary folder. Workbooks are written into it and read back member by
// member through the unzip program named by TERVOX_UNZIP.
class Workbook : public ::testing::Test {
protected:
    std::string path(const char* name) const { return m_folder.file(name); }
    static std::string part(const std::string& package, const std::string& name) {
        // A member that cannot be read fails the test with its name. An empty text is returned
        // instead, so the finds and lookups that follow fail rather than throw on an empty
        // optional.
        const auto text = test::PackagePart(TERVOX_UNZIP, package, name);
        EXPECT_TRUE(text.has_value()) << name << " of " << package;
        return text.value_or("");
    }

    test::TempFolder m_folder{"tervox_xlsx"};
};

// Rows of a small diesel grid: compression ratio 1 stops its points at nv with a
// division by zero, after the quantities before it were written.
std::vector<calc::ResultRow> GridRows() {
    // Six points: three compression ratios (15, 1, 17) by two excess-air values (1,4 and 1,6). The
    // checks below expect the ratio to change slowest, so rows[2] is ratio 1 with excess air 1.4.
    const tervox::study::SweepGrid grid(
        {}, calc::EngineType::Diesel,
        {tervox::study::ExpandSweepAxis(calc::FieldId::StSzhatia, "15;1;17", ","),
         tervox::study::ExpandSweepAxis(calc::FieldId::Izbytokvoz, "1,4;1,6", ",")},
        kComma);
    // compute fills each row by its index. A point that stops leaves its message in the row's
    // status instead of throwing, so every row can be written.
    std::vector<calc::ResultRow> rows(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid.compute(i, rows[i]);
    return rows;
}

// The default field texts with both their text and their parsed value. The inputs sheet shows the
// two side by side, so a test can change one without the other.
tervox::study::WorkbookInputs DefaultInputs() {
    tervox::study::WorkbookInputs in;
    const calc::FieldTexts texts;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        in.texts[i] = texts.text(id);
        in.values[i] = calc::ParseField(id, texts.text(id), ",").value;
    }
    return in;
}

// Collects the name attribute of each <sheet element in order. The +6 skips past name=" itself; a
// sheet element without that attribute is not expected.
std::vector<std::string> SheetNames(const std::string& workbookXml) {
    std::vector<std::string> names;
    for (std::size_t at = workbookXml.find("<sheet "); at != std::string::npos;
         at = workbookXml.find("<sheet ", at + 1)) {
        const std::size_t from = workbookXml.find("name=\"", at) + 6;
        names.push_back(workbookXml.substr(from, workbookXml.find('"', from) - from));
    }
    return names;
}

// A number cell holds the nearest double of the extended value, in a text that
// reads back as exactly that double.
void ExpectNumberCell(const std::map<std::string, test::SheetCell>& cells, const std::string& ref,
                      long double value) {
    // A cell with no type attribute is a number cell. strtod must consume the whole text (no
    // trailing comma part) and give exactly the double nearest the extended value.
    const auto it = cells.find(ref);
    ASSERT_NE(it, cells.end()) << ref;
    EXPECT_EQ(it->second.type, "") << ref << " is not a number cell";
    char* end = nullptr;
    const double read = std::strtod(it->second.value.c_str(), &end);
    EXPECT_EQ(*end, '\0') << ref << ": " << it->second.value;
    EXPECT_EQ(read, static_cast<double>(value)) << ref << ": " << it->second.value;
}

TEST_F(Workbook, HoldsTheRowsAsNumbersUnderAFrozenFilteredHeader) {
    const std::vector<calc::ResultRow> rows = GridRows();
    const std::string file = path("study.xlsx");
    auto book = tervox::study::StudyWorkbook::Create(file, "study", rows.size(), DefaultInputs());
    ASSERT_TRUE(book);
    for (const calc::ResultRow& row : rows)
        ASSERT_TRUE(book->addRow(row));
    // error() holds the reason close() failed, printed with the assertion.
    ASSERT_TRUE(book->close()) << book->error();
    ASSERT_TRUE(test::PackageIsWhole(TERVOX_UNZIP, file));

    EXPECT_EQ(SheetNames(part(file, "xl/workbook.xml")),
              (std::vector<std::string>{"study", "inputs"}));
    const std::string xml = part(file, "xl/worksheets/sheet1.xml");
    // ySplit 1 with top-left cell A2 freezes exactly the header row.
    EXPECT_NE(xml.find("<pane ySplit=\"1\" topLeftCell=\"A2\""), std::string::npos);
    EXPECT_NE(xml.find("state=\"frozen\""), std::string::npos);
    // The filter spans the header and every data row. With six rows it ends at sheet row 7, in the
    // status column.
    EXPECT_NE(xml.find("<autoFilter ref=\"A1:" + CellRef(rows.size(), kColumns - 1) + "\"/>"),
              std::string::npos);

    const auto cells = SheetCells(xml);
    // The header: names, and below them symbol and unit.
    EXPECT_EQ(cells.at("A1").value, "engine");
    // Header cells are the field's name, a line break, then its symbol and, where it has one, its
    // unit.
    EXPECT_EQ(cells.at(CellRef(0, 1)).value, "Chislocilind\ni");
    EXPECT_EQ(cells.at(CellRef(0, 2)).value, "Chastota\nn, min⁻¹");
    EXPECT_EQ(cells.at(CellRef(0, 5)).value, "StSzhatia\nε");
    EXPECT_EQ(cells.at(CellRef(0, kColumns - 1)).value, "status");
    const auto& quantities = calc::QuantityColumns();
    ASSERT_EQ(1 + calc::kFieldCount + quantities.size() + 1, kColumns);
    // Each quantity column under its key, with the symbol and unit of the one table of
    // quantities: a few written out, so that a change of notation shows here.
    std::map<std::string, std::string> headers;
    // Maps each quantity's key to its header text. The checks below then name columns by key, not
    // by position.
    for (std::size_t c = 0; c < quantities.size(); ++c)
        headers[std::string(quantities[c].name)] =
            cells.at(CellRef(0, 1 + calc::kFieldCount + c)).value;
    EXPECT_EQ(headers.at("Pip"), "Pip\np′i, MPa");
    EXPECT_EQ(headers.at("r_CO2"), "r_CO2\nrCO₂");
    EXPECT_EQ(headers.at("Gt"), "Gt\nGf, kg/h");
    EXPECT_EQ(headers.at("Vh"), "Vh\nVh, dm³");
    EXPECT_EQ(headers.at("Cp_real"), "Cp_real\nCp*, m/s");
    EXPECT_EQ(headers.at("gamma_r"), "gamma_r\nγr");

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const calc::ResultRow& row = rows[r];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(cells.at(CellRef(r + 1, 0)).value, "Diesel");
        for (std::size_t i = 0; i < calc::kFieldCount; ++i)
            ExpectNumberCell(cells, CellRef(r + 1, 1 + i), *row.inputs[i]);
        for (std::size_t c = 0; c < quantities.size(); ++c) {
            const std::string ref = CellRef(r + 1, 1 + calc::kFieldCount + c);
            // A quantity column takes the first of its entries that the row has a value for. A row
            // with none of them must leave the cell out entirely, not write an empty or zero cell.
            std::optional<long double> v;
            for (const int no : quantities[c].entries)
                if (!v)
                    v = row.value(no);
            if (v)
                ExpectNumberCell(cells, ref, *v);
            else
                EXPECT_EQ(cells.count(ref), 0u) << ref << " should be empty";
        }
        const test::SheetCell& status = cells.at(CellRef(r + 1, kColumns - 1));
        // Status texts are inline strings, not shared strings.
        EXPECT_EQ(status.type, "inlineStr");
        EXPECT_EQ(status.value, row.status);
    }
    // Compression ratio 1: stopped, with its message, nv and what follows empty.
    EXPECT_EQ(cells.at(CellRef(3, kColumns - 1)).value, "Floating point division by zero");
    EXPECT_EQ(cells.count(CellRef(3, kColumns - 2)), 0u);
}

TEST_F(Workbook, InputsSheetListsTheInputsTheStudyAndTheProgramsVersion) {
    // The engine type, the text of field 1 and the swept marker of field 4 are changed while the
    // values stay the defaults. This shows each column comes from its own member of
    // WorkbookInputs.
    tervox::study::WorkbookInputs in = DefaultInputs();
    in.type = calc::EngineType::Gasoline;
    in.texts[1] = "2300";
    in.swept[4] = "swept: 14:18:1";
    in.facts.push_back({"points", "5"});
    const std::string file = path("inputs.xlsx");
    // Zero rows: only the header sheet and the inputs sheet are written.
    auto book = tervox::study::StudyWorkbook::Create(file, "run", 0, in);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->close()) << book->error();

    // On the inputs sheet, row i + 1 holds field i. Column A is the name, B the symbol, E the
    // value, F the text and G swept or fixed.
    const auto cells = SheetCells(part(file, "xl/worksheets/sheet2.xml"));
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const calc::InputField& f = calc::kInputFields[i];
        EXPECT_EQ(cells.at(CellRef(i + 1, 0)).value, f.name);
        EXPECT_EQ(cells.at(CellRef(i + 1, 1)).value,
                  calc::PlainSymbol(calc::QuantityOf(f.id), tervox::text::Language::English));
        ExpectNumberCell(cells, CellRef(i + 1, 4), *in.values[i]);
        EXPECT_EQ(cells.at(CellRef(i + 1, 5)).value, in.texts[i]);
        EXPECT_EQ(cells.at(CellRef(i + 1, 6)).value, i == 4 ? "swept: 14:18:1" : "fixed");
    }
    // Row i + 1 is field i, so C3 is the unit of field 1 and the other two cells belong to fields
    // 6 and 12.
    EXPECT_EQ(cells.at("C3").value, "min⁻¹");
    EXPECT_EQ(cells.at("B8").value, "p0");
    EXPECT_EQ(cells.at("D14").value, "coefficient of the residual-gas term");
    // After a blank line: the engine, the program and the facts given.
    const std::size_t facts = calc::kFieldCount + 2;
    EXPECT_EQ(cells.at(CellRef(facts, 0)).value, "engine");
    EXPECT_EQ(cells.at(CellRef(facts, 3)).value, "Gasoline");
    EXPECT_EQ(cells.at(CellRef(facts + 1, 0)).value, "program");
    EXPECT_EQ(cells.at(CellRef(facts + 1, 3)).value, "Tervox Engine calc " TERVOX_VERSION);
    EXPECT_EQ(cells.at(CellRef(facts + 2, 3)).value, "5");
    // An empty table still has its header and a filter over it.
    const std::string table = part(file, "xl/worksheets/sheet1.xml");
    // With no rows the filter covers the header row alone.
    EXPECT_NE(table.find("<autoFilter ref=\"A1:" + CellRef(0, kColumns - 1) + "\"/>"),
              std::string::npos);
}

// A program that took a comma locale (as every Qt application does) must still get
// points in the XML.
TEST_F(Workbook, NumbersKeepTheirPointUnderACommaLocale) {
    // The old locale's name is copied into a string, since the next setlocale call may overwrite
    // the text it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale (scripts/install-deps.sh makes it)";
    char probe[16];
    // The probe proves the locale really formats with a comma before the workbook is written under
    // it.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale must really use a comma";
    const std::vector<calc::ResultRow> rows = GridRows();
    const std::string file = path("ru.xlsx");
    auto book = tervox::study::StudyWorkbook::Create(file, "study", 1, DefaultInputs());
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->addRow(rows[0]));
    // close() runs under the comma locale. The probe after it shows the workbook left the caller's
    // locale in place.
    const bool closed = book->close();
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the caller's locale is left as it was";
    // The locale is restored before the ASSERT below, which would otherwise return early and leave
    // every later test under the comma locale.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(closed) << book->error();

    const auto cells = SheetCells(part(file, "xl/worksheets/sheet1.xml"));
    std::size_t numbers = 0;
    // Every number cell, whatever its column, must be written with a point.
    for (const auto& [ref, cell] : cells) {
        if (!cell.type.empty())
            continue;
        EXPECT_EQ(cell.value.find(','), std::string::npos) << ref << ": " << cell.value;
        ++numbers;
    }
    // One row of 26 inputs and many quantities gives well over 60 number cells. This shows the
    // check ran over real numbers.
    EXPECT_GT(numbers, 60u);
    // Column 3 is input index 2, Izbytokvoz, whose text "1,4" is written as 1.4.
    EXPECT_EQ(cells.at(CellRef(1, 3)).value, "1.4"); // Izbytokvoz
}

// The rows are packed into the workbook's file as they come, with no working file
// beside it: closing, after any number of rows, adds only the last few rows and the
// package's small closing parts, so a stopped study ends at once.
TEST_F(Workbook, RowsArePackedAsTheyComeWithNoWorkingFiles) {
    const std::string file = path("stream.xlsx");
    const std::vector<calc::ResultRow> rows = GridRows();
    // 12000 rows cycle through the six grid rows, enough to make the file large.
    constexpr std::size_t kRows = 12000;
    auto book = tervox::study::StudyWorkbook::Create(file, "study", kRows, DefaultInputs());
    ASSERT_TRUE(book);
    for (std::size_t i = 0; i < kRows; ++i)
        ASSERT_TRUE(book->addRow(rows[i % rows.size()])) << i;
    // The size before close() is taken while the workbook is still open. The folder must then hold
    // the workbook's file and nothing else.
    const auto before = fs::file_size(file);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()),
                            fs::directory_iterator()),
              1)
        << "the workbook's file alone";
    ASSERT_TRUE(book->close()) << book->error();
    const auto after = fs::file_size(file);
    // Over 500 KB, so the 10 % margin below is a real share of the data.
    EXPECT_GT(after, 500'000u);
    EXPECT_GE(before, after * 9 / 10) << before << " of " << after << " bytes before the close";
    ASSERT_TRUE(test::PackageIsWhole(TERVOX_UNZIP, file));
    const std::string sheet = part(file, "xl/worksheets/sheet1.xml");
    // Sheet row 1 is the header, so the last data row is kRows + 1 and no row kRows + 2 exists.
    EXPECT_NE(sheet.find("<row r=\"" + std::to_string(kRows + 1) + "\">"), std::string::npos);
    EXPECT_EQ(sheet.find("<row r=\"" + std::to_string(kRows + 2) + "\">"), std::string::npos);
}

TEST_F(Workbook, LongStudiesGoOnOverFurtherSheets) {
    const std::vector<calc::ResultRow> rows = GridRows(); // six rows, three a sheet
    const std::string file = path("long.xlsx");
    // The last argument caps the rows per sheet at 3.
    auto book = tervox::study::StudyWorkbook::Create(file, "study", 7, DefaultInputs(), 3);
    ASSERT_TRUE(book);
    for (std::size_t i = 0; i < 7; ++i)
        ASSERT_TRUE(book->addRow(rows[i % rows.size()])) << i;
    // The eighth row is refused, and the failed workbook then also refuses to close.
    EXPECT_FALSE(book->addRow(rows[0])) << "more rows than the workbook was made for";
    EXPECT_FALSE(book->close());

    // A new workbook is created at the same path, and the checks below read only this second one.
    auto again = tervox::study::StudyWorkbook::Create(file, "study", 7, DefaultInputs(), 3);
    for (std::size_t i = 0; i < 7; ++i)
        ASSERT_TRUE(again->addRow(rows[i % rows.size()])) << i;
    ASSERT_TRUE(again->close()) << again->error();
    EXPECT_EQ(SheetNames(part(file, "xl/workbook.xml")),
              (std::vector<std::string>{"study", "study 2", "study 3", "inputs"}));
    // Seven rows over sheets of three: 3, 3 and 1. next carries on across sheets, so sheet 2
    // starts at rows[3] and sheet 3 at rows[0] again.
    const std::size_t perSheet[] = {3, 3, 1};
    std::size_t next = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string xml = part(file, "xl/worksheets/sheet" + std::to_string(k + 1) + ".xml");
        EXPECT_NE(xml.find("<autoFilter ref=\"A1:" + CellRef(perSheet[k], kColumns - 1) + "\"/>"),
                  std::string::npos)
            << k;
        EXPECT_NE(xml.find("state=\"frozen\""), std::string::npos) << k;
        const auto cells = SheetCells(xml);
        EXPECT_EQ(cells.at("A1").value, "engine");
        for (std::size_t r = 0; r < perSheet[k]; ++r, ++next)
            EXPECT_EQ(cells.at(CellRef(r + 1, kColumns - 1)).value,
                      rows[next % rows.size()].status);
        // Nothing is written below a sheet's last row.
        EXPECT_EQ(cells.count(CellRef(perSheet[k] + 1, 0)), 0u);
    }
}

// Whether text is well-formed UTF-8 without the control characters XML 1.0 forbids.
bool IsXmlText(std::string_view s) {
    // The lead byte gives the sequence length: 0xxxxxxx one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four. For example 0xE2 >> 4 is 14, so three bytes. Each following byte must be
    // 10xxxxxx. Any other lead byte, or a sequence running past the end, fails.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80         ? 1
                              : (b >> 5) == 6  ? 2
                              : (b >> 4) == 14 ? 3
                              : (b >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        // Bytes below 0x20 other than tab, newline and carriage return are refused.
        if (n == 1 && b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            return false;
        i += n;
    }
    return true;
}

TEST_F(Workbook, CellTextsAreValidXmlWhateverTheBytes) {
    std::vector<calc::ResultRow> rows = GridRows();
    // "\xe2\x82" is a three-byte sequence cut short: one replacement, as the CSV and
    // JSON of the same row write it.
    rows[0].status = "'\xff\xfe' is not \x01 valid \xe2\x82!";
    // A status of 40000 characters, longer than a cell can hold.
    rows[1].status = std::string(40000, 'x');
    const std::string file = path("bytes.xlsx");
    auto book = tervox::study::StudyWorkbook::Create(file, "study", 2, DefaultInputs());
    ASSERT_TRUE(book->addRow(rows[0]));
    ASSERT_TRUE(book->addRow(rows[1]));
    ASSERT_TRUE(book->close()) << book->error();
    const std::string xml = part(file, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(IsXmlText(xml));
    const auto cells = SheetCells(xml);
    EXPECT_EQ(cells.at(CellRef(1, kColumns - 1)).value,
              "'\uFFFD\uFFFD' is not \uFFFD valid \uFFFD!"); // each bad sequence and the control
    const std::string& cut = cells.at(CellRef(2, kColumns - 1)).value;
    // 32766 x's and the one-character ellipsis make 32767 characters.
    EXPECT_EQ(cut, std::string(32766, 'x') + "…"); // a cell's 32767 characters
}

TEST_F(Workbook, AFolderThatCannotTakeItGivesAnErrorAndNoFile) {
    // The parent folder does not exist.
    const std::string file = path("missing/study.xlsx");
    auto book = tervox::study::StudyWorkbook::Create(file, "study", 1, DefaultInputs());
    // Create may refuse at once or only at close(). Either way no file may appear, and a late
    // failure must be told as ENOENT's text.
    if (book) {
        [[maybe_unused]] const bool added = book->addRow(GridRows()[0]); // close() tells
        EXPECT_FALSE(book->close());
        EXPECT_EQ(book->error(), std::strerror(ENOENT)); // the folder is missing
    }
    EXPECT_FALSE(fs::exists(file));
}

// A disk that fills up while the workbook is written: a file-size limit fails the
// writes the same way (EFBIG instead of ENOSPC) without a full file system. The
// failure is told in the system's words, not the library's code.
TEST_F(Workbook, ADiskThatFillsUpIsToldInTheSystemsWords) {
    const std::string file = path("full.xlsx");
    auto book = tervox::study::StudyWorkbook::Create(file, "study", 400, DefaultInputs());
    ASSERT_TRUE(book);
    // SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of ending the
    // process. The limit is 16 KiB.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool added = true;
    const std::vector<calc::ResultRow> rows = GridRows();
    // Adding stops at the first failed row.
    for (std::size_t i = 0; i < 400 && added; ++i)
        added = book->addRow(rows[i % rows.size()]);
    // close() is tried only if every row went in.
    const bool closed = added && book->close();
    // The limit and the handler are restored before any expectation, so later tests write freely.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(closed);
    // A workbook that failed on a row also fails to close, with the same reason kept.
    if (!added) { // stopped on a row: close() says why
        EXPECT_FALSE(book->close());
    }
    EXPECT_EQ(book->error(), std::strerror(EFBIG));
}

TEST_F(Workbook, SweepPageStudyHasItsInputAndTheFourFigures) {
    const calc::CompletedRun run = test::Run(calc::EngineType::Diesel);
    // 0,5 to 2 by 0,5 gives 0.5, 1, 1.5 and 2. Ratio 1 stops.
    const tervox::study::SweepStudy study =
        tervox::study::RunSweepStudy(run, calc::FieldId::StSzhatia, "0,5", "2", "0,5", kComma);
    ASSERT_TRUE(study.ok()) << study.failure;
    ASSERT_EQ(study.points.size(), 4u); // 0,5 1 1,5 2: 1 stops
    const std::string file = path("sweep.xlsx");
    ASSERT_EQ(tervox::study::WriteSweepStudyWorkbook(study, file), "");
    const auto cells = SheetCells(part(file, "xl/worksheets/sheet1.xml"));
    EXPECT_EQ(cells.at("A1").value, "StSzhatia\nε");
    EXPECT_EQ(cells.at("B1").value, "Pe\npe, MPa");
    EXPECT_EQ(cells.at("C1").value, "eta_e\nηe");
    EXPECT_EQ(cells.at("D1").value, "ge\nge, g/(kW·h)");
    EXPECT_EQ(cells.at("E1").value, "D\nD, mm");
    EXPECT_EQ(cells.at("F1").value, "status");
    for (std::size_t r = 0; r < study.points.size(); ++r) {
        const tervox::study::SweepPoint& p = study.points[r];
        // Column A holds x, B to E the four figures and F the status. A stopped point writes no
        // figure cells.
        ExpectNumberCell(cells, CellRef(r + 1, 0), p.x);
        EXPECT_EQ(cells.at(CellRef(r + 1, 5)).value, p.status);
        for (std::size_t q = 0; q < tervox::study::kSweepQuantityCount; ++q) {
            if (p.ok())
                ExpectNumberCell(cells, CellRef(r + 1, q + 1), p.y[q]);
            else
                EXPECT_EQ(cells.count(CellRef(r + 1, q + 1)), 0u);
        }
    }
    const auto inputs = SheetCells(part(file, "xl/worksheets/sheet2.xml"));
    // G6 is the swept-or-fixed column of field 4, StSzhatia, written with a point. E3 is the value
    // of field 1, 2300.
    EXPECT_EQ(inputs.at("G6").value, "from 0.5 to 2, 4 points");
    ExpectNumberCell(inputs, "E3", 2300);
}

TEST_F(Workbook, SensitivityTableIsTheCoreTable) {
    const tervox::study::Sensitivity s =
        tervox::study::ComputeSensitivity({}, calc::EngineType::Diesel, 5, kComma);
    const std::string file = path("sensitivity.xlsx");
    ASSERT_EQ(tervox::study::WriteSensitivityWorkbook(s, DefaultInputs(), file), "");
    EXPECT_EQ(SheetNames(part(file, "xl/workbook.xml")),
              (std::vector<std::string>{"sensitivity", "inputs"}));
    const std::string xml = part(file, "xl/worksheets/sheet1.xml");
    const std::vector<tervox::study::SensitivityRow> rows = tervox::study::SensitivityTable(s);
    // The sensitivity table has 17 columns, so 16 is the last index.
    EXPECT_NE(xml.find("<autoFilter ref=\"A1:" + CellRef(rows.size(), 16) + "\"/>"),
              std::string::npos);
    const auto cells = SheetCells(xml);
    for (std::size_t c = 0; c < tervox::study::kSensitivityColumns.size(); ++c)
        EXPECT_EQ(cells.at(CellRef(0, c)).value, tervox::study::kSensitivityColumns[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const tervox::study::SensitivityCell& cell = rows[r][c];
            const std::string ref = CellRef(r + 1, c);
            // Each cell's kind decides how it is written: a number cell, a text cell, or no cell
            // at all for Empty.
            if (cell.kind == tervox::study::SensitivityCell::Kind::Number)
                ExpectNumberCell(cells, ref, cell.number);
            else if (cell.kind == tervox::study::SensitivityCell::Kind::Text)
                EXPECT_EQ(cells.at(ref).value, cell.text) << ref;
            else
                EXPECT_EQ(cells.count(ref), 0u) << ref;
        }
    }
}

} // namespace
