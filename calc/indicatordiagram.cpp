/*
 * Builds the theoretical indicator diagram of one cylinder from a completed run's inputs and
 * results, and writes it as a table. BuildIndicatorDiagram validates the figures through
 * WhyNoDiagram, derives the volumes, samples the polytropes with Polytrope and the lines by their
 * ends, then integrates the loop with Work for its mean pressure. Each failing stage returns at
 * once with its text, leaving curves and points empty.
 */
#include "calc/indicatordiagram.h"

#include "text/translatable.h"

#include "calc/allfinite.h"
#include "text/numberformat.h"
#include "text/textforms.h"

#include <cmath>
#include <initializer_list>

namespace tervox::calc {

namespace {

// The polytrope p = p0 * (V0 / V)^n from (V0, p0) to (V1, p1), both ends exact: the
// end pressure is the run's own value, not the polytrope's rounding of it.
std::vector<DiagramSample> Polytrope(DiagramSample from, DiagramSample to, long double n) {
    std::vector<DiagramSample> out;
    out.reserve(kPolytropeSamples);
    out.push_back(from);
    // Both volumes are positive here, so the log is defined; for compression it is negative and
    // the samples run toward smaller V.
    const long double logRatio = std::log(to.V / from.V);
    // Only interior samples are computed, so the ends are the run's own points; with Va/Vc = 16
    // each step multiplies V by exp(ln 16 / 160), about 1.0175.
    for (int i = 1; i + 1 < kPolytropeSamples; ++i) {
        const long double V = from.V * std::exp(logRatio * i / (kPolytropeSamples - 1));
        out.push_back({V, from.p * std::pow(from.V / V, n)});
    }
    out.push_back(to);
    return out;
}

// Integral of p dV along the samples, by trapezoids (MPa * litres).
long double Work(const std::vector<DiagramSample>& samples) {
    long double w = 0;
    // Each trapezoid is signed by its change in V: steps toward smaller V subtract, steps at
    // constant V add nothing.
    for (std::size_t i = 1; i < samples.size(); ++i)
        w += (samples[i].p + samples[i - 1].p) * 0.5L * (samples[i].V - samples[i - 1].V);
    return w;
}

// The states of the run the diagram is drawn from, and why none can be drawn (empty
// when one can): every figure finite, Vh positive, eps above 1, every pressure
// positive, and for the Diesel rho within 1..eps.
struct DiagramState {
    long double eps, n1, n2, rho, Pa, Pc, Pz, Pb, Pr, Vh, Pip;
};

std::string WhyNoDiagram(EngineType type, const DiagramState& s) {
    // Finiteness is tested first, so the comparisons below see no NaN; the first check that fails
    // supplies the text.
    if (!AllFinite({s.eps, s.n1, s.n2, s.rho, s.Pa, s.Pc, s.Pz, s.Pb, s.Pr, s.Vh, s.Pip}))
        return TERVOX_TRANSLATABLE("tervox::CoreText",
                                   "No diagram: a quantity of the run is not a finite number.");
    if (!(s.Vh > 0))
        return TERVOX_TRANSLATABLE("tervox::CoreText",
                                   "No diagram: the displacement Vh of the run is not positive.");
    if (!(s.eps > 1))
        return TERVOX_TRANSLATABLE("tervox::CoreText",
                                   "No diagram: the compression ratio is not above 1.");
    if (!(s.Pa > 0 && s.Pc > 0 && s.Pz > 0 && s.Pb > 0 && s.Pr > 0))
        return TERVOX_TRANSLATABLE(
            "tervox::CoreText",
            "No diagram: the pressures Pa, Pc, Pz, Pb and Pr must all be positive.");
    // Gasoline passes rho as 1 and skips this test.
    if (type == EngineType::Diesel && !(s.rho >= 1 && s.rho < s.eps))
        return TERVOX_TRANSLATABLE(
            "tervox::CoreText", "No diagram: the pre-expansion ratio ro must lie between 1 and the "
                                "compression ratio.");
    return {};
}

} // namespace

std::optional<long double> IndicatorDiagram::loopDifferencePercent() const {
    if (Pip == 0)
        return std::nullopt;
    // For a loop pressure of 1.05 MPa against a Pip of 1.00 MPa, this gives 5.
    return 100 * (meanIndicatedPressure / Pip - 1);
}

const DiagramPoint* IndicatorDiagram::point(std::string_view name) const {
    for (const DiagramPoint& p : points)
        if (p.name == name)
            return &p;
    return nullptr;
}

const DiagramCurve* IndicatorDiagram::curve(std::string_view name) const {
    for (const DiagramCurve& c : curves)
        if (c.name == name)
            return &c;
    return nullptr;
}

IndicatorDiagram BuildIndicatorDiagram(EngineType type, const CalcState& state) {
    const EngineInput& in = state.input;
    const CycleResults& r = state.results;
    IndicatorDiagram d;
    d.type = type;
    d.Pip = r.Pip.value();

    const long double eps = in.StSzhatia.value();
    const long double n1 = in.nodin.value();
    const long double n2 = in.ndva.value();
    // For Gasoline rho is 1, so Vz equals Vc and z lies on z'.
    const long double rho = type == EngineType::Diesel ? in.roh.value() : 1.0L;
    const long double Pa = r.Pa.value();
    const long double Pc = r.Pc.value();
    // Pz is the input field Pzet, not a result of the run.
    const long double Pz = in.Pzet.value();
    const long double Pb = r.Pb.value();
    const long double Pr = r.Pr.value();
    d.Vh = r.Vh.value();
    d.eps = eps;
    d.n1 = n1;
    d.n2 = n2;
    d.P0 = in.Poe.value();

    // Validation runs before any division, so eps - 1 below is positive.
    d.failure = WhyNoDiagram(type, {eps, n1, n2, rho, Pa, Pc, Pz, Pb, Pr, d.Vh, d.Pip});
    if (!d.ok())
        return d;

    // For Vh = 0.5 l and eps = 16: Vc = 0.5 / 15 = 0.0333 l and Va = 0.5333 l.
    d.Vc = d.Vh / (eps - 1);
    d.Va = eps * d.Vc;
    d.Vz = rho * d.Vc;
    // A tiny eps - 1 can overflow Vc, and a tiny Vh can underflow it to zero.
    if (!AllFinite({d.Vc, d.Va, d.Vz}) || !(d.Vc > 0)) {
        d.failure =
            TERVOX_TRANSLATABLE("tervox::CoreText", "No diagram: the volumes are out of range.");
        return d;
    }

    const DiagramSample a{d.Va, Pa};
    const DiagramSample c{d.Vc, Pc};
    const DiagramSample zPrime{d.Vc, Pz};
    const DiagramSample z{d.Vz, Pz};
    const DiagramSample b{d.Va, Pb};
    const DiagramSample r_{d.Vc, Pr};

    // The compression polytrope through c meets Va at Pc / eps^n1 = phi1 * Pa.
    const DiagramSample compressionStart{d.Va, Pc * std::pow(d.Vc / d.Va, n1)};
    // The curve opens at a and steps at constant Va to the polytrope's start, so it joins the
    // intake line.
    DiagramCurve compression{"compression", {a}};
    for (const DiagramSample& s : Polytrope(compressionStart, c, n1))
        compression.samples.push_back(s);

    DiagramCurve combustion{"combustion", {c, zPrime}};
    // Gasoline burns only at constant volume; Diesel adds the isobar from z' to z.
    if (type == EngineType::Diesel)
        combustion.samples.push_back(z);

    const DiagramCurve expansion{"expansion", Polytrope(z, b, n2)};
    const DiagramCurve release{"release", {b, a}};
    const DiagramCurve exhaust{"exhaust", {{d.Va, Pr}, r_}};
    const DiagramCurve intake{"intake", {r_, {d.Vc, Pa}, a}};

    // Only the polytropes compute new pressures; the other curves hold already validated points.
    for (const DiagramCurve* curve :
         std::initializer_list<const DiagramCurve*>{&compression, &combustion, &expansion})
        for (const DiagramSample& s : curve->samples)
            if (!AllFinite({s.V, s.p})) {
                d.failure = TERVOX_TRANSLATABLE(
                    "tervox::CoreText",
                    "No diagram: a pressure along the polytropes is out of range.");
                return d;
            }

    // Work of the closed loop: compression and expansion along their samples, the
    // lines at constant volume add nothing, the constant-pressure line its rectangle.
    const long double loopWork = Work(compression.samples) + Work(combustion.samples) +
                                 Work(expansion.samples) + Work(release.samples);
    // Compression contributes negative work, expansion and the Diesel isobar positive; exhaust and
    // intake, the pumping lines, stay out of the loop.
    d.meanIndicatedPressure = loopWork / d.Vh;
    if (!std::isfinite(d.meanIndicatedPressure)) {
        d.failure = TERVOX_TRANSLATABLE("tervox::CoreText",
                                        "No diagram: the work of the loop is out of range.");
        return d;
    }

    // Curves and points are filled only here, after every check has passed.
    d.curves = {compression, combustion, expansion, release, exhaust, intake};
    d.points.push_back({"a", a});
    d.points.push_back({"c", c});
    // For Gasoline z' would coincide with z, so only z is listed.
    if (type == EngineType::Diesel)
        d.points.push_back({"z'", zPrime});
    d.points.push_back({"z", z});
    d.points.push_back({"b", b});
    d.points.push_back({"r", r_});
    return d;
}

std::string DiagramCsv(const IndicatorDiagram& diagram, std::string_view decimalSeparator) {
    // The field separator follows the decimal one, as text::CsvFieldSeparator picks it.
    const std::string_view sep = text::CsvFieldSeparator(decimalSeparator);
    std::string out;
    const auto line = [&](std::string_view kind, std::string_view name, DiagramSample s) {
        out.append(kind).append(sep).append(name).append(sep);
        out.append(text::FormatNumber(s.V, decimalSeparator)).append(sep);
        out.append(text::FormatNumber(s.p, decimalSeparator)).append("\n");
    };
    out.append("kind").append(sep).append("name").append(sep).append("V_l").append(sep);
    out.append("p_MPa\n");
    // Curve samples come first, then the points, so a point such as a also appears among its
    // curves' rows.
    for (const DiagramCurve& c : diagram.curves)
        for (const DiagramSample& s : c.samples)
            line("curve", c.name, s);
    for (const DiagramPoint& p : diagram.points)
        line("point", p.name, p.at);
    return out;
}

} // namespace tervox::calc
