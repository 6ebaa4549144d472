#include "course/roundeddiagram.h"

#include "course/monotonecubic.h"
#include "course/shownvalue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tervox::course {

namespace {
using calc::Ext;

constexpr long double kSameAngle = 1e-9L;

// One timing angle, which must keep its event inside the stroke it belongs to.
void RequireWithinStroke(long double angle, const char* event, const char* stroke) {
    if (!(angle > 0 && angle < 180))
        throw CourseInputError(std::string(event) + " at " + Shown(angle, calc::Unit::Degree) +
                               " puts its point outside the " + stroke + " stroke (0 to " +
                               Shown(180, calc::Unit::Degree) + ", both excluded)");
}

void RequireOrder(long double earlier, const char* first, long double later, const char* second) {
    if (!(earlier < later))
        throw CourseInputError(std::string(first) + " (" + Shown(earlier, calc::Unit::Degree) +
                               ") does not come before " + second + " (" +
                               Shown(later, calc::Unit::Degree) + ")");
}

void Validate(const RoundedDiagramInputs& in) {
    RequireWithinStroke(in.intakeOpens, "the intake opening before TDC", "exhaust");
    RequireWithinStroke(in.exhaustCloses, "the exhaust closing after TDC", "intake");
    RequireWithinStroke(in.intakeCloses, "the intake closing after BDC", "compression");
    RequireWithinStroke(in.advance, "the ignition or injection advance", "compression");
    RequireWithinStroke(in.exhaustOpens, "the exhaust opening before BDC", "expansion");
    if (!(in.peakAngle > 360 && in.peakAngle < 540))
        throw CourseInputError("the peak's angle " + Shown(in.peakAngle, calc::Unit::Degree) +
                               " is not within the expansion stroke (" +
                               Shown(360, calc::Unit::Degree) + " to " +
                               Shown(540, calc::Unit::Degree) + ")");
    RequireOrder(180 + in.intakeCloses, "the intake closing", 360 - in.advance,
                 "the ignition or injection");
    RequireOrder(in.peakAngle, "the peak", 540 - in.exhaustOpens, "the exhaust opening");
    RequireOrder(540 + in.exhaustOpens,
                 "the exhaust's return to its line (as far past BDC as it "
                 "opened before)",
                 720 - in.intakeOpens, "the intake opening");
    if (!(in.compressionRise > 0) || !std::isfinite(in.compressionRise))
        throw CourseInputError("the ratio pc″/pc = " + Shown(in.compressionRise) +
                               " is not positive");
    if (!(in.peakShare > 0) || !std::isfinite(in.peakShare))
        throw CourseInputError("the ratio pzд/pz = " + Shown(in.peakShare) + " is not positive");
}

} // namespace

std::array<InputDefault, 8> RoundedDiagramDefaults(calc::EngineType type) {
    if (type == calc::EngineType::Gasoline)
        return {{{"phi_io", 13, "S32"},
                 {"phi_ic", 51, "S32"},
                 {"phi_eo", 43, "S32"},
                 {"phi_ec", 13, "S32"},
                 {"phi_ign", 30, ""},
                 {"k_c2", 1.25L, "S7"},
                 {"k_z", 0.85L, ""},
                 {"phi_zd", 375, "S8"}}};
    return {{{"phi_io", 20, "S34"},
             {"phi_ic", 48, "S34"},
             {"phi_eo", 48, "S34"},
             {"phi_ec", 20, "S34"},
             {"phi_ign", 20, ""},
             {"k_c2", 1.25L, "S7"},
             {"k_z", 1, ""},
             {"phi_zd", 375, ""}}};
}

RoundedDiagramInputs DefaultRoundedDiagramInputs(calc::EngineType type) {
    const auto d = RoundedDiagramDefaults(type);
    RoundedDiagramInputs in;
    in.intakeOpens = d[0].value;
    in.intakeCloses = d[1].value;
    in.exhaustOpens = d[2].value;
    in.exhaustCloses = d[3].value;
    in.advance = d[4].value;
    in.compressionRise = d[5].value;
    in.peakShare = d[6].value;
    in.peakAngle = d[7].value;
    return in;
}

RoundedDiagram ComputeRoundedDiagram(const RatedPoint& rated, const Kinematics& k,
                                     const RoundedDiagramInputs& in) {
    Validate(in);
    RequireDrawableCycle(rated);
    const long double lambda = k.rodRatio;
    const auto theoretical = [&](long double phi) {
        return TheoreticalPressureAt(rated, lambda, phi);
    };
    RoundedDiagram d;
    d.pc2 = (Ext(in.compressionRise) * rated.pc).value();
    d.pzd = (Ext(in.peakShare) * rated.pz).value();
    const long double bdc2 = ((rated.pb + rated.pa) / Ext(2)).value();
    const long double rOpen = 720 - in.intakeOpens, aClose = 180 + in.intakeCloses;
    const long double spark = 360 - in.advance, bOpen = 540 - in.exhaustOpens;
    d.points = {{"r′", rOpen, rated.pr.value()},
                {"a′", in.exhaustCloses, rated.pa.value()},
                {"a″", aClose, theoretical(aClose).after},
                {"c′", spark, theoretical(spark).after},
                {"c″", 360, d.pc2},
                {"zд", in.peakAngle, d.pzd},
                {"b′", bOpen, theoretical(bOpen).before},
                {"b″", 540, bdc2}};

    // The knots over one cycle from a′ to a′ + 720: the characteristic points, the
    // expansion and exhaust lines regained, and the theoretical curve at the table's
    // angles outside the rounded spans (r′…a′, c′…zд…the expansion line regained,
    // b′…the exhaust line regained). The expansion line is regained as far past zд as
    // zд is past TDC: a peak below the theoretical one stands above its expansion line
    // there, and the gas cannot fall onto it at once; a late zд regains it halfway to b′.
    const long double start = in.exhaustCloses, settled = 540 + in.exhaustOpens;
    const long double expanded =
        std::min(in.peakAngle + (in.peakAngle - 360), (in.peakAngle + bOpen) / 2);
    const auto onCycle = [start](long double phi) { return phi < start ? phi + 720 : phi; };
    std::vector<MonotoneCubic::Knot> knots;
    for (const CharacteristicPoint& c : d.points)
        knots.push_back({Ext(onCycle(c.phi)), Ext(c.p)});
    knots.push_back({Ext(expanded), Ext(theoretical(expanded).after)});
    knots.push_back({Ext(settled), rated.pr});
    knots.push_back({Ext(start + 720), rated.pa});
    const auto rounded = [&](long double phi) {
        return (phi > spark && phi < expanded) || (phi > bOpen && phi < settled) || phi > rOpen ||
               phi < start;
    };
    const auto isKnot = [&knots](long double x) {
        return std::any_of(knots.begin(), knots.end(), [x](const MonotoneCubic::Knot& kn) {
            return std::fabs(kn.x.value() - x) < kSameAngle;
        });
    };
    for (const KinematicsPoint& kp : k.points)
        if (!rounded(kp.phi) && !isKnot(kp.phi))
            knots.push_back({Ext(kp.phi), Ext(TheoreticalPressureAt(rated, k, kp).after)});
    std::sort(knots.begin(), knots.end(),
              [](const auto& a, const auto& b) { return a.x.value() < b.x.value(); });
    const MonotoneCubic curve(std::move(knots));

    d.curve.points.reserve(k.points.size());
    for (const KinematicsPoint& kp : k.points) {
        const long double p = curve(Ext(onCycle(kp.phi))).value();
        d.curve.points.push_back({kp.phi, p, p});
    }
    d.curve.meanIndicated = MeanIndicatedPressure(rated, k, d.curve.points);
    d.Pi = rated.Pi.value();
    d.deviationPercent = ((Ext(d.curve.meanIndicated) / rated.Pi - Ext(1)) * Ext(100)).value();
    return d;
}

} // namespace tervox::course
