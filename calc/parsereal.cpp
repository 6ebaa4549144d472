/*
 * Reads field texts as numbers. TryParseReal rewrites a text that uses the given decimal separator
 * into the plain form strtold takes in the "C" locale, and rejects anything else. ParseReal throws
 * ConversionError on a rejection, with the untouched text in its message. ReadIntegerField reads
 * the DeltT spin field as a signed 32-bit integer and gives 0 for any other text.
 */
#include "calc/parsereal.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace tervox::calc {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtold in the "C" locale, whatever the process locale says: Qt sets the
// process locale from the user's settings, under which strtold would expect a comma.
long double StrToLongDoubleC(const char* text, char** end) {
    // Made on the first call and kept for the rest of the process; the static's initialisation
    // runs once even when several threads call.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(text, end, cLocale);
}

std::string ConversionMessage(std::string_view text) {
    constexpr std::string_view tail = "' is not a valid floating point value";
    std::string message;
    message.reserve(text.size() + tail.size() + 1);
    message += '\'';
    message.append(text);
    message.append(tail);
    return message;
}

} // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)) {}

ConversionError::ConversionError(std::string_view text, FieldId field)
    : std::runtime_error(ConversionMessage(text)), m_field(field) {}

std::optional<long double> TryParseReal(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    // The same number in the "C" locale's own form, for strtold.
    std::string plain;
    // Leaves room for the sign and the leading '0' beyond the text's own length.
    plain.reserve(n + 2);
    if (i < n && (text[i] == '+' || text[i] == '-'))
        plain.push_back(text[i++]);

    bool anyDigit = false;
    bool separatorSeen = false;
    std::string mantissa;
    while (i < n) {
        if (IsDigit(text[i])) {
            mantissa.push_back(text[i++]);
            anyDigit = true;
        } else if (!separatorSeen && !separator.empty() &&
                   text.substr(i, separator.size()) == separator) {
            mantissa.push_back('.');
            i += separator.size();
            separatorSeen = true;
        } else {
            break;
        }
    }
    // Neither a digit nor the separator was found, so "", "+", "abc" and "e5" are all rejected
    // here.
    if (!anyDigit && !separatorSeen)
        return std::nullopt;
    // A lone separator stands for zero.
    plain += '0';
    // Worked case with separator ",": " -1,5e3 " gives "-0" + "1.5" = "-01.5", then "e3" is
    // appended, and strtold reads -1500. A lone "," gives "0.", which the next step completes to
    // "0.0".
    plain += mantissa;
    if (!anyDigit)
        plain += '0';

    // An exponent marker needs at least one digit after its optional sign, so "1e" and "1e+" are
    // rejected.
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        plain.push_back('e');
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain.push_back(text[i++]);
        const std::size_t digitsStart = i;
        while (i < n && IsDigit(text[i]))
            plain.push_back(text[i++]);
        if (i == digitsStart)
            return std::nullopt;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Anything left over rejects the text, such as the second separator in "1,2,3" or a tab; only
    // spaces count as blanks.
    if (i != n)
        return std::nullopt;

    char* end = nullptr;
    const long double value = StrToLongDoubleC(plain.c_str(), &end);
    // plain holds only a sign, digits, one '.' and an exponent, so strtold never meets "inf",
    // "nan" or a hex form; this check still requires it to consume all of plain.
    if (end != plain.c_str() + plain.size())
        return std::nullopt;
    // Beyond the extended range: rejected. Below it: a denormal or zero, like any
    // other underflow of the calculation.
    if (std::isinf(value) || std::isnan(value))
        return std::nullopt;
    return value;
}

long double ParseReal(std::string_view text, std::string_view separator) {
    if (const auto value = TryParseReal(text, separator))
        return *value;
    // The message carries the text as given, blanks included, and no field.
    throw ConversionError(text);
}

long double ReadIntegerField(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Empty text, all blanks, or a lone sign read as 0.
    if (i == text.size())
        return 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return 0;
        // Capping at INT_MAX + 1 keeps value * 10 + 9 well inside long long, and lets
        // "-2147483648" through to be negated.
        value = value * 10 + (text[i] - '0');
        // A 32-bit integer, as the spin field holds.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    // "2147483648" passes the loop but is above INT_MAX here, so it reads as 0; "-2147483648"
    // becomes INT_MIN and is kept.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<long double>(value);
}

} // namespace tervox::calc
