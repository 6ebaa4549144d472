#include "course/dynamics.h"

#include "course/shownvalue.h"
#include "course/wholecount.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tervox::course {

namespace {
using calc::Ext;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegree = kPi / 180;
// The share of the rod's mass taken at the piston pin [S14]; the rest at the crankpin.
constexpr long double kRodAtPin = 0.275L;

void RequireMass(long double value, const char* what, bool zeroAllowed) {
    const bool ok = std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0);
    if (!ok)
        throw CourseInputError(std::string("the specific ") + what + " mass " + Shown(value) +
                               (zeroAllowed ? " is negative" : " is not positive"));
}

// The trapezoid mean of values at even steps.
Ext TrapezoidMean(const std::vector<Ext>& values) {
    Ext sum(0);
    for (std::size_t s = 1; s < values.size(); ++s)
        sum = sum + (values[s - 1] + values[s]) / Ext(2);
    return sum / Ext(static_cast<long double>(values.size() - 1));
}
} // namespace

std::array<InputDefault, 4> DynamicsDefaults(calc::EngineType type) {
    const bool gasoline = type == calc::EngineType::Gasoline;
    return {{{"dyn_rounded", 0, "S14"},
             {"m_piston", gasoline ? 125.0L : 225.0L, "S15"},
             {"m_rod", gasoline ? 160.0L : 350.0L, "S15"},
             {"m_crank", 180, "S14"}}};
}

DynamicsInputs DefaultDynamicsInputs(calc::EngineType type) {
    const auto d = DynamicsDefaults(type);
    DynamicsInputs in;
    in.roundedPressure = d[0].value != 0;
    in.pistonMass = d[1].value;
    in.rodMass = d[2].value;
    in.crankMass = d[3].value;
    return in;
}

PressureCurve DynamicsPressure(const RatedPoint& rated, const Kinematics& k,
                               const DynamicsInputs& in, const RoundedDiagramInputs& rounded) {
    if (in.roundedPressure)
        return ComputeRoundedDiagram(rated, k, rounded).curve;
    return TheoreticalPressureCurve(rated, k);
}

Dynamics ComputeDynamics(const RatedPoint& rated, const Kinematics& k,
                         const PressureCurve& pressure, const DynamicsInputs& in) {
    RequireWholeCylinderCount(rated.i.value());
    RequireMass(in.pistonMass, "piston-group", false);
    RequireMass(in.rodMass, "connecting-rod", true);
    RequireMass(in.crankMass, "crank-throw", true);
    const std::size_t steps = k.points.size() - 1; // over 720
    const long double step = 720 / static_cast<long double>(steps);
    const long double interval = 720 / rated.i.value();
    const long double perInterval = interval / step;
    if (std::fabs(perInterval - std::round(perInterval)) > 1e-9L)
        throw CourseInputError("the firing interval " + Shown(interval, calc::Unit::Degree) +
                               " of " + Shown(rated.i.value()) +
                               " cylinders is not a whole number of the table's steps of " +
                               Shown(step, calc::Unit::Degree));

    Dynamics d;
    const Ext D = rated.D / Ext(1000); // m
    const Ext area = (Ext(kPi) * (D * D)) / Ext(4);
    const Ext rodCrankEnd = (Ext(1 - kRodAtPin) * Ext(in.rodMass)) * area;
    const Ext mj = (Ext(in.pistonMass) + Ext(kRodAtPin) * Ext(in.rodMass)) * area;
    const Ext mR = Ext(in.crankMass) * area + rodCrankEnd;
    const Ext rw2 = (Ext(k.omega) * Ext(k.omega)) * Ext(k.R);
    d.pistonArea = area.value();
    d.mj = mj.value();
    d.mR = mR.value();
    d.rodCrankEnd = rodCrankEnd.value();
    d.KR = (-(mR * rw2)).value();
    d.KRrod = (-(rodCrankEnd * rw2)).value();
    d.PjMax = (-(mj * (rw2 * Ext(1 + k.rodRatio)))).value();
    d.meanIndicated = pressure.meanIndicated;

    const CrankGeometry g{area, mj, rated.p0, Ext(k.R)};
    d.points.reserve(k.points.size());
    d.crankpin.reserve(k.points.size());
    std::vector<Ext> torque;
    torque.reserve(k.points.size());
    for (std::size_t s = 0; s < k.points.size(); ++s) {
        const KinematicsPoint& kp = k.points[s];
        const PressurePoint& pp = pressure.points[s];
        DynamicsPoint p{kp.phi, kp.j, kp.beta, pp.before, pp.after, {}, {}};
        p.after = ForcesAt(g, kp.phi, kp.beta, pp.after, kp.j);
        p.before = pp.before == pp.after ? p.after : ForcesAt(g, kp.phi, kp.beta, pp.before, kp.j);
        // T vanishes at the dead centres, where alone the pressure jumps: the torque has
        // one value at every angle.
        torque.push_back(Ext(p.after.M));
        const Ext radial = Ext(p.after.K) + Ext(d.KRrod);
        const long double tangential = p.after.T;
        d.crankpin.push_back({kp.phi, radial.value(), tangential,
                              std::hypot(radial.value(), tangential),
                              std::atan2(tangential, radial.value()) / kDegree});
        d.points.push_back(p);
    }

    d.cylinders = static_cast<int>(rated.i.value());
    d.interval = interval;
    const std::size_t m = static_cast<std::size_t>(std::llround(perInterval));
    std::vector<Ext> summed(m + 1, Ext(0));
    for (std::size_t s = 0; s <= m; ++s) {
        for (int c = 0; c < d.cylinders; ++c)
            summed[s] = summed[s] + torque[(s + static_cast<std::size_t>(c) * m) % steps];
        d.summed.push_back({static_cast<long double>(s) * step, summed[s].value()});
    }
    const auto [least, most] =
        std::minmax_element(d.summed.begin(), d.summed.end(),
                            [](const TorquePoint& a, const TorquePoint& b) { return a.M < b.M; });
    d.MMin = least->M;
    d.MMax = most->M;
    const Ext mean = TrapezoidMean(summed);
    d.MMean = mean.value();
    d.MMeanCylinder = TrapezoidMean(torque).value();
    d.MeDynamic = (mean * rated.etaM).value();
    const Ext MeRated = (Ext(3e4L) * rated.Ne) / (Ext(kPi) * rated.n);
    d.MeRated = MeRated.value();
    d.deviationPercent = ((Ext(d.MeDynamic) / MeRated - Ext(1)) * Ext(100)).value();
    return d;
}

} // namespace tervox::course
