// tervox-calc: the calculator window's run without the window, for scripts, tests
// and design studies.
#include "calc/parsereal.h"
#include "calc/runcalculation.h"
#include "cli/cliarguments.h"
#include "cli/courseoutput.h"
#include "cli/diagramoutput.h"
#include "note/checktable.h"
#include "note/consistency.h"
#include "note/consistencytable.h"
#include "note/designcheck.h"
#include "note/iteration.h"
#include "note/plausibility.h"
#include "platform/displaytexts.h"
#include "platform/platformsettings.h"
#include "platform/reportrun.h"
#include "report/reportwriteerror.h"
#include "study/coursestudy.h"
#include "study/outputfile.h"
#include "study/sensitivity.h"
#include "study/sensitivityoutput.h"
#include "study/studyworkbook.h"
#include "study/sweep.h"
#include "study/sweeprunner.h"
#include "study/tableoutput.h"
#include "text/readingtext.h"
#include "text/utf8text.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <sched.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace tervox;

// A message on standard error. Field texts and paths arrive as raw bytes and are
// quoted in messages; each sequence that is not UTF-8 shows as U+FFFD.
// What --check adds to a completed run: what every cycle must satisfy, each
// assumption beside its run's value, and the design check against the usual ranges.
struct RunChecks {
    std::optional<note::EngineFigures> figures;
    std::vector<note::PlausibilityRow> plausibility;
    std::vector<note::ConsistencyRow> consistency;
    std::vector<note::DesignCheckRow> design;
};

// The run's JSON object (study::JsonObject) with the members "plausibility",
// "consistency" and "checks" last.
std::string JsonObjectWithChecks(const calc::ResultRow& row, const RunChecks& checks) {
    std::string out = study::JsonObject(row);
    out.pop_back(); // the closing brace
    if (checks.figures) {
        out += ",\"figures\":";
        out += note::JsonEngineFigures(*checks.figures);
    }
    return out + ",\"plausibility\":" + note::JsonPlausibility(checks.plausibility) +
           ",\"consistency\":" + note::JsonConsistency(checks.consistency) +
           ",\"checks\":" + note::JsonChecks(checks.design) + "}";
}

void Say(const std::string& message) {
    std::cerr << text::ValidUtf8(message) << '\n';
}

using Output = std::unique_ptr<study::OutputFile>;

int CannotWrite(const std::string& path) {
    const std::string where = path == "-" ? "standard output" : path;
    Say(platform::ErrorDisplayText(report::ReportWriteError(where).what()));
    return 1;
}

// Standard output that could not take its text (a closed pipe, a full disk) is a
// failure like any other output's: the NAME=VALUE line of --estimate, say, is lost.
int FinishStandardOutput(int status) {
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout)
        return std::max(status, CannotWrite("standard output"));
    return status;
}

// The signal that asked a study to stop, or 0.
std::atomic<int> g_stopSignal{0};

extern "C" void AskToStop(int signal) {
    g_stopSignal.store(signal);
}

// SIGINT and SIGTERM end a study cleanly: the points done are written and the
// document closed. A second signal ends the program at once.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = AskToStop;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

// The first words of the message of a study stopped by a signal.
std::string StoppedBy(int signal) {
    return std::string("tervox-calc: stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM");
}

std::string DurationText(double seconds) {
    const auto text = [](double v, const char* unit) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3g %s", v, unit);
        return std::string(buf);
    };
    if (seconds < 3600)
        return text(seconds / 60, "minutes");
    if (seconds < 2 * 86400)
        return text(seconds / 3600, "hours");
    if (seconds < 2 * 365.25 * 86400)
        return text(seconds / 86400, "days");
    return text(seconds / (365.25 * 86400), "years");
}

// Times a few points spread over the grid and, when the whole study looks like
// more than about ten minutes, says so before the first row.
void WarnOfLongStudy(const study::SweepGrid& grid, unsigned threads) {
    constexpr std::size_t kSample = 16;
    const std::size_t total = grid.size();
    if (total <= 10000) // well under a minute whatever the machine
        return;
    calc::ResultRow row;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t k = 0; k < kSample; ++k)
        grid.compute(k * (total / kSample), row);
    const double perPoint =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSample;
    const double estimate = perPoint * static_cast<double>(total) / threads;
    if (estimate > 600)
        Say("tervox-calc: " + std::to_string(total) + " points, estimated time about " +
            DurationText(estimate) + " on " + std::to_string(threads) + " threads");
}

// A bar on standard error for grids that take longer than a second, when a person
// is watching (standard error is a terminal).
class ProgressBar {
public:
    ProgressBar() : m_enabled(::isatty(2) != 0), m_start(std::chrono::steady_clock::now()) {}
    void operator()(std::size_t done, std::size_t total) {
        if (!m_enabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_start < std::chrono::seconds(1) ||
            now - m_last < std::chrono::milliseconds(100))
            if (done != total || !m_shown)
                return;
        m_last = now;
        m_shown = true;
        constexpr int width = 40;
        const int filled = static_cast<int>(width * done / total);
        std::fprintf(stderr, "\r[%s%s] %3d%% %zu/%zu points", std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), static_cast<int>(100 * done / total),
                     done, total);
        if (done == total)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    bool m_enabled;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start, m_last;
};

// The processors this process may run on: under a batch scheduler or taskset, its
// allocation (the CPU set), not every core of the machine.
unsigned UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// What a workbook's "inputs" sheet says of the run or study the arguments ask for.
study::WorkbookInputs WorkbookInputsOf(const cli::CliArguments& a,
                                       const text::RegionalSettings& settings) {
    study::WorkbookInputs in;
    in.type = a.type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        in.texts[i] = a.fields.text(id);
        in.values[i] = calc::ParseField(id, a.fields.text(id), settings.decimalSeparator).value;
    }
    for (const auto& sweep : a.sweeps)
        in.swept[static_cast<std::size_t>(*calc::FieldIdOf(sweep.name))] = "swept: " + sweep.text;
    in.facts.push_back({"decimal separator of the texts", settings.decimalSeparator});
    return in;
}

// The --xlsx workbook: written under its output's temporary name, which takes the
// target's place once the package is complete.
struct WorkbookOutput {
    Output file;
    std::unique_ptr<study::StudyWorkbook> book;

    // No book without --xlsx; failed() when it cannot be written.
    static WorkbookOutput Open(const cli::CliArguments& a, const std::string& sheet,
                               std::size_t rows, const study::WorkbookInputs& inputs) {
        WorkbookOutput out;
        out.wanted = a.xlsxPath.has_value();
        if (out.wanted)
            out.file = study::OutputFile::Open(*a.xlsxPath, study::OutputFile::Writer::ByName);
        if (out.file)
            out.book = study::StudyWorkbook::Create(out.file->temporaryPath(), sheet, rows, inputs);
        return out;
    }
    bool failed() const { return wanted && !book; }
    bool wanted = false;
    // The package closed and put in place; 0, or the failure's exit status.
    int commit() {
        if (!book)
            return 0;
        const bool ok = book->close() && file->Commit();
        return ok ? 0 : CannotWrite(file->path());
    }
};

// The study's grid from the --sweep options; 0, or the usage failure's exit status
// once it is told.
int ReadSweepGrid(const cli::CliArguments& a, const text::RegionalSettings& settings,
                  std::unique_ptr<study::SweepGrid>& grid) {
    std::vector<study::SweepAxis> axes;
    try {
        for (const auto& s : a.sweeps)
            axes.push_back(study::ExpandSweepAxis(*calc::FieldIdOf(s.name), s.text,
                                                  settings.decimalSeparator));
    } catch (const study::SweepSpecError& e) {
        Say(std::string("tervox-calc: malformed sweep: ") + e.what() + " (see --help)");
        return 2;
    }
    try {
        grid = std::make_unique<study::SweepGrid>(a.fields, a.type, axes, settings);
    } catch (const study::SweepSpecError& e) {
        Say(std::string("tervox-calc: malformed sweep: ") + e.what() + " (see --help)");
        return 2;
    }
    return 0;
}

// The report only on request: the points' runs in grid order, as consecutive runs in
// the window would leave it. 0, or the exit status of a stop or a write failure.
int RunPointsIntoReport(const cli::CliArguments& a, const text::RegionalSettings& settings,
                        const study::SweepGrid& grid) {
    calc::CalcState state;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (const int signal = g_stopSignal.load()) {
            Say(StoppedBy(signal) + ": the report holds " + std::to_string(i) + " of " +
                std::to_string(grid.size()) + " points");
            return FinishStandardOutput(128 + signal);
        }
        try {
            platform::RunIntoReportFile(grid.texts(i), a.type, settings, *a.reportPath, state);
        } catch (const report::ReportWriteError& e) {
            Say(platform::ErrorDisplayText(e.what()));
            return 1;
        } catch (const std::exception&) {
            // The point's own stop is already in its row.
        }
    }
    return 0;
}

// --course with --sweep: the course sections' figures over the study's points.
int RunCourseStudyCommand(const cli::CliArguments& a, const text::RegionalSettings& settings) {
    std::unique_ptr<study::SweepGrid> grid;
    if (const int status = ReadSweepGrid(a, settings, grid))
        return status;
    if (a.shard)
        grid->selectShard(a.shard->k, a.shard->n);
    std::vector<std::pair<std::string, long double>> inputs;
    for (const auto& [name, textValue] : a.courseInputs) {
        const auto value = calc::TryParseReal(textValue, settings.decimalSeparator);
        if (!value) {
            Say("tervox-calc: course: " + name + ": '" + textValue +
                "' is not a number (the decimal separator is '" + settings.decimalSeparator + "')");
            return 1;
        }
        inputs.emplace_back(name, *value);
    }
    const auto asked = [&a](const char* name) {
        return std::find(a.courseSections.begin(), a.courseSections.end(), name) !=
               a.courseSections.end();
    };
    CatchStopSignals();
    const study::CourseTable table =
        study::CourseStudy(*grid,
                           {asked("speed"), asked("heat"), asked("kinematics"), asked("rounded"),
                            asked("dynamics"), asked("flywheel")},
                           inputs, [] { return g_stopSignal.load() != 0; });
    study::WorkbookInputs book = WorkbookInputsOf(a, settings);
    book.facts.push_back({"points", std::to_string(table.rows.size())});
    const bool stopped = table.rows.size() < grid->size();
    if (stopped)
        book.facts.push_back({"stopped", "after " + std::to_string(table.rows.size()) + " of " +
                                             std::to_string(grid->size()) + " points"});
    std::vector<std::pair<study::CourseTableFormat, std::string>> outputs;
    if (a.csvPath || (!a.jsonlPath && !a.xlsxPath))
        outputs.emplace_back(study::CourseTableFormat::Csv, a.csvPath.value_or("-"));
    if (a.jsonlPath)
        outputs.emplace_back(study::CourseTableFormat::JsonLines, *a.jsonlPath);
    if (a.xlsxPath)
        outputs.emplace_back(study::CourseTableFormat::Workbook, *a.xlsxPath);
    for (const auto& [format, path] : outputs)
        if (const std::string why = study::WriteCourseTable(table, format, book, path);
            !why.empty()) {
            Say("tervox-calc: " + why);
            return 1;
        }
    if (stopped) {
        const int signal = g_stopSignal.load();
        Say(StoppedBy(signal) + ": " + std::to_string(table.rows.size()) + " of " +
            std::to_string(grid->size()) + " points written");
        return FinishStandardOutput(128 + signal);
    }
    return FinishStandardOutput(0);
}

int RunSweepCommand(const cli::CliArguments& a, const text::RegionalSettings& settings) {
    std::unique_ptr<study::SweepGrid> grid;
    if (const int status = ReadSweepGrid(a, settings, grid))
        return status;
    if (a.shard)
        grid->selectShard(a.shard->k, a.shard->n); // K/N checked with the arguments

    const std::optional<std::string> csvPath =
        (a.csvPath || a.jsonPath || a.jsonlPath || a.xlsxPath) ? a.csvPath
                                                               : std::optional<std::string>("-");
    Output csv = csvPath ? study::OutputFile::Open(*csvPath) : nullptr;
    if (csvPath && !csv)
        return CannotWrite(*csvPath);
    const std::optional<std::string>& jsonPath = a.jsonCopyPath();
    Output json = jsonPath ? study::OutputFile::Open(*jsonPath) : nullptr;
    if (jsonPath && !json)
        return CannotWrite(*jsonPath);
    study::WorkbookInputs inputs = WorkbookInputsOf(a, settings);
    inputs.facts.push_back({"points", std::to_string(grid->size())});
    if (a.shard)
        inputs.facts.push_back(
            {"shard", std::to_string(a.shard->k) + "/" + std::to_string(a.shard->n) + ": " +
                          std::to_string(grid->size()) + " points from grid index " +
                          std::to_string(grid->firstPoint()) + " of " +
                          std::to_string(grid->gridSize()) + " (indices counted from 0)"});
    WorkbookOutput xlsx = WorkbookOutput::Open(a, "study", grid->size(), inputs);
    if (xlsx.failed())
        return CannotWrite(*a.xlsxPath);

    study::SweepOutput out;
    out.csv = csv ? csv->stream() : nullptr;
    out.json = json ? json->stream() : nullptr;
    out.jsonLines = a.jsonlPath.has_value();
    out.csvHeader = !a.shard || a.shard->k == 0; // the shards' files join end to end
    if (xlsx.book)
        out.rows = [&xlsx](const calc::ResultRow& row) { return xlsx.book->addRow(row); };
    const unsigned threads = UsableProcessors();
    CatchStopSignals();
    WarnOfLongStudy(*grid, threads);
    ProgressBar bar;
    const study::SweepResult result = study::RunSweep(*grid, out, threads, std::ref(bar),
                                                      [] { return g_stopSignal.load() != 0; });
    if (!result.written) { // the output that failed; its temporary file goes
        if (csv && std::ferror(csv->stream()))
            return CannotWrite(csv->path());
        return CannotWrite(json && std::ferror(json->stream()) ? json->path() : *a.xlsxPath);
    }
    if (csv && !csv->Commit())
        return CannotWrite(csv->path());
    if (json && !json->Commit())
        return CannotWrite(json->path());
    if (result.stopped && xlsx.book) {
        // The workbook holds the points written, not the grid planned.
        xlsx.book->setFact("points", std::to_string(result.points));
        xlsx.book->setFact("stopped", std::string("by ") +
                                          (g_stopSignal.load() == SIGINT ? "SIGINT" : "SIGTERM") +
                                          " after " + std::to_string(result.points) + " of " +
                                          std::to_string(grid->size()) + " points");
    }
    if (const int status = xlsx.commit())
        return status;
    if (result.stopped) {
        const int signal = g_stopSignal.load();
        Say(StoppedBy(signal) + ": " + std::to_string(result.points) + " of " +
            std::to_string(grid->size()) + " points written");
        return FinishStandardOutput(128 + signal);
    }

    if (const int status = a.reportPath ? RunPointsIntoReport(a, settings, *grid) : 0)
        return status;
    return FinishStandardOutput(0);
}

// Writes a whole table to the file named, if any; 0, or the failure's exit status.
int WriteCopy(const std::optional<std::string>& path, const std::string& text) {
    if (!path)
        return 0;
    const Output out = study::OutputFile::Open(*path);
    if (!out)
        return CannotWrite(*path);
    std::fwrite(text.data(), 1, text.size(), out->stream());
    return out->Commit() ? 0 : CannotWrite(*path);
}

// --sensitivity: the table on standard output (standard error when standard output
// carries CSV or JSON), and in the files asked for.
int RunSensitivityCommand(const cli::CliArguments& a, const text::RegionalSettings& settings) {
    long double percent = study::kDefaultSensitivityPercent;
    if (a.sensitivityPercent) {
        const auto p = calc::TryParseReal(*a.sensitivityPercent, settings.decimalSeparator);
        if (!p || !(*p > 0 && *p < 100)) {
            Say("tervox-calc: the --sensitivity percentage " + *a.sensitivityPercent +
                " is not a number above 0 and below 100 (the decimal separator is '" +
                settings.decimalSeparator + "') (see --help)");
            return 2;
        }
        percent = *p;
    }
    const study::Sensitivity s = study::ComputeSensitivity(a.fields, a.type, percent, settings);
    if (!s.ok()) {
        Say(platform::ErrorDisplayText(s.failure));
        return FinishStandardOutput(1);
    }

    if (const int status = WriteCopy(a.csvPath, study::SensitivityCsv(s)))
        return status;
    if (const int status =
            WriteCopy(a.jsonCopyPath(), study::SensitivityJson(s, a.jsonlPath.has_value())))
        return status;
    if (a.xlsxPath) {
        const Output out = study::OutputFile::Open(*a.xlsxPath);
        const bool written =
            out && study::WriteSensitivityWorkbook(s, WorkbookInputsOf(a, settings),
                                                   out->temporaryPath()) == "";
        if (!written || !out->Commit())
            return CannotWrite(*a.xlsxPath);
    }
    (a.tableOnStandardOutput() ? std::cerr : std::cout)
        << text::ValidUtf8(study::SensitivityText(s, settings.decimalSeparator));
    return FinishStandardOutput(0);
}

} // namespace

// A word a POSIX shell reads back as it stands: quoted unless plainly safe.
std::string ShellWord(const std::string& word) {
    const bool plain = !word.empty() &&
                       word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                              "0123456789.,_+-=/:") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (const char ch : word)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// --iterate: the inputs replaced by a consistent design's, each round shown, the final
// inputs printed as arguments to use again; the report is then written by the one
// ordinary run of them. Nonzero when there is no consistent design (nothing written).
int IterateInputs(cli::CliArguments& a, const text::RegionalSettings& settings) {
    note::IterationOptions options;
    options.combustion = a.iterateCombustion;
    if (a.iteratePercent) {
        const auto p = calc::TryParseReal(*a.iteratePercent, settings.decimalSeparator);
        if (!p || !(*p > 0)) {
            Say("tervox-calc: the --iterate tolerance " + *a.iteratePercent +
                " is not a positive number of per cent (see --help)");
            return 2;
        }
        options.tolerancePercent = *p;
    }
    const note::IterationResult result =
        note::IterateToConsistency(a.fields, a.type, settings, options);
    std::ostream& out = a.tableOnStandardOutput() ? std::cerr : std::cout;
    out << "Iteration to a consistent design (tolerance "
        << text::ValidUtf8(text::ReadingText(options.tolerancePercent, settings.decimalSeparator))
        << " %):\n"
        << text::ValidUtf8(note::IterationTable(result, settings.decimalSeparator));
    if (!result.converged) {
        Say("tervox-calc: no consistent design: " + result.failure);
        FinishStandardOutput(1);
        return 1;
    }
    a.fields = result.inputs;
    // Every field that differs from its default, in the separator the texts are in.
    std::string line =
        a.type == calc::EngineType::Gasoline ? "tervox-calc --gasoline" : "tervox-calc --diesel";
    line += " --decimal-separator " + ShellWord(settings.decimalSeparator);
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        const std::string& text = a.fields.text(id);
        if (text == calc::DefaultText(id, settings.decimalSeparator))
            continue;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "text" + string.
        std::string argument(calc::kFieldNames[i]);
        argument += '=';
        argument += text;
        line += ' ';
        line += ShellWord(argument);
    }
    out << "Consistent after " << result.rounds.size() << " round(s): " << text::ValidUtf8(line)
        << "\n";
    return 0;
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);

    cli::CliArguments a;
    try {
        a = cli::ParseCliArguments(args);
    } catch (const cli::UsageError& e) {
        Say(std::string("tervox-calc: ") + e.what() + " (see --help)");
        return 2;
    }
    if (a.help) {
        std::cout << cli::UsageText();
        return FinishStandardOutput(0);
    }
    if (const auto problem = cli::DiagramUsageProblem(a)) {
        Say("tervox-calc: " + *problem + " (see --help)");
        return 2;
    }
    // Before any run or lock: a report is updated in place, which a pipe or a device
    // cannot be (and a FIFO nobody reads would hold the run forever).
    if (struct stat st{};
        a.reportPath && ::stat(a.reportPath->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Say("tervox-calc: the report " + *a.reportPath +
            " is not a regular file: a report is a file each run updates in place");
        return 1;
    }

    text::RegionalSettings settings = platform::SystemRegionalSettings();
    if (a.decimalSeparator)
        settings.decimalSeparator = *a.decimalSeparator;
    if (a.dateFormat)
        settings.shortDateFormat = *a.dateFormat;
    cli::WriteDefaultsWith(a, settings.decimalSeparator);

    if (a.sensitivity)
        return RunSensitivityCommand(a, settings);
    if (!a.sweeps.empty() && !a.courseSections.empty())
        return RunCourseStudyCommand(a, settings);
    if (!a.sweeps.empty())
        return RunSweepCommand(a, settings);

    if (a.iterate)
        if (const int status = IterateInputs(a, settings))
            return status;

    const std::string reportPath =
        a.reportPath ? *a.reportPath : platform::DefaultReportPath().toStdString();

    calc::CalcState state;
    calc::ResultRow row;
    row.type = a.type;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        row.inputs[i] = calc::ParseField(id, a.fields.text(id), settings.decimalSeparator).value;
    }
    std::string failure;
    try {
        platform::RunIntoReportFile(a.fields, a.type, settings, reportPath, state,
                                    row.values.data());
        row.status = "ok";
    } catch (const std::exception& e) {
        row.status = e.what();
        failure = platform::ErrorDisplayText(e.what());
    }
    // The checks of a completed run: information beside it, never a failure.
    RunChecks checks;
    if (a.check && failure.empty()) {
        const calc::CompletedRun run{a.type, state};
        checks.figures = note::EngineFiguresOf(run);
        checks.plausibility =
            note::Plausibility(run, text::Language::English, settings.decimalSeparator);
        checks.consistency =
            note::Consistency(run, text::Language::English, settings.decimalSeparator);
        checks.design = note::DesignCheck(run, text::Language::English, settings.decimalSeparator);
    }

    // Machine-readable copies of the run, for scripts that must not parse the report.
    if (const int status = WriteCopy(a.csvPath, study::CsvHeader() + study::CsvRow(row)))
        return status;
    // The course sections of a completed run, printed after the run's own lines.
    std::optional<cli::CourseSections> course;
    int courseStatus = 0;
    if (!a.courseSections.empty() && failure.empty()) {
        course = cli::ComputeCourse(a, calc::CompletedRun{a.type, state}, settings);
        courseStatus = course ? 0 : 1;
    }

    // A run's JSON is one object on one line: the same text as JSON Lines.
    std::string object = a.check ? JsonObjectWithChecks(row, checks) : study::JsonObject(row);
    if (course) {
        object.pop_back(); // the closing brace
        object += ",\"course\":" + course->json + "}";
    }
    if (const int status = WriteCopy(a.jsonCopyPath(), object + "\n"))
        return status;
    if (a.xlsxPath) {
        WorkbookOutput xlsx = WorkbookOutput::Open(a, "run", 1, WorkbookInputsOf(a, settings));
        if (xlsx.failed() || !xlsx.book->addRow(row))
            return CannotWrite(*a.xlsxPath);
        if (const int status = xlsx.commit())
            return status;
    }

    if (!failure.empty()) {
        Say(failure);
        if (a.check)
            Say("tervox-calc: no check was made: the run stopped before its results");
        // A note describes a completed run: a stopped one has no results to write up.
        if (a.notePath)
            Say("tervox-calc: no calculation note was written to " + *a.notePath +
                " because the run stopped: " + failure);
        return FinishStandardOutput(1);
    }
    std::ostream& out = a.tableOnStandardOutput() ? std::cerr : std::cout;
    out << text::ValidUtf8(platform::SavedResultsMessage(reportPath)) << '\n';
    const int status = cli::WriteDiagramOutputs(a, state, settings, out, std::cerr);
    if (course) {
        out << text::ValidUtf8(course->tables);
        if (cli::WriteCourseFiles(a, *course, WorkbookInputsOf(a, settings), settings) != 0)
            courseStatus = 1;
    }
    if (a.check) {
        out << "Engine figures:\n"
            << text::ValidUtf8(
                   note::EngineFiguresTable(*checks.figures, settings.decimalSeparator));
        out << "Plausibility:\n" << text::ValidUtf8(note::PlausibilityTable(checks.plausibility));
        out << "Consistency (assumed against computed):\n"
            << text::ValidUtf8(
                   note::ConsistencyTable(checks.consistency, settings.decimalSeparator));
        out << "Usual ranges:\n"
            << text::ValidUtf8(note::CheckTable(checks.design, settings.decimalSeparator));
    }
    return FinishStandardOutput(status != 0 ? status : courseStatus);
}
