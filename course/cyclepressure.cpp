#include "course/cyclepressure.h"

#include "calc/powerext.h"
#include "course/courseinputerror.h"
#include "course/shownvalue.h"

#include <cmath>

namespace tervox::course {

namespace {
using calc::Ext;
using calc::PowerExt;

PressurePoint Both(long double phi, Ext p) {
    return {phi, p.value(), p.value()};
}

Ext VolumeOfShare(const RatedPoint& rated, Ext travelShare) {
    return Ext(1) + (rated.eps - Ext(1)) * travelShare;
}

// The theoretical pressure at phi, the volume there given as V/Vc (read only within
// the compression and expansion strokes).
PressurePoint PressureAtVolume(const RatedPoint& r, long double phi, Ext v);
} // namespace

bool IsDeadCentre(long double phi) {
    return std::fabs(phi - 180 * std::round(phi / 180)) < 1e-9L;
}

Ext RelativeVolume(const RatedPoint& rated, long double rodRatio, long double phi) {
    // Sx/S with R = 1/2: the travel as a share of the stroke.
    const Ext share(PistonTravel(0.5L, rodRatio, phi));
    return VolumeOfShare(rated, share);
}

Ext RelativeVolume(const RatedPoint& rated, const Kinematics& k, const KinematicsPoint& point) {
    return VolumeOfShare(rated, Ext(point.Sx) / (Ext(2) * Ext(k.R)));
}

void RequireDrawableCycle(const RatedPoint& rated) {
    if (!(rated.eps.value() > 1))
        throw CourseInputError("the compression ratio " + Shown(rated.eps.value()) +
                               " is not above 1: there is no cycle to draw");
    for (const Ext p : {rated.pa, rated.pc, rated.pz, rated.pb, rated.pr})
        if (!(p.value() > 0))
            throw CourseInputError("a pressure of the cycle (pa, pc, pz, pb, pr) is " +
                                   Shown(p.value(), calc::Unit::MPa) + ", not positive");
    if (!(rated.rho.value() >= 1 && rated.rho.value() < rated.eps.value()))
        throw CourseInputError("the pre-expansion ratio " + Shown(rated.rho.value()) +
                               " is not between 1 and the compression ratio");
}

PressurePoint TheoreticalPressureAt(const RatedPoint& r, long double rodRatio, long double phi) {
    const bool inCylinderStrokes = phi > 180 && phi < 540 && !IsDeadCentre(phi);
    return PressureAtVolume(r, phi, inCylinderStrokes ? RelativeVolume(r, rodRatio, phi) : Ext(1));
}

PressurePoint TheoreticalPressureAt(const RatedPoint& r, const Kinematics& k,
                                    const KinematicsPoint& point) {
    return PressureAtVolume(r, point.phi, RelativeVolume(r, k, point));
}

namespace {
PressurePoint PressureAtVolume(const RatedPoint& r, long double phi, Ext v) {
    if (IsDeadCentre(phi)) {
        switch (static_cast<int>(std::round(phi / 180)) % 4) {
        case 0:
            return {phi, r.pr.value(), r.pa.value()}; // end of exhaust, start of intake
        case 1: {
            // The compression polytrope through c leaves Va at pc/ε^n1 (φ1·pa): the
            // step at BDC encloses no area.
            const Ext start = r.pc / PowerExt(r.eps, r.n1);
            return {phi, r.pa.value(), start.value()};
        }
        case 2:
            return {phi, r.pc.value(), r.pz.value()}; // combustion at TDC
        default:
            return {phi, r.pb.value(), r.pr.value()}; // release at BDC
        }
    }
    if (phi < 180 || phi > 540)
        return Both(phi, phi < 180 ? r.pa : r.pr);
    if (phi < 360)
        return Both(phi, r.pc / PowerExt(v, r.n1));
    // Diesel: pz held until V = ρ·Vc, then the expansion from there.
    if (v.value() <= r.rho.value())
        return Both(phi, r.pz);
    return Both(phi, r.pz / PowerExt(v / r.rho, r.n2));
}
} // namespace

PressureCurve TheoreticalPressureCurve(const RatedPoint& rated, const Kinematics& k) {
    RequireDrawableCycle(rated);
    PressureCurve curve;
    curve.points.reserve(k.points.size());
    for (const KinematicsPoint& kp : k.points)
        curve.points.push_back(TheoreticalPressureAt(rated, k, kp));
    curve.meanIndicated = MeanIndicatedPressure(rated, k, curve.points);
    return curve;
}

long double MeanIndicatedPressure(const RatedPoint& rated, const Kinematics& k,
                                  const std::vector<PressurePoint>& points) {
    // In units of Vc: ∫p d(V/Vc) / (ε − 1) = ∫p dV / Vh.
    Ext work(0);
    // The points stand at the kinematics' angles.
    Ext vPrev = RelativeVolume(rated, k, k.points.front());
    for (std::size_t s = 1; s < points.size(); ++s) {
        const Ext v = RelativeVolume(rated, k, k.points[s]);
        const Ext pMean = (Ext(points[s - 1].after) + Ext(points[s].before)) / Ext(2);
        work = work + pMean * (v - vPrev);
        vPrev = v;
    }
    return (work / (rated.eps - Ext(1))).value();
}

} // namespace tervox::course
