// The defaults of the rounded diagram, the dynamics and the flywheel: each under a
// command-line name, with the source the method rules or marked assumed (empty).
#include "course/courseinputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tervox;

// Joins the rounded-diagram, dynamics and flywheel defaults in that order; AsRuled compares them
// by position, so this order must match the ruled table.
std::vector<course::InputDefault> NewSectionDefaults(calc::EngineType type) {
    std::vector<course::InputDefault> all;
    for (const auto& d : course::RoundedDiagramDefaults(type))
        all.push_back(d);
    for (const auto& d : course::DynamicsDefaults(type))
        all.push_back(d);
    // FlywheelDefaults takes no engine type, so both engines get the same flywheel entries.
    for (const auto& d : course::FlywheelDefaults())
        all.push_back(d);
    return all;
}

// The rulings: name, gasoline's default and source, Diesel's default and source.
struct Ruled {
    const char* name;
    long double gasoline;
    // An empty source marks the default as assumed.
    const char* gasolineSource;
    long double diesel;
    const char* dieselSource;
};

TEST(CourseDefaults, AsRuled) {
    // There are 14 rows, one per default, in the order NewSectionDefaults yields them.
    const Ruled ruled[] = {
        {"phi_io", 13, "S32", 20, "S34"},    {"phi_ic", 51, "S32", 48, "S34"},
        {"phi_eo", 43, "S32", 48, "S34"},    {"phi_ec", 13, "S32", 20, "S34"},
        {"phi_ign", 30, "", 20, ""},         {"k_c2", 1.25L, "S7", 1.25L, "S7"},
        {"k_z", 0.85L, "", 1, ""},           {"phi_zd", 375, "S8", 375, ""},
        {"dyn_rounded", 0, "S14", 0, "S14"}, {"m_piston", 125, "S15", 225, "S15"},
        {"m_rod", 160, "S15", 350, "S15"},   {"m_crank", 180, "S14", 180, "S14"},
        {"fw_delta", 0.02L, "", 0.02L, ""},  {"fw_share", 0.80L, "S29", 0.80L, "S29"}};
    const auto gasoline = NewSectionDefaults(calc::EngineType::Gasoline);
    const auto diesel = NewSectionDefaults(calc::EngineType::Diesel);
    // The sizes are checked first so the indexed loop never reads past either list; an added or
    // dropped default fails here.
    ASSERT_EQ(gasoline.size(), std::size(ruled));
    ASSERT_EQ(diesel.size(), std::size(ruled));
    for (std::size_t k = 0; k < std::size(ruled); ++k) {
        const Ruled& r = ruled[k];
        EXPECT_EQ(std::string(gasoline[k].name), r.name);
        EXPECT_EQ(std::string(diesel[k].name), r.name);
        // Values are compared exactly, with no tolerance.
        EXPECT_EQ(gasoline[k].value, r.gasoline) << r.name;
        EXPECT_EQ(diesel[k].value, r.diesel) << r.name;
        // The source is turned into std::string so the text is compared, not the pointers.
        EXPECT_EQ(std::string(gasoline[k].source), r.gasolineSource) << r.name;
        EXPECT_EQ(std::string(diesel[k].source), r.dieselSource) << r.name;
    }
}

// Every default is an input the command line takes, and setting each to its default
// leaves the sections' default inputs as they were.
TEST(CourseDefaults, AreTheInputsTheSectionsStartFrom) {
    // Both engine types are run, because the defaults and their sources differ between them.
    for (const calc::EngineType type : {calc::EngineType::Diesel, calc::EngineType::Gasoline}) {
        const course::CourseInputs start = course::DefaultCourseInputs(type, 2300);
        // Both copies start from the same inputs, so any later difference comes only from
        // SetCourseInput.
        course::CourseInputs set = start;
        for (const course::InputDefault& d : NewSectionDefaults(type)) {
            // The name is checked before it is set, so an unknown name is reported by name and not
            // only through the comparisons below.
            EXPECT_TRUE(course::IsCourseInputName(d.name)) << d.name;
            course::SetCourseInput(set, d.name, d.value);
        }
        // Each field is compared on its own so that a failure names the input that moved.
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
