// Design studies on one thread: points computed per second, points computed and
// written as CSV rows and as JSON objects per second, and the shortest text of one
// number, std::to_chars against tervox::text::WriteShortest, on the numbers of such a study.
#include "study/sweep.h"
#include "study/tableoutput.h"
#include "text/shortestext.h"

#include "studygrids.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace tervox;

using bench::MakeGrid;
using bench::MakeGridOfVaryingPowers;

void ComputePoints(benchmark::State& st, const tervox::study::SweepGrid& grid) {
    calc::ResultRow row;
    std::size_t i = 0;
    for (auto _ : st) {
        grid.compute(i, row);
        benchmark::DoNotOptimize(row.values.data());
        i = (i + 1) % grid.size();
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
}

void BM_SweepPointComputed(benchmark::State& st) {
    ComputePoints(st, MakeGrid());
}
BENCHMARK(BM_SweepPointComputed);

void BM_SweepPointComputedVaryingPowers(benchmark::State& st) {
    ComputePoints(st, MakeGridOfVaryingPowers());
}
BENCHMARK(BM_SweepPointComputedVaryingPowers);

// Points computed and written as the sweep writes them: rows appended to a chunk's
// buffer by one writer, the buffer emptied every 512 points (a chunk).
template <typename Append>
void WritePoints(benchmark::State& st, const tervox::study::SweepGrid& grid, Append append) {
    calc::ResultRow row;
    tervox::study::TableWriter writer;
    std::string chunk;
    std::size_t i = 0, bytes = 0;
    for (auto _ : st) {
        grid.compute(i, row);
        append(writer, chunk, row);
        if (i % 512 == 511) {
            bytes += chunk.size();
            benchmark::DoNotOptimize(chunk.data());
            chunk.clear();
        }
        i = (i + 1) % grid.size();
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
    st.SetBytesProcessed(static_cast<std::int64_t>(bytes + chunk.size()));
}

void AppendCsv(tervox::study::TableWriter& w, std::string& out, const calc::ResultRow& row) {
    w.appendCsvRow(out, row);
}

void AppendJson(tervox::study::TableWriter& w, std::string& out, const calc::ResultRow& row) {
    out += ",\n";
    w.appendJsonObject(out, row);
}

void BM_SweepPointAsCsv(benchmark::State& st) {
    WritePoints(st, MakeGrid(), AppendCsv);
}
BENCHMARK(BM_SweepPointAsCsv);

void BM_SweepPointAsJson(benchmark::State& st) {
    WritePoints(st, MakeGrid(), AppendJson);
}
BENCHMARK(BM_SweepPointAsJson);

// Where most numbers of a row change from point to point, and fewer texts repeat.
void BM_SweepPointAsCsvVaryingPowers(benchmark::State& st) {
    WritePoints(st, MakeGridOfVaryingPowers(), AppendCsv);
}
BENCHMARK(BM_SweepPointAsCsvVaryingPowers);

void BM_SweepPointAsJsonVaryingPowers(benchmark::State& st) {
    WritePoints(st, MakeGridOfVaryingPowers(), AppendJson);
}
BENCHMARK(BM_SweepPointAsJsonVaryingPowers);

// A row on its own, as a single run writes it (no texts carried over).
void BM_SingleRowAsCsv(benchmark::State& st) {
    const tervox::study::SweepGrid grid = MakeGrid();
    calc::ResultRow row;
    grid.compute(1234, row);
    for (auto _ : st) {
        std::string line = tervox::study::CsvRow(row);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_SingleRowAsCsv);

// Every number of the study's first 4096 rows in row order (inputs, then the
// quantities), as the writers meet them.
std::vector<long double> StudyNumbers() {
    const tervox::study::SweepGrid grid = MakeGrid();
    std::vector<long double> numbers;
    calc::ResultRow row;
    for (std::size_t i = 0; i < 4096; ++i) {
        grid.compute(i * 37 % grid.size(), row);
        for (const auto& input : row.inputs)
            if (input)
                numbers.push_back(*input);
        for (const long double v : row.values)
            if (!std::isnan(v))
                numbers.push_back(v);
    }
    return numbers;
}

template <typename Write> void WriteNumbers(benchmark::State& st, Write write) {
    const std::vector<long double> numbers = StudyNumbers();
    char buf[tervox::text::kShortestTextSize];
    std::size_t i = 0;
    for (auto _ : st) {
        char* end = write(buf, numbers[i]);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
        i = i + 1 == numbers.size() ? 0 : i + 1;
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()));
    std::size_t inRange = 0;
    for (const long double v : numbers)
        inRange += tervox::text::WriteShortestInRange(buf, v) != nullptr ? 1 : 0;
    st.counters["in_range"] = static_cast<double>(inRange) / static_cast<double>(numbers.size());
}

void BM_NumberTextToChars(benchmark::State& st) {
    WriteNumbers(st, [](char* buf, long double v) {
        return std::to_chars(buf, buf + tervox::text::kShortestTextSize, v).ptr;
    });
}
BENCHMARK(BM_NumberTextToChars);

void BM_NumberTextShortest(benchmark::State& st) {
    WriteNumbers(st, [](char* buf, long double v) { return tervox::text::WriteShortest(buf, v); });
}
BENCHMARK(BM_NumberTextShortest);

} // namespace

BENCHMARK_MAIN();
