#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace tervox::plot {

// A step of 1, 2 or 5 times a power of ten that cuts span into about `count` parts;
// 1 for an empty or unbounded span.
double NiceStep(double span, int count);

// How many decimals an axis label needs to tell values `step` apart.
int DecimalsFor(double step);

// A number as the plots write it, on their axes and under them: fixed with that many
// decimals, the decimal separator given and a true minus sign (U+2212), not a hyphen.
QString PlotNumber(double value, int decimals, const QString& decimalSeparator);
// The same with that many significant digits, and an exponent where the number is
// very large or very small ("1,5e+07", "2,5e−05").
QString PlotNumberSignificant(double value, int digits, const QString& decimalSeparator);

// The ticks of a linear axis: the multiples of step from low to high, either end
// taken within a billionth of a step, counted up from the lowest one by adding step.
// A tick within that tolerance of zero is exactly 0, so it is labelled "0", not
// "-0" or "1e-17". At most `limit` ticks: on a scale finer than the values' own
// precision, adding the step no longer moves a tick and the limit ends the axis.
std::vector<double> LinearTicks(double low, double high, double step, std::size_t limit);

} // namespace tervox::plot
