#pragma once

#include "calc/enginetype.h"
#include "note/notequantity.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tervox::note {

// The usual ranges of the design check, as published: note/data/usual-ranges.tsv,
// built into the library (its header says how a range was chosen among several).

enum class RangeScale {
    Absolute,
    AmbientPressure, // the bounds are multiples of the run's p0
};

struct UsualRange {
    std::string_view key;
    calc::EngineType type;
    std::optional<long double> low, high; // neither: no usual range on record
    RangeScale scale;
    std::string_view rating;    // "A", "B", "C"; empty without a range
    std::string_view sourceId;  // "S1" ...
    std::string_view published; // as the source prints it, or "NOT FOUND"
    std::string_view title;
    std::string_view url;

    constexpr bool hasRange() const { return low.has_value() || high.has_value(); }
};

// What each key of the table checks, in the order the check lists them (the
// textbook's). Inputs the report holds are checked as entered (eps, alpha, n1,
// lambda, phi_i, K, and the assumed Tr and Cp beside the run's check values of them).
struct CheckedQuantity {
    std::string_view key;
    QuantityId id;
};
// clang-format off
inline constexpr std::array<CheckedQuantity, 29> kCheckedQuantities = {{
    {"eps", QuantityId::StSzhatia},   {"alpha", QuantityId::Izbytokvoz},
    {"Pa", QuantityId::Pa},           {"Pr", QuantityId::Pr},
    {"gamma_r", QuantityId::gamma_r}, {"Ta", QuantityId::Ta},
    {"nv", QuantityId::nv},           {"n1", QuantityId::nodin},
    {"Pc", QuantityId::Pc},           {"Tc", QuantityId::Tc},
    {"Tz", QuantityId::tzet},         {"Pz", QuantityId::Pzet},
    {"lambda", QuantityId::lambd},    {"Pb", QuantityId::Pb},
    {"Tb", QuantityId::Tb},           {"Tr", QuantityId::totrab},
    {"Tr_check", QuantityId::Tr_check}, {"Pi", QuantityId::Pi},
    {"eta_i", QuantityId::eta_i},     {"gi", QuantityId::gi},
    {"Pm", QuantityId::Pm},           {"eta_m", QuantityId::eta_m},
    {"Pe", QuantityId::Pe},           {"eta_e", QuantityId::eta_e},
    {"ge", QuantityId::ge},           {"Cp", QuantityId::skpor},
    {"Cp_real", QuantityId::Cp_real}, {"K", QuantityId::k_tk},
    {"phi_i", QuantityId::phii},
}};
// clang-format on

// The rows of note/data/usual-ranges.tsv, in its order.
std::span<const UsualRange> UsualRanges();

// What is wrong with a table of ranges, or nothing: every key one of
// kCheckedQuantities, exactly one row per key and engine type, low not above high,
// a rating, source, title and url with every range and none without one. The build
// checks the embedded table with it.
constexpr std::string_view UsualRangesProblem(std::span<const UsualRange> rows) {
    for (const UsualRange& r : rows) {
        bool known = false;
        for (const CheckedQuantity& q : kCheckedQuantities)
            known = known || q.key == r.key;
        if (!known)
            return "a key that names no checked quantity";
        if (r.low && r.high && *r.low > *r.high)
            return "a range whose low bound is above its high bound";
        const bool cited =
            !r.rating.empty() && !r.sourceId.empty() && !r.title.empty() && !r.url.empty();
        const bool uncited = r.rating.empty() && r.sourceId.empty() && r.title.empty() &&
                             r.url.empty() && r.published == "NOT FOUND";
        if (r.hasRange() ? !cited : !uncited)
            return "a range without its source, or a source without a range";
        if (!r.hasRange() && r.scale != RangeScale::Absolute)
            return "a scale without a range";
    }
    for (const CheckedQuantity& q : kCheckedQuantities)
        for (const calc::EngineType type : {calc::EngineType::Gasoline, calc::EngineType::Diesel}) {
            int n = 0;
            for (const UsualRange& r : rows)
                n += r.key == q.key && r.type == type ? 1 : 0;
            if (n != 1)
                return "a checked quantity without exactly one row for an engine type";
        }
    return {};
}

} // namespace tervox::note
