#pragma once

#include "calc/engineinput.h"
#include "calc/fieldtexts.h"
#include "calc/indicatordiagram.h"
#include "calc/inputfields.h"
#include "calc/inputtexts.h"
#include "calc/quantities.h"
#include "text/regionalsettings.h"
#include "text/translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervox::study {

// The four figures a design study follows, in this order.
struct SweepQuantity {
    int entry;             // its entry number in a run's results
    calc::QuantityId id;   // its symbol, meaning and unit
    std::string_view name; // its shared name, as tervox-calc's tables write it
    std::string_view unit; // in English, as the tables write it; empty for none
};
inline constexpr std::size_t kSweepQuantityCount = 4;
extern const std::array<SweepQuantity, kSweepQuantityCount> kSweepQuantities;

// One point of a study: the input's value and the four figures, when the point
// completed; otherwise the message that stopped it.
struct SweepPoint {
    long double x = 0;
    std::array<long double, kSweepQuantityCount> y{};
    std::string status; // "ok" or the message that stopped the point
    bool ok() const { return status == "ok"; }
};

// A study of one input over a range, every other input as the completed run read
// it: each point is a run of its own, with the run's order, faults and messages.
struct SweepStudy {
    // Empty when the study was made; otherwise why not (a range that does not read,
    // too many points, no run), and nothing else below is meaningful.
    std::string failure;

    calc::FieldId field = calc::FieldId::StSzhatia;
    calc::EngineType type = calc::EngineType::Diesel;
    std::vector<SweepPoint> points;
    // The completed run itself: its value of the input and its four figures.
    long double runX = 0;
    std::array<long double, kSweepQuantityCount> runY{};
    // Every input of the completed run, as it read them (in kInputFields order).
    std::array<long double, calc::kFieldCount> runInputs{};

    bool ok() const { return failure.empty(); }
    std::size_t stoppedCount() const;
};

// A study draws and lists every point: beyond this many it asks for a larger step.
inline constexpr std::size_t kMaxSweepPoints = 2000;

// The sentences a malformed range is told in, "%1", "%2" … standing for their parts
// (text::FillIn): English here, marked for translation; a window gives them in its
// own language, the names of its range fields included.
struct SweepPhrases {
    std::array<std::string, 3> fields = {"From", "To", "Step"};
    std::string notANumber = TERVOX_TRANSLATABLE(
        "tervox::CoreText", "%1: '%2' is not a number (the decimal separator is '%3').");
    std::string wholeKelvins = TERVOX_TRANSLATABLE(
        "tervox::CoreText",
        "ΔT (DeltT) is a whole number of kelvins: %1, %2 and %3 must be whole numbers.");
    std::string zeroStep = TERVOX_TRANSLATABLE("tervox::CoreText", "The step is zero.");
    std::string upwards = TERVOX_TRANSLATABLE(
        "tervox::CoreText",
        "A step of %1 does not lead from %2 to %3; upwards the step is positive.");
    std::string downwards = TERVOX_TRANSLATABLE(
        "tervox::CoreText",
        "A step of %1 does not lead from %2 to %3; downwards the step is negative.");
    std::string tooMany = TERVOX_TRANSLATABLE(
        "tervox::CoreText",
        "From %1 to %2 by %3 gives %4 points; a study takes at most %5. Take a larger step.");
    std::string farTooMany = TERVOX_TRANSLATABLE(
        "tervox::CoreText", "From %1 to %2 by %3 gives too many points; a study takes at most "
                            "%4. Take a larger step.");
};

// The study of field from `from` to `to` by `step` (field texts, read with the
// settings' decimal separator; a negative step runs downwards). Never throws: a
// range that does not read or has more than kMaxSweepPoints points gives a study
// whose failure says so in a sentence of `phrases`.
SweepStudy RunSweepStudy(const calc::CompletedRun& run, calc::FieldId field, std::string_view from,
                         std::string_view to, std::string_view step,
                         const text::RegionalSettings& settings,
                         const SweepPhrases& phrases = SweepPhrases());

// The study as a table: a header line (the input's name, Pe, eta_e, ge, D, status),
// then a line per point, in the text forms of text/textforms.h: numbers as ExactText
// with the decimal separator given, fields separated by CsvFieldSeparator; a point
// that stopped has empty figures and its message as a CSV field. Lines end in "\n".
std::string SweepStudyCsv(const SweepStudy& study, std::string_view decimalSeparator);

} // namespace tervox::study
