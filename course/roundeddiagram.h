#pragma once

#include "course/courseinputerror.h"
#include "course/cyclepressure.h"

#include <array>
#include <vector>

namespace tervox::course {

// The rounded (actual) indicator diagram: the theoretical cycle with its corners taken
// off where the valves and the combustion act over a span of crank angle. The events
// are placed by crank angle (their volume follows from the piston's travel), the
// pressures at TDC and at the peak are set by ratios, and a monotone cubic in (φ, p)
// joins them to the theoretical curve, which it keeps outside the rounded spans:
//   r′ intake opens (on the exhaust line), a′ exhaust closes (on the intake line);
//   a″ intake closes, c′ spark or injection (on the compression curve);
//   c″ at combustion TDC, pc″ = k_c2·pc; zд the actual peak, pzд = k_z·pz at phi_zd;
//   b′ exhaust opens (on the expansion curve); b″ at BDC, midway between pb and pa
//   ("between b and a" [S6]; the midpoint is assumed).
// After zд the curve regains the expansion line as far past zд as zд lies past TDC,
// and after BDC the exhaust line as far past BDC as the exhaust opened before it
// (both assumed: the sources draw these joins by hand).

struct RoundedDiagramInputs {
    long double intakeOpens = 0;     // ° before TDC
    long double intakeCloses = 0;    // ° after BDC
    long double exhaustOpens = 0;    // ° before BDC
    long double exhaustCloses = 0;   // ° after TDC
    long double advance = 0;         // ignition or injection, ° before TDC
    long double compressionRise = 0; // pc″/pc
    long double peakShare = 0;       // pzд/pz
    long double peakAngle = 0;       // of zд, ° of the cycle
};

// Timing: gasoline 13/51/43/13 [S32], Diesel 20/48/48/20 [S34]; advance 30 (gasoline)
// or 20 (Diesel), assumed; pc″/pc 1.25 [S7]; pzд/pz 0.85 gasoline (assumed), 1 Diesel
// (assumed: the rounded Diesel diagram keeps pz); zд at 375 [S8, a gasoline project;
// assumed for the Diesel].
std::array<InputDefault, 8> RoundedDiagramDefaults(calc::EngineType type);
RoundedDiagramInputs DefaultRoundedDiagramInputs(calc::EngineType type);

struct CharacteristicPoint {
    const char* name;    // r′, a′, a″, c′, c″, zд, b′, b″
    long double phi = 0; // degrees of the cycle
    long double p = 0;   // MPa
};

struct RoundedDiagram {
    std::vector<CharacteristicPoint> points; // in the order of the cycle from r′
    PressureCurve curve;                     // at the kinematics' angles, no jumps
    long double pc2 = 0, pzd = 0;            // MPa
    long double Pi = 0;                      // the thermal calculation's, MPa
    // (area pressure / Pi − 1)·100: how far the rounding here lies from the one the
    // thermal calculation assumes through φi.
    long double deviationPercent = 0;
};

// Throws CourseInputError for the first input that puts an event outside its stroke,
// events out of order, or a ratio not positive; and where the run has no cycle.
RoundedDiagram ComputeRoundedDiagram(const RatedPoint& rated, const Kinematics& kinematics,
                                     const RoundedDiagramInputs& inputs);

} // namespace tervox::course
