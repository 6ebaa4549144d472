#pragma once

#include "calc/completedrun.h"
#include "calc/ext.h"

namespace tervox::course {

// What the course sections take from the thermal calculation: the rated point as the
// run read and computed it.
struct RatedPoint {
    calc::EngineType type = calc::EngineType::Diesel;
    calc::Ext Ne;    // rated power, kW
    calc::Ext n;     // rated speed, min⁻¹
    calc::Ext ge;    // specific effective fuel consumption, g/(kW·h)
    calc::Ext Gt;    // hourly fuel consumption, kg/h
    calc::Ext etaE;  // effective efficiency
    calc::Ext Vh;    // displacement of one cylinder, dm³
    calc::Ext i;     // cylinder count, as the run read it (a real)
    calc::Ext S;     // stroke, mm
    calc::Ext a, b;  // mechanical losses: pm = b·vp + a, MPa and MPa·s/m
    calc::Ext l0;    // theoretical air, kg per kg of fuel
    calc::Ext alpha; // excess-air coefficient
    calc::Ext ro0;   // density of the fresh charge, kg/m³
    calc::Ext Hu;    // lower heating value, MJ/kg
    calc::Ext dHu;   // heat lost through incomplete combustion, MJ/kg (unclamped)
    calc::Ext Tr;    // residual-gas temperature as entered, K
    calc::Ext T0;    // ambient temperature, K
    // The cycle, for the indicator diagrams and the dynamics.
    calc::Ext pa, pc, pz, pb, pr; // MPa: end of intake, compression end, maximum, expansion end,
                                  // residual gases
    calc::Ext p0;                 // ambient pressure, MPa
    calc::Ext eps;                // compression ratio
    calc::Ext n1, n2;             // polytropic exponents of compression and expansion
    calc::Ext rho;                // pre-expansion ratio (Diesel; 1 for gasoline)
    calc::Ext Pip, Pi;            // theoretical and rounded mean indicated pressure, MPa
    calc::Ext etaM;               // mechanical efficiency
    calc::Ext D;                  // bore, mm
};

RatedPoint RatedPointOf(const calc::CompletedRun& run);

} // namespace tervox::course
