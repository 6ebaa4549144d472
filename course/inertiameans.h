#pragma once

#include "course/dynamics.h"

namespace tervox::course {

// The means over the cycle of the reciprocating masses' inertia force Pj and of its
// torque Pj·sin(φ + β)/cos β·R: inertia does no net work over a cycle, so both vanish
// (the kinematics' cosines sum to nothing over whole periods). What is left is the
// integrator's error: a check of the trapezoids the mean torque is taken with.
struct InertiaMeans {
    long double force = 0;  // N
    long double torque = 0; // N·m
};

InertiaMeans MeanInertiaTerms(const Dynamics& dynamics, const Kinematics& kinematics);

} // namespace tervox::course
