#pragma once

#include "course/crankforces.h"
#include "course/roundeddiagram.h"

#include <array>
#include <vector>

namespace tervox::course {

// The dynamics of the crank mechanism over the cycle: the gas force from the cylinder's
// pressure (the theoretical diagram by default, as [S14] does, or the rounded one), the
// masses reduced from specific masses per piston area (mj = mп + 0.275·mш reciprocating,
// mR = mк + 0.725·mш rotating [S14]), the forces of ForcesAt at every angle (both sides
// of a dead centre where the pressure jumps), the torque of i cylinders firing evenly
// every 720/i degrees, and the mean torque's check against the rated Me. Inertia does
// no net work over a cycle, so the mean torque is the indicated one; times ηm it is the
// effective torque the thermal calculation claims. No tolerance for that check is on
// record: the deviation is reported, not judged.

struct DynamicsInputs {
    bool roundedPressure = false; // the rounded diagram's pressure instead of the theoretical
    long double pistonMass = 0;   // m′п, specific, kg/m²
    long double rodMass = 0;      // m′ш, specific, kg/m²
    long double crankMass = 0;    // m′к, specific unbalanced crank throw, kg/m²
};

// The middle of [S15]'s ranges: gasoline with an aluminium piston 125 and a forged rod
// 160; car Diesel 225 and 350. The crank throw 180 [S14]. The theoretical pressure [S14].
std::array<InputDefault, 4> DynamicsDefaults(calc::EngineType type);
DynamicsInputs DefaultDynamicsInputs(calc::EngineType type);

struct DynamicsPoint {
    long double phi = 0, j = 0, beta = 0; // degrees, m/s², degrees
    long double pBefore = 0, pAfter = 0;  // MPa
    CrankForces before, after;            // the sides of a dead centre; equal elsewhere
};

// The force on the crankpin from the rod: T and K with the centrifugal force of the
// rod's crank end, as a vector in the crank's frame (the polar diagram).
struct CrankpinLoad {
    long double phi = 0;        // degrees
    long double radial = 0;     // N, K + KRш, toward the shaft's centre positive
    long double tangential = 0; // N, T
    long double magnitude = 0;  // N
    long double direction = 0;  // degrees from the crank radius toward rotation
};

struct TorquePoint {
    long double phi = 0; // degrees within one firing interval
    long double M = 0;   // N·m
};

struct Dynamics {
    long double pistonArea = 0;         // m²
    long double mj = 0, mR = 0;         // reciprocating and rotating masses, kg
    long double rodCrankEnd = 0;        // mш.к, kg
    long double PjMax = 0;              // at TDC, N
    long double KR = 0, KRrod = 0;      // centrifugal forces of mR and mш.к, N
    long double meanIndicated = 0;      // of the pressure used, by its area, MPa
    std::vector<DynamicsPoint> points;  // at the kinematics' angles
    std::vector<CrankpinLoad> crankpin; // at the same angles, the after sides
    int cylinders = 0;
    long double interval = 0;                  // 720/i, degrees
    std::vector<TorquePoint> summed;           // 0…interval
    long double MMax = 0, MMin = 0, MMean = 0; // of the summed torque, N·m
    long double MMeanCylinder = 0;             // one cylinder's over 720
    long double MeDynamic = 0;                 // MMean·ηm, N·m
    long double MeRated = 0;                   // 3·10⁴·Ne/(π·n), N·m
    long double deviationPercent = 0;          // (MeDynamic/MeRated − 1)·100
};

// The pressure the dynamics takes: the theoretical curve, or the rounded diagram's.
PressureCurve DynamicsPressure(const RatedPoint& rated, const Kinematics& kinematics,
                               const DynamicsInputs& inputs,
                               const RoundedDiagramInputs& roundedInputs);

// Throws CourseInputError for a cylinder count that is not whole, a firing interval
// that is not a whole number of the table's steps, or a specific mass not positive.
Dynamics ComputeDynamics(const RatedPoint& rated, const Kinematics& kinematics,
                         const PressureCurve& pressure, const DynamicsInputs& inputs);

} // namespace tervox::course
