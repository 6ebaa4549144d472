#pragma once

#include "calc/ext.h"

#include <vector>

namespace tervox::course {

// A piecewise cubic through knots (x strictly increasing) that keeps the data's
// monotonicity between knots (Fritsch–Carlson): no overshoot where the data rise or fall,
// a flat tangent at a local extremum of the data. The rounded indicator diagram joins
// its characteristic points with it, so the rounding is fixed rather than drawn by hand.
class MonotoneCubic {
public:
    struct Knot {
        calc::Ext x, y;
    };
    // Needs two knots or more with x strictly increasing; the caller guarantees it.
    explicit MonotoneCubic(std::vector<Knot> knots);

    // The value at x within [first x, last x]; outside, the nearest end's value.
    calc::Ext operator()(calc::Ext x) const;

private:
    std::vector<Knot> m_knots;
    std::vector<calc::Ext> m_slopes; // dy/dx at each knot
};

} // namespace tervox::course
