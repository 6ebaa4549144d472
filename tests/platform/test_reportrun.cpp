// The run written into the report file at a path, as the window and tervox-calc make it.
#include "platform/reportrun.h"

#include "calc/parsereal.h"
#include "calc/runcalculation.h"
#include "common/fixture.h"

#include "report/resultreport.h"
#include "text/dateformat.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tervox;

const tervox::text::RegionalSettings kComma{",", "dd.MM.yyyy"};

class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("tervox_reportrun_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(ReportRunTest, WritesTheRunDatedToday) {
    calc::FieldTexts texts;
    texts.Chastota = "5600";
    calc::CalcState state;
    const fs::path path = m_dir / "result.txt";
    platform::RunIntoReportFile(texts, calc::EngineType::Gasoline, kComma, path.string(), state);

    // The same run written through the report writer directly, dated today.
    const fs::path expected = m_dir / "expected.txt";
    calc::CalcState expectedState;
    {
        report::ResultReport report(expected.string(), kComma);
        calc::RunCalculation(texts, calc::EngineType::Gasoline, kComma, report, expectedState,
                             tervox::text::Today());
    }
    EXPECT_EQ(test::ReadFileBytes(path), test::ReadFileBytes(expected));
    EXPECT_NE(test::ReadFileBytes(path).find(
                  "Calculation date=" +
                  tervox::text::FormatDate(tervox::text::Today(), "dd.MM.yyyy") + "\r\n"),
              std::string::npos);
    EXPECT_EQ(state.input.Chastota.value(), 5600.0L);
    EXPECT_EQ(state.fuel.Lo.value(), 0.516L) << "the gasoline fuel";
}

TEST_F(ReportRunTest, AStoppedReadCreatesNoFile) {
    calc::FieldTexts texts;
    texts.Poe = "abc";
    calc::CalcState state;
    const fs::path path = m_dir / "result.txt";
    EXPECT_THROW(
        platform::RunIntoReportFile(texts, calc::EngineType::Diesel, kComma, path.string(), state),
        calc::ConversionError);
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
