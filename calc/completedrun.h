#pragma once

#include "calc/calcstate.h"
#include "calc/enginetype.h"

namespace tervox::calc {

// A run that completed, with the engine type it ran for: the calculation state does
// not keep the type, and a later run that stops must not change what was completed.
struct CompletedRun {
    EngineType type = EngineType::Diesel;
    CalcState state;
};

} // namespace tervox::calc
