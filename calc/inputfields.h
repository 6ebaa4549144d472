#pragma once

#include "calc/engineinput.h"
#include "calc/fieldid.h"
#include "calc/fieldtexts.h"

#include <array>
#include <string>
#include <string_view>

namespace tervox::calc {

// One input field of the calculator window, and everything the program says about it.
struct InputField {
    std::string_view name; // the field's object name, also tervox-calc's NAME
    FieldId id;
    Ext EngineInput::*value;       // where a run stores the converted text
    std::string FieldTexts::*text; // where the text is kept
    std::string_view symbol;       // the textbook symbol, UTF-8
    std::string_view meaning;      // a few English words, for the captions of studies
    std::string_view unit;         // UTF-8; empty for a ratio or a coefficient
    std::string_view defaultText;  // the window's default, written with a comma
};

// The name, id and both members spelled once, so that they cannot disagree.
#define TERVOX_INPUT_FIELD(name) #name, FieldId::name, &EngineInput::name, &FieldTexts::name

// The twenty-six input fields, in the order of the input table (not the order of
// reading, which the run fixes, nor that of the report).
// clang-format off
inline constexpr std::array<InputField, kFieldCount> kInputFields = {{
    {TERVOX_INPUT_FIELD(Chislocilind), "i",     "number of cylinders",                   "",        "4"},
    {TERVOX_INPUT_FIELD(Chastota),     "n",     "rated speed",                           "min⁻¹",   "2300"},
    {TERVOX_INPUT_FIELD(Izbytokvoz),   "α",     "excess-air coefficient",                "",        "1,5"},
    {TERVOX_INPUT_FIELD(Nmosnost),     "Ne",    "rated power",                           "kW",      "45"},
    {TERVOX_INPUT_FIELD(StSzhatia),    "ε",     "compression ratio",                     "",        "16"},
    {TERVOX_INPUT_FIELD(Toe),          "To",    "ambient temperature",                   "K",       "298"},
    {TERVOX_INPUT_FIELD(Poe),          "Po",    "ambient pressure",                      "MPa",     "0,1"},
    {TERVOX_INPUT_FIELD(poctkoeff),    "Pr/Po", "residual-gas pressure ratio",           "",        "1,15"},
    {TERVOX_INPUT_FIELD(totrab),       "Tr",    "residual-gas temperature",              "K",       "750"},
    {TERVOX_INPUT_FIELD(DeltT),        "ΔT",    "heating of the charge",                 "K",       "27"},
    {TERVOX_INPUT_FIELD(betaplusksi),  "β²+ξ",  "intake loss coefficient",               "",        "3,2"},
    {TERVOX_INPUT_FIELD(Dublw),        "ω",     "charge speed in the intake",            "m/s",     "80"},
    {TERVOX_INPUT_FIELD(fii),          "φ",     "residual-gas coefficient",              "",        "1,01"},
    {TERVOX_INPUT_FIELD(fi1),          "φ1",    "additional-charging coefficient",       "",        "1,02"},
    {TERVOX_INPUT_FIELD(nodin),        "n1",    "compression exponent",                  "",        "1,37"},
    // Read and converted by a run, but no formula uses it: a study of it is flat.
    {TERVOX_INPUT_FIELD(ksizet),       "ξz",    "heat-use coefficient (no formula uses it)", "",    "0,75"},
    {TERVOX_INPUT_FIELD(ndva),         "n2",    "expansion exponent",                    "",        "1,25"},
    {TERVOX_INPUT_FIELD(tzet),         "Tz",    "temperature at the end of combustion",  "K",       "2098"},
    {TERVOX_INPUT_FIELD(Pzet),         "Pz",    "pressure at the end of combustion",     "MPa",     "7,1784"},
    {TERVOX_INPUT_FIELD(lambd),        "λ",     "pressure-rise ratio",                   "",        "1,8"},
    {TERVOX_INPUT_FIELD(roh),          "ρ",     "pre-expansion ratio",                   "",        "1,47"},
    {TERVOX_INPUT_FIELD(phii),         "φi",    "fullness of the indicator diagram",     "",        "0,93"},
    {TERVOX_INPUT_FIELD(koefa),        "a",     "mechanical losses, constant term",      "MPa",     "0,089"},
    {TERVOX_INPUT_FIELD(koefb),        "b",     "mechanical losses, piston-speed term",  "MPa·s/m", "0,0135"},
    {TERVOX_INPUT_FIELD(skpor),        "Cp",    "piston speed for the losses",           "m/s",     "9,2"},
    {TERVOX_INPUT_FIELD(k_tk),         "K",     "stroke-to-bore ratio S/D",              "",        "1,2"},
}};
// clang-format on

#undef TERVOX_INPUT_FIELD

constexpr const InputField& InputFieldOf(FieldId id) {
    return kInputFields[static_cast<std::size_t>(id)];
}

namespace detail {
constexpr bool InFieldIdOrder() {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kInputFields[i].id != static_cast<FieldId>(i))
            return false;
    return true;
}
} // namespace detail

static_assert(detail::InFieldIdOrder(), "kInputFields must list the fields in FieldId order");
static_assert(static_cast<std::size_t>(FieldId::k_tk) + 1 == kFieldCount);
// A member added to either record but not to the table would go unread.
static_assert(sizeof(FieldTexts) == kFieldCount * sizeof(std::string),
              "every text of FieldTexts needs its row in kInputFields");
static_assert(sizeof(EngineInput) == (kFieldCount + 1) * sizeof(Ext),
              "every input of EngineInput (besides the derived delta) needs its row");

// The field names in the order of kInputFields.
inline constexpr std::array<std::string_view, kFieldCount> kFieldNames = [] {
    std::array<std::string_view, kFieldCount> names{};
    for (std::size_t i = 0; i < kFieldCount; ++i)
        names[i] = kInputFields[i].name;
    return names;
}();

} // namespace tervox::calc
