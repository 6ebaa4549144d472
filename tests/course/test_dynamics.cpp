// The dynamics of the crank mechanism: the published force rows of E4 and the specific
// inertia pressures of E5, the identities over the default runs with either pressure,
// and the inputs it refuses.
#include "common/completedrun.h"
#include "course/courseinputs.h"
#include "course/dynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace tervox;
using calc::Ext;

constexpr long double kPi = std::numbers::pi_v<long double>;

// The method's tolerance for published rows: half a unit of the last printed digit or
// 0,05 % of the value, whichever is larger.
long double Tolerance(long double printed, long double halfUnit) {
    return std::max(halfUnit, std::fabs(printed) * 0.0005L);
}

// The kinematics at 15° steps for a crank radius R and a rod ratio, with the speed set
// so that Rω² takes the given value.
course::Kinematics KinematicsFor(long double R, long double lambda, long double rw2) {
    course::KinematicsInputs in;
    in.rodRatio = lambda;
    in.stepDegrees = 15;
    const long double omega = std::sqrt(rw2 / R);
    return course::ComputeKinematics(2000 * R, omega * 30 / kPi, in);
}

struct E4Row {
    int phi;
    long double dp, Pg, j, Pj; // MPa, N, m/s², N (as printed)
};

// E4 [S8]: Fп = 78,5 cm² (the area its Pг column uses), mj = 1,612 kg, Rω² = 5147,5 m/s²
// and λ = 0,269 (inferred from its columns); p0 = 0,1 MPa. R = 50 mm (the rows depend
// only on Rω²).
TEST(Dynamics, WorkedExampleE4ForceRows) {
    const course::Kinematics k = KinematicsFor(0.05L, 0.269L, 5147.5L);
    const course::CrankGeometry g{Ext(78.5e-4L), Ext(1.612L), Ext(0.1L), Ext(k.R)};
    const E4Row rows[] = {
        {360, 2.200L, 17270, 6532, -10530},   {375, 6.330L, 49690.5L, 6172, -9949},
        {390, 3.750L, 29437.5L, 5150, -8302}, {420, 1.500L, 11775, 1881, -3032},
        {450, 0.700L, 5495, -1385, 2233},     {480, 0.500L, 3925, -3266, 5265},
        {540, 0.175L, 1373.8L, -3763, 6066},  {270, 0.050L, 392.5L, -1385, 2233}};
    for (const E4Row& r : rows) {
        const course::KinematicsPoint& kp = k.points[static_cast<std::size_t>(r.phi / 15)];
        EXPECT_NEAR(kp.j, r.j, Tolerance(r.j, 0.5L)) << r.phi;
        const course::CrankForces f = course::ForcesAt(g, kp.phi, kp.beta, r.dp + 0.1L, kp.j);
        EXPECT_NEAR(f.Pg, r.Pg, Tolerance(r.Pg, 0.5L)) << r.phi;
        EXPECT_NEAR(f.Pj, r.Pj, Tolerance(r.Pj, 0.5L)) << r.phi;
        EXPECT_NEAR(f.P, f.Pg + f.Pj, 1e-12L * std::fabs(f.Pg)) << r.phi;
    }
    // The headline accelerations at 0, 90 and 180° and Pj,max = −10530 N at TDC.
    EXPECT_NEAR(k.points[0].j, 6532, Tolerance(6532, 0.5L));
    EXPECT_NEAR(k.points[6].j, -1385, Tolerance(1385, 0.5L));
    EXPECT_NEAR(k.points[12].j, -3763, Tolerance(3763, 0.5L));
    EXPECT_NEAR(course::ForcesAt(g, 0, 0, 0.1L, k.points[0].j).Pj, -10530, Tolerance(10530, 0.5L));
}

struct E5Row {
    int phi;
    long double p;    // MPa, the theoretical diagram's (after the jump at 360)
    long double pj;   // MPa, printed
    long double sum;  // p − p0 + pj, MPa, printed
    long double half; // half a unit of the sum's last printed digit
};

// E5 [S14], per unit piston area: m′j = 162 kg/m² as the source prints it and computes
// its pj with (113 + 0,275·180 is 162,5; the source rounds it), Rω² = 8459,07 m/s² and
// λ = 0,2370 (inferred from its pj column), p0 = 0,1 MPa. With Fп = 1 m² the forces in N
// are the pressures in Pa.
TEST(Dynamics, WorkedExampleE5SpecificPressures) {
    const course::Kinematics k = KinematicsFor(0.05L, 0.2370L, 8459.07L);
    const course::CrankGeometry g{Ext(1), Ext(162), Ext(0.1L), Ext(k.R)};
    const E5Row rows[] = {{360, 6.73114L, -1.69515L, 4.936L, 0.0005L},
                          {390, 3.57791L, -1.34916L, 2.12875L, 0.000005L},
                          {420, 1.47840L, -0.52280L, 0.8556L, 0.00005L},
                          {450, 0.80315L, 0.32478L, 1.02793L, 0.000005L},
                          {480, 0.55588L, 0.84757L, 1.30346L, 0.000005L},
                          {540, 0.43240L, 1.04559L, 1.37799L, 0.000005L}};
    for (const E5Row& r : rows) {
        const course::KinematicsPoint& kp = k.points[static_cast<std::size_t>(r.phi / 15)];
        const course::CrankForces f = course::ForcesAt(g, kp.phi, kp.beta, r.p, kp.j);
        EXPECT_NEAR(f.Pj * 1e-6L, r.pj, Tolerance(r.pj, 0.000005L)) << r.phi;
        EXPECT_NEAR(f.P * 1e-6L, r.sum, Tolerance(r.sum, r.half)) << r.phi;
    }
}

struct DynamicsCase {
    calc::EngineType type;
    std::vector<std::pair<const char*, long double>> inputs;
};

class DynamicsOverRuns : public ::testing::TestWithParam<DynamicsCase> {};

// Over the default runs, with either pressure and realistic course inputs: the forces'
// own relations at every angle (S² = P² + N² = T² + K², T = 0 at the dead centres), the
// summed torque's mean as i times one cylinder's, the summed torque periodic over its
// interval, the mean torque's work over a cycle as the pressure's area (to the order of
// the travel's two-term series, against which T's exact rod angle differs: 0,5 % at
// fine steps), and
// the crankpin's load as T with K and the rod's centrifugal force.
TEST_P(DynamicsOverRuns, HoldsTheMethodsIdentities) {
    const DynamicsCase& c = GetParam();
    const course::RatedPoint rated = course::RatedPointOf(test::Run(c.type));
    course::CourseInputs in = course::DefaultCourseInputs(c.type, rated.n.value());
    for (const auto& [name, value] : c.inputs)
        course::SetCourseInput(in, name, value);
    const course::Kinematics k =
        course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
    const course::PressureCurve pressure =
        course::DynamicsPressure(rated, k, in.dynamics, in.rounded);
    const course::Dynamics d = course::ComputeDynamics(rated, k, pressure, in.dynamics);
    ASSERT_EQ(d.points.size(), k.points.size());
    for (std::size_t s = 0; s < d.points.size(); ++s) {
        const course::DynamicsPoint& p = d.points[s];
        for (const course::CrankForces& f : {p.before, p.after}) {
            const long double scale = f.S * f.S + 1;
            EXPECT_NEAR(f.S * f.S, f.P * f.P + f.N * f.N, scale * 1e-14L) << p.phi;
            EXPECT_NEAR(f.S * f.S, f.T * f.T + f.K * f.K, scale * 1e-14L) << p.phi;
            EXPECT_NEAR(f.M, f.T * k.R, std::fabs(f.M) * 1e-15L + 1e-15L);
            if (course::IsDeadCentre(p.phi)) {
                EXPECT_NEAR(f.T, 0, std::fabs(f.P) * 1e-15L) << p.phi;
                EXPECT_NEAR(std::fabs(f.K), std::fabs(f.P), std::fabs(f.P) * 1e-15L) << p.phi;
            }
        }
        const course::CrankpinLoad& load = d.crankpin[s];
        EXPECT_NEAR(load.radial, p.after.K + d.KRrod, 1e-9L * (std::fabs(load.radial) + 1));
        EXPECT_NEAR(load.magnitude * load.magnitude,
                    load.radial * load.radial + p.after.T * p.after.T,
                    1e-14L * (load.magnitude * load.magnitude + 1));
    }
    EXPECT_NEAR(d.points[0].after.Pj, d.PjMax, std::fabs(d.PjMax) * 1e-15L);
    EXPECT_NEAR(d.MMean, d.cylinders * d.MMeanCylinder, std::fabs(d.MMean) * 1e-14L);
    EXPECT_NEAR(d.summed.front().M, d.summed.back().M, 1e-9L * d.MMax);
    EXPECT_LE(d.MMin, d.MMean);
    EXPECT_GE(d.MMax, d.MMean);
    const long double stroke = rated.S.value() / 1000;
    const long double areaWork = d.meanIndicated * 1e6L * d.pistonArea * stroke;
    const long double tolerance = k.points[1].phi <= 1 ? 0.005L : 0.02L; // 10° trapezoids: 2 %
    EXPECT_NEAR(d.MMeanCylinder * 4 * kPi, areaWork, tolerance * areaWork);
    EXPECT_NEAR(d.MeDynamic, d.MMean * rated.etaM.value(), d.MeDynamic * 1e-15L);
    EXPECT_NEAR(d.MeRated, 3e4L * rated.Ne.value() / (kPi * rated.n.value()), d.MeRated * 1e-15L);
    // With the theoretical diagram the check cannot close: its area is pi′ less the
    // pumping loop, while the rated torque rests on Pi = φi·pi′, the rounding's share.
    // The dynamic torque therefore comes out above the rated one.
    if (!in.dynamics.roundedPressure) {
        EXPECT_GT(d.deviationPercent, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultsAndInputs, DynamicsOverRuns,
    ::testing::Values(DynamicsCase{calc::EngineType::Diesel, {}},
                      DynamicsCase{calc::EngineType::Gasoline, {}},
                      DynamicsCase{calc::EngineType::Diesel, {{"dyn_rounded", 1}}},
                      DynamicsCase{calc::EngineType::Gasoline, {{"dyn_rounded", 1}}},
                      // [S14]'s specific masses; [S16]'s Diesel ones; λ of [S10] and [S8].
                      DynamicsCase{calc::EngineType::Gasoline,
                                   {{"m_piston", 113}, {"m_rod", 180}, {"rod_ratio", 0.237L}}},
                      DynamicsCase{calc::EngineType::Diesel,
                                   {{"m_piston", 250}, {"m_rod", 350}, {"rod_ratio", 0.25L}}},
                      DynamicsCase{calc::EngineType::Gasoline,
                                   {{"rod_ratio", 0.269L}, {"kin_step", 0.5L}, {"m_crank", 0}}},
                      DynamicsCase{calc::EngineType::Diesel, {{"kin_step", 10}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Over whole cylinder counts with the same run: the summed torque's mean is i times one
// cylinder's, which does not depend on i.
TEST(Dynamics, SummedMeanScalesWithTheCylinderCount) {
    course::RatedPoint rated = course::RatedPointOf(test::Run(calc::EngineType::Diesel));
    const course::Kinematics k = course::ComputeKinematics(rated.S.value(), rated.n.value(), {});
    const course::PressureCurve pressure = course::TheoreticalPressureCurve(rated, k);
    const auto in = course::DefaultDynamicsInputs(rated.type);
    long double single = 0;
    for (const long double i : {1.0L, 2.0L, 3.0L, 4.0L, 5.0L, 6.0L, 8.0L, 12.0L}) {
        rated.i = Ext(i);
        const course::Dynamics d = course::ComputeDynamics(rated, k, pressure, in);
        if (i == 1)
            single = d.MMean;
        EXPECT_EQ(d.summed.size(), static_cast<std::size_t>(720 / i) + 1);
        EXPECT_NEAR(d.MMean, i * single, std::fabs(single) * i * 1e-14L) << i;
    }
}

struct RefusedDynamics {
    long double cylinders;
    std::vector<std::pair<const char*, long double>> inputs;
    const char* says;
};

class DynamicsRefuses : public ::testing::TestWithParam<RefusedDynamics> {};

TEST_P(DynamicsRefuses, WithAClearMessage) {
    const RefusedDynamics& c = GetParam();
    course::RatedPoint rated = course::RatedPointOf(test::Run(calc::EngineType::Gasoline));
    rated.i = Ext(c.cylinders);
    course::CourseInputs in = course::DefaultCourseInputs(rated.type, rated.n.value());
    try {
        for (const auto& [name, value] : c.inputs)
            course::SetCourseInput(in, name, value);
        const course::Kinematics k =
            course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics);
        course::ComputeDynamics(rated, k, course::TheoreticalPressureCurve(rated, k), in.dynamics);
        ADD_FAILURE() << "taken";
    } catch (const course::CourseInputError& e) {
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DynamicsRefuses,
    ::testing::Values(RefusedDynamics{4.5L, {}, "not a whole number of cylinders"},
                      RefusedDynamics{0, {}, "not a whole number of cylinders"},
                      RefusedDynamics{7, {}, "is not a whole number of the table's steps"},
                      RefusedDynamics{4, {{"m_piston", 0}}, "piston-group mass 0 is not positive"},
                      RefusedDynamics{4, {{"m_rod", -160}}, "connecting-rod mass"},
                      RefusedDynamics{4, {{"m_crank", NAN}}, "crank-throw mass"},
                      RefusedDynamics{4, {{"m_rod", -160}}, "is negative"},
                      RefusedDynamics{4, {{"dyn_rounded", 2}}, "dyn_rounded takes 0"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
