#include "course/speedcharacteristic.h"

#include "course/shownvalue.h"
#include "course/wholecount.h"
#include "text/readingtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tervox::course {

namespace {

using calc::Ext;

constexpr calc::Unit kPerMinute = calc::Unit::PerMinute;
constexpr long double kPi = std::numbers::pi_v<long double>;
// Coefficient sets must give back the rated point to within this: a few units in the
// last place of an extended sum.
constexpr long double kIdentitySlack = 1e-15L;

} // namespace

SpeedCharacteristicInputs DefaultSpeedCharacteristicInputs(calc::EngineType type,
                                                           long double ratedSpeed) {
    SpeedCharacteristicInputs in;
    if (type == calc::EngineType::Diesel) {
        in.a = 0.5L; // [S3]: A1 = 0.5, A2 = 1.5 for a diesel
        in.b = 1.5L;
        in.nMax = ratedSpeed; // a governed diesel ends at n_N (assumed)
    } else {
        in.nMax = 1.1L * ratedSpeed; // 10…20 % above n_N without a limiter [S3]
    }
    return in;
}

std::array<InputDefault, 9> SpeedCharacteristicDefaults(calc::EngineType type,
                                                        long double ratedSpeed) {
    const SpeedCharacteristicInputs d = DefaultSpeedCharacteristicInputs(type, ratedSpeed);
    const bool diesel = type == calc::EngineType::Diesel;
    return {{{"esc_a", d.a, diesel ? "S3" : "S1, S2, S3, S4"},
             {"esc_b", d.b, diesel ? "S3" : "S1, S2, S3, S4"},
             {"esc_c", d.c, diesel ? "S3" : "S1, S2, S3, S4"},
             {"esc_ge1", d.ge1, "S1"},
             {"esc_ge2", d.ge2, "S1"},
             {"esc_ge3", d.ge3, "S1"},
             {"n_min", d.nMin, "S3"},
             {"n_max", d.nMax, diesel ? "" : "S3"},
             {"esc_intervals", static_cast<long double>(d.intervals), "S3"}}};
}

SpeedPoint SpeedPointAt(const RatedPoint& rated, const SpeedCharacteristicInputs& in,
                        long double speed) {
    const Ext n(speed);
    const Ext r = n / rated.n;
    // Leiderman's law, term by term in the order written.
    const Ext Ne = rated.Ne * (((Ext(in.a) * r) + (Ext(in.b) * r) * r) - ((Ext(in.c) * r) * r) * r);
    // Me = 3·10⁴·Ne/(π·n): the power over the angular speed, N·m from kW.
    const Ext Me = (Ext(30000) * Ne) / (Ext(kPi) * n);
    const Ext ge = rated.ge * ((Ext(in.ge1) - Ext(in.ge2) * r) + (Ext(in.ge3) * r) * r);
    const Ext Gt = (ge * Ne) * Ext(0.001L);
    // The rated point's relation Ne = pe·Vh·n·i/120 solved for pe (four-stroke).
    const Ext pe = (Ne * Ext(120)) / ((rated.Vh * n) * rated.i);
    // The losses at the piston speed of the computed stroke (the rated point's own
    // law, pm = b·vp + a).
    const Ext vp = (rated.S * n) * Ext(1.0L / 30000);
    const Ext pm = rated.b * vp + rated.a;
    const Ext pi = pe + pm;
    const Ext etaM = pe / pi;
    // ηv = pe·l0·α·ge/(3600·ρ0): the rated point's ηi, gi and ge relations with Hu and pi
    // eliminated.
    const Ext etaV = (((pe * rated.l0) * rated.alpha) * ge) / (Ext(3600) * rated.ro0);
    return {speed,      Ne.value(), Me.value(), pe.value(),   ge.value(),  Gt.value(),
            vp.value(), pm.value(), pi.value(), etaM.value(), etaV.value()};
}

SpeedCharacteristic ComputeSpeedCharacteristic(const RatedPoint& rated,
                                               const SpeedCharacteristicInputs& in) {
    RequireWholeCylinderCount(rated.i.value());
    const long double nN = rated.n.value();
    if (!(nN > 0))
        throw CourseInputError("the rated speed n = " + Shown(nN, kPerMinute) + " is not positive");
    if (std::fabs((in.a + in.b - in.c) - 1) > kIdentitySlack)
        throw CourseInputError(
            "the power law's coefficients give a + b − c = " + Shown(in.a + in.b - in.c) +
            ", not 1: the characteristic would miss the rated power at n_N");
    if (std::fabs((in.ge1 - in.ge2 + in.ge3) - 1) > kIdentitySlack)
        throw CourseInputError("the fuel-consumption law's coefficients give ge1 − ge2 + ge3 = " +
                               Shown(in.ge1 - in.ge2 + in.ge3) +
                               ", not 1: the characteristic would miss the rated ge at n_N");
    if (!(in.nMin > 0))
        throw CourseInputError("the lowest speed n_min = " + Shown(in.nMin, kPerMinute) +
                               " is not positive");
    if (!(in.nMin <= nN && nN <= in.nMax))
        throw CourseInputError("the speed range " + Shown(in.nMin) + "…" +
                               Shown(in.nMax, kPerMinute) + " does not include the rated speed " +
                               Shown(nN, kPerMinute));
    if (!(in.nMin < in.nMax))
        throw CourseInputError("the speed range " + Shown(in.nMin) + "…" +
                               Shown(in.nMax, kPerMinute) + " is empty");
    if (in.intervals < 1 || in.intervals > 1000)
        throw CourseInputError("the number of speed steps " + std::to_string(in.intervals) +
                               " is not between 1 and 1000");
    if (!(in.c > 0))
        throw CourseInputError("the power law's c = " + Shown(in.c) +
                               " is not positive: the power would grow without bound");

    SpeedCharacteristic out;
    // Equal steps from n_min to the rated speed [S3: 6…8 intervals up to n_N], then on
    // at the same step to n_max.
    std::vector<long double> speeds;
    const long double step = (nN - in.nMin) / in.intervals;
    for (int k = 0; k < in.intervals; ++k)
        speeds.push_back(in.nMin + step * k);
    speeds.push_back(nN);
    for (long double n = nN + step; step > 0 && n < in.nMax; n += step)
        speeds.push_back(n);
    if (in.nMax > nN)
        speeds.push_back(in.nMax);
    for (const long double n : speeds)
        out.points.push_back(SpeedPointAt(rated, in, n));

    // Me ∝ a + b·r − c·r²: its maximum at r = b/(2c), or at the nearer end of the range.
    const long double rPeak = std::clamp(in.b / (2 * in.c), in.nMin / nN, in.nMax / nN);
    const SpeedPoint peak = SpeedPointAt(rated, in, rPeak * nN);
    out.MeMax = peak.Me;
    out.nAtMeMax = peak.n;
    out.MeRated = SpeedPointAt(rated, in, nN).Me;
    out.adaptability = (calc::Ext(out.MeMax) / calc::Ext(out.MeRated)).value();
    return out;
}

} // namespace tervox::course
