/*
 * Holds one table row for every QuantityId and one for every Unit, and answers lookups against
 * them. Each quantity row carries a key, a symbol in a small markup with an optional Russian form,
 * English and Russian meanings, a unit, and a report entry number for each engine type.
 * Compile-time checks require both tables to follow enum order, which lets RowOf and UnitText
 * index them directly by the enum's value. The public functions pick texts by language, map keys
 * back to ids, render symbol markup as plain Unicode, and resolve report entry numbers.
 */
#include "calc/quantities.h"

#include "calc/reportlayout.h"

#include <array>

namespace tervox::calc {

namespace {

using Id = QuantityId;
using U = Unit;

// A unit's printed form in the two languages. UnitText returns ru only for Russian and en for
// every other language. Rows are found by their position, not by searching unit.
struct UnitTexts {
    // Must equal the row's position in kUnits; UnitsInOrder checks this at compile time.
    Unit unit;
    // The English spelling and the Russian one. Most units are spelt differently in Cyrillic,
    // while "°C", "°" and "%" are the same in both.
    std::string_view en, ru;
};

// clang-format off
constexpr std::array<UnitTexts, kUnitCount> kUnits = {{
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
    {U::NewtonMetre,       "N·m",          "Н·м"},
    {U::KWPerCubicDecimetre, "kW/dm³",     "кВт/дм³"},
    {U::Degree,            "°",            "°"},
    {U::Metre,             "m",            "м"},
    {U::MetrePerSecondSquared, "m/s²",     "м/с²"},
    {U::JoulePerSecond,    "J/s",          "Дж/с"},
    {U::Percent,           "%",            "%"},
    {U::KJPerKgK,          "kJ/(kg·K)",    "кДж/(кг·К)"},
    {U::RadianPerSecond,   "rad/s",        "рад/с"},
    {U::Newton,            "N",            "Н"},
    {U::Joule,             "J",            "Дж"},
    {U::Kilogram,          "kg",           "кг"},
    {U::SquareMetre,       "m²",           "м²"},
    {U::KgPerSquareMetre,  "kg/m²",        "кг/м²"},
    {U::KgSquareMetre,     "kg·m²",        "кг·м²"},
    {U::JoulePerKgK,       "J/(kg·K)",     "Дж/(кг·К)"},
}};

// The report entry of an input is the one that bears its field's name (tzet and
// Pzet stand in the combustion section; ksizet, ndva and roh have none).
constexpr int kByKey = -1;

// One quantity: its texts and unit in q, and its report entry for each engine type. A row's
// position in kRows must equal its id.
struct Row {
    // Repeats the row's position. InIdOrder reads it to verify that position, and QuantityOfKey
    // returns it; the index-based lookups do not read it.
    Id id;
    // The texts and unit handed out by QuantityInfo, SymbolOf, MeaningOf and UnitOf. Its key is
    // also what QuantityOfKey matches and what EntryNamed looks up for kByKey rows.
    Quantity q;
    // Holds kByKey to find the entry by the quantity's key, 0 where the row names no entry, and
    // otherwise an entry:: number. Used when the type is Gasoline.
    int entryGasoline;
    // Used for every EngineType other than Gasoline. The two columns differ where a product is
    // listed for one engine only: M_CO and r_CO carry a gasoline entry and 0 here, while M_O2 and
    // r_O2 are the reverse.
    int entryDiesel;
};

// Every quantity once, in QuantityId order. The meanings are those of the engine-
// theory textbooks in each language; units as the formulas of the four stages give
// them (pressures in MPa, temperatures in K, amounts in kmol per kg of fuel).
constexpr Row kRows[] = {
    {Id::Chislocilind, {"Chislocilind", "i", "", false, "number of cylinders", "число цилиндров", U::None}, kByKey, kByKey},
    {Id::Chastota, {"Chastota", "n", "", false, "rated speed", "номинальная частота вращения", U::PerMinute}, kByKey, kByKey},
    {Id::Izbytokvoz, {"Izbytokvoz", "α", "", false, "excess-air coefficient", "коэффициент избытка воздуха", U::None}, kByKey, kByKey},
    {Id::Nmosnost, {"Nmosnost", "N_{e}", "", false, "rated power", "номинальная мощность", U::KW}, kByKey, kByKey},
    {Id::StSzhatia, {"StSzhatia", "ε", "", false, "compression ratio", "степень сжатия", U::None}, kByKey, kByKey},
    {Id::Toe, {"Toe", "T_{0}", "", false, "ambient temperature", "температура окружающей среды", U::K}, kByKey, kByKey},
    {Id::Poe, {"Poe", "p_{0}", "", false, "ambient pressure", "давление окружающей среды", U::MPa}, kByKey, kByKey},
    {Id::poctkoeff, {"poctkoeff", "k_{r}", "", false, "residual-gas pressure ratio", "отношение давления остаточных газов", U::None}, kByKey, kByKey},
    {Id::totrab, {"totrab", "T_{r}", "", false, "residual-gas temperature", "температура остаточных газов", U::K}, kByKey, kByKey},
    {Id::DeltT, {"DeltT", "ΔT", "", false, "heating of the charge", "подогрев заряда", U::K}, kByKey, kByKey},
    {Id::betaplusksi, {"betaplusksi", "β^{2} + ξ", "", true, "intake loss coefficient", "коэффициент потерь на впуске", U::None}, kByKey, kByKey},
    {Id::Dublw, {"Dublw", "ω", "", false, "charge speed in the intake", "скорость заряда на впуске", U::MetrePerSecond}, kByKey, kByKey},
    // Not γr itself: the factor on the residual-gas term γr·Tr in Ta and ηv.
    {Id::fii, {"fii", "φ", "", false, "coefficient of the residual-gas term", "коэффициент при члене остаточных газов", U::None}, kByKey, kByKey},
    {Id::fi1, {"fi1", "φ_{1}", "", false, "additional-charging coefficient", "коэффициент дозарядки", U::None}, kByKey, kByKey},
    {Id::nodin, {"nodin", "n_{1}", "", false, "compression exponent", "показатель политропы сжатия", U::None}, kByKey, kByKey},
    // Read and converted by a run, but none of the run's formulas uses it: only the
    // combustion-state estimate does (its heat released up to z), so a study of the
    // run's results over it is flat.
    {Id::ksizet, {"ksizet", "ξ_{z}", "", false, "heat-use coefficient at the end of combustion (used by the combustion-state estimate only)", "коэффициент использования теплоты в конце сгорания (используется только в оценке состояния в конце сгорания)", U::None}, kByKey, kByKey},
    {Id::ndva, {"ndva", "n_{2}", "", false, "expansion exponent", "показатель политропы расширения", U::None}, kByKey, kByKey},
    {Id::tzet, {"tzet", "T_{z}", "", false, "temperature at the end of combustion", "температура конца сгорания", U::K}, kByKey, kByKey},
    {Id::Pzet, {"Pzet", "p_{z}", "", false, "pressure at the end of combustion", "давление конца сгорания", U::MPa}, kByKey, kByKey},
    {Id::lambd, {"lambd", "λ", "", false, "pressure-rise ratio", "степень повышения давления", U::None}, kByKey, kByKey},
    {Id::roh, {"roh", "ρ", "", false, "pre-expansion ratio", "степень предварительного расширения", U::None}, kByKey, kByKey},
    {Id::phii, {"phii", "φ_{i}", "", false, "fullness of the indicator diagram", "коэффициент полноты индикаторной диаграммы", U::None}, kByKey, kByKey},
    {Id::koefa, {"koefa", "a", "", false, "mechanical losses, constant term", "механические потери, постоянный член", U::MPa}, kByKey, kByKey},
    {Id::koefb, {"koefb", "b", "", false, "mechanical losses, piston-speed term", "механические потери, член скорости поршня", U::MPaSecondPerMetre}, kByKey, kByKey},
    {Id::skpor, {"skpor", "C_{p}", "", false, "piston speed for the losses", "скорость поршня для потерь", U::MetrePerSecond}, kByKey, kByKey},
    {Id::k_tk, {"k_tk", "K", "", false, "stroke-to-bore ratio S/D", "отношение хода к диаметру S/D", U::None}, kByKey, kByKey},
    {Id::delta, {"delta", "δ", "", false, "subsequent expansion ratio", "степень последующего расширения", U::None}, entry::delta, entry::delta},
    {Id::gc, {"gc", "g_{C}", "", false, "carbon mass fraction of the fuel", "массовая доля углерода в топливе", U::None}, entry::gc, entry::gc},
    {Id::gh, {"gh", "g_{H}", "", false, "hydrogen mass fraction of the fuel", "массовая доля водорода в топливе", U::None}, entry::gh, entry::gh},
    {Id::Hu, {"Hu", "H_{u}", "", false, "lower heating value of the fuel", "низшая теплота сгорания топлива", U::MJPerKg}, entry::Hu, entry::Hu},
    {Id::Lo, {"Lo", "L_{0}", "", false, "theoretical quantity of air for 1 kg of fuel", "теоретически необходимое количество воздуха на 1 кг топлива", U::KmolPerKg}, entry::Lo, entry::Lo},
    {Id::l0, {"l0", "l_{0}", "", false, "theoretical mass of air for 1 kg of fuel", "теоретически необходимая масса воздуха на 1 кг топлива", U::KgPerKg}, 0, 0},
    {Id::aLo, {"aLo", "αL_{0}", "", false, "actual quantity of air", "действительное количество воздуха", U::KmolPerKg}, entry::aLo, entry::aLo},
    {Id::M1, {"M1", "M_{1}", "", false, "quantity of fresh charge", "количество свежего заряда", U::KmolPerKg}, entry::M1, entry::M1},
    {Id::M_CO, {"M_CO", "M_{CO}", "", false, "carbon monoxide CO", "оксид углерода CO", U::KmolPerKg}, entry::M_CO, 0},
    {Id::M_CO2, {"M_CO2", "M_{CO_{2}}", "", false, "carbon dioxide CO₂", "диоксид углерода CO₂", U::KmolPerKg}, entry::M_CO2, entry::M_CO2},
    {Id::M_H2, {"M_H2", "M_{H_{2}}", "", false, "hydrogen H₂", "водород H₂", U::KmolPerKg}, 0, 0},
    {Id::M_H2O, {"M_H2O", "M_{H_{2}O}", "", false, "water vapour H₂O", "водяной пар H₂O", U::KmolPerKg}, entry::M_H2O, entry::M_H2O},
    {Id::M_N2, {"M_N2", "M_{N_{2}}", "", false, "nitrogen N₂", "азот N₂", U::KmolPerKg}, entry::M_N2, entry::M_N2},
    {Id::M_O2, {"M_O2", "M_{O_{2}}", "", false, "free oxygen O₂", "свободный кислород O₂", U::KmolPerKg}, 0, entry::M_O2},
    {Id::M2, {"M2", "M_{2}", "", false, "total quantity of combustion products", "общее количество продуктов сгорания", U::KmolPerKg}, entry::M2, entry::M2},
    {Id::r_CO, {"r_CO", "r_{CO}", "", false, "volume fraction of CO", "объёмная доля CO", U::None}, entry::r_CO, 0},
    {Id::r_CO2, {"r_CO2", "r_{CO_{2}}", "", false, "volume fraction of CO₂", "объёмная доля CO₂", U::None}, entry::r_CO2_G, entry::r_CO2_D},
    {Id::r_H2, {"r_H2", "r_{H_{2}}", "", false, "volume fraction of H₂", "объёмная доля H₂", U::None}, entry::r_H2, 0},
    {Id::r_H2O, {"r_H2O", "r_{H_{2}O}", "", false, "volume fraction of H₂O", "объёмная доля H₂O", U::None}, entry::r_H2O_G, entry::r_H2O_D},
    {Id::r_N2, {"r_N2", "r_{N_{2}}", "", false, "volume fraction of N₂", "объёмная доля N₂", U::None}, entry::r_N2_G, entry::r_N2_D},
    {Id::r_O2, {"r_O2", "r_{O_{2}}", "", false, "volume fraction of O₂", "объёмная доля O₂", U::None}, 0, entry::r_O2},
    {Id::r_total, {"r_total", "Σr", "", false, "sum of the volume fractions (check)", "сумма объёмных долей (проверка)", U::None}, entry::r_total_G, entry::r_total_D},
    {Id::mu0, {"mu0", "μ_{0}", "", false, "theoretical coefficient of molecular change", "теоретический коэффициент молекулярного изменения", U::None}, entry::mu0, entry::mu0},
    {Id::ro0, {"ro0", "ρ_{0}", "", false, "density of the fresh charge at intake", "плотность заряда на впуске", U::KgPerCubicMetre}, entry::ro0, entry::ro0},
    {Id::Pr, {"Pr", "p_{r}", "", false, "residual-gas pressure", "давление остаточных газов", U::MPa}, entry::Pr, entry::Pr},
    {Id::dPa, {"dPa", "Δp_{a}", "", false, "pressure loss in the intake", "потери давления на впуске", U::MPa}, entry::dPa, entry::dPa},
    {Id::Pa, {"Pa", "p_{a}", "", false, "pressure at the end of intake", "давление в конце впуска", U::MPa}, entry::Pa, entry::Pa},
    {Id::gamma_r, {"gamma_r", "γ_{r}", "", false, "residual-gas coefficient", "коэффициент остаточных газов", U::None}, entry::gamma_r, entry::gamma_r},
    {Id::Ta, {"Ta", "T_{a}", "", false, "temperature at the end of intake", "температура в конце впуска", U::K}, entry::Ta, entry::Ta},
    {Id::nv, {"nv", "η_{v}", "", false, "volumetric efficiency", "коэффициент наполнения", U::None}, entry::nv, entry::nv},
    {Id::Pc, {"Pc", "p_{c}", "", false, "pressure at the end of compression", "давление в конце сжатия", U::MPa}, entry::Pc, entry::Pc},
    {Id::Tc, {"Tc", "T_{c}", "", false, "temperature at the end of compression", "температура в конце сжатия", U::K}, entry::Tc, entry::Tc},
    {Id::dHu, {"dHu", "ΔH_{u}", "", false, "heat lost through incomplete combustion", "потери теплоты вследствие неполноты сгорания", U::MJPerKg}, entry::dHu, 0},
    {Id::Hwm, {"Hwm", "H_{wm}", "H_{раб.см}", false, "heating value of the working mixture", "теплота сгорания рабочей смеси", U::MJPerKmol}, entry::Hwm, entry::Hwm},
    {Id::mu, {"mu", "μ", "", false, "actual coefficient of molecular change", "действительный коэффициент молекулярного изменения", U::None}, entry::mu, entry::mu},
    {Id::Pb, {"Pb", "p_{b}", "", false, "pressure at the end of expansion", "давление в конце расширения", U::MPa}, entry::Pb, entry::Pb},
    {Id::Tb, {"Tb", "T_{b}", "", false, "temperature at the end of expansion", "температура в конце расширения", U::K}, entry::Tb, entry::Tb},
    {Id::Tr_check, {"Tr_check", "T_{r}^{*}", "", false, "residual-gas temperature, check", "температура остаточных газов, проверка", U::K}, entry::Tr_check, entry::Tr_check},
    {Id::Pip, {"Pip", "p′_{i}", "", false, "theoretical mean indicated pressure", "теоретическое среднее индикаторное давление", U::MPa}, entry::Pip, entry::Pip},
    {Id::Pi, {"Pi", "p_{i}", "", false, "mean indicated pressure", "среднее индикаторное давление", U::MPa}, entry::Pi, entry::Pi},
    {Id::eta_i, {"eta_i", "η_{i}", "", false, "indicated efficiency", "индикаторный КПД", U::None}, entry::eta_i, entry::eta_i},
    {Id::gi, {"gi", "g_{i}", "", false, "specific indicated fuel consumption", "удельный индикаторный расход топлива", U::GramPerKWh}, entry::gi, entry::gi},
    {Id::Pm, {"Pm", "p_{m}", "", false, "mean pressure of mechanical losses", "среднее давление механических потерь", U::MPa}, entry::Pm, entry::Pm},
    {Id::Pe, {"Pe", "p_{e}", "", false, "mean effective pressure", "среднее эффективное давление", U::MPa}, entry::Pe, entry::Pe},
    {Id::eta_m, {"eta_m", "η_{m}", "", false, "mechanical efficiency", "механический КПД", U::None}, entry::eta_m, entry::eta_m},
    {Id::eta_e, {"eta_e", "η_{e}", "", false, "effective efficiency", "эффективный КПД", U::None}, entry::eta_e, entry::eta_e},
    {Id::ge, {"ge", "g_{e}", "", false, "specific effective fuel consumption", "удельный эффективный расход топлива", U::GramPerKWh}, entry::ge, entry::ge},
    {Id::Gt, {"Gt", "G_{f}", "G_{т}", false, "hourly fuel consumption", "часовой расход топлива", U::KgPerHour}, entry::Gt, entry::Gt},
    {Id::Vh, {"Vh", "V_{h}", "", false, "displacement of one cylinder", "рабочий объём одного цилиндра", U::CubicDecimetre}, entry::Vh, entry::Vh},
    {Id::D, {"D", "D", "", false, "cylinder bore", "диаметр цилиндра", U::Millimetre}, entry::D, entry::D},
    {Id::S, {"S", "S", "", false, "piston stroke", "ход поршня", U::Millimetre}, entry::S, entry::S},
    {Id::Cp_real, {"Cp_real", "C_{p}^{*}", "", false, "actual mean piston speed", "действительная средняя скорость поршня", U::MetrePerSecond}, entry::Cp_real, entry::Cp_real},
    {Id::est_tc, {"est_tc", "t_{c}", "", false, "temperature at the end of compression on the Celsius scale", "температура в конце сжатия по шкале Цельсия", U::DegreeC}, 0, 0},
    {Id::est_mcvAir, {"est_mcvAir", "(mc_{v})_{c}", "", false, "mean molar heat capacity of the fresh charge (air) at the end of compression", "средняя мольная теплоёмкость свежего заряда (воздуха) в конце сжатия", U::KJPerKmolK}, 0, 0},
    {Id::est_mcvResidual, {"est_mcvResidual", "(mc″_{v})_{c}", "", false, "mean molar heat capacity of the residual gases at the end of compression", "средняя мольная теплоёмкость остаточных газов в конце сжатия", U::KJPerKmolK}, 0, 0},
    {Id::est_mcvMix, {"est_mcvMix", "(mc′_{v})_{c}", "", false, "mean molar heat capacity of the working mixture at the end of compression", "средняя мольная теплоёмкость рабочей смеси в конце сжатия", U::KJPerKmolK}, 0, 0},
    {Id::est_q, {"est_q", "Q_{z}", "", false, "left side of the combustion equation", "левая часть уравнения сгорания", U::KJPerKmol}, 0, 0},
    {Id::est_az, {"est_az", "a_{z}", "", false, "heat capacity of the products at the end of combustion: constant term", "теплоёмкость продуктов сгорания в конце сгорания: постоянный член", U::KJPerKmolK}, 0, 0},
    {Id::est_bz, {"est_bz", "b_{z}", "", false, "heat capacity of the products at the end of combustion: slope in temperature", "теплоёмкость продуктов сгорания в конце сгорания: коэффициент при температуре", U::KJPerKmolK2}, 0, 0},
    {Id::est_tz, {"est_tz", "t_{z}", "", false, "temperature at the end of combustion on the Celsius scale: the root of the combustion equation", "температура конца сгорания по шкале Цельсия: корень уравнения сгорания", U::DegreeC}, 0, 0},
    {Id::est_mcvZ, {"est_mcvZ", "(mc″_{v})_{z}", "", false, "mean molar heat capacity of the products at the end of combustion", "средняя мольная теплоёмкость продуктов сгорания в конце сгорания", U::KJPerKmolK}, 0, 0},
    {Id::est_Tz, {"est_Tz", "T_{z}", "", false, "temperature at the end of combustion, estimated", "температура конца сгорания, оценка", U::K}, 0, 0},
    {Id::est_Pz, {"est_Pz", "p_{z}", "", false, "pressure at the end of combustion, estimated", "давление конца сгорания, оценка", U::MPa}, 0, 0},
    {Id::est_rho, {"est_rho", "ρ", "", false, "pre-expansion ratio, estimated", "степень предварительного расширения, оценка", U::None}, 0, 0},
    {Id::Me, {"Me", "M_{e}", "", false, "effective torque", "эффективный крутящий момент", U::NewtonMetre}, 0, 0},
    {Id::N_litre, {"N_litre", "N_{l}", "N_{л}", false, "litre power", "литровая мощность", U::KWPerCubicDecimetre}, 0, 0},
    {Id::iVh, {"iVh", "iV_{h}", "", false, "displacement of the engine", "рабочий объём двигателя", U::CubicDecimetre}, 0, 0},
    {Id::G_air, {"G_air", "G_{air}", "G_{в}", false, "hourly air consumption", "часовой расход воздуха", U::KgPerHour}, 0, 0},
    {Id::esc_a, {"esc_a", "a", "", false, "power law over speed, linear coefficient", "зависимость мощности от частоты вращения, коэффициент при r", U::None}, 0, 0},
    {Id::esc_b, {"esc_b", "b", "", false, "power law over speed, square coefficient", "зависимость мощности от частоты вращения, коэффициент при r²", U::None}, 0, 0},
    {Id::esc_c, {"esc_c", "c", "", false, "power law over speed, cube coefficient", "зависимость мощности от частоты вращения, коэффициент при r³", U::None}, 0, 0},
    {Id::esc_ge1, {"esc_ge1", "ge1", "", false, "fuel consumption law over speed, constant term", "зависимость удельного расхода топлива от частоты вращения, постоянный член", U::None}, 0, 0},
    {Id::esc_ge2, {"esc_ge2", "ge2", "", false, "fuel consumption law over speed, linear coefficient", "зависимость удельного расхода топлива от частоты вращения, коэффициент при r", U::None}, 0, 0},
    {Id::esc_ge3, {"esc_ge3", "ge3", "", false, "fuel consumption law over speed, square coefficient", "зависимость удельного расхода топлива от частоты вращения, коэффициент при r²", U::None}, 0, 0},
    {Id::n_min, {"n_min", "n_{min}", "", false, "least speed of the characteristic", "наименьшая частота вращения характеристики", U::PerMinute}, 0, 0},
    {Id::n_max, {"n_max", "n_{max}", "", false, "greatest speed of the characteristic", "наибольшая частота вращения характеристики", U::PerMinute}, 0, 0},
    {Id::esc_intervals, {"esc_intervals", "m", "", false, "speed steps up to the rated speed", "число интервалов до номинальной частоты вращения", U::None}, 0, 0},
    {Id::hb_exhaust_T, {"hb_exhaust_T", "T_{r}", "", false, "exhaust-gas temperature of the heat balance", "температура отработавших газов в тепловом балансе", U::K}, 0, 0},
    {Id::hb_cp_gas, {"hb_cp_gas", "c_{p}", "", false, "mean heat capacity of the exhaust gases", "средняя теплоёмкость отработавших газов", U::KJPerKgK}, 0, 0},
    {Id::rod_ratio, {"rod_ratio", "λ_{R}", "λ", false, "crank radius to rod length", "отношение радиуса кривошипа к длине шатуна", U::None}, 0, 0},
    {Id::kin_step, {"kin_step", "Δφ", "", false, "step of crank angle", "шаг по углу поворота кривошипа", U::Degree}, 0, 0},
    {Id::esc_n, {"esc_n", "n", "", false, "engine speed", "частота вращения", U::PerMinute}, 0, 0},
    {Id::esc_Ne, {"esc_Ne", "N_{e}", "", false, "effective power", "эффективная мощность", U::KW}, 0, 0},
    {Id::Me_max, {"Me_max", "M_{e max}", "", false, "greatest torque", "наибольший крутящий момент", U::NewtonMetre}, 0, 0},
    {Id::n_Me_max, {"n_Me_max", "n_{M}", "", false, "speed of the greatest torque", "частота вращения при наибольшем крутящем моменте", U::PerMinute}, 0, 0},
    {Id::K_adapt, {"K_adapt", "K_{M}", "", false, "torque adaptability", "коэффициент приспособляемости по моменту", U::None}, 0, 0},
    {Id::Q0, {"Q0", "Q_{0}", "", false, "heat of the fuel", "теплота, введённая с топливом", U::JoulePerSecond}, 0, 0},
    {Id::Qe, {"Qe", "Q_{e}", "", false, "heat turned into effective work", "теплота, эквивалентная эффективной работе", U::JoulePerSecond}, 0, 0},
    {Id::Qr, {"Qr", "Q_{r}", "", false, "heat carried off by the exhaust gases", "теплота, унесённая отработавшими газами", U::JoulePerSecond}, 0, 0},
    {Id::Qnc, {"Qnc", "Q_{ic}", "Q_{н.с}", false, "heat not released: incomplete combustion", "теплота, не выделившаяся вследствие неполноты сгорания", U::JoulePerSecond}, 0, 0},
    {Id::Qrest, {"Qrest", "Q_{rest}", "Q_{ост}", false, "coolant and other losses", "охлаждение и прочие потери", U::JoulePerSecond}, 0, 0},
    {Id::q_e, {"q_e", "q_{e}", "", false, "share of the effective work", "доля эффективной работы", U::Percent}, 0, 0},
    {Id::q_r, {"q_r", "q_{r}", "", false, "share of the exhaust gases", "доля отработавших газов", U::Percent}, 0, 0},
    {Id::q_nc, {"q_nc", "q_{ic}", "q_{н.с}", false, "share of incomplete combustion", "доля неполноты сгорания", U::Percent}, 0, 0},
    {Id::q_rest, {"q_rest", "q_{rest}", "q_{ост}", false, "share of the coolant and other losses", "доля охлаждения и прочих потерь", U::Percent}, 0, 0},
    {Id::phi, {"phi", "φ", "", false, "crank angle from TDC of intake", "угол поворота кривошипа от ВМТ впуска", U::Degree}, 0, 0},
    {Id::Sx, {"Sx", "S_{x}", "", false, "piston travel from TDC", "перемещение поршня от ВМТ", U::Metre}, 0, 0},
    {Id::v_p, {"v_p", "v_{p}", "v_{п}", false, "piston speed", "скорость поршня", U::MetrePerSecond}, 0, 0},
    {Id::j_p, {"j_p", "j_{p}", "j_{п}", false, "piston acceleration", "ускорение поршня", U::MetrePerSecondSquared}, 0, 0},
    {Id::beta, {"beta", "β", "", false, "rod angle to the cylinder axis", "угол отклонения шатуна от оси цилиндра", U::Degree}, 0, 0},
    {Id::omega, {"omega", "ω", "", false, "angular speed of the crank", "угловая скорость кривошипа", U::RadianPerSecond}, 0, 0},
    {Id::R_crank, {"R_crank", "R", "", false, "crank radius", "радиус кривошипа", U::Metre}, 0, 0},
    {Id::v_p_max, {"v_p_max", "v_{p max}", "v_{п max}", false, "greatest piston speed", "наибольшая скорость поршня", U::MetrePerSecond}, 0, 0},
    {Id::j_p_max, {"j_p_max", "j_{p max}", "j_{п max}", false, "greatest piston acceleration, at TDC", "наибольшее ускорение поршня, в ВМТ", U::MetrePerSecondSquared}, 0, 0},
    {Id::j_p_min, {"j_p_min", "j_{p min}", "j_{п min}", false, "least piston acceleration", "наименьшее ускорение поршня", U::MetrePerSecondSquared}, 0, 0},
    {Id::phi_io, {"phi_io", "φ_{io}", "φ_{о.вп}", false, "intake opens, before TDC", "открытие впускного клапана до ВМТ", U::Degree}, 0, 0},
    {Id::phi_ic, {"phi_ic", "φ_{ic}", "φ_{з.вп}", false, "intake closes, after BDC", "закрытие впускного клапана после НМТ", U::Degree}, 0, 0},
    {Id::phi_eo, {"phi_eo", "φ_{eo}", "φ_{о.вып}", false, "exhaust opens, before BDC", "открытие выпускного клапана до НМТ", U::Degree}, 0, 0},
    {Id::phi_ec, {"phi_ec", "φ_{ec}", "φ_{з.вып}", false, "exhaust closes, after TDC", "закрытие выпускного клапана после ВМТ", U::Degree}, 0, 0},
    {Id::phi_ign, {"phi_ign", "θ", "", false, "ignition or injection advance, before TDC", "угол опережения зажигания или впрыска до ВМТ", U::Degree}, 0, 0},
    {Id::k_c2, {"k_c2", "k_{c″}", "", false, "pressure at combustion TDC to the compression end, pc″/pc", "отношение давления в ВМТ сгорания к давлению конца сжатия, pc″/pc", U::None}, 0, 0},
    {Id::k_z, {"k_z", "k_{z″}", "", false, "actual peak pressure to pz, pz″/pz", "отношение действительного максимального давления к pz, pz″/pz", U::None}, 0, 0},
    {Id::phi_zd, {"phi_zd", "φ_{z″}", "", false, "crank angle of the actual peak pressure", "угол поворота кривошипа при действительном максимальном давлении", U::Degree}, 0, 0},
    {Id::dyn_rounded, {"dyn_rounded", "p(φ)", "", false, "pressure for the forces: 1 the rounded diagram, 0 the theoretical", "давление для сил: 1 скруглённая диаграмма, 0 теоретическая", U::None}, 0, 0},
    {Id::m_piston, {"m_piston", "m′_{p}", "m′_{п}", false, "specific mass of the piston group", "удельная масса поршневой группы", U::KgPerSquareMetre}, 0, 0},
    {Id::m_rod, {"m_rod", "m′_{r}", "m′_{ш}", false, "specific mass of the connecting rod", "удельная масса шатуна", U::KgPerSquareMetre}, 0, 0},
    {Id::m_crank, {"m_crank", "m′_{c}", "m′_{к}", false, "specific unbalanced mass of the crank throw", "удельная неуравновешенная масса колена вала", U::KgPerSquareMetre}, 0, 0},
    {Id::fw_delta, {"fw_delta", "δ_{ω}", "δ", false, "coefficient of cyclic irregularity", "коэффициент неравномерности хода", U::None}, 0, 0},
    {Id::fw_share, {"fw_share", "k_{f}", "k_{м}", false, "flywheel's share of the rotating inertia", "доля маховика в моменте инерции движущихся масс", U::None}, 0, 0},
    {Id::p_th, {"p_th", "p_{t}", "p_{т}", false, "pressure of the theoretical diagram", "давление по теоретической диаграмме", U::MPa}, 0, 0},
    {Id::p_rd, {"p_rd", "p_{rd}", "p_{д}", false, "pressure of the rounded diagram", "давление по скруглённой диаграмме", U::MPa}, 0, 0},
    {Id::p_c2, {"p_c2", "p_{c″}", "", false, "pressure at combustion TDC", "давление в ВМТ сгорания", U::MPa}, 0, 0},
    {Id::p_zd, {"p_zd", "p_{z″}", "", false, "actual peak pressure", "действительное максимальное давление", U::MPa}, 0, 0},
    {Id::pi_area, {"pi_area", "p_{i A}", "p_{i F}", false, "mean indicated pressure from the diagram's area", "среднее индикаторное давление по площади диаграммы", U::MPa}, 0, 0},
    {Id::rd_dev, {"rd_dev", "Δp_{i}", "", false, "area of the rounded diagram against pi", "отклонение площади скруглённой диаграммы от pi", U::Percent}, 0, 0},
    {Id::p_cyl, {"p_cyl", "p", "", false, "cylinder pressure for the forces", "давление в цилиндре для расчёта сил", U::MPa}, 0, 0},
    {Id::F_p, {"F_p", "F_{p}", "F_{п}", false, "piston area", "площадь поршня", U::SquareMetre}, 0, 0},
    {Id::m_j, {"m_j", "m_{j}", "", false, "reciprocating masses", "массы, совершающие возвратно-поступательное движение", U::Kilogram}, 0, 0},
    {Id::m_R, {"m_R", "m_{R}", "", false, "rotating masses", "вращающиеся массы", U::Kilogram}, 0, 0},
    {Id::P_g, {"P_g", "P_{g}", "P_{г}", false, "gas force", "сила давления газов", U::Newton}, 0, 0},
    {Id::P_j, {"P_j", "P_{j}", "", false, "inertia force of the reciprocating masses", "сила инерции возвратно-поступательно движущихся масс", U::Newton}, 0, 0},
    {Id::P_sum, {"P_sum", "P", "", false, "total force on the piston pin", "суммарная сила, действующая на поршневой палец", U::Newton}, 0, 0},
    {Id::N_side, {"N_side", "N", "", false, "side thrust on the cylinder wall", "боковая сила, прижимающая поршень к стенке цилиндра", U::Newton}, 0, 0},
    {Id::S_rod, {"S_rod", "S", "", false, "force along the connecting rod", "сила, действующая вдоль шатуна", U::Newton}, 0, 0},
    {Id::K_rad, {"K_rad", "K", "", false, "force along the crank radius", "сила, действующая по радиусу кривошипа", U::Newton}, 0, 0},
    {Id::T_tan, {"T_tan", "T", "", false, "tangential force on the crank", "тангенциальная сила", U::Newton}, 0, 0},
    {Id::M_cyl, {"M_cyl", "M_{cyl}", "M_{кр.ц}", false, "torque of one cylinder", "крутящий момент одного цилиндра", U::NewtonMetre}, 0, 0},
    {Id::pin_K, {"pin_K", "R_{K}", "", false, "radial load on the crankpin with the rod's centrifugal force", "радиальная нагрузка на шатунную шейку с центробежной силой шатуна", U::Newton}, 0, 0},
    {Id::pin_R, {"pin_R", "R_{p}", "R_{ш.ш}", false, "resultant load on the crankpin", "результирующая сила, действующая на шатунную шейку", U::Newton}, 0, 0},
    {Id::pin_angle, {"pin_angle", "ψ", "", false, "direction of the crankpin load from the crank radius", "направление силы на шатунной шейке от радиуса кривошипа", U::Degree}, 0, 0},
    {Id::M_sum, {"M_sum", "M_{Σ}", "M_{кр}", false, "summed torque of all cylinders", "суммарный крутящий момент всех цилиндров", U::NewtonMetre}, 0, 0},
    {Id::M_max, {"M_max", "M_{max}", "M_{кр max}", false, "greatest summed torque", "наибольший суммарный крутящий момент", U::NewtonMetre}, 0, 0},
    {Id::M_min, {"M_min", "M_{min}", "M_{кр min}", false, "least summed torque", "наименьший суммарный крутящий момент", U::NewtonMetre}, 0, 0},
    {Id::M_mean, {"M_mean", "M_{mean}", "M_{кр.ср}", false, "mean summed torque", "средний суммарный крутящий момент", U::NewtonMetre}, 0, 0},
    {Id::Me_dyn, {"Me_dyn", "M_{e dyn}", "M_{e дин}", false, "effective torque from the dynamics", "эффективный крутящий момент по динамическому расчёту", U::NewtonMetre}, 0, 0},
    {Id::Me_dev, {"Me_dev", "ΔM_{e}", "", false, "effective torque from the dynamics against the rated one", "отклонение эффективного момента по динамике от номинального", U::Percent}, 0, 0},
    {Id::Pj_max, {"Pj_max", "P_{j max}", "", false, "inertia force at TDC", "сила инерции в ВМТ", U::Newton}, 0, 0},
    {Id::K_R, {"K_R", "K_{R}", "", false, "centrifugal force of the rotating masses", "центробежная сила вращающихся масс", U::Newton}, 0, 0},
    {Id::dev_area_sum, {"dev_area_sum", "δ_{A}", "δ_{F}", false, "the diagram's area by steps against its exact loop", "площадь диаграммы по шагам против её точной величины", U::Percent}, 0, 0},
    {Id::dev_pumping, {"dev_pumping", "δ_{pump}", "δ_{нх}", false, "the pumping loop, pr − pa", "петля насосных ходов, pr − pa", U::Percent}, 0, 0},
    {Id::dev_pz, {"dev_pz", "δ_{pz}", "", false, "the diagram's pz against λ·pc of p′i", "pz диаграммы против λ·pc в p′i", U::Percent}, 0, 0},
    {Id::dev_rounding, {"dev_rounding", "δ_{φi}", "", false, "rounding of the diagram, p′i against pi = φi·p′i", "скругление диаграммы, p′i против pi = φi·p′i", U::Percent}, 0, 0},
    {Id::dev_rounded_area, {"dev_rounded_area", "δ_{r}", "δ_{д}", false, "the rounded diagram's area against pi: its interpolation against φi", "площадь скруглённой диаграммы против pi: её интерполяция против φi", U::Percent}, 0, 0},
    {Id::dev_torque_sum, {"dev_torque_sum", "δ_{M}", "", false, "mean torque by steps against the diagram's area", "средний момент по шагам против площади диаграммы", U::Percent}, 0, 0},
    {Id::dev_geometry, {"dev_geometry", "δ_{V}", "", false, "piston area times stroke against Vh", "площадь поршня на ход против Vh", U::Percent}, 0, 0},
    {Id::dev_thermal, {"dev_thermal", "δ_{e}", "", false, "pi·ηm·i·Vh against the rated torque", "pi·ηm·i·Vh против номинального момента", U::Percent}, 0, 0},
    {Id::fw_W, {"fw_W", "W", "", false, "excess work from the start of the firing interval", "избыточная работа от начала интервала между вспышками", U::Joule}, 0, 0},
    {Id::fw_dE, {"fw_dE", "ΔE", "L_{изб}", false, "excess work", "избыточная работа", U::Joule}, 0, 0},
    {Id::fw_J0, {"fw_J0", "J_{0}", "", false, "moment of inertia of the engine's moving masses", "момент инерции движущихся масс двигателя", U::KgSquareMetre}, 0, 0},
    {Id::fw_Jf, {"fw_Jf", "J_{f}", "J_{м}", false, "moment of inertia of the flywheel", "момент инерции маховика", U::KgSquareMetre}, 0, 0},
    {Id::fw_L_cycle, {"fw_L_cycle", "L_{c}", "L_{ц}", false, "work of one cycle, Mmean·4π", "работа цикла, Mср·4π", U::Joule}, 0, 0},
    {Id::fw_phi_min, {"fw_phi_min", "φ_{W min}", "", false, "angle of the least excess work", "угол наименьшей избыточной работы", U::Degree}, 0, 0},
    {Id::fw_phi_max, {"fw_phi_max", "φ_{W max}", "", false, "angle of the greatest excess work", "угол наибольшей избыточной работы", U::Degree}, 0, 0},
    {Id::V_rel, {"V_rel", "V/V_{c}", "", true, "cylinder volume to the combustion chamber's", "объём цилиндра, отнесённый к объёму камеры сгорания", U::None}, 0, 0},
    {Id::R_mu, {"R_mu", "R_{μ}", "", false, "universal gas constant", "универсальная газовая постоянная", U::KJPerKmolK}, 0, 0},
    {Id::R_air, {"R_air", "R_{a}", "R_{в}", false, "gas constant of air", "газовая постоянная воздуха", U::JoulePerKgK}, 0, 0},
    {Id::k_dHu, {"k_dHu", "k_{ΔH}", "", false, "heat lost per kilomole of air short of complete combustion", "потеря теплоты на киломоль недостающего воздуха", U::MJPerKmol}, 0, 0},
};
// clang-format on

constexpr bool InIdOrder() {
    // Walks kRows counting positions. A row whose id differs from its position, as when two rows
    // such as dHu and Hwm are swapped, fails at once.
    std::size_t next = 0;
    for (const Row& r : kRows)
        if (static_cast<std::size_t>(r.id) != next++)
            return false;
    // kRows is sized by its initialiser, so a missing row in the middle shifts every later
    // position, and one missing or extra at the end leaves next different from kQuantityCount;
    // both cases return false.
    return next == kQuantityCount;
}
// Failing this stops the build. RowOf, and every lookup built on it, indexes kRows by the id's
// value and relies on this check.
static_assert(InIdOrder(), "kRows must list every quantity once, in QuantityId order");

constexpr bool UnitsInOrder() {
    // kUnits has exactly kUnitCount slots. If fewer rows were written, the remaining slots are
    // value-initialised with unit Unit{0}, which the check at position 0 makes U::None, so they
    // fail at their nonzero positions.
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        if (static_cast<std::size_t>(kUnits[i].unit) != i)
            return false;
    return true;
}
// UnitText indexes kUnits by the Unit's value and relies on this check.
static_assert(UnitsInOrder(), "kUnits must list the units in Unit order");

const Row& RowOf(QuantityId id) {
    // Direct index, so id must be below kQuantityCount; the static_assert above makes the row
    // found the one for id.
    return kRows[static_cast<std::size_t>(id)];
}

int EntryNamed(std::string_view name) {
    // Linear search of the report layout by name, from the start on each call; the first entry
    // whose name matches gives its number. ReportEntryOf therefore costs a scan for kByKey rows
    // and a constant lookup for the rest.
    for (const ReportEntry& e : kReportEntries)
        if (e.name == name)
            return e.no;
    // No entry has that name, so the result is 0, the same value rows give when they list no
    // entry.
    return 0;
}

bool IsDigit(char c) {
    // Matches ASCII digits only. The bytes of a multi-byte UTF-8 character never match, so symbols
    // such as "β" or "″" pass through PlainSymbolOfMarkup unchanged.
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view UnitText(Unit unit, text::Language language) {
    // The enum value is the index, and UnitsInOrder makes the row found this unit's own; unit must
    // be below kUnitCount.
    const UnitTexts& u = kUnits[static_cast<std::size_t>(unit)];
    // Every language other than Russian gets the English text: U::Percent gives "%" in both, and
    // U::KW gives "kW" or "кВт".
    return language == text::Language::Russian ? u.ru : u.en;
}

const Quantity& QuantityInfo(QuantityId id) {
    // A reference into the constexpr table, which has static storage, so it stays valid for the
    // life of the program.
    return RowOf(id).q;
}

std::optional<QuantityId> QuantityOfKey(std::string_view key) {
    // Linear scan in QuantityId order that matches the whole key, case included: "Tc" gives
    // Id::Tc, while "tc" gives nothing. If two rows shared a key, the earlier id would win.
    for (const Row& r : kRows)
        if (r.q.key == key)
            return r.id;
    return std::nullopt;
}

std::string_view SymbolOf(QuantityId id, text::Language language) {
    const Quantity& q = QuantityInfo(id);
    // The Russian symbol is used only when the row gives one. Gt reads "G_{т}" in Russian and
    // "G_{f}" otherwise, while Tc, which has no Russian form, reads "T_{c}" in both. The result is
    // still markup, which PlainSymbol renders.
    return language == text::Language::Russian && !q.symbolRu.empty() ? q.symbolRu : q.symbol;
}

std::string_view MeaningOf(QuantityId id, text::Language language) {
    const Quantity& q = QuantityInfo(id);
    // Unlike SymbolOf, there is no fallback here: nv gives "коэффициент наполнения" for Russian
    // and "volumetric efficiency" for any other language.
    return language == text::Language::Russian ? q.meaningRu : q.meaning;
}

std::string_view UnitOf(QuantityId id, text::Language language) {
    // The unit comes from the row, so a quantity has the same unit in both languages and only its
    // spelling changes. Pc, for example, gives "MPa" or "МПа".
    return UnitText(QuantityInfo(id).unit, language);
}

// Renders symbol markup as plain text in one pass, keeping a stack of open groups. "_{" and "^{"
// open a group and are dropped, and "}" closes the innermost group and is dropped. Digits inside a
// superscript become superscript digits, and digits inside a subscript nested in another group
// become subscript digits. For example, "β^{2} + ξ" gives "β² + ξ", "M_{H_{2}O}" gives "MH₂O",
// "p_{0}" gives "p0" because a first-level subscript keeps its digits, and "T_{r}^{*}" gives
// "Tr*".
std::string PlainSymbolOfMarkup(std::string_view markup) {
    // What each open group is: a subscript ('_') or a superscript ('^').
    std::string groups;
    // Built byte by byte. Every byte not consumed as markup is appended as it stands, so UTF-8
    // text in the input stays intact.
    std::string out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        // All markup characters are ASCII, so testing single bytes is enough.
        const char c = markup[i];
        // A '_' or '^' opens a group only when '{' follows; otherwise, as in "a_b" or with a
        // trailing '^', it is copied like any other byte.
        if ((c == '_' || c == '^') && i + 1 < markup.size() && markup[i + 1] == '{') {
            groups.push_back(c);
            // Skips the '{' as well, so neither marker character reaches the output.
            ++i;
        } else if (c == '}' && !groups.empty()) {
            groups.pop_back();
        } else if (IsDigit(c) && !groups.empty() && groups.back() == '^') {
            static constexpr std::string_view kSuper[] = {"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
            // c − '0' lies between 0 and 9 because IsDigit held. Each entry is a multi-byte UTF-8
            // string, so out grows by more than one byte.
            out += kSuper[c - '0'];
        } else if (IsDigit(c) && groups.size() >= 2 && groups.back() == '_') {
            static constexpr std::string_view kSub[] = {"₀", "₁", "₂", "₃", "₄",
                                                        "₅", "₆", "₇", "₈", "₉"};
            out += kSub[c - '0'];
        } else {
            // Letters, operators, bytes of non-ASCII characters, and digits outside any converting
            // group land here unchanged.
            out += c;
        }
    }
    // Groups still open at the end are simply dropped, so "x_{2" gives "x2".
    return out;
}

std::string PlainSymbol(QuantityId id, text::Language language) {
    // The language picks the markup, as in SymbolOf, before it is rendered: Gt gives "Gт" in
    // Russian and "Gf" in English, since a first-level subscript keeps its characters.
    return PlainSymbolOfMarkup(SymbolOf(id, language));
}

int ReportEntryOf(QuantityId id, EngineType type) {
    const Row& r = RowOf(id);
    // Any type other than Gasoline reads the diesel column.
    const int entry = type == EngineType::Gasoline ? r.entryGasoline : r.entryDiesel;
    // kByKey defers to the report layout: Toe's row looks up the entry named "Toe", and an input
    // that no entry is named after gets 0 from EntryNamed. A 0 or an entry:: number stored in the
    // row is returned as it is.
    return entry == kByKey ? EntryNamed(r.q.key) : entry;
}

} // namespace tervox::calc
