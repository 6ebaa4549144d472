#pragma once

#include "study/sweep.h"

#include <cstdio>
#include <functional>

namespace tervox::study {

// Where a sweep's rows go; any may be null.
struct SweepOutput {
    std::FILE* csv = nullptr;
    std::FILE* json = nullptr;
    // Every row in grid order, as computed (a workbook); false stops the sweep as a
    // failed write does.
    std::function<bool(const calc::ResultRow&)> rows;
    // The CSV's header line; a shard after the first leaves it out, so that the
    // shards' files put end to end are the whole study's.
    bool csvHeader = true;
    // JSON Lines: one object per line, no brackets, so that files put end to end
    // are again one; otherwise one JSON array.
    bool jsonLines = false;
};

// Computes every point of the grid on `threads` threads and streams the rows to
// the output in grid order. Memory stays bounded whatever the grid's size: the
// points are done in batches of chunks, each batch written before the next starts.
// How a sweep ended.
struct SweepResult {
    bool written = true;    // false: a write to the output failed
    bool stopped = false;   // `stop` asked to end before the last point
    std::size_t points = 0; // rows written, the grid's first points in order
};

// `progress(done, total)` is called between batches. When `stop()` turns true, no
// new chunk of points is started; the rows of the points before the first chunk
// not done are written and the document is closed (a whole CSV row last, valid
// JSON), so an interrupted study still leaves a sound file.
SweepResult RunSweep(const study::SweepGrid& grid, const SweepOutput& out, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& progress = {},
                     const std::function<bool()>& stop = {});

} // namespace tervox::study
