// The theoretical pressure over the cycle: the two sides of each jump where [S14]'s
// table prints two rows at one angle, and its area against the thermal calculation's
// own diagram.
#include "common/completedrun.h"
#include "course/cyclepressure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tervox;

class CyclePressureOfRun : public ::testing::TestWithParam<calc::EngineType> {};

// At 0 and 720 the exhaust's pr meets the intake's pa; at 360 the compression's pc the
// combustion's pz; at 540 the expansion's pb the exhaust's pr. Between the dead centres
// the sides agree, and the Diesel holds pz until V = ρ·Vc.
TEST_P(CyclePressureOfRun, KeepsBothSidesOfItsJumps) {
    const calc::CompletedRun run = test::Run(GetParam());
    const course::RatedPoint r = course::RatedPointOf(run);
    course::KinematicsInputs ki;
    ki.stepDegrees = 0.5L;
    const course::Kinematics k = course::ComputeKinematics(r.S.value(), r.n.value(), ki);
    const course::PressureCurve c = course::TheoreticalPressureCurve(r, k);
    const auto at = [&](long double phi) { return c.points[static_cast<std::size_t>(phi * 2)]; };
    EXPECT_EQ(at(0).before, r.pr.value());
    EXPECT_EQ(at(0).after, r.pa.value());
    EXPECT_EQ(at(720).before, r.pr.value());
    EXPECT_EQ(at(720).after, r.pa.value());
    EXPECT_EQ(at(360).before, r.pc.value());
    EXPECT_EQ(at(360).after, r.pz.value());
    EXPECT_EQ(at(540).before, r.pb.value());
    EXPECT_EQ(at(540).after, r.pr.value());
    for (const course::PressurePoint& p : c.points) {
        if (!course::IsDeadCentre(p.phi)) {
            EXPECT_EQ(p.before, p.after) << p.phi;
        }
        const long double v = course::RelativeVolume(r, k.rodRatio, p.phi).value();
        if (p.phi > 360 && p.phi < 540 && v <= r.rho.value()) {
            EXPECT_EQ(p.after, r.pz.value()) << p.phi;
        }
    }
    // Just before 540 the expansion polytrope reaches the run's pb.
    EXPECT_NEAR(at(539.5L).after, r.pb.value(), r.pb.value() * 1e-4L);
}

// The area over the whole cycle is the thermal calculation's own loop a-c-z-b-a less
// the pumping loop (pr − pa)·Vh, to the two quadratures' agreement (1e-3).
TEST_P(CyclePressureOfRun, AreaIsTheLoopLessThePumping) {
    const calc::CompletedRun run = test::Run(GetParam());
    const course::RatedPoint r = course::RatedPointOf(run);
    const calc::IndicatorDiagram diagram = calc::BuildIndicatorDiagram(run.type, run.state);
    ASSERT_TRUE(diagram.ok()) << diagram.failure;
    const course::Kinematics k = course::ComputeKinematics(r.S.value(), r.n.value(), {});
    const course::PressureCurve c = course::TheoreticalPressureCurve(r, k);
    const long double expected = diagram.meanIndicatedPressure - (r.pr.value() - r.pa.value());
    EXPECT_NEAR(c.meanIndicated, expected, 1e-3L * expected);
}

INSTANTIATE_TEST_SUITE_P(DefaultRuns, CyclePressureOfRun,
                         ::testing::Values(calc::EngineType::Diesel, calc::EngineType::Gasoline),
                         [](const auto& info) {
                             return info.param == calc::EngineType::Diesel ? "Diesel" : "Gasoline";
                         });

} // namespace
