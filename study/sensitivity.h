#pragma once

#include "calc/enginetype.h"
#include "calc/fieldtexts.h"
#include "calc/inputfields.h"
#include "study/sweepstudy.h"
#include "text/regionalsettings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervox::study {

// Which of my inputs matters most? Each input in turn is moved down and up around a
// run, every other input as given, and the change of Pe, eta_e, ge and D is
// measured. Every moved point is a run of its own from the base texts with only
// that field's text changed, computed as a design study computes its points, so
// it gives what a separate run with that text gives, bit for bit.

inline constexpr long double kDefaultSensitivityPercent = 5;

// How an input is moved.
enum class SensitivityStep {
    Relative, // by -/+ the percentage of its value
    Whole,    // by -/+ 1: the whole-number spin field DeltT (kelvins of heating)
    Skipped,  // not moved; the input's reason says why
};

// The two moved points of one input: index 0 the lower, 1 the higher.
struct SensitivityInput {
    calc::FieldId field = calc::FieldId::Chislocilind;
    SensitivityStep step = SensitivityStep::Skipped;
    // Why a skipped input was not moved, or a remark that the numbers alone would
    // not tell (ksizet: no formula of the run uses it, so the run's results do not
    // depend on it; only the combustion-state estimate does); empty otherwise.
    std::string reason;
    long double base = 0;                // the input as the base run read it
    std::array<std::string, 2> texts;    // the moved points' field texts
    std::array<long double, 2> values{}; // and their values as read
    std::array<std::string, 2> status;   // "ok" or the message that stopped it
    std::array<std::array<long double, kSweepQuantityCount>, 2> y{}; // NaN where stopped
    bool moved() const { return step != SensitivityStep::Skipped; }
};

// What moving one input does to one quantity.
struct SensitivityEffect {
    calc::FieldId field = calc::FieldId::Chislocilind;
    std::array<std::optional<long double>, 2> change;   // the point's value minus the base
    std::array<std::optional<long double>, 2> relative; // change over the base
    // The larger magnitude of the two changes; none when neither point completed
    // or the input was not moved.
    std::optional<long double> size;
};

struct Sensitivity {
    // Empty when it was made; otherwise why not (the message that stopped the base
    // run, or a percentage out of range), and nothing below is meaningful.
    std::string failure;
    calc::EngineType type = calc::EngineType::Diesel;
    long double percent = kDefaultSensitivityPercent;
    std::array<long double, kSweepQuantityCount> base{};    // the base run's four figures
    std::array<SensitivityInput, calc::kFieldCount> inputs; // in kInputFields order
    // For each quantity (kSweepQuantities order) every input, the largest effect
    // first; inputs without an effect (every point stopped, or not moved) follow,
    // skipped ones last; equal effects keep the order of the input table.
    std::array<std::vector<SensitivityEffect>, kSweepQuantityCount> ranking;

    bool ok() const { return failure.empty(); }
    std::size_t stoppedPoints() const;
};

// The sensitivity of the run of these texts to every input moved by -/+ percent
// (0 < percent < 100): real fields by that share of their value, the moved value
// written with 15 significant digits as a range of a study writes its values; DeltT,
// a whole number, by 1 K; the cylinder count not at all. Never throws: a run that
// stops, or a percentage out of range, gives a failure sentence.
Sensitivity ComputeSensitivity(const calc::FieldTexts& texts, calc::EngineType type,
                               long double percent, const text::RegionalSettings& settings);

// The table of a sensitivity as its CSV, JSON and workbook forms write it: one row
// per quantity and input, the quantities in kSweepQuantities order and the inputs in
// ranking order, under these column names.
inline constexpr std::array<std::string_view, 17> kSensitivityColumns = {
    "quantity",     "quantity_unit", "rank",       "input",         "input_symbol", "input_unit",
    "input_base",   "input_low",     "input_high", "quantity_base", "change_low",   "change_high",
    "relative_low", "relative_high", "status_low", "status_high",   "note"};

// One cell: empty, a text, or a number (the exact extended value).
struct SensitivityCell {
    enum class Kind { Empty, Text, Number } kind = Kind::Empty;
    std::string text;
    long double number = 0;
};
using SensitivityRow = std::array<SensitivityCell, kSensitivityColumns.size()>;
std::vector<SensitivityRow> SensitivityTable(const Sensitivity& s);

// The table for a person to read: per quantity the inputs by effect, each change
// absolute and in per cent, then the stopped points with their messages and the
// inputs not moved with the reason. Numbers carry the decimal separator given.
std::string SensitivityText(const Sensitivity& s, std::string_view decimalSeparator);

} // namespace tervox::study
