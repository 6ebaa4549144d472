#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tervox::text {

// The bytes of an extended real that hold its value, as the x87 unit stores it:
// the 64-bit significand (its top bit set in a normal value), then the sign and the
// 15-bit biased exponent. The rest of a long double is padding.
inline constexpr std::size_t kExtendedBytes = 10;

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    bool operator==(const ExtendedBits&) const = default;
};

// The bits of a value in memory, read as bytes: never through the x87 unit, which
// takes a microcode assist for every NaN it loads.
inline ExtendedBits BitsAt(const void* value) {
    ExtendedBits b;
    std::memcpy(&b.significand, value, sizeof b.significand);
    std::memcpy(&b.signAndExponent, static_cast<const unsigned char*>(value) + 8,
                sizeof b.signAndExponent);
    return b;
}
inline ExtendedBits BitsOf(const long double& v) {
    return BitsAt(&v);
}

// std::isnan from the bits: a result row's unwritten entries are NaNs, and every NaN
// through the x87 unit costs a microcode assist.
inline bool IsNan(const long double& v) {
    const ExtendedBits b = BitsOf(v);
    return (b.signAndExponent & 0x7FFF) == 0x7FFF && b.significand != std::uint64_t{1} << 63;
}

} // namespace tervox::text
