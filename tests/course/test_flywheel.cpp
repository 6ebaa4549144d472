// The flywheel: the excess work of a torque whose swing is known in closed form, the
// default runs' figures against the bounds the method implies, and the inputs it
// refuses.
#include "common/completedrun.h"
#include "course/flywheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace tervox;

constexpr long double kPi = std::numbers::pi_v<long double>;

// M = M0 + A·sin(2π·φ/θ) over one interval θ: W = A·θ/(2π)·(1 − cos(2π·φ/θ)) with θ in
// radians, so ΔE = A·θ/π, the least at 0 and the most at θ/2.
TEST(Flywheel, ExcessWorkOfASineTorque) {
    struct Case {
        long double mean, amplitude, interval, omega;
    };
    for (const Case c : {Case{250, 400, 180, 240}, Case{80, 700, 720, 100},
                         Case{500, 150, 120, 600}, Case{-20, 50, 90, 300}}) {
        std::vector<course::TorquePoint> torque;
        const int steps = static_cast<int>(c.interval * 4);
        for (int s = 0; s <= steps; ++s) {
            const long double phi = c.interval * s / steps;
            torque.push_back({phi, c.mean + c.amplitude * std::sin(2 * kPi * phi / c.interval)});
        }
        const course::FlywheelInputs in{0.015L, 0.85L};
        const course::Flywheel f = course::ComputeFlywheel(torque, c.omega, in);
        const long double expected = c.amplitude * (c.interval * kPi / 180) / kPi;
        EXPECT_NEAR(f.excessWork, expected, expected * 1e-4L); // trapezoids at a quarter degree
        EXPECT_NEAR(f.phiAtMax, c.interval / 2, 0.25L);
        EXPECT_NEAR(f.mean, c.mean, std::fabs(c.amplitude) * 1e-12L);
        EXPECT_NEAR(f.inertia, f.excessWork / (0.015L * c.omega * c.omega), f.inertia * 1e-15L);
        EXPECT_NEAR(f.flywheelInertia, 0.85L * f.inertia, f.inertia * 1e-15L);
        EXPECT_NEAR(f.cycleWork, c.mean * 4 * kPi, std::fabs(c.mean) * 1e-12L);
    }
}

// From the default runs' summed torque: ΔE is positive and no more than the area
// between the torque and its mean; J0 falls as 1/δ over δ of [S28]'s range.
TEST(Flywheel, DefaultRunsWithinTheirBounds) {
    for (const calc::EngineType type : {calc::EngineType::Diesel, calc::EngineType::Gasoline}) {
        const course::RatedPoint rated = course::RatedPointOf(test::Run(type));
        const course::Kinematics k =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
        const course::Dynamics d =
            course::ComputeDynamics(rated, k, course::TheoreticalPressureCurve(rated, k),
                                    course::DefaultDynamicsInputs(type));
        long double area = 0;
        for (std::size_t s = 1; s < d.summed.size(); ++s)
            area += (std::fabs(d.summed[s - 1].M - d.MMean) + std::fabs(d.summed[s].M - d.MMean)) /
                    2 * (kPi / 180) * (d.summed[s].phi - d.summed[s - 1].phi);
        long double J0AtOne = 0;
        for (const long double delta : {0.010L, 0.015L, 0.02L, 0.025L}) {
            const course::Flywheel f = course::ComputeFlywheel(d.summed, k.omega, {delta, 0.8L});
            EXPECT_GT(f.excessWork, 0);
            EXPECT_LE(f.excessWork, area * (1 + 1e-12L));
            EXPECT_NEAR(f.mean, d.MMean, std::fabs(d.MMean) * 1e-12L);
            if (J0AtOne == 0)
                J0AtOne = f.inertia * delta;
            EXPECT_NEAR(f.inertia * delta, J0AtOne, J0AtOne * 1e-15L);
        }
    }
}

TEST(Flywheel, RefusesWithAClearMessage) {
    const std::vector<course::TorquePoint> torque = {{0, 1}, {90, 3}, {180, 1}};
    struct Case {
        course::FlywheelInputs in;
        long double omega;
        const char* says;
    };
    for (const Case& c :
         {Case{{0, 0.8L}, 100, "irregularity"}, Case{{-0.02L, 0.8L}, 100, "irregularity"},
          Case{{1, 0.8L}, 100, "irregularity"}, Case{{NAN, 0.8L}, 100, "irregularity"},
          Case{{0.02L, 0}, 100, "share"}, Case{{0.02L, 1.2L}, 100, "share"},
          Case{{0.02L, 0.8L}, 0, "positive speed"}}) {
        try {
            course::ComputeFlywheel(torque, c.omega, c.in);
            ADD_FAILURE() << c.says;
        } catch (const course::CourseInputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

} // namespace
