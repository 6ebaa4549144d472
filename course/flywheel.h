#pragma once

#include "course/courseinputerror.h"
#include "course/dynamics.h"

#include <array>
#include <vector>

namespace tervox::course {

// The flywheel from the summed torque over one firing interval: the excess work ΔE,
// the largest swing of W(φ) = ∫(M − Mср) dφ (φ in radians) [S26, S27], the moment of
// inertia J0 = ΔE/(δ·ω²) that holds the speed within the cyclic irregularity δ [S26],
// and the flywheel's share of it [S29].

struct FlywheelInputs {
    long double irregularity = 0.02L; // δ (assumed, within 0.010…0.025 [S28])
    long double share = 0.80L;        // of the engine's rotating inertia [S29]
};

std::array<InputDefault, 2> FlywheelDefaults();

// The excess work W(φ) at an angle of the firing interval.
struct WorkPoint {
    long double phi = 0; // degrees within the interval
    long double W = 0;   // J
};

struct Flywheel {
    long double excessWork = 0;             // ΔE, J
    long double phiAtMin = 0, phiAtMax = 0; // degrees within the interval, where W is least/most
    long double inertia = 0;                // J0, kg·m²
    long double flywheelInertia = 0;        // Jм, kg·m²
    long double cycleWork = 0;              // Mср·4π, J
    long double mean = 0;                   // Mср over the interval, N·m
    std::vector<WorkPoint> work;            // W at each angle of the summed torque
};

// Throws CourseInputError for δ not in (0, 1), a share not in (0, 1], or fewer than
// two torque points.
Flywheel ComputeFlywheel(const std::vector<TorquePoint>& summed, long double omega,
                         const FlywheelInputs& inputs);

} // namespace tervox::course
