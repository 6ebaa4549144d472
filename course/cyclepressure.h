#pragma once

#include "course/kinematics.h"
#include "course/ratedpoint.h"

#include <vector>

namespace tervox::course {

// The pressure in the cylinder over the cycle, φ from 0 (TDC at the start of intake) to
// 720°, with the value just before and just after each angle: the theoretical diagram
// jumps at the dead centres (pr to pa at 0 and 720, pc to pz at 360, pb to pr at 540),
// and forces, torques and areas need the side they are taken from.
struct PressurePoint {
    long double phi = 0;    // degrees
    long double before = 0; // MPa, the limit from smaller angles
    long double after = 0;  // MPa, the limit from larger angles
};

struct PressureCurve {
    std::vector<PressurePoint> points; // at the kinematics' angles
    // ∫p dV over the whole cycle divided by Vh (trapezoids in V, each side of a jump
    // with its own limit), MPa. The intake and exhaust lines are in it: it is the
    // indicated work the crank receives, pumping loop included.
    long double meanIndicated = 0;
};

// V/Vc at crank angle phi: 1 + (ε − 1)·Sx/S, from the piston's travel.
calc::Ext RelativeVolume(const RatedPoint& rated, long double rodRatio, long double phi);
// The same from a point of the kinematics' table (its travel already computed).
calc::Ext RelativeVolume(const RatedPoint& rated, const Kinematics& kinematics,
                         const KinematicsPoint& point);

// The theoretical diagram at crank angle phi (degrees, 0…720), as the thermal
// calculation constructs it: intake at pa, compression p = pc·(Vc/V)^n1, combustion at
// TDC (gasoline at constant volume to pz; Diesel to pz then at constant pressure up to
// Vz = ρ·Vc), expansion p = pz·(Vz/V)^n2, release to pr at BDC, exhaust at pr.
PressurePoint TheoreticalPressureAt(const RatedPoint& rated, long double rodRatio, long double phi);
// The same at a point of the kinematics' table.
PressurePoint TheoreticalPressureAt(const RatedPoint& rated, const Kinematics& kinematics,
                                    const KinematicsPoint& point);

// Throws CourseInputError where the run gives no diagram: ε not above 1, a pressure
// not positive, ρ outside 1…ε.
void RequireDrawableCycle(const RatedPoint& rated);

PressureCurve TheoreticalPressureCurve(const RatedPoint& rated, const Kinematics& kinematics);

// The mean indicated pressure of a curve's points (at the kinematics' angles, one
// each) by the area they enclose (see PressureCurve::meanIndicated).
long double MeanIndicatedPressure(const RatedPoint& rated, const Kinematics& kinematics,
                                  const std::vector<PressurePoint>& points);

// True at 0, 180, 360, 540 and 720 (within rounding of the angle's steps).
bool IsDeadCentre(long double phi);

} // namespace tervox::course
