/*
 * Writes numbers in the calculation note's markup. Rounded picks the digits: it finds the exponent
 * the value has once rounded, then prints it with std::to_chars in scientific or fixed form.
 * FromCForm turns that C text into the markup, with a true minus, the given separator and a power
 * of ten written as 10^{k}. ConstantText feeds FromCForm the shortest text instead. Each result
 * also carries the value its text parses back to.
 */
#include "text/readingtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tervox::text {

namespace {

constexpr std::string_view kMinus = "\u2212";

// A number in the C form of std::to_chars ("-12.50", "1.2350e-05") in the note's
// markup: trailing zeros of the fraction dropped, the power of ten as 10^{k}.
ReadingNumber FromCForm(std::string_view c, std::string_view decimalSeparator,
                        bool keepZeros = false) {
    ReadingNumber n;
    // shown is parsed from the rounded C text, so it is the value the reader sees rather than the
    // exact input.
    std::from_chars(c.data(), c.data() + c.size(), n.shown);
    std::string_view mantissa = c;
    int exponent = 0;
    if (const auto e = c.find('e'); e != std::string_view::npos) {
        mantissa = c.substr(0, e);
        std::string_view digits = c.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        // The sign is stripped by hand because std::from_chars for integers takes no leading plus.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (negative)
            exponent = -exponent;
    }
    // Zeros are dropped only from a fraction, since in 2300 they are part of the number. For
    // example, 1.2350e-05 becomes 1,235·10^{−5}.
    if (!keepZeros && mantissa.find('.') != std::string_view::npos) {
        while (mantissa.back() == '0')
            mantissa.remove_suffix(1);
        if (mantissa.back() == '.')
            mantissa.remove_suffix(1);
    }
    if (!mantissa.empty() && mantissa.front() == '-') {
        n.text = kMinus;
        mantissa.remove_prefix(1);
    }
    for (const char ch : mantissa) {
        if (ch == '.')
            n.text += decimalSeparator;
        else
            n.text += ch;
    }
    if (exponent != 0) {
        // 10^{6} rather than 1·10^{6}
        if (n.text == "1" || n.text == "\u2212"
                                       "1")
            n.text.pop_back();
        else
            n.text += "·";
        n.text += "10^{";
        if (exponent < 0)
            n.text += kMinus;
        n.text += std::to_string(std::abs(exponent));
        n.text += '}';
        n.compound = n.text.find("·") != std::string::npos;
    }
    if (n.text == "\u2212"
                  "0") // a negative value too small to show
        n.text = "0";
    return n;
}

// The decimal exponent of value once rounded to `significant` digits.
int RoundedExponent(long double value, int significant) {
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, significant - 1);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    int exponent = 0;
    std::string_view digits = text.substr(text.find('e') + 1);
    // The scientific text always has a signed exponent, so the first character here is a sign.
    // Reading the exponent from the rounded text catches a carry: 9.9996 at four digits is
    // 1.000e+01, exponent 1.
    const bool negative = digits.front() == '-';
    digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    return negative ? -exponent : exponent;
}

} // namespace

namespace {

ReadingNumber Rounded(long double value, int significant, std::string_view decimalSeparator,
                      bool keepZeros) {
    if (!std::isfinite(value))
        return {std::isnan(value) ? "nan" : (value > 0 ? "∞" : "−∞"), value, false};
    if (value == 0)
        return {"0", 0, false};
    // At least one digit, so the precision passed below is never negative.
    significant = std::max(significant, 1);
    const int exponent = RoundedExponent(value, significant);
    std::array<char, 128> buf{};
    std::to_chars_result res;
    if (exponent < -4 || exponent >= 9) {
        res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                            std::chars_format::scientific, significant - 1);
    } else {
        // Fixed decimals stop at the units. For 2098.4 at four digits the exponent is 3 and there
        // are 0 decimals, giving 2098. For 0.089453 the exponent is -2 and there are 5 decimals,
        // giving 0.08945.
        const int decimals = std::max(0, significant - 1 - exponent);
        res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                            decimals);
    }
    return FromCForm(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())),
                     decimalSeparator, keepZeros);
}

} // namespace

ReadingNumber ReadingValue(long double value, int significant, std::string_view decimalSeparator) {
    return Rounded(value, significant, decimalSeparator, false);
}

ReadingNumber ReadingValueToDigits(long double value, int significant,
                                   std::string_view decimalSeparator) {
    return Rounded(value, significant, decimalSeparator, true);
}

std::string ReadingText(long double value, std::string_view decimalSeparator) {
    return ReadingValue(value, kReadingDigits, decimalSeparator).text;
}

ReadingNumber ConstantText(long double value, std::string_view decimalSeparator) {
    std::array<char, 64> buf{};
    // Without a format, std::to_chars writes the shortest text that reads back as the same value.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return FromCForm(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())),
                     decimalSeparator);
}

} // namespace tervox::text
