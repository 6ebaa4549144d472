#pragma once

#include "calc/fieldid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tervox::calc {

// The texts of the calculator window's twenty-six fields, as typed. A new one holds
// the window's default texts as kInputFields spells them (with a comma);
// DefaultFieldTexts writes them with another separator.
struct FieldTexts {
    FieldTexts();

    std::string Chislocilind, Chastota, Izbytokvoz, Nmosnost, StSzhatia, Toe, Poe, poctkoeff,
        totrab, DeltT, betaplusksi, Dublw, fii, fi1, nodin, ksizet, ndva, tzet, Pzet, lambd, roh,
        phii, koefa, koefb, skpor, k_tk;

    // The text of a field.
    std::string& text(FieldId id);
    const std::string& text(FieldId id) const;

    // The field of that exact (case-sensitive) name, or nullptr.
    std::string* field(std::string_view name);
    const std::string* field(std::string_view name) const;
};

// The field of that exact (case-sensitive) name.
std::optional<FieldId> FieldIdOf(std::string_view name);

// The window's default text of a field, written with the given decimal separator:
// the defaults must read back under the regional settings in force, whichever
// separator they use.
std::string DefaultText(FieldId id, std::string_view decimalSeparator);

// The twenty-six default texts, written with the given decimal separator.
FieldTexts DefaultFieldTexts(std::string_view decimalSeparator);

} // namespace tervox::calc
