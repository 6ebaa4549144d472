#pragma once

#include "calc/quantities.h"
#include "course/dynamics.h"
#include "course/kinematics.h"
#include "course/ratedpoint.h"

#include <vector>

namespace tervox::course {

// Why the effective torque from the dynamics differs from the rated Me, factor by
// factor. The dynamics' mean torque is the area of the pressure it was given times
// the displacement; Me is pe = pi·ηm over the thermal displacement. Between the two
// stand, as exact ratios whose product is the whole deviation:
//   theoretical pressure
//     the diagram's area by steps against its exact loop (the trapezoids in V),
//     the pumping loop (the diagram holds it, pi does not),
//     the diagram's pz against the λ·pc that p′i is computed with,
//     the rounding: p′i against pi = φi·p′i (why this check cannot close);
//   rounded pressure
//     the rounded diagram's area against pi (the interpolation against φi);
//   both
//     the mean torque by steps against the diagram's area,
//     the piston area times the stroke against Vh (the bore and stroke as entered),
//     pi·ηm·i·Vh against 3·10⁴·Ne/(π·n) (the run's own pe and Ne).
// Each factor is given as (ratio − 1)·100 %.

enum class TorqueCause {
    AreaBySteps,   // dev_area_sum
    PumpingLoop,   // dev_pumping
    PeakPressure,  // dev_pz
    Rounding,      // dev_rounding
    RoundedArea,   // dev_rounded_area
    TorqueBySteps, // dev_torque_sum
    Geometry,      // dev_geometry
    Thermal,       // dev_thermal
};

// The cause's quantity: its symbol and meaning in both languages.
calc::QuantityId QuantityOfCause(TorqueCause cause);

struct TorqueCauseShare {
    TorqueCause cause;
    long double percent = 0;
};

struct TorqueCheck {
    bool rounded = false;          // which pressure the dynamics took
    long double meanIndicated = 0; // of that pressure, by its area, MPa
    long double MMean = 0;         // mean summed torque, N·m
    long double MeDynamic = 0;     // MMean·ηm, N·m
    long double MeRated = 0;       // N·m
    long double deviationPercent = 0;
    std::vector<TorqueCauseShare> causes; // in the order above; their factors multiply
                                          // to 1 + deviation/100
};

// The check of dynamics computed over `kinematics` with the theoretical pressure
// (rounded false) or the rounded one.
TorqueCheck CheckMeanTorque(const RatedPoint& rated, const Kinematics& kinematics,
                            const Dynamics& dynamics, bool rounded);

// ∫p dV / Vh of the theoretical cycle without its pumping loop, exactly: the
// polytropes (and the Diesel's constant-pressure line) through the diagram's pc, pz
// and ρ, MPa. With pz = λ·pc it is p′i.
long double TheoreticalLoopPressure(const RatedPoint& rated);

} // namespace tervox::course
