#pragma once

#include "calc/cycleresults.h"
#include "calc/engineinput.h"
#include "calc/enginetype.h"
#include "calc/entrywriter.h"
#include "calc/fuelproperties.h"

namespace tervox::calc {

// The four computing stages of a run, in their order. Each stores its quantities in
// the results and hands each to the writer right after computing it, except three
// pairs computed together: Pb and Tb, Pe and eta_m, ge and Gt. Both of a pair are
// computed before either is stored; then both are stored, the first is written and
// then the second. An arithmetic fault throws FloatingPointError with nothing of the
// failing quantity stored: a fault in the second of a pair leaves neither of the pair
// stored nor written, and a writer that fails on the first of a pair leaves both
// stored, neither written.
//
// Evaluation order. C++ leaves the order of the two operands of an arithmetic
// operator open (GCC often computes the right one first), and the first operand
// that faults decides the message that stops the run. So wherever both operands of
// one operation can fault, each is computed into a named local, in the textbook's
// order, and the operation combines the locals. A chain such as a * b * c is no such
// case: it groups ((a * b) * c), and only its left operands compute.

// Air, fresh charge, combustion products and their fractions, mu0.
void ComputeChargeAndProducts(EngineType type, const EngineInput& in, const FuelProperties& fuel,
                              CycleResults& r, EntryWriter& out);

// Intake density, residual gases, end of intake, filling, end of compression.
void ComputeGasExchange(const EngineInput& in, CycleResults& r, EntryWriter& out);

// Incomplete-combustion loss, working-mixture heating value, molecular change,
// the user's combustion state, end of expansion, residual-gas temperature check.
void ComputeCombustionAndExpansion(EngineType type, const EngineInput& in,
                                   const FuelProperties& fuel, CycleResults& r, EntryWriter& out);

// Mean pressures, efficiencies, fuel consumption, displacement, bore, stroke,
// piston speed.
void ComputePerformanceAndSizing(EngineType type, const EngineInput& in, const FuelProperties& fuel,
                                 CycleResults& r, EntryWriter& out);

} // namespace tervox::calc
