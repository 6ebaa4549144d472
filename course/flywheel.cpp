#include "course/flywheel.h"

#include "course/shownvalue.h"

#include <cmath>
#include <numbers>

namespace tervox::course {

namespace {
using calc::Ext;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegree = kPi / 180;
} // namespace

std::array<InputDefault, 2> FlywheelDefaults() {
    return {{{"fw_delta", 0.02L, ""}, {"fw_share", 0.80L, "S29"}}};
}

Flywheel ComputeFlywheel(const std::vector<TorquePoint>& summed, long double omega,
                         const FlywheelInputs& in) {
    if (!(in.irregularity > 0 && in.irregularity < 1))
        throw CourseInputError("the cyclic irregularity δ = " + Shown(in.irregularity) +
                               " is not between 0 and 1");
    if (!(in.share > 0 && in.share <= 1))
        throw CourseInputError("the flywheel's share " + Shown(in.share) +
                               " of the rotating inertia is not within 0 to 1");
    if (summed.size() < 2 || !(omega > 0))
        throw CourseInputError("the flywheel needs the summed torque over a firing interval "
                               "and a positive speed");
    Flywheel f;
    // The mean by trapezoids over the interval, then W by the same trapezoids, so that
    // W returns to zero at the interval's end.
    const Ext span = Ext(summed.back().phi - summed.front().phi) * Ext(kDegree);
    Ext area(0);
    for (std::size_t s = 1; s < summed.size(); ++s)
        area = area + ((Ext(summed[s - 1].M) + Ext(summed[s].M)) / Ext(2)) *
                          (Ext(summed[s].phi - summed[s - 1].phi) * Ext(kDegree));
    const Ext mean = area / span;
    Ext W(0), least(0), most(0);
    f.work.reserve(summed.size());
    f.work.push_back({summed.front().phi, 0});
    for (std::size_t s = 1; s < summed.size(); ++s) {
        const Ext dphi = Ext(summed[s].phi - summed[s - 1].phi) * Ext(kDegree);
        W = W + (((Ext(summed[s - 1].M) + Ext(summed[s].M)) / Ext(2)) - mean) * dphi;
        f.work.push_back({summed[s].phi, W.value()});
        if (W.value() < least.value()) {
            least = W;
            f.phiAtMin = summed[s].phi;
        }
        if (W.value() > most.value()) {
            most = W;
            f.phiAtMax = summed[s].phi;
        }
    }
    const Ext excess = most - least;
    const Ext inertia = excess / (Ext(in.irregularity) * (Ext(omega) * Ext(omega)));
    f.excessWork = excess.value();
    f.inertia = inertia.value();
    f.flywheelInertia = (Ext(in.share) * inertia).value();
    f.mean = mean.value();
    f.cycleWork = ((mean * Ext(4)) * Ext(kPi)).value();
    return f;
}

} // namespace tervox::course
