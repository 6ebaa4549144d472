// Design-study grids: every point must be exactly the run the window would make
// with the same texts.
#include "calc/runcalculation.h"
#include "common/recordingsink.h"
#include "study/sweep.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace tervox;
using calc::FieldId;

// Decimal comma and day-first dates; the same settings go to every grid and to RunRow, so a text
// such as "1,5" is read the same way on both sides of each comparison.
const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};
constexpr calc::EngineType kGasoline = calc::EngineType::Gasoline;
constexpr calc::EngineType kDiesel = calc::EngineType::Diesel;

// The row a run in the window gives for these texts.
calc::ResultRow RunRow(const calc::FieldTexts& texts, calc::EngineType type) {
    // Each call gets a fresh sink and CalcState, so no run sees what an earlier one left. Values
    // are written straight into row.values, so anything RunCalculation stored before throwing
    // stays there and is compared too.
    calc::ResultRow row;
    test::RecordingSink sink;
    calc::CalcState state;
    try {
        calc::RunCalculation(texts, type, kComma, sink, state, tervox::text::Today(),
                             row.values.data());
        row.status = "ok";
    } catch (const std::exception& e) {
        // The exception message becomes the status verbatim; the grid tests compare these strings
        // exactly, e.g. "Floating point division by zero".
        row.status = e.what();
    }
    return row;
}

// Compares status and entries 1 to kReportEntryCount; entry 0 is never checked. NaN never equals
// NaN, so two NaNs count as a match, while NaN against 0 fails.
void ExpectSameValues(const calc::ResultRow& a, const calc::ResultRow& b) {
    EXPECT_EQ(a.status, b.status);
    for (int no = 1; no <= calc::kReportEntryCount; ++no) {
        const long double x = a.values[static_cast<std::size_t>(no)];
        const long double y = b.values[static_cast<std::size_t>(no)];
        if (std::isnan(x) || std::isnan(y))
            EXPECT_EQ(std::isnan(x), std::isnan(y)) << "entry " << no;
        else
            EXPECT_EQ(x, y) << "entry " << no; // bit for bit, not nearly
    }
}

TEST(Sweep, OnePointIsExactlyTheRun) {
    for (const calc::EngineType type : {kDiesel, kGasoline}) {
        // Empty texts and no axes give a grid of exactly one point, built from the default texts.
        const tervox::study::SweepGrid grid({}, type, {}, kComma);
        ASSERT_EQ(grid.size(), 1u);
        calc::ResultRow row;
        grid.compute(0, row);
        ExpectSameValues(row, RunRow({}, type));
        EXPECT_EQ(row.type, type);
        EXPECT_EQ(row.status, "ok");
        // The input is optional and is only set if the run read it; for the default texts it holds
        // 1.5.
        EXPECT_EQ(*row.inputs[static_cast<std::size_t>(FieldId::Izbytokvoz)], 1.5L);
    }
}

TEST(Sweep, FailingMiddlePointsKeepTheirMessagesAndTheOthersGoOn) {
    // A three-text list and the range 1,3:1,7:0,2, which gives 1,3 1,5 1,7, so the grid has 3 × 3
    // = 9 points.
    std::vector<tervox::study::SweepAxis> axes{
        tervox::study::ExpandSweepAxis(FieldId::StSzhatia, "18;1;16", ","),
        tervox::study::ExpandSweepAxis(FieldId::Izbytokvoz, "1,3:1,7:0,2", ","),
    };
    const tervox::study::SweepGrid grid({}, kDiesel, axes, kComma);
    ASSERT_EQ(grid.size(), 9u);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        calc::ResultRow row;
        grid.compute(i, row);
        const calc::FieldTexts texts = grid.texts(i);
        ExpectSameValues(row, RunRow(texts, kDiesel));
        // In the diesel run a compression ratio of "1" divides by zero; the other two ratios must
        // still give "ok".
        if (texts.StSzhatia == "1")
            EXPECT_EQ(row.status, "Floating point division by zero") << i;
        else
            EXPECT_EQ(row.status, "ok") << i;
    }
    // Index 4 = 1 × 3 + 1, so it is the second text of each axis: "1" and "1,5".
    EXPECT_EQ(grid.texts(4).StSzhatia, "1");
    EXPECT_EQ(grid.texts(4).Izbytokvoz, "1,5"); // the last axis varies fastest
}

// Eight points with index = roh × 4 + Izbytokvoz × 2 + koefa. Each point's status must match the
// direct run, including which failure comes first.
TEST(Sweep, StopsWhereTheRunWouldAndNamesTheSameField) {
    // A text that does not convert against a zero roh: the run's reading order
    // decides (Izbytokvoz is read before delta is formed, koefa after).
    std::vector<tervox::study::SweepAxis> axes{
        tervox::study::ExpandSweepAxis(FieldId::roh, "0;1,47", ","),
        tervox::study::ExpandSweepAxis(FieldId::Izbytokvoz, "x;1,5", ","),
        tervox::study::ExpandSweepAxis(FieldId::koefa, "y;0,089", ","),
    };
    const tervox::study::SweepGrid grid({}, kGasoline, axes, kComma);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        calc::ResultRow row;
        grid.compute(i, row);
        ExpectSameValues(row, RunRow(grid.texts(i), kGasoline));
    }
    // One row is reused for two points, so the second compute must replace the first one's status
    // and inputs.
    calc::ResultRow row;
    // 0 × 4 + 1 × 2 + 0 = 2. The zero roh fails before the bad koefa is read.
    grid.compute(2, row); // roh 0, Izbytokvoz 1,5, koefa y
    EXPECT_EQ(row.status, "Floating point division by zero");
    // 1 × 4 + 0 × 2 + 1 = 5. Reading "x" fails before delta is formed, and the unread input stays
    // empty.
    grid.compute(5, row); // roh 1,47, Izbytokvoz x, koefa 0,089
    EXPECT_EQ(row.status, "'x' is not a valid floating point value");
    EXPECT_FALSE(row.inputs[static_cast<std::size_t>(FieldId::Izbytokvoz)].has_value());
}

struct AxisCase {
    const char* text;
    std::vector<std::string> texts;
};

// A range gives FROM + k × STEP while it has not passed TO, going either way. 1:2:0,3 stops at
// 1,9, and FROM = TO gives one value. A list or a single text is kept exactly as typed.
const AxisCase kAxisCases[] = {
    {"14:18:1", {"14", "15", "16", "17", "18"}},
    {"0,1:0,3:0,1", {"0,1", "0,2", "0,3"}}, // no drift: each value is FROM + k * STEP
    {"1,8:1,2:-0,2", {"1,8", "1,6", "1,4", "1,2"}},
    {"5:5:1", {"5"}},
    {"1:2:0,3", {"1", "1,3", "1,6", "1,9"}},
    {"16;1;18", {"16", "1", "18"}},
    {"abc;1,5", {"abc", "1,5"}}, // a list keeps its texts as typed
    {"7", {"7"}},
};

class SweepAxisTable : public ::testing::TestWithParam<AxisCase> {};

// Collects the axis's texts in index order so the whole expansion can be compared in one check.
std::vector<std::string> Texts(const tervox::study::SweepAxis& axis) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < axis.size(); ++k)
        out.push_back(axis.text(k));
    return out;
}

TEST_P(SweepAxisTable, ExpandsIntoFieldTexts) {
    EXPECT_EQ(Texts(tervox::study::ExpandSweepAxis(FieldId::StSzhatia, GetParam().text, ",")),
              GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Specs, SweepAxisTable, ::testing::ValuesIn(kAxisCases));

// Rejected specs: only two parts, a part that is no number, a zero step, a step away from TO, four
// parts, and spans with far too many values. 100000000000 values is beyond the 100,000,000 limit
// that kRangeCases shows.
TEST(Sweep, MalformedRangesAreRejectedWithAReason) {
    for (const char* text : {"1:2", "a:2:1", "1:b:1", "1:2:c", "1:2:0", "2:1:1", "1:2:3:4",
                             "0:1e4000:1e-4000", "0:100000000000:1"}) {
        EXPECT_THROW(tervox::study::ExpandSweepAxis(FieldId::StSzhatia, text, ","),
                     tervox::study::SweepSpecError)
            << text;
    }
    // The separator is the third argument: "1.5" fails under "," but is read under ".".
    EXPECT_THROW(tervox::study::ExpandSweepAxis(FieldId::StSzhatia, "1.5:2:1", ","),
                 tervox::study::SweepSpecError);
    EXPECT_EQ(Texts(tervox::study::ExpandSweepAxis(FieldId::StSzhatia, "1.5:2.5:1", ".")),
              (std::vector<std::string>{"1.5", "2.5"}));
}

// 1000:6000:1 gives 6000 − 1000 + 1 = 5001 values, and index i must convert to exactly 1000 + i.
TEST(Sweep, LongRangesAreConvertedPointByPointWithTheSameResults) {
    // 5001 values: beyond what the grid converts up front.
    const tervox::study::SweepGrid grid(
        {}, kDiesel, {tervox::study::ExpandSweepAxis(FieldId::Chastota, "1000:6000:1", ",")},
        kComma);
    ASSERT_EQ(grid.size(), 5001u);
    // The first, a middle and the last point.
    for (const std::size_t i : {0u, 1300u, 5000u}) {
        calc::ResultRow row;
        grid.compute(i, row);
        ExpectSameValues(row, RunRow(grid.texts(i), kDiesel));
        EXPECT_EQ(*row.inputs[static_cast<std::size_t>(FieldId::Chastota)], 1000.0L + i);
    }
}

TEST(Sweep, GridSizeIsTheProductOfTheAxes) {
    std::vector<tervox::study::SweepAxis> axes{
        tervox::study::ExpandSweepAxis(FieldId::Chastota, "1000:5000:100", ","),
        tervox::study::ExpandSweepAxis(FieldId::StSzhatia, "14:22:1", ",")};
    const tervox::study::SweepGrid grid({}, kDiesel, axes, kComma);
    // (5000 − 1000) / 100 + 1 = 41 and 22 − 14 + 1 = 9.
    EXPECT_EQ(grid.size(), 41u * 9u);
}

// count is only checked when fault is None.
struct RangeCase {
    long double from, to, step;
    tervox::study::RangeFault fault;
    std::size_t count;
};

// The ranges of both the command line and the window's studies.
const RangeCase kRangeCases[] = {
    {14, 18, 1, tervox::study::RangeFault::None, 5},
    {18, 14, -1, tervox::study::RangeFault::None, 5},
    {5, 5, 1, tervox::study::RangeFault::None, 1},
    {0.1L, 0.3L, 0.1L, tervox::study::RangeFault::None, 3}, // lands on TO only up to rounding
    {1, 2, 0.3L, tervox::study::RangeFault::None, 4},       // stops short of TO
    {0, 99'999'999, 1, tervox::study::RangeFault::None, 100'000'000},
    {14, 18, 0, tervox::study::RangeFault::ZeroStep, 0},
    {18, 14, 1, tervox::study::RangeFault::WrongDirection, 0},
    {14, 18, -1, tervox::study::RangeFault::WrongDirection, 0},
    {0, 100'000'000, 1, tervox::study::RangeFault::TooMany, 0},
    // TO - FROM beyond the extended range: an infinite span, too many one way and the
    // wrong direction the other.
    {-1e4932L, 1e4932L, 1, tervox::study::RangeFault::TooMany, 0},
    {-1e4932L, 1e4932L, -1, tervox::study::RangeFault::WrongDirection, 0},
};

// Lets gtest label a failing parameter as FROM:TO:STEP instead of dumping raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.from << ":" << c.to << ":" << c.step;
}

class RangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTable, CountsTheValuesOrSaysWhyNone) {
    const RangeCase& c = GetParam();
    const tervox::study::RangeCount n = tervox::study::CountRange(c.from, c.to, c.step);
    EXPECT_EQ(n.fault, c.fault);
    if (c.fault == tervox::study::RangeFault::None) {
        EXPECT_EQ(n.count, c.count);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeTable, ::testing::ValuesIn(kRangeCases));

// The N parts of a grid, taken in order, are the whole grid point for point, and
// differ in size by one point at most; fewer points than parts leaves parts empty.
TEST(Sweep, ShardsInOrderAreTheWholeGrid) {
    // First axes of 1, 3 and 13 values against two Izbytokvoz values give 2, 6 and 26 points. 40
    // parts exceeds all of them, so some parts must be empty.
    for (const char* list : {"15", "15;16;17", "14:20:0,5"}) {
        const std::vector<tervox::study::SweepAxis> axes{
            tervox::study::ExpandSweepAxis(FieldId::StSzhatia, list, ","),
            tervox::study::ExpandSweepAxis(FieldId::Izbytokvoz, "1,3;1,5", ",")};
        const tervox::study::SweepGrid whole({}, kDiesel, axes, kComma);
        for (const std::size_t n : {1u, 2u, 4u, 7u, 40u}) {
            SCOPED_TRACE(std::string(list) + " in " + std::to_string(n));
            std::size_t next = 0, smallest = whole.size(), largest = 0;
            for (std::size_t k = 0; k < n; ++k) {
                // Every part starts as a full grid and is narrowed by selectShard. After that,
                // size() counts only the part's points, while texts and compute take part-local
                // indices offset by firstPoint().
                tervox::study::SweepGrid part({}, kDiesel, axes, kComma);
                part.selectShard(k, n);
                // Parts are contiguous: part k starts where part k − 1 ended.
                EXPECT_EQ(part.firstPoint(), next);
                EXPECT_EQ(part.gridSize(), whole.size());
                for (std::size_t i = 0; i < part.size(); ++i) {
                    EXPECT_EQ(part.texts(i).StSzhatia, whole.texts(next + i).StSzhatia);
                    EXPECT_EQ(part.texts(i).Izbytokvoz, whole.texts(next + i).Izbytokvoz);
                    calc::ResultRow a, b;
                    part.compute(i, a);
                    whole.compute(next + i, b);
                    ExpectSameValues(a, b);
                }
                next += part.size();
                smallest = std::min(smallest, part.size());
                largest = std::max(largest, part.size());
            }
            EXPECT_EQ(next, whole.size());
            // For example, 26 points in 4 parts must split into sizes of 6 and 7 only.
            EXPECT_LE(largest - smallest, 1u);
        }
    }
}

TEST(Sweep, AShardOutsideItsCountIsRefused) {
    // A part count of zero and any k not below n are refused.
    for (const auto& [k, n] : {std::pair<std::size_t, std::size_t>{0, 0}, {4, 4}, {5, 4}}) {
        tervox::study::SweepGrid grid({}, kDiesel, {}, kComma);
        EXPECT_THROW(grid.selectShard(k, n), tervox::study::SweepSpecError) << k << "/" << n;
    }
}

} // namespace
