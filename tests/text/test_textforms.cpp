#include "calc/parsereal.h"
#include "text/textforms.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <locale.h>
#include <ostream>
#include <string>

namespace {

using tervox::text::AppendCsvField;
using tervox::text::CsvFieldSeparator;
using tervox::text::ExactText;
using tervox::text::FixedText;

// strtold in the "C" locale, whatever the process's: the test also runs under a
// Russian C locale, where plain strtold would stop at the point. Not from_chars: it
// refuses denormals. Sets `end` to the number of characters read.
long double ReadInCLocale(const std::string& text, std::size_t& end) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* stop = nullptr;
    const long double v = strtold_l(text.c_str(), &stop, c);
    end = static_cast<std::size_t>(stop - text.c_str());
    return v;
}

// Every value reads back bit for bit, with a point through the C library and with
// either separator through the calculator's own reader (as a design study's texts
// are read). The rows span whole numbers on both sides of 10^5, where the short
// integer path ends, fractions that have no short decimal form, and the ends of
// the extended range.
TEST(ExactText, ReadsBackAsTheSameExtendedValue) {
    using Limits = std::numeric_limits<long double>;
    const long double values[] = {0.0L,          -0.0L,        4.0L,
                                  2300.0L,       -45.0L,       99999.0L,
                                  100000.0L,     -120000.0L,   999999999999999.0L,
                                  1e15L,         1e20L,        0.1L,
                                  1.0L / 3,      7.1784L,      -0.0135L,
                                  1e-300L,       -2.5e4000L,   Limits::denorm_min(),
                                  Limits::max(), Limits::min()};
    for (const long double v : values) {
        const std::string text = ExactText(v, ".");
        std::size_t end = 0;
        const long double back = ReadInCLocale(text, end);
        EXPECT_EQ(end, text.size()) << text;
        EXPECT_EQ(back, v) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
        for (const char* sep : {",", "."}) {
            const std::string own = ExactText(v, sep);
            const auto read = tervox::calc::TryParseReal(own, sep);
            ASSERT_TRUE(read) << own;
            EXPECT_EQ(*read, v) << own;
            EXPECT_EQ(std::signbit(*read), std::signbit(v)) << own;
        }
    }
}

struct ExactCase {
    long double value;
    const char* separator;
    const char* text;
};
void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The shortest text wins: plain digits up to a tie, an exponent where it is shorter
// ("1e+05" has five characters, "100000" six; "120000" and "1.2e+05" tie at six and
// seven). 1/3 needs twenty digits to tell it from its extended neighbours.
const ExactCase kExactCases[] = {
    {2300.0L, ".", "2300"},
    {-45.0L, ",", "-45"},
    {-0.0L, ".", "-0"},
    {99999.0L, ".", "99999"},
    {100000.0L, ".", "1e+05"},
    {-100000.0L, ",", "-1e+05"},
    {120000.0L, ".", "120000"},
    {1e20L, ",", "1e+20"},
    {0.1L, ".", "0.1"},
    {0.1L, ",", "0,1"},
    {0.0135L, ",", "0,0135"},
    {1.5e-5L, ",", "1,5e-05"},
    {2.5L, "\u066B", "2\u066B5"}, // a separator of more than one byte
    {1.0L / 3, ",", "0,33333333333333333334"},
};

class ExactTextTable : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactTextTable, WritesTheShortestForm) {
    const ExactCase& c = GetParam();
    EXPECT_EQ(ExactText(c.value, c.separator), c.text);
    // Appending writes the same text after what is there.
    std::string out = "x;";
    tervox::text::AppendExactText(out, c.value, c.separator);
    EXPECT_EQ(out, std::string("x;") + c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, ExactTextTable, ::testing::ValuesIn(kExactCases));

struct FixedCase {
    long double value;
    int decimals;
    const char* separator;
    const char* text;
};
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The estimate's texts (Tz to a tenth, Pz and rho to four decimals, degrees whole).
const FixedCase kFixedCases[] = {
    {2103.24L, 1, ",", "2103,2"},
    {2103.26L, 1, ".", "2103.3"},
    {7.21443L, 4, ",", "7,2144"},
    {-0.00001L, 4, ",", "0,0000"}, // rounds to zero: no sign
    {-12.4L, 0, ".", "-12"},
    {1830.6L, 0, ".", "1831"},
    {1e200L, 2, ",", "1,00e+200"}, // beyond fixed notation's room
    {std::numeric_limits<long double>::quiet_NaN(), 1, ",", "nan"},
    {-std::numeric_limits<long double>::infinity(), 1, ",", "-inf"},
};

class FixedTextTable : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTable, WritesTheDecimalsAsked) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.decimals, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedTextTable, ::testing::ValuesIn(kFixedCases));

TEST(CsvFieldSeparator, IsASemicolonBesideADecimalComma) {
    EXPECT_EQ(CsvFieldSeparator(","), ";");
    EXPECT_EQ(CsvFieldSeparator("."), ",");
}

struct FieldCase {
    const char* text;
    const char* separator;
    const char* field;
};
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"' << c.field << '"';
}

// A run's messages as a table's status field: quoted only when a reader would
// otherwise split or end the field there.
const FieldCase kFieldCases[] = {
    {"ok", ",", "ok"},
    {"", ",", ""},
    {"'1,5' is not a valid floating point value", ",",
     "\"'1,5' is not a valid floating point value\""},
    {"'1,5' is not a valid floating point value", ";", "'1,5' is not a valid floating point value"},
    {"a;b", ";", "\"a;b\""},
    {"say \"x\"", ";", "\"say \"\"x\"\"\""},
    {"two\nlines", ",", "\"two\nlines\""},
    {"end\r", ";", "\"end\r\""},
};

class CsvFieldTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTable, QuotesWhereTheFieldWouldBreak) {
    const FieldCase& c = GetParam();
    std::string out = "1;";
    AppendCsvField(out, c.text, c.separator);
    EXPECT_EQ(out, std::string("1;") + c.field);
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvFieldTable, ::testing::ValuesIn(kFieldCases));

// A sentence's parts go where its pattern says, in any order the language needs,
// and a part is never read as a pattern itself.
TEST(FillIn, PutsEachPartInItsPlace) {
    using tervox::text::FillIn;
    EXPECT_EQ(FillIn("%1: '%2' is not a number", {"From", "abc"}), "From: 'abc' is not a number");
    EXPECT_EQ(FillIn("%2 %1", {"a", "b"}), "b a");
    EXPECT_EQ(FillIn("%1 and %1", {"x"}), "x and x");
    EXPECT_EQ(FillIn("%1", {"%2"}), "%2");
    EXPECT_EQ(FillIn("100 % and %3", {"a"}), "100 % and %3") << "no such part: kept as written";
    EXPECT_EQ(FillIn("%", {}), "%");
    EXPECT_EQ(FillIn("ends in %1", {"\xD0\x9E\xD1\x82"}), "ends in \xD0\x9E\xD1\x82");
}

} // namespace
