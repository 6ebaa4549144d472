#pragma once

// An evaluator of the calculation note's substituted formulas, written apart from the
// note's own code: it reads the text a student reads ("(0,1·10^{6})/(298·287)") and
// computes it in interval arithmetic, each printed number standing for every value
// that rounds to it. A formula the note writes differently from what the core
// computes gives an interval that misses the printed result.

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tervox::test {

struct Interval {
    long double lo = 0, hi = 0;

    long double mid() const { return (lo + hi) / 2; }
    bool overlaps(const Interval& o) const { return lo <= o.hi && o.lo <= hi; }
    // Width relative to the larger end's magnitude (0 for a point).
    long double relativeWidth() const {
        const long double m = std::max(std::fabs(lo), std::fabs(hi));
        return m == 0 ? 0 : (hi - lo) / m;
    }
};

class MarkupIntervalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Interval arithmetic rounded outwards: each result widened by an ulp either way, so
// that the extended rounding of the bounds never narrows it. A zero stays zero: a
// sum, product or quotient that comes out zero is exact (or far below any figure).
inline long double Down(long double v) {
    return v == 0 ? v : std::nextafter(v, -INFINITY);
}
inline long double Up(long double v) {
    return v == 0 ? v : std::nextafter(v, INFINITY);
}
inline Interval Outward(long double lo, long double hi) {
    return {Down(lo), Up(hi)};
}
inline Interval Corners(long double a, long double b, long double c, long double d) {
    return Outward(std::min({a, b, c, d}), std::max({a, b, c, d}));
}

// A number as the note prints it, with the separator given: rounded to four
// significant digits or more, and never inside its whole part, trailing zeros of the
// fraction dropped. So the rounding unit is at most that of the last digit shown, of
// the fourth significant digit, and of the units; "0" is exact zero.
inline Interval PrintedNumber(std::string_view digits, std::string_view separator) {
    std::string plain;
    int fractionDigits = 0;
    bool inFraction = false;
    for (std::size_t i = 0; i < digits.size();) {
        if (digits.compare(i, separator.size(), separator) == 0 && !inFraction) {
            plain += '.';
            inFraction = true;
            i += separator.size();
            continue;
        }
        if (digits[i] < '0' || digits[i] > '9')
            throw MarkupIntervalError("not a number: " + std::string(digits));
        plain += digits[i];
        if (inFraction)
            ++fractionDigits;
        ++i;
    }
    // Read through the C locale's own digits: the process may run under any locale.
    long double value = 0;
    long double scale = 1;
    bool fraction = false;
    for (const char c : plain) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (fraction) {
            scale /= 10;
            value += (c - '0') * scale;
        } else {
            value = value * 10 + (c - '0');
        }
    }
    if (value == 0)
        return {0, 0};
    const int lastDigit = -fractionDigits;
    const int leading = static_cast<int>(std::floor(std::log10(value)));
    const int unit = std::min({lastDigit, leading - 3, 0});
    const long double half = 0.5L * std::pow(10.0L, static_cast<long double>(unit));
    return Outward(value - half, value + half);
}

// The evaluator: + − · / ^{...} ( ) √( ) π, unary minus, numbers with the separator.
class MarkupInterval {
public:
    MarkupInterval(std::string_view text, std::string_view separator)
        : m_text(text), m_separator(separator) {}

    Interval evaluate() {
        const Interval v = sum();
        skipSpaces();
        if (m_pos != m_text.size())
            fail("unexpected text");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw MarkupIntervalError(why + " at " + std::to_string(m_pos) + " in \"" +
                                  std::string(m_text) + "\"");
    }
    void skipSpaces() {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
    }
    bool take(std::string_view token) {
        skipSpaces();
        if (m_text.compare(m_pos, token.size(), token) != 0)
            return false;
        m_pos += token.size();
        return true;
    }
    void expect(std::string_view token) {
        if (!take(token))
            fail("expected " + std::string(token));
    }

    Interval sum() {
        Interval v = product();
        for (;;) {
            if (take("+")) {
                const Interval r = product();
                v = Outward(v.lo + r.lo, v.hi + r.hi);
            } else if (take("\u2212")) {
                const Interval r = product();
                v = Outward(v.lo - r.hi, v.hi - r.lo);
            } else {
                return v;
            }
        }
    }
    Interval product() {
        Interval v = unary();
        for (;;) {
            if (take("·")) {
                const Interval r = unary();
                v = Corners(v.lo * r.lo, v.lo * r.hi, v.hi * r.lo, v.hi * r.hi);
            } else if (take("/")) {
                const Interval r = unary();
                if (r.lo <= 0 && r.hi >= 0)
                    fail("division by an interval holding zero");
                v = Corners(v.lo / r.lo, v.lo / r.hi, v.hi / r.lo, v.hi / r.hi);
            } else {
                return v;
            }
        }
    }
    Interval unary() {
        if (take("\u2212")) {
            const Interval v = unary();
            return {-v.hi, -v.lo};
        }
        return power();
    }
    Interval power() {
        bool powerOfTen = false;
        const Interval base = primary(&powerOfTen);
        if (!take("^{"))
            return base;
        const Interval exponent = sum();
        expect("}");
        // 10^{k} is how the note writes a power of ten: the base is exact.
        const Interval b = powerOfTen ? Interval{10, 10} : base;
        const bool wholeExponent =
            exponent.lo == exponent.hi && exponent.lo == std::round(exponent.lo);
        if (wholeExponent) {
            const long double n = exponent.lo;
            const long double x = std::pow(b.lo, n), y = std::pow(b.hi, n);
            if (b.lo < 0 && b.hi > 0 && std::fmod(n, 2) == 0)
                return Outward(0, std::max(x, y));
            return Outward(std::min(x, y), std::max(x, y));
        }
        if (b.lo < 0)
            fail("a fractional power of an interval reaching below zero");
        // x^y is monotonic in each of x and y: the extremes lie at the corners.
        return Corners(std::pow(b.lo, exponent.lo), std::pow(b.lo, exponent.hi),
                       std::pow(b.hi, exponent.lo), std::pow(b.hi, exponent.hi));
    }
    Interval primary(bool* powerOfTen) {
        if (take("(")) {
            const Interval v = sum();
            expect(")");
            return v;
        }
        if (take("√(")) {
            const Interval v = sum();
            expect(")");
            if (v.hi < 0)
                fail("square root of a negative interval");
            return Outward(std::sqrt(std::max(v.lo, 0.0L)), std::sqrt(v.hi));
        }
        if (take("π"))
            return {3.141592653589793L, 3.141592653589793L};
        skipSpaces();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
                ++m_pos;
            else if (m_text.compare(m_pos, m_separator.size(), m_separator) == 0 &&
                     m_pos + m_separator.size() < m_text.size() &&
                     m_text[m_pos + m_separator.size()] >= '0' &&
                     m_text[m_pos + m_separator.size()] <= '9')
                m_pos += m_separator.size();
            else
                break;
        }
        if (m_pos == start)
            fail("expected a number");
        const std::string_view digits = m_text.substr(start, m_pos - start);
        *powerOfTen = digits == "10";
        return PrintedNumber(digits, m_separator);
    }

    std::string_view m_text, m_separator;
    std::size_t m_pos = 0;
};

inline Interval EvaluateMarkup(std::string_view text, std::string_view separator) {
    return MarkupInterval(text, separator).evaluate();
}

} // namespace tervox::test
