#pragma once

#include <string>
#include <string_view>

namespace tervox::text {

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

// Today's date on the local clock.
CalendarDate Today();

// Formats a date with Qt's date pattern letters (d, dd, ddd, dddd, M, MM, MMM, MMMM,
// yy, yyyy, 'quoted text'); day and month names are the English ones.
std::string FormatDate(const CalendarDate& date, std::string_view pattern);

// The pattern with each two-letter year field (yy) widened to four letters (yyyy): the
// order, the separators and the other fields stay as they are, and so do quoted text
// and year fields of any other length. A short date format that writes 05.03.26 then
// writes 05.03.2026, as a document meant to be kept for years should.
std::string FourDigitYearPattern(std::string_view pattern);

} // namespace tervox::text
