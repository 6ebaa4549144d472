#include "note/designcheck.h"

#include "note/noteformula.h"
#include "note/notevalues.h"
#include "note/usualranges.h"
#include "text/readingtext.h"

#include <optional>

namespace tervox::note {

namespace {

const UsualRange* RangeOf(std::string_view key, calc::EngineType type) {
    for (const UsualRange& r : UsualRanges())
        if (r.key == key && r.type == type)
            return &r;
    return nullptr;
}

std::string RangeText(const DesignCheckRow& row, const UsualRange& range, text::Language language,
                      std::string_view decimalSeparator) {
    if (!range.hasRange())
        return language == text::Language::Russian ? "нет сведений об обычном диапазоне"
                                                   : "no usual range on record";
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "text" + string.
    std::string out;
    const auto bounds = [&](std::optional<long double> low, std::optional<long double> high) {
        if (low && high) {
            out += text::ReadingText(*low, decimalSeparator);
            out += "…";
            out += text::ReadingText(*high, decimalSeparator);
        } else if (low) {
            out += "≥ ";
            out += text::ReadingText(*low, decimalSeparator);
        } else {
            out += "≤ ";
            out += text::ReadingText(*high, decimalSeparator);
        }
    };
    bounds(row.low, row.high);
    if (range.scale == RangeScale::AmbientPressure) {
        // and the factors of p0 as published: "0,08…0,095 = (0,8…0,95)·p₀",
        // "≥ 0,105 (≥ 1,05·p₀)"
        const bool both = range.low && range.high;
        out += both ? " = (" : " (";
        bounds(range.low, range.high);
        out += both ? ")·p₀" : "·p₀)";
    }
    return out;
}

} // namespace

std::vector<DesignCheckRow> DesignCheck(const calc::CompletedRun& run, text::Language language,
                                        std::string_view decimalSeparator) {
    const NoteValues values = ValuesOfRun(run);
    const long double p0 = values[static_cast<std::size_t>(QuantityId::Poe)];
    std::vector<DesignCheckRow> rows;
    for (const CheckedQuantity& q : kCheckedQuantities) {
        const UsualRange* range = RangeOf(q.key, run.type);
        if (!range) // the build checks that every key has its rows
            continue;
        DesignCheckRow row;
        row.key = q.key;
        row.symbol = SymbolOf(q.id, language);
        row.meaning = MeaningOf(q.id, language);
        row.unit = UnitOf(q.id, language);
        row.value = values[static_cast<std::size_t>(q.id)];
        row.valueText = ShownValueText(q.id, row.value, text::kReadingDigits, decimalSeparator);
        const long double scale = range->scale == RangeScale::AmbientPressure ? p0 : 1.0L;
        if (range->low)
            row.low = *range->low * scale;
        if (range->high)
            row.high = *range->high * scale;
        row.rangeText = RangeText(row, *range, language, decimalSeparator);
        if (range->hasRange()) {
            row.sourceId = range->sourceId;
            row.sourceTitle = range->title;
            row.sourceUrl = range->url;
            row.rating = range->rating;
            row.published = range->published;
            row.source = row.sourceTitle + ", " + row.sourceUrl;
            if (row.low && row.value < *row.low)
                row.verdict = CheckVerdict::Below;
            else if (row.high && row.value > *row.high)
                row.verdict = CheckVerdict::Above;
            else
                row.verdict = CheckVerdict::Within;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string_view VerdictName(CheckVerdict verdict) {
    switch (verdict) {
    case CheckVerdict::Within:
        return "within";
    case CheckVerdict::Below:
        return "below";
    case CheckVerdict::Above:
        return "above";
    case CheckVerdict::NoRange:
        break;
    }
    return "no range";
}

} // namespace tervox::note
