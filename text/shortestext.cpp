#include "text/shortestext.h"

#include "text/extendedbits.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace tervox::text {
namespace {

__extension__ typedef unsigned __int128 Uint128;

// The value is m * 2^e with m the 64-bit significand (its top bit set when normal).
constexpr int kExponentBias = 16383;
constexpr int kSignificandBits = 64;
// The exact range: from e = -89, where 5^26 (the largest power of five used) times
// a 66-bit multiple of m still fits 128 bits, up to e = -1, below which every value
// whose shortest digits are whole is that whole number itself (its neighbours are at
// most 1/2 away), so plain digits padded with zeros are the exact value.
constexpr int kLowestE = -89;
constexpr int kHighestE = -1;
constexpr int kRangeWidth = kHighestE - kLowestE + 1;

// K = -floor(log10 gap) for the gap between the neighbours' half-way points,
// decided on exact integers: the smallest K with 2^(n+2) <= quarters * 10^K, where
// gap = quarters/4 * 2^-n; 4 quarters for a significand with its neighbours equally
// far, 3 for m = 2^63, whose lower neighbour is half as far as the upper one.
constexpr int DecimalScaleOf(int n, unsigned quarters) {
    const Uint128 power = Uint128(1) << (n + 2);
    Uint128 bound = quarters;
    int k = 0;
    for (; bound < power; bound *= 10)
        ++k;
    return k;
}

// K for n = -e, indexed by n - 1 and by whether m = 2^63.
constexpr auto kDecimalScale = [] {
    std::array<std::array<std::uint8_t, 2>, kRangeWidth> table{};
    for (int n = -kHighestE; n <= -kLowestE; ++n) {
        table[static_cast<std::size_t>(n + kHighestE)][0] =
            static_cast<std::uint8_t>(DecimalScaleOf(n, 4));
        table[static_cast<std::size_t>(n + kHighestE)][1] =
            static_cast<std::uint8_t>(DecimalScaleOf(n, 3));
    }
    return table;
}();

constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, 27> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

static_assert(
    [] {
        for (const auto& scales : kDecimalScale)
            for (const std::uint8_t k : scales)
                if (k < 1 || k > kPowersOfFive.size())
                    return false;
        return true;
    }(),
    "5^(K-1) must come from the table");

constexpr char kDigitPairs[] = "00010203040506070809"
                               "10111213141516171819"
                               "20212223242526272829"
                               "30313233343536373839"
                               "40414243444546474849"
                               "50515253545556575859"
                               "60616263646566676869"
                               "70717273747576777879"
                               "80818283848586878889"
                               "90919293949596979899";

void TwoDigits(char* out, std::uint32_t v) {
    std::memcpy(out, &kDigitPairs[2 * v], 2);
}

// The eight digits of v < 10^8, leading zeros included, in two independent halves.
void EightDigits(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000;
    const std::uint32_t low = v % 10000;
    TwoDigits(out, high / 100);
    TwoDigits(out + 2, high % 100);
    TwoDigits(out + 4, low / 100);
    TwoDigits(out + 6, low % 100);
}

// Writes v's decimal digits so that they end at end; returns where they start.
char* DigitsEndingAt(char* end, std::uint64_t v) {
    constexpr std::uint64_t kEightDigits = 100000000;
    while (v >= kEightDigits) {
        const std::uint64_t rest = v / kEightDigits;
        end -= 8;
        EightDigits(end, static_cast<std::uint32_t>(v - rest * kEightDigits));
        v = rest;
    }
    auto w = static_cast<std::uint32_t>(v);
    while (w >= 100) {
        end -= 2;
        TwoDigits(end, w % 100);
        w /= 100;
    }
    if (w >= 10) {
        end -= 2;
        TwoDigits(end, w);
    } else {
        *--end = static_cast<char>('0' + w);
    }
    return end;
}

// v without its trailing zeros, and how many there were; v is not zero.
std::uint64_t WithoutTrailingZeros(std::uint64_t v, int& zeros) {
    for (const auto& [power, count] :
         {std::pair<std::uint64_t, int>{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}}) {
        while (v % power == 0) {
            v /= power;
            zeros += count;
        }
    }
    return v;
}

// digits (count of them, the last not zero) times 10^exponent in std::to_chars's
// plain form: fixed notation unless scientific is shorter, fixed on a tie.
char* Layout(char* out, const char* digits, int count, int exponent) {
    const bool fixed =
        count == 1 ? exponent >= -3 && exponent <= 4 : exponent >= -(count + 3) && exponent <= 5;
    if (fixed) {
        if (exponent >= 0) {
            std::memcpy(out, digits, static_cast<std::size_t>(count));
            out += count;
            std::memset(out, '0', static_cast<std::size_t>(exponent));
            return out + exponent;
        }
        const int whole = count + exponent;
        if (whole <= 0) {
            *out++ = '0';
            *out++ = '.';
            std::memset(out, '0', static_cast<std::size_t>(-whole));
            out += -whole;
            std::memcpy(out, digits, static_cast<std::size_t>(count));
            return out + count;
        }
        std::memcpy(out, digits, static_cast<std::size_t>(whole));
        out += whole;
        *out++ = '.';
        std::memcpy(out, digits + whole, static_cast<std::size_t>(-exponent));
        return out - exponent;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, static_cast<std::size_t>(count - 1));
        out += count - 1;
    }
    // Within the exact range the exponent has two digits (e-08 .. e+18).
    const int scientific = exponent + count - 1;
    *out++ = 'e';
    *out++ = scientific < 0 ? '-' : '+';
    const int magnitude = scientific < 0 ? -scientific : scientific;
    std::memcpy(out, &kDigitPairs[2 * magnitude], 2);
    return out + 2;
}

// A point of the value's neighbourhood in units of 10^-K, X = 10 * tens + units +
// rest / 2^shift, from its exact 2^shift-fold multiple of X / 10.
struct Split {
    std::uint64_t tens;
    unsigned units;
    Uint128 rest;
};

Split SplitAt(Uint128 scaled, int shift) {
    const Uint128 mask = (Uint128(1) << shift) - 1;
    const Uint128 tenfold = (scaled & mask) * 10;
    return {static_cast<std::uint64_t>(scaled >> shift), static_cast<unsigned>(tenfold >> shift),
            tenfold & mask};
}

} // namespace

char* WriteShortestInRange(char* first, long double value) {
    static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64);
    const ExtendedBits bits = BitsOf(value);
    const std::uint64_t m = bits.significand;
    const bool negative = (bits.signAndExponent >> 15) != 0;
    const int biased = bits.signAndExponent & 0x7FFF;
    if (biased == 0 && m == 0) {
        if (negative)
            *first++ = '-';
        *first++ = '0';
        return first;
    }
    const int e = biased - kExponentBias - (kSignificandBits - 1);
    if (e < kLowestE || e > kHighestE || (m >> 63) == 0)
        return nullptr;
    const int n = -e;

    char digits[24];
    char* const digitsEnd = digits + sizeof digits;
    const char* start = nullptr;
    int exponent = 0;
    if (n < 64 && (m << (64 - n)) == 0 && (m >> n) < 100000) {
        // A whole number below 10^5 (most inputs: 4, 2300, 298): its own digits,
        // which to_chars writes plainly too.
        start = DigitsEndingAt(digitsEnd, m >> n);
    } else {
        // The texts that read back as the value lie between the half-way points to
        // its neighbours. In units of 10^-K, with 10^-K the largest power of ten not
        // above that interval's width, the interval spans 1 to 10 units: it holds at
        // most one multiple of ten units, the shortest text when there is one; else
        // the shortest texts are whole units, and the one nearest the value is
        // chosen. The points are exact: 4 m 5^(K-1) is X / 10 times 2^shift, with X
        // the value in units and shift = 3 + n - K. Whether the ends themselves
        // count (reading rounds a tie to the even significand) never arises here:
        // an end is an odd multiple of 2^(e-1), or of 2^(e-2) below m = 2^63, so it
        // has n + 1 or n + 2 decimals where a unit has K (unitDecimals) <= n.
        const bool narrowBelow = m == std::uint64_t{1} << 63;
        const int unitDecimals =
            kDecimalScale[static_cast<std::size_t>(n + kHighestE)][narrowBelow];
        const int shift = 3 + n - unitDecimals;
        const std::uint64_t five = kPowersOfFive[static_cast<std::size_t>(unitDecimals - 1)];
        const Uint128 middle = (Uint128(m) * five) << 2;
        const Uint128 halfGap = Uint128(five) << 1;
        const Split upper = SplitAt(middle + halfGap, shift);
        const Split lower = SplitAt(narrowBelow ? middle - five : middle - halfGap, shift);
        if (upper.rest == 0 || lower.rest == 0)
            return nullptr; // an end on a whole unit: impossible, as said above

        if (upper.tens > lower.tens) {
            exponent = 1 - unitDecimals;
            start = DigitsEndingAt(digitsEnd, WithoutTrailingZeros(upper.tens, exponent));
        } else {
            const Split mid = SplitAt(middle, shift);
            // The nearest whole unit; a tie (the value an exact decimal ending in a
            // five just below the units) to the even one.
            const Uint128 half = Uint128(1) << (shift - 1);
            const bool up = mid.rest > half || (mid.rest == half && (mid.units & 1) != 0);
            const unsigned units = mid.units + (up ? 1u : 0u);
            const Uint128 x = Uint128(mid.tens) * 10 + units;
            const Uint128 low = Uint128(lower.tens) * 10 + lower.units;
            const Uint128 high = Uint128(upper.tens) * 10 + upper.units;
            // Outside the interval at most beside m = 2^63, whose lower half is the
            // narrower (the test finds it never is); a multiple of ten units (units 0
            // or 10) would have been found above.
            if (x <= low || x > high || units == 0 || units == 10)
                return nullptr;
            char* digit = digitsEnd - 1;
            *digit = static_cast<char>('0' + units);
            start = mid.tens != 0 ? DigitsEndingAt(digit, mid.tens) : digit;
            exponent = -unitDecimals;
        }
    }
    if (negative)
        *first++ = '-';
    return Layout(first, start, static_cast<int>(digitsEnd - start), exponent);
}

char* WriteShortest(char* first, long double value) {
    if (char* end = WriteShortestInRange(first, value))
        return end;
    return std::to_chars(first, first + kShortestTextSize, value).ptr;
}

} // namespace tervox::text
