#pragma once

#include "calc/resultrow.h"
#include "calc/runcalculation.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervox::study {

// A sweep argument that cannot be expanded; the message says why.
class SweepSpecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values one input takes in a design study, as field texts: a list of texts,
// or a range whose k-th value (FROM + k * STEP, so no error accumulates) is
// written out only when asked for, so that a long range costs no memory.
struct SweepAxis {
    calc::FieldId field;
    std::vector<std::string> list;
    long double from = 0, step = 0;
    std::size_t rangeSize = 0;
    std::string separator;

    std::size_t size() const { return list.empty() ? rangeSize : list.size(); }
    std::string text(std::size_t k) const;
};

// Reads "FROM:TO:STEP" (FROM, FROM + STEP, ... up to TO) or "v1;v2;v3" (the texts
// as they stand). Numbers are read and written with the separator given.
SweepAxis ExpandSweepAxis(calc::FieldId field, std::string_view text, std::string_view separator);

// Why a range FROM, FROM + STEP, ... up to TO cannot be swept.
enum class RangeFault { None, ZeroStep, WrongDirection, TooMany };

// A range counted: how many values it has (a step that lands on TO up to rounding
// still reaches it), or its fault: a zero step, a step that leads away from TO, or
// more than kMaxRangeValues values. Both the command line's ranges and the window's
// studies are counted here; each says the fault in its own words.
struct RangeCount {
    RangeFault fault = RangeFault::None;
    std::size_t count = 0; // with no fault: at least 1
};
inline constexpr std::size_t kMaxRangeValues = 100'000'000;
RangeCount CountRange(long double from, long double to, long double step);

// The axis of a range already counted, its values written with the separator given.
SweepAxis RangeSweepAxis(calc::FieldId field, long double from, long double step, std::size_t count,
                         std::string_view separator);

// A grid of runs: the base field texts with every combination of the axes' values
// (the last axis varies fastest). Each point is a run of its own from a fresh
// state, with the run's reading order, faults and messages; the texts are
// converted once per distinct value, so a point costs only its arithmetic.
class SweepGrid {
public:
    static constexpr std::size_t kMaxAxes = 32;

    SweepGrid(const calc::FieldTexts& base, calc::EngineType type, std::vector<SweepAxis> axes,
              const text::RegionalSettings& settings);

    // Number of points; throws SweepSpecError when the grid is beyond counting.
    std::size_t size() const { return m_size; }
    const std::vector<SweepAxis>& axes() const { return m_axes; }

    // Narrows the grid to the K-th of N contiguous parts in grid order, K counted
    // from 0; the first (points % N) parts hold one point more, so the parts differ
    // by one point at most and, taken in order, are the whole grid. Afterwards
    // size(), texts() and compute() count within the part. Throws SweepSpecError
    // when N is 0 or K is not below N.
    void selectShard(std::size_t k, std::size_t n);
    // The whole grid's number of points, and the index in it of the part's first.
    std::size_t gridSize() const { return m_gridSize; }
    std::size_t firstPoint() const { return m_first; }

    // The field texts of a point, as a run in the window would have them.
    calc::FieldTexts texts(std::size_t index) const;

    // Computes one point. Safe to call from several threads at once. With `state`, the
    // run's state is kept there (for what is computed over the point's run after it).
    void compute(std::size_t index, calc::ResultRow& row, calc::CalcState* state = nullptr) const;

private:
    // The conversions of a long axis's values, made point by point; built only for
    // a grid that has such an axis (32 strings are a tenth of a point's work).
    using Scratch = std::optional<std::array<calc::ParsedField, kMaxAxes>>;
    calc::ParsedFieldRefs fieldsOf(std::size_t index, Scratch& scratch) const;

    calc::EngineType m_type;
    calc::FieldTexts m_base;
    std::vector<SweepAxis> m_axes;
    // Axes up to this many values are converted once; longer ones point by point.
    static constexpr std::size_t kConvertedAxisValues = 4096;

    std::array<calc::ParsedField, calc::kFieldCount> m_baseParsed;
    std::vector<std::vector<calc::ParsedField>> m_axisParsed; // empty for a long range
    std::string m_separator;
    std::string m_dateText;
    std::size_t m_size = 1;
    std::size_t m_gridSize = 1;
    std::size_t m_first = 0;
};

} // namespace tervox::study
