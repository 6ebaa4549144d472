/*
 * Builds the closing parts of a calculation note from what NoteDocumentParts already holds: a
 * summary table of chosen quantities with their design-check verdicts, a conclusion of several
 * paragraphs, the exact-values appendix table, and a shell command line that repeats the run.
 * Every text comes from a two-language NoteText constant picked with the note's language. Numbered
 * marks ("%1" and on) are filled by Filled, and the conclusion's named marks by ReplaceMark; both
 * replace only the first occurrence of a mark. Computed quantities are found by their report entry
 * through Computed, and check rows by their displayed symbol through CheckOf.
 */
#include "document/noteclosing.h"

#include "calc/quantities.h"
#include "note/designcheck.h"
#include "text/readingtext.h"
#include "text/textforms.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>

namespace tervox::document {

namespace {

using calc::QuantityId;
using note::NoteText;

// clang-format off
constexpr NoteText kSummaryTitle{"Main results", "Основные результаты"};
constexpr NoteText kSummaryIntro{
    "The figures of the design at the rated point, each beside its verdict in the design "
    "check where the literature gives a usual range for it.",
    "Показатели проекта на номинальном режиме; для величин, у которых в литературе указан "
    "типичный диапазон, приведён вывод проверки."};
constexpr NoteText kQuantityHead{"Quantity", "Наименование"};
constexpr NoteText kSymbolHead{"Symbol", "Обозначение"};
constexpr NoteText kValueHead{"Value", "Значение"};
constexpr NoteText kUnitHead{"Unit", "Ед. изм."};
constexpr NoteText kCheckHead{"Usual range", "Типичный диапазон"};
constexpr NoteText kWithin{"within", "в пределах"};
constexpr NoteText kBelow{"below", "ниже"};
constexpr NoteText kAbove{"above", "выше"};

constexpr NoteText kConclusionTitle{"Conclusion", "Заключение"};
// Named marks, each replaced once by ReplaceMark in ConclusionSection, so each must appear exactly
// once in both languages; the marks differ in case or spelling, so no mark matches inside another
// (for example "%n" does not match "%Ne").
constexpr NoteText kDesign{
    "At the rated speed %n the %i-cylinder engine develops %Ne with a bore %D and a stroke "
    "%S; its mean effective pressure is %Pe, its effective efficiency %eta and its specific "
    "fuel consumption %ge.",
    "При номинальной частоте вращения %n %i-цилиндровый двигатель развивает %Ne при "
    "диаметре цилиндра %D и ходе поршня %S; среднее эффективное давление %Pe, эффективный "
    "КПД %eta, удельный эффективный расход топлива %ge."};
// "%1" is the number of check rows that have a range.
constexpr NoteText kAllWithin{
    "All %1 quantities with a usual range on record lie within it.",
    "Все величины, для которых указан типичный диапазон (%1), лежат в его пределах."};
// "%1" is the number of ranged rows, "%2" the number within range, "%3" the "; "-joined list of
// values outside their range.
constexpr NoteText kSomeOutside{
    "Of %1 quantities with a usual range on record, %2 lie within it; outside it: %3. A value "
    "outside its range is information for the designer, not a fault of the calculation.",
    "Из %1 величин с типичным диапазоном в его пределах лежат %2; вне диапазона: %3. "
    "Значение вне диапазона — сведения для проектировщика, а не ошибка расчёта."};
constexpr NoteText kNoRanges{
    "%1 computed quantities have no usual range on record; they are not judged.",
    "Для %1 рассчитанных величин типичный диапазон не найден; они не оцениваются."};
constexpr NoteText kPlausible{
    "All %1 conditions every working cycle must satisfy hold.",
    "Все условия, которым должен удовлетворять рабочий цикл (%1), выполняются."};
constexpr NoteText kImplausible{
    "Conditions a working cycle must satisfy that this run does not: %1. Its results cannot "
    "stand until the inputs are corrected.",
    "Условия, которым должен удовлетворять рабочий цикл и которые в этом расчёте не "
    "выполняются: %1. Результаты нельзя принять, пока исходные данные не исправлены."};
constexpr NoteText kConsistent{
    "Every value the method assumes and a published tolerance covers agrees with the value "
    "its run computes within that tolerance.",
    "Все принятые методом значения, для которых известен допуск, согласуются с рассчитанными "
    "в пределах допуска."};
constexpr NoteText kInconsistent{
    "Assumed values that differ from what the run computes by more than their published "
    "tolerance: %1. Repeating the run with the computed values (tervox-calc --iterate) brings "
    "them together.",
    "Принятые значения, отличающиеся от рассчитанных больше допуска: %1. Повторный расчёт "
    "с рассчитанными значениями (tervox-calc --iterate) согласует их."};
// Starts with a space because ConclusionSection appends it straight after the consistency
// sentence, with no separator of its own.
constexpr NoteText kUntoleranced{
    " %1 further assumed values have no published tolerance; their deviations stand in the "
    "table of section «%2» for the designer to judge.",
    " Для %1 принятых значений допуск в литературе не найден; их расхождения приведены в "
    "таблице раздела «%2» для оценки проектировщиком."};
constexpr NoteText kConsistencySection{"Plausibility and consistency",
                                       "Правдоподобие и согласованность"};
constexpr NoteText kEntered{
    "The temperature and pressure at the end of combustion are taken as entered (assumed); "
    "the section on the state at the end of combustion sets the combustion equation's "
    "estimate beside them.",
    "Температура и давление конца сгорания приняты такими, как введены (допущение); "
    "в разделе о параметрах конца сгорания с ними сопоставлена оценка по уравнению "
    "сгорания."};
// Head order matches the cell order of ExactValuesTable's rows: symbol, meaning, value, unit.
constexpr NoteText kExactHeads[] = {
    {"Symbol", "Обозначение"}, {"Quantity", "Наименование"},
    {"Exact value", "Точное значение"}, {"Unit", "Ед. изм."}};
// clang-format on

// The figures an examiner reads first, in the order of the calculation.
constexpr QuantityId kSummaryIds[] = {
    QuantityId::nv, QuantityId::gamma_r, QuantityId::Pc,    QuantityId::Tc,     QuantityId::Pb,
    QuantityId::Tb, QuantityId::Pi,      QuantityId::eta_i, QuantityId::gi,     QuantityId::Pm,
    QuantityId::Pe, QuantityId::eta_m,   QuantityId::eta_e, QuantityId::ge,     QuantityId::Gt,
    QuantityId::Vh, QuantityId::D,       QuantityId::S,     QuantityId::Cp_real};

std::string Str(std::string_view s) {
    return std::string(s);
}

// Every "%1" … "%9" of a sentence replaced in turn.
std::string Filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out(pattern);
    // Marks are numbered from 1 in the order the values are given, so the n-th value fills "%n"; a
    // value whose mark is absent from the pattern is dropped. Example: Filled("Of %1 … %2 lie",
    // {"12", "10"}) gives "Of 12 … 10 lie".
    int n = 0;
    for (const std::string& v : values) {
        const std::string mark = "%" + std::to_string(++n);
        if (const std::size_t at = out.find(mark); at != std::string::npos)
            out.replace(at, mark.size(), v);
    }
    return out;
}

void ReplaceMark(std::string& text, std::string_view mark, const std::string& value) {
    // Only the first occurrence is replaced; an absent mark leaves the text as it was.
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

// The computed quantity of the note the report holds as that quantity, none when the
// note has no such row (an engine type without it).
const note::NoteQuantity* Computed(const NoteDocumentParts& parts, QuantityId id) {
    // A report entry of 0 means the engine type has no row for this quantity. Otherwise the first
    // quantity in any section carrying that entry is returned, as a pointer into parts.note that
    // lives as long as parts.
    const int entry = calc::ReportEntryOf(id, parts.note.type);
    if (entry == 0)
        return nullptr;
    for (const note::NoteSection& s : parts.note.sections)
        for (const note::NoteQuantity& q : s.quantities)
            if (q.reportEntry == entry)
                return &q;
    return nullptr;
}

// "p_{e} = 0,7912 MPa": a symbol, its value and unit, as a sentence states it.
std::string Stated(const std::string& symbol, const std::string& value, const std::string& unit) {
    // The no-break space keeps value and unit on one line; with an empty unit nothing follows the
    // value, as in "i = 4".
    std::string out = symbol + " = " + value;
    if (!unit.empty())
        out += "\u00A0" + unit;
    return out;
}

std::string StatedComputed(const NoteDocumentParts& parts, QuantityId id) {
    if (const note::NoteQuantity* q = Computed(parts, id))
        return Stated(q->symbol, q->valueText, q->unit);
    // When the note lacks the quantity, the sentence still names its symbol, without a value.
    return Str(calc::SymbolOf(id, parts.language));
}

std::string StatedInput(const NoteDocumentParts& parts, QuantityId id) {
    // Inputs are indexed by the QuantityId's numeric value, so the inputs vector must be in
    // QuantityId order; an id past its end falls back to the bare symbol.
    const auto index = static_cast<std::size_t>(id);
    if (index < parts.note.inputs.size()) {
        const note::NoteInput& in = parts.note.inputs[index];
        return Stated(in.symbol, in.valueText, in.unit);
    }
    return Str(calc::SymbolOf(id, parts.language));
}

const note::DesignCheckRow* CheckOf(const NoteDocumentParts& parts, const std::string& symbol) {
    // Rows are matched on the displayed symbol text, so the symbol must be spelled exactly as the
    // check spells it; the first matching row wins.
    const auto it = std::find_if(parts.checks.begin(), parts.checks.end(),
                                 [&symbol](const auto& r) { return r.symbol == symbol; });
    return it == parts.checks.end() ? nullptr : &*it;
}

// A meaning as the start of a cell: its first letter capital (Latin or Cyrillic, the
// note's two alphabets).
std::string Capitalised(std::string text) {
    if (text.empty())
        return text;
    const auto first = static_cast<unsigned char>(text[0]);
    // A single byte below 0x80 is ASCII and goes through std::toupper. Otherwise the first two
    // UTF-8 bytes are looked at; any other multi-byte letter is returned unchanged.
    if (first < 0x80) {
        text[0] = static_cast<char>(std::toupper(first));
    } else if (text.size() > 1) {
        // а…п are D0 B0…D0 BF, р…я D1 80…D1 8F; А…Я are D0 90…D0 AF.
        const auto second = static_cast<unsigned char>(text[1]);
        if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {
            // а (D0 B0) becomes А (D0 90): the lead byte stays and the second drops by 0x20.
            text[1] = static_cast<char>(second - 0x20);
        } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {
            // р…я move to the D0 lead byte: р (D1 80) becomes Р (D0 A0), so the second byte rises
            // by 0x20.
            text[0] = static_cast<char>(0xD0);
            text[1] = static_cast<char>(second + 0x20);
        }
    }
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        // The separator is added only once text exists, so an empty first part adds no leading ";
        // ".
        if (!out.empty())
            out += "; ";
        out += p;
    }
    return out;
}

} // namespace

CycleNoteSection SummarySection(const NoteDocumentParts& parts) {
    const text::Language lang = parts.language;
    CycleNoteSection s;
    s.key = "summary";
    s.title = Str(kSummaryTitle.in(lang));
    s.blocks.push_back(NoteParagraph{Str(kSummaryIntro.in(lang)), true});
    NoteTable t;
    t.kind = "result";
    t.heads = {Str(kQuantityHead.in(lang)), Str(kSymbolHead.in(lang)), Str(kValueHead.in(lang)),
               Str(kUnitHead.in(lang)), Str(kCheckHead.in(lang))};
    // One width per head; they add up to 100. Only the value column is flagged as numeric.
    t.widths = {38, 12, 13, 12, 25};
    t.numbers = {false, false, true, false, false};
    for (const QuantityId id : kSummaryIds) {
        // Quantities the engine type lacks are skipped, so the table may have fewer rows than
        // kSummaryIds.
        const note::NoteQuantity* q = Computed(parts, id);
        if (!q)
            continue;
        // The dash stays when no check row matches the symbol or the row has no range.
        std::string verdict = "—";
        if (const note::DesignCheckRow* r = CheckOf(parts, q->symbol)) {
            switch (r->verdict) {
            case note::CheckVerdict::Within:
                verdict = Str(kWithin.in(lang));
                break;
            case note::CheckVerdict::Below:
                verdict = "▼ " + Str(kBelow.in(lang)) + " " + r->rangeText;
                break;
            case note::CheckVerdict::Above:
                verdict = "▲ " + Str(kAbove.in(lang)) + " " + r->rangeText;
                break;
            case note::CheckVerdict::NoRange:
                break;
            }
        }
        // The row's key is the quantity's catalogue key; the cells follow the head order, with the
        // meaning capitalised to start its cell.
        t.rows.push_back({Str(calc::QuantityInfo(id).key),
                          {Capitalised(q->meaning), q->symbol, q->valueText, q->unit, verdict}});
    }
    s.blocks.push_back(std::move(t));
    return s;
}

CycleNoteSection ConclusionSection(const NoteDocumentParts& parts) {
    const text::Language lang = parts.language;
    CycleNoteSection s;
    s.key = "conclusion";
    s.title = Str(kConclusionTitle.in(lang));

    std::string design(kDesign.in(lang));
    // The cylinder count is taken as bare value text, since the sentence reads "%i-cylinder"; "?"
    // stands in when the inputs are too short to hold it.
    const auto cylinders = static_cast<std::size_t>(QuantityId::Chislocilind);
    ReplaceMark(design, "%n", StatedInput(parts, QuantityId::Chastota));
    ReplaceMark(design, "%i",
                cylinders < parts.note.inputs.size() ? parts.note.inputs[cylinders].valueText
                                                     : std::string("?"));
    ReplaceMark(design, "%Ne", StatedInput(parts, QuantityId::Nmosnost));
    ReplaceMark(design, "%D", StatedComputed(parts, QuantityId::D));
    ReplaceMark(design, "%S", StatedComputed(parts, QuantityId::S));
    ReplaceMark(design, "%Pe", StatedComputed(parts, QuantityId::Pe));
    ReplaceMark(design, "%eta", StatedComputed(parts, QuantityId::eta_e));
    ReplaceMark(design, "%ge", StatedComputed(parts, QuantityId::ge));
    s.blocks.push_back(NoteParagraph{design, false});

    // The design check: what lies within its usual range and what does not.
    int ranged = 0, within = 0, unranged = 0;
    std::vector<std::string> outside;
    for (const note::DesignCheckRow& r : parts.checks) {
        switch (r.verdict) {
        case note::CheckVerdict::NoRange:
            ++unranged;
            continue;
        case note::CheckVerdict::Within:
            ++within;
            break;
        case note::CheckVerdict::Below:
        case note::CheckVerdict::Above:
            outside.push_back(
                Stated(r.symbol, r.valueText, r.unit) + " (" +
                Str((r.verdict == note::CheckVerdict::Below ? kBelow : kAbove).in(lang)) + " " +
                r.rangeText + ")");
            break;
        }
        ++ranged;
    }
    // With no ranged rows no check paragraph is written at all, even when some rows have no range.
    if (ranged > 0) {
        std::string checks =
            outside.empty()
                ? Filled(kAllWithin.in(lang), {std::to_string(ranged)})
                : Filled(kSomeOutside.in(lang),
                         {std::to_string(ranged), std::to_string(within), Joined(outside)});
        if (unranged > 0)
            checks += " " + Filled(kNoRanges.in(lang), {std::to_string(unranged)});
        s.blocks.push_back(NoteParagraph{checks, false});
    }

    // Plausibility: a failed condition outweighs every other finding.
    if (!parts.plausibility.empty()) {
        std::vector<std::string> failed;
        for (const note::PlausibilityRow& r : parts.plausibility)
            if (!r.holds)
                failed.push_back(r.condition + " (" + r.values + ")");
        s.blocks.push_back(NoteParagraph{
            failed.empty()
                ? Filled(kPlausible.in(lang), {std::to_string(parts.plausibility.size())})
                : Filled(kImplausible.in(lang), {Joined(failed)}),
            false});
    }

    // Consistency of the assumed values with the run's own.
    if (!parts.consistency.empty()) {
        std::vector<std::string> beyond;
        int untoleranced = 0;
        for (const note::ConsistencyRow& r : parts.consistency) {
            // NoTolerance rows are only counted. Only Outside rows with a known deviation are
            // listed; an Outside row lacking one is silently left out.
            if (r.verdict == note::ConsistencyVerdict::NoTolerance)
                ++untoleranced;
            if (r.verdict != note::ConsistencyVerdict::Outside || !r.deviationPercent)
                continue;
            // Each entry reads symbol, deviation with one decimal, and tolerance, for example "x
            // 3,4 % (± 2 %)" with a comma separator; a missing tolerance prints as 0.
            beyond.push_back(
                Str(calc::SymbolOf(r.quantity, lang)) + " " +
                text::FixedText(*r.deviationPercent, 1, parts.decimalSeparator) + " % (± " +
                text::ReadingText(r.tolerancePercent.value_or(0), parts.decimalSeparator) + " %)");
        }
        std::string consistency = beyond.empty() ? Str(kConsistent.in(lang))
                                                 : Filled(kInconsistent.in(lang), {Joined(beyond)});
        if (untoleranced > 0)
            consistency += Filled(kUntoleranced.in(lang), {std::to_string(untoleranced),
                                                           Str(kConsistencySection.in(lang))});
        s.blocks.push_back(NoteParagraph{consistency, false});
    }

    // The entered-values sentence closes every conclusion, whatever the checks found.
    s.blocks.push_back(NoteParagraph{Str(kEntered.in(lang)), false});
    return s;
}

NoteTable ExactValuesTable(const NoteDocumentParts& parts) {
    const text::Language lang = parts.language;
    NoteTable t;
    t.kind = "exact";
    // Heads come from kExactHeads in their stored order.
    for (const NoteText& head : kExactHeads)
        t.heads.push_back(Str(head.in(lang)));
    t.widths = {14, 50, 24, 12};
    t.numbers = {false, false, true, false};
    t.compact = true;
    // Inputs come first, keyed by their input name; then every computed quantity that has exact
    // text, keyed by its symbol stripped of markup. Quantities without exact text are left out.
    for (const note::NoteInput& in : parts.note.inputs)
        t.rows.push_back({in.name, {in.symbol, in.meaning, in.valueText, in.unit}});
    for (const note::NoteSection& s : parts.note.sections)
        for (const note::NoteQuantity& q : s.quantities)
            if (!q.exactText.empty())
                t.rows.push_back({calc::PlainSymbolOfMarkup(q.symbol),
                                  {q.symbol, q.meaning, q.exactText, q.unit}});
    return t;
}

std::string ShellQuoted(const std::string& word) {
    // An empty word is never plain, so it comes out as '' and the shell still sees an empty
    // argument.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
               std::string_view("-_=.,:/+@%").find(c) != std::string_view::npos;
    });
    if (plain)
        return word;
    // Inside single quotes nothing is special but the quote itself: it closes the
    // quotes, stands escaped, and opens them again.
    std::string out = "'";
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReproducingCommandLine(const NoteDocumentParts& parts, const std::string& noteName) {
    // Word order: program, engine flag, separator, one name=value word per input, then the note's
    // file name and the title fields.
    std::vector<std::string> words{
        "tervox-calc", parts.note.type == calc::EngineType::Diesel ? "--diesel" : "--gasoline",
        "--decimal-separator", parts.decimalSeparator};
    for (const note::NoteInput& in : parts.note.inputs)
        words.push_back(in.name + "=" + in.valueText);
    words.emplace_back("--note");
    words.push_back(noteName);
    // Only non-empty title fields are written, each as a --note-field word followed by key=value.
    for (const auto& [field, key] : note::kTitleFieldKeys)
        if (!parts.titlePage[field].empty()) {
            words.emplace_back("--note-field");
            words.push_back(Str(key) + "=" + parts.titlePage[field]);
        }
    std::string out;
    // Words are joined by single spaces, each quoted only where ShellQuoted finds it needs it.
    for (const std::string& w : words) {
        if (!out.empty())
            out += ' ';
        out += ShellQuoted(w);
    }
    return out;
}

} // namespace tervox::document
