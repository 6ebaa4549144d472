#pragma once

#include "calc/enginetype.h"
#include "note/noteformula.h"
#include "note/notequantity.h"

#include <vector>

namespace tervox::note {

// The calculation as the note describes it: which quantities, in which textbook
// sections, each with the formula the core evaluates for it. Every format of the
// note, and every number in it, comes from this one description.

// A quantity of the note and its formula; no formula for a quantity that is given
// (a fuel constant, the entered state at the end of combustion).
struct NoteRowDescription {
    QuantityId id;
    NoteFormula formula;
};

struct NoteSectionDescription {
    NoteText title;
    NoteText introduction; // plain text, no markup
    std::vector<NoteRowDescription> rows;
};

// The nine sections of the calculation of that engine type, the quantities in the
// order the core computes them.
std::vector<NoteSectionDescription> DescribeCalculation(calc::EngineType type);
// The second of them alone: the combustion products.
NoteSectionDescription DescribeProducts(calc::EngineType type);

// The rows of the combustion-state estimate (calc/combustionestimate.h): the heat
// capacities, the left side of the combustion equation, its root t_z, and the
// estimated Tz, pz (and rho for Diesel). The root is written for the sign of the
// equation's linear term, as the estimate solves it.
std::vector<NoteRowDescription> DescribeEstimate(calc::EngineType type, bool negativeLinearTerm);

// What the estimate section says before its rows: the method, in a sentence or two.
NoteText EstimateIntroduction(calc::EngineType type);

} // namespace tervox::note
