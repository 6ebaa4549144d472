#pragma once

#include <string>
#include <string_view>

namespace tervox::text {

// Numbers of the calculation note, written for reading in the note's markup
// (note/calcnote.h): a minus is U+2212, the decimal separator is the one given, and a
// magnitude below 10^-4 or from 10^9 on is written "1,235·10^{−5}".

// A number as the note writes it, with the value the text stands for.
struct ReadingNumber {
    std::string text;
    long double shown = 0; // the value of the text, what a reader computes with
    bool compound = false; // written as a product with a power of ten: bracketed as an operand
};

// value rounded to `significant` digits, but never inside its whole part (2098.4 is
// 2098, 41234.6 is 41235), trailing zeros of the fraction dropped: 0,9613, 2098,
// 0,08945, 1,5.
ReadingNumber ReadingValue(long double value, int significant, std::string_view decimalSeparator);

// The same with the zeros of the fraction kept to the digits asked for (0,1900 at
// four): the note's own results, whose last digit says how far they are rounded.
ReadingNumber ReadingValueToDigits(long double value, int significant,
                                   std::string_view decimalSeparator);

// ReadingValue's text with four significant digits, the note's reading form.
std::string ReadingText(long double value, std::string_view decimalSeparator);

// A constant of a formula, with all its digits (the shortest text that reads back as
// the same extended value): 0,002638, 8,315, 5,487·10^{−6}.
ReadingNumber ConstantText(long double value, std::string_view decimalSeparator);

inline constexpr int kReadingDigits = 4;

} // namespace tervox::text
