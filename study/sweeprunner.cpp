/*
 * Computes a grid's points on several threads and writes them in grid order. Each batch fills up
 * to threads * kChunksPerThread chunks of kChunkPoints consecutive points. Threads take chunks
 * through a shared atomic counter, and each chunk renders its own CSV, JSON and rows. After the
 * threads join, the calling thread writes the chunks in order, so memory is bounded by one batch
 * whatever the grid's size.
 */
#include "study/sweeprunner.h"

#include "study/tableoutput.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tervox::study {
namespace {

constexpr std::size_t kChunkPoints = 512;   // points one thread does at a time
constexpr std::size_t kChunksPerThread = 4; // chunks per thread in one batch

struct Chunk {
    std::size_t first = 0, last = 0;
    std::string csv, json;
    std::vector<calc::ResultRow> rows; // only for a row sink
    bool done = false;
    // A chunk is done by one thread at a time, and its slot is reused batch after
    // batch: the writer's texts of the study's repeated numbers carry over.
    TableWriter writer;
};

// i != 0 is the point's index within the grid or part, so only its very first JSON object has no
// leading comma, and the chunks' texts join into one array.
void ComputeChunk(const study::SweepGrid& grid, const SweepOutput& out, Chunk& chunk) {
    chunk.csv.clear();
    chunk.json.clear();
    chunk.rows.resize(out.rows ? chunk.last - chunk.first : 0);
    calc::ResultRow row;
    for (std::size_t i = chunk.first; i < chunk.last; ++i) {
        grid.compute(i, row);
        if (out.csv)
            chunk.writer.appendCsvRow(chunk.csv, row);
        if (out.json) {
            if (i != 0 && !out.jsonLines)
                chunk.json += ",\n";
            chunk.writer.appendJsonObject(chunk.json, row);
            if (out.jsonLines)
                chunk.json += '\n';
        }
        if (out.rows)
            chunk.rows[i - chunk.first] = row;
    }
}

// A null file or an empty text counts as written, so an unused output never fails the sweep.
bool Write(std::FILE* f, const std::string& text) {
    return !f || text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

} // namespace

SweepResult RunSweep(const study::SweepGrid& grid, const SweepOutput& out, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& progress,
                     const std::function<bool()>& stop) {
    threads = std::max(1u, threads);
    const std::size_t total = grid.size();
    const auto stopAsked = [&] { return stop && stop(); };
    SweepResult result;
    bool& ok = result.written;
    // The header and the opening bracket go out before any point is computed, so a failing first
    // write ends the sweep with no work done.
    ok = (!out.csvHeader || Write(out.csv, CsvHeader())) &&
         (out.jsonLines || Write(out.json, "[\n"));

    // The slots are reused for every batch, so their strings, rows and writers keep what they have
    // already allocated.
    std::vector<Chunk> batch(threads * kChunksPerThread);
    for (std::size_t done = 0; ok && !result.stopped && done < total;) {
        std::size_t chunks = 0;
        for (Chunk& c : batch) {
            if (done >= total)
                break;
            c.first = done;
            c.last = std::min(total, done + kChunkPoints);
            c.done = false;
            done = c.last;
            ++chunks;
        }
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            // stopAsked is tested before fetch_add, so a worker claims a chunk only when no stop
            // is asked, and every claimed chunk runs to its end.
            for (std::size_t k; !stopAsked() && (k = next.fetch_add(1)) < chunks;) {
                ComputeChunk(grid, out, batch[k]);
                batch[k].done = true;
            }
        };
        {
            // The jthreads join when this block ends, so the done flags and texts below are read
            // only after every worker has finished. The calling thread works too, making n threads
            // in all.
            std::vector<std::jthread> workers;
            const unsigned n = static_cast<unsigned>(std::min<std::size_t>(threads, chunks));
            for (unsigned t = 1; t < n; ++t)
                workers.emplace_back(work);
            work();
        }
        // Rows in grid order: up to the first chunk a stop left undone.
        for (std::size_t k = 0; ok && k < chunks; ++k) {
            // Chunks are claimed in counter order and every claimed one is finished, so the undone
            // chunks are an unclaimed tail of the batch, and the rows written stay contiguous.
            if (!batch[k].done) {
                result.stopped = true;
                break;
            }
            ok = Write(out.csv, batch[k].csv) && Write(out.json, batch[k].json);
            for (std::size_t r = 0; ok && r < batch[k].rows.size(); ++r)
                ok = out.rows(batch[k].rows[r]);
            // points counts within the selected part, since chunk indexes do.
            result.points = batch[k].last;
        }
        if (progress)
            progress(result.points, total);
        // A stop asked after the last batch is not counted as stopped.
        if (done < total && stopAsked())
            result.stopped = true;
    }
    // The closing bracket is written after a stop too, as long as no write has failed.
    if (ok && !out.jsonLines)
        ok = Write(out.json, "\n]\n");
    return result;
}

} // namespace tervox::study
