// tervox-calc: the calculator window's run without the window, for scripts, tests
// and design studies.
#include "calc/runcalculation.h"
#include "calc/sweep.h"
#include "cli/cliarguments.h"
#include "cli/diagramoutput.h"
#include "cli/outputfile.h"
#include "cli/sweeprunner.h"
#include "cli/tableoutput.h"
#include "cli/utf8text.h"
#include "platform/displaytexts.h"
#include "platform/platformsettings.h"
#include "platform/reportrun.h"
#include "report/reportlock.h"
#include "report/reportwriteerror.h"
#include "report/resultreport.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

using namespace tervox;

// A message on standard error. Field texts and paths arrive as raw bytes and are
// quoted in messages; each sequence that is not UTF-8 shows as U+FFFD.
void Say(const std::string& message) {
    std::cerr << cli::ValidUtf8(message) << '\n';
}

using Output = std::unique_ptr<cli::OutputFile>;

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
void WarnOfLongStudy(const calc::SweepGrid& grid, unsigned threads) {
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
        if (now - m_start < std::chrono::seconds(1) || now - m_last < std::chrono::milliseconds(100))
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

int RunSweepCommand(const cli::CliArguments& a, const report::RegionalSettings& settings) {
    std::vector<calc::SweepAxis> axes;
    try {
        for (const auto& s : a.sweeps)
            axes.push_back(calc::ExpandSweepAxis(*calc::FieldIdOf(s.name), s.text,
                                                 settings.decimalSeparator));
    } catch (const calc::SweepSpecError& e) {
        Say(std::string("tervox-calc: malformed sweep: ") + e.what() + " (see --help)");
        return 2;
    }
    std::unique_ptr<calc::SweepGrid> grid;
    try {
        grid = std::make_unique<calc::SweepGrid>(a.fields, a.type, axes, settings);
    } catch (const calc::SweepSpecError& e) {
        Say(std::string("tervox-calc: malformed sweep: ") + e.what() + " (see --help)");
        return 2;
    }

    const std::optional<std::string> csvPath =
        (a.csvPath || a.jsonPath) ? a.csvPath : std::optional<std::string>("-");
    Output csv = csvPath ? cli::OutputFile::Open(*csvPath) : nullptr;
    if (csvPath && !csv)
        return CannotWrite(*csvPath);
    Output json = a.jsonPath ? cli::OutputFile::Open(*a.jsonPath) : nullptr;
    if (a.jsonPath && !json)
        return CannotWrite(*a.jsonPath);

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    CatchStopSignals();
    WarnOfLongStudy(*grid, threads);
    ProgressBar bar;
    const cli::SweepResult result =
        cli::RunSweep(*grid, {csv ? csv->stream() : nullptr, json ? json->stream() : nullptr},
                      threads, std::ref(bar), [] { return g_stopSignal.load() != 0; });
    if (!result.written) // the stream that failed; its temporary file goes
        return CannotWrite(csv && std::ferror(csv->stream()) ? csv->path() : json->path());
    if (csv && !csv->Commit())
        return CannotWrite(csv->path());
    if (json && !json->Commit())
        return CannotWrite(json->path());
    if (result.stopped) {
        const int signal = g_stopSignal.load();
        Say("tervox-calc: stopped by " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") +
            ": " + std::to_string(result.points) + " of " + std::to_string(grid->size()) +
            " points written");
        return FinishStandardOutput(128 + signal);
    }

    // The report only on request: the points' runs in grid order, as consecutive
    // runs in the window would leave it.
    if (a.reportPath) {
        calc::CalcState state;
        for (std::size_t i = 0; i < grid->size(); ++i) {
            if (const int signal = g_stopSignal.load()) {
                Say("tervox-calc: stopped by " +
                    std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + ": the report holds " +
                    std::to_string(i) + " of " + std::to_string(grid->size()) + " points");
                return FinishStandardOutput(128 + signal);
            }
            try {
                platform::RunIntoReportFile(grid->texts(i), a.type, settings, *a.reportPath, state);
            } catch (const report::ReportWriteError& e) {
                Say(platform::ErrorDisplayText(e.what()));
                return 1;
            } catch (const std::exception&) {
                // The point's own stop is already in its row.
            }
        }
    }
    return FinishStandardOutput(0);
}

} // namespace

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

    report::RegionalSettings settings = platform::SystemRegionalSettings();
    if (a.decimalSeparator)
        settings.decimalSeparator = *a.decimalSeparator;
    if (a.dateFormat)
        settings.shortDateFormat = *a.dateFormat;
    cli::WriteDefaultsWith(a, settings.decimalSeparator);

    if (!a.sweeps.empty())
        return RunSweepCommand(a, settings);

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
        // The whole run under the report's lock, as the window's runs take it.
        const report::ReportLock lock(report::ResolveReportPath(reportPath));
        report::ResultReport report(reportPath, settings);
        calc::RunCalculation(a.fields, a.type, settings, report, state, report::Today(),
                             row.values.data());
        row.status = "ok";
    } catch (const std::exception& e) {
        row.status = e.what();
        failure = platform::ErrorDisplayText(e.what());
    }

    // Machine-readable copies of the run, for scripts that must not parse the report.
    const auto writeCopy = [](const std::optional<std::string>& path, const std::string& text) {
        if (!path)
            return 0;
        const Output out = cli::OutputFile::Open(*path);
        if (!out)
            return CannotWrite(*path);
        std::fwrite(text.data(), 1, text.size(), out->stream());
        return out->Commit() ? 0 : CannotWrite(*path);
    };
    if (const int status = writeCopy(a.csvPath, cli::CsvHeader() + cli::CsvRow(row)))
        return status;
    if (const int status = writeCopy(a.jsonPath, cli::JsonObject(row) + "\n"))
        return status;

    if (!failure.empty()) {
        Say(failure);
        return FinishStandardOutput(1);
    }
    // With a table on standard output, the message goes to standard error so that
    // the output stays machine-readable.
    const bool stdoutTaken = a.csvPath == "-" || a.jsonPath == "-";
    (stdoutTaken ? std::cerr : std::cout)
        << cli::ValidUtf8(platform::SavedResultsMessage(reportPath)) << '\n';
    return FinishStandardOutput(cli::WriteDiagramOutputs(
        a, state, settings, stdoutTaken ? std::cerr : std::cout, std::cerr));
}
