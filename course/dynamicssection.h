#pragma once

#include "course/courseinputs.h"
#include "course/torquecheck.h"

#include <vector>

namespace tervox::course {

// The dynamics as a course project's chapter gives it: the forces and torques from the
// pressure the user chose, and the mean-torque check with both pressures side by side
// (the theoretical diagram, whose check cannot close by the rounding φi stands for,
// and the rounded one, whose area answers to pi up to the interpolation).
struct DynamicsSection {
    Dynamics dynamics;               // from the chosen pressure
    bool roundedPressure = false;    // dyn_rounded: which pressure that is
    PressureCurve theoretical;       // the theoretical diagram's pressure
    RoundedDiagram rounded;          // the rounded diagram
    std::vector<TorqueCheck> checks; // theoretical, then rounded
};

// Throws what the rounded diagram and the dynamics throw (CourseInputError,
// calc::FloatingPointError).
DynamicsSection ComputeDynamicsSection(const RatedPoint& rated, const Kinematics& kinematics,
                                       const CourseInputs& inputs);

} // namespace tervox::course
