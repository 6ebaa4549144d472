#include "note/notedescription.h"

#include "calc/combustionestimate.h"

namespace tervox::note {

namespace {

using Id = QuantityId;
using F = NoteFormula;

F Q(Id id) {
    return F::Of(id);
}
F N(long double value) {
    return F::Number(value);
}

// The constants of the four stages, written as the textbook writes them and standing
// for the extended values the stages use (the same literals, the same roundings).
const F kOne = N(1);
// 1/mT, the fuel vapour of a gasoline charge, mT = 115 kg/kmol
F FuelVapour() {
    return F::Constant("1/115", 1.0L / 115, true);
}
F TwoThirds() {
    return F::Constant("2/3", 2.0L / 3, true);
}
F OneTwelfth() {
    return F::Constant("1/12", 1.0L / 12, true);
}
F PaPerMPa() {
    return F::Constant("10^{6}", 1000000, false);
}
F MPaPerPa() {
    return F::Constant("10^{\u22126}", 1e-6L, false);
}
F OneThird() {
    return F::Constant("1/3", 1.0L / 3, true);
}
F Pi() {
    return F::Constant("π", 3.141592653589793L, false);
}
F PistonSpeed() {
    return F::Constant("1/30000", 1.0L / 30000, true);
}

bool Gasoline(calc::EngineType type) {
    return type == calc::EngineType::Gasoline;
}

NoteSectionDescription FuelAndCharge(calc::EngineType type) {
    NoteSectionDescription s;
    s.title = {"Fuel and fresh charge", "Топливо и свежий заряд"};
    if (Gasoline(type)) {
        s.introduction = {
            "The mean elemental composition and the lower heating value of motor gasoline are "
            "taken as the textbook gives them. With the excess-air coefficient α they give the "
            "actual quantity of air and the quantity of fresh charge per kilogram of fuel; the "
            "fresh charge of a gasoline engine also holds the fuel vapour, of molar mass "
            "115 kg/kmol.",
            "Средний элементарный состав и низшая теплота сгорания автомобильного бензина "
            "принимаются по справочным данным. Вместе с коэффициентом избытка воздуха α они "
            "определяют действительное количество воздуха и количество свежего заряда на килограмм "
            "топлива; в свежий заряд бензинового двигателя входят и пары топлива с молярной "
            "массой 115 кг/кмоль."};
    } else {
        s.introduction = {
            "The mean elemental composition and the lower heating value of diesel fuel are taken "
            "as the textbook gives them. With the excess-air coefficient α they give the actual "
            "quantity of air per kilogram of fuel, which is the fresh charge of a diesel: the "
            "volume of the injected fuel is neglected.",
            "Средний элементарный состав и низшая теплота сгорания дизельного топлива "
            "принимаются по справочным данным. Вместе с коэффициентом избытка воздуха α они "
            "определяют действительное количество воздуха на килограмм топлива, которое и "
            "составляет "
            "свежий заряд дизеля: объёмом впрыскиваемого топлива пренебрегают."};
    }
    s.rows = {{Id::gc, {}}, {Id::gh, {}}, {Id::Hu, {}},
              {Id::Lo, {}}, {Id::l0, {}}, {Id::aLo, Q(Id::Izbytokvoz) * Q(Id::Lo)}};
    if (Gasoline(type))
        s.rows.push_back({Id::M1, Q(Id::aLo) + FuelVapour()});
    else
        s.rows.push_back({Id::M1, Q(Id::aLo)});
    return s;
}

NoteSectionDescription Products(calc::EngineType type) {
    NoteSectionDescription s;
    s.title = {"Combustion products", "Продукты сгорания"};
    const F alpha = Q(Id::Izbytokvoz);
    const F Lo = Q(Id::Lo);
    const F M2 = Q(Id::M2);
    if (Gasoline(type)) {
        s.introduction = {
            "The products of incomplete combustion are found by the formulas for α < 1, with "
            "half as much hydrogen as carbon monoxide in the products; above α = 1 the same "
            "formulas give negative amounts of CO and H₂, which the calculation keeps. From the "
            "amounts follow the volume fractions and the theoretical coefficient of molecular "
            "change.",
            "Количества продуктов неполного сгорания определяются по формулам для α < 1 при "
            "количестве водорода, вдвое меньшем количества оксида углерода; при α > 1 те же "
            "формулы дают отрицательные количества CO и H₂, которые сохраняются в расчёте. По "
            "количествам продуктов находятся их объёмные доли и теоретический коэффициент "
            "молекулярного изменения."};
        s.rows = {
            {Id::M_CO, (kOne - alpha) * N(0.42L) * TwoThirds() * Lo},
            {Id::M_CO2, Q(Id::gc) * OneTwelfth() - Q(Id::M_CO)},
            {Id::M_H2, Q(Id::M_CO) * N(0.5L)},
            {Id::M_H2O, Q(Id::gh) * N(0.5L) - Q(Id::M_H2)},
            {Id::M_N2, N(0.79L) * alpha * Lo},
            {Id::M2, Q(Id::M_CO) + Q(Id::M_CO2) + Q(Id::M_H2) + Q(Id::M_H2O) + Q(Id::M_N2)},
            {Id::r_CO, Q(Id::M_CO) / M2},
            {Id::r_CO2, Q(Id::M_CO2) / M2},
            {Id::r_H2, Q(Id::M_H2) / M2},
            {Id::r_H2O, Q(Id::M_H2O) / M2},
            {Id::r_N2, Q(Id::M_N2) / M2},
            {Id::r_total, Q(Id::r_N2) + Q(Id::r_CO) + Q(Id::r_H2) + Q(Id::r_CO2) + Q(Id::r_H2O)},
        };
    } else {
        s.introduction = {
            "A diesel burns its fuel completely with an excess of air: the products are carbon "
            "dioxide, water vapour, nitrogen and the oxygen left over. From their amounts follow "
            "the volume fractions and the theoretical coefficient of molecular change.",
            "Дизель сжигает топливо полностью, с избытком воздуха: продукты сгорания состоят из "
            "диоксида углерода, водяного пара, азота и избыточного кислорода. По их количествам "
            "находятся объёмные доли и теоретический коэффициент молекулярного изменения."};
        s.rows = {
            {Id::M_CO2, Q(Id::gc) * OneTwelfth()},
            {Id::M_H2O, Q(Id::gh) * N(0.5L)},
            {Id::M_N2, N(0.79L) * alpha * Lo},
            {Id::M_O2, (alpha - kOne) * N(0.21L) * Lo},
            {Id::M2, Q(Id::M_CO2) + Q(Id::M_H2O) + Q(Id::M_N2) + Q(Id::M_O2)},
            {Id::r_O2, Q(Id::M_O2) / M2},
            {Id::r_CO2, Q(Id::M_CO2) / M2},
            {Id::r_H2O, Q(Id::M_H2O) / M2},
            {Id::r_N2, Q(Id::M_N2) / M2},
            {Id::r_total, Q(Id::r_N2) + Q(Id::r_O2) + Q(Id::r_CO2) + Q(Id::r_H2O)},
        };
    }
    s.rows.push_back({Id::mu0, M2 / Q(Id::M1)});
    return s;
}

NoteSectionDescription Intake() {
    NoteSectionDescription s;
    s.title = {"Intake and residual gases", "Впуск и остаточные газы"};
    s.introduction = {
        "The state at the end of intake follows from the ambient state, the pressure lost in "
        "the intake tract, the residual gases left from the previous cycle and the heating of "
        "the fresh charge by the hot walls. How well the cylinder is filled is judged by the "
        "volumetric efficiency.",
        "Состояние рабочего тела в конце впуска определяется параметрами окружающей среды, "
        "потерями давления во впускной системе, остаточными газами предыдущего цикла и "
        "подогревом свежего заряда от горячих стенок. Качество наполнения цилиндра оценивается "
        "коэффициентом наполнения."};
    const F p0 = Q(Id::Poe), T0 = Q(Id::Toe), dT = Q(Id::DeltT), Tr = Q(Id::totrab);
    const F eps = Q(Id::StSzhatia), phi = Q(Id::fii), phi1 = Q(Id::fi1);
    const F Dublw = Q(Id::Dublw), pr = Q(Id::Pr), pa = Q(Id::Pa), gr = Q(Id::gamma_r);
    s.rows = {
        {Id::ro0, (p0 * PaPerMPa()) / (T0 * Q(Id::R_air))},
        {Id::Pr, Q(Id::poctkoeff) * p0},
        {Id::dPa, Q(Id::betaplusksi) * Dublw * Dublw * N(0.5L) * Q(Id::ro0) * MPaPerPa()},
        {Id::Pa, p0 - Q(Id::dPa)},
        {Id::gamma_r, ((T0 + dT) / Tr) * (pr / (eps * pa - pr))},
        {Id::Ta, (phi * gr * Tr + (T0 + dT)) / (gr + kOne)},
        {Id::nv, ((phi1 * pa) / p0) * (eps / (eps - kOne)) * (T0 / (phi * gr * Tr + (T0 + dT)))},
    };
    return s;
}

NoteSectionDescription Compression() {
    NoteSectionDescription s;
    s.title = {"Compression", "Сжатие"};
    s.introduction = {
        "Compression is taken as a polytropic process with the mean exponent n₁, from the state "
        "at the end of intake; the additional-charging coefficient φ₁ applies to the pressure at "
        "the end of intake.",
        "Сжатие рассматривается как политропный процесс со средним показателем n₁ от состояния "
        "в конце впуска; коэффициент дозарядки φ₁ учитывается в давлении конца впуска."};
    const F eps = Q(Id::StSzhatia), n1 = Q(Id::nodin);
    s.rows = {
        {Id::Pc, Pow(eps, n1) * (Q(Id::fi1) * Q(Id::Pa))},
        {Id::Tc, Pow(eps, n1 - kOne) * Q(Id::Ta)},
    };
    return s;
}

NoteSectionDescription Combustion(calc::EngineType type) {
    NoteSectionDescription s;
    s.title = {"Combustion", "Сгорание"};
    const F gr = Q(Id::gamma_r);
    const F divisor = (gr + kOne) * Q(Id::M1);
    if (Gasoline(type)) {
        s.introduction = {
            "Part of the heat is lost through incomplete combustion (the formula is applied at "
            "any α, so above α = 1 the loss is negative); the rest, brought in by one kilomole "
            "of working mixture, is the heating value of the working mixture. The residual gases "
            "change the coefficient of molecular change. The temperature and the pressure at the "
            "end of combustion are worked out by the designer from the combustion equation and "
            "entered; the estimate of the combustion state in this note checks them.",
            "Часть теплоты теряется вследствие неполноты сгорания (формула применяется при любом "
            "α, поэтому при α > 1 потеря отрицательна); остальная теплота, отнесённая к 1 кмоль "
            "рабочей смеси, составляет теплоту сгорания рабочей смеси. Остаточные газы изменяют "
            "коэффициент молекулярного изменения. Температура и давление в конце сгорания "
            "определяются проектировщиком из уравнения сгорания и вводятся; оценка состояния в "
            "конце сгорания в этой записке служит их проверкой."};
        s.rows = {
            {Id::dHu, (kOne - Q(Id::Izbytokvoz)) * Q(Id::k_dHu) * Q(Id::Lo)},
            {Id::Hwm, (Q(Id::Hu) - Q(Id::dHu)) / divisor},
        };
    } else {
        s.introduction = {
            "A diesel burns its fuel completely, so the whole lower heating value, brought in by "
            "one kilomole of working mixture, is the heating value of the working mixture. The "
            "residual gases change the coefficient of molecular change. The temperature and the "
            "pressure at the end of combustion are worked out by the designer from the combustion "
            "equation and entered; the estimate of the combustion state in this note checks them.",
            "Дизель сжигает топливо полностью, поэтому вся низшая теплота сгорания, отнесённая к "
            "1 кмоль рабочей смеси, составляет теплоту сгорания рабочей смеси. Остаточные газы "
            "изменяют коэффициент молекулярного изменения. Температура и давление в конце "
            "сгорания определяются проектировщиком из уравнения сгорания и вводятся; оценка "
            "состояния в конце сгорания в этой записке служит их проверкой."};
        // The stage subtracts a loss of exactly 0, which leaves Hu unchanged.
        s.rows = {{Id::Hwm, Q(Id::Hu) / divisor}};
    }
    s.rows.push_back({Id::mu, (Q(Id::mu0) + gr) / (gr + kOne)});
    s.rows.push_back({Id::tzet, {}});
    s.rows.push_back({Id::Pzet, {}});
    return s;
}

NoteSectionDescription Expansion(calc::EngineType type) {
    NoteSectionDescription s;
    s.title = {"Expansion", "Расширение"};
    const F n2 = Q(Id::ndva);
    F base;
    if (Gasoline(type)) {
        s.introduction = {
            "Expansion is taken as a polytropic process with the mean exponent n₂ over the whole "
            "stroke, so that the expansion ratio is ε. The residual-gas temperature found from "
            "the end of expansion checks the value assumed for the intake.",
            "Расширение рассматривается как политропный процесс со средним показателем n₂ на "
            "всём ходе поршня, так что степень расширения равна ε. Температура остаточных газов, "
            "найденная по параметрам конца расширения, проверяет значение, принятое для расчёта "
            "впуска."};
        base = Q(Id::StSzhatia);
    } else {
        s.introduction = {
            "Expansion is taken as a polytropic process with the mean exponent n₂ from the end of "
            "the constant-pressure part of combustion, over the subsequent expansion ratio δ. The "
            "residual-gas temperature found from the end of expansion checks the value assumed "
            "for the intake.",
            "Расширение рассматривается как политропный процесс со средним показателем n₂ от "
            "конца изобарного участка сгорания, со степенью последующего расширения δ. "
            "Температура остаточных газов, найденная по параметрам конца расширения, проверяет "
            "значение, принятое для расчёта впуска."};
        // Formed with the inputs, before any stage; the report lists it among them.
        s.rows.push_back({Id::delta, Q(Id::StSzhatia) / Q(Id::roh)});
        base = Q(Id::delta);
    }
    s.rows.push_back({Id::Pb, Q(Id::Pzet) / Pow(base, n2)});
    s.rows.push_back({Id::Tb, Q(Id::tzet) / Pow(base, n2 - kOne)});
    s.rows.push_back({Id::Tr_check, Q(Id::Tb) / Pow(Q(Id::Pb) / Q(Id::Pr), OneThird())});
    return s;
}

// 1 - 1/x^k, the share of a polytrope's work term.
F PolytropeShare(const F& x, const F& k) {
    return kOne - kOne / Pow(x, k);
}

NoteSectionDescription Indicated(calc::EngineType type) {
    NoteSectionDescription s;
    s.title = {"Indicated figures", "Индикаторные показатели"};
    s.introduction = {
        "The theoretical mean indicated pressure is the work of the calculated cycle per unit of "
        "displacement; the fullness coefficient of the diagram turns it into the mean indicated "
        "pressure of the real, rounded diagram, from which the indicated efficiency and the "
        "specific indicated fuel consumption follow.",
        "Теоретическое среднее индикаторное давление есть работа расчётного цикла, отнесённая к "
        "рабочему объёму; коэффициент полноты диаграммы переводит его в среднее индикаторное "
        "давление действительной (скруглённой) диаграммы, по которому находятся индикаторный "
        "КПД и удельный индикаторный расход топлива."};
    const F eps = Q(Id::StSzhatia), n1 = Q(Id::nodin), n2 = Q(Id::ndva), lambda = Q(Id::lambd);
    const F compressionTerm = PolytropeShare(eps, n1 - kOne) * (kOne / (n1 - kOne));
    const F scale = Q(Id::Pc) / (eps - kOne);
    if (Gasoline(type)) {
        const F expansionTerm = PolytropeShare(eps, n2 - kOne) * (lambda / (n2 - kOne));
        s.rows.push_back({Id::Pip, (expansionTerm - compressionTerm) * scale});
    } else {
        const F rho = Q(Id::roh);
        const F expansionTerm =
            PolytropeShare(Q(Id::delta), n2 - kOne) * ((lambda * rho) / (n2 - kOne));
        const F preExpansion = (rho - kOne) * lambda;
        s.rows.push_back({Id::Pip, (expansionTerm - compressionTerm + preExpansion) * scale});
    }
    const F Hu = Q(Id::Hu);
    s.rows.push_back({Id::Pi, Q(Id::phii) * Q(Id::Pip)});
    s.rows.push_back(
        {Id::eta_i, (Q(Id::Pi) * Q(Id::Izbytokvoz) * Q(Id::l0)) / (Hu * Q(Id::ro0) * Q(Id::nv))});
    s.rows.push_back({Id::gi, N(3600) / (Hu * Q(Id::eta_i))});
    return s;
}

NoteSectionDescription Effective() {
    NoteSectionDescription s;
    s.title = {"Mechanical losses and effective figures",
               "Механические потери и эффективные показатели"};
    s.introduction = {
        "The mean pressure of mechanical losses is taken as a linear function of the mean piston "
        "speed, with the coefficients a and b of the engine type. The effective figures are what "
        "remains of the indicated ones at the crankshaft.",
        "Среднее давление механических потерь принимается линейной функцией средней скорости "
        "поршня с коэффициентами a и b для данного типа двигателя. Эффективные показатели — то, "
        "что остаётся от индикаторных на коленчатом валу."};
    const F eta_m = Q(Id::eta_m);
    s.rows = {
        {Id::Pm, Q(Id::koefb) * Q(Id::skpor) + Q(Id::koefa)},
        {Id::Pe, Q(Id::Pi) - Q(Id::Pm)},
        {Id::eta_m, Q(Id::Pe) / Q(Id::Pi)},
        {Id::eta_e, Q(Id::eta_i) * eta_m},
        {Id::ge, Q(Id::gi) / eta_m},
        {Id::Gt, Q(Id::ge) * Q(Id::Nmosnost) * N(0.001L)},
    };
    return s;
}

NoteSectionDescription CylinderSize() {
    NoteSectionDescription s;
    s.title = {"Cylinder size", "Основные размеры цилиндра"};
    s.introduction = {
        "The displacement of one cylinder follows from the rated power, the mean effective "
        "pressure, the rated speed and the number of cylinders of a four-stroke engine; with the "
        "stroke-to-bore ratio K it gives the bore, the stroke and the actual mean piston speed, "
        "which checks the speed assumed for the mechanical losses. The bore and the stroke are "
        "not rounded to standard sizes.",
        "Рабочий объём одного цилиндра определяется по номинальной мощности, среднему "
        "эффективному давлению, номинальной частоте вращения и числу цилиндров четырёхтактного "
        "двигателя; при отношении хода к диаметру K он даёт диаметр цилиндра, ход поршня и "
        "действительную среднюю скорость поршня, которая проверяет скорость, принятую для "
        "механических потерь. Диаметр и ход не округляются до стандартных размеров."};
    const F K = Q(Id::k_tk), n = Q(Id::Chastota);
    s.rows = {
        {Id::Vh, (Q(Id::Nmosnost) * N(120)) / (Q(Id::Pe) * n * Q(Id::Chislocilind))},
        {Id::D, Pow((Q(Id::Vh) * N(4)) / (Pi() * K), OneThird()) * N(100)},
        {Id::S, Q(Id::D) * K},
        {Id::Cp_real, Q(Id::S) * n * PistonSpeed()},
    };
    return s;
}

// The note's id of a product's volume fraction.
Id FractionId(calc::Ext calc::CycleResults::*fraction) {
    if (fraction == &calc::CycleResults::r_CO)
        return Id::r_CO;
    if (fraction == &calc::CycleResults::r_CO2)
        return Id::r_CO2;
    if (fraction == &calc::CycleResults::r_H2)
        return Id::r_H2;
    if (fraction == &calc::CycleResults::r_H2O)
        return Id::r_H2O;
    if (fraction == &calc::CycleResults::r_N2)
        return Id::r_N2;
    return Id::r_O2;
}

// c0 + c1 t + c2 t^2 with the terms that are not zero, a negative c2 subtracted.
F Polynomial(const calc::HeatCapacity& c, const F& t) {
    F sum = N(c.c0) + N(c.c1) * t;
    if (c.c2 > 0)
        sum = sum + N(c.c2) * Pow(t, N(2));
    else if (c.c2 < 0)
        sum = sum - N(-c.c2) * Pow(t, N(2));
    return sum;
}

// The sum over the products of their volume fraction times term(product).
template <typename Term> F OverProducts(calc::EngineType type, Term term) {
    F sum;
    for (const calc::ProductHeatCapacity& p : ProductHeatCapacities(type)) {
        const F share = Q(FractionId(p.fraction)) * term(p);
        sum = sum.empty() ? share : sum + share;
    }
    return sum;
}

} // namespace

std::vector<NoteSectionDescription> DescribeCalculation(calc::EngineType type) {
    return {FuelAndCharge(type), Products(type),  Intake(),    Compression(), Combustion(type),
            Expansion(type),     Indicated(type), Effective(), CylinderSize()};
}

NoteSectionDescription DescribeProducts(calc::EngineType type) {
    return Products(type);
}

std::vector<NoteRowDescription> DescribeEstimate(calc::EngineType type, bool negativeLinearTerm) {
    const bool diesel = !Gasoline(type);
    const F tc = Q(Id::est_tc), gr = Q(Id::gamma_r), mu = Q(Id::mu), lambda = Q(Id::lambd);
    const F kilo = F::Constant("10^{3}", 1000, false); // MJ to kJ
    const F R = Q(Id::R_mu);

    std::vector<NoteRowDescription> rows;
    rows.push_back({Id::est_tc, Q(Id::Tc) - N(calc::kCelsiusZero)});
    rows.push_back({Id::est_mcvAir, Polynomial(calc::kAirHeatCapacity, tc)});
    rows.push_back(
        {Id::est_mcvResidual, OverProducts(type, [&](const calc::ProductHeatCapacity& p) {
             return Polynomial(p.cool, tc);
         })});
    rows.push_back(
        {Id::est_mcvMix, (Q(Id::est_mcvAir) + gr * Q(Id::est_mcvResidual)) / (kOne + gr)});
    const F charge = Q(Id::M1) * (kOne + gr);
    if (diesel) {
        rows.push_back({Id::est_q, (Q(Id::ksizet) * Q(Id::Hu) * kilo) / charge +
                                       (Q(Id::est_mcvMix) + R * lambda) * tc +
                                       N(calc::kDieselWorkTerm) * (lambda - mu)});
    } else {
        rows.push_back({Id::est_q, (Q(Id::ksizet) * (Q(Id::Hu) - Q(Id::dHu)) * kilo) / charge +
                                       Q(Id::est_mcvMix) * tc});
    }
    rows.push_back({Id::est_az, OverProducts(type, [](const calc::ProductHeatCapacity& p) {
                        return N(p.hot.c0);
                    })});
    rows.push_back({Id::est_bz, OverProducts(type, [](const calc::ProductHeatCapacity& p) {
                        return N(p.hot.c1);
                    })});
    // mu (a + b tz) tz = Q with a = a_z (+ R for the Diesel's heat capacity at constant
    // pressure): the root of smaller magnitude, written as the estimate computes it.
    const F a = diesel ? Q(Id::est_az) + R : Q(Id::est_az);
    const F linear = mu * a;
    const F root = Sqrt(Pow(linear, N(2)) + N(4) * mu * Q(Id::est_bz) * Q(Id::est_q));
    const F denominator = negativeLinearTerm ? linear - root : linear + root;
    rows.push_back({Id::est_tz, (N(2) * Q(Id::est_q)) / denominator});
    rows.push_back({Id::est_mcvZ, Q(Id::est_az) + Q(Id::est_bz) * Q(Id::est_tz)});
    rows.push_back({Id::est_Tz, Q(Id::est_tz) + N(calc::kCelsiusZero)});
    if (diesel) {
        rows.push_back({Id::est_Pz, lambda * Q(Id::Pc)});
        rows.push_back({Id::est_rho, (mu * Q(Id::est_Tz)) / (lambda * Q(Id::Tc))});
    } else {
        rows.push_back({Id::est_Pz, mu * Q(Id::Pc) * Q(Id::est_Tz) / Q(Id::Tc)});
    }
    return rows;
}

NoteText EstimateIntroduction(calc::EngineType type) {
    if (Gasoline(type))
        return {
            "The state at the end of combustion is estimated from the combustion equation: the "
            "heat brought in by the working mixture, with the heat-utilisation coefficient ξz, "
            "and the internal energy of the mixture at the end of compression give the internal "
            "energy of the products at the end of combustion, μ·(mc″v)z·tz. The mean molar heat "
            "capacities come from the textbook's correlations; that of the products is linear in "
            "tz, so the equation is a quadratic in tz. The estimate stands beside the values "
            "entered for the run.",
            "Состояние в конце сгорания оценивается по уравнению сгорания: теплота, вносимая "
            "рабочей смесью с учётом коэффициента использования теплоты ξz, и внутренняя энергия "
            "смеси в конце сжатия дают внутреннюю энергию продуктов сгорания в конце сгорания "
            "μ·(mc″v)z·tz. Средние мольные теплоёмкости берутся по эмпирическим формулам; "
            "теплоёмкость продуктов линейна по tz, поэтому уравнение квадратное относительно tz. "
            "Оценка приводится рядом со значениями, введёнными для расчёта."};
    return {
        "The state at the end of combustion is estimated from the combustion equation: the heat "
        "brought in by the working mixture, with the heat-utilisation coefficient ξz, the energy "
        "of the mixture at the end of compression and the work of the constant-pressure part of "
        "combustion give the enthalpy of the products at the end of combustion, μ·(mc″p)z·tz, "
        "where (mc″p)z = (mc″v)z + R, R the universal gas constant. The mean molar heat "
        "capacities come from the textbook's "
        "correlations; that of the products is linear in tz, so the equation is a quadratic in "
        "tz. The estimate stands beside the values entered for the run.",
        "Состояние в конце сгорания оценивается по уравнению сгорания: теплота, вносимая рабочей "
        "смесью с учётом коэффициента использования теплоты ξz, энергия смеси в конце сжатия и "
        "работа изобарного участка сгорания дают энтальпию продуктов сгорания в конце сгорания "
        "μ·(mc″p)z·tz, где (mc″p)z = (mc″v)z + R, R — универсальная газовая постоянная. Средние "
        "мольные теплоёмкости берутся по "
        "эмпирическим формулам; теплоёмкость продуктов линейна по tz, поэтому уравнение "
        "квадратное относительно tz. Оценка приводится рядом со значениями, введёнными для "
        "расчёта."};
}

} // namespace tervox::note
