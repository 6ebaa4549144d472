/*
 * Turns long doubles and strings into the texts used by tables, JSON and CSV. AppendExactText is
 * the core: WriteShortest writes the shortest text with a point, and only that point is swapped
 * for the separator. ExactText and AppendJsonNumber build on it, and the JSON form quotes any
 * value that FitsDouble rejects. FixedText rounds with std::to_chars, the CSV functions choose and
 * quote fields, and FillIn substitutes numbered parts into a pattern.
 */
#include "text/textforms.h"

#include "text/shortestext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tervox::text {

void AppendExactText(std::string& out, long double value, std::string_view decimalSeparator) {
    char buf[kShortestTextSize];
    const std::string_view text(buf, static_cast<std::size_t>(WriteShortest(buf, value) - buf));
    // The point, if any, is the text's only '.'.
    const std::size_t point = text.find('.');
    // Text without a point, such as "16" or "1e+05", has nothing to swap; with "." the shortest
    // text is already in the wanted form.
    if (point == std::string_view::npos || decimalSeparator == ".") {
        out += text;
        return;
    }
    // "1.5e-05" with "," becomes "1,5e-05"; the separator may be longer than one character.
    out.append(text.substr(0, point)).append(decimalSeparator).append(text.substr(point + 1));
}

bool FitsDouble(long double value) {
    const double d = static_cast<double>(value);
    // A nonzero value whose double is 0 has underflowed: 1e-400L casts to 0 and fails, while 0 and
    // -0 pass.
    return std::isfinite(d) && (d != 0 || value == 0);
}

void AppendJsonNumber(std::string& out, long double value) {
    const bool quoted = !FitsDouble(value);
    if (quoted)
        out += '"';
    AppendExactText(out, value, ".");
    if (quoted)
        out += '"';
}

std::string ExactText(long double value, std::string_view decimalSeparator) {
    std::string text;
    AppendExactText(text, value, decimalSeparator);
    return text;
}

std::string FixedText(long double value, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    std::array<char, 128> buf{};
    std::to_chars_result res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                             std::chars_format::fixed, decimals);
    // The fixed form fails with an error code when 128 characters are not enough, and the
    // scientific form is then used.
    if (res.ec != std::errc()) // too long for fixed notation: far beyond any engine quantity
        res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                            std::chars_format::scientific, decimals);
    std::string text(buf.data(), res.ptr);
    // No "-0.0": a value that rounds to zero is written as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text;
}

std::string_view CsvFieldSeparator(std::string_view decimalSeparator) {
    // "," gives ";"; every other separator, "." included, gives ",".
    return decimalSeparator == "," ? ";" : ",";
}

void AppendCsvField(std::string& out, std::string_view text, std::string_view fieldSeparator) {
    // For example, with "," as the separator the text a"b comes out as "a""b", inside quotes.
    const bool plain = text.find(fieldSeparator) == std::string_view::npos &&
                       text.find_first_of("\"\r\n") == std::string_view::npos;
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // "%1" to "%9" map to parts 0 to 8. A number past the end of parts, "%0" or a trailing '%'
        // is copied as it stands: FillIn("%1 of %3", {"a", "b"}) gives "a of %3".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) {
                out.append(*(parts.begin() + n));
                // This skips the digit. The part is appended and never scanned, so a "%1" inside
                // it stays literal.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace tervox::text
