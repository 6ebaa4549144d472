#include "course/courseinputs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tervox::course {

CourseInputs DefaultCourseInputs(calc::EngineType type, long double ratedSpeed) {
    CourseInputs in;
    in.speed = DefaultSpeedCharacteristicInputs(type, ratedSpeed);
    in.rounded = DefaultRoundedDiagramInputs(type);
    in.dynamics = DefaultDynamicsInputs(type);
    return in;
}

bool IsCourseInputName(std::string_view name) {
    return std::find(kCourseInputNames.begin(), kCourseInputNames.end(), name) !=
           kCourseInputNames.end();
}

void SetCourseInput(CourseInputs& in, std::string_view name, long double value) {
    long double* target = name == "esc_a"          ? &in.speed.a
                          : name == "esc_b"        ? &in.speed.b
                          : name == "esc_c"        ? &in.speed.c
                          : name == "esc_ge1"      ? &in.speed.ge1
                          : name == "esc_ge2"      ? &in.speed.ge2
                          : name == "esc_ge3"      ? &in.speed.ge3
                          : name == "n_min"        ? &in.speed.nMin
                          : name == "n_max"        ? &in.speed.nMax
                          : name == "hb_exhaust_T" ? &in.heat.exhaustTemperature
                          : name == "hb_cp_gas"    ? &in.heat.cpGas
                          : name == "rod_ratio"    ? &in.kinematics.rodRatio
                          : name == "kin_step"     ? &in.kinematics.stepDegrees
                          : name == "phi_io"       ? &in.rounded.intakeOpens
                          : name == "phi_ic"       ? &in.rounded.intakeCloses
                          : name == "phi_eo"       ? &in.rounded.exhaustOpens
                          : name == "phi_ec"       ? &in.rounded.exhaustCloses
                          : name == "phi_ign"      ? &in.rounded.advance
                          : name == "k_c2"         ? &in.rounded.compressionRise
                          : name == "k_z"          ? &in.rounded.peakShare
                          : name == "phi_zd"       ? &in.rounded.peakAngle
                          : name == "m_piston"     ? &in.dynamics.pistonMass
                          : name == "m_rod"        ? &in.dynamics.rodMass
                          : name == "m_crank"      ? &in.dynamics.crankMass
                          : name == "fw_delta"     ? &in.flywheel.irregularity
                          : name == "fw_share"     ? &in.flywheel.share
                                                   : nullptr;
    if (target) {
        *target = value;
        return;
    }
    if (name == "esc_intervals") {
        if (!(value >= 1 && value <= 1000) || std::floor(value) != value)
            throw CourseInputError("the number of speed steps must be a whole number from 1 "
                                   "to 1000");
        in.speed.intervals = static_cast<int>(value);
        return;
    }
    if (name == "dyn_rounded") {
        if (value != 0 && value != 1)
            throw CourseInputError("dyn_rounded takes 0 (the theoretical diagram's pressure) or 1 "
                                   "(the rounded diagram's)");
        in.dynamics.roundedPressure = value == 1;
        return;
    }
    throw CourseInputError("unknown course input " + std::string(name));
}

} // namespace tervox::course
