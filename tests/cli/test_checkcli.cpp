// tervox-calc --check as a script and a person meet it: the table after the run, its
// columns aligned by characters, the "checks" array of --json, and an exit status
// and a report that a value outside its range does not change.
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"

#include "calc/quantities.h"
#include "note/usualranges.h"
#include "text/textforms.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tervox;

using Result = test::ProgramResult;

Result RunCalc(const std::vector<std::string>& args) {
    return test::RunProgram(TERVOX_CALC_EXE, args);
}

using test::ReadFileBytes;

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text as characters (code points), each one column wide on a terminal.
std::vector<std::string> Characters(const std::string& line) {
    std::vector<std::string> out;
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

// The table's header and rows: the lines from the one starting "Quantity" up to the
// ranges set aside or the list of sources.
std::vector<std::string> TableLines(const std::string& out) {
    std::vector<std::string> table;
    bool in = false;
    for (const std::string& line : Lines(out)) {
        if (line.rfind("Quantity", 0) == 0)
            in = true;
        else if (line.rfind("Sources", 0) == 0 || line.rfind("Ranges of another kind", 0) == 0)
            break;
        if (in)
            table.push_back(line);
    }
    return table;
}

// The cell of a row in the column that starts at the header's word `column`.
std::string Cell(const std::vector<std::string>& table, std::size_t row, const std::string& column,
                 const std::string& next) {
    const std::string head = table[0];
    const auto at = [&](const std::string& word) {
        // Header words are ASCII: byte and character positions agree.
        return head.find(word);
    };
    const std::vector<std::string> chars = Characters(table[row]);
    const std::size_t from = at(column);
    const std::size_t to = next.empty() ? chars.size() : std::min(at(next), chars.size());
    std::string cell;
    for (std::size_t i = from; i < to && i < chars.size(); ++i)
        cell += chars[i];
    cell.erase(cell.find_last_not_of(' ') + 1);
    return cell;
}

class CheckCliTest : public ::testing::Test {
protected:
    std::vector<std::string> args(std::vector<std::string> more,
                                  const char* separator = ",") const {
        std::vector<std::string> all = {"--report", m_dir.file("result.txt"), "--decimal-separator",
                                        separator};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    fs::path path(const std::string& name) const { return m_dir.path() / name; }

    test::TempFolder m_dir{"tervox_checkcli"};
};

TEST_F(CheckCliTest, PrintsTheTableAfterTheRunWithColumnsAlignedByCharacters) {
    const Result r = RunCalc(args({"--check"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Your results saved in", 0), 0u) << "the run's message comes first";

    const std::vector<std::string> table = TableLines(r.out);
    ASSERT_EQ(table.size(), tervox::note::kCheckedQuantities.size() + 1);
    const char* columns[] = {"Quantity", "Value",     "Unit",   "Usual range",
                             "Verdict",  "Deviation", "Source", "Conditions"};
    for (std::size_t i = 1; i < table.size(); ++i) {
        SCOPED_TRACE(table[i]);
        EXPECT_EQ(Cell(table, i, columns[0], columns[1]),
                  tervox::note::kCheckedQuantities[i - 1].key);
        // Each column starts after at least two blanks, at the header's character.
        const std::vector<std::string> chars = Characters(table[i]);
        for (std::size_t c = 1; c < std::size(columns); ++c) {
            const std::size_t at = table[0].find(columns[c]);
            if (at >= chars.size())
                continue; // empty cells at the end of the line
            EXPECT_EQ(chars[at - 1], " ");
            EXPECT_EQ(chars[at - 2], " ");
        }
        const std::string verdict = Cell(table, i, "Verdict", "Deviation");
        EXPECT_TRUE(verdict == "within" || verdict == "below" || verdict == "above" ||
                    verdict == "no range")
            << verdict;
    }
    // The defaults' diesel: eps = 16 within 15…22, alpha = 1,5 above the lower bound
    // 1,3, a volumetric efficiency of 0,806 below the 0,85…0,9 of a naturally aspirated
    // diesel.
    EXPECT_EQ(Cell(table, 1, "Value", "Unit"), "16");
    EXPECT_EQ(Cell(table, 1, "Usual range", "Verdict"), "15…22");
    EXPECT_EQ(Cell(table, 1, "Verdict", "Deviation"), "within");
    EXPECT_EQ(Cell(table, 2, "Usual range", "Verdict"), "≥ 1,3");
    EXPECT_EQ(Cell(table, 7, "Quantity", "Value"), "nv");
    EXPECT_EQ(Cell(table, 7, "Verdict", "Deviation"), "below");
    EXPECT_NE(r.out.find("Sources"), std::string::npos);
}

TEST_F(CheckCliTest, AValueOutsideItsRangeChangesNeitherTheExitStatusNorTheReport) {
    const Result plain = RunCalc(args({"StSzhatia=25"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string report = ReadFileBytes(path("result.txt"));
    fs::remove(path("result.txt"));

    const Result checked = RunCalc(args({"--check", "StSzhatia=25"}));
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(ReadFileBytes(path("result.txt")), report);
    const std::vector<std::string> table = TableLines(checked.out);
    ASSERT_GT(table.size(), 1u);
    EXPECT_EQ(Cell(table, 1, "Value", "Unit"), "25");
    EXPECT_EQ(Cell(table, 1, "Verdict", "Deviation"), "above");
    // 25 beyond the usual 22 by (25 − 22)/22 = 13,6 %.
    EXPECT_EQ(Cell(table, 1, "Deviation", "Source"), "+13,6 %");
    EXPECT_EQ(Cell(table, 1, "Source", "Conditions"), "S11 (A)");
    EXPECT_TRUE(checked.err.empty()) << checked.err;
}

TEST_F(CheckCliTest, JsonGainsTheChecksOnlyWithCheck) {
    ASSERT_EQ(RunCalc(args({"--check", "--json", path("run.json").string()})).status, 0);
    const nlohmann::json run = nlohmann::json::parse(ReadFileBytes(path("run.json")));
    ASSERT_TRUE(run.contains("checks"));
    const nlohmann::json& checks = run["checks"];
    ASSERT_EQ(checks.size(), tervox::note::kCheckedQuantities.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const nlohmann::json& c = checks[i];
        EXPECT_EQ(c.size(), 11u) << c.dump();
        for (const char* member : {"key", "value", "low", "high", "verdict", "deviation_percent",
                                   "rating", "conditions", "source", "sources", "set_aside"})
            EXPECT_TRUE(c.contains(member)) << member;
        EXPECT_EQ(c["key"], tervox::note::kCheckedQuantities[i].key);
        const bool ranged = !c["low"].is_null() || !c["high"].is_null();
        EXPECT_EQ(c["source"].is_null(), !ranged) << c.dump();
        EXPECT_EQ(c["verdict"] == "no range", !ranged) << c.dump();
    }
    // The check's values are the run's own: the same numbers as the object's columns.
    EXPECT_EQ(checks[2]["key"], "Pa");
    EXPECT_EQ(checks[2]["value"], run["Pa"]);
    EXPECT_EQ(checks[0]["value"], run["StSzhatia"]);
    EXPECT_EQ(checks[0]["low"], 15);
    EXPECT_EQ(checks[0]["high"], 22);
    EXPECT_EQ(checks[0]["verdict"], "within");
    EXPECT_NE(checks[0]["source"].get<std::string>().find("http"), std::string::npos);
    EXPECT_EQ(checks[0]["sources"][0]["id"], "S11");
    // The diesel's pz: its theoretical value beside 6…15 MPa [S6]; the measured peak
    // 5…7 MPa [S14] set aside with the reason.
    const nlohmann::json& pz = checks[11];
    ASSERT_EQ(pz["key"], "Pz");
    EXPECT_EQ(pz["low"], 6);
    ASSERT_EQ(pz["set_aside"].size(), 1u);
    EXPECT_EQ(pz["set_aside"][0]["id"], "S14");
    EXPECT_EQ(pz["set_aside"][0]["condition"],
              "not applied: a measured peak pressure, not the theoretical pz");

    ASSERT_EQ(RunCalc(args({"--json", path("plain.json").string()})).status, 0);
    EXPECT_FALSE(nlohmann::json::parse(ReadFileBytes(path("plain.json"))).contains("checks"));
}

// The text of a numeric JSON member as written: from just after `opening` (the
// member's name and colon, found from `from` on) to the next ',' or '}'.
std::string RawNumber(const std::string& json, const std::string& opening, std::size_t from = 0) {
    const std::size_t at = json.find(opening, from);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + opening.size();
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// Each check's value is written as the run's own columns are: the exact text of the
// extended value, which reads back to the same long double (up to 21 digits where a
// double would keep 17), the very text of the run's column of that quantity.
TEST_F(CheckCliTest, CheckValuesAreTheRunsExactTexts) {
    ASSERT_EQ(RunCalc(args({"--check", "--json", path("run.json").string()})).status, 0);
    const std::string json = ReadFileBytes(path("run.json"));
    const std::size_t checks = json.find("\"checks\":[");
    ASSERT_NE(checks, std::string::npos);
    std::size_t compared = 0, longerThanADouble = 0;
    for (const tervox::note::CheckedQuantity& q : tervox::note::kCheckedQuantities) {
        const std::string key(q.key);
        const std::string value = RawNumber(json, "{\"key\":\"" + key + "\",\"value\":", checks);
        ASSERT_FALSE(value.empty()) << key;
        // The exact text reads back to the value it was written from.
        const long double read = std::strtold(value.c_str(), nullptr);
        EXPECT_EQ(tervox::text::ExactText(read, "."), value) << key;
        std::size_t digits = 0;
        for (const char c : value.substr(0, value.find_first_of("eE")))
            digits += c >= '0' && c <= '9';
        longerThanADouble += digits > 17;
        // Beside the run's own column of that quantity, where the run's object has one.
        const std::string column(tervox::calc::QuantityInfo(q.id).key);
        const std::string columnText = RawNumber(json, ",\"" + column + "\":");
        if (columnText.empty() || json.find(",\"" + column + "\":") > checks)
            continue;
        EXPECT_EQ(value, columnText) << key << " beside the column " << column;
        ++compared;
    }
    EXPECT_GE(compared, 20u);
    EXPECT_GE(longerThanADouble, 5u);
}

TEST_F(CheckCliTest, WithJsonOnStandardOutputTheTableGoesToStandardError) {
    const Result r = RunCalc(args({"--check", "--json", "-"}, "."));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json run = nlohmann::json::parse(r.out);
    EXPECT_EQ(run["checks"].size(), tervox::note::kCheckedQuantities.size());
    const std::vector<std::string> table = TableLines(r.err);
    ASSERT_EQ(table.size(), tervox::note::kCheckedQuantities.size() + 1);
    EXPECT_EQ(Cell(table, 2, "Usual range", "Verdict"), "≥ 1.3"); // the separator in force
}

TEST_F(CheckCliTest, AStoppedRunHasNoCheckAndKeepsItsStatus) {
    const Result r =
        RunCalc(args({"--check", "--json", path("run.json").string(), "Izbytokvoz=abc"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(TableLines(r.out).empty()) << r.out;
    // Said, after the run's own message.
    EXPECT_NE(r.err.find("'abc' is not a valid floating point value.\ntervox-calc: no check was "
                         "made: the run stopped before its results"),
              std::string::npos)
        << r.err;
    const nlohmann::json run = nlohmann::json::parse(ReadFileBytes(path("run.json")));
    EXPECT_TRUE(run["checks"].is_array());
    EXPECT_TRUE(run["checks"].empty());
}

TEST_F(CheckCliTest, CheckDescribesOneRunAndIsNamedInTheHelp) {
    EXPECT_EQ(RunCalc(args({"--check", "--sweep", "StSzhatia=14:16:1"})).status, 2);
    EXPECT_EQ(RunCalc(args({"--check", "--sensitivity"})).status, 2);
    const Result help = RunCalc({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--check"), std::string::npos);
}

} // namespace
