// Design studies as spreadsheet workbooks: rows written per second on one thread,
// the package closed at the end of every workbook (its compression is part of the
// cost), with and without computing the points.
#include "study/studyworkbook.h"
#include "study/sweep.h"

#include "studygrids.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using namespace tervox;

constexpr std::size_t kRows = 20000; // rows of one workbook

using bench::MakeGrid;

std::string WorkbookPath() {
    return (std::filesystem::temp_directory_path() /
            ("tervox_bench_" + std::to_string(::getpid()) + ".xlsx"))
        .string();
}

// Writes kRows rows, each from `row(i)`, into a fresh workbook and closes it.
template <typename Row> void WriteWorkbook(benchmark::State& st, Row&& row) {
    const std::string path = WorkbookPath();
    for (auto _ : st) {
        auto book = tervox::study::StudyWorkbook::Create(path, "study", kRows, {});
        for (std::size_t i = 0; i < kRows; ++i)
            if (!book->addRow(row(i)))
                st.SkipWithError("a row could not be written");
        if (!book->close())
            st.SkipWithError(book->error().c_str());
    }
    std::filesystem::remove(path);
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * kRows));
}

// Rows computed beforehand: the workbook's own cost per row.
void BM_WorkbookRowWritten(benchmark::State& st) {
    const tervox::study::SweepGrid grid = MakeGrid();
    std::vector<calc::ResultRow> rows(1024);
    for (std::size_t i = 0; i < rows.size(); ++i)
        grid.compute(i * 7, rows[i]);
    WriteWorkbook(st,
                  [&](std::size_t i) -> const calc::ResultRow& { return rows[i % rows.size()]; });
}
BENCHMARK(BM_WorkbookRowWritten)->Unit(benchmark::kMillisecond);

// A point computed and written, as tervox-calc --xlsx does on one thread.
void BM_WorkbookPointComputedAndWritten(benchmark::State& st) {
    const tervox::study::SweepGrid grid = MakeGrid();
    calc::ResultRow row;
    WriteWorkbook(st, [&](std::size_t i) -> const calc::ResultRow& {
        grid.compute(i % grid.size(), row);
        return row;
    });
}
BENCHMARK(BM_WorkbookPointComputedAndWritten)->Unit(benchmark::kMillisecond);

// Closing a workbook after N rows, as a study stopped by Ctrl+C does: the rows are
// already packed, so the close costs about the same after 1,000 rows as after
// 100,000.
void BM_WorkbookClosedAfterRows(benchmark::State& st) {
    const tervox::study::SweepGrid grid = MakeGrid();
    std::vector<calc::ResultRow> rows(256);
    for (std::size_t i = 0; i < rows.size(); ++i)
        grid.compute(i * 7, rows[i]);
    const std::string path = WorkbookPath();
    const auto n = static_cast<std::size_t>(st.range(0));
    for (auto _ : st) {
        st.PauseTiming();
        auto book = tervox::study::StudyWorkbook::Create(path, "study", n, {});
        for (std::size_t i = 0; i < n; ++i)
            if (!book->addRow(rows[i % rows.size()]))
                st.SkipWithError("a row could not be written");
        st.ResumeTiming();
        if (!book->close())
            st.SkipWithError(book->error().c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WorkbookClosedAfterRows)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("rows")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
