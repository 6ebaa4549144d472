// Workbooks, shards, JSON Lines and sensitivity tables of tervox-calc, read back as a
// script or a spreadsheet would read them.
#include "calc/inputfields.h"
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tabletext.h"
#include "common/tempfolder.h"
#include "common/xlsxreader.h"
#include "study/sensitivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace tervox;
using test::CellRef;
using test::Json;
using test::ParseCsv;
using test::ProgramResult;
using test::ReadBack;
using test::ReadFileBytes;

// Every run in this file goes through here with LC_ALL set to C.UTF-8, so the outputs compared
// byte for byte do not depend on the locale of the machine that runs the tests.
ProgramResult RunCalc(const std::vector<std::string>& args) {
    return test::RunProgram(TERVOX_CALC_EXE, args, {"LC_ALL=C.UTF-8"});
}

// A small diesel study of six points; compression ratio 1 stops two of them.
const std::vector<std::string> kStudy = {
    "--decimal-separator", ",",       "--sweep",
    "StSzhatia=15;1;17",   "--sweep", "Izbytokvoz=1,4:1,6:0,2"};

// args is taken by value, so the shared base list such as kStudy stays untouched and each test
// extends its own copy.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each test gets its own temporary folder. path names a file inside it, and Sheet reads one
// worksheet of a written workbook back as a map from cell reference to cell.
class StudyCliTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return m_folder.file(name); }
    // n counts from 1, as in sheet1.xml. When the part cannot be read, the expectation fails and
    // an empty map comes back, so a later at() on it throws and the test stops there.
    static std::map<std::string, test::SheetCell> Sheet(const std::string& package, int n) {
        const auto xml = test::PackagePart(TERVOX_UNZIP, package,
                                           "xl/worksheets/sheet" + std::to_string(n) + ".xml");
        EXPECT_TRUE(xml) << "sheet " << n << " of " << package;
        return test::SheetCells(xml.value_or(""));
    }
    test::TempFolder m_folder{"tervox_studycli"};
};

// The workbook's table against the CSV of the same rows: the same header names, the
// same texts, and each number exactly the nearest double of the CSV's extended
// value; an empty CSV field is no cell.
void ExpectWorkbookRowsAreTheCsvs(const std::map<std::string, test::SheetCell>& cells,
                                  const std::vector<std::vector<std::string>>& csv,
                                  bool csvHasHeader) {
    // The first CSV row is taken as the header, but it is only compared when csvHasHeader is set.
    const std::vector<std::string>& names = csv.front();
    for (std::size_t c = 0; csvHasHeader && c < names.size(); ++c) {
        // The workbook's header cell may hold more text after the name, so only its first
        // names[c].size() characters must equal the CSV's name.
        EXPECT_EQ(cells.at(CellRef(0, c)).value.substr(0, names[c].size()), names[c]);
    }
    // Sheet row 0 is always the header, so CSV row r goes to sheet row r - first + 1. With a
    // header, CSV row 1 lands on sheet row 1; without one, CSV row 0 does.
    const std::size_t first = csvHasHeader ? 1 : 0;
    for (std::size_t r = first; r < csv.size(); ++r) {
        const std::size_t row = r - first + 1;
        for (std::size_t c = 0; c < csv[r].size(); ++c) {
            const std::string ref = CellRef(row, c);
            const std::string& field = csv[r][c];
            // An empty CSV field must have no cell at all, not an empty one.
            if (field.empty()) {
                EXPECT_EQ(cells.count(ref), 0u) << ref;
                continue;
            }
            ASSERT_EQ(cells.count(ref), 1u) << ref;
            const test::SheetCell& cell = cells.at(ref);
            // Only the first and last columns hold text and are compared as written; every column
            // between them is a number.
            if (c == 0 || c + 1 == csv[r].size()) { // engine, status
                EXPECT_EQ(cell.value, field) << ref;
                continue;
            }
            // There is no tolerance: the workbook's number, read back with strtod, must be exactly
            // the double nearest to the CSV's extended value.
            const double nearest = static_cast<double>(ReadBack(field));
            const double read = std::strtod(cell.value.c_str(), nullptr);
            EXPECT_EQ(read, nearest) << ref << ": " << cell.value << " for " << field;
        }
    }
    // The first sheet row past the mapped ones must be empty. For the seven CSV rows with a
    // header, data fills sheet rows 1 to 6 and row 7 must hold nothing.
    EXPECT_EQ(cells.count(CellRef(csv.size() - first + 1, 0)), 0u) << "no row beyond the CSV's";
}

TEST_F(StudyCliTest, WorkbookHoldsTheStudysRowsAsItsCsvDoes) {
    const ProgramResult r =
        RunCalc(With(kStudy, {"--csv", path("s.csv"), "--xlsx", path("s.xlsx")}));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(test::PackageIsWhole(TERVOX_UNZIP, path("s.xlsx")));
    const auto csv = ParseCsv(ReadFileBytes(path("s.csv")));
    // The seven rows are the header plus the study's six points, including the two that
    // compression ratio 1 stops.
    ASSERT_EQ(csv.size(), 7u);
    ExpectWorkbookRowsAreTheCsvs(Sheet(path("s.xlsx"), 1), csv, true);

    // The second sheet lists the inputs, one field a row. Column G tells whether a field is fixed
    // or swept, giving the swept text exactly as typed with its comma, and column F holds a fixed
    // value.
    const auto inputs = Sheet(path("s.xlsx"), 2);
    EXPECT_EQ(inputs.at("A6").value, "StSzhatia");
    EXPECT_EQ(inputs.at("G6").value, "swept: 15;1;17");
    EXPECT_EQ(inputs.at("G4").value, "swept: 1,4:1,6:0,2");
    EXPECT_EQ(inputs.at("G3").value, "fixed");
    EXPECT_EQ(inputs.at("F3").value, "2300");
    // The block after the field rows has "program" in its first column at zero-based row
    // kFieldCount + 3, and two rows further down the point count, 6, in column D.
    const std::size_t facts = calc::kFieldCount + 2;
    EXPECT_EQ(inputs.at(CellRef(facts + 1, 0)).value, "program");
    EXPECT_EQ(inputs.at(CellRef(facts + 3, 0)).value, "points");
    EXPECT_EQ(inputs.at(CellRef(facts + 3, 3)).value, "6");
    // Only the targets are left: the temporary files took their places.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(m_folder.path()))
        names.push_back(e.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"s.csv", "s.xlsx"}));
}

TEST_F(StudyCliTest, WorkbookOfARunIsOneRowWhetherItCompletesOrNot) {
    // A stopped run must still write a workbook whose single row matches its CSV, and the sheet is
    // named "run" either way.
    for (const bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "completed" : "stopped");
        std::vector<std::string> args{
            "--decimal-separator", ",",     "--report",     path("result.txt"), "--xlsx",
            path("run.xlsx"),      "--csv", path("run.csv")};
        // A field that is not a number stops the run with status 1, after which its row and
        // workbook are still written.
        if (!completes)
            args.push_back("Poe=abc");
        const ProgramResult r = RunCalc(args);
        EXPECT_EQ(r.status, completes ? 0 : 1) << r.err;
        ExpectWorkbookRowsAreTheCsvs(Sheet(path("run.xlsx"), 1),
                                     ParseCsv(ReadFileBytes(path("run.csv"))), true);
        const auto workbook = test::PackagePart(TERVOX_UNZIP, path("run.xlsx"), "xl/workbook.xml");
        EXPECT_NE(workbook.value_or("").find("<sheet name=\"run\""), std::string::npos);
    }
}

// The shards' files in order, end to end, are the whole study's, byte for byte, for
// any number of shards: more shards than points leaves some empty.
TEST_F(StudyCliTest, ShardsEndToEndAreTheWholeStudy) {
    const std::vector<std::string> study = {"--decimal-separator", ",", "--sweep",
                                            "Chastota=2000:2900:100"};
    // "-" sends each table to standard output, so the whole study is available as text to compare
    // the shards against.
    const ProgramResult csv = RunCalc(With(study, {"--csv", "-"}));
    const ProgramResult jsonl = RunCalc(With(study, {"--jsonl", "-"}));
    const ProgramResult json = RunCalc(With(study, {"--json", "-"}));
    ASSERT_EQ(csv.status, 0);
    ASSERT_EQ(jsonl.status, 0);
    // JSON Lines holds the array's objects, one a line.
    const Json array = Json::parse(json.out);
    ASSERT_EQ(array.size(), 10u);
    std::size_t line = 0;
    std::istringstream lines(jsonl.out);
    // Line i of the JSON Lines output must parse to element i of the JSON array, and there must be
    // exactly ten lines, one for each speed from 2000 to 2900.
    for (std::string text; std::getline(lines, text); ++line)
        EXPECT_EQ(Json::parse(text), array.at(line));
    EXPECT_EQ(line, 10u);

    // Shards are numbered k/n with k from 0. With 13 shards for ten points, three of them output
    // nothing, and the CSV header must appear only once in the joined text.
    for (const std::size_t n : {1u, 3u, 13u}) {
        SCOPED_TRACE(std::to_string(n) + " shards");
        std::string csvParts, jsonlParts;
        for (std::size_t k = 0; k < n; ++k) {
            const std::string shard = std::to_string(k) + "/" + std::to_string(n);
            const ProgramResult c = RunCalc(With(study, {"--shard", shard, "--csv", "-"}));
            const ProgramResult j = RunCalc(With(study, {"--shard", shard, "--jsonl", "-"}));
            ASSERT_EQ(c.status, 0) << c.err;
            ASSERT_EQ(j.status, 0) << j.err;
            csvParts += c.out;
            jsonlParts += j.out;
        }
        EXPECT_EQ(csvParts, csv.out);
        EXPECT_EQ(jsonlParts, jsonl.out);
    }
}

// Shard 1/3 of six points holds points 2 and 3, counted from 0, and its CSV has no header. The
// header is therefore taken from a whole-study run and put in front before comparing it with the
// shard's workbook, whose sheet does carry one.
TEST_F(StudyCliTest, AShardsWorkbookHoldsItsPart) {
    const ProgramResult part = RunCalc(
        With(kStudy, {"--shard", "1/3", "--csv", path("part.csv"), "--xlsx", path("part.xlsx")}));
    ASSERT_EQ(part.status, 0) << part.err;
    auto csv = ParseCsv(ReadFileBytes(path("part.csv")));
    ASSERT_EQ(csv.size(), 2u) << "points 2 and 3 of six, no header";
    csv.insert(csv.begin(), ParseCsv(RunCalc(With(kStudy, {"--csv", "-"})).out).front());
    ExpectWorkbookRowsAreTheCsvs(Sheet(path("part.xlsx"), 1), csv, true);
    const auto inputs = Sheet(path("part.xlsx"), 2);
    // The inputs sheet describes the shard at zero-based row kFieldCount + 6, column D.
    EXPECT_EQ(inputs.at(CellRef(calc::kFieldCount + 6, 3)).value,
              "1/3: 2 points from grid index 2 of 6 (indices counted from 0)");
}

// Each case is refused before any calculation: exit status 2, nothing on standard output, and the
// reason on standard error. The index must lie below the count, both must be plain numbers, and
// sharding needs a sweep and JSON Lines rather than JSON.
TEST_F(StudyCliTest, ShardAndTableOptionsThatMeanNothingAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--shard", "4/4"}, "malformed shard 4/4"},
        {{"--shard", "0/0"}, "malformed shard 0/0"},
        {{"--shard", "-1/4"}, "malformed shard -1/4"},
        {{"--shard", "+1/4"}, "malformed shard +1/4"},
        {{"--shard", "1 /4"}, "malformed shard 1 /4"},
        {{"--shard", "1/4/5"}, "malformed shard 1/4/5"},
        {{"--shard", "99999999999999999999/3"}, "malformed shard"},
        {{"--shard", "1"}, "malformed shard 1"},
        {{"--shard=1/2", "--csv", "-"}, "--shard splits a study and needs --sweep"},
        {{"--sweep", "Chastota=2300", "--shard", "0/2", "--json", "-"}, "use --jsonl"},
        {{"--json", "a", "--jsonl", "b"}, "--json and --jsonl exclude each other"},
        {{"--xlsx", "-"}, "--xlsx needs a file name"},
        {{"--xlsx", ""}, "the --xlsx file name must not be empty"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = RunCalc(c.args);
        // The last argument names the failing case in the message.
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A single run writes one object on one line, so its JSON Lines output is the same bytes as its
// JSON output, with exactly one newline.
TEST_F(StudyCliTest, JsonLinesOfARunIsItsJson) {
    const std::vector<std::string> run{"--decimal-separator", ",", "--report", path("r.txt")};
    const ProgramResult json = RunCalc(With(run, {"--json", "-"}));
    const ProgramResult jsonl = RunCalc(With(run, {"--jsonl", "-"}));
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(jsonl.out, json.out);
    EXPECT_EQ(std::count(jsonl.out.begin(), jsonl.out.end(), '\n'), 1);
}

// The sensitivity's files hold the core's table exactly; the readable table goes to
// standard output, or to standard error when standard output carries a table.
TEST_F(StudyCliTest, SensitivityFilesHoldTheCoresTable) {
    // The reference table is computed in process from the diesel default texts at 5 percent with a
    // comma, which must match the executable's defaults for the comparisons below to hold.
    const tervox::text::RegionalSettings comma{",", "dd.MM.yyyy"};
    const tervox::study::Sensitivity s = tervox::study::ComputeSensitivity(
        calc::DefaultFieldTexts(","), calc::EngineType::Diesel, 5, comma);
    const std::vector<tervox::study::SensitivityRow> table = tervox::study::SensitivityTable(s);

    const ProgramResult r =
        RunCalc({"--decimal-separator", ",", "--sensitivity", "--csv", path("s.csv"), "--json",
                 path("s.json"), "--xlsx", path("s.xlsx")});
    ASSERT_EQ(r.status, 0) << r.err;
    // With every table sent to a file, the readable text goes to standard output and nothing goes
    // to standard error.
    EXPECT_EQ(r.out, tervox::study::SensitivityText(s, ","));
    EXPECT_EQ(r.err, "");

    const auto csv = ParseCsv(ReadFileBytes(path("s.csv")));
    const Json json = Json::parse(ReadFileBytes(path("s.json")));
    // The CSV has a header row above the table's rows, and the JSON array has one object for each
    // row.
    ASSERT_EQ(csv.size(), table.size() + 1);
    ASSERT_EQ(json.size(), table.size());
    for (std::size_t c = 0; c < tervox::study::kSensitivityColumns.size(); ++c)
        EXPECT_EQ(csv[0][c], tervox::study::kSensitivityColumns[c]);
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const tervox::study::SensitivityCell& cell = table[r][c];
            const std::string& field = csv[r + 1][c];
            const Json& member = json[r][std::string(tervox::study::kSensitivityColumns[c])];
            // An empty cell is an empty CSV field and a JSON null. Text must match exactly in both
            // files. A number, read back from the CSV text and from JSON as long double, must
            // equal the core's number exactly.
            switch (cell.kind) {
            case tervox::study::SensitivityCell::Kind::Empty:
                EXPECT_EQ(field, "");
                EXPECT_TRUE(member.is_null());
                break;
            case tervox::study::SensitivityCell::Kind::Text:
                EXPECT_EQ(field, cell.text);
                EXPECT_EQ(member.get<std::string>(), cell.text);
                break;
            case tervox::study::SensitivityCell::Kind::Number:
                EXPECT_EQ(ReadBack(field), cell.number) << r << "," << c;
                EXPECT_EQ(member.get<long double>(), cell.number) << r << "," << c;
                break;
            }
        }
    }
    // The first sheet has "quantity" as its first header and Pe as its first quantity, and its D2
    // text equals the CSV's field.
    const auto cells = Sheet(path("s.xlsx"), 1);
    EXPECT_EQ(cells.at("A1").value, "quantity");
    EXPECT_EQ(cells.at("A2").value, "Pe");
    EXPECT_EQ(cells.at("D2").value, csv[1][3]);

    // JSON Lines: the same objects, a line each; the readable table to standard error.
    const ProgramResult lines =
        RunCalc({"--decimal-separator", ",", "--sensitivity", "--jsonl", "-"});
    ASSERT_EQ(lines.status, 0) << lines.err;
    // Because standard output carries the JSON Lines, the readable table moves to standard error
    // unchanged.
    EXPECT_EQ(lines.err, tervox::study::SensitivityText(s, ","));
    std::istringstream in(lines.out);
    std::size_t n = 0;
    // Each line must match the object at the same index in the JSON file, with one line for each
    // row of the table.
    for (std::string text; std::getline(in, text); ++n)
        EXPECT_EQ(Json::parse(text), json.at(n));
    EXPECT_EQ(n, table.size());
}

TEST_F(StudyCliTest, SensitivityReadsItsPercentageWithTheSeparatorInForce) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says; // in standard output, or standard error for a refusal
    };
    // Under a comma separator "2.5" is not a number, and the percentage must lie strictly between
    // 0 and 100. The wrong combinations of options exit with 2, while a bad field value is a run
    // error that exits with 1.
    const Case cases[] = {
        {{"--sensitivity", "2,5"}, 0, "down and up by 2,5 % of its value"},
        {{"--sensitivity=10"}, 0, "down and up by 10 % of its value"},
        {{"--sensitivity", "2.5"}, 2, "percentage 2.5 is not a number above 0 and below 100"},
        {{"--sensitivity", "0"}, 2, "percentage 0 is not"},
        {{"--sensitivity", "100"}, 2, "percentage 100 is not"},
        {{"--sensitivity", "abc"}, 2, "percentage abc is not"},
        {{"--sensitivity", "--sweep", "StSzhatia=15"}, 2, "exclude each other"},
        {{"--sensitivity", "--report", "r.txt"}, 2, "does not go with --report"},
        {{"--sensitivity", "--estimate"}, 2, "do not go with --sensitivity"},
        {{"--sensitivity", "Poe=abc"}, 1, "'abc' is not a valid floating point value.\n"},
    };
    for (const Case& c : cases) {
        // Every case runs with the comma as separator, so the percentage is read with it.
        const ProgramResult r = RunCalc(With({"--decimal-separator", ","}, c.args));
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        // Accepted cases are checked on standard output, and refused ones on standard error.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.says), std::string::npos)
            << c.args.back() << "\n"
            << r.out << r.err;
    }
    // NAME=TEXT after the option is a field, and the percentage the default: the
    // speed of 3000 moves to 2850 and 3150.
    const ProgramResult field =
        RunCalc({"--decimal-separator", ",", "--sensitivity", "Chastota=3000"});
    ASSERT_EQ(field.status, 0) << field.err;
    // The line is cut from "Chastota (n)" up to its newline. The spaces around 2850 and 3150 make
    // the match whole numbers only.
    const std::size_t at = field.out.find("Chastota (n)");
    const std::string line = field.out.substr(at, field.out.find('\n', at) - at);
    EXPECT_NE(line.find(" 2850 "), std::string::npos) << line;
    EXPECT_NE(line.find(" 3150 "), std::string::npos) << line;
}

} // namespace
