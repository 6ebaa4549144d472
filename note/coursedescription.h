#pragma once

#include "note/notedescription.h"

#include <vector>

namespace tervox::note {

// The quantities of the course sections after the kinematics that one formula gives
// (the rest are tables over the crank angle), each written as the course stage
// computes it. The values are the stages' own: the note puts them beside the formula.

// pc″ = k_c″·pc, pz″ = k_z″·pz, and the area's deviation (pi,F/pi − 1)·100.
std::vector<NoteRowDescription> DescribeRoundedDiagram();
// The piston area and the reduced masses mj = (m′п + 0,275·m′ш)·Fп,
// mR = (m′к + 0,725·m′ш)·Fп [S14].
std::vector<NoteRowDescription> DescribeMasses();
// The effective torque from the mean torque, Me,dyn = Mср·ηm, the rated one
// 3·10⁴·Ne/(π·n), and their deviation.
std::vector<NoteRowDescription> DescribeMeanTorque();
// J0 = ΔE/(δ·ω²) [S26], Jм = k·J0 [S29], and the work of a cycle Mср·4π [S27].
std::vector<NoteRowDescription> DescribeFlywheel();

} // namespace tervox::note
