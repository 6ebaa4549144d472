/*
 * Throws the FloatingPointError that stops a run, with the fixed message the user sees for each
 * fault.
 */
#include "calc/ext.h"

namespace tervox::calc {

void RaiseDivisionByZero() {
    throw FloatingPointError("Floating point division by zero");
}
void RaiseInvalidOperation() {
    throw FloatingPointError("Invalid floating point operation");
}
void RaiseOverflow() {
    throw FloatingPointError("Floating point overflow");
}

void RaiseFaultFor(long double result) {
    // Only an infinity is an overflow; any other value is invalid.
    if (std::isinf(result))
        RaiseOverflow();
    RaiseInvalidOperation();
}

} // namespace tervox::calc
