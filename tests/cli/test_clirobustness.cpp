// tervox-calc under the conditions a careless script or a hurried user makes:
// bytes that are not UTF-8, standard output that cannot be written, studies that
// are interrupted or killed, outputs that must not be replaced, a full disk.
#include "common/fixture.h"
#include "common/runprogram.h"
#include "common/tempfolder.h"
#include "common/xlsxreader.h"
#include "report/inifile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using tervox::test::ReadFileBytes;
using Result = tervox::test::ProgramResult;

// Whether the text is valid UTF-8 (the JSON library refuses to print it otherwise).
bool IsUtf8(const std::string& text) {
    // With the default error handler, dump() throws on text that is not valid UTF-8, so a throw
    // means invalid.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// tervox-calc started in the background; its standard error goes to a file that
// the test can watch while it runs.
class Started {
public:
    // By default standard output is discarded and the file size is unlimited.
    struct Options {
        std::string stdoutPath = "/dev/null";
        rlim_t fileSizeLimit = RLIM_INFINITY;
    };
    // Forks. The child redirects standard output to stdoutPath and standard error to errFile (both
    // truncated), sets LC_ALL=C.UTF-8 and execs the program. It exits with 127 if exec fails. The
    // parent returns at once with the pid, and the program runs concurrently with the test.
    Started(const std::vector<std::string>& args, const fs::path& errFile, Options o)
        : m_errFile(errFile) {
        m_pid = ::fork();
        if (m_pid == 0) {
            // O_CREAT lets a new regular file be named. A device such as /dev/full is opened as it
            // is.
            const int out = ::open(o.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (o.fileSizeLimit != RLIM_INFINITY) {
                // A disk that is full after this many bytes: writes fail with EFBIG.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{o.fileSizeLimit, o.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::setenv("LC_ALL", "C.UTF-8", 1);
            // argv[0] is the executable's path. The strings belong to args, which stays alive in
            // the child until exec.
            std::vector<char*> argv{const_cast<char*>(TERVOX_CALC_EXE)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(TERVOX_CALC_EXE, argv.data());
            ::_exit(127);
        }
    }
    // Kills and reaps a program that Wait() never collected, so a failed assertion does not leave
    // it running.
    ~Started() {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    pid_t pid() const { return m_pid; }
    // Re-reads the file on every call, so a poll sees what the program has written since.
    std::string err() const { return ReadFileBytes(m_errFile); }
    // Polls (generously: a loaded machine) until `ready` holds; false on timeout.
    template <class Ready>
    bool WaitUntil(Ready ready, std::chrono::seconds limit = std::chrono::seconds(60)) {
        // Checks the condition every 20 ms. A condition that holds before the deadline is passed
        // returns true.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!ready()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // The exit status, or 128 + the signal that ended the program.
    int Wait() {
        // Blocks until the program ends. A signal is reported as 128 plus its number, so SIGINT
        // (2) gives 130, SIGTERM (15) gives 143 and SIGKILL (9) gives 137.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    fs::path m_errFile;
    pid_t m_pid = -1;
    bool m_reaped = false;
};

// The search restarts one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The locale is fixed to C.UTF-8, so messages and separators do not depend on the machine.
Result RunCalc(const std::vector<std::string>& args) {
    return tervox::test::RunProgram(TERVOX_CALC_EXE, args, {"LC_ALL=C.UTF-8"});
}

// Restores owner permissions on each entry in the folder so the temporary folder can remove it.
// The error_code overloads keep TearDown from throwing.
class CliRobustnessTest : public ::testing::Test {
protected:
    // Files a test made unwritable are made removable again before the folder goes.
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, ec);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        // Sorted, so comparisons do not depend on directory order.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    tervox::test::TempFolder m_folder{"tervox_clirobust"};
    const fs::path m_dir = m_folder.path();
    const std::string m_report = m_folder.file("result.txt");
};

// A study big enough to be interrupted at leisure, small enough to end on its own.
const std::vector<std::string> kLongStudy = {"--sweep", "Chastota=1000:6000:0.01", "--sweep",
                                             "StSzhatia=14;16;18;20"};

// Statuses per case: a bad fixed value stops a plain run (1), a sweep records its bad points and
// finishes (0), and a malformed range or an unknown name is a usage error (2). Whatever the case,
// both streams and every document written must be valid UTF-8.
TEST_F(CliRobustnessTest, InvalidUtf8GoesSafelyThroughEveryOutput) {
    struct Case {
        const char* name;
        std::vector<std::string> args; // "$D" stands for the test folder
        int status;
        const char* json; // file holding a JSON document, or "" (standard output: "-")
        const char* csv;
    };
    // A byte string that is not valid UTF-8.
    const std::string bad = "\xff\xfe\xc3(\xed\xa0\x80";
    const Case cases[] = {
        {"run to a JSON file", {"Chastota=" + bad, "--json", "$D/o.json"}, 1, "o.json", ""},
        {"run to JSON on standard output", {"Chastota=" + bad, "--json", "-"}, 1, "-", ""},
        {"run to CSV", {"Chastota=" + bad, "--csv", "$D/o.csv"}, 1, "", "o.csv"},
        {"sweep list with a bad fixed field",
         {"Izbytokvoz=" + bad, "--sweep", "Chastota=3000;4000", "--json", "$D/o.json", "--csv",
          "$D/o.csv"},
         0,
         "o.json",
         "o.csv"},
        {"sweep list of a bad value",
         {"--sweep", "Chastota=" + bad + ";3000", "--json", "$D/o.json"},
         0,
         "o.json",
         ""},
        {"malformed sweep range",
         {"--sweep", "Chastota=1:" + bad + ":1", "--json", "$D/o.json"},
         2,
         "",
         ""},
        {"unknown field name", {bad + "=1", "--json", "$D/o.json"}, 2, "", ""},
        {"report path",
         {"--report",
          (m_dir / ("no\xff"
                    "dir"))
                  .string() +
              "/x/" + bad,
          "--json", "$D/o.json"},
         0,
         "o.json",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // --report comes first, so every case writes its report inside the test folder.
        std::vector<std::string> args = {"--report", m_report};
        for (std::string a : c.args) {
            // Only a leading "$D" is replaced.
            if (a.rfind("$D", 0) == 0)
                a.replace(0, 2, m_dir.string());
            args.push_back(a);
        }
        const Result r = RunCalc(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(IsUtf8(r.err)) << r.err;
        EXPECT_TRUE(IsUtf8(r.out)) << r.out;
        if (c.status == 2) {
            EXPECT_NE(r.err.find("\xEF\xBF\xBD"), std::string::npos) << "the bytes are shown";
        }
        // An empty name means the case has no JSON document to check.
        if (*c.json) {
            const std::string text =
                std::string(c.json) == "-" ? r.out : ReadFileBytes(m_dir / c.json);
            nlohmann::json doc;
            ASSERT_NO_THROW(doc = nlohmann::json::parse(text)) << text;
            // A stopped run still writes a JSON document. Its status message carries the bad bytes
            // in a form valid as UTF-8.
            if (c.status == 1) {
                EXPECT_NE(doc["status"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
            }
        }
        if (*c.csv) {
            const std::string text = ReadFileBytes(m_dir / c.csv);
            EXPECT_TRUE(IsUtf8(text)) << text;
            // The CSV ends with a whole line.
            EXPECT_EQ(text.back(), '\n');
        }
        // Removed so the next case cannot pass by reading this case's files.
        fs::remove(m_dir / "o.json");
        fs::remove(m_dir / "o.csv");
    }
}

// Standard output is /dev/full, where every write fails. Each kind of standard-output text must
// make the program exit with 1 and say why on standard error.
TEST_F(CliRobustnessTest, StandardOutputThatCannotBeWrittenIsAFailure) {
    const std::vector<std::vector<std::string>> cases = {
        {},                                              // the saved-results line
        {"--estimate"},                                  // the NAME=VALUE line
        {"--json", "-"},                                 // the run's JSON
        {"--sweep", "Chastota=3000;4000", "--csv", "-"}, // a study's rows
        {"--help"},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> args = {"--report", m_report};
        args.insert(args.end(), extra.begin(), extra.end());
        // Aggregate initialisation sets only stdoutPath; the file size stays unlimited.
        Started calc(args, m_dir / "err.txt", {"/dev/full"});
        EXPECT_EQ(calc.Wait(), 1) << (extra.empty() ? "plain run" : extra.front());
        EXPECT_NE(calc.err().find("Unable to write to standard output."), std::string::npos)
            << calc.err();
    }
}

// The number of fields of each CSV line; the lines must all be whole.
std::vector<std::size_t> CsvFieldCounts(const std::string& text) {
    // Counts commas, so a line cut short shows up with fewer fields than the header.
    std::vector<std::size_t> counts;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        counts.push_back(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    return counts;
}

// kLongStudy has 500001 Chastota values (1000 to 6000 in steps of 0.01) times 4 StSzhatia values,
// so 2000004 points. The signal arrives mid-study, and the outputs must still be whole documents
// holding the same points.
TEST_F(CliRobustnessTest, InterruptedStudyClosesItsDocumentsAndSaysHowFarItGot) {
    struct Case {
        int signal;
        int status;
        const char* name;
    };
    for (const Case c : {Case{SIGINT, 130, "SIGINT"}, Case{SIGTERM, 143, "SIGTERM"}}) {
        SCOPED_TRACE(c.name);
        const fs::path csv = m_dir / "study.csv", json = m_dir / "study.json",
                       xlsx = m_dir / "study.xlsx";
        // Earlier contents, which must stay untouched while the study runs.
        std::ofstream(csv) << "old csv\n";
        std::ofstream(json) << "old json\n";
        std::vector<std::string> args = kLongStudy;
        args.insert(args.end(),
                    {"--csv", csv.string(), "--json", json.string(), "--xlsx", xlsx.string()});
        Started calc(args, m_dir / "err.txt", {});
        // Rows are being written, to the temporary files beside the targets.
        ASSERT_TRUE(calc.WaitUntil([&] {
            for (const auto& e : fs::directory_iterator(m_dir))
                if (e.path().filename().string().rfind("study.csv.tmp", 0) == 0 &&
                    fs::file_size(e.path()) > 100000)
                    return true;
            return false;
        }));
        EXPECT_EQ(ReadFileBytes(csv), "old csv\n") << "the old file stays until the end";
        ::kill(calc.pid(), c.signal);
        ASSERT_EQ(calc.Wait(), c.status) << calc.err();

        const std::string csvText = ReadFileBytes(csv);
        ASSERT_FALSE(csvText.empty());
        EXPECT_EQ(csvText.back(), '\n');
        const std::vector<std::size_t> counts = CsvFieldCounts(csvText);
        // Every line has the header's field count, so no row was cut in half.
        for (std::size_t i = 1; i < counts.size(); ++i)
            ASSERT_EQ(counts[i], counts[0]) << "line " << i;
        nlohmann::json doc;
        ASSERT_NO_THROW(doc = nlohmann::json::parse(ReadFileBytes(json)));
        ASSERT_TRUE(doc.is_array());
        // One JSON entry per CSV row; the header is not counted.
        EXPECT_EQ(doc.size(), counts.size() - 1) << "the same points in both";
        EXPECT_LT(doc.size(), 2000004u) << "stopped before the end";
        EXPECT_NE(calc.err().find(std::string("stopped by ") + c.name + ": " +
                                  std::to_string(doc.size()) + " of 2000004 points written"),
                  std::string::npos)
            << calc.err();
        // The workbook holds the same points, its package closed.
        ASSERT_TRUE(tervox::test::PackageIsWhole(TERVOX_UNZIP, xlsx.string()));
        const auto cells = tervox::test::SheetCells(
            tervox::test::PackagePart(TERVOX_UNZIP, xlsx.string(), "xl/worksheets/sheet1.xml")
                .value_or(""));
        // The first column has a cell at row index doc.size() and none at the next, so the sheet
        // ends with the last written point.
        EXPECT_EQ(cells.count(tervox::test::CellRef(doc.size(), 0)), 1u);
        EXPECT_EQ(cells.count(tervox::test::CellRef(doc.size() + 1, 0)), 0u);
        // No empty sheets for the points never reached, and the inputs sheet says how
        // many points the workbook holds.
        const std::string book =
            tervox::test::PackagePart(TERVOX_UNZIP, xlsx.string(), "xl/workbook.xml").value_or("");
        // Only two sheets: the points and the inputs.
        EXPECT_EQ(CountOf(book, "<sheet "), 2u) << book;
        const auto inputs = tervox::test::SheetCells(
            tervox::test::PackagePart(TERVOX_UNZIP, xlsx.string(), "xl/worksheets/sheet2.xml")
                .value_or(""));
        std::string points, stopped;
        // The inputs sheet has a label in column A and its value in column D of the same row.
        // substr(1) takes the row from a one-letter column reference.
        for (const auto& [ref, cell] : inputs) {
            const std::string row = ref.substr(1);
            if (ref[0] == 'A' && cell.value == "points" && inputs.count("D" + row))
                points = inputs.at("D" + row).value;
            if (ref[0] == 'A' && cell.value == "stopped" && inputs.count("D" + row))
                stopped = inputs.at("D" + row).value;
        }
        EXPECT_EQ(points, std::to_string(doc.size()));
        EXPECT_EQ(stopped, std::string("by ") + c.name + " after " + std::to_string(doc.size()) +
                               " of 2000004 points");
        // Only the targets and the error file remain, so no staging file is left.
        EXPECT_EQ(Names(),
                  (std::vector<std::string>{"err.txt", "study.csv", "study.json", "study.xlsx"}));
    }
}

// SIGKILL cannot be caught, so the program gets no chance to clean up. Because rows go to a
// staging file, the target keeps its earlier content, or does not exist if it had none.
TEST_F(CliRobustnessTest, KilledStudyLeavesNoFileUnderTheTargetsName) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "an earlier file" : "no earlier file");
        const fs::path csv = m_dir / "study.csv";
        fs::remove(csv);
        if (earlier)
            std::ofstream(csv) << "earlier\n";
        std::vector<std::string> args = kLongStudy;
        args.insert(args.end(), {"--csv", csv.string()});
        {
            Started calc(args, m_dir / "err.txt", {});
            ASSERT_TRUE(calc.WaitUntil([&] {
                for (const auto& e : fs::directory_iterator(m_dir))
                    if (e.path().filename().string().rfind("study.csv.tmp", 0) == 0 &&
                        fs::file_size(e.path()) > 10000)
                        return true;
                return false;
            }));
            ::kill(calc.pid(), SIGKILL);
            // 128 + SIGKILL (9) = 137.
            EXPECT_EQ(calc.Wait(), 128 + SIGKILL);
        }
        if (earlier) {
            EXPECT_EQ(ReadFileBytes(csv), "earlier\n");
        } else {
            EXPECT_FALSE(fs::exists(csv));
        }
    }
    // The next study removes the dead one's leftover and writes its file.
    const Result r =
        RunCalc({"--sweep", "Chastota=3000;4000", "--csv", (m_dir / "study.csv").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // The study.csv.tmp leftovers are gone, and the new study.csv is written.
    EXPECT_EQ(Names(), (std::vector<std::string>{"err.txt", "study.csv"}));
}

// In a writable folder, renaming a staging file over a read-only file would succeed. The program
// itself must refuse with exit 1 and leave the "keep" content, for runs and for studies alike.
TEST_F(CliRobustnessTest, ReadOnlyOutputsAreRefusedAndKept) {
    for (const char* option : {"--csv", "--json", "--jsonl", "--xlsx"}) {
        for (const bool sweep : {false, true}) {
            SCOPED_TRACE(std::string(option) + (sweep ? " study" : " run"));
            const fs::path out = m_dir / "locked.out";
            fs::remove(out);
            std::ofstream(out) << "keep\n";
            fs::permissions(out, fs::perms(0444));
            std::vector<std::string> args = {"--report", m_report, option, out.string()};
            if (sweep)
                args.insert(args.end(), {"--sweep", "Chastota=3000;4000"});
            const Result r = RunCalc(args);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "Unable to write to " + out.string() + ".\n");
            EXPECT_EQ(ReadFileBytes(out), "keep\n");
            // Made writable again before the next case recreates the file.
            fs::permissions(out, fs::perms(0644));
        }
    }
}

// File size is limited to 256 KiB, and standard output goes to /dev/null. The study outgrows the
// limit, so writes fail with EFBIG. The program must exit with 1, name the target, and leave no
// staging file.
TEST_F(CliRobustnessTest, FullDiskGivesAMessageAndNoPartialFile) {
    for (const char* name : {"study.csv", "study.xlsx"}) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(name) + (earlier ? ", an earlier file" : ", no earlier file"));
            const fs::path out = m_dir / name;
            // Both names are removed because the loop alternates between them.
            fs::remove(m_dir / "study.csv");
            fs::remove(m_dir / "study.xlsx");
            if (earlier)
                std::ofstream(out) << "earlier\n";
            std::vector<std::string> args = kLongStudy;
            args.insert(args.end(), {out.extension() == ".csv" ? "--csv" : "--xlsx", out.string()});
            // 256 × 1024 = 262144 bytes.
            Started calc(args, m_dir / "err.txt", {"/dev/null", 256 * 1024});
            EXPECT_EQ(calc.Wait(), 1);
            // (On a slow machine a word on the study's length may come first.)
            EXPECT_NE(calc.err().find("Unable to write to " + out.string() + ".\n"),
                      std::string::npos)
                << calc.err();
            if (earlier) {
                EXPECT_EQ(ReadFileBytes(out), "earlier\n");
            } else {
                EXPECT_FALSE(fs::exists(out));
            }
            EXPECT_EQ(Names(), (earlier ? std::vector<std::string>{"err.txt", name}
                                        : std::vector<std::string>{"err.txt"}));
        }
    }
}

// 1000000 × 1000000 = 1000000000000 points. The estimate must appear on standard error before the
// study gets far, and SIGINT then ends it with 130.
TEST_F(CliRobustnessTest, HugeStudySaysHowLongItWillTakeBeforeStarting) {
    Started calc({"--sweep", "Chastota=1:1000000:1", "--sweep", "StSzhatia=1:1000000:1", "--csv",
                  (m_dir / "huge.csv").string()},
                 m_dir / "err.txt", {});
    // Waits for the first complete line on standard error.
    ASSERT_TRUE(calc.WaitUntil([&] { return calc.err().find('\n') != std::string::npos; }))
        << "no word on the grid";
    EXPECT_NE(calc.err().find("tervox-calc: 1000000000000 points, estimated time about "),
              std::string::npos)
        << calc.err();
    ::kill(calc.pid(), SIGINT);
    EXPECT_EQ(calc.Wait(), 130);
}

TEST_F(CliRobustnessTest, ControlCharactersInTheDateFormatKeepTheReportsLines) {
    // The pattern holds LF, CR LF and a section-like text. None of them may open a new line or
    // section in the report.
    const Result r = RunCalc({"--report", m_report, "--date-format", "dd\nMM\r\n[Evil]\nyyyy"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = ReadFileBytes(m_report);
    EXPECT_EQ(report.find("\r\n[Evil]"), std::string::npos) << "no section from a value";
    EXPECT_EQ(report.find("\r\n\r\n"), std::string::npos) << "no line from a value";
    // Every line is a header or an entry and ends in CR LF.
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = report.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = report.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_TRUE(line.front() == '[' || line.find('=') != std::string::npos) << line;
        start = end + 2;
    }
}

} // namespace

namespace {

TEST_F(CliRobustnessTest, EveryMessageIsInOneLanguageWhateverTheLocale) {
    // Paths under a file fail with ENOTDIR, whose system text the Russian locale
    // translates; the pictures start a GUI application, which takes that locale.
    const std::string notADir = "/dev/null/";
    const std::vector<std::vector<std::string>> cases = {
        {"--diagram", notADir + "d.svg"},
        {"--diagram", notADir + "d.png"},
        {"--diagram", notADir + "d.csv"},
        {"--estimate", "--diagram", notADir + "d.svg", "Izbytokvoz=0"},
        {"--json", notADir + "o.json"},
    };
    // Under ru_RU every failing case must exit with 1 and a message made only of bytes below 0x80,
    // so no translated system text gets in.
    for (const auto& extra : cases) {
        std::vector<std::string> args = {"--report", m_report};
        args.insert(args.end(), extra.begin(), extra.end());
        const Result r = tervox::test::RunProgram(TERVOX_CALC_EXE, args, {"LC_ALL=ru_RU.UTF-8"});
        EXPECT_EQ(r.status, 1) << extra.back();
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(std::all_of(r.err.begin(), r.err.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x80;
        })) << r.err;
    }
}

} // namespace

namespace {

// The entries of a report in file order: (section, key, value), code page 1251.
std::vector<std::array<std::string, 3>> EntriesOf(const std::string& report) {
    // Strips the CR and tracks the latest "[section]" header. A key runs up to the first '='.
    // Lines that are neither headers nor entries are dropped.
    std::vector<std::array<std::string, 3>> entries;
    std::string section;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
            section = line.substr(1, line.find(']') - 1);
        else if (const std::size_t eq = line.find('='); eq != std::string::npos)
            entries.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return entries;
}

int WriterRounds() {
    // TERVOX_WRITER_ROUNDS sets the number of rounds. Text that atoi reads as zero or less gives
    // 1, and the default is 5.
    const char* v = std::getenv("TERVOX_WRITER_ROUNDS");
    return v ? std::max(1, std::atoi(v)) : 5;
}

// Four tervox-calc processes on one report at once, as a script running studies in
// parallel would start them: the final report is what the four runs leave one
// after another in some order, with no entry lost and "[Main]" as written.
TEST_F(CliRobustnessTest, ConcurrentCallsOnOneReportEqualSomeSerialOrder) {
    // Two gasoline and two diesel runs, each with one field changed.
    const std::vector<std::vector<std::string>> writers = {{"--gasoline", "Chastota=3000"},
                                                           {"--diesel", "Chastota=2000"},
                                                           {"--gasoline", "Izbytokvoz=0.95"},
                                                           {"--diesel", "StSzhatia=18"}};
    // Each run alone, for the serial orders.
    std::vector<std::vector<std::array<std::string, 3>>> alone;
    // Each writer runs alone on its own file, and its entries are kept in file order.
    for (std::size_t w = 0; w < writers.size(); ++w) {
        const std::string path = (m_dir / ("alone" + std::to_string(w) + ".txt")).string();
        std::vector<std::string> args = {"--report", path};
        args.insert(args.end(), writers[w].begin(), writers[w].end());
        ASSERT_EQ(RunCalc(args).status, 0);
        alone.push_back(EntriesOf(ReadFileBytes(path)));
    }
    std::vector<std::string> serial;
    // For each of the 24 orders of the four writers, replays their entries with UpdateIniText,
    // starting from an empty text. The results are the reports a serial run in that order would
    // leave.
    std::vector<std::size_t> order = {0, 1, 2, 3};
    do {
        std::string text;
        for (const std::size_t w : order)
            for (const auto& [section, key, value] : alone[w])
                text = tervox::report::UpdateIniText(text, section, key, value);
        serial.push_back(text);
    } while (std::next_permutation(order.begin(), order.end()));

    for (int round = 0, rounds = WriterRounds(); round < rounds; ++round) {
        // Each round starts without a report.
        fs::remove(m_report);
        std::vector<std::unique_ptr<Started>> running;
        for (std::size_t w = 0; w < writers.size(); ++w) {
            std::vector<std::string> args = {"--report", m_report};
            args.insert(args.end(), writers[w].begin(), writers[w].end());
            // All four are started before any is waited for, so they overlap on the one report.
            running.push_back(std::make_unique<Started>(
                args, m_dir / ("err" + std::to_string(w) + ".txt"), Started::Options{}));
        }
        for (auto& r : running)
            ASSERT_EQ(r->Wait(), 0) << r->err();
        const std::string final = ReadFileBytes(m_report);
        // The final report must equal one of the 24 serial texts byte for byte.
        EXPECT_NE(std::find(serial.begin(), serial.end(), final), serial.end())
            << "round " << round << ": no serial order gives\n"
            << final;
        // The "[Main]" header is present as its own line.
        EXPECT_NE(final.find("\r\n[Main]\r\n"), std::string::npos);
    }
}

} // namespace
