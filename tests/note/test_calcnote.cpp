// The calculation note of a run: every number in it is the run's own, every formula is
// the one the core evaluates, and every substituted formula, computed back from its
// printed numbers by an evaluator of its own (common/markupinterval.h), gives the printed
// result.
#include "calc/combustionestimate.h"
#include "calc/inputfields.h"
#include "calc/parsereal.h"
#include "calc/reportlayout.h"
#include "calc/runcalculation.h"
#include "common/markupinterval.h"
#include "common/mathlinear.h"
#include "common/recordingsink.h"
#include "note/calcnote.h"
#include "note/notedescription.h"
#include "note/noteformula.h"
#include "note/notevalues.h"
#include "text/textforms.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tervox;
using calc::EngineType;
using tervox::text::Language;
using Id = tervox::note::QuantityId;

// A run of the calculator, as a user types it: texts written with a comma, read under
// the decimal separator given (the defaults and the texts are rewritten with it).
struct NoteCase {
    const char* name;
    EngineType type;
    std::vector<std::pair<std::string, std::string>> fields;
};

const std::vector<NoteCase>& NoteCases() {
    static const std::vector<NoteCase> cases = {
        {"DieselDefaults", EngineType::Diesel, {}},
        // The window's defaults are a diesel's: with them a gasoline run has alpha
        // above 1, so negative CO and H2 and a negative loss dHu.
        {"GasolineDefaults", EngineType::Gasoline, {}},
        // A carburettor engine at its rated point, figures of a course project.
        {"GasolineRich",
         EngineType::Gasoline,
         {{"Chastota", "5600"}, {"Nmosnost", "70"}, {"Izbytokvoz", "0,9"},  {"StSzhatia", "8,5"},
          {"totrab", "1000"},   {"DeltT", "15"},    {"tzet", "2650"},       {"Pzet", "5,8"},
          {"lambd", "3,8"},     {"phii", "0,96"},   {"koefa", "0,034"},     {"koefb", "0,0113"},
          {"skpor", "14"},      {"k_tk", "0,9"},    {"betaplusksi", "2,8"}, {"Dublw", "95"},
          {"fii", "1"},         {"fi1", "1,05"},    {"ksizet", "0,9"},      {"poctkoeff", "1,12"}}},
        // alpha = 1: CO, H2 and the loss are exactly zero.
        {"GasolineStoichiometric", EngineType::Gasoline, {{"Izbytokvoz", "1"}}},
        // alpha below 1 in a diesel: the free oxygen is negative.
        {"DieselRich", EngineType::Diesel, {{"Izbytokvoz", "0,5"}}},
        // No power: Gt, Vh, D, S and the piston speed are zero.
        {"DieselNoPower", EngineType::Diesel, {{"Nmosnost", "0"}}},
        // A slow charge: the intake loss is of the order of 10^-8 MPa, written with a
        // power of ten, and the end-of-intake pressure differs from p0 in the 8th digit.
        {"DieselSlowCharge", EngineType::Diesel, {{"Dublw", "0,1"}}},
        // Another engine on the other side of each default.
        {"DieselTurboLike",
         EngineType::Diesel,
         {{"Chislocilind", "6"},
          {"Chastota", "1800"},
          {"Nmosnost", "220"},
          {"Izbytokvoz", "1,9"},
          {"StSzhatia", "15"},
          {"Poe", "0,098"},
          {"Toe", "288"},
          {"roh", "1,3"},
          {"lambd", "1,5"},
          {"nodin", "1,36"},
          {"ndva", "1,23"},
          {"tzet", "1900"},
          {"Pzet", "9,5"},
          {"k_tk", "1,1"}}},
    };
    return cases;
}

struct NoteRun {
    calc::CompletedRun run;
    // Every number the run handed to its report, by entry number; NaN where none.
    std::array<long double, calc::kReportEntryCount + 1> reported;
};

std::string WithSeparator(std::string text, std::string_view separator) {
    for (std::size_t i = text.find(','); i != std::string::npos; i = text.find(',', i + 1))
        text.replace(i, 1, separator);
    return text;
}

NoteRun RunCase(const NoteCase& c, std::string_view separator) {
    calc::FieldTexts texts = calc::DefaultFieldTexts(separator);
    for (const auto& [name, text] : c.fields)
        *texts.field(name) = WithSeparator(text, separator);
    NoteRun r;
    r.run.type = c.type;
    r.reported.fill(std::numeric_limits<long double>::quiet_NaN());
    test::RecordingSink sink;
    calc::RunCalculation(texts, c.type,
                         tervox::text::RegionalSettings{std::string(separator), "dd.MM.yyyy"}, sink,
                         r.run.state, tervox::text::CalendarDate{2026, 3, 5}, r.reported.data());
    return r;
}

bool SameValue(long double a, long double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The quantities of the sections, in order.
std::vector<const tervox::note::NoteQuantity*>
SectionQuantities(const tervox::note::CalculationNote& note) {
    std::vector<const tervox::note::NoteQuantity*> out;
    for (const tervox::note::NoteSection& s : note.sections)
        for (const tervox::note::NoteQuantity& q : s.quantities)
            out.push_back(&q);
    return out;
}

struct NoteParam {
    std::size_t caseIndex;
    const char* separator;
};

std::vector<NoteParam> NoteParams() {
    std::vector<NoteParam> out;
    for (std::size_t i = 0; i < NoteCases().size(); ++i)
        for (const char* separator : {",", "."})
            out.push_back({i, separator});
    return out;
}

std::string NoteParamName(const ::testing::TestParamInfo<NoteParam>& info) {
    return std::string(NoteCases()[info.param.caseIndex].name) +
           (std::string(info.param.separator) == "," ? "Comma" : "Point");
}

class NoteOfRun : public ::testing::TestWithParam<NoteParam> {
protected:
    void SetUp() override {
        const NoteCase& c = NoteCases()[GetParam().caseIndex];
        m_separator = GetParam().separator;
        m_run = RunCase(c, m_separator);
        m_note = tervox::note::BuildCalculationNote(m_run.run, tervox::text::Language::English,
                                                    m_separator);
    }
    std::string m_separator;
    NoteRun m_run;
    tervox::note::CalculationNote m_note;
};

TEST_P(NoteOfRun, EveryNumberIsTheReportsOwnValue) {
    int compared = 0;
    for (const tervox::note::NoteQuantity* q : SectionQuantities(m_note)) {
        SCOPED_TRACE(q->symbol);
        ASSERT_GE(q->reportEntry, 0);
        ASSERT_LE(q->reportEntry, calc::kReportEntryCount);
        // The exact form reads back as the same extended value.
        EXPECT_EQ(calc::ParseReal(q->exactText, m_separator), q->value) << q->exactText;
        // The reading form is the value rounded: the value lies within its last digit.
        const test::Interval shown = test::EvaluateMarkup(q->valueText, m_separator);
        EXPECT_TRUE(shown.lo <= q->value && q->value <= shown.hi)
            << q->valueText << " for " << q->exactText;
        if (q->reportEntry == 0)
            continue;
        const long double reported = m_run.reported[static_cast<std::size_t>(q->reportEntry)];
        EXPECT_TRUE(SameValue(q->value, reported))
            << "entry " << q->reportEntry << ": note " << q->exactText << ", report "
            << tervox::text::ExactText(reported, ".");
        ++compared;
    }
    EXPECT_GE(compared, 48); // 48 rows of a diesel's sections, 49 of a gasoline engine's
}

TEST_P(NoteOfRun, EveryReportedQuantityHasItsRow) {
    std::set<int> inNote;
    for (const tervox::note::NoteQuantity* q : SectionQuantities(m_note))
        if (q->reportEntry != 0) {
            EXPECT_TRUE(inNote.insert(q->reportEntry).second)
                << "entry " << q->reportEntry << " twice";
            // A row of the other engine type's quantities would show a stale value.
            EXPECT_FALSE(std::isnan(m_run.reported[static_cast<std::size_t>(q->reportEntry)]))
                << "entry " << q->reportEntry << " is not this run's";
        }
    const bool diesel = m_run.run.type == EngineType::Diesel;
    for (int no = calc::entry::gc; no <= calc::kReportEntryCount; ++no) {
        if (std::isnan(m_run.reported[static_cast<std::size_t>(no)]))
            continue; // the other engine type's
        const std::string_view name = calc::kReportEntries[static_cast<std::size_t>(no - 1)].name;
        const bool input =
            calc::FieldIdOf(name).has_value() && no != calc::entry::tzet && no != calc::entry::Pzet;
        if (input)
            continue; // in the table of inputs
        // delta expands a diesel's gases; a gasoline run reports it among its inputs
        // but no formula of its own uses it.
        if (no == calc::entry::delta && !diesel) {
            EXPECT_FALSE(inNote.count(no));
            continue;
        }
        EXPECT_TRUE(inNote.count(no)) << "no row for entry " << no << " (" << name << ")";
    }
}

// Reading back a formula widens each printed number to every value it could stand
// for, so a result may spread; beyond this the check would no longer tell a wrong
// formula from rounding. Measured over the runs below: at most 1.22 % for every
// quantity but the theoretical mean indicated pressure (the difference 1 - alpha at
// alpha = 0.9 gives the most), which divides by the differences n - 1 of exponents
// printed with three digits (each taken as +-0.0005) and subtracts its terms: up to
// 4.4 %.
constexpr long double kWidestSpread = 0.025L;
constexpr long double kWidestSpreadOfPip = 0.05L;

void ExpectSubstitutedGivesResult(const tervox::note::NoteQuantity& q, std::string_view separator) {
    SCOPED_TRACE(q.symbol + " = " + q.substituted);
    ASSERT_FALSE(q.formula.empty());
    ASSERT_FALSE(q.substituted.empty());
    test::Interval computed, printed;
    try {
        computed = test::EvaluateMarkup(q.substituted, separator);
        printed = test::EvaluateMarkup(q.valueText, separator);
    } catch (const test::MarkupIntervalError& e) {
        FAIL() << e.what();
    }
    EXPECT_TRUE(computed.overlaps(printed))
        << "computed [" << tervox::text::ExactText(computed.lo, ".") << ", "
        << tervox::text::ExactText(computed.hi, ".") << "], printed " << q.valueText;
    if (!(printed.lo == 0 && printed.hi == 0)) {
        EXPECT_LT(computed.relativeWidth(),
                  q.symbol == "p′_{i}" ? kWidestSpreadOfPip : kWidestSpread);
    }
}

TEST_P(NoteOfRun, SubstitutedFormulaGivesThePrintedResult) {
    int formulas = 0;
    for (const tervox::note::NoteQuantity* q : SectionQuantities(m_note))
        if (!q->formula.empty()) {
            ExpectSubstitutedGivesResult(*q, m_separator);
            ++formulas;
        }
    EXPECT_GE(formulas, 42); // a diesel's 42, a gasoline engine's 43
    for (const tervox::note::NoteQuantity& q : m_note.estimate)
        ExpectSubstitutedGivesResult(q, m_separator);
}

// One rounding rule: a computed quantity is printed with four or five significant
// digits, its zeros kept, and every later formula puts in exactly the text its own
// row printed, never more digits nor fewer.
TEST_P(NoteOfRun, EveryQuantityIsShownWithTheSameDigitsWhereverItAppears) {
    std::map<Id, std::string> shown;
    for (const tervox::note::NoteQuantity* q : SectionQuantities(m_note))
        shown[q->id] = q->valueText;
    const auto significant = [](const std::string& text) {
        int digits = 0;
        bool leading = true;
        for (const char c : text.substr(0, text.find("·10")))
            if (c >= '0' && c <= '9' && !(leading && c == '0')) {
                ++digits;
                leading = false;
            } else if (c >= '0' && c <= '9' && !leading) {
                ++digits;
            }
        return digits;
    };
    int checked = 0;
    for (const tervox::note::NoteQuantity* q : SectionQuantities(m_note)) {
        SCOPED_TRACE(q->symbol + " = " + q->valueText);
        const bool computed = !q->formula.empty() && !tervox::note::ShownExactly(q->id);
        if (computed && q->value != 0 && std::isfinite(q->value) && std::fabs(q->value) < 1e9L) {
            const int digits = significant(q->valueText);
            // A whole part longer than the digits is kept whole (2098 K, 41235 kW).
            EXPECT_TRUE((digits >= 4 && digits <= 5) ||
                        q->valueText.find_first_of(m_separator) == std::string::npos);
        }
        for (const Id operand : q->operands) {
            const auto own = shown.find(operand);
            if (own == shown.end() || tervox::note::ShownExactly(operand) || own->second == "0")
                continue;
            // The operand's text stands in the substitution bounded by non-digits.
            const std::string& text = q->substituted;
            bool found = false;
            for (std::size_t at = text.find(own->second); at != std::string::npos && !found;
                 at = text.find(own->second, at + 1)) {
                const std::size_t end = at + own->second.size();
                const auto digit = [&](std::size_t i) {
                    return i < text.size() &&
                           ((text[i] >= '0' && text[i] <= '9') ||
                            text.compare(i, m_separator.size(), m_separator) == 0);
                };
                found = (at == 0 || !digit(at - 1)) && !digit(end);
            }
            EXPECT_TRUE(found) << own->second << " is not in " << text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

// The formula set in two dimensions computes what its linear text computes: read
// back from the tree, the numbers give the printed result, and the symbols are the
// linear formula's, in its order.
TEST_P(NoteOfRun, SetFormulaGivesThePrintedResultWithTheSameSymbols) {
    const auto letters = [](std::string s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s.compare(i, 3, "√") == 0) {
                i += 2;
                continue;
            }
            if (std::string_view("()/ _^{}").find(s[i]) == std::string_view::npos)
                out += s[i];
        }
        return out;
    };
    int set = 0;
    std::vector<const tervox::note::NoteQuantity*> all = SectionQuantities(m_note);
    for (const tervox::note::NoteQuantity& q : m_note.estimate)
        all.push_back(&q);
    for (const tervox::note::NoteQuantity* q : all) {
        if (q->formula.empty())
            continue;
        SCOPED_TRACE(q->symbol + " = " + q->formula);
        ASSERT_FALSE(q->formulaMath.empty());
        ASSERT_FALSE(q->substitutedMath.empty());
        EXPECT_EQ(letters(test::LinearOf(q->formulaMath)), letters(q->formula));
        EXPECT_EQ(letters(test::LinearOf(q->substitutedMath)), letters(q->substituted));
        const std::string numbers = test::LinearOf(q->substitutedMath);
        try {
            const test::Interval computed = test::EvaluateMarkup(numbers, m_separator);
            const test::Interval printed = test::EvaluateMarkup(q->valueText, m_separator);
            EXPECT_TRUE(computed.overlaps(printed)) << numbers << " vs " << q->valueText;
        } catch (const test::MarkupIntervalError& e) {
            ADD_FAILURE() << e.what() << " in " << numbers;
        }
        ++set;
    }
    EXPECT_GE(set, 42);
}

TEST_P(NoteOfRun, FormulaIsTheCoresOperationForOperation) {
    const tervox::note::NoteValues values = tervox::note::ValuesOfRun(m_run.run);
    for (const tervox::note::NoteSectionDescription& s :
         tervox::note::DescribeCalculation(m_run.run.type))
        for (const tervox::note::NoteRowDescription& row : s.rows) {
            if (row.formula.empty())
                continue;
            const int no = tervox::note::ReportEntryOf(row.id, m_run.run.type);
            // The quantity as the run holds it: its report entry, or (M_H2, never
            // reported) the state.
            const long double expected = no != 0 ? m_run.reported[static_cast<std::size_t>(no)]
                                                 : values[static_cast<std::size_t>(row.id)];
            ASSERT_FALSE(std::isnan(expected));
            // Every operation rounds as the core's does: equal to the last bit.
            EXPECT_EQ(row.formula.exact(values).value(), expected)
                << row.formula.symbolic(tervox::text::Language::English, ".");
        }
}

TEST_P(NoteOfRun, FormulasNameOnlyInputsAndEarlierQuantities) {
    // The fuel's properties, and the constants the method names by a symbol.
    const std::set<Id> fuel = {Id::gc, Id::gh,   Id::Hu,    Id::Lo,
                               Id::l0, Id::R_mu, Id::R_air, Id::k_dHu};
    std::set<Id> known;
    for (const tervox::note::NoteSectionDescription& s :
         tervox::note::DescribeCalculation(m_run.run.type))
        for (const tervox::note::NoteRowDescription& row : s.rows) {
            for (const Id operand : row.formula.operands()) {
                const bool input = static_cast<std::size_t>(operand) < calc::kFieldCount;
                EXPECT_TRUE(input || fuel.count(operand) || known.count(operand))
                    << row.formula.symbolic(tervox::text::Language::English, ".");
            }
            EXPECT_TRUE(known.insert(row.id).second) << "a quantity computed twice";
        }
}

TEST_P(NoteOfRun, InputsTableHoldsTheTwentySixInputsAsRead) {
    ASSERT_EQ(m_note.inputs.size(), calc::kFieldCount);
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const calc::InputField& field = calc::kInputFields[i];
        const tervox::note::NoteInput& in = m_note.inputs[i];
        EXPECT_EQ(in.name, field.name);
        EXPECT_FALSE(in.symbol.empty());
        const calc::QuantityId q = calc::QuantityOf(field.id);
        EXPECT_EQ(in.meaning, calc::MeaningOf(q, tervox::text::Language::English));
        EXPECT_EQ(calc::ParseReal(in.valueText, m_separator),
                  (m_run.run.state.input.*field.value).value())
            << in.name;
        EXPECT_EQ(in.unit, calc::UnitOf(q, tervox::text::Language::English)) << in.name;
    }
}

TEST_P(NoteOfRun, EstimateStandsBesideTheEnteredState) {
    const calc::CombustionEstimate e =
        calc::EstimateCombustionState(m_run.run.type, m_run.run.state);
    ASSERT_TRUE(e.ok()) << e.failure;
    ASSERT_EQ(m_note.estimate.size(), m_note.enteredForEstimate.size());
    const calc::EngineInput& in = m_run.run.state.input;
    // The estimated figure and the entered value it stands beside, by the row's unit
    // and meaning: Tz in K, pz in MPa, rho without a unit.
    std::vector<std::pair<long double, long double>> expected = {{e.Tz, in.tzet.value()},
                                                                 {e.Pz, in.Pzet.value()}};
    if (m_run.run.type == EngineType::Diesel)
        expected.push_back({*e.rho, in.roh.value()});
    std::size_t besides = 0;
    for (std::size_t i = 0; i < m_note.estimate.size(); ++i) {
        if (m_note.enteredForEstimate[i].empty())
            continue;
        ASSERT_LT(besides, expected.size());
        EXPECT_EQ(m_note.estimate[i].value, expected[besides].first);
        // The entered value as it stands, every digit of it.
        EXPECT_EQ(calc::ParseReal(m_note.enteredForEstimate[i], m_separator),
                  expected[besides].second);
        ++besides;
    }
    EXPECT_EQ(besides, expected.size());
    EXPECT_TRUE(m_note.estimateFailure.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, NoteOfRun, ::testing::ValuesIn(NoteParams()), NoteParamName);

bool HasCyrillic(std::string_view text) {
    // The UTF-8 lead bytes of U+0400..U+04FF.
    for (const char c : text)
        if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1)
            return true;
    return false;
}

TEST(CalculationNote, TextsAreInTheNotesLanguageAndNumbersTheSame) {
    for (const EngineType type : {EngineType::Gasoline, EngineType::Diesel}) {
        const NoteRun r = RunCase({"", type, {}}, ",");
        const tervox::note::CalculationNote en =
            tervox::note::BuildCalculationNote(r.run, tervox::text::Language::English, ",");
        const tervox::note::CalculationNote ru =
            tervox::note::BuildCalculationNote(r.run, tervox::text::Language::Russian, ",");
        ASSERT_EQ(en.sections.size(), 9u);
        ASSERT_EQ(ru.sections.size(), en.sections.size());
        EXPECT_FALSE(HasCyrillic(en.title + en.engineTypeText + en.estimateIntroduction));
        EXPECT_TRUE(HasCyrillic(ru.title) && HasCyrillic(ru.engineTypeText) &&
                    HasCyrillic(ru.estimateIntroduction));
        for (std::size_t s = 0; s < en.sections.size(); ++s) {
            const tervox::note::NoteSection& a = en.sections[s];
            const tervox::note::NoteSection& b = ru.sections[s];
            EXPECT_FALSE(HasCyrillic(a.title + a.introduction)) << a.title;
            EXPECT_TRUE(HasCyrillic(b.title) && HasCyrillic(b.introduction)) << b.title;
            ASSERT_EQ(a.quantities.size(), b.quantities.size());
            for (std::size_t i = 0; i < a.quantities.size(); ++i) {
                const tervox::note::NoteQuantity& qa = a.quantities[i];
                const tervox::note::NoteQuantity& qb = b.quantities[i];
                EXPECT_FALSE(qa.meaning.empty() || HasCyrillic(qa.meaning)) << qa.symbol;
                EXPECT_TRUE(HasCyrillic(qb.meaning)) << qb.symbol;
                EXPECT_EQ(qa.unit.empty(), qb.unit.empty()) << qa.symbol;
                EXPECT_EQ(qa.substituted, qb.substituted);
                EXPECT_EQ(qa.valueText, qb.valueText);
            }
        }
        for (std::size_t i = 0; i < en.inputs.size(); ++i)
            EXPECT_TRUE(HasCyrillic(ru.inputs[i].meaning)) << ru.inputs[i].name;
    }
}

// The entered state at the end of combustion stands among the computed quantities
// and says so; a computed quantity does not.
TEST(CalculationNote, EnteredQuantitiesAmongTheComputedSaySo) {
    for (const Language language : {Language::English, Language::Russian}) {
        const NoteRun r = RunCase(NoteCases().front(), ",");
        const auto note = tervox::note::BuildCalculationNote(r.run, language, ",");
        const std::string mark = language == Language::Russian ? " (задано)" : " (entered)";
        int entered = 0;
        for (const tervox::note::NoteQuantity* q : SectionQuantities(note)) {
            const bool says =
                q->meaning.size() > mark.size() &&
                q->meaning.compare(q->meaning.size() - mark.size(), mark.size(), mark) == 0;
            const bool input = q->symbol == tervox::note::SymbolOf(Id::tzet, language) ||
                               q->symbol == tervox::note::SymbolOf(Id::Pzet, language);
            EXPECT_EQ(says, input) << q->symbol << ": " << q->meaning;
            entered += says;
        }
        EXPECT_EQ(entered, 2);
    }
}

TEST(CalculationNote, NumbersTakeTheSeparatorGiven) {
    const NoteRun r = RunCase({"", EngineType::Diesel, {}}, ",");
    const tervox::note::CalculationNote comma =
        tervox::note::BuildCalculationNote(r.run, tervox::text::Language::English, ",");
    const tervox::note::CalculationNote point =
        tervox::note::BuildCalculationNote(r.run, tervox::text::Language::English, ".");
    // p0 = 0.1 MPa and the pressure loss, in the row of pa.
    const tervox::note::NoteQuantity& pa = comma.sections[2].quantities[3];
    ASSERT_EQ(pa.symbol, "p_{a}");
    EXPECT_EQ(pa.formula, "p_{0} \u2212 Δp_{a}");
    EXPECT_EQ(pa.substituted.rfind("0,1 \u2212 0,01", 0), 0u) << pa.substituted;
    EXPECT_EQ(point.sections[2].quantities[3].substituted.rfind("0.1 \u2212 0.01", 0), 0u);
}

TEST(CalculationNote, EstimateThatFailsSaysWhyInBothLanguages) {
    // No heat at all (xi_z = 0) and a negative one leave the products' energy without a
    // positive root: the estimate fails and says so.
    const NoteRun r = RunCase({"", EngineType::Gasoline, {{"ksizet", "-5"}}}, ",");
    const calc::CombustionEstimate e = calc::EstimateCombustionState(r.run.type, r.run.state);
    ASSERT_FALSE(e.ok());
    const tervox::note::CalculationNote en =
        tervox::note::BuildCalculationNote(r.run, tervox::text::Language::English, ",");
    const tervox::note::CalculationNote ru =
        tervox::note::BuildCalculationNote(r.run, tervox::text::Language::Russian, ",");
    EXPECT_TRUE(en.estimate.empty());
    EXPECT_TRUE(en.enteredForEstimate.empty());
    EXPECT_EQ(en.estimateFailure, e.failure);
    EXPECT_TRUE(HasCyrillic(ru.estimateFailure)) << ru.estimateFailure;
    EXPECT_TRUE(ru.estimate.empty());
}

} // namespace
