#include "calc/combustionestimate.h"

#include "calc/quantities.h"

#include "calc/allfinite.h"
#include "text/textforms.h"

#include <cmath>

namespace tervox::calc {

namespace {

constexpr long double kR = kUniversalGasConstant;
constexpr HeatCapacity kAir = kAirHeatCapacity;

// Mean molar heat capacities at constant volume of the combustion products.
struct ProductSets {
    HeatCapacity cool; // 0..1500 deg C
    HeatCapacity hot;  // 1501..2800 deg C
};
constexpr ProductSets kN2{{20.398L, 0.002500L, 0}, {21.951L, 0.001457L, 0}};
constexpr ProductSets kO2{{20.930L, 0.004641L, -0.00000084L}, {23.723L, 0.001550L, 0}};
constexpr ProductSets kH2{{20.684L, 0.000206L, 0.000000588L}, {19.678L, 0.001758L, 0}};
constexpr ProductSets kCO{{20.597L, 0.002670L, 0}, {22.490L, 0.001430L, 0}};
constexpr ProductSets kCO2{{27.941L, 0.019L, -0.000005487L}, {39.123L, 0.003349L, 0}};
constexpr ProductSets kH2O{{24.953L, 0.005359L, 0}, {26.670L, 0.004438L, 0}};

CombustionEstimate Failed(CombustionEstimate e, EstimateFailure kind, std::string why) {
    e.failureKind = kind;
    e.failure = "No estimate: " + std::move(why);
    return e;
}

std::string Degrees(long double t) {
    return text::FixedText(t, 0, ".") + " " +
           std::string(UnitText(Unit::DegreeC, text::Language::English));
}

// "1501..2800 °C"
std::string DegreeRange(long double low, long double high) {
    return text::FixedText(low, 0, ".") + ".." + Degrees(high);
}

// Fails the estimate in place: false, for a return.
bool Fail(CombustionEstimate& e, EstimateFailure kind, std::string why) {
    e = Failed(std::move(e), kind, std::move(why));
    return false;
}

// tz from a2 tz^2 + a1 tz - lhs = 0 (lhs in e): the root of smaller magnitude, or
// the linear equation's root when the heat capacity has no slope. False, with the
// failure in e, when there is no real root.
bool SolveForTz(CombustionEstimate& e, long double a1, long double a2) {
    if (a2 == 0) {
        if (a1 == 0)
            return Fail(e, EstimateFailure::NoSolution,
                        "the combustion equation has no solution for these inputs.");
        e.tz = e.lhs / a1;
    } else {
        const long double disc = a1 * a1 + 4 * a2 * e.lhs;
        if (!std::isfinite(disc))
            return Fail(e, EstimateFailure::TermsOutOfRange,
                        "the terms of the combustion equation are out of range.");
        if (disc < 0)
            return Fail(e, EstimateFailure::NoRealRoot,
                        "the combustion equation has no real root for these inputs "
                        "(too little heat for the products' heat capacity).");
        // The root of smaller magnitude: it tends to lhs / a1 as the heat capacity's
        // slope vanishes, where the other root runs off to infinity. Written without
        // the difference -a1 + sqrt(disc), which would cancel.
        const long double denominator = a1 + std::copysign(std::sqrt(disc), a1);
        e.tz = denominator != 0 ? 2 * e.lhs / denominator : -a1 / (2 * a2);
    }
    return true;
}

} // namespace

std::vector<ProductHeatCapacity> ProductHeatCapacities(EngineType type) {
    const auto product = [](Ext CycleResults::*fraction, const ProductSets& s) {
        return ProductHeatCapacity{fraction, s.cool, s.hot};
    };
    std::vector<ProductHeatCapacity> out = {
        product(&CycleResults::r_CO2, kCO2),
        product(&CycleResults::r_H2O, kH2O),
        product(&CycleResults::r_N2, kN2),
    };
    if (type == EngineType::Gasoline) {
        out.push_back(product(&CycleResults::r_CO, kCO));
        out.push_back(product(&CycleResults::r_H2, kH2));
    } else {
        out.push_back(product(&CycleResults::r_O2, kO2));
    }
    return out;
}

HeatCapacity ProductsHeatCapacity(EngineType type, const CycleResults& r, bool hotSet) {
    HeatCapacity mix;
    for (const ProductHeatCapacity& p : ProductHeatCapacities(type)) {
        const long double fraction = (r.*p.fraction).value();
        const HeatCapacity& c = hotSet ? p.hot : p.cool;
        mix.c0 += fraction * c.c0;
        mix.c1 += fraction * c.c1;
        mix.c2 += fraction * c.c2;
    }
    return mix;
}

CombustionEstimate EstimateCombustionState(EngineType type, const CalcState& state) {
    const EngineInput& in = state.input;
    const CycleResults& r = state.results;
    const bool diesel = type == EngineType::Diesel;
    CombustionEstimate e;
    e.type = type;

    const long double xiZ = in.ksizet.value();
    const long double lambda = in.lambd.value();
    const long double Hu = state.fuel.Hu.value() * 1000; // kJ/kg
    const long double dHu = diesel ? 0.0L : r.dHu.value() * 1000;
    const long double M1 = r.M1.value();
    const long double gammaR = r.gamma_r.value();
    const long double Tc = r.Tc.value();
    const long double Pc = r.Pc.value();
    e.mu = r.mu.value();
    const HeatCapacity residual = ProductsHeatCapacity(type, r, false);
    e.mcvZ = ProductsHeatCapacity(type, r, true);

    if (!AllFinite({xiZ, lambda, Hu, dHu, M1, gammaR, Tc, Pc, e.mu, residual.c0, residual.c1,
                    residual.c2, e.mcvZ.c0, e.mcvZ.c1}))
        return Failed(e, EstimateFailure::NotFinite,
                      "a quantity of the run is not a finite number.");
    if (!(Tc > 0))
        return Failed(e, EstimateFailure::CompressionTemperature,
                      "the compression temperature Tc of the run is not above absolute zero.");
    if (!(Pc > 0))
        return Failed(e, EstimateFailure::CompressionPressure,
                      "the compression pressure Pc of the run is not positive.");
    if (!(e.mu > 0))
        return Failed(e, EstimateFailure::MolecularChange,
                      "the coefficient of molecular change mu of the run is not positive.");
    if (diesel && !(lambda > 0))
        return Failed(e, EstimateFailure::PressureRise,
                      "the pressure-rise ratio lambda is not positive.");
    const long double charge = M1 * (1 + gammaR); // kmol of working mixture per kg of fuel
    if (charge == 0 || 1 + gammaR == 0)
        return Failed(e, EstimateFailure::ZeroCharge, "M1 (1 + gamma_r) of the run is zero.");

    e.tc = Tc - kCelsiusZero;
    e.heatInput = xiZ * (Hu - dHu) / charge;
    e.mcvAir = kAir.at(e.tc);
    e.mcvResidual = residual.at(e.tc);
    e.mcvC = (e.mcvAir + gammaR * e.mcvResidual) / (1 + gammaR);
    if (diesel)
        e.lhs = e.heatInput + (e.mcvC + kR * lambda) * e.tc + kDieselWorkTerm * (lambda - e.mu);
    else
        e.lhs = e.heatInput + e.mcvC * e.tc;

    // mu * (c0' + c1 tz) * tz = lhs, with c0' = c0 (+ R for the Diesel's mcp):
    // a2 tz^2 + a1 tz - lhs = 0.
    const long double c0 = e.mcvZ.c0 + (diesel ? kR : 0.0L);
    const long double a2 = e.mu * e.mcvZ.c1;
    const long double a1 = e.mu * c0;
    e.linearTerm = a1;
    if (!AllFinite({e.tc, e.heatInput, e.mcvC, e.lhs, a1, a2}))
        return Failed(e, EstimateFailure::TermsOutOfRange,
                      "the terms of the combustion equation are out of range.");

    if (!SolveForTz(e, a1, a2))
        return e;
    e.Tz = e.tz + kCelsiusZero;
    if (!std::isfinite(e.tz))
        return Failed(e, EstimateFailure::TermsOutOfRange,
                      "the solved temperature is out of range.");
    if (!(e.Tz > 0))
        return Failed(e, EstimateFailure::NotAboveAbsoluteZero,
                      "the solved temperature at the end of combustion, " +
                          text::FixedText(e.Tz, 0, ".") + " K, is not above absolute zero.");
    if (!(c0 + e.mcvZ.c1 * e.tz > 0))
        return Failed(e, EstimateFailure::HeatCapacityNotPositive,
                      "the mean heat capacity of the products at the solved temperature "
                      "is not positive.");

    if (diesel) {
        e.Pz = lambda * Pc;
        e.rho = e.mu * e.Tz / (lambda * Tc);
    } else {
        e.Pz = e.mu * Pc * e.Tz / Tc;
    }
    if (!std::isfinite(e.Pz) || (e.rho && !std::isfinite(*e.rho)))
        return Failed(e, EstimateFailure::PressureOutOfRange,
                      "the estimated pressure is out of range.");

    e.tzInRange = e.tz >= kHotSetLow && e.tz <= kHotSetHigh;
    e.tcInRange = e.tc >= kCoolSetLow && e.tc <= kCoolSetHigh;
    return e;
}

std::string CombustionEstimate::rangeNote() const {
    if (!ok())
        return {};
    std::string note;
    if (!tzInRange)
        note += "tz = " + Degrees(tz) + " lies outside " + DegreeRange(kHotSetLow, kHotSetHigh) +
                ", where the products' heat capacities hold; the estimate is an extrapolation.";
    if (!tcInRange) {
        if (!note.empty())
            note += ' ';
        note += "tc = " + Degrees(tc) + " lies outside " + DegreeRange(kCoolSetLow, kCoolSetHigh) +
                ", where the fresh charge's and residual gas's heat capacities hold.";
    }
    return note;
}

std::vector<std::pair<std::string, std::string>>
EstimateFieldTexts(const CombustionEstimate& estimate, std::string_view decimalSeparator) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!estimate.ok())
        return out;
    out.emplace_back("tzet", text::FixedText(estimate.Tz, 1, decimalSeparator));
    out.emplace_back("Pzet", text::FixedText(estimate.Pz, 4, decimalSeparator));
    if (estimate.rho)
        out.emplace_back("roh", text::FixedText(*estimate.rho, 4, decimalSeparator));
    return out;
}

} // namespace tervox::calc
