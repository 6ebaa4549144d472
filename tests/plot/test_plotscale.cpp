// The scales of the plots: the step of an axis, its ticks and their labels, shared
// by the indicator diagram and the design study.
#include "plot/plotscale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using tervox::plot::DecimalsFor;
using tervox::plot::LinearTicks;
using tervox::plot::NiceStep;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct StepCase {
    double span;
    int count;
    double step;
};

// span / count rounded to 1, 2 or 5 times a power of ten, the mantissa's bounds
// 1.5, 3 and 7 between them; 1 where there is no span to cut.
const StepCase kStepCases[] = {
    {10, 5, 2},         // 2 exactly
    {7, 5, 1},          // 1.4: below 1.5
    {1, 6, 0.2},        // 0.1667: 1.667 tenths
    {1000, 8, 100},     // 125
    {4.2e6, 6, 1e6},    // 7e5: from 7 on the next power of ten
    {3e-7, 5, 5e-8},    // 6e-8
    {0.0084, 8, 0.001}, // 1.05 thousandths
    {0, 6, 1},          // an empty span
    {-5, 6, 1},         // a reversed one
    {kInf, 6, 1},       // unbounded
    {kNaN, 6, 1},
};

class NiceStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(NiceStepTable, RoundsToOneTwoOrFive) {
    const StepCase& c = GetParam();
    EXPECT_DOUBLE_EQ(NiceStep(c.span, c.count), c.step) << c.span << " / " << c.count;
}

INSTANTIATE_TEST_SUITE_P(Spans, NiceStepTable, ::testing::ValuesIn(kStepCases));

// Across thirty decades, either way of one: the step is 1, 2 or 5 times a power of
// ten, and it cuts the span into 0.6 to 1.5 times the parts asked for (the rounding
// of the mantissa to 1, 2, 5 or 10 moves it by at most those factors).
TEST(NiceStep, CutsSpansOfEveryDecadeIntoAboutTheCountAsked) {
    for (int decade = -15; decade <= 15; ++decade)
        for (const double mantissa : {1.0, 1.7, 2.5, 4.0, 6.9, 9.9})
            for (const int count : {5, 6, 8}) {
                const double span = mantissa * std::pow(10.0, decade);
                const double step = NiceStep(span, count);
                const double digit = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
                const double parts = span / step;
                EXPECT_TRUE(std::fabs(digit - 1) < 1e-9 || std::fabs(digit - 2) < 1e-9 ||
                            std::fabs(digit - 5) < 1e-9)
                    << span << " / " << count << " gives " << step;
                EXPECT_GE(parts, 0.6 * count - 1e-9) << span << " / " << count;
                EXPECT_LT(parts, 1.5 * count) << span << " / " << count;
            }
}

struct TickCase {
    const char* what;
    double low, high, step;
    std::vector<double> ticks;
};

const TickCase kTickCases[] = {
    {"both ends on the step", 0, 10, 2, {0, 2, 4, 6, 8, 10}},
    {"ends between the steps", -3.2, 1.7, 1, {-3, -2, -1, 0, 1}},
    {"all below zero", -4.5e5, -1.5e5, 1e5, {-4e5, -3e5, -2e5}},
    {"through zero by tenths", -0.3, 0.3, 0.1, {-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3}},
    {"tiny", 1e-9, 5e-9, 1e-9, {1e-9, 2e-9, 3e-9, 4e-9, 5e-9}},
    // An end a hair short of a multiple still carries its tick.
    {"end within a billionth of a step", 0, 1 - 1e-12, 0.25, {0, 0.25, 0.5, 0.75, 1}},
    {"one point", 5, 5, 1, {5}},
    {"reversed", 1, 0, 0.1, {}},
    {"no upper end", 0, kNaN, 1, {}},
};

class LinearTicksTable : public ::testing::TestWithParam<TickCase> {};

TEST_P(LinearTicksTable, AreTheMultiplesOfTheStepInTheRange) {
    const TickCase& c = GetParam();
    const std::vector<double> ticks = LinearTicks(c.low, c.high, c.step, 100);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.what;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Added up step by step: within rounding of the multiple, and zero exactly.
        EXPECT_NEAR(ticks[i], c.ticks[i], c.step * 1e-9) << c.what << ", tick " << i;
        if (c.ticks[i] == 0) {
            EXPECT_EQ(ticks[i], 0.0) << c.what;
            EXPECT_FALSE(std::signbit(ticks[i])) << c.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, LinearTicksTable, ::testing::ValuesIn(kTickCases),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// A range a few units in the last place wide (a study whose figure hardly moves):
// adding the step no longer moves the tick, and the limit ends the axis.
TEST(LinearTicks, StopAtTheLimitWhenTheStepCannotMoveThem) {
    const double low = 1.0, high = std::nextafter(1.0, 2.0);
    const double step = NiceStep(high - low, 5);
    ASSERT_LT(step, (high - low) / 2);
    const std::vector<double> ticks = LinearTicks(low, high, step, 50);
    ASSERT_EQ(ticks.size(), 50u);
    EXPECT_EQ(ticks.front(), ticks.back());
    // The first multiple itself is as far off as the range is wide.
    EXPECT_NEAR(ticks.front(), low, high - low);
    // The same limit holds on a sound scale.
    EXPECT_EQ(LinearTicks(0, 1000, 1, 7).size(), 7u);
}

struct DecimalsCase {
    double step;
    int decimals;
};

const DecimalsCase kDecimalsCases[] = {
    {100, 0}, {1, 0}, {0.5, 1}, {0.2, 1}, {0.1, 1}, {0.05, 2}, {1e-7, 7},
};

class DecimalsForTable : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(DecimalsForTable, TellNeighbouringTicksApart) {
    EXPECT_EQ(DecimalsFor(GetParam().step), GetParam().decimals) << GetParam().step;
}

INSTANTIATE_TEST_SUITE_P(Steps, DecimalsForTable, ::testing::ValuesIn(kDecimalsCases));

struct NumberCase {
    double value;
    int decimals;
    const char* separator;
    const char* text; // UTF-8
};

const NumberCase kNumberCases[] = {
    {0.25, 2, ",", "0,25"},
    {-1.26, 1, ",", "\u22121,3"}, // a true minus, not a hyphen
    {-40, 0, ".", "\u221240"},
    {7.17842, 4, ".", "7.1784"},
};

class PlotNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PlotNumberTable, WritesTheDecimalsWithATrueMinus) {
    const NumberCase& c = GetParam();
    const QString text =
        tervox::plot::PlotNumber(c.value, c.decimals, QString::fromUtf8(c.separator));
    EXPECT_EQ(text.toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, PlotNumberTable, ::testing::ValuesIn(kNumberCases));

// The same rows read as significant digits: the labels that show a value as typed
// (ε = 16, n1 = 1,37), the run's base value over a chart, the exponent of a far scale.
const NumberCase kSignificantCases[] = {
    {16, 6, ",", "16"},
    {1.37, 6, ",", "1,37"},
    {-0.748115, 4, ".", "\u22120.7481"},
    {2.5e-5, 6, ",", "2,5e\u221205"}, // the exponent's minus is true as well
    {1.5e7, 6, ".", "1.5e+07"},
};

class PlotNumberSignificantTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PlotNumberSignificantTable, WritesTheDigitsWithATrueMinus) {
    const NumberCase& c = GetParam();
    const QString text =
        tervox::plot::PlotNumberSignificant(c.value, c.decimals, QString::fromUtf8(c.separator));
    EXPECT_EQ(text.toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, PlotNumberSignificantTable,
                         ::testing::ValuesIn(kSignificantCases));

} // namespace
