#include "course/dynamicssection.h"

namespace tervox::course {

DynamicsSection ComputeDynamicsSection(const RatedPoint& rated, const Kinematics& k,
                                       const CourseInputs& in) {
    DynamicsSection s;
    s.theoretical = TheoreticalPressureCurve(rated, k);
    s.rounded = ComputeRoundedDiagram(rated, k, in.rounded);
    Dynamics fromTheory = ComputeDynamics(rated, k, s.theoretical, in.dynamics);
    Dynamics fromRounded = ComputeDynamics(rated, k, s.rounded.curve, in.dynamics);
    s.checks.push_back(CheckMeanTorque(rated, k, fromTheory, false));
    s.checks.push_back(CheckMeanTorque(rated, k, fromRounded, true));
    s.roundedPressure = in.dynamics.roundedPressure;
    s.dynamics = in.dynamics.roundedPressure ? std::move(fromRounded) : std::move(fromTheory);
    return s;
}

} // namespace tervox::course
