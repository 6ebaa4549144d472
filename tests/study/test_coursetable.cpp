// The course sections as files other tools read: every number of the CSV and the
// JSON Lines reads back to the section's exact value, and the workbook holds them as
// number cells under the quantities' keys.
#include "calc/quantities.h"
#include "common/completedrun.h"
#include "common/tempfolder.h"
#include "common/xlsxreader.h"
#include "course/courseinputs.h"
#include "course/ratedpoint.h"
#include "study/coursestudy.h"
#include "study/coursetable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace tervox;

struct Sections {
    course::SpeedCharacteristic speed;
    course::HeatBalance heat;
    course::Kinematics kinematics;
};

Sections DefaultSections(calc::EngineType type) {
    const calc::CompletedRun run = test::Run(type);
    const course::RatedPoint rated = course::RatedPointOf(run);
    const course::CourseInputs in = course::DefaultCourseInputs(type, rated.n.value());
    return {course::ComputeSpeedCharacteristic(rated, in.speed),
            course::ComputeHeatBalance(rated, in.heat),
            course::ComputeKinematics(rated.S.value(), rated.n.value(), in.kinematics)};
}

std::vector<study::CourseTable> Tables(const Sections& s) {
    return {study::SpeedCharacteristicRows(s.speed), study::HeatBalanceRows(s.heat),
            study::KinematicsRows(s.kinematics)};
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

class CourseTableFiles : public ::testing::TestWithParam<calc::EngineType> {};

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
            for (std::size_t c = 0; c < fields.size(); ++c)
                EXPECT_EQ(std::strtold(fields[c].c_str(), nullptr), t.rows[r][c])
                    << head[c] << " row " << r << ": " << fields[c];
        }
    }
}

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
                // A JSON number is a double: the nearest one to the exact value.
                EXPECT_EQ(row.at(key).get<double>(), static_cast<double>(t.rows[r][c])) << key;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CourseTableFiles,
                         ::testing::Values(calc::EngineType::Diesel, calc::EngineType::Gasoline));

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
    ASSERT_EQ(study::WriteCourseTableFile(t, {}, file), "");
    const auto workbook = test::PackagePart(TERVOX_UNZIP, file, "xl/workbook.xml");
    ASSERT_TRUE(workbook.has_value());
    EXPECT_NE(workbook->find("name=\"speed\""), std::string::npos);
    EXPECT_NE(workbook->find("name=\"inputs\""), std::string::npos);
    const auto sheet = test::PackagePart(TERVOX_UNZIP, file, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet.has_value());
    const auto cells = test::SheetCells(*sheet);
    EXPECT_EQ(cells.at(test::CellRef(0, 1)).value.rfind("esc_Ne", 0), 0u);
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            const auto& cell = cells.at(test::CellRef(r + 1, c));
            EXPECT_EQ(cell.type, "");
            EXPECT_EQ(std::strtod(cell.value.c_str(), nullptr), static_cast<double>(t.rows[r][c]));
        }
}

TEST(CourseTable, FilesAppearWholeAndRefuseWhatTheyCannotWrite) {
    test::TempFolder folder("tervox_course_files");
    const study::CourseTable t =
        study::KinematicsRows(DefaultSections(calc::EngineType::Diesel).kinematics);
    const std::string csv = folder.file("kin.CSV");
    ASSERT_EQ(study::WriteCourseTableFile(t, {}, csv), "");
    std::ifstream in(csv, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), study::CourseTableCsv(t));

    const struct {
        std::string path, says;
    } refused[] = {{folder.file("kin.txt"), "does not end in .csv, .jsonl or .xlsx"},
                   {folder.file("no/such/folder/kin.csv"), "Could not write"},
                   {folder.file("no/such/folder/kin.xlsx"), "Could not write"}};
    for (const auto& r : refused) {
        const std::string why = study::WriteCourseTableFile(t, {}, r.path);
        EXPECT_NE(why.find(r.says), std::string::npos) << r.path << ": " << why;
        EXPECT_FALSE(std::ifstream(r.path).good()) << r.path;
    }
}

// A study of the course sections stopped early holds the points done, each whole.
TEST(CourseStudy, StoppedEarlyHoldsThePointsDoneWithTheirStatus) {
    const study::SweepGrid grid(
        calc::FieldTexts{}, calc::EngineType::Gasoline,
        {study::ExpandSweepAxis(calc::FieldId::Chastota, "4000;5000;6000;7000", ",")},
        text::RegionalSettings{",", "dd.MM.yyyy"});
    int asked = 0;
    const study::CourseTable t =
        study::CourseStudy(grid, {false, true, false}, {}, [&asked] { return ++asked > 2; });
    ASSERT_EQ(t.rows.size(), 2u);
    ASSERT_EQ(t.status.size(), 2u);
    EXPECT_EQ(t.columns.front(), calc::QuantityId::Chastota);
    EXPECT_EQ(t.rows[1][0], 5000);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        EXPECT_EQ(t.status[r], "ok");
        // The heat balance's shares add up at every point.
        EXPECT_NEAR(static_cast<double>(t.rows[r][6] + t.rows[r][7] + t.rows[r][8] + t.rows[r][9]),
                    100.0, 1e-9);
    }
    const std::string csv = study::CourseTableCsv(t);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Chastota,Q0,Qe,Qr,Qnc,Qrest,q_e,q_r,q_nc,q_rest,status");
}

} // namespace
