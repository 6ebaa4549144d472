// The cost of a calculation run: computed in memory with every number formatted
// (the run's own work), and whole, with the report file read and replaced, also
// when the file has grown large with other entries.
#include "calc/powerext.h"
#include "calc/runcalculation.h"
#include "report/resultreport.h"
#include "text/numberformat.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

using namespace tervox;

const tervox::text::RegionalSettings kSettings{",", "dd.MM.yyyy"};

// Formats every number as the report would, and keeps nothing.
class FormattingSink final : public report::ResultSink {
public:
    void WriteEntry(std::string_view, std::string_view, std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void WriteNumber(std::string_view, std::string_view, long double value) override {
        std::string text = tervox::text::FormatNumber(value, ",");
        benchmark::DoNotOptimize(text.data());
    }
};

// The engine type of a benchmark's argument: 1 for gasoline, 0 for diesel.
calc::EngineType TypeOf(const benchmark::State& st) {
    return st.range(0) != 0 ? calc::EngineType::Gasoline : calc::EngineType::Diesel;
}

void BM_RunInMemory(benchmark::State& st) {
    const calc::EngineType type = TypeOf(st);
    calc::FieldTexts texts;
    calc::CalcState state;
    FormattingSink sink;
    for (auto _ : st)
        calc::RunCalculation(texts, type, kSettings, sink, state, {2026, 3, 5});
}
BENCHMARK(BM_RunInMemory)->Arg(0)->Arg(1)->ArgName("gasoline");

// Argument 1: megabytes of other entries already in the report.
void BM_RunToReportFile(benchmark::State& st) {
    const calc::EngineType type = TypeOf(st);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tervox_bench_" + std::to_string(::getpid())) /
                                       "result.txt";
    std::filesystem::create_directories(path.parent_path());
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Other]\r\n";
        const std::string line(62, 'x');
        for (long i = 0, n = st.range(1) * 1024 * 1024 / 64; i < n; ++i)
            out << line << "\r\n";
    }
    calc::FieldTexts texts;
    calc::CalcState state;
    for (auto _ : st) {
        report::ResultReport report(path.string(), kSettings);
        calc::RunCalculation(texts, type, kSettings, report, state, {2026, 3, 5});
        report.Save();
    }
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_RunToReportFile)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 10})
    ->ArgNames({"gasoline", "other_MB"})
    ->Unit(benchmark::kMillisecond);

void BM_FormatNumber(benchmark::State& st) {
    long double v = 0.961314855516948123L;
    for (auto _ : st) {
        std::string text = tervox::text::FormatNumber(v, ",");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FormatNumber);

// A power computed: a thousand bases in turn, more than PowerExt remembers.
void BM_PowerExtFractional(benchmark::State& st) {
    std::vector<calc::Ext> bases;
    for (int i = 0; i < 1024; ++i)
        bases.emplace_back(16 + i * 0.001L);
    const calc::Ext exponent(1.37L);
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(calc::PowerExt(bases[i], exponent));
        i = (i + 1) % bases.size();
    }
}
BENCHMARK(BM_PowerExtFractional);

// The same power again, as a design study asks for most of a run's powers.
void BM_PowerExtRepeated(benchmark::State& st) {
    calc::Ext base(16), exponent(1.37L);
    for (auto _ : st) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(calc::PowerExt(base, exponent));
    }
}
BENCHMARK(BM_PowerExtRepeated);

} // namespace

BENCHMARK_MAIN();
