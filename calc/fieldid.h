#pragma once

#include <cstddef>

namespace tervox::calc {

inline constexpr std::size_t kFieldCount = 26;

// The calculator window's input fields, by their position in kInputFields
// (calc/inputfields.h, which holds where a run keeps each field and checks this
// order at compile time; the symbol, meaning and unit are in calc/quantities.h).
// clang-format off
enum class FieldId {
    Chislocilind, Chastota, Izbytokvoz, Nmosnost, StSzhatia, Toe, Poe, poctkoeff, totrab,
    DeltT, betaplusksi, Dublw, fii, fi1, nodin, ksizet, ndva, tzet, Pzet, lambd, roh, phii,
    koefa, koefb, skpor, k_tk
};
// clang-format on

} // namespace tervox::calc
