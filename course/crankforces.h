#pragma once

#include "calc/ext.h"

namespace tervox::course {

// The forces of one cylinder's crank mechanism at one crank angle [S8 (107)–(111)]:
//   Pг = (p − p0)·Fп, the gas over the crankcase's ambient pressure [S18];
//   Pj = −mj·jп, the reciprocating masses' inertia (negative at TDC);
//   P = Pг + Pj on the pin axis; N = P·tg β on the liner; S = P/cos β along the rod;
//   K = P·cos(φ + β)/cos β along the crank radius (toward the shaft's centre positive);
//   T = P·sin(φ + β)/cos β tangential (positive in the direction of rotation);
//   and the cylinder's torque M = T·R.
struct CrankGeometry {
    calc::Ext pistonArea;        // Fп, m²
    calc::Ext reciprocatingMass; // mj, kg
    calc::Ext p0;                // ambient pressure, MPa
    calc::Ext R;                 // crank radius, m
};

struct CrankForces {
    long double Pg = 0, Pj = 0, P = 0, N = 0, S = 0, K = 0, T = 0; // N
    long double M = 0;                                             // N·m
};

// phi and beta in degrees, p in MPa, j in m/s².
CrankForces ForcesAt(const CrankGeometry& geometry, long double phi, long double beta,
                     long double p, long double j);

} // namespace tervox::course
