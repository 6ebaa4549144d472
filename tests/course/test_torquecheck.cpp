// The mean-torque check with both pressures: its factors multiply to the whole
// deviation, each stands for what it names, and the rounded diagram's factor is its
// area's deviation from pi. Over the default runs and realistic inputs.
#include "common/completedrun.h"
#include "course/dynamicssection.h"
#include "course/torquecheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tervox;
using course::TorqueCause;

struct CheckCase {
    calc::EngineType type;
    std::vector<std::pair<std::string, std::string>> fields; // the run's, as the window's texts
    std::vector<std::pair<const char*, long double>> inputs; // the course's
};

long double Share(const course::TorqueCheck& c, TorqueCause cause) {
    for (const course::TorqueCauseShare& s : c.causes)
        if (s.cause == cause)
            return s.percent;
    ADD_FAILURE() << "no share for cause " << static_cast<int>(cause);
    return 0;
}

class TorqueCheckOverRuns : public ::testing::TestWithParam<CheckCase> {};

TEST_P(TorqueCheckOverRuns, FactorsMultiplyToTheDeviationAndNameTheirCauses) {
    const CheckCase& c = GetParam();
    const course::RatedPoint rated = course::RatedPointOf(test::Run(c.type, c.fields));
    course::CourseInputs in = course::DefaultCourseInputs(c.type, rated.n.value());
    for (const auto& [name, value] : c.inputs)
        course::SetCourseInput(in, name, value);
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    const course::DynamicsSection s = course::ComputeDynamicsSection(rated, k, in);
    ASSERT_EQ(s.checks.size(), 2u);
    EXPECT_FALSE(s.checks[0].rounded);
    EXPECT_TRUE(s.checks[1].rounded);
    for (const course::TorqueCheck& check : s.checks) {
        long double product = 1;
        for (const course::TorqueCauseShare& share : check.causes)
            product *= 1 + share.percent / 100;
        EXPECT_NEAR((product - 1) * 100, check.deviationPercent, 1e-12L) << check.rounded;
        EXPECT_NEAR(check.MeDynamic / check.MeRated, 1 + check.deviationPercent / 100, 1e-15L);
        // The run's own pe and displacement: Ne = pe·i·Vh·n/120 holds to rounding.
        EXPECT_NEAR(Share(check, TorqueCause::Thermal), 0, 1e-12L);
    }
    const course::TorqueCheck& theory = s.checks[0];
    // p′i against pi = φi·p′i, exactly the rounding the thermal calculation assumes.
    EXPECT_NEAR(1 + Share(theory, TorqueCause::Rounding) / 100, (rated.Pip / rated.Pi).value(),
                1e-15L);
    // The pumping loop: pr − pa against the loop's pressure.
    EXPECT_NEAR(Share(theory, TorqueCause::PumpingLoop) / 100,
                -(rated.pr - rated.pa).value() / course::TheoreticalLoopPressure(rated), 1e-15L);
    // The trapezoids in V of a curve whose corners stand at the steps' ends.
    EXPECT_LT(std::fabs(Share(theory, TorqueCause::AreaBySteps)), 0.1L);
    EXPECT_EQ(Share(s.checks[1], TorqueCause::RoundedArea), s.rounded.deviationPercent);
    EXPECT_EQ(s.dynamics.deviationPercent,
              s.checks[in.dynamics.roundedPressure ? 1 : 0].deviationPercent);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultsAndInputs, TorqueCheckOverRuns,
    ::testing::Values(CheckCase{calc::EngineType::Diesel, {}, {}},
                      CheckCase{calc::EngineType::Gasoline, {}, {}},
                      CheckCase{calc::EngineType::Gasoline, {}, {{"dyn_rounded", 1}}},
                      CheckCase{calc::EngineType::Diesel, {}, {{"kin_step", 0.5L}}},
                      CheckCase{calc::EngineType::Gasoline, {{"phii", "0,92"}}, {{"kin_step", 2}}},
                      CheckCase{calc::EngineType::Diesel, {{"Chislocilind", "8"}}, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The exact loop is p′i where the diagram's peak is the formula's λ·pc: the loop is
// linear in pz, so the pz that makes it p′i is found from two values, and it is λ·pc
// for λ as entered. The default runs enter a pz of their own: that is dev_pz.
TEST(TorqueCheck, TheLoopIsTheTheoreticalMeanPressureWhereThePeakIsLambdaTimesPc) {
    for (const calc::EngineType type : {calc::EngineType::Gasoline, calc::EngineType::Diesel})
        for (const auto& [text, lambda] : {std::pair{"1,8", 1.8L}, std::pair{"3,4", 3.4L}}) {
            course::RatedPoint rated = course::RatedPointOf(test::Run(type, {{"lambd", text}}));
            const long double atPz = course::TheoreticalLoopPressure(rated);
            rated.pz = rated.pz * calc::Ext(2);
            const long double slope =
                (course::TheoreticalLoopPressure(rated) - atPz) / (rated.pz.value() / 2);
            const long double peak = rated.pz.value() / 2 + (rated.Pip.value() - atPz) / slope;
            EXPECT_NEAR(peak / rated.pc.value(), lambda, 1e-13L) << text;
        }
}

} // namespace
