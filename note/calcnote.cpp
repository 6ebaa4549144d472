#include "note/calcnote.h"

#include "calc/combustionestimate.h"
#include "calc/inputfields.h"
#include "note/notedescription.h"
#include "note/notevalues.h"
#include "text/readingtext.h"
#include "text/textforms.h"

namespace tervox::note {

namespace {

using Id = QuantityId;

NoteQuantity Quantity(const NoteRowDescription& row, calc::EngineType type,
                      const NoteValues& values, const NoteDigits& digits, text::Language language,
                      std::string_view decimalSeparator) {
    NoteQuantity q =
        FormulaQuantity(row.id, row.formula, values, digits, language, decimalSeparator);
    q.reportEntry = ReportEntryOf(row.id, type);
    // An input that stands among the computed quantities (the state at the end of
    // combustion) says that it was entered, not worked out.
    if (row.formula.empty() && static_cast<std::size_t>(row.id) < calc::kFieldCount)
        q.meaning += NoteText{" (entered)", " (задано)"}.in(language);
    return q;
}

NoteInput Input(const calc::InputField& field, const NoteValues& values, text::Language language,
                std::string_view decimalSeparator) {
    const Id id = QuantityOf(field.id);
    NoteInput in;
    in.name = field.name;
    in.symbol = SymbolOf(id, language);
    in.meaning = MeaningOf(id, language);
    in.valueText = text::ExactText(values[static_cast<std::size_t>(id)], decimalSeparator);
    in.unit = UnitOf(id, language);
    return in;
}

std::string EstimateFailureText(const calc::CombustionEstimate& e, text::Language language) {
    if (language == text::Language::English)
        return e.failure;
    std::string why;
    switch (e.failureKind) {
    case calc::EstimateFailure::NotFinite:
        why = "одна из величин расчёта не является конечным числом.";
        break;
    case calc::EstimateFailure::CompressionTemperature:
        why = "температура в конце сжатия Tc не выше абсолютного нуля.";
        break;
    case calc::EstimateFailure::CompressionPressure:
        why = "давление в конце сжатия pc не положительно.";
        break;
    case calc::EstimateFailure::MolecularChange:
        why = "коэффициент молекулярного изменения μ не положителен.";
        break;
    case calc::EstimateFailure::PressureRise:
        why = "степень повышения давления λ не положительна.";
        break;
    case calc::EstimateFailure::ZeroCharge:
        why = "произведение M1·(1 + γr) равно нулю.";
        break;
    case calc::EstimateFailure::TermsOutOfRange:
        why = "члены уравнения сгорания выходят за пределы представимых чисел.";
        break;
    case calc::EstimateFailure::NoSolution:
        why = "уравнение сгорания не имеет решения при этих исходных данных.";
        break;
    case calc::EstimateFailure::NoRealRoot:
        why = "уравнение сгорания не имеет действительного корня при этих исходных данных "
              "(теплоты мало для теплоёмкости продуктов сгорания).";
        break;
    case calc::EstimateFailure::NotAboveAbsoluteZero:
        why = "найденная температура конца сгорания не выше абсолютного нуля.";
        break;
    case calc::EstimateFailure::HeatCapacityNotPositive:
        why = "средняя теплоёмкость продуктов сгорания при найденной температуре не "
              "положительна.";
        break;
    case calc::EstimateFailure::PressureOutOfRange:
        why = "оценка давления выходит за пределы представимых чисел.";
        break;
    case calc::EstimateFailure::None:
        return {};
    }
    return "Оценки нет: " + why;
}

// The Russian of CombustionEstimate::rangeNote.
std::string EstimateRangeNoteRu(const calc::CombustionEstimate& e) {
    const std::string celsius(UnitText(Unit::DegreeC, text::Language::Russian));
    const auto degrees = [&](long double t) { return text::FixedText(t, 0, ".") + " " + celsius; };
    const auto range = [&](long double low, long double high) {
        return text::FixedText(low, 0, ".") + "…" + degrees(high);
    };
    std::string note;
    if (!e.tzInRange)
        note += "tz = " + degrees(e.tz) + " лежит вне интервала " +
                range(calc::kHotSetLow, calc::kHotSetHigh) +
                ", для которого даны теплоёмкости продуктов сгорания; оценка получена "
                "экстраполяцией.";
    if (!e.tcInRange) {
        if (!note.empty())
            note += ' ';
        note += "tc = " + degrees(e.tc) + " лежит вне интервала " +
                range(calc::kCoolSetLow, calc::kCoolSetHigh) +
                ", для которого даны теплоёмкости свежего заряда и остаточных газов.";
    }
    return note;
}

void AddEstimate(CalculationNote& note, const calc::CompletedRun& run,
                 const calc::CombustionEstimate& e, const NoteValues& values,
                 const NoteDigits& digits, text::Language language,
                 std::string_view decimalSeparator) {
    note.estimateIntroduction = EstimateIntroduction(run.type).in(language);
    if (!e.ok()) {
        note.estimateFailure = EstimateFailureText(e, language);
        return;
    }
    note.estimateNote =
        language == text::Language::English ? e.rangeNote() : EstimateRangeNoteRu(e);
    for (const NoteRowDescription& row : DescribeEstimate(run.type, e.linearTerm < 0)) {
        note.estimate.push_back(
            Quantity(row, run.type, values, digits, language, decimalSeparator));
        Id entered{};
        bool beside = true;
        if (row.id == Id::est_Tz)
            entered = Id::tzet;
        else if (row.id == Id::est_Pz)
            entered = Id::Pzet;
        else if (row.id == Id::est_rho)
            entered = Id::roh;
        else
            beside = false;
        note.enteredForEstimate.push_back(
            beside ? ShownValueText(entered, values[static_cast<std::size_t>(entered)],
                                    text::kReadingDigits, decimalSeparator)
                   : std::string());
    }
}

} // namespace

CalculationNote BuildCalculationNote(const calc::CompletedRun& run, text::Language language,
                                     std::string_view decimalSeparator) {
    const bool russian = language == text::Language::Russian;
    const bool gasoline = run.type == calc::EngineType::Gasoline;
    CalculationNote note;
    note.type = run.type;
    note.engineTypeText = gasoline ? (russian ? "Бензиновый двигатель" : "Gasoline engine")
                                   : (russian ? "Дизельный двигатель" : "Diesel engine");
    note.title = gasoline ? (russian ? "Тепловой расчёт четырёхтактного бензинового двигателя"
                                     : "Thermal calculation of a four-stroke gasoline engine")
                          : (russian ? "Тепловой расчёт четырёхтактного дизеля"
                                     : "Thermal calculation of a four-stroke diesel engine");

    const calc::CombustionEstimate estimate = EstimateCombustionState(run.type, run.state);
    const NoteValues values = ValuesOfRun(run, &estimate);

    for (const calc::InputField& field : calc::kInputFields)
        note.inputs.push_back(Input(field, values, language, decimalSeparator));

    // One rounding rule over the whole note: the digits of each quantity are settled
    // over every formula before any row is written.
    const std::vector<NoteSectionDescription> sections = DescribeCalculation(run.type);
    std::vector<NoteRowDescription> estimateRows;
    if (estimate.ok())
        estimateRows = DescribeEstimate(run.type, estimate.linearTerm < 0);
    std::vector<std::pair<QuantityId, NoteFormula>> formulas;
    for (const NoteSectionDescription& description : sections)
        for (const NoteRowDescription& row : description.rows)
            formulas.emplace_back(row.id, row.formula);
    for (const NoteRowDescription& row : estimateRows)
        formulas.emplace_back(row.id, row.formula);
    const NoteDigits digits = NoteDigitsOf(formulas, values);

    for (const NoteSectionDescription& description : sections) {
        NoteSection section;
        section.title = description.title.in(language);
        section.introduction = description.introduction.in(language);
        for (const NoteRowDescription& row : description.rows)
            section.quantities.push_back(
                Quantity(row, run.type, values, digits, language, decimalSeparator));
        note.sections.push_back(std::move(section));
    }

    AddEstimate(note, run, estimate, values, digits, language, decimalSeparator);
    return note;
}

} // namespace tervox::note

namespace tervox::note {

MathNode FormulaMath(const NoteQuantity& q) {
    return q.formulaMath.empty() ? MathOfMarkup(q.formula) : q.formulaMath;
}

MathNode SubstitutedMath(const NoteQuantity& q) {
    return q.substitutedMath.empty() ? MathOfMarkup(q.substituted) : q.substitutedMath;
}

} // namespace tervox::note
