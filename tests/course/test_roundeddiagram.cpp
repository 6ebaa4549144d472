// The rounded indicator diagram: the monotone interpolation it rests on, the published
// pc″ of E4, the characteristic points and the area over realistic runs, and the
// timings it refuses.
#include "common/completedrun.h"
#include "course/courseinputs.h"
#include "course/monotonecubic.h"
#include "course/roundeddiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace tervox;
using calc::Ext;

// Knot sets with rises, falls, flats and a peak: the cubic passes through every knot and
// stays within each step's two values (no overshoot), and a straight line stays straight.
TEST(MonotoneCubic, PassesThroughItsKnotsWithoutOvershoot) {
    const std::vector<std::vector<std::pair<long double, long double>>> sets = {
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {{0, 1}, {1, 1.1L}, {1.5L, 5}, {4, 5.2L}, {5, 1}},
        {{340, 2.15L}, {360, 5.0L}, {375, 7.18L}, {376, 7.1L}, {380, 6.58L}},
        {{0, 2}, {1, 2}, {2, 0.5L}, {10, 0.1L}, {11, 0.1L}},
        {{-3, 0.3L}, {0, 0}, {0.1L, 9}, {7, 9.5L}}};
    for (const auto& set : sets) {
        std::vector<course::MonotoneCubic::Knot> knots;
        for (const auto& [x, y] : set)
            knots.push_back({Ext(x), Ext(y)});
        const course::MonotoneCubic f(knots);
        for (std::size_t k = 0; k < set.size(); ++k)
            EXPECT_EQ(f(Ext(set[k].first)).value(), set[k].second);
        for (std::size_t k = 0; k + 1 < set.size(); ++k) {
            const long double lo = std::min(set[k].second, set[k + 1].second);
            const long double hi = std::max(set[k].second, set[k + 1].second);
            for (int s = 1; s < 50; ++s) {
                const long double x = set[k].first + (set[k + 1].first - set[k].first) * s / 50;
                const long double y = f(Ext(x)).value();
                EXPECT_GE(y, lo - 1e-15L) << x;
                EXPECT_LE(y, hi + 1e-15L) << x;
            }
        }
    }
    const course::MonotoneCubic line({{Ext(0), Ext(1)}, {Ext(2), Ext(5)}, {Ext(3), Ext(7)}});
    EXPECT_NEAR(line(Ext(0.7L)).value(), 2.4L, 1e-17L);
    EXPECT_NEAR(line(Ext(2.5L)).value(), 6, 1e-17L);
}

course::RatedPoint Rated(calc::EngineType type) {
    return course::RatedPointOf(test::Run(type));
}

// E4 [S7]: pc″ = 1,25·pc = 1,25·1,84 = 2,3 MPa (printed to 0,1 MPa: half a unit, 0,05).
// The run's other figures stay; only pc is the source's.
TEST(RoundedDiagram, WorkedExampleE4CompressionEndPressure) {
    course::RatedPoint rated = Rated(calc::EngineType::Gasoline);
    rated.pc = Ext(1.84L);
    const course::Kinematics k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const course::RoundedDiagram d = course::ComputeRoundedDiagram(
        rated, k, course::DefaultRoundedDiagramInputs(calc::EngineType::Gasoline));
    EXPECT_NEAR(d.pc2, 2.3L, 0.05L);
    EXPECT_NEAR(d.curve.points[360].after, 2.3L, 0.05L);
}

struct RoundedCase {
    calc::EngineType type;
    std::vector<std::pair<const char*, long double>> inputs; // by their command-line names
};

class RoundedDiagramOverRuns : public ::testing::TestWithParam<RoundedCase> {};

// The curve holds every characteristic point on the table's angles and the theoretical
// curve outside the rounded spans, has no jumps; its area differs from the theoretical
// one by no more than the rounding's reach (the gap between the curves over each step
// times the step's volume), and so lies from Pi within the theoretical area's distance
// plus that reach.
TEST_P(RoundedDiagramOverRuns, KeepsItsPointsAndItsArea) {
    const RoundedCase& c = GetParam();
    const course::RatedPoint rated = Rated(c.type);
    course::CourseInputs in = course::DefaultCourseInputs(c.type, rated.n.value());
    for (const auto& [name, value] : c.inputs)
        course::SetCourseInput(in, name, value);
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    const course::RoundedDiagram d = course::ComputeRoundedDiagram(rated, k, in.rounded);
    const course::PressureCurve th = course::TheoreticalPressureCurve(rated, k);
    const long double step = k.points[1].phi;
    ASSERT_EQ(d.points.size(), 8u);
    for (const course::CharacteristicPoint& p : d.points) {
        const long double s = p.phi / step;
        if (std::floor(s) == s) {
            EXPECT_NEAR(d.curve.points[static_cast<std::size_t>(s)].after, p.p, 1e-15L * p.p)
                << p.name;
        }
    }
    EXPECT_NEAR(d.pc2, 1.25L * rated.pc.value(), 1e-15L);
    const auto& r = in.rounded;
    // The expansion line regained as far past zд as zд is past TDC, or halfway to b′.
    const long double expanded =
        std::min(r.peakAngle + (r.peakAngle - 360), (r.peakAngle + 540 - r.exhaustOpens) / 2);
    const auto inSpan = [&](long double phi) {
        return phi > 720 - r.intakeOpens || phi < r.exhaustCloses ||
               (phi > 360 - r.advance && phi < expanded) ||
               (phi > 540 - r.exhaustOpens && phi < 540 + r.exhaustOpens);
    };
    // The reach: over each step, the larger gap between the two curves at its ends
    // (each curve on the step's own side of a jump) times the step's volume.
    long double steepest = 0; // MPa per step, the theoretical line after TDC to zд's span end
    for (std::size_t s = 1; s < th.points.size(); ++s)
        if (th.points[s - 1].phi >= 360 && th.points[s].phi <= expanded)
            steepest = std::max(steepest, th.points[s - 1].after - th.points[s].before);
    long double reach = 0;
    for (std::size_t s = 0; s < d.curve.points.size(); ++s) {
        const auto& p = d.curve.points[s];
        EXPECT_EQ(p.before, p.after);
        if (!inSpan(p.phi)) {
            EXPECT_EQ(p.after, th.points[s].after) << p.phi;
        }
        if (s == 0)
            continue;
        const auto& q = d.curve.points[s - 1];
        // From the peak the gas expands: the pressure falls all the way to the line, and
        // no faster than twice as fast as the theoretical expansion falls at its steepest
        // (just after TDC): no drop at once from the peak onto the line.
        if (q.phi >= r.peakAngle && p.phi <= expanded) {
            EXPECT_LE(p.after, q.after) << p.phi;
            EXPECT_LE(q.after - p.after, 2 * steepest) << p.phi;
        }
        const long double dv = course::RelativeVolume(rated, k.rodRatio, p.phi).value() -
                               course::RelativeVolume(rated, k.rodRatio, q.phi).value();
        const long double gap = std::max(std::fabs(q.after - th.points[s - 1].after),
                                         std::fabs(p.before - th.points[s].before));
        reach += gap * std::fabs(dv);
    }
    reach /= rated.eps.value() - 1;
    ASSERT_GT(reach, 0);
    EXPECT_LE(std::fabs(d.curve.meanIndicated - th.meanIndicated), reach);
    EXPECT_LE(std::fabs(d.curve.meanIndicated - rated.Pi.value()),
              std::fabs(th.meanIndicated - rated.Pi.value()) + reach);
    EXPECT_NEAR(d.deviationPercent, 100 * (d.curve.meanIndicated / rated.Pi.value() - 1), 1e-12L);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultsAndTimings, RoundedDiagramOverRuns,
    ::testing::Values(RoundedCase{calc::EngineType::Diesel, {}},
                      RoundedCase{calc::EngineType::Gasoline, {}},
                      // The Ford data's other intake closing [S32]; a valve set of [S35].
                      RoundedCase{calc::EngineType::Gasoline, {{"phi_ic", 39}}},
                      RoundedCase{calc::EngineType::Gasoline,
                                  {{"phi_io", 15}, {"phi_ic", 35}, {"phi_eo", 40}, {"phi_ec", 5}}},
                      RoundedCase{calc::EngineType::Diesel,
                                  {{"rod_ratio", 0.25L}, {"kin_step", 0.5L}}},
                      RoundedCase{calc::EngineType::Diesel, {{"kin_step", 10}, {"phi_ign", 15}}},
                      RoundedCase{calc::EngineType::Gasoline, {{"k_z", 0.9L}, {"phi_zd", 372}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct RefusedTiming {
    const char* name;
    long double value;
    const char* says; // a piece of the message
};

class RoundedDiagramRefuses : public ::testing::TestWithParam<RefusedTiming> {};

TEST_P(RoundedDiagramRefuses, WithAClearMessage) {
    const RefusedTiming& c = GetParam();
    const course::RatedPoint rated = Rated(calc::EngineType::Gasoline);
    course::CourseInputs in = course::DefaultCourseInputs(rated.type, rated.n.value());
    course::SetCourseInput(in, c.name, c.value);
    const course::Kinematics k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    try {
        course::ComputeRoundedDiagram(rated, k, in.rounded);
        ADD_FAILURE() << c.name << " = " << static_cast<double>(c.value) << " was taken";
    } catch (const course::CourseInputError& e) {
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timings, RoundedDiagramRefuses,
    ::testing::Values(RefusedTiming{"phi_io", 0, "outside the exhaust stroke"},
                      RefusedTiming{"phi_ec", 190, "outside the intake stroke"},
                      RefusedTiming{"phi_ic", -5, "outside the compression stroke"},
                      RefusedTiming{"phi_ign", NAN, "outside the compression stroke"},
                      RefusedTiming{"phi_eo", 180, "outside the expansion stroke"},
                      RefusedTiming{"phi_zd", 360, "not within the expansion stroke"},
                      RefusedTiming{"phi_ic", 160, "does not come before the ignition"},
                      RefusedTiming{"phi_zd", 500, "does not come before the exhaust opening"},
                      RefusedTiming{"phi_io", 140, "does not come before the intake opening"},
                      RefusedTiming{"k_c2", 0, "is not positive"},
                      RefusedTiming{"k_z", -0.85L, "is not positive"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
