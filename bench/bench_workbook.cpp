// Design studies as spreadsheet workbooks: rows written per second on one thread,
// the package closed at the end of every workbook (its compression is part of the
// cost), with and without computing the points.
#include "study/studyworkbook.h"
#include "study/sweep.h"

#include "studygrids.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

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

} // namespace

BENCHMARK_MAIN();
