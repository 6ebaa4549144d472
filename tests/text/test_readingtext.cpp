// The numbers of the calculation note as a reader sees them: four significant digits,
// never rounded inside the whole part, trailing zeros dropped, the minus U+2212, and
// tiny or huge magnitudes as a power of ten.
#include "text/readingtext.h"

#include <gtest/gtest.h>

namespace {

using tervox::text::ConstantText;
using tervox::text::ReadingText;
using tervox::text::ReadingValue;

struct ReadingCase {
    long double value;
    const char* separator;
    const char* text;
};

// Each expected text is the value rounded by hand to four significant digits.
constexpr ReadingCase kReadingCases[] = {
    {0.961314855516948L, ",", "0,9613"},
    {2098.4L, ",", "2098"},   // the whole part is kept, no decimals left
    {41234.6L, ",", "41235"}, // more than four digits rather than 4,123·10^{4}
    {0.0894479L, ",", "0,08945"},
    {1.5L, ",", "1,5"}, // trailing zeros of 1,500 dropped
    {1.5L, ".", "1.5"},
    {-0.07224L, ",", "\u22120,07224"},
    {1.2345678e-5L, ",", "1,235·10^{\u22125}"},
    {-1.2345678e-5L, ".", "\u22121.235·10^{\u22125}"},
    {9.99996L, ",", "10"}, // rounding carries into a new digit
    {0.99999999L, ",", "1"},
    {0.0001L, ",", "0,0001"}, // 10^-4 is still written in full
    {0.00009999L, ",", "9,999·10^{\u22125}"},
    {1e9L, ",", "10^{9}"},
    {123456789.4L, ",", "123456789"},
    {0, ",", "0"},
    {-0.0L, ",", "0"},
};

class ReadingTable : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingTable, RoundsAsAReaderWritesIt) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(ReadingText(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadingTable, ::testing::ValuesIn(kReadingCases));

TEST(ReadingValue, ShownValueIsTheValueOfTheText) {
    // 0.0894479 to four digits is 0.08945, to six 0.0894479.
    EXPECT_EQ(ReadingValue(0.0894479L, 4, ",").shown, 0.08945L);
    EXPECT_EQ(ReadingValue(0.0894479L, 6, ",").text, "0,0894479");
    EXPECT_EQ(ReadingValue(1.2345678e-5L, 4, ",").shown, 1.235e-5L);
    EXPECT_TRUE(ReadingValue(1.2345678e-5L, 4, ",").compound);
    EXPECT_FALSE(ReadingValue(1e9L, 4, ",").compound);
}

TEST(ConstantText, KeepsEveryDigitOfALiteral) {
    EXPECT_EQ(ConstantText(0.002638L, ",").text, "0,002638");
    EXPECT_EQ(ConstantText(5.487e-6L, ",").text, "5,487·10^{\u22126}");
    EXPECT_EQ(ConstantText(8.315L, ".").text, "8.315");
    EXPECT_EQ(ConstantText(7.1784L, ",").text, "7,1784");
    EXPECT_EQ(ConstantText(2300, ",").text, "2300");
}

} // namespace
