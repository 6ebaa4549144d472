#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tervox::text {

// The text forms of numbers that the tables of tervox-calc, the design study and the
// windows share. None reads the process locale: the decimal separator is given. (The
// report writes numbers in a form of its own, text::FormatNumber.)

// value as the fewest digits that read back as the same extended value, with the
// decimal separator given and, where that is shorter, an exponent: "16", "0,0135",
// "1,5e-05", "1e+05", "-0".
std::string ExactText(long double value, std::string_view decimalSeparator);
// ExactText appended to out: the tables write thousands of numbers a second.
void AppendExactText(std::string& out, long double value, std::string_view decimalSeparator);

// Whether a double holds the value's meaning: it is zero, or a double neither
// overflows to infinity nor underflows to zero on it (an extended real reaches
// 1e4932; a double 1.8e308).
bool FitsDouble(long double value);

// A number as JSON writes it: the exact text, with a point; a value no double can
// hold (FitsDouble) as that text in a string ("2.66e+721"), which every JSON reader
// takes without error or a silent infinity.
void AppendJsonNumber(std::string& out, long double value);

// value in fixed notation with that many decimals and the decimal separator given
// ("2103,2"); a value that rounds to zero has no sign ("0,0000", never "-0,0000").
// A value too long for fixed notation is written in scientific notation with that
// many decimals; the non-finite ones as "nan", "inf", "-inf".
std::string FixedText(long double value, int decimals, std::string_view decimalSeparator);

// The separator of the fields of a table whose numbers carry decimalSeparator: ";"
// beside a decimal comma, as spreadsheets under such settings read it, "," otherwise.
std::string_view CsvFieldSeparator(std::string_view decimalSeparator);

// A sentence pattern with its parts filled in: "%1" is the first part, "%2" the
// second, up to "%9"; a part's own text is never read as a pattern.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

// Appends text as one CSV field: unchanged, or between double quotes with every quote
// doubled when it holds the field separator, a quote or a line break (RFC 4180).
void AppendCsvField(std::string& out, std::string_view text, std::string_view fieldSeparator);

} // namespace tervox::text
