#pragma once

#include "calc/engineinput.h"
#include "calc/fieldid.h"
#include "calc/fieldtexts.h"

#include <array>
#include <string>
#include <string_view>

namespace tervox::calc {

// One input field of the calculator window: where a run keeps its text and value.
struct InputField {
    std::string_view name; // the field's object name, also tervox-calc's NAME
    FieldId id;
    Ext EngineInput::*value;       // where a run stores the converted text
    std::string FieldTexts::*text; // where the text is kept
    std::string_view defaultText;  // the window's default, written with a comma
};
// Its symbol, meaning and unit are the quantity's (calc/quantities.h,
// QuantityOf(id)).

// The name, id and both members spelled once, so that they cannot disagree.
#define TERVOX_INPUT_FIELD(name) #name, FieldId::name, &EngineInput::name, &FieldTexts::name

// The twenty-six input fields, in the order of the input table (not the order of
// reading, which the run fixes, nor that of the report).
// clang-format off
inline constexpr std::array<InputField, kFieldCount> kInputFields = {{
    {TERVOX_INPUT_FIELD(Chislocilind), "4"},
    {TERVOX_INPUT_FIELD(Chastota),     "2300"},
    {TERVOX_INPUT_FIELD(Izbytokvoz),   "1,5"},
    {TERVOX_INPUT_FIELD(Nmosnost),     "45"},
    {TERVOX_INPUT_FIELD(StSzhatia),    "16"},
    {TERVOX_INPUT_FIELD(Toe),          "298"},
    {TERVOX_INPUT_FIELD(Poe),          "0,1"},
    {TERVOX_INPUT_FIELD(poctkoeff),    "1,15"},
    {TERVOX_INPUT_FIELD(totrab),       "750"},
    {TERVOX_INPUT_FIELD(DeltT),        "27"},
    {TERVOX_INPUT_FIELD(betaplusksi),  "3,2"},
    {TERVOX_INPUT_FIELD(Dublw),        "80"},
    {TERVOX_INPUT_FIELD(fii),          "1,01"},
    {TERVOX_INPUT_FIELD(fi1),          "1,02"},
    {TERVOX_INPUT_FIELD(nodin),        "1,37"},
    {TERVOX_INPUT_FIELD(ksizet),       "0,75"},
    {TERVOX_INPUT_FIELD(ndva),         "1,25"},
    {TERVOX_INPUT_FIELD(tzet),         "2098"},
    {TERVOX_INPUT_FIELD(Pzet),         "7,1784"},
    {TERVOX_INPUT_FIELD(lambd),        "1,8"},
    {TERVOX_INPUT_FIELD(roh),          "1,47"},
    {TERVOX_INPUT_FIELD(phii),         "0,93"},
    {TERVOX_INPUT_FIELD(koefa),        "0,089"},
    {TERVOX_INPUT_FIELD(koefb),        "0,0135"},
    {TERVOX_INPUT_FIELD(skpor),        "9,2"},
    {TERVOX_INPUT_FIELD(k_tk),         "1,2"},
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
