/*
 * Runs the sweep page's study: one input of a completed run varied over a FROM, TO, STEP range,
 * following Pe, eta_e, ge and D. RunSweepStudy checks the three texts, counts the range with
 * CountRange, then computes each point on a one-axis SweepGrid built from the run's own field
 * texts. Every fault becomes a SweepStudy that holds only a failure message. SweepStudyCsv writes
 * the points as a table headed by the swept field's name, the four quantities' names and "status".
 */
#include "study/sweepstudy.h"

#include "calc/inputfields.h"
#include "calc/parsereal.h"
#include "calc/quantities.h"
#include "calc/resultrow.h"
#include "study/sweep.h"
#include "text/textforms.h"

#include <cmath>
#include <limits>

namespace tervox::study {

namespace {

// Pairs a quantity with its entry in a result row, its key and its English unit.
SweepQuantity Followed(calc::QuantityId id, int entry) {
    return {entry, id, calc::QuantityInfo(id).key, calc::UnitOf(id, text::Language::English)};
}

} // namespace

const std::array<SweepQuantity, kSweepQuantityCount> kSweepQuantities = {{
    Followed(calc::QuantityId::Pe, calc::entry::Pe),
    Followed(calc::QuantityId::eta_e, calc::entry::eta_e),
    Followed(calc::QuantityId::ge, calc::entry::ge),
    Followed(calc::QuantityId::D, calc::entry::D),
}};

namespace {

// Only spaces are trimmed, not tabs; an all-space text becomes empty, and it then fails to parse
// below.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

SweepStudy Failed(std::string why) {
    SweepStudy study;
    study.failure = std::move(why);
    return study;
}

} // namespace

// Counts the points whose ok() is false, those that stopped with a fault.
std::size_t SweepStudy::stoppedCount() const {
    std::size_t n = 0;
    for (const SweepPoint& p : points)
        n += !p.ok();
    return n;
}

SweepStudy RunSweepStudy(const calc::CompletedRun& run, calc::FieldId field, std::string_view from,
                         std::string_view to, std::string_view step,
                         const text::RegionalSettings& settings, const SweepPhrases& phrases) {
    const std::string& sep = settings.decimalSeparator;
    const std::string texts[3] = {Trimmed(from), Trimmed(to), Trimmed(step)};
    const auto& names = phrases.fields;
    long double values[3];
    // names[i] is paired with texts[i], so phrases.fields lists the names in from, to, step order.
    for (int i = 0; i < 3; ++i) {
        const auto v = calc::TryParseReal(texts[i], sep);
        if (!v)
            return Failed(text::FillIn(phrases.notANumber, {names[i], texts[i], sep}));
        values[i] = *v;
    }
    const auto [a, b, s] = values;
    if (field == calc::FieldId::DeltT && !(calc::Whole(a) && calc::Whole(b) && calc::Whole(s)))
        return Failed(text::FillIn(phrases.wholeKelvins, {names[0], names[1], names[2]}));
    const study::RangeCount n = study::CountRange(a, b, s);
    const std::string most = std::to_string(kMaxSweepPoints);
    switch (n.fault) {
    case study::RangeFault::None:
        break;
    case study::RangeFault::ZeroStep:
        return Failed(phrases.zeroStep);
    case study::RangeFault::WrongDirection:
        // A positive step with TO below FROM picks phrases.downwards, and a negative one
        // phrases.upwards; both are filled with the step, from and to texts, in that order.
        return Failed(text::FillIn(s > 0 ? phrases.downwards : phrases.upwards,
                                   {texts[2], texts[0], texts[1]}));
    case study::RangeFault::TooMany:
        // A range beyond kMaxRangeValues gets farTooMany, which gives no count; one within it but
        // above kMaxSweepPoints gets tooMany with its count.
        return Failed(text::FillIn(phrases.farTooMany, {texts[0], texts[1], texts[2], most}));
    }
    if (n.count > kMaxSweepPoints)
        return Failed(text::FillIn(phrases.tooMany,
                                   {texts[0], texts[1], texts[2], std::to_string(n.count), most}));
    const study::SweepAxis axis = study::RangeSweepAxis(field, a, s, n.count, sep);

    SweepStudy study;
    study.field = field;
    study.type = run.type;
    // runX and runY are the completed run's own point, kept beside the sweep.
    study.runX = calc::InputValueOf(run.state.input, field);
    const calc::CycleResults& r = run.state.results;
    study.runY = {r.Pe.value(), r.eta_e.value(), r.ge.value(), r.D.value()};
    for (std::size_t i = 0; i < calc::kFieldCount; ++i)
        study.runInputs[i] = calc::InputValueOf(run.state.input, static_cast<calc::FieldId>(i));

    try {
        // Exceptions thrown by the grid's constructor or by compute become the failure message.
        const study::SweepGrid grid(calc::RunFieldTexts(run.state.input, sep), run.type, {axis},
                                    settings);
        calc::ResultRow row;
        study.points.reserve(grid.size());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            grid.compute(i, row);
            SweepPoint point;
            const auto x = row.inputs[static_cast<std::size_t>(field)];
            // When the swept input did not convert, x falls back to FROM + i * STEP, so the point
            // keeps its place on the axis.
            point.x = x ? *x : axis.from + static_cast<long double>(i) * axis.step;
            point.status = row.status;
            for (std::size_t q = 0; q < kSweepQuantityCount; ++q)
                point.y[q] = row.value(kSweepQuantities[q].entry)
                                 .value_or(std::numeric_limits<long double>::quiet_NaN());
            study.points.push_back(std::move(point));
        }
    } catch (const std::exception& e) {
        return Failed(std::string("The study could not be made: ") + e.what() + ".");
    }
    return study;
}

std::string SweepStudyCsv(const SweepStudy& study, std::string_view decimalSeparator) {
    // The field separator is derived from the decimal separator, while the numbers themselves are
    // written with the decimal separator.
    const std::string_view sep = text::CsvFieldSeparator(decimalSeparator);
    std::string out(calc::kFieldNames[static_cast<std::size_t>(study.field)]);
    for (const SweepQuantity& q : kSweepQuantities)
        out.append(sep).append(q.name);
    out.append(sep).append("status\n");
    for (const SweepPoint& p : study.points) {
        text::AppendExactText(out, p.x, decimalSeparator);
        for (std::size_t q = 0; q < kSweepQuantityCount; ++q) {
            out += sep;
            // A stopped point's quantity cells are left empty even when it holds values, and so
            // are NaN values.
            if (p.ok() && !std::isnan(p.y[q]))
                text::AppendExactText(out, p.y[q], decimalSeparator);
        }
        out += sep;
        text::AppendCsvField(out, p.status, sep);
        out += '\n';
    }
    return out;
}

} // namespace tervox::study
