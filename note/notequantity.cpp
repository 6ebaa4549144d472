/*
 * Builds the note's table of texts for every quantity: symbol, English and Russian meanings, unit
 * and each engine type's report entry. Inputs take their English meanings and unit texts from the
 * calculator's input fields and everything else from kInputTexts. The computed quantities come
 * from the hand-written kQuantities rows. Compile-time checks keep both tables aligned with their
 * enums, so a lookup can index them directly by enum value. InfoOf assembles the whole table once,
 * on first use. The accessors below it only choose between the language variants or the engine
 * variants of one record.
 */
#include "note/notequantity.h"

#include "calc/inputfields.h"
#include "calc/reportlayout.h"

#include <array>

namespace tervox::note {

namespace {

namespace entry = calc::entry;

using Id = NoteQuantityId;
using U = NoteUnit;

// One unit's printed text in each language; kUnits is indexed by the NoteUnit value itself, which
// UnitText depends on and UnitsInOrder checks.
struct UnitTexts {
    NoteUnit unit;
    std::string_view en, ru;
};

// clang-format off
constexpr std::array<UnitTexts, 20> kUnits = {{
    {U::None,              "",             ""},
    {U::PerMinute,         "min⁻¹",        "мин⁻¹"},
    {U::KW,                "kW",           "кВт"},
    {U::K,                 "K",            "К"},
    {U::DegreeC,           "°C",           "°C"},
    {U::MPa,               "MPa",          "МПа"},
    {U::MPaSecondPerMetre, "MPa·s/m",      "МПа·с/м"},
    {U::MetrePerSecond,    "m/s",          "м/с"},
    {U::KmolPerKg,         "kmol/kg",      "кмоль/кг"},
    {U::KgPerKg,           "kg/kg",        "кг/кг"},
    {U::MJPerKg,           "MJ/kg",        "МДж/кг"},
    {U::MJPerKmol,         "MJ/kmol",      "МДж/кмоль"},
    {U::KgPerCubicMetre,   "kg/m³",        "кг/м³"},
    {U::GramPerKWh,        "g/(kW·h)",     "г/(кВт·ч)"},
    {U::KgPerHour,         "kg/h",         "кг/ч"},
    {U::CubicDecimetre,    "dm³",          "дм³"},
    {U::Millimetre,        "mm",           "мм"},
    {U::KJPerKmol,         "kJ/kmol",      "кДж/кмоль"},
    {U::KJPerKmolK,        "kJ/(kmol·K)",  "кДж/(кмоль·К)"},
    {U::KJPerKmolK2,       "kJ/(kmol·K²)", "кДж/(кмоль·К²)"},
}};

// The inputs' symbols in the note's markup and their Russian meanings (the English
// ones and the units are kInputFields'), in FieldId order. The Russian words are
// those of the windows' translation.
struct InputNoteTexts {
    // The symbol in the note's markup, where _{…} and ^{…} mark sub- and superscripts as in the
    // rest of the table.
    std::string_view symbol;
    // True when the symbol is more than one term, as "β^{2} + ξ" is, so a formula must bracket it
    // where it stands as a factor.
    bool compound;
    // For inputs this is the only Russian text; the English meaning is taken from the input field
    // at build time.
    std::string_view meaningRu;
};
// Indexed by FieldId, so row i must describe the same input as calc::kInputFields[i]; BuildInfo
// pairs them by position alone, with no check of names.
constexpr std::array<InputNoteTexts, calc::kFieldCount> kInputTexts = {{
    {"i",           false, "число цилиндров"},
    {"n",           false, "номинальная частота вращения"},
    {"α",           false, "коэффициент избытка воздуха"},
    {"N_{e}",       false, "номинальная мощность"},
    {"ε",           false, "степень сжатия"},
    {"T_{0}",       false, "температура окружающей среды"},
    {"p_{0}",       false, "давление окружающей среды"},
    {"k_{r}",       false, "отношение давления остаточных газов"},
    {"T_{r}",       false, "температура остаточных газов"},
    {"ΔT",          false, "подогрев заряда"},
    {"β^{2} + ξ",   true,  "коэффициент потерь на впуске"},
    {"ω",           false, "скорость заряда на впуске"},
    {"φ",           false, "коэффициент остаточных газов"},
    {"φ_{1}",       false, "коэффициент дозарядки"},
    {"n_{1}",       false, "показатель политропы сжатия"},
    {"ξ_{z}",       false, "коэффициент использования теплоты (в формулах не участвует)"},
    {"n_{2}",       false, "показатель политропы расширения"},
    {"T_{z}",       false, "температура конца сгорания"},
    {"p_{z}",       false, "давление конца сгорания"},
    {"λ",           false, "степень повышения давления"},
    {"ρ",           false, "степень предварительного расширения"},
    {"φ_{i}",       false, "коэффициент полноты индикаторной диаграммы"},
    {"a",           false, "механические потери, постоянный член"},
    {"b",           false, "механические потери, член скорости поршня"},
    {"C_{p}",       false, "скорость поршня для потерь"},
    {"K",           false, "отношение хода к диаметру S/D"},
}};

// Every quantity after the inputs, in NoteQuantityId order.
struct Row {
    // Kept beside the info only so InIdOrder can verify the row's position; BuildInfo also stores
    // the info at this id's slot.
    Id id;
    // Per row: symbol, a Russian symbol when it differs (empty otherwise), the compound flag, both
    // meanings, the unit, then the gasoline and diesel report entries. An entry of 0 means that
    // engine's report has none. For example, M_CO appears only in the gasoline report and M_O2
    // only in the diesel one.
    NoteQuantityInfo info;
};
// Rows must stay contiguous and in NoteQuantityId order, starting right after the last input;
// adding a quantity to the enum without a row here fails the static_assert below.
constexpr Row kQuantities[] = {
    {Id::delta,   {"δ", "", false, "subsequent expansion ratio", "степень последующего расширения", U::None, entry::delta, entry::delta}},
    {Id::gc,      {"g_{C}", "", false, "carbon mass fraction of the fuel", "массовая доля углерода в топливе", U::None, entry::gc, entry::gc}},
    {Id::gh,      {"g_{H}", "", false, "hydrogen mass fraction of the fuel", "массовая доля водорода в топливе", U::None, entry::gh, entry::gh}},
    {Id::Hu,      {"H_{u}", "", false, "lower heating value of the fuel", "низшая теплота сгорания топлива", U::MJPerKg, entry::Hu, entry::Hu}},
    {Id::Lo,      {"L_{0}", "", false, "theoretical quantity of air for 1 kg of fuel", "теоретически необходимое количество воздуха на 1 кг топлива", U::KmolPerKg, entry::Lo, entry::Lo}},
    {Id::l0,      {"l_{0}", "", false, "theoretical mass of air for 1 kg of fuel", "теоретически необходимая масса воздуха на 1 кг топлива", U::KgPerKg, 0, 0}},
    {Id::aLo,     {"αL_{0}", "", false, "actual quantity of air", "действительное количество воздуха", U::KmolPerKg, entry::aLo, entry::aLo}},
    {Id::M1,      {"M_{1}", "", false, "quantity of fresh charge", "количество свежего заряда", U::KmolPerKg, entry::M1, entry::M1}},
    {Id::M_CO,    {"M_{CO}", "", false, "carbon monoxide CO", "оксид углерода CO", U::KmolPerKg, entry::M_CO, 0}},
    {Id::M_CO2,   {"M_{CO_{2}}", "", false, "carbon dioxide CO₂", "диоксид углерода CO₂", U::KmolPerKg, entry::M_CO2, entry::M_CO2}},
    {Id::M_H2,    {"M_{H_{2}}", "", false, "hydrogen H₂", "водород H₂", U::KmolPerKg, 0, 0}},
    {Id::M_H2O,   {"M_{H_{2}O}", "", false, "water vapour H₂O", "водяной пар H₂O", U::KmolPerKg, entry::M_H2O, entry::M_H2O}},
    {Id::M_N2,    {"M_{N_{2}}", "", false, "nitrogen N₂", "азот N₂", U::KmolPerKg, entry::M_N2, entry::M_N2}},
    {Id::M_O2,    {"M_{O_{2}}", "", false, "free oxygen O₂", "свободный кислород O₂", U::KmolPerKg, 0, entry::M_O2}},
    {Id::M2,      {"M_{2}", "", false, "total quantity of combustion products", "общее количество продуктов сгорания", U::KmolPerKg, entry::M2, entry::M2}},
    {Id::r_CO,    {"r_{CO}", "", false, "volume fraction of CO", "объёмная доля CO", U::None, entry::r_CO, 0}},
    {Id::r_CO2,   {"r_{CO_{2}}", "", false, "volume fraction of CO₂", "объёмная доля CO₂", U::None, entry::r_CO2_G, entry::r_CO2_D}},
    {Id::r_H2,    {"r_{H_{2}}", "", false, "volume fraction of H₂", "объёмная доля H₂", U::None, entry::r_H2, 0}},
    {Id::r_H2O,   {"r_{H_{2}O}", "", false, "volume fraction of H₂O", "объёмная доля H₂O", U::None, entry::r_H2O_G, entry::r_H2O_D}},
    {Id::r_N2,    {"r_{N_{2}}", "", false, "volume fraction of N₂", "объёмная доля N₂", U::None, entry::r_N2_G, entry::r_N2_D}},
    {Id::r_O2,    {"r_{O_{2}}", "", false, "volume fraction of O₂", "объёмная доля O₂", U::None, 0, entry::r_O2}},
    {Id::r_total, {"Σr", "", false, "sum of the volume fractions (check)", "сумма объёмных долей (проверка)", U::None, entry::r_total_G, entry::r_total_D}},
    {Id::mu0,     {"μ_{0}", "", false, "theoretical coefficient of molecular change", "теоретический коэффициент молекулярного изменения", U::None, entry::mu0, entry::mu0}},
    {Id::ro0,     {"ρ_{0}", "", false, "density of the fresh charge at intake", "плотность заряда на впуске", U::KgPerCubicMetre, entry::ro0, entry::ro0}},
    {Id::Pr,      {"p_{r}", "", false, "residual-gas pressure", "давление остаточных газов", U::MPa, entry::Pr, entry::Pr}},
    {Id::dPa,     {"Δp_{a}", "", false, "pressure loss in the intake", "потери давления на впуске", U::MPa, entry::dPa, entry::dPa}},
    {Id::Pa,      {"p_{a}", "", false, "pressure at the end of intake", "давление в конце впуска", U::MPa, entry::Pa, entry::Pa}},
    {Id::gamma_r, {"γ_{r}", "", false, "residual-gas coefficient", "коэффициент остаточных газов", U::None, entry::gamma_r, entry::gamma_r}},
    {Id::Ta,      {"T_{a}", "", false, "temperature at the end of intake", "температура в конце впуска", U::K, entry::Ta, entry::Ta}},
    {Id::nv,      {"η_{v}", "", false, "volumetric efficiency", "коэффициент наполнения", U::None, entry::nv, entry::nv}},
    {Id::Pc,      {"p_{c}", "", false, "pressure at the end of compression", "давление в конце сжатия", U::MPa, entry::Pc, entry::Pc}},
    {Id::Tc,      {"T_{c}", "", false, "temperature at the end of compression", "температура в конце сжатия", U::K, entry::Tc, entry::Tc}},
    {Id::dHu,     {"ΔH_{u}", "", false, "heat lost through incomplete combustion", "потери теплоты вследствие неполноты сгорания", U::MJPerKg, entry::dHu, 0}},
    {Id::Hwm,     {"H_{wm}", "H_{раб.см}", false, "heating value of the working mixture", "теплота сгорания рабочей смеси", U::MJPerKmol, entry::Hwm, entry::Hwm}},
    {Id::mu,      {"μ", "", false, "actual coefficient of molecular change", "действительный коэффициент молекулярного изменения", U::None, entry::mu, entry::mu}},
    {Id::Pb,      {"p_{b}", "", false, "pressure at the end of expansion", "давление в конце расширения", U::MPa, entry::Pb, entry::Pb}},
    {Id::Tb,      {"T_{b}", "", false, "temperature at the end of expansion", "температура в конце расширения", U::K, entry::Tb, entry::Tb}},
    {Id::Tr_check,{"T_{r}^{*}", "", false, "residual-gas temperature, check", "температура остаточных газов, проверка", U::K, entry::Tr_check, entry::Tr_check}},
    {Id::Pip,     {"p′_{i}", "", false, "theoretical mean indicated pressure", "теоретическое среднее индикаторное давление", U::MPa, entry::Pip, entry::Pip}},
    {Id::Pi,      {"p_{i}", "", false, "mean indicated pressure", "среднее индикаторное давление", U::MPa, entry::Pi, entry::Pi}},
    {Id::eta_i,   {"η_{i}", "", false, "indicated efficiency", "индикаторный КПД", U::None, entry::eta_i, entry::eta_i}},
    {Id::gi,      {"g_{i}", "", false, "specific indicated fuel consumption", "удельный индикаторный расход топлива", U::GramPerKWh, entry::gi, entry::gi}},
    {Id::Pm,      {"p_{m}", "", false, "mean pressure of mechanical losses", "среднее давление механических потерь", U::MPa, entry::Pm, entry::Pm}},
    {Id::Pe,      {"p_{e}", "", false, "mean effective pressure", "среднее эффективное давление", U::MPa, entry::Pe, entry::Pe}},
    {Id::eta_m,   {"η_{m}", "", false, "mechanical efficiency", "механический КПД", U::None, entry::eta_m, entry::eta_m}},
    {Id::eta_e,   {"η_{e}", "", false, "effective efficiency", "эффективный КПД", U::None, entry::eta_e, entry::eta_e}},
    {Id::ge,      {"g_{e}", "", false, "specific effective fuel consumption", "удельный эффективный расход топлива", U::GramPerKWh, entry::ge, entry::ge}},
    {Id::Gt,      {"G_{f}", "G_{т}", false, "hourly fuel consumption", "часовой расход топлива", U::KgPerHour, entry::Gt, entry::Gt}},
    {Id::Vh,      {"V_{h}", "", false, "displacement of one cylinder", "рабочий объём одного цилиндра", U::CubicDecimetre, entry::Vh, entry::Vh}},
    {Id::D,       {"D", "", false, "cylinder bore", "диаметр цилиндра", U::Millimetre, entry::D, entry::D}},
    {Id::S,       {"S", "", false, "piston stroke", "ход поршня", U::Millimetre, entry::S, entry::S}},
    {Id::Cp_real, {"C_{p}^{*}", "", false, "actual mean piston speed", "действительная средняя скорость поршня", U::MetrePerSecond, entry::Cp_real, entry::Cp_real}},
    {Id::est_tc,  {"t_{c}", "", false, "temperature at the end of compression", "температура в конце сжатия", U::DegreeC, 0, 0}},
    {Id::est_mcvAir, {"(mc_{v})_{c}", "", false, "mean molar heat capacity of the fresh charge (air) at the end of compression", "средняя мольная теплоёмкость свежего заряда (воздуха) в конце сжатия", U::KJPerKmolK, 0, 0}},
    {Id::est_mcvResidual, {"(mc″_{v})_{c}", "", false, "mean molar heat capacity of the residual gases at the end of compression", "средняя мольная теплоёмкость остаточных газов в конце сжатия", U::KJPerKmolK, 0, 0}},
    {Id::est_mcvMix, {"(mc′_{v})_{c}", "", false, "mean molar heat capacity of the working mixture at the end of compression", "средняя мольная теплоёмкость рабочей смеси в конце сжатия", U::KJPerKmolK, 0, 0}},
    {Id::est_q,   {"Q_{z}", "", false, "left side of the combustion equation", "левая часть уравнения сгорания", U::KJPerKmol, 0, 0}},
    {Id::est_az,  {"a_{z}", "", false, "heat capacity of the products at the end of combustion: constant term", "теплоёмкость продуктов сгорания в конце сгорания: постоянный член", U::KJPerKmolK, 0, 0}},
    {Id::est_bz,  {"b_{z}", "", false, "heat capacity of the products at the end of combustion: slope in temperature", "теплоёмкость продуктов сгорания в конце сгорания: коэффициент при температуре", U::KJPerKmolK2, 0, 0}},
    {Id::est_tz,  {"t_{z}", "", false, "temperature at the end of combustion: the root of the combustion equation", "температура конца сгорания: корень уравнения сгорания", U::DegreeC, 0, 0}},
    {Id::est_mcvZ, {"(mc″_{v})_{z}", "", false, "mean molar heat capacity of the products at the end of combustion", "средняя мольная теплоёмкость продуктов сгорания в конце сгорания", U::KJPerKmolK, 0, 0}},
    {Id::est_Tz,  {"T_{z}", "", false, "temperature at the end of combustion, estimated", "температура конца сгорания, оценка", U::K, 0, 0}},
    {Id::est_Pz,  {"p_{z}", "", false, "pressure at the end of combustion, estimated", "давление конца сгорания, оценка", U::MPa, 0, 0}},
    {Id::est_rho, {"ρ", "", false, "pre-expansion ratio, estimated", "степень предварительного расширения, оценка", U::None, 0, 0}},
};
// clang-format on

constexpr bool InIdOrder() {
    // Expects the first row to carry id kFieldCount, the next kFieldCount + 1, and so on; any gap,
    // duplicate or swap makes some row miss its expected value.
    std::size_t next = calc::kFieldCount;
    for (const Row& r : kQuantities)
        if (static_cast<std::size_t>(r.id) != next++)
            return false;
    // Also rejects a table that stops short: after the loop, next must have reached the enum's
    // count, so the last id needs a row.
    return next == kNoteQuantityCount;
}
// Enforced at compile time, so a misordered table never builds rather than silently putting one
// quantity's texts under another's id.
static_assert(InIdOrder(), "kQuantities must list every quantity after the inputs, in id order");

// Each kUnits row must sit at the index equal to its unit's enum value, because UnitText indexes
// the array with the value instead of searching it.
constexpr bool UnitsInOrder() {
    // Checks only the rows present; it compares positions, not whether the array's size matches
    // the enum.
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        if (static_cast<std::size_t>(kUnits[i].unit) != i)
            return false;
    // Reached only when every row's position matched its unit.
    return true;
}
// Holds the layout UnitText relies on for its direct index.
static_assert(UnitsInOrder(), "kUnits must list the units in NoteUnit order");

// The report entry of each input that the report holds. tzet and Pzet stand in the
// combustion section; ksizet, ndva and roh have no entry of their own.
int InputEntry(calc::FieldId id) {
    // Matches by name against the input field at the same FieldId and returns the first matching
    // entry's number.
    for (const calc::ReportEntry& e : calc::kReportEntries)
        if (e.name == calc::kInputFields[static_cast<std::size_t>(id)].name)
            return e.no;
    // Zero is the same "no report entry" value kQuantities uses, so callers treat unreported
    // inputs and unreported computed quantities alike.
    return 0;
}

// Fills the input slots from the two positional tables, then copies each kQuantities row into its
// id's slot. InIdOrder guarantees that together they cover every slot exactly once.
std::array<NoteQuantityInfo, kNoteQuantityCount> BuildInfo() {
    // Value-initialized, so an input's Russian symbol stays empty and SymbolOf falls back to the
    // shared symbol for it.
    std::array<NoteQuantityInfo, kNoteQuantityCount> info{};
    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const calc::InputField& field = calc::kInputFields[i];
        NoteQuantityInfo& q = info[i];
        q.symbol = kInputTexts[i].symbol;
        q.compound = kInputTexts[i].compound;
        q.meaning = field.meaning;
        q.meaningRu = kInputTexts[i].meaningRu;
        // UnitOfText leaves its output untouched when it finds no match, so the unit is reset here
        // explicitly.
        if (!UnitOfText(field.unit, q.unit))
            q.unit = U::None; // a unit the note does not know; the unit test names it
        // An input is reported under the same entry whichever engine type is run, so one lookup
        // serves both.
        q.entryGasoline = q.entryDiesel = InputEntry(field.id);
    }
    // Runs after the input loop; kQuantities ids all lie past kFieldCount, so these writes never
    // overwrite an input.
    for (const Row& r : kQuantities)
        info[static_cast<std::size_t>(r.id)] = r.info;
    return info;
}

} // namespace

// Direct index by enum value, valid because UnitsInOrder holds. Russian gets the Russian text;
// every other language gets the English one.
std::string_view UnitText(NoteUnit unit, text::Language language) {
    const UnitTexts& u = kUnits[static_cast<std::size_t>(unit)];
    return language == text::Language::Russian ? u.ru : u.en;
}

// Searches only the English texts, since the input fields give their units in English. The first
// match wins. On failure, `unit` keeps whatever the caller passed in.
bool UnitOfText(std::string_view text, NoteUnit& unit) {
    for (const UnitTexts& u : kUnits)
        if (u.en == text) {
            unit = u.unit;
            return true;
        }
    return false;
}

// A function-local static, so BuildInfo runs once, on the first call, and later calls only index
// the finished table. The id must be below kNoteQuantityCount; nothing here checks it.
const NoteQuantityInfo& InfoOf(NoteQuantityId id) {
    static const std::array<NoteQuantityInfo, kNoteQuantityCount> info = BuildInfo();
    return info[static_cast<std::size_t>(id)];
}

// Russian takes its own symbol only where one is given, e.g. Hwm shows "H_{раб.см}" and Gt shows
// "G_{т}"; every other quantity and every input keeps the common symbol.
std::string_view SymbolOf(NoteQuantityId id, text::Language language) {
    const NoteQuantityInfo& q = InfoOf(id);
    return language == text::Language::Russian && !q.symbolRu.empty() ? q.symbolRu : q.symbol;
}

// Unlike SymbolOf there is no fallback: a Russian meaning is always chosen in Russian, so every
// row needs a Russian meaning filled in.
std::string_view MeaningOf(NoteQuantityId id, text::Language language) {
    const NoteQuantityInfo& q = InfoOf(id);
    return language == text::Language::Russian ? q.meaningRu : q.meaning;
}

// Resolves the quantity's unit enum and then its text in one step; a quantity without a unit
// yields U::None's text.
std::string_view UnitOf(NoteQuantityId id, text::Language language) {
    return UnitText(InfoOf(id).unit, language);
}

// Gasoline selects the gasoline entry and any other engine type the diesel one. The result is 0
// when that report has no entry for the quantity, as for M_H2 in both.
int ReportEntryOf(NoteQuantityId id, calc::EngineType type) {
    const NoteQuantityInfo& q = InfoOf(id);
    return type == calc::EngineType::Gasoline ? q.entryGasoline : q.entryDiesel;
}

} // namespace tervox::note
