// The sensitivity as a table of cells (for CSV, JSON and workbooks) and as text for
// a person to read.
#include "calc/quantities.h"
#include "study/sensitivity.h"
#include "text/textcolumns.h"

#include <charconv>
#include <cmath>

namespace tervox::study {

namespace {

// An empty text becomes an Empty cell, written as nothing in CSV and null in JSON, never as an
// empty string.
SensitivityCell Text(std::string_view text) {
    if (text.empty())
        return {};
    return {SensitivityCell::Kind::Text, std::string(text), 0};
}

// A missing or NaN value becomes an Empty cell, so a failed side or absent change leaves a blank.
SensitivityCell Number(std::optional<long double> v) {
    if (!v || std::isnan(*v))
        return {};
    return {SensitivityCell::Kind::Number, {}, *v};
}

// Side 0 is "low"; any other index is "high".
const char* SideName(std::size_t side) {
    return side == 0 ? "low" : "high";
}

// Every engine type other than Gasoline is named "diesel".
std::string_view EngineWord(calc::EngineType type) {
    return type == calc::EngineType::Gasoline ? "gasoline" : "diesel";
}

// value with that many significant digits and the decimal separator given; a sign
// in front of positive values on request. Locale-free: std::to_chars.
std::string Readable(long double v, int digits, std::string_view separator, bool sign = false) {
    char buf[64];
    // Keeps at most `digits` significant digits, in fixed or exponent form, whichever is shorter.
    // For example, 12.5 with 6 digits and separator "," reads "12,5".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    // The "+" goes only before values above zero: 0 has no sign, and negatives keep the "-" from
    // to_chars.
    std::string out = sign && v > 0 ? "+" : "";
    for (const char* c = buf; c != r.ptr; ++c) {
        if (*c == '.')
            out += separator;
        else
            out += *c;
    }
    return out;
}

// The tables are written in English, as tervox-calc speaks.
constexpr text::Language kTableLanguage = text::Language::English;

// The input's name followed by its plain symbol in brackets, as used in the text report's tables
// and lists.
std::string InputName(calc::FieldId field) {
    return std::string(InputFieldOf(field).name) + " (" +
           calc::PlainSymbol(calc::QuantityOf(field), kTableLanguage) + ")";
}

} // namespace

// One row per ranked effect, grouped by sweep quantity in kSweepQuantities order. The rank within
// a quantity is the 1-based position in s.ranking[q].
std::vector<SensitivityRow> SensitivityTable(const Sensitivity& s) {
    std::vector<SensitivityRow> rows;
    // A failed sensitivity gives no rows, so CSV has only its header and JSON an empty array.
    if (!s.ok())
        return rows;
    for (std::size_t q = 0; q < kSweepQuantityCount; ++q) {
        for (std::size_t k = 0; k < s.ranking[q].size(); ++k) {
            const SensitivityEffect& e = s.ranking[q][k];
            // The inputs are indexed by field id, so s.inputs must hold one entry for every field
            // an effect can name.
            const SensitivityInput& in = s.inputs[static_cast<std::size_t>(e.field)];
            const calc::InputField& field = InputFieldOf(e.field);
            SensitivityRow row;
            row[0] = Text(kSweepQuantities[q].name);
            row[1] = Text(kSweepQuantities[q].unit);
            row[2] = Number(static_cast<long double>(k + 1));
            row[3] = Text(field.name);
            row[4] = Text(calc::PlainSymbol(calc::QuantityOf(e.field), kTableLanguage));
            row[5] = Text(calc::UnitOf(calc::QuantityOf(e.field), kTableLanguage));
            row[6] = Number(in.base);
            // For an input that was not moved, the low and high values and their statuses stay
            // Empty, but its effects and reason are still written.
            if (in.moved()) {
                row[7] = Number(in.values[0]);
                row[8] = Number(in.values[1]);
            }
            row[9] = Number(s.base[q]);
            row[10] = Number(e.change[0]);
            row[11] = Number(e.change[1]);
            row[12] = Number(e.relative[0]);
            row[13] = Number(e.relative[1]);
            if (in.moved()) {
                row[14] = Text(in.status[0]);
                row[15] = Text(in.status[1]);
            }
            row[16] = Text(in.reason);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The report for a person: a heading, one aligned table per sweep quantity, then the stopped
// points and the unmoved inputs. On failure it returns only the failure text.
std::string SensitivityText(const Sensitivity& s, std::string_view sep) {
    if (!s.ok())
        return s.failure + "\n";
    std::string out = "Sensitivity of the " + std::string(EngineWord(s.type)) +
                      " run: each input moved down and up by " + Readable(s.percent, 6, sep) +
                      " % of its value (DeltT by 1 K), the others as given.\n";
    for (std::size_t q = 0; q < kSweepQuantityCount; ++q) {
        const std::string symbol = calc::PlainSymbol(kSweepQuantities[q].id, kTableLanguage);
        out += "\n" + symbol + " = " + Readable(s.base[q], 6, sep);
        if (!kSweepQuantities[q].unit.empty())
            out += " " + std::string(kSweepQuantities[q].unit);
        out += ", inputs by the size of their effect:\n";
        // The header line of the table, with nine columns: the rank and the reason have blank
        // heads.
        std::vector<std::vector<std::string>> lines{{"", "input", "low", "high",
                                                     "Δ" + symbol + " low", "Δ" + symbol + " high",
                                                     "low %", "high %", ""}};
        for (std::size_t k = 0; k < s.ranking[q].size(); ++k) {
            const SensitivityEffect& e = s.ranking[q][k];
            const SensitivityInput& in = s.inputs[static_cast<std::size_t>(e.field)];
            // Unmoved inputs are left out of the table, but their ranks are not reused, so the
            // numbering can skip.
            if (!in.moved())
                continue;
            std::vector<std::string> line{std::to_string(k + 1), InputName(e.field)};
            for (std::size_t side = 0; side < 2; ++side)
                line.push_back(Readable(in.values[side], 6, sep));
            for (std::size_t side = 0; side < 2; ++side)
                line.push_back(e.change[side] ? Readable(*e.change[side], 4, sep, true)
                                              : "stopped");
            for (std::size_t side = 0; side < 2; ++side)
                line.push_back(e.relative[side] ? Readable(*e.relative[side] * 100, 3, sep, true)
                                                : "");
            line.push_back(in.reason);
            lines.push_back(std::move(line));
        }
        // There is one flag for each of the nine columns; only the input name and the reason take
        // false.
        out += text::AlignedColumns(lines, {true, false, true, true, true, true, true, true, false},
                                    "  ");
    }

    if (s.stoppedPoints() != 0) {
        out += "\nStopped points:\n";
        // The `in.moved()` test in the loop condition skips both sides of an unmoved input, and a
        // side is listed when its status is anything but "ok".
        for (const SensitivityInput& in : s.inputs)
            for (std::size_t side = 0; in.moved() && side < 2; ++side)
                if (in.status[side] != "ok")
                    out += "  " + InputName(in.field) + " = " + in.texts[side] + " (" +
                           SideName(side) + "): " + in.status[side] + "\n";
    }
    // The "not moved" heading is written once, before the first unmoved input, and not at all if
    // every input moved.
    bool header = false;
    for (const SensitivityInput& in : s.inputs) {
        if (in.moved())
            continue;
        if (!header)
            out += "\nInputs not moved:\n";
        header = true;
        out += "  " + InputName(in.field) + ": " + in.reason + "\n";
    }
    return out;
}

} // namespace tervox::study
