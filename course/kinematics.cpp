#include "course/kinematics.h"

#include "course/shownvalue.h"
#include "text/readingtext.h"

#include <cmath>
#include <numbers>

namespace tervox::course {

namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegree = kPi / 180;
} // namespace

long double PistonTravel(long double R, long double lambda, long double phi) {
    const long double a = phi * kDegree;
    return R * ((1 - std::cos(a)) + (lambda / 4) * (1 - std::cos(2 * a)));
}

std::array<InputDefault, 2> KinematicsDefaults() {
    return {{{"rod_ratio", 0.28L, ""}, {"kin_step", 1, ""}}};
}

Kinematics ComputeKinematics(long double strokeMm, long double speed, const KinematicsInputs& in) {
    const long double lambda = in.rodRatio;
    if (!(lambda > 0 && lambda < 1))
        throw CourseInputError("the rod ratio λ = R/Lш = " + text::ReadingText(lambda, ".") +
                               " is not between 0 and 1");
    const long double steps = 720 / in.stepDegrees;
    if (!(in.stepDegrees > 0) || !(steps >= 1) || std::floor(steps) != steps || steps > 720000)
        throw CourseInputError("the step " + Shown(in.stepDegrees, calc::Unit::Degree) +
                               " does not divide the cycle's " + Shown(720, calc::Unit::Degree) +
                               " into whole steps");
    if (!(strokeMm > 0) || !(speed > 0))
        throw CourseInputError("the stroke and the speed must be positive");

    Kinematics k;
    k.R = strokeMm / 2000;      // m, half the stroke
    k.omega = kPi * speed / 30; // rad/s
    k.rodRatio = lambda;
    const long double R = k.R, w = k.omega;
    for (long double s = 0; s <= steps; ++s) {
        const long double phi = s * in.stepDegrees;
        const long double a = phi * kDegree;
        KinematicsPoint p;
        p.phi = phi;
        p.Sx = PistonTravel(R, lambda, phi);
        p.v = (w * R) * (std::sin(a) + (lambda / 2) * std::sin(2 * a));
        p.j = (w * w * R) * (std::cos(a) + lambda * std::cos(2 * a));
        p.beta = std::asin(lambda * std::sin(a)) / kDegree;
        k.points.push_back(p);
    }
    const long double rw2 = w * w * R;
    k.jMax = rw2 * (1 + lambda);
    if (lambda > 0.25L) {
        // cos φ = −1/(4λ): below the value at BDC.
        k.phiAtJMin = std::acos(-1 / (4 * lambda)) / kDegree;
        k.jMin = -rw2 * (lambda + 1 / (8 * lambda));
    } else {
        k.phiAtJMin = 180;
        k.jMin = -rw2 * (1 - lambda);
    }
    // jп = 0: 2λ·cos²φ + cos φ − λ = 0, the root with |cos φ| ≤ 1.
    const long double c = (std::sqrt(1 + 8 * lambda * lambda) - 1) / (4 * lambda);
    const long double phiV = std::acos(c);
    k.phiAtVMax = phiV / kDegree;
    k.vMax = (w * R) * (std::sin(phiV) + (lambda / 2) * std::sin(2 * phiV));
    k.meanSpeed = 2 * R * w / kPi;
    return k;
}

} // namespace tervox::course
