#include "calc/powerext.h"

#include "calc/x87math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tervox::calc {
namespace {

// |e| as an integer when e is a whole number of magnitude <= 2147483647. Adding
// 2^63 pushes every fraction bit out of the 64-bit significand (rounding to
// nearest), so the sum minus 2^63 equals |e| exactly when |e| is whole, and the
// sum's low significand bits then hold it. This avoids trunc(), whose rounding-mode
// switches on the x87 unit cost more than the rest of the test.
bool WholeMagnitude(long double e, std::uint64_t& magnitude) {
    const long double m = std::fabs(e);
    if (!(m <= 2147483647.0L))
        return false;
    const long double shifted = m + 0x1p63L;
    if (shifted - 0x1p63L != m)
        return false;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand); // x87 layout: significand first
    magnitude = significand - (std::uint64_t{1} << 63);
    return true;
}

// Rules 3 and 4 of PowerExt.
Ext ComputePower(Ext base, Ext exponent) {
    const long double b = base.value();
    const long double e = exponent.value();

    if (std::uint64_t bits = 0; WholeMagnitude(e, bits)) {
        // Repeated squaring over the bits of |e|, lowest first. Each product is a
        // checked operation, so an overflow stops the run where it happens.
        Ext result(1);
        Ext square = base;
        for (;;) {
            if (bits & 1u)
                result = result * square;
            bits >>= 1;
            if (bits == 0)
                break;
            square = square * square;
        }
        return e < 0 ? Ext(1) / result : result;
    }

    if (b < 0)
        RaiseInvalidOperation();
    if (b == 0)
        RaiseDivisionByZero(); // ln 0 is minus infinity
    const Ext y = exponent * Ext(LnExt(b));
    const long double r = ExpExt(y.value());
    if (std::isinf(r))
        RaiseOverflow();
    return Ext(r);
}

// The powers a thread computed last, by the bits of base and exponent. A design
// study repeats most of a run's powers at every point (eps^n1 and delta^n2 stay
// the same while speed or air vary), and each costs the x87 unit's logarithm and
// exponential: together about half of a point's time. A power depends on the bits
// of its two values alone, so a remembered result is the one computing it again
// gives; a call that stops the run is not remembered, and stops the next run too.
// Two ways per set, the newer first, so that a power whose base changes at every
// point (the bore's cube root) does not push out the steady ones.
class RecentPowers {
public:
    struct Key {
        ExtendedBits base, exponent;
        std::size_t set = 0;
        bool operator==(const Key& k) const { return base == k.base && exponent == k.exponent; }
    };

    static Key KeyOf(const Ext& base, const Ext& exponent) {
        Key k{BitsOf(base), BitsOf(exponent)};
        // Multiplicative hashing: the set from the top bits of the product.
        const std::uint64_t mixed =
            (k.base.significand ^ (k.exponent.significand * 0x9E3779B97F4A7C15u) ^
             (std::uint64_t{k.base.signAndExponent} << 16) ^ k.exponent.signAndExponent) *
            0xD6E8FEB86659FD93u;
        k.set = static_cast<std::size_t>(mixed >> (64 - kSetBits));
        return k;
    }

    const long double* find(const Key& key) const {
        for (const Entry& entry : m_sets[key.set].ways)
            if (entry.valid && entry.key == key)
                return &entry.result;
        return nullptr;
    }

    void remember(const Key& key, long double result) {
        Set& set = m_sets[key.set];
        set.ways[1] = set.ways[0];
        set.ways[0] = {true, key, result};
    }

private:
    static constexpr int kSetBits = 7;
    struct Entry {
        bool valid = false;
        Key key;
        long double result = 0;
    };
    struct Set {
        Entry ways[2];
    };

    Set m_sets[std::size_t{1} << kSetBits];
};

// Zero at the start of every thread: no initialisation to check on each call.
constinit thread_local RecentPowers t_recentPowers;

} // namespace

Ext PowerExt(Ext base, Ext exponent) {
    const long double b = base.value();
    const long double e = exponent.value();

    if (e == 0)
        return Ext(1);
    if (b == 0 && e > 0)
        return Ext(0);

    const RecentPowers::Key key = RecentPowers::KeyOf(base, exponent);
    RecentPowers& recent = t_recentPowers;
    if (const long double* known = recent.find(key)) {
        Ext result;
        std::memcpy(static_cast<void*>(&result), known, sizeof(long double));
        return result;
    }
    const Ext result = ComputePower(base, exponent);
    recent.remember(key, result.value());
    return result;
}

} // namespace tervox::calc
