/*
 * Checks the date formatting of text/dateformat.h through gtest tables. Each DateCase row gives a
 * date, a pattern and the exact text FormatDate must return for them. Each YearCase row gives a
 * pattern and what FourDigitYearPattern must turn it into. A last test bounds the fields of
 * Today(). Quoted text and a doubled quote are written as literal characters: for example, "'day'
 * d" gives "day 5".
 */
#include "text/dateformat.h"

#include <gtest/gtest.h>

namespace {

using tervox::text::CalendarDate;
using tervox::text::FormatDate;

struct DateCase {
    CalendarDate date;
    const char* pattern;
    const char* text;
};

// Short date formats as QLocale reports them (Russian dd.MM.yyyy, US M/d/yy,
// ISO-like yyyy-MM-dd) and the rarer pattern letters.
const DateCase kDateCases[] = {
    {{2026, 3, 5}, "dd.MM.yyyy", "05.03.2026"},
    {{2026, 3, 5}, "M/d/yy", "3/5/26"},
    {{2026, 12, 11}, "yyyy-MM-dd", "2026-12-11"},
    {{2026, 12, 11}, "d MMM yyyy", "11 Dec 2026"},
    {{2026, 12, 11}, "dddd, d MMMM", "Friday, 11 December"},
    {{2026, 1, 4}, "ddd", "Sun"},
    {{2026, 3, 5}, "'day' d", "day 5"},
    {{2026, 3, 5}, "d''M", "5'3"},
    {{2009, 7, 1}, "yy", "09"},
    {{2026, 3, 5}, "dd/MM/yyyy г.", "05/03/2026 г."},
};

class DateFormatTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormatTable, FollowsThePattern) {
    const DateCase& c = GetParam();
    EXPECT_EQ(FormatDate(c.date, c.pattern), c.text);
}

// Each row of kDateCases becomes one test instance under the Patterns prefix.
INSTANTIATE_TEST_SUITE_P(Patterns, DateFormatTable, ::testing::ValuesIn(kDateCases));

struct YearCase {
    const char* pattern;
    const char* widened;
};

// A two-letter year field becomes four letters; anything else stays, quoted text
// and a quote written as two included.
const YearCase kYearCases[] = {
    {"M/d/yy", "M/d/yyyy"},
    {"dd.MM.yy", "dd.MM.yyyy"},
    {"yy-MM-dd", "yyyy-MM-dd"},
    {"dd.MM.yyyy", "dd.MM.yyyy"},
    {"d MMM yyyy", "d MMM yyyy"},
    {"dd/MM/yy 'yy'", "dd/MM/yyyy 'yy'"},
    {"d''yy", "d''yyyy"},
    {"'it''s yy' yy", "'it''s yy' yyyy"},
    {"y yyy", "y yyy"},
    {"dddd", "dddd"},
    {"", ""},
};

class FourDigitYearTable : public ::testing::TestWithParam<YearCase> {};

// For example, "dd/MM/yy 'yy'" widens only the unquoted field, giving "dd/MM/yyyy 'yy'", while "y
// yyy" has no two-letter run and stays as it is.
TEST_P(FourDigitYearTable, WidensTheTwoLetterYearAlone) {
    const YearCase& c = GetParam();
    EXPECT_EQ(tervox::text::FourDigitYearPattern(c.pattern), c.widened);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FourDigitYearTable, ::testing::ValuesIn(kYearCases));

// Today() reads the clock, so only ranges are checked, and the day is not checked against its
// month's length.
TEST(DateFormat, TodayIsAValidDate) {
    const CalendarDate d = tervox::text::Today();
    EXPECT_GE(d.year, 2024);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
}

} // namespace
