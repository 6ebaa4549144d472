// The run written into the report file at a path, as the window and tervox-calc make it.
#include "platform/reportrun.h"

#include "calc/parsereal.h"
#include "calc/runcalculation.h"
#include "common/fixture.h"

#include "report/resultreport.h"
#include "text/dateformat.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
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
        report.Save();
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

// What a run does to the files of its folder, as the kernel tells a watcher.
struct FolderActivity {
    int reportOpens = 0;  // the report opened, for reading or otherwise
    int filesWritten = 0; // files closed after writing: the report or its temporaries
};

FolderActivity Watch(const fs::path& folder, const std::string& report,
                     const std::function<void()>& action) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_GE(::inotify_add_watch(fd, folder.c_str(), IN_OPEN | IN_CLOSE_WRITE), 0);
    action();
    FolderActivity activity;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len > 0 ? event->name : "";
            if ((event->mask & IN_OPEN) && name == report)
                ++activity.reportOpens;
            if (event->mask & IN_CLOSE_WRITE)
                ++activity.filesWritten;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(fd);
    return activity;
}

// However large the report has grown (here another program's section of 4 MB), a
// run reads it once and writes it once, not once for each of its 75 entries.
TEST_F(ReportRunTest, ARunReadsTheReportOnceAndWritesItOnce) {
    fs::create_directories(m_dir);
    const fs::path path = m_dir / "result.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Other]\r\n";
        for (int i = 0; i < 100000; ++i)
            out << "key" << i << "=" << std::string(30, 'x') << "\r\n";
    }
    calc::CalcState state;
    const FolderActivity activity = Watch(m_dir, "result.txt", [&] {
        platform::RunIntoReportFile({}, calc::EngineType::Gasoline, kComma, path.string(), state);
    });
    EXPECT_EQ(activity.reportOpens, 1);
    EXPECT_EQ(activity.filesWritten, 1);
    const std::string text = test::ReadFileBytes(path);
    EXPECT_EQ(text.rfind("[Other]\r\nkey0=", 0), 0u) << "the other section stays first";
    EXPECT_NE(text.find("key99999=" + std::string(30, 'x') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n[Main]\r\n"), std::string::npos);
}

// A run stopped by an arithmetic fault keeps the entries it made before the fault,
// and the earlier run's values after it.
TEST_F(ReportRunTest, AFaultKeepsTheEntriesMadeBeforeIt) {
    const fs::path path = m_dir / "result.txt";
    calc::CalcState state;
    platform::RunIntoReportFile({}, calc::EngineType::Diesel, kComma, path.string(), state);
    const std::string before = test::ReadFileBytes(path);
    calc::FieldTexts texts;
    texts.poctkoeff = "0";
    EXPECT_THROW(
        platform::RunIntoReportFile(texts, calc::EngineType::Diesel, kComma, path.string(), state),
        calc::FloatingPointError);
    const std::string after = test::ReadFileBytes(path);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("Pr=0\r\n"), std::string::npos) << "the entry before the fault";
    const std::size_t a = after.find("Pip="), b = before.find("Pip=");
    ASSERT_NE(a, std::string::npos);
    EXPECT_EQ(after.substr(a, after.find("\r\n", a) - a),
              before.substr(b, before.find("\r\n", b) - b))
        << "an entry after the fault keeps the earlier run's value";
}

} // namespace
