/*
 * Formats the working-cycle sections of the note: numbers with the note's decimal separator and a
 * printed minus, each quantity's symbol, meaning and unit in the note's language, and tables of
 * inputs, results and examiner's checks built as NoteTable values with their heads, column widths
 * and alignment. Writer holds the language and separator that every one of its helpers reads. The
 * free functions merge a section's own values into the run's values, turn a row description into a
 * formula quantity, pick a readable angle step and give a percentage deviation.
 */
#include "document/cyclenotetext.h"

#include "text/readingtext.h"
#include "text/textforms.h"

#include <cmath>

namespace tervox::document::cyclenote {

namespace {

// clang-format off
constexpr NoteText kSymbol{"Symbol", "Обозначение"};
constexpr NoteText kQuantity{"Quantity", "Наименование"};
constexpr NoteText kValue{"Value", "Значение"};
constexpr NoteText kUnit{"Unit", "Ед. изм."};
constexpr NoteText kSource{"Source", "Источник"};
constexpr NoteText kAssumed{"assumed", "допущение"};
constexpr NoteText kInputsLead{"The inputs, each default with its source or marked assumed:",
                               "Исходные данные; для каждого значения по умолчанию указан "
                               "источник или отмечено допущение:"};
constexpr NoteText kExaminer{"Examiner's checks", "Проверки"};
constexpr NoteText kComputed{"Computed", "Рассчитано"};
constexpr NoteText kDeviation{"Deviation, %", "Расхождение, %"};
constexpr NoteText kNotComputed{"The section was not computed: %1.",
                                "Раздел не рассчитан: %1."};
constexpr NoteText kFractionalCount{
    "the cylinder count i = %1 is not a whole number of cylinders (1 or more), which the "
    "section needs",
    "число цилиндров i = %1 не является целым числом (1 и более), которое требуется для "
    "раздела"};
constexpr NoteText kFractionalTorque{
    "the cylinder count i = %1 is not a whole number of cylinders, and the summed torque "
    "adds whole cylinders firing every 720/i degrees",
    "число цилиндров i = %1 не целое, а суммарный момент складывается из целого числа "
    "цилиндров, вспышки в которых следуют через 720/i градусов"};
// clang-format on

// A printed minus for the hyphen a number text begins with.
std::string WithPrintedMinus(std::string number) {
    // Only the first character is looked at, so "-0,5" becomes "−0,5" with U+2212, and a hyphen
    // anywhere else is left as it is.
    if (!number.empty() && number.front() == '-')
        return "\u2212" + number.substr(1);
    return number;
}

// "[S32]": a source of the method's list.
std::string Cited(std::string_view id) {
    // The id is wrapped in square brackets, so "S32" gives "[S32]".
    std::string out(1, '[');
    out += id;
    out += ']';
    return out;
}

} // namespace

std::string Writer::fixed(long double v, int decimals) const {
    return WithPrintedMinus(text::FixedText(v, decimals, m_separator));
}

std::string Writer::exact(long double v) const {
    return WithPrintedMinus(text::ExactText(v, m_separator));
}

std::string Writer::symbol(QuantityId id) const {
    return std::string(calc::SymbolOf(id, m_language));
}

std::string Writer::meaning(QuantityId id) const {
    return std::string(calc::MeaningOf(id, m_language));
}

std::string Writer::unit(QuantityId id) const {
    return std::string(calc::UnitOf(id, m_language));
}

std::string Writer::head(QuantityId id) const {
    const std::string u = unit(id);
    // A quantity without a unit heads its column with its symbol alone; otherwise the head is the
    // symbol, a comma and the unit.
    return u.empty() ? symbol(id) : symbol(id) + ", " + u;
}

std::string Writer::withUnit(long double v, int decimals, QuantityId id) const {
    const std::string u = unit(id);
    // The no-break space keeps the number and its unit on one line.
    return u.empty() ? fixed(v, decimals) : fixed(v, decimals) + "\u00a0" + u;
}

std::string Writer::fill(const NoteText& t, std::initializer_list<std::string_view> parts) const {
    return text::FillIn(t.in(m_language), parts);
}

NoteTable Writer::inputs(std::span<const course::InputDefault> defaults) const {
    NoteTable t;
    t.kind = "input";
    t.heads = {text(kSymbol), text(kQuantity), text(kValue), text(kUnit), text(kSource)};
    // One width per head, summing to 100 per cent; only the Value column is set flush right.
    t.widths = {14, 48, 13, 11, 14};
    t.numbers = {false, false, true, false, false};
    for (const course::InputDefault& d : defaults) {
        const std::optional<QuantityId> id = calc::QuantityOfKey(d.name);
        // A default whose name is not a known quantity key gets no row, silently.
        if (!id)
            continue;
        // An empty source string marks the default as assumed; any other source is cited in
        // brackets.
        const std::string source = *d.source != '\0' ? Cited(d.source) : text(kAssumed);
        t.rows.push_back({d.name,
                          {symbol(*id), meaning(*id),
                           note::ShownValueText(*id, d.value, text::kReadingDigits, m_separator),
                           unit(*id), source}});
    }
    return t;
}

void Writer::addInputs(std::vector<CycleNoteBlock>& blocks,
                       std::span<const course::InputDefault> defaults) const {
    blocks.push_back(NoteParagraph{text(kInputsLead), false});
    blocks.push_back(inputs(defaults));
}

NoteTable Writer::checks() const {
    NoteTable t;
    t.kind = "check";
    t.heads = {text(kExaminer), text(kComputed), text(kValue), text(kDeviation)};
    // The four widths sum to 100 per cent, and every column but the first is set flush right.
    t.widths = {46, 20, 20, 14};
    t.numbers = {false, true, true, true};
    return t;
}

void Writer::check(NoteTable& table, const std::string& key, const std::string& what,
                   const std::string& computed, const std::string& value,
                   std::optional<long double> deviationPercent) const {
    // The deviation is shown to four decimals, or as a dash when there is none, which happens when
    // DeviationPercent's divisor is zero.
    table.rows.push_back(
        {key, {what, computed, value, deviationPercent ? fixed(*deviationPercent, 4) : "—"}});
}

NoteTable Writer::results(std::initializer_list<std::pair<QuantityId, std::string>> rows) const {
    NoteTable t;
    t.kind = "result";
    t.heads = {text(kSymbol), text(kQuantity), text(kValue), text(kUnit)};
    t.widths = {17, 53, 16, 14};
    t.numbers = {false, false, true, false};
    for (const auto& [id, value] : rows)
        t.rows.push_back(
            {std::string(calc::QuantityInfo(id).key), {symbol(id), meaning(id), value, unit(id)}});
    return t;
}

std::string Writer::failure(const std::string& stageReason, long double cylinders,
                            bool summedTorque) const {
    // Whole means at least one cylinder and no fractional part: 4 passes, while 4.5 and 0 fail.
    const bool whole = cylinders >= 1 && std::floor(cylinders) == cylinders;
    const NoteText& fractional = summedTorque ? kFractionalTorque : kFractionalCount;
    // The stage's own reason is kept only for a whole count; otherwise the note explains the
    // fractional count, citing the summed torque when that stage failed.
    std::string reason = whole ? stageReason
                               : text::FillIn(fractional.in(m_language),
                                              {text::ReadingText(cylinders, m_separator)});
    return text::FillIn(kNotComputed.in(m_language), {reason});
}

note::NoteValues WithOwn(const note::NoteValues& run,
                         std::initializer_list<std::pair<QuantityId, long double>> own) {
    note::NoteValues values = run;
    // Each pair overwrites the run's value at its quantity's index; when an id appears twice, the
    // later value wins.
    for (const auto& [id, value] : own)
        values[static_cast<std::size_t>(id)] = value;
    return values;
}

note::NoteQuantity Line(const Writer& w, const note::NoteRowDescription& row,
                        const note::NoteValues& values) {
    return note::FormulaQuantity(row.id, row.formula, values, w.language(), w.separator());
}

long double ReadableStep(long double span, long double tableStep) {
    // Candidates are tried from the largest down, and the first one that divides the span and is a
    // whole multiple of the table step is returned. For a span of 720 and a step of 5, 30 is
    // returned; for a step of 7, no candidate fits.
    for (const long double step :
         {30.0L, 20.0L, 15.0L, 12.0L, 10.0L, 6.0L, 5.0L, 4.0L, 3.0L, 2.0L, 1.0L})
        if (OnStep(span, step) && OnStep(step, tableStep))
            return step;
    // When no candidate fits, the table's own step is used.
    return tableStep;
}

bool OnStep(long double phi, long double step) {
    const long double n = phi / step;
    // The 1e-9 tolerance absorbs the rounding error of the division.
    return std::fabs(n - std::round(n)) < 1e-9L;
}

std::optional<long double> DeviationPercent(long double a, long double b) {
    // A zero reference gives no deviation rather than a division by zero.
    if (b == 0)
        return std::nullopt;
    // For a = 102 and b = 100 this gives (1.02 − 1) × 100 = 2.
    return (a / b - 1) * 100;
}

} // namespace tervox::document::cyclenote
