#pragma once

#include <cstddef>

namespace tervox::text {

// The shortest decimal text of an extended real (x87 80-bit, 64-bit significand),
// byte for byte as std::to_chars(first, last, value) writes it: the fewest
// significant digits that read back (round half to even) as the same value, the one
// nearest the value among them, in plain notation unless the exponent form is
// shorter ("0.0135", "2300", "1.5e-05", "1e+05", "-0", "inf", "nan").
//
// std::to_chars spends about 200 ns on a number; a design study writes a hundred
// of them per point. Here the digits come from one exact 64 x 64-bit product per
// number, for every value a calculation produces in practice.

// Characters WriteShortest may write at most.
inline constexpr std::size_t kShortestTextSize = 48;

// Writes the text at first (kShortestTextSize characters of room) and returns its end.
char* WriteShortest(char* first, long double value);

// The same for the values the exact conversion covers: zero and every normal value
// of magnitude 2^-26 (about 1.5e-8) up to below 2^63 (about 9.2e18). Returns
// nullptr, having written nothing, for the others (denormals, infinities, NaNs and
// magnitudes beyond that range): WriteShortest hands them to std::to_chars.
char* WriteShortestInRange(char* first, long double value);

} // namespace tervox::text
