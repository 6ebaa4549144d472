#include "course/crankforces.h"

#include <cmath>
#include <numbers>

namespace tervox::course {

namespace {
using calc::Ext;
constexpr long double kDegree = std::numbers::pi_v<long double> / 180;
constexpr long double kPascalPerMPa = 1e6L;
} // namespace

CrankForces ForcesAt(const CrankGeometry& g, long double phi, long double beta, long double p,
                     long double j) {
    const long double b = beta * kDegree, pb = (phi + beta) * kDegree;
    const Ext cosBeta(std::cos(b));
    const Ext Pg = ((Ext(p) - g.p0) * Ext(kPascalPerMPa)) * g.pistonArea;
    const Ext Pj = -(g.reciprocatingMass * Ext(j));
    const Ext P = Pg + Pj;
    const Ext T = (P * Ext(std::sin(pb))) / cosBeta;
    CrankForces f;
    f.Pg = Pg.value();
    f.Pj = Pj.value();
    f.P = P.value();
    f.N = (P * Ext(std::tan(b))).value();
    f.S = (P / cosBeta).value();
    f.K = ((P * Ext(std::cos(pb))) / cosBeta).value();
    f.T = T.value();
    f.M = (T * g.R).value();
    return f;
}

} // namespace tervox::course
