/*
 * Turns an axis span into a step, decimals, tick values and label text. NiceStep picks the step,
 * DecimalsFor the decimals its labels need, and LinearTicks the tick values. PlotNumber and
 * PlotNumberSignificant then write each label with the caller's separator and a true minus.
 */
#include "plot/plotscale.h"

#include <algorithm>
#include <cmath>

namespace tervox::plot {

double NiceStep(double span, int count) {
    // A zero, negative, NaN or infinite span takes step 1 without reaching the logarithm.
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    // Span 37 in 5 parts gives raw 7.4, norm 7.4 and step 10, while span 12 gives raw 2.4 and step
    // 2.
    const double nice = norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10;
    return nice * magnitude;
}

int DecimalsFor(double step) {
    // The 1e-9 keeps a logarithm that lands a hair under an integer from flooring one lower, so
    // step 0.1 gets 1 decimal, 0.2 also 1, and 5 none.
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

namespace {

// Qt's C-locale number text with the separator given and a true minus.
QString Localised(QString text, const QString& decimalSeparator) {
    if (decimalSeparator != QLatin1String("."))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

} // namespace

QString PlotNumber(double value, int decimals, const QString& decimalSeparator) {
    return Localised(QString::number(value, 'f', decimals), decimalSeparator);
}

QString PlotNumberSignificant(double value, int digits, const QString& decimalSeparator) {
    return Localised(QString::number(value, 'g', digits), decimalSeparator);
}

std::vector<double> LinearTicks(double low, double high, double step, std::size_t limit) {
    std::vector<double> ticks;
    for (double v = std::ceil(low / step - 1e-9) * step;
         v <= high + step * 1e-9 && ticks.size() < limit; v += step)
        ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    return ticks;
}

} // namespace tervox::plot
