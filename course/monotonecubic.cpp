#include "course/monotonecubic.h"

#include <algorithm>
#include <cmath>

namespace tervox::course {

namespace {
using calc::Ext;
} // namespace

MonotoneCubic::MonotoneCubic(std::vector<Knot> knots) : m_knots(std::move(knots)) {
    const std::size_t n = m_knots.size();
    std::vector<Ext> secant(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k)
        secant[k] = (m_knots[k + 1].y - m_knots[k].y) / (m_knots[k + 1].x - m_knots[k].x);
    m_slopes.assign(n, Ext(0));
    m_slopes[0] = secant[0];
    m_slopes[n - 1] = secant[n - 2];
    for (std::size_t k = 1; k + 1 < n; ++k) {
        // A change of direction or a flat step: a flat tangent keeps both sides monotone.
        if (secant[k - 1].value() * secant[k].value() <= 0)
            m_slopes[k] = Ext(0);
        else
            m_slopes[k] = (secant[k - 1] + secant[k]) / Ext(2);
    }
    // Fritsch–Carlson: where a tangent is more than three times the secant the cubic
    // would overshoot; scale the pair back onto the circle of radius 3.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (secant[k].value() == 0) {
            m_slopes[k] = Ext(0);
            m_slopes[k + 1] = Ext(0);
            continue;
        }
        const Ext a = m_slopes[k] / secant[k];
        const Ext b = m_slopes[k + 1] / secant[k];
        if (a.value() < 0)
            m_slopes[k] = Ext(0);
        if (b.value() < 0)
            m_slopes[k + 1] = Ext(0);
        const Ext r2 = a * a + b * b;
        if (r2.value() > 9) {
            const Ext t = Ext(3) / Ext(std::sqrt(r2.value()));
            m_slopes[k] = (t * a) * secant[k];
            m_slopes[k + 1] = (t * b) * secant[k];
        }
    }
}

Ext MonotoneCubic::operator()(Ext x) const {
    if (x.value() <= m_knots.front().x.value())
        return m_knots.front().y;
    if (x.value() >= m_knots.back().x.value())
        return m_knots.back().y;
    const auto after =
        std::upper_bound(m_knots.begin(), m_knots.end(), x.value(),
                         [](long double v, const Knot& k) { return v < k.x.value(); });
    const std::size_t k = static_cast<std::size_t>(after - m_knots.begin()) - 1;
    const Knot& lo = m_knots[k];
    const Knot& hi = m_knots[k + 1];
    const Ext h = hi.x - lo.x;
    const Ext t = (x - lo.x) / h;
    const Ext t2 = t * t;
    const Ext t3 = t2 * t;
    // Cubic Hermite basis.
    const Ext h00 = (Ext(2) * t3 - Ext(3) * t2) + Ext(1);
    const Ext h10 = (t3 - Ext(2) * t2) + t;
    const Ext h01 = Ext(3) * t2 - Ext(2) * t3;
    const Ext h11 = t3 - t2;
    return ((h00 * lo.y + (h10 * h) * m_slopes[k]) + h01 * hi.y) + (h11 * h) * m_slopes[k + 1];
}

} // namespace tervox::course
