/*
 * Measures how much each input moves the run's four quantities. A base run is a sweep grid with no
 * axes. Each input's two moved texts come from MovedTexts and are run as a one-axis grid of two
 * points in ComputePoints. EffectOf compares the resulting quantities with the base figures. For
 * each quantity, every input's effect is then ranked by group and by size.
 */
#include "study/sensitivity.h"

#include "text/translatable.h"

#include "calc/resultrow.h"
#include "study/sweep.h"
#include "text/numberformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tervox::study {

namespace {

// Marks a value or quantity that a point did not give, for example because the point stopped.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// A whole number of cylinders: a share of it is no cylinder count, and one more or
// one fewer is another engine rather than a small change of this one.
constexpr std::string_view kCylindersReason = TERVOX_TRANSLATABLE(
    "tervox::CoreText",
    "not moved: the cylinder count is a whole number of cylinders, and one more or fewer "
    "is another engine, not a small change of this one");
// Read by the run, but no formula of the run uses it: the combustion-state estimate,
// which is not among the studied quantities, is the only one that does.
constexpr std::string_view kUnusedReason = TERVOX_TRANSLATABLE(
    "tervox::CoreText", "the run's results do not depend on it: no formula of the run uses it, "
                        "only the combustion-state estimate does");

// An overflowing difference or ratio becomes none, so it never enters an effect's size.
std::optional<long double> Finite(long double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// The two moved texts of an input, or the reason it is not moved.
std::string MovedTexts(SensitivityInput& in, long double percent, std::string_view separator) {
    const long double v = in.base;
    if (in.field == calc::FieldId::Chislocilind)
        return std::string(kCylindersReason);
    // Moved by one kelvin either way, written as whole numbers: a base of 20 gives "19" and "21".
    if (in.field == calc::FieldId::DeltT) {
        // The spin field holds a 32-bit integer.
        if (v - 1 < std::numeric_limits<int>::min() || v + 1 > std::numeric_limits<int>::max())
            return TERVOX_TRANSLATABLE(
                "tervox::CoreText",
                "not moved: one kelvin more or less is beyond the field's whole numbers");
        in.step = SensitivityStep::Whole;
        in.texts = {std::to_string(static_cast<long long>(v) - 1),
                    std::to_string(static_cast<long long>(v) + 1)};
        return {};
    }
    // With a base of zero, the step v*percent/100 is also zero, so both moved texts would equal
    // the base.
    if (v == 0)
        return TERVOX_TRANSLATABLE(
            "tervox::CoreText",
            "not moved: its value is zero, which a share of itself does not change");
    // A base of 80 at 5 percent gives a step of 4, so the texts are "76" and "84", written with
    // the given separator.
    const long double by = v * percent / 100;
    const std::array<std::string, 2> moved = {text::FormatNumber(v - by, separator),
                                              text::FormatNumber(v + by, separator)};
    // Each text is read back as the field reads it. If formatting rounded it back to the base
    // value, that side would repeat the base run.
    for (const std::string& text : moved)
        if (ParseField(in.field, text, separator).value == v)
            return TERVOX_TRANSLATABLE(
                "tervox::CoreText",
                "not moved: the change is below the 15 significant digits of a moved value");
    in.step = SensitivityStep::Relative;
    in.texts = moved;
    return {};
}

// Side 0 of the grid is the lower text and side 1 the higher. A stopped point keeps its status and
// the value it read, and its quantities stay NaN.
void ComputePoints(SensitivityInput& in, const calc::FieldTexts& texts, calc::EngineType type,
                   const text::RegionalSettings& settings) {
    SweepAxis axis;
    axis.field = in.field;
    axis.list = {in.texts[0], in.texts[1]};
    const SweepGrid grid(texts, type, {axis}, settings);
    calc::ResultRow row;
    for (std::size_t side = 0; side < 2; ++side) {
        grid.compute(side, row);
        const auto value = row.inputs[static_cast<std::size_t>(in.field)];
        in.values[side] = value.value_or(kNaN);
        in.status[side] = row.status;
        for (std::size_t q = 0; q < kSweepQuantityCount; ++q)
            in.y[side][q] =
                row.completed() ? row.value(kSweepQuantities[q].entry).value_or(kNaN) : kNaN;
    }
}

// Stopped sides are skipped. A relative change is given only for a nonzero base. The size is the
// larger absolute change of the sides that completed.
SensitivityEffect EffectOf(const SensitivityInput& in, std::size_t q, long double base) {
    SensitivityEffect e;
    e.field = in.field;
    if (!in.moved())
        return e;
    for (std::size_t side = 0; side < 2; ++side) {
        if (std::isnan(in.y[side][q]))
            continue;
        e.change[side] = Finite(in.y[side][q] - base);
        if (e.change[side] && base != 0)
            e.relative[side] = Finite(*e.change[side] / base);
        if (e.change[side])
            e.size = std::max(e.size.value_or(0), std::fabs(*e.change[side]));
    }
    return e;
}

// Largest effect first, then inputs moved without an effect, then those not moved.
int Group(const SensitivityEffect& e, const Sensitivity& s) {
    // Group 0 has a size, group 1 was moved but has no size, and group 2 was not moved.
    if (!s.inputs[static_cast<std::size_t>(e.field)].moved())
        return 2;
    return e.size ? 0 : 1;
}

} // namespace

// Only moved inputs count, each adding zero, one or two points whose status is not "ok".
std::size_t Sensitivity::stoppedPoints() const {
    std::size_t n = 0;
    for (const SensitivityInput& in : inputs)
        if (in.moved())
            n += (in.status[0] != "ok") + (in.status[1] != "ok");
    return n;
}

Sensitivity ComputeSensitivity(const calc::FieldTexts& texts, calc::EngineType type,
                               long double percent, const text::RegionalSettings& settings) {
    Sensitivity s;
    s.type = type;
    s.percent = percent;
    // Written as a negation so that a NaN percentage is refused as well.
    if (!(percent > 0 && percent < 100)) {
        s.failure = "the percentage must lie above 0 and below 100";
        return s;
    }
    calc::ResultRow row;
    // The base run is point 0 of a grid with no axes. An exception becomes the failure sentence,
    // so this function never throws.
    try {
        SweepGrid(texts, type, {}, settings).compute(0, row);
    } catch (const std::exception& e) {
        s.failure = e.what();
        return s;
    }
    if (!row.completed()) {
        s.failure = row.status;
        return s;
    }
    for (std::size_t q = 0; q < kSweepQuantityCount; ++q)
        s.base[q] = row.value(kSweepQuantities[q].entry).value_or(kNaN);

    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        SensitivityInput& in = s.inputs[i];
        in.field = static_cast<calc::FieldId>(i);
        in.base = row.inputs[i].value_or(kNaN); // every input read: the run completed
        // An input that is not moved keeps NaN for every quantity on both sides.
        in.y = {{{kNaN, kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN, kNaN}}};
        in.reason = MovedTexts(in, percent, settings.decimalSeparator);
        if (!in.moved())
            continue;
        ComputePoints(in, texts, type, settings);
        // Set after MovedTexts, which leaves the reason empty for a moved input. The points are
        // still computed and reported.
        if (in.field == calc::FieldId::ksizet)
            in.reason = kUnusedReason;
    }

    for (std::size_t q = 0; q < kSweepQuantityCount; ++q) {
        std::vector<SensitivityEffect>& ranking = s.ranking[q];
        for (const SensitivityInput& in : s.inputs)
            ranking.push_back(EffectOf(in, q, s.base[q]));
        // Ties keep the order of the inputs table because the sort is stable. Only group 0 orders
        // by size, and it can dereference size because that group always has one.
        std::stable_sort(ranking.begin(), ranking.end(),
                         [&s](const SensitivityEffect& a, const SensitivityEffect& b) {
                             const int ga = Group(a, s), gb = Group(b, s);
                             if (ga != gb)
                                 return ga < gb;
                             return ga == 0 && *a.size > *b.size;
                         });
    }
    return s;
}

} // namespace tervox::study
