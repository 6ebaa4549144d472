#pragma once

#include "course/courseinputerror.h"
#include "course/ratedpoint.h"

#include <array>
#include <vector>

namespace tervox::course {

// The kinematics of the central crank mechanism over the cycle, φ from 0 (TDC at the
// start of intake) to 720°: the piston's travel Sx = R·[(1 − cos φ) + (λ/4)·(1 − cos 2φ)],
// speed vп = ωR·(sin φ + (λ/2)·sin 2φ), acceleration jп = ω²R·(cos φ + λ·cos 2φ), and the
// rod's angle β from sin β = λ·sin φ, with λ = R/Lш the rod ratio (not the pressure-rise
// ratio of the thermal calculation).

struct KinematicsInputs {
    long double rodRatio = 0.28L; // λ = R/Lш (assumed: single values 0.25…0.28 seen)
    long double stepDegrees = 1;  // of crank angle; 720 a whole number of steps
};

std::array<InputDefault, 2> KinematicsDefaults();

struct KinematicsPoint {
    long double phi = 0;  // degrees
    long double Sx = 0;   // m
    long double v = 0;    // m/s
    long double j = 0;    // m/s²
    long double beta = 0; // degrees
};

struct Kinematics {
    long double R = 0, omega = 0; // m, rad/s
    long double rodRatio = 0;     // λ the table was computed with
    std::vector<KinematicsPoint> points;
    long double jMax = 0;                // Rω²(1 + λ), at TDC
    long double jMin = 0, phiAtJMin = 0; // the least: at BDC, or at arccos(−1/(4λ)) for λ > 1/4
    long double vMax = 0, phiAtVMax = 0; // where jп = 0 in the first half-turn
    long double meanSpeed = 0;           // of |vп| over a revolution: 2R·ω/π = S·n/30000
};

// The piston's travel from TDC at crank angle phi (degrees), in the unit of R.
long double PistonTravel(long double R, long double rodRatio, long double phi);

// Throws CourseInputError for a rod ratio outside (0, 1) or a step that does not
// divide 720°.
Kinematics ComputeKinematics(long double strokeMm, long double speed,
                             const KinematicsInputs& inputs);

} // namespace tervox::course
