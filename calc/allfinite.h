#pragma once

#include <cmath>
#include <initializer_list>

namespace tervox::calc {

// Whether every value is finite. The studies of a completed run (the diagram, the
// combustion estimate) compute in plain extended arithmetic, not the run's checked
// one, and test their figures with it before they draw or solve with them.
inline bool AllFinite(std::initializer_list<long double> values) {
    for (const long double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace tervox::calc
