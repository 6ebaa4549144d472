/*
 * Turns sweep arguments into axes and walks a grid of runs over them. ExpandSweepAxis reads either
 * a list or a FROM:TO:STEP range; a range is counted by CountRange and built by RangeSweepAxis,
 * which stores only FROM, STEP and the count and writes each value's text when asked. SweepGrid
 * converts the base texts once, and converts an axis's values once when the axis has at most
 * kConvertedAxisValues of them. fieldsOf splits a point's index into one digit per axis and points
 * each field at its converted value. selectShard narrows the grid by moving m_first and m_size,
 * and texts and compute add m_first to every index they are given.
 */
#include "study/sweep.h"

#include "calc/parsereal.h"
#include "text/dateformat.h"
#include "text/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tervox::study {
namespace {

// Parses one part of a FROM:TO:STEP text; a part that does not read as a number throws, and the
// message names the part ("start", "end" or "step") and the whole range.
long double NumberOf(std::string_view part, std::string_view separator, std::string_view range,
                     const char* what) {
    if (const auto v = calc::TryParseReal(part, separator))
        return *v;
    throw SweepSpecError("the " + std::string(what) + " of " + std::string(range) +
                         " is not a number");
}

} // namespace

// A list axis returns its k-th text as it stands. A range computes FROM + k * STEP afresh each
// time: with from 1.5, step 0.25 and k 3 it gives 2.25, so no rounding builds up as k grows. k is
// not checked against size().
std::string SweepAxis::text(std::size_t k) const {
    if (!list.empty())
        return list[k];
    return text::FormatNumber(from + static_cast<long double>(k) * step, separator);
}

SweepAxis ExpandSweepAxis(calc::FieldId field, std::string_view text, std::string_view separator) {
    SweepAxis axis;
    axis.field = field;
    // Any ';' or no ':' at all makes a list: "7" is a one-value list, and "1;2:3" is a list whose
    // second text is "2:3".
    if (text.find(';') != std::string_view::npos || text.find(':') == std::string_view::npos) {
        // A list of field texts, taken as they stand (a text that does not convert
        // is a point that stops, as it would in the window).
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find(';', start);
            // When end is npos, end - start runs past the text, and substr takes the rest of the
            // text.
            axis.list.emplace_back(text.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        // Only the last empty text is dropped, and only when others precede it: "" stays a list of
        // one empty text, and "a;;" keeps "a" and one empty text.
        if (axis.list.size() > 1 && axis.list.back().empty())
            axis.list.pop_back(); // "a;b;" ends the list
        return axis;
    }

    const std::size_t c1 = text.find(':');
    const std::size_t c2 = text.find(':', c1 + 1);
    // Exactly two colons are accepted: "1:2" and "1:2:3:4" both throw.
    if (c2 == std::string_view::npos || text.find(':', c2 + 1) != std::string_view::npos)
        throw SweepSpecError(std::string(text) + " is not FROM:TO:STEP");
    const long double from = NumberOf(text.substr(0, c1), separator, text, "start");
    const long double to = NumberOf(text.substr(c1 + 1, c2 - c1 - 1), separator, text, "end");
    const long double step = NumberOf(text.substr(c2 + 1), separator, text, "step");
    // Example: "0:10:2.5" has span 4 and gives 5 values: 0, 2.5, 5, 7.5 and 10.
    const RangeCount n = CountRange(from, to, step);
    switch (n.fault) {
    case RangeFault::None:
        break;
    case RangeFault::ZeroStep:
        throw SweepSpecError("the step of " + std::string(text) + " is zero");
    case RangeFault::WrongDirection:
        throw SweepSpecError("the step of " + std::string(text) + " does not lead from " +
                             "start to end");
    case RangeFault::TooMany:
        throw SweepSpecError(std::string(text) + " has too many values");
    }
    return RangeSweepAxis(field, from, step, n.count, separator);
}

RangeCount CountRange(long double from, long double to, long double step) {
    if (step == 0)
        return {RangeFault::ZeroStep};
    const long double span = (to - from) / step;
    if (!(span >= 0)) // away from TO, also by an infinite span
        return {RangeFault::WrongDirection};
    if (span >= kMaxRangeValues) // also an infinite span: TO - FROM beyond the range
        return {RangeFault::TooMany};
    // A step that lands on TO up to rounding still reaches it.
    const long double count =
        std::floor(span * (1 + 64 * std::numeric_limits<long double>::epsilon())) + 1;
    // The scaling can lift a span just under kMaxRangeValues up to it, which would give one value
    // more than allowed.
    if (count > kMaxRangeValues)
        return {RangeFault::TooMany};
    return {RangeFault::None, static_cast<std::size_t>(count)};
}

// The count is not checked here; callers pass the count from CountRange. list stays empty, and
// that is what makes size() and text() treat the axis as a range.
SweepAxis RangeSweepAxis(calc::FieldId field, long double from, long double step, std::size_t count,
                         std::string_view separator) {
    SweepAxis axis;
    axis.field = field;
    axis.from = from;
    axis.step = step;
    axis.rangeSize = count;
    axis.separator = separator;
    return axis;
}

// m_dateText is fixed here, so every point of the grid gets the same date, whenever it is
// computed.
SweepGrid::SweepGrid(const calc::FieldTexts& base, calc::EngineType type,
                     std::vector<SweepAxis> axes, const text::RegionalSettings& settings)
    : m_type(type), m_base(base), m_axes(std::move(axes)), m_separator(settings.decimalSeparator),
      m_dateText(text::FormatDate(text::Today(), settings.shortDateFormat)) {
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto id = static_cast<calc::FieldId>(i);
        m_baseParsed[i] = calc::ParseField(id, base.text(id), settings.decimalSeparator);
    }
    if (m_axes.size() > kMaxAxes)
        throw SweepSpecError("a grid has at most " + std::to_string(kMaxAxes) + " axes");
    for (const SweepAxis& axis : m_axes) {
        const std::size_t n = axis.size();
        if (n == 0)
            throw SweepSpecError(
                "a sweep of " +
                std::string(calc::kFieldNames[static_cast<std::size_t>(axis.field)]) +
                " has no values");
        std::vector<calc::ParsedField> parsed;
        // An axis longer than kConvertedAxisValues keeps an empty vector, and fieldsOf takes that
        // emptiness as the sign to convert its values point by point.
        if (n <= kConvertedAxisValues) {
            parsed.reserve(n);
            for (std::size_t k = 0; k < n; ++k)
                parsed.push_back(ParseField(axis.field, axis.text(k), m_separator));
        }
        m_axisParsed.push_back(std::move(parsed));
        // Checked before multiplying: n is at least 1 here, and dividing the maximum by n tells
        // whether m_size * n would wrap.
        if (m_size > std::numeric_limits<std::size_t>::max() / n)
            throw SweepSpecError("the grid has too many points");
        m_size *= n;
    }
    // m_gridSize keeps the whole count, so selectShard, which overwrites m_size, still splits the
    // full grid, even when it is called again.
    m_gridSize = m_size;
}

void SweepGrid::selectShard(std::size_t k, std::size_t n) {
    if (n == 0 || k >= n)
        throw SweepSpecError("shard " + std::to_string(k) + "/" + std::to_string(n) +
                             ": K counts from 0 and must be below N");
    // Quotient and remainder rather than total * k / n, which could overflow.
    const std::size_t each = m_gridSize / n, extra = m_gridSize % n;
    // Example: 10 points in 3 parts gives each 3 and extra 1. Part 0 holds points 0 to 3 (4
    // points), part 1 starts at 4 and part 2 at 7, with 3 points each.
    m_first = k * each + std::min(k, extra);
    m_size = each + (k < extra ? 1 : 0);
}

calc::ParsedFieldRefs SweepGrid::fieldsOf(std::size_t index, Scratch& scratch) const {
    calc::ParsedFieldRefs refs;
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        refs[i] = &m_baseParsed[i];
    // Mixed radix, the last axis fastest. In 32 bits while the index fits: a 64-bit
    // division costs several times as much, and there is one per axis.
    std::array<std::size_t, kMaxAxes> digit; // one per axis, each set below
    // Digits come from the last axis first. With axes of 3 and 4 values, index 7 gives digit[1] =
    // 3, then index 1 gives digit[0] = 1.
    for (std::size_t a = m_axes.size(); a-- > 0;) {
        const std::size_t n = m_axes[a].size();
        constexpr std::size_t kMax32 = std::numeric_limits<std::uint32_t>::max();
        if (index <= kMax32 && n <= kMax32) {
            const auto index32 = static_cast<std::uint32_t>(index);
            const auto n32 = static_cast<std::uint32_t>(n);
            digit[a] = index32 % n32;
            index = index32 / n32;
        } else {
            digit[a] = index % n;
            index /= n;
        }
    }
    // A field swept on two axes takes its value from the later one.
    for (std::size_t a = 0; a < m_axes.size(); ++a) {
        const SweepAxis& axis = m_axes[a];
        const calc::ParsedField* f;
        // Per-point conversions go into the caller's scratch, one slot per axis, so the returned
        // pointers stay valid only while that scratch lives.
        if (!m_axisParsed[a].empty()) {
            f = &m_axisParsed[a][digit[a]];
        } else {
            if (!scratch)
                scratch.emplace();
            (*scratch)[a] = ParseField(axis.field, axis.text(digit[a]), m_separator);
            f = &(*scratch)[a];
        }
        refs[static_cast<std::size_t>(axis.field)] = f;
    }
    return refs;
}

// index counts within the selected part. Range values appear as FormatNumber wrote them, not as
// the user typed them.
calc::FieldTexts SweepGrid::texts(std::size_t index) const {
    calc::FieldTexts t = m_base;
    Scratch scratch;
    const calc::ParsedFieldRefs refs = fieldsOf(m_first + index, scratch);
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        t.text(static_cast<calc::FieldId>(i)) = refs[i]->text;
    return t;
}

// Each call has its own Scratch and, without kept, its own CalcState, and only reads the grid's
// members; this is what lets threads share one grid. A point that throws gets the exception's text
// as its status, and values it never reached stay as clearValues left them.
void SweepGrid::compute(std::size_t index, calc::ResultRow& row, calc::CalcState* kept) const {
    Scratch scratch;
    const calc::ParsedFieldRefs refs = fieldsOf(m_first + index, scratch);
    row.type = m_type;
    row.clearValues();
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        row.inputs[i] = refs[i]->value;

    // A point has no report of its own: the writer only keeps the values.
    calc::CalcState local;
    calc::CalcState& state = kept ? *kept : local;
    calc::EntryWriter out(row.values.data());
    try {
        ReadParsedInput(refs, m_type, state);
        ComputeRun(m_type, state, m_dateText, out);
        row.status = "ok";
    } catch (const std::exception& e) {
        row.status = e.what();
    }
}

} // namespace tervox::study
