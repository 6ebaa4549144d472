// The defaults of the rounded diagram, the dynamics and the flywheel: each under a
// command-line name, with the source the method rules or marked assumed (empty).
#include "course/courseinputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tervox;

struct Sourced {
    const char* name;
    long double value;
    const char* source;
};

std::vector<course::InputDefault> NewSectionDefaults(calc::EngineType type) {
    std::vector<course::InputDefault> all;
    for (const auto& d : course::RoundedDiagramDefaults(type))
        all.push_back(d);
    for (const auto& d : course::DynamicsDefaults(type))
        all.push_back(d);
    for (const auto& d : course::FlywheelDefaults())
        all.push_back(d);
    return all;
}

void ExpectDefaults(calc::EngineType type, const std::vector<Sourced>& expected) {
    const std::vector<course::InputDefault> all = NewSectionDefaults(type);
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_EQ(std::string(all[k].name), expected[k].name);
        EXPECT_EQ(all[k].value, expected[k].value) << expected[k].name;
        EXPECT_EQ(std::string(all[k].source), expected[k].source) << expected[k].name;
    }
}

TEST(CourseDefaults, GasolineAsRuled) {
    ExpectDefaults(calc::EngineType::Gasoline, {{"phi_io", 13, "S32"},
                                                {"phi_ic", 51, "S32"},
                                                {"phi_eo", 43, "S32"},
                                                {"phi_ec", 13, "S32"},
                                                {"phi_ign", 30, ""},
                                                {"k_c2", 1.25L, "S7"},
                                                {"k_z", 0.85L, ""},
                                                {"phi_zd", 375, "S8"},
                                                {"dyn_rounded", 0, "S14"},
                                                {"m_piston", 125, "S15"},
                                                {"m_rod", 160, "S15"},
                                                {"m_crank", 180, "S14"},
                                                {"fw_delta", 0.02L, ""},
                                                {"fw_share", 0.80L, "S29"}});
}

TEST(CourseDefaults, DieselAsRuled) {
    ExpectDefaults(calc::EngineType::Diesel, {{"phi_io", 20, "S34"},
                                              {"phi_ic", 48, "S34"},
                                              {"phi_eo", 48, "S34"},
                                              {"phi_ec", 20, "S34"},
                                              {"phi_ign", 20, ""},
                                              {"k_c2", 1.25L, "S7"},
                                              {"k_z", 1, ""},
                                              {"phi_zd", 375, ""},
                                              {"dyn_rounded", 0, "S14"},
                                              {"m_piston", 225, "S15"},
                                              {"m_rod", 350, "S15"},
                                              {"m_crank", 180, "S14"},
                                              {"fw_delta", 0.02L, ""},
                                              {"fw_share", 0.80L, "S29"}});
}

// Every default is an input the command line takes, and setting each to its default
// leaves the sections' default inputs as they were.
TEST(CourseDefaults, AreTheInputsTheSectionsStartFrom) {
    for (const calc::EngineType type : {calc::EngineType::Diesel, calc::EngineType::Gasoline}) {
        const course::CourseInputs start = course::DefaultCourseInputs(type, 2300);
        course::CourseInputs set = start;
        for (const course::InputDefault& d : NewSectionDefaults(type)) {
            EXPECT_TRUE(course::IsCourseInputName(d.name)) << d.name;
            course::SetCourseInput(set, d.name, d.value);
        }
        const auto& a = start.rounded;
        const auto& b = set.rounded;
        EXPECT_EQ(a.intakeOpens, b.intakeOpens);
        EXPECT_EQ(a.intakeCloses, b.intakeCloses);
        EXPECT_EQ(a.exhaustOpens, b.exhaustOpens);
        EXPECT_EQ(a.exhaustCloses, b.exhaustCloses);
        EXPECT_EQ(a.advance, b.advance);
        EXPECT_EQ(a.compressionRise, b.compressionRise);
        EXPECT_EQ(a.peakShare, b.peakShare);
        EXPECT_EQ(a.peakAngle, b.peakAngle);
        EXPECT_EQ(start.dynamics.roundedPressure, set.dynamics.roundedPressure);
        EXPECT_EQ(start.dynamics.pistonMass, set.dynamics.pistonMass);
        EXPECT_EQ(start.dynamics.rodMass, set.dynamics.rodMass);
        EXPECT_EQ(start.dynamics.crankMass, set.dynamics.crankMass);
        EXPECT_EQ(start.flywheel.irregularity, set.flywheel.irregularity);
        EXPECT_EQ(start.flywheel.share, set.flywheel.share);
    }
}

} // namespace
