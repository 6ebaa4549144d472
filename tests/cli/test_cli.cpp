// tervox-calc as a script meets it: arguments, exit status, the two output streams
// and the report file.
#include "calc/inputfields.h"
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tabletext.h"
#include "common/tempfolder.h"

#include "text/dateformat.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using tervox::test::ReadFileBytes;

using Result = tervox::test::ProgramResult;

// Runs the program built at TERVOX_CALC_EXE with the given arguments and extra environment
// entries. Every test in this file reaches the program through here, directly or through
// RunCalcDated.
Result RunCalc(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    return tervox::test::RunProgram(TERVOX_CALC_EXE, args, env);
}

// A run with the days it started and ended on. Its report is dated one of them; they
// differ only when the run goes across midnight.
struct DatedResult {
    // The program's exit status and its two output streams.
    Result result;
    // days[0] is read before the run starts and days[1] after it ends; they are equal unless
    // midnight passed in between.
    std::array<tervox::text::CalendarDate, 2> days;
};

// Reads today's date on both sides of the run, so a report dated by the program can be matched
// whichever day it used.
DatedResult RunCalcDated(const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {}) {
    const tervox::text::CalendarDate started = tervox::text::Today();
    Result result = RunCalc(args, env);
    return {std::move(result), {started, tervox::text::Today()}};
}

// Where the report's date line holds one of the run's days in the pattern (the
// position of the date and its text), or npos.
std::pair<std::size_t, std::string> FindRunDate(const std::string& report, const DatedResult& run,
                                                const std::string& pattern) {
    // The key ends in '=', so the match position plus key.size() is the first character of the
    // date text itself.
    const std::string key = "Calculation date=";
    // Tries the start day, then the end day. The "\r\n" after the date requires it to be the whole
    // value of the line, so a date that is only a prefix of the value does not match.
    for (const tervox::text::CalendarDate& day : run.days) {
        const std::string date = tervox::text::FormatDate(day, pattern);
        if (const std::size_t at = report.find(key + date + "\r\n"); at != std::string::npos)
            return {at + key.size(), date};
    }
    // npos with an empty date tells the caller that no date line held either day.
    return {std::string::npos, {}};
}

// The report of the run with the fixture's date put in place of the run's.
std::string WithFixtureDate(std::string report, const DatedResult& run,
                            const std::string& pattern) {
    // When no date is found the report is returned unchanged, so the comparison that follows fails
    // and prints the difference. Only date.size() characters are replaced, so the line's CR LF
    // stays in place.
    if (const auto [at, date] = FindRunDate(report, run, pattern); at != std::string::npos)
        report.replace(at, date.size(), "05.03.2026");
    return report;
}

// Each test gets a fresh temporary folder. m_dir and m_report are initialised from m_folder, which
// works only because m_folder is declared before them.
class CliTest : public ::testing::Test {
protected:
    tervox::test::TempFolder m_folder{"tervox_cli"};
    const fs::path m_dir = m_folder.path();
    const std::string m_report = m_folder.file("result.txt");
};

// One program run per fixture. The report is removed first because a second run on the same path
// updates the existing file rather than replacing it (see TwoCallsOnOnePathGiveTheMixedFile).
TEST_F(CliTest, EveryFixtureGivesItsExpectedReport) {
    for (const auto& f : tervox::test::LoadRunFixtures(TERVOX_TEST_DATA)) {
        fs::remove(m_report);
        // Any engine type other than Gasoline is passed as --diesel.
        const char* type = f.type == tervox::calc::EngineType::Gasoline ? "--gasoline" : "--diesel";
        // The separator and the date pattern are fixed, so the report does not depend on the
        // machine's locale.
        std::vector<std::string> args{type, "--report",      m_report,    "--decimal-separator",
                                      ",",  "--date-format", "dd.MM.yyyy"};
        // Every field in kFieldNames is passed as NAME=TEXT. The dereference takes for granted
        // that each fixture holds every field.
        for (std::string_view name : tervox::calc::kFieldNames)
            args.push_back(std::string(name) + "=" + *f.fields.field(name));
        const DatedResult run = RunCalcDated(args);
        const Result& r = run.result;
        EXPECT_EQ(r.status, 0) << f.name << ": " << r.err;
        EXPECT_EQ(r.out, "Your results saved in \"" + m_report + "\"\n");
        // Compared as raw bytes, so the CR LF line ends and the code-page bytes must match the
        // expected file exactly.
        EXPECT_EQ(WithFixtureDate(ReadFileBytes(m_report), run, "dd.MM.yyyy"), f.expected)
            << f.name;
    }
}

// No engine flag and no field arguments, so the run uses the program's defaults; the expected file
// is the diesel one.
TEST_F(CliTest, DefaultsAreTheWindowsTextsAndDiesel) {
    const DatedResult run = RunCalcDated(
        {"--report", m_report, "--decimal-separator", ",", "--date-format", "dd.MM.yyyy"});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(WithFixtureDate(ReadFileBytes(m_report), run, "dd.MM.yyyy"),
              ReadFileBytes(fs::path(TERVOX_TEST_DATA) / "default-diesel" / "expected.ini"));
}

// The name is "Poe" and the value is " 1=2". Only the first '=' splits the argument, and the
// leading space is kept, so the value is rejected as typed. It is a run failure (exit 1), not a
// usage error, and no report is written.
TEST_F(CliTest, FieldTextIsTakenExactlyAsTypedUpToTheFirstEquals) {
    const Result r = RunCalc({"--report", m_report, "--decimal-separator", ",", "Poe= 1=2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "' 1=2' is not a valid floating point value.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(m_report));
}

// A run that stops exits with 1, prints one message line on standard error and nothing on standard
// output. For example, roh=0 gives the division-by-zero text.
TEST_F(CliTest, StoppedRunPrintsTheErrorBoxText) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"Poe=abc"}, "'abc' is not a valid floating point value.\n"},
        {{"nodin="}, "'' is not a valid floating point value.\n"},
        {{"roh=0"}, "Floating point division by zero.\n"},
        {{"--gasoline", "StSzhatia=0", "roh=0"}, "Invalid floating point operation.\n"},
        {{"Dublw=1e3000"}, "Floating point overflow.\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--report", m_report, "--decimal-separator", ","};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = RunCalc(args);
        // c.args.back() names the failing case in the test output.
        EXPECT_EQ(r.status, 1) << c.args.back();
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// Creates a regular file called "file", so a path through it as a folder cannot be created. The
// message must name the full path.
TEST_F(CliTest, UnwritableReportNamesItsPath) {
    std::ofstream(m_dir / "file") << "x";
    const std::string path = (m_dir / "file" / "result.txt").string();
    const Result r = RunCalc({"--report", path, "--decimal-separator", ","});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unable to write to " + path + ".\n");
}

// Usage errors exit with 2, apart from run failures, which exit with 1. Each message must contain
// its reason and be exactly one line.
TEST_F(CliTest, UsageErrorsExitWithTwoAndAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reasonPart;
    };
    // The same-file checks go beyond plain text: "same.txt" and "./same.txt" count as one file. A
    // separator is refused when a number could contain it: a digit, an exponent letter or a sign.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"chislocilind=4"}, "unknown field name chislocilind"}, // names are case-sensitive
        {{"4"}, "expected NAME=TEXT, got 4"},
        {{"--report"}, "option --report needs a value"},
        {{"--gasoline", "--diesel"}, "exclude each other"},
        {{"Chastota=3000", "Chastota=4000"}, "field Chastota given twice"},
        {{"--report", ""}, "the report path must not be empty"},
        {{"--report="}, "the report path must not be empty"},
        {{"--csv", ""}, "the --csv file name must not be empty"},
        // Once ignored with exit 0: the first axis dropped, one of two outputs lost,
        // defaults turned to nonsense.
        {{"--sweep", "Chastota=1000:2000:500", "--sweep", "Chastota=3000"},
         "field Chastota swept twice"},
        {{"--csv", "same.txt", "--json", "./same.txt"}, "--csv and --json name the same file"},
        {{"--report", "same.txt", "--csv", "same.txt"}, "--report and --csv name the same file"},
        {{"--sweep", "Chastota=1000:2000:500", "--csv", "s.csv", "--xlsx", "s.csv"},
         "--csv and --xlsx name the same file"},
        {{"--decimal-separator", "1"}, "could be read as part of a number"},
        {{"--decimal-separator", "e"}, "could be read as part of a number"},
        {{"--decimal-separator", "-"}, "could be read as part of a number"},
    };
    for (const Case& c : cases) {
        const Result r = RunCalc(c.args);
        EXPECT_EQ(r.status, 2) << c.args.front();
        EXPECT_NE(r.err.find(c.reasonPart), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    }
}

// rfind(prefix, 0) == 0 tests that the output starts with the usage line.
TEST_F(CliTest, HelpPrintsTheUsage) {
    const Result r = RunCalc({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: tervox-calc [--gasoline | --diesel] [--report PATH]", 0), 0u);
}

// The second run on the same path updates the file. Entries that only one engine writes therefore
// remain from both runs.
TEST_F(CliTest, TwoCallsOnOnePathGiveTheMixedFile) {
    ASSERT_EQ(RunCalc({"--gasoline", "--report", m_report, "--decimal-separator", ","}).status, 0);
    ASSERT_EQ(RunCalc({"--diesel", "--report", m_report, "--decimal-separator", ","}).status, 0);
    const std::string text = ReadFileBytes(m_report);
    // "Кол-во CO" of the gasoline run and "Кол-во O2" of the diesel run both stay.
    EXPECT_NE(text.find("\r\n\xCA\xEE\xEB-\xE2\xEE CO="), std::string::npos);
    EXPECT_NE(text.find("\r\n\xCA\xEE\xEB-\xE2\xEE O2="), std::string::npos);
}

// With no --decimal-separator, the separator comes from LC_ALL: ru_RU gives a comma and en_US a
// point.
TEST_F(CliTest, RegionalSettingsComeFromTheLocale) {
    const Result ru = RunCalc({"--report", m_report}, {"LC_ALL=ru_RU.UTF-8"});
    EXPECT_EQ(ru.status, 0) << ru.err;
    const std::string ruText = ReadFileBytes(m_report);
    // The 1.5 value (the Izbytokvoz default, as the sweep test shows) is written with a comma.
    EXPECT_NE(ruText.find("=1,5\r\n"), std::string::npos);

    // Removed so the US run writes a new report instead of updating the Russian one.
    fs::remove(m_report);
    const DatedResult usRun =
        RunCalcDated({"--report", m_report, "Izbytokvoz=1.5", "Poe=0.1", "poctkoeff=1.15",
                      "betaplusksi=3.2", "fii=1.01", "fi1=1.02", "nodin=1.37", "ksizet=0.75",
                      "ndva=1.25", "Pzet=7.1784", "lambd=1.8", "roh=1.47", "phii=0.93",
                      "koefa=0.089", "koefb=0.0135", "skpor=9.2", "k_tk=1.2"},
                     {"LC_ALL=en_US.UTF-8"});
    ASSERT_EQ(usRun.result.status, 0) << usRun.result.err;
    const std::string usText = ReadFileBytes(m_report);
    EXPECT_NE(usText.find("=1.5\r\n"), std::string::npos);
    // US short date: M/d/yy.
    EXPECT_NE(FindRunDate(usText, usRun, "M/d/yy").first, std::string::npos) << usText;
}

// The defaults of the fields not given are written with the separator in force, so a
// call without field arguments completes under every locale and gives the quantities
// of the comma locale; the report differs only in the separator (and the date).
struct LocaleCase {
    // Used as the suffix of the test name.
    const char* name;
    std::vector<std::string> env;
    // Extra arguments, such as an explicit separator that overrides the locale.
    std::vector<std::string> args;
    // The separator the report is expected to use.
    char separator;
};

// Parameterised over LocaleCase, with CliTest's temporary folder and report path.
class CliDefaultsUnderALocale : public CliTest, public ::testing::WithParamInterface<LocaleCase> {};

// For each engine, a ru_RU run is the reference. The case's run must equal it once both texts have
// their separator turned into ',' and the date replaced.
TEST_P(CliDefaultsUnderALocale, CompleteWithTheCommaLocalesQuantities) {
    const LocaleCase& c = GetParam();
    const std::string pattern = "dd-MM-yyyy"; // no separator in it
    for (const char* type : {"--diesel", "--gasoline"}) {
        fs::remove(m_report);
        const DatedResult ru = RunCalcDated({type, "--report", m_report, "--date-format", pattern},
                                            {"LC_ALL=ru_RU.UTF-8"});
        ASSERT_EQ(ru.result.status, 0) << ru.result.err;
        // The same replacement on both: fixed texts such as the version keep their point.
        std::string expected = ReadFileBytes(m_report);
        std::replace(expected.begin(), expected.end(), c.separator, ',');
        // The date pattern holds none of '.', ',' or '/', so the separator swap above leaves the
        // date intact and FindRunDate can still match it.
        expected = WithFixtureDate(expected, ru, pattern);

        fs::remove(m_report);
        std::vector<std::string> args{type, "--report", m_report, "--date-format", pattern};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const DatedResult run = RunCalcDated(args, c.env);
        ASSERT_EQ(run.result.status, 0) << c.name << ": " << run.result.err;
        std::string text = ReadFileBytes(m_report);
        // The default 1.5 is written with the case's separator, for example "=1/5" for
        // en_US_slash.
        EXPECT_NE(text.find(std::string("=1") + c.separator + "5\r\n"), std::string::npos) << text;
        // Under a non-comma separator no comma appears anywhere, so no value fell back to the
        // comma locale's form.
        if (c.separator != ',') {
            EXPECT_EQ(text.find(','), std::string::npos) << text;
        }
        std::replace(text.begin(), text.end(), c.separator, ',');
        EXPECT_EQ(WithFixtureDate(text, run, pattern), expected) << c.name << " " << type;
    }
}

// C, C.UTF-8 and en_US give '.', while de_DE and ru_RU give ','. The last three cases override the
// locale with --decimal-separator, including '/', which neither locale uses.
INSTANTIATE_TEST_SUITE_P(
    Locales, CliDefaultsUnderALocale,
    ::testing::Values(
        LocaleCase{"C", {"LC_ALL=C"}, {}, '.'}, LocaleCase{"C_UTF8", {"LC_ALL=C.UTF-8"}, {}, '.'},
        LocaleCase{"en_US", {"LC_ALL=en_US.UTF-8"}, {}, '.'},
        LocaleCase{"de_DE", {"LC_ALL=de_DE.UTF-8"}, {}, ','},
        LocaleCase{"ru_RU", {"LC_ALL=ru_RU.UTF-8"}, {}, ','},
        LocaleCase{"ru_RU_point", {"LC_ALL=ru_RU.UTF-8"}, {"--decimal-separator", "."}, '.'},
        LocaleCase{"en_US_comma", {"LC_ALL=en_US.UTF-8"}, {"--decimal-separator", ","}, ','},
        LocaleCase{"en_US_slash", {"LC_ALL=en_US.UTF-8"}, {"--decimal-separator", "/"}, '/'}),
    [](const auto& info) { return std::string(info.param.name); });

// Under en_US the point is the separator, so "0,1" fails as a run error (exit 1), not as a usage
// error.
TEST_F(CliTest, AGivenFieldIsReadAsTypedWhileTheOthersFollowTheSeparator) {
    // A comma text given under a point locale is the user's, and is rejected as typed.
    const Result r = RunCalc({"--report", m_report, "Poe=0,1"}, {"LC_ALL=en_US.UTF-8"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'0,1' is not a valid floating point value.\n");
}

// HOME and XDG_CONFIG_HOME both point into the test folder. Without --report, the path is derived
// from that home: Documents/Tervox/result.txt.
TEST_F(CliTest, DefaultReportGoesToTheDocumentsFolder) {
    const std::string home = (m_dir / "home").string();
    fs::create_directories(home);
    const Result r = RunCalc({"--decimal-separator", ","},
                             {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string path = home + "/Documents/Tervox/result.txt";
    EXPECT_EQ(r.out, "Your results saved in \"" + path + "\"\n");
    EXPECT_TRUE(fs::exists(path));
}

using tervox::test::Json;
using tervox::test::ParseCsv;
using tervox::test::ReadBack;

// A one-point sweep must give a one-element array whose object equals the plain run's object,
// status included. The sweep has no --report; SweepWritesTheReportOnlyWhenAsked shows it then
// writes none.
TEST_F(CliTest, SweepOfOnePointGivesExactlyTheRunsQuantities) {
    const Result single =
        RunCalc({"--report", m_report, "--decimal-separator", ",", "--json", "-"});
    ASSERT_EQ(single.status, 0) << single.err;
    const Result sweep =
        RunCalc({"--decimal-separator", ",", "--sweep", "Chastota=2300", "--json", "-"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const Json run = Json::parse(single.out);
    const Json grid = Json::parse(sweep.out);
    ASSERT_TRUE(grid.is_array());
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0], run);
    EXPECT_EQ(run["status"], "ok");
    // An exact comparison of extended values, not a tolerance.
    EXPECT_EQ(run["Izbytokvoz"].get<long double>(), 1.5L);
    // Extended, not double: the stored value is the extended nearest to 0.1.
    EXPECT_EQ(run["Poe"].get<long double>(), 0.1L);
    EXPECT_TRUE(run["M_CO"].is_null()) << "a diesel run writes no CO";
}

// ';' separates a list and ':' gives start:stop:step, here with commas as the separator. 3
// StSzhatia values × 2 Izbytokvoz values make 6 rows, plus the header, so 7. The point with
// StSzhatia=1 divides by zero: it is recorded in its row and the study goes on.
TEST_F(CliTest, SweepGridRecordsFailingPointsAndGoesOn) {
    const Result r = RunCalc({"--decimal-separator", ",", "--sweep", "StSzhatia=15;1;17", "--sweep",
                              "Izbytokvoz=1,4:1,6:0,2", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = ParseCsv(r.out);
    ASSERT_EQ(rows.size(), 7u);
    const auto& header = rows[0];
    // Gives header.size() for a missing name, so the ASSERT_LT below checks that the column
    // exists.
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    ASSERT_LT(column("Cp_real"), header.size());
    EXPECT_EQ(header.back(), "status");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), header.size());
        const long double eps = ReadBack(rows[i][column("StSzhatia")]);
        if (eps == 1) {
            EXPECT_EQ(rows[i].back(), "Floating point division by zero");
            EXPECT_EQ(rows[i][column("Ta")].empty(), false) << "written before the stop";
            EXPECT_EQ(rows[i][column("nv")], "") << "the stop itself";
        } else {
            EXPECT_EQ(rows[i].back(), "ok");
            EXPECT_GT(ReadBack(rows[i][column("D")]), 0);
        }
    }
    // rows[1] is (15, 1,4) and rows[2] is (15, 1,6), so the last sweep axis varies fastest.
    EXPECT_EQ(ReadBack(rows[2][column("Izbytokvoz")]), 1.6L);
}

// Every CSV column whose JSON value is a float must read back to the exact extended value. More
// than 60 comparisons shows the loop did not pass with almost nothing compared.
TEST_F(CliTest, CsvNumbersReadBackAsTheJsonExtendedValues) {
    const Result csv =
        RunCalc({"--report", m_report, "--decimal-separator", ",", "--gasoline", "--csv", "-"});
    const Result json =
        RunCalc({"--report", m_report, "--decimal-separator", ",", "--gasoline", "--json", "-"});
    ASSERT_EQ(csv.status, 0);
    ASSERT_EQ(json.status, 0);
    const auto rows = ParseCsv(csv.out);
    const Json j = Json::parse(json.out);
    ASSERT_EQ(rows.size(), 2u);
    std::size_t compared = 0;
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        const Json& v = j[rows[0][c]];
        if (v.is_number_float()) {
            EXPECT_EQ(ReadBack(rows[1][c]), v.get<long double>()) << rows[0][c];
            ++compared;
        }
    }
    EXPECT_GT(compared, 60u);
}

// Covers two range parts, a zero step, a non-number, an unknown field and a missing '='. Each
// gives exit 2 and no standard output.
TEST_F(CliTest, MalformedSweepIsAUsageErrorNamingTheArgument) {
    for (const std::string text :
         {"StSzhatia=1:2", "StSzhatia=1:2:0", "StSzhatia=a:2:1", "Bogus=1;2", "StSzhatia"}) {
        const Result r = RunCalc({"--sweep", text, "--csv", "-"});
        EXPECT_EQ(r.status, 2) << text;
        // The text after the first '=', or the whole argument when it has none. For example,
        // "StSzhatia=1:2:0" gives "1:2:0", and "StSzhatia" stays "StSzhatia". For an unknown
        // field, the field name is expected instead.
        const std::string named =
            text.substr(text.find('=') == std::string::npos ? 0 : text.find('=') + 1);
        EXPECT_NE(r.err.find(text.find("Bogus") == 0 ? "Bogus" : named), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A sweep without --report writes no report, neither the default one nor m_report. With --report,
// the report holds the run of the last list value, 2300.
TEST_F(CliTest, SweepWritesTheReportOnlyWhenAsked) {
    const std::string home = (m_dir / "home").string();
    fs::create_directories(home);
    const std::vector<std::string> env{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"};
    ASSERT_EQ(RunCalc({"--decimal-separator", ",", "--sweep", "Chastota=2000;2300", "--csv",
                       (m_dir / "a.csv").string()},
                      env)
                  .status,
              0);
    EXPECT_FALSE(fs::exists(home + "/Documents/Tervox/result.txt"));
    EXPECT_FALSE(fs::exists(m_report));
    ASSERT_EQ(RunCalc({"--decimal-separator", ",", "--sweep", "Chastota=2000;2300", "--csv",
                       (m_dir / "b.csv").string(), "--report", m_report},
                      env)
                  .status,
              0);
    EXPECT_NE(ReadFileBytes(m_report).find("n=2300\r\n"), std::string::npos)
        << "the last point's run is the last in the report";
}

} // namespace
