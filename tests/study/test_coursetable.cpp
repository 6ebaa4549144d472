// The course sections as files other tools read: every number of the CSV and the
// JSON Lines reads back to the section's exact value, and the workbook holds them as
// number cells under the quantities' keys.
#include "calc/quantities.h"
#include "common/completedrun.h"
#include "common/tempfolder.h"
#include "common/xlsxreader.h"
#include "course/courseinputs.h"
#include "course/dynamicssection.h"
#include "course/flywheel.h"
#include "course/ratedpoint.h"
#include "study/coursestudy.h"
#include "study/coursetable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace tervox;

// The course sections of one default run, each computed from those before it by DefaultSections.
struct Sections {
    course::RatedPoint rated;
    course::SpeedCharacteristic speed;
    course::HeatBalance heat;
    course::Kinematics kinematics;
    course::DynamicsSection dynamics; // with the theoretical diagram and the rounded one
    course::Flywheel flywheel;
};

// Builds the sections in dependency order. Speed and heat need only the rated point, kinematics
// its stroke S and speed n, dynamics the rated point and kinematics, and the flywheel the summed
// torque and the angular speed omega. Moving a step earlier would feed it a default-constructed
// section.
Sections DefaultSections(calc::EngineType type) {
    const calc::CompletedRun run = test::Run(type);
    Sections s;
    s.rated = course::RatedPointOf(run);
    // The course inputs' defaults are chosen for the rated speed, so the rated point must exist
    // first.
    const course::CourseInputs in = course::DefaultCourseInputs(type, s.rated.n.value());
    s.speed = course::ComputeSpeedCharacteristic(s.rated, in.speed);
    s.heat = course::ComputeHeatBalance(s.rated, in.heat);
    s.kinematics = course::ComputeKinematics(s.rated.S.value(), s.rated.n.value(), in.kinematics);
    s.dynamics = course::ComputeDynamicsSection(s.rated, s.kinematics, in);
    s.flywheel =
        course::ComputeFlywheel(s.dynamics.dynamics.summed, s.kinematics.omega, in.flywheel);
    return s;
}

// The eleven tables the sections give, in a fixed order; the file tests below check each of them
// in turn.
std::vector<study::CourseTable> Tables(const Sections& s) {
    const course::Dynamics& d = s.dynamics.dynamics;
    return {study::SpeedCharacteristicRows(s.speed),
            study::HeatBalanceRows(s.heat),
            study::KinematicsRows(s.kinematics),
            study::RoundedDiagramRows(s.rated, s.kinematics, s.dynamics.rounded,
                                      s.dynamics.theoretical),
            study::DynamicsRows(d),
            study::SummedTorqueRows(d),
            study::CrankpinRows(d),
            study::FlywheelRows(s.flywheel, d.summed),
            study::DynamicsSummaryRows(d),
            study::TorqueCheckRows(s.dynamics.checks),
            study::FlywheelSummaryRows(s.flywheel)};
}

// Splits with getline, so a trailing separator adds no empty last part. "a\nb\n" gives two parts,
// which is why a CSV with one header and two rows splits into three lines.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

// Each TEST_P runs once per engine type listed in the instantiation below; gtest accepts TEST_P
// bodies written after INSTANTIATE_TEST_SUITE_P.
class CourseTableFiles : public ::testing::TestWithParam<calc::EngineType> {};

// The header row holds the quantities' keys. Every other field must read back through strtold to
// exactly the stored long double, so the CSV must print enough digits for extended precision. A
// NaN cell is an empty field, and no field may hold a comma.
TEST_P(CourseTableFiles, CsvReadsBackToTheExactValues) {
    for (const study::CourseTable& t : Tables(DefaultSections(GetParam()))) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string> lines = Split(study::CourseTableCsv(t), '\n');
        ASSERT_EQ(lines.size(), t.rows.size() + 1);
        const std::vector<std::string> head = Split(lines[0], ',');
        ASSERT_EQ(head.size(), t.columns.size());
        for (std::size_t c = 0; c < head.size(); ++c)
            EXPECT_EQ(head[c], calc::QuantityInfo(t.columns[c]).key);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const std::vector<std::string> fields = Split(lines[r + 1], ',');
            ASSERT_EQ(fields.size(), t.columns.size()) << lines[r + 1];
            for (std::size_t c = 0; c < fields.size(); ++c) {
                if (std::isnan(t.rows[r][c]))
                    EXPECT_EQ(fields[c], "") << head[c] << " row " << r; // no value
                else
                    EXPECT_EQ(std::strtold(fields[c].c_str(), nullptr), t.rows[r][c])
                        << head[c] << " row " << r << ": " << fields[c];
            }
        }
    }
}

// Unlike the CSV, there is no header line, so the line count equals the row count. Each object has
// exactly one key per column, so a table's keys must be distinct, and a NaN cell is JSON null.
TEST_P(CourseTableFiles, JsonLinesHoldAnObjectARowUnderTheCsvsKeys) {
    for (const study::CourseTable& t : Tables(DefaultSections(GetParam()))) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string> lines = Split(study::CourseTableJsonLines(t), '\n');
        ASSERT_EQ(lines.size(), t.rows.size());
        for (std::size_t r = 0; r < lines.size(); ++r) {
            const nlohmann::json row = nlohmann::json::parse(lines[r]);
            ASSERT_EQ(row.size(), t.columns.size());
            for (std::size_t c = 0; c < t.columns.size(); ++c) {
                const std::string key(calc::QuantityInfo(t.columns[c]).key);
                // A JSON number read as a double: the one nearest the exact value's text,
                // which may lie an ulp from the extended value rounded to a double (two
                // roundings instead of one).
                if (std::isnan(t.rows[r][c]))
                    EXPECT_TRUE(row.at(key).is_null()) << key;
                else
                    EXPECT_DOUBLE_EQ(row.at(key).get<double>(), static_cast<double>(t.rows[r][c]))
                        << key;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CourseTableFiles,
                         ::testing::Values(calc::EngineType::Diesel, calc::EngineType::Gasoline));

// Where the pressure jumps, two rows at one angle, the left side first; elsewhere one.
TEST_P(CourseTableFiles, AJumpIsTwoRowsAtOneAngleTheLeftFirst) {
    const Sections s = DefaultSections(GetParam());
    const course::Dynamics& d = s.dynamics.dynamics; // the theoretical pressure: it jumps
    // The dynamics must run on the theoretical pressure; only that pressure jumps, which is what
    // this test follows.
    ASSERT_FALSE(s.dynamics.roundedPressure);
    const study::CourseTable forces = study::DynamicsRows(d);
    const study::CourseTable rounded = study::RoundedDiagramRows(
        s.rated, s.kinematics, s.dynamics.rounded, s.dynamics.theoretical);
    ASSERT_EQ(forces.columns[3], calc::QuantityId::p_cyl);
    ASSERT_EQ(rounded.columns[2], calc::QuantityId::p_th);
    // Walks both tables together: a point without a jump advances row by one, a point with a jump
    // by two.
    std::size_t row = 0;
    std::vector<long double> jumps;
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        const course::DynamicsPoint& p = d.points[i];
        const course::PressurePoint& th = s.dynamics.theoretical.points[i];
        // The dynamics points and the theoretical diagram's points correspond index by index.
        ASSERT_EQ(p.pBefore, th.before);
        ASSERT_LT(row, forces.rows.size());
        EXPECT_EQ(forces.rows[row][0], p.phi);
        EXPECT_EQ(rounded.rows[row][0], p.phi);
        EXPECT_EQ(forces.rows[row][3], p.pBefore);
        EXPECT_EQ(rounded.rows[row][2], th.before);
        // For example, combustion at 360° with pBefore ≠ pAfter gives row k with pBefore and row
        // k+1 with pAfter, both at φ = 360.
        if (p.pBefore != p.pAfter) {
            jumps.push_back(p.phi);
            ++row;
            EXPECT_EQ(forces.rows[row][0], p.phi);
            EXPECT_EQ(forces.rows[row][3], p.pAfter);
            EXPECT_EQ(rounded.rows[row][2], th.after);
            // The rounded curve has no jump: one value on both rows.
            EXPECT_EQ(rounded.rows[row][3], rounded.rows[row - 1][3]);
            // The gas force follows the pressure's side; the inertia force does not.
            EXPECT_EQ(forces.rows[row][4], p.after.Pg);
            // Column 5 is the same on both rows of the jump.
            EXPECT_EQ(forces.rows[row][5], forces.rows[row - 1][5]);
        }
        ++row;
    }
    // After the last point, row must equal both tables' sizes, so neither holds extra rows.
    EXPECT_EQ(row, forces.rows.size());
    EXPECT_EQ(row, rounded.rows.size());
    // Combustion at TDC and the release at BDC at least.
    EXPECT_NE(std::find(jumps.begin(), jumps.end(), 360.0L), jumps.end());
    EXPECT_NE(std::find(jumps.begin(), jumps.end(), 540.0L), jumps.end());
    // The volume from the piston's travel: Vc at TDC, Va = ε·Vc at BDC.
    EXPECT_EQ(rounded.rows.front()[1], 1.0L);
    for (const std::vector<long double>& r : rounded.rows) {
        // At 180° the relative volume equals the compression ratio ε, within 1e-14.
        if (r[0] == 180) {
            EXPECT_NEAR(static_cast<double>(r[1]), static_cast<double>(s.rated.eps.value()), 1e-14);
        }
    }
}

// Each cause's share is an exact factor: their product is the whole deviation, for
// each pressure; a cause the pressure has not is an empty cell.
TEST_P(CourseTableFiles, TheCheckRowsCausesMultiplyToItsDeviation) {
    const Sections s = DefaultSections(GetParam());
    // Two rows, column 0 telling which pressure; column 5 is the total deviation in percent and
    // the causes start at column 6.
    const study::CourseTable t = study::TorqueCheckRows(s.dynamics.checks);
    ASSERT_EQ(t.rows.size(), 2u);
    ASSERT_EQ(t.columns[5], calc::QuantityId::Me_dev);
    for (std::size_t r = 0; r < 2; ++r) {
        EXPECT_EQ(t.rows[r][0], static_cast<long double>(r)); // dyn_rounded 0, then 1
        // Shares combine as factors, not as a sum. For example, +2 % and −1 % give 1.02 · 0.99 =
        // 1.0098, a deviation of 0.98 %.
        long double product = 1;
        int causes = 0;
        // A NaN cell is a cause this pressure lacks; it is neither multiplied in nor counted.
        for (std::size_t c = 6; c < t.columns.size(); ++c)
            if (!std::isnan(t.rows[r][c])) {
                product *= 1 + t.rows[r][c] / 100;
                ++causes;
            }
        EXPECT_NEAR(static_cast<double>(product), static_cast<double>(1 + t.rows[r][5] / 100),
                    1e-12);
        // The theoretical pressure's four causes of its own, the rounded one's one, and
        // the three they share.
        EXPECT_EQ(causes, r == 0 ? 7 : 4);
    }
}

// The flywheel's rows: the interval's torque beside W, which starts at 0 and whose
// swing is ΔE; the crankpin's resultant is the length of its two parts.
TEST_P(CourseTableFiles, FlywheelAndCrankpinRowsHoldTheirIdentities) {
    const Sections s = DefaultSections(GetParam());
    const course::Dynamics& d = s.dynamics.dynamics;
    const study::CourseTable fw = study::FlywheelRows(s.flywheel, d.summed);
    // One flywheel row per point of the summed torque, the last at the end of the interval.
    ASSERT_EQ(fw.rows.size(), d.summed.size());
    EXPECT_EQ(fw.rows.front()[2], 0.0L);
    // low and high start at 0, which also counts W's first value, so high − low is W's full swing.
    long double low = 0, high = 0;
    for (std::size_t r = 0; r < fw.rows.size(); ++r) {
        EXPECT_EQ(fw.rows[r][0], d.summed[r].phi);
        EXPECT_EQ(fw.rows[r][1], d.summed[r].M);
        low = std::min(low, fw.rows[r][2]);
        high = std::max(high, fw.rows[r][2]);
    }
    EXPECT_EQ(fw.rows.back()[0], d.interval);
    // The tolerance is relative to ΔE, so it scales with the engine's work.
    EXPECT_NEAR(static_cast<double>(high - low), static_cast<double>(s.flywheel.excessWork),
                1e-12 * static_cast<double>(s.flywheel.excessWork));
    // Columns 1 and 2 are the resultant's two parts and column 3 its length; the added 1e-12 keeps
    // a zero resultant within bounds.
    for (const std::vector<long double>& r : study::CrankpinRows(d).rows)
        EXPECT_NEAR(static_cast<double>(r[3]),
                    std::hypot(static_cast<double>(r[1]), static_cast<double>(r[2])),
                    1e-9 * static_cast<double>(r[3]) + 1e-12);
}

// Column 0 is the fuel's heat, columns 1 to 4 its parts, and columns 5 to 8 the same parts as
// percentages summing to 100.
TEST(CourseTable, TheHeatBalanceRowAddsUpToTheFuelsHeat) {
    const study::CourseTable t =
        study::HeatBalanceRows(DefaultSections(calc::EngineType::Gasoline).heat);
    ASSERT_EQ(t.rows.size(), 1u);
    const std::vector<long double>& r = t.rows[0];
    EXPECT_NEAR(static_cast<double>(r[1] + r[2] + r[3] + r[4]), static_cast<double>(r[0]),
                1e-9 * static_cast<double>(r[0]));
    EXPECT_NEAR(static_cast<double>(r[5] + r[6] + r[7] + r[8]), 100.0, 1e-9);
}

TEST(CourseTable, WorkbookHoldsTheSectionAsNumberCellsAndTheInputsBeside) {
    test::TempFolder folder("tervox_course_xlsx");
    const Sections s = DefaultSections(calc::EngineType::Diesel);
    const study::CourseTable t = study::SpeedCharacteristicRows(s.speed);
    const std::string file = folder.file("speed.xlsx");
    // An empty string means the write succeeded; otherwise the string says why it failed.
    ASSERT_EQ(study::WriteCourseTableFile(t, {}, file), "");
    const auto workbook = test::PackagePart(TERVOX_UNZIP, file, "xl/workbook.xml");
    ASSERT_TRUE(workbook.has_value());
    // The workbook has two sheets, the section named after its table and one named inputs.
    EXPECT_NE(workbook->find("name=\"speed\""), std::string::npos);
    EXPECT_NE(workbook->find("name=\"inputs\""), std::string::npos);
    const auto sheet = test::PackagePart(TERVOX_UNZIP, file, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet.has_value());
    const auto cells = test::SheetCells(*sheet);
    // Row 0 holds the headers; rfind at position 0 tests that the second column's header begins
    // with the key.
    EXPECT_EQ(cells.at(test::CellRef(0, 1)).value.rfind("esc_Ne", 0), 0u);
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            // Data starts at sheet row 1. An empty type marks a number cell, whose text must parse
            // to the value rounded to a double.
            const auto& cell = cells.at(test::CellRef(r + 1, c));
            EXPECT_EQ(cell.type, "");
            EXPECT_EQ(std::strtod(cell.value.c_str(), nullptr), static_cast<double>(t.rows[r][c]));
        }
}

TEST(CourseTable, FilesAppearWholeAndRefuseWhatTheyCannotWrite) {
    test::TempFolder folder("tervox_course_files");
    const study::CourseTable t =
        study::KinematicsRows(DefaultSections(calc::EngineType::Diesel).kinematics);
    // The extension is matched without regard to case, so .CSV is taken as a CSV.
    const std::string csv = folder.file("kin.CSV");
    ASSERT_EQ(study::WriteCourseTableFile(t, {}, csv), "");
    std::ifstream in(csv, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The file holds exactly the bytes CourseTableCsv returns.
    EXPECT_EQ(bytes.str(), study::CourseTableCsv(t));

    const struct {
        std::string path, says;
    } refused[] = {{folder.file("kin.txt"), "does not end in .csv, .jsonl or .xlsx"},
                   {folder.file("no/such/folder/kin.csv"), "Could not write"},
                   {folder.file("no/such/folder/kin.xlsx"), "Could not write"}};
    // Each refusal must both explain itself and leave no file at its path.
    for (const auto& r : refused) {
        const std::string why = study::WriteCourseTableFile(t, {}, r.path);
        EXPECT_NE(why.find(r.says), std::string::npos) << r.path << ": " << why;
        EXPECT_FALSE(std::ifstream(r.path).good()) << r.path;
    }
}

// A study of the course sections stopped early holds the points done, each whole.
TEST(CourseStudy, StoppedEarlyHoldsThePointsDoneWithTheirStatus) {
    // Four speeds over default field texts, for a gasoline engine.
    const study::SweepGrid grid(
        calc::FieldTexts{}, calc::EngineType::Gasoline,
        {study::ExpandSweepAxis(calc::FieldId::Chastota, "4000;5000;6000;7000", ",")},
        text::RegionalSettings{",", "dd.MM.yyyy"});
    // The callback answers false for its first two calls and true from the third, so the study
    // stops after the points 4000 and 5000.
    int asked = 0;
    const study::CourseTable t =
        study::CourseStudy(grid, {false, true, false}, {}, [&asked] { return ++asked > 2; });
    ASSERT_EQ(t.rows.size(), 2u);
    ASSERT_EQ(t.status.size(), 2u);
    // The swept field comes first, ahead of the quantities.
    EXPECT_EQ(t.columns.front(), calc::QuantityId::Chastota);
    EXPECT_EQ(t.rows[1][0], 5000);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        // Columns 6 to 9 are the heat shares q_e, q_r, q_nc and q_rest.
        EXPECT_EQ(t.status[r], "ok");
        // The heat balance's shares add up at every point.
        EXPECT_NEAR(static_cast<double>(t.rows[r][6] + t.rows[r][7] + t.rows[r][8] + t.rows[r][9]),
                    100.0, 1e-9);
    }
    // The CSV adds a status column after the quantities' keys.
    const std::string csv = study::CourseTableCsv(t);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Chastota,Q0,Qe,Qr,Qnc,Qrest,q_e,q_r,q_nc,q_rest,status");
}

} // namespace
