// tervox::text::WriteShortest against std::to_chars, the text it must reproduce byte for
// byte: tens of millions of random values over its exact range (random significands,
// and significands rich in trailing zero bits, whose values are exact decimals and
// give the half-way cases), random values over the whole extended range, and the
// edges: zeros, denormals, the smallest and largest finite values, every power of two
// with its neighbours, powers of ten with theirs, whole numbers about 10^5, negative
// values, and both decimal separators through tervox::text::AppendExactText.
#include "text/shortestext.h"
#include "text/textforms.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using tervox::text::kShortestTextSize;
using tervox::text::WriteShortest;
using tervox::text::WriteShortestInRange;

// Values per random test. An optimised build compares tens of millions in a few
// seconds on two threads; a debug or sanitizer build walks the same paths on fewer.
#if defined(__OPTIMIZE__)
constexpr std::uint64_t kRandomInRange = 20'000'000;
constexpr std::uint64_t kRandomWholeRange = 1'000'000;
#else
constexpr std::uint64_t kRandomInRange = 300'000;
constexpr std::uint64_t kRandomWholeRange = 30'000;
#endif

constexpr int kBias = 16383;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
// The exact range's binary exponents: value = m * 2^e, m the 64-bit significand.
constexpr int kLowestE = -89, kHighestE = -1;

// The extended real of a significand and a biased exponent (with the sign bit).
long double Extended(std::uint64_t significand, unsigned signAndExponent) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    const auto se = static_cast<std::uint16_t>(signAndExponent);
    std::memcpy(bytes + 8, &se, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

std::string Bits(long double v) {
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, &v, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&v) + 8, 2);
    char text[40];
    std::snprintf(text, sizeof text, "0x%04x:%016llx", se, static_cast<unsigned long long>(m));
    return text;
}

std::string Reference(long double v) {
    char buf[64];
    return {buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf)};
}

std::string Own(long double v) {
    char buf[kShortestTextSize];
    return {buf, static_cast<std::size_t>(WriteShortest(buf, v) - buf)};
}

// Whether the value lies in the exact range: normal, m * 2^e with e in -89 .. -1.
bool InExactRange(long double v) {
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, &v, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&v) + 8, 2);
    const int e = (se & 0x7FFF) - kBias - 63;
    return (m & kTopBit) != 0 && e >= kLowestE && e <= kHighestE;
}

struct Tally {
    std::uint64_t compared = 0;
    std::uint64_t inRange = 0;
    std::vector<std::string> faults; // the first few
};

// Compares one value's text with to_chars's; a value of the exact range must also
// be written by the exact conversion itself, not handed on.
void Compare(long double v, Tally& tally) {
    ++tally.compared;
    char ref[64], own[kShortestTextSize];
    const std::string_view expected(
        ref, static_cast<std::size_t>(std::to_chars(ref, ref + sizeof ref, v).ptr - ref));
    const std::string_view written(own, static_cast<std::size_t>(WriteShortest(own, v) - own));
    bool handled = true;
    if (InExactRange(v)) {
        ++tally.inRange;
        char direct[kShortestTextSize];
        handled = WriteShortestInRange(direct, v) != nullptr;
    }
    if ((written != expected || !handled) && tally.faults.size() < 10)
        tally.faults.push_back(Bits(v) + ": to_chars \"" + std::string(expected) + "\", own \"" +
                               std::string(written) + "\"" +
                               (handled ? "" : " (handed on inside the exact range)"));
}

// Draws `count` values on two threads, each from a generator of its own.
template <typename Draw> Tally CompareDrawn(std::uint64_t count, std::uint64_t seed, Draw draw) {
    constexpr unsigned kThreads = 2;
    std::vector<Tally> tallies(kThreads);
    {
        std::vector<std::jthread> threads;
        for (unsigned t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                std::mt19937_64 random(seed + t);
                for (std::uint64_t i = t; i < count; i += kThreads)
                    Compare(draw(random), tallies[t]);
            });
    }
    Tally all;
    for (const Tally& t : tallies) {
        all.compared += t.compared;
        all.inRange += t.inRange;
        all.faults.insert(all.faults.end(), t.faults.begin(), t.faults.end());
    }
    return all;
}

void ExpectNoFaults(const Tally& tally) {
    for (const std::string& f : tally.faults)
        ADD_FAILURE() << f;
}

// Random bit patterns over the exact range, a random sign; every fourth significand
// has a random number of trailing zero bits cleared, which makes the value an exact
// decimal of few digits and, where the last kept digit is a five, a half-way case
// between two shortest texts.
TEST(WriteShortest, MatchesToCharsOnRandomValuesOfTheExactRange) {
    const Tally tally = CompareDrawn(kRandomInRange, 20260315, [](std::mt19937_64& random) {
        const std::uint64_t r = random();
        const int e = kLowestE + static_cast<int>(r % (kHighestE - kLowestE + 1));
        std::uint64_t m = random() | kTopBit;
        if ((r >> 8) % 4 == 0) {
            const unsigned zeros = (r >> 16) % 64;
            m = ((m >> zeros) << zeros) | kTopBit;
        }
        const unsigned sign = (r >> 24) & 1 ? 0x8000u : 0u;
        return Extended(m, sign | static_cast<unsigned>(e + kBias + 63));
    });
    EXPECT_EQ(tally.inRange, kRandomInRange);
    ExpectNoFaults(tally);
}

// Random exponents over the whole extended range, denormals, infinities and NaNs
// included: the values beyond the exact range go to to_chars unchanged.
TEST(WriteShortest, MatchesToCharsOnRandomExponentsOfTheWholeRange) {
    const Tally tally = CompareDrawn(kRandomWholeRange, 4951, [](std::mt19937_64& random) {
        const std::uint64_t r = random();
        const unsigned biased = r % 0x8000;
        std::uint64_t m = random();
        // The x87 unit's encodings: the top bit set exactly when the exponent is not 0.
        m = biased == 0 ? m & ~kTopBit : m | kTopBit;
        return Extended(m, biased | ((r >> 16) & 1 ? 0x8000u : 0u));
    });
    EXPECT_GT(tally.inRange, 0u);
    ExpectNoFaults(tally);
}

// The edges, each with its negative.
std::vector<long double> EdgeValues() {
    using Limits = std::numeric_limits<long double>;
    std::vector<long double> v = {0.0L,
                                  Limits::denorm_min(),
                                  2 * Limits::denorm_min(),
                                  Limits::min() - Limits::denorm_min(), // the largest denormal
                                  Limits::min(),
                                  Limits::max(),
                                  Limits::infinity(),
                                  Limits::quiet_NaN(),
                                  0.1L,
                                  1.0L / 3,
                                  2305843009213693952.25L};
    // Every power of two with the significands beside it: 2^63 (a lopsided
    // interval, its lower neighbour half as far), 2^63 + 1, and 2^64 - 1 just
    // below the next power; the denormal powers of two too.
    for (unsigned biased = 1; biased < 0x7FFF; ++biased)
        for (const std::uint64_t m : {kTopBit, kTopBit + 1, ~std::uint64_t{0}})
            v.push_back(Extended(m, biased));
    for (int bit = 0; bit < 63; ++bit)
        v.push_back(Extended(std::uint64_t{1} << bit, 0));
    // Powers of ten (read as the nearest extended value) and their neighbours.
    for (int k = -4951; k <= 4932; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", k);
        const long double p = std::strtold(text, nullptr);
        long double below = p, above = p;
        for (int step = 0; step < 3; ++step) {
            v.push_back(below);
            v.push_back(above);
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, Limits::infinity());
        }
    }
    // Whole numbers about 10^5, where plain digits give way to an exponent, and
    // about every power of ten up to 10^19; halves and quarters beside them.
    for (long long n = 99'900; n <= 100'100; ++n)
        v.push_back(static_cast<long double>(n));
    for (long double p = 10; p < 1e20L; p *= 10)
        for (int d = -3; d <= 3; ++d)
            for (const long double f : {0.0L, 0.25L, 0.5L, 0.75L})
                v.push_back(p + d + f);
    const std::size_t count = v.size();
    for (std::size_t i = 0; i < count; ++i)
        v.push_back(-v[i]);
    return v;
}

TEST(WriteShortest, MatchesToCharsOnTheEdges) {
    Tally tally;
    for (const long double v : EdgeValues())
        Compare(v, tally);
    EXPECT_GT(tally.inRange, 1000u);
    ExpectNoFaults(tally);
}

// Both separators and one of two bytes: tervox::text::AppendExactText is to_chars's text
// with its point replaced, appended after what the string holds.
TEST(WriteShortest, AppendExactTextReplacesOnlyThePoint) {
    std::vector<std::string> faults;
    for (const long double v : EdgeValues()) {
        const std::string ref = Reference(v);
        for (const std::string separator : {".", ",", "\u066B"}) {
            std::string expected = "x;" + ref;
            if (const std::size_t point = expected.find('.'); point != std::string::npos)
                expected.replace(point, 1, separator);
            std::string out = "x;";
            tervox::text::AppendExactText(out, v, separator);
            if (out != expected && faults.size() < 10)
                faults.push_back(Bits(v) + ": \"" + out + "\", expected \"" + expected + "\"");
        }
    }
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

struct KnownText {
    long double value;
    const char* text;
};
void PrintTo(const KnownText& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Texts worked out by hand from the definition (the fewest digits that read back,
// the nearest of them, ties to the even digit; plain notation unless the exponent
// form is shorter, plain on a tie), so the table does not lean on to_chars.
const KnownText kKnownTexts[] = {
    // 2^61 + 1/4: neighbours 1/4 away, so one decimal; .2 and .3 are equally near,
    // and the tie goes to the even digit. Likewise .75 between .7 and .8.
    {2305843009213693952.25L, "2305843009213693952.2"},
    {2305843009213693952.75L, "2305843009213693952.8"},
    // 2^63 - 1/2, the exact range's largest value: neighbours 1/2 away.
    {9223372036854775807.5L, "9223372036854775807.5"},
    // One digit: plain up to 10^4 and down to 10^-3 (five characters either way
    // there, "0.001" against "1e-03"); with an exponent beyond.
    {0.001L, "0.001"},
    {0.0001L, "1e-04"},
    {10000.0L, "10000"},
    {100000.0L, "1e+05"},
    // More digits: plain while it is no longer ("0.00012" and "1.2e-04" tie at seven).
    {0.00012L, "0.00012"},
    {0.000012L, "1.2e-05"},
    {120000.0L, "120000"},
    {1200000.0L, "1200000"}, // seven characters either way
    {12000000.0L, "1.2e+07"},
    {123456789012345678.0L, "123456789012345678"},
    {-0.0135L, "-0.0135"},
    {-0.0L, "-0"},
    {1e18L, "1e+18"},
};

class KnownTextTable : public ::testing::TestWithParam<KnownText> {};

TEST_P(KnownTextTable, IsTheShortestNearestText) {
    EXPECT_EQ(Own(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, KnownTextTable, ::testing::ValuesIn(kKnownTexts));

} // namespace
