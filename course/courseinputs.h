#pragma once

#include "course/dynamics.h"
#include "course/flywheel.h"
#include "course/heatbalance.h"
#include "course/kinematics.h"
#include "course/roundeddiagram.h"
#include "course/speedcharacteristic.h"

#include <array>
#include <string_view>

namespace tervox::course {

// The inputs of every course section together, by the names the command line and
// scripts give them ("esc_a=0,5", "rod_ratio=0,27").
struct CourseInputs {
    SpeedCharacteristicInputs speed;
    HeatBalanceInputs heat;
    KinematicsInputs kinematics;
    RoundedDiagramInputs rounded;
    DynamicsInputs dynamics;
    FlywheelInputs flywheel;
};

// The sections' defaults for the engine type and rated speed.
CourseInputs DefaultCourseInputs(calc::EngineType type, long double ratedSpeed);

inline constexpr std::array<std::string_view, 27> kCourseInputNames = {
    "esc_a",       "esc_b",         "esc_c",        "esc_ge1",   "esc_ge2",   "esc_ge3",  "n_min",
    "n_max",       "esc_intervals", "hb_exhaust_T", "hb_cp_gas", "rod_ratio", "kin_step", "phi_io",
    "phi_ic",      "phi_eo",        "phi_ec",       "phi_ign",   "k_c2",      "k_z",      "phi_zd",
    "dyn_rounded", "m_piston",      "m_rod",        "m_crank",   "fw_delta",  "fw_share"};

bool IsCourseInputName(std::string_view name);

// Sets the input of that name; throws CourseInputError for a name that is none of
// kCourseInputNames, a step count that is not a whole number, or a choice of
// pressure (dyn_rounded) other than 0 or 1.
void SetCourseInput(CourseInputs& inputs, std::string_view name, long double value);

} // namespace tervox::course
