#include "course/torquecheck.h"

#include "calc/powerext.h"

#include <numbers>

namespace tervox::course {

namespace {
using calc::Ext;
using calc::PowerExt;
constexpr long double kPi = std::numbers::pi_v<long double>;

// (ratio − 1)·100.
long double Percent(Ext ratio) {
    return ((ratio - Ext(1)) * Ext(100)).value();
}
} // namespace

calc::QuantityId QuantityOfCause(TorqueCause cause) {
    using calc::QuantityId;
    switch (cause) {
    case TorqueCause::AreaBySteps:
        return QuantityId::dev_area_sum;
    case TorqueCause::PumpingLoop:
        return QuantityId::dev_pumping;
    case TorqueCause::PeakPressure:
        return QuantityId::dev_pz;
    case TorqueCause::Rounding:
        return QuantityId::dev_rounding;
    case TorqueCause::RoundedArea:
        return QuantityId::dev_rounded_area;
    case TorqueCause::TorqueBySteps:
        return QuantityId::dev_torque_sum;
    case TorqueCause::Geometry:
        return QuantityId::dev_geometry;
    case TorqueCause::Thermal:
        break;
    }
    return QuantityId::dev_thermal;
}

long double TheoreticalLoopPressure(const RatedPoint& r) {
    // In units of Vc: the expansion from ρ to ε, the constant-pressure line from 1 to ρ
    // (none for gasoline, ρ = 1), less the compression from ε to 1; over ε − 1.
    const Ext expansion = ((r.pz * r.rho) / (r.n2 - Ext(1))) *
                          (Ext(1) - Ext(1) / PowerExt(r.eps / r.rho, r.n2 - Ext(1)));
    const Ext constantPressure = r.pz * (r.rho - Ext(1));
    const Ext compression =
        (r.pc / (r.n1 - Ext(1))) * (Ext(1) - Ext(1) / PowerExt(r.eps, r.n1 - Ext(1)));
    return (((expansion + constantPressure) - compression) / (r.eps - Ext(1))).value();
}

TorqueCheck CheckMeanTorque(const RatedPoint& r, const Kinematics& k, const Dynamics& d,
                            bool rounded) {
    TorqueCheck c;
    c.rounded = rounded;
    c.meanIndicated = d.meanIndicated;
    c.MMean = d.MMean;
    c.MeDynamic = d.MeDynamic;
    c.MeRated = d.MeRated;
    c.deviationPercent = d.deviationPercent;

    const Ext area(d.meanIndicated);
    if (rounded) {
        c.causes.push_back({TorqueCause::RoundedArea, Percent(area / r.Pi)});
    } else {
        const Ext loop(TheoreticalLoopPressure(r));
        const Ext withPumping = loop - (r.pr - r.pa);
        c.causes.push_back({TorqueCause::AreaBySteps, Percent(area / withPumping)});
        c.causes.push_back({TorqueCause::PumpingLoop, Percent(withPumping / loop)});
        c.causes.push_back({TorqueCause::PeakPressure, Percent(loop / r.Pip)});
        c.causes.push_back({TorqueCause::Rounding, Percent(r.Pip / r.Pi)});
    }
    // The mean torque the area gives: p·Fп·S·i/(4π), p in Pa, Fп in m², S in m.
    const Ext stroke = Ext(2) * Ext(k.R);
    const Ext displacement = Ext(d.pistonArea) * stroke; // m³
    const Ext fromArea = (((area * Ext(1e6L)) * displacement) * r.i) / (Ext(4) * Ext(kPi));
    c.causes.push_back({TorqueCause::TorqueBySteps, Percent(Ext(d.MMean) / fromArea)});
    c.causes.push_back({TorqueCause::Geometry, Percent(displacement / (r.Vh / Ext(1000)))});
    // pi·ηm·i·Vh·10³/(4π), Vh in dm³: the torque of the run's own effective pressure.
    const Ext thermal = (((r.Pi * r.etaM) * (r.i * r.Vh)) * Ext(1000)) / (Ext(4) * Ext(kPi));
    c.causes.push_back({TorqueCause::Thermal, Percent(thermal / Ext(d.MeRated))});
    return c;
}

} // namespace tervox::course
