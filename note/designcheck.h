#pragma once

#include "calc/indicatordiagram.h"
#include "note/calcnote.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervox::note {

// The design check of a run: each quantity that engine-design texts give a usual
// range for, the run's value beside that range. A value outside is information for
// the designer, not a fault: the run, its report and its exit status are unchanged.

enum class CheckVerdict {
    Within,
    Below,
    Above,
    NoRange, // no usual range on record for this quantity and engine type
};

struct DesignCheckRow {
    std::string key;     // a stable ASCII name: "eps", "Pa", "nv", "Pe" ... (JSON, tests)
    std::string symbol;  // markup as in note/calcnote.h
    std::string meaning; // in the note's language
    std::string unit;    // in the note's language
    long double value = 0;
    std::string valueText; // rounded for reading
    std::optional<long double> low,
        high;              // the usual range, in the value's unit; either may be open
    std::string rangeText; // "0,75…0,85", "≥ 1,3", or "no usual range on record"
    std::string source;    // where the range is published
    CheckVerdict verdict = CheckVerdict::NoRange;
    // The source in parts (empty without a range): its id in the collection of
    // ranges, its title, its address, its rating (A teaching text, B reference,
    // C a sanity bound only), and the range as it prints it.
    std::string sourceId, sourceTitle, sourceUrl, rating, published;
};

// The rows of the check for a completed run, texts in the language given, numbers
// with the decimal separator given.
std::vector<DesignCheckRow> DesignCheck(const calc::CompletedRun& run, text::Language language,
                                        std::string_view decimalSeparator);

// "within", "below", "above", "no range": fixed words for scripts (JSON, the
// command-line table), whatever the language.
std::string_view VerdictName(CheckVerdict verdict);

} // namespace tervox::note
