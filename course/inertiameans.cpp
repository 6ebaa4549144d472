#include "course/inertiameans.h"

#include <cmath>
#include <numbers>

namespace tervox::course {

namespace {
using calc::Ext;
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;
} // namespace

InertiaMeans MeanInertiaTerms(const Dynamics& d, const Kinematics& k) {
    if (d.points.size() < 2)
        return {};
    // Trapezoids at the table's even steps, as the mean torque is taken.
    Ext force(0), torque(0);
    Ext lastForce(0), lastTorque(0);
    for (std::size_t s = 0; s < d.points.size(); ++s) {
        const DynamicsPoint& p = d.points[s];
        const Ext Pj(p.after.Pj);
        const Ext Mj =
            ((Pj * Ext(std::sin((p.phi + p.beta) * kDegree))) / Ext(std::cos(p.beta * kDegree))) *
            Ext(k.R);
        if (s > 0) {
            force = force + (lastForce + Pj) / Ext(2);
            torque = torque + (lastTorque + Mj) / Ext(2);
        }
        lastForce = Pj;
        lastTorque = Mj;
    }
    const Ext steps(static_cast<long double>(d.points.size() - 1));
    return {(force / steps).value(), (torque / steps).value()};
}

} // namespace tervox::course
