#pragma once

#include "calc/combustionestimate.h"
#include "calc/indicatordiagram.h"
#include "note/noteformula.h"

namespace tervox::note {

// The values of a completed run as the note names them: the inputs, delta and the fuel
// constants as the run read them, every result as the run stored it, r_total formed
// as the run formed it for its report, and, with an estimate that has a solution, its
// figures (zero otherwise, and without one).
NoteValues ValuesOfRun(const calc::CompletedRun& run,
                       const calc::CombustionEstimate* estimate = nullptr);

} // namespace tervox::note
