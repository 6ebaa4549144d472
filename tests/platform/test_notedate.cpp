// The calculation note's date under the regional settings of a few countries: the
// short date format's order and separators, with the whole year.
#include "text/dateformat.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

namespace {

using tervox::text::CalendarDate;
using tervox::text::FormatDate;
using tervox::text::FourDigitYearPattern;

struct LocaleCase {
    const char* locale;
    const char* shortFormat; // QLocale's short date format, as the report takes it
    const char* noteFormat;  // the note's
    const char* noteDate;    // the fifth of March 2026 in the note
};

// The short formats are Qt's (the Unicode CLDR data it carries); two of the four
// write two digits of the year, and the C locale names the month.
const LocaleCase kLocaleCases[] = {
    {"ru_RU", "dd.MM.yyyy", "dd.MM.yyyy", "05.03.2026"},
    {"en_US", "M/d/yy", "M/d/yyyy", "3/5/2026"},
    {"de_DE", "dd.MM.yy", "dd.MM.yyyy", "05.03.2026"},
    {"C", "d MMM yyyy", "d MMM yyyy", "5 Mar 2026"},
};

class NoteDateOfLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(NoteDateOfLocale, KeepsTheShortFormatWithTheWholeYear) {
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    const std::string shortFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
    EXPECT_EQ(shortFormat, c.shortFormat);
    const std::string noteFormat = FourDigitYearPattern(shortFormat);
    EXPECT_EQ(noteFormat, c.noteFormat);
    EXPECT_EQ(FormatDate(CalendarDate{2026, 3, 5}, noteFormat), c.noteDate);
    // As Qt itself writes the date in that pattern.
    EXPECT_EQ(locale.toString(QDate(2026, 3, 5), QString::fromStdString(noteFormat)).toStdString(),
              c.noteDate);
}

INSTANTIATE_TEST_SUITE_P(Locales, NoteDateOfLocale, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.locale); });

} // namespace
