#pragma once

namespace tervox::calc {

// The constants the method names by a symbol, in the units its formulas use: the
// core computes with them and the note shows them by name.
inline constexpr long double kAirGasConstant = 287;           // J/(kg·K), of air
inline constexpr long double kIncompleteCombustionLoss = 114; // MJ per kmol of missing air

} // namespace tervox::calc
