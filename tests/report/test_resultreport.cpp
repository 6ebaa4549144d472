/*
 * Tests a report writer that collects key=value entries by section and puts them into an existing
 * or new text file only on Save(). The cases cover code page 1251 text with CRLF line ends,
 * numbers written with the regional decimal separator, and section names matched regardless of
 * case. They also check that failures throw ReportWriteError, leaving the old file and no
 * temporary file behind. Each test works in its own fresh temporary folder.
 */
#include "report/codepage.h"
#include "report/reportwriteerror.h"
#include "report/resultreport.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace tervox::report;

// Reads the whole file as raw bytes. A missing file gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ResultReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and different tests from sharing a
        // folder.
        m_dir = fs::temp_directory_path() /
                ("tervox_report_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that died before TearDown may have left.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Gives back write access that a test may have taken away. The error_code form keeps a
        // missing file from throwing.
        fs::permissions(m_dir / "result.txt", fs::perms::owner_all, ec);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_F(ResultReportTest, WritesCodePage1251WithCrLfAndMakesTheFolder) {
    const fs::path path = m_dir / "Tervox" / "result.txt";
    ResultReport report(path.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    EXPECT_FALSE(fs::exists(path)) << "making the writer touches no file";
    report.WriteEntry("Resultats", "Author", "Velmaro");
    report.WriteNumber("main", "Доля CO2", 0.125L);
    report.WriteNumber("Main", "ИТОГО", 1.0L);
    report.Save();
    // The Cyrillic keys come out as single bytes, and the "," separator turns 0.125 into 0,125 and
    // 1.0 into 1. "Main" lands in the "[main]" section made first, so section names match
    // regardless of case and keep their first spelling.
    EXPECT_EQ(ReadBytes(path), "[Resultats]\r\nAuthor=Velmaro\r\n[main]\r\n"
                               "\xC4\xEE\xEB\xFF CO2=0,125\r\n\xC8\xD2\xCE\xC3\xCE=1\r\n");
}

// A reader sees the report before the run or after it, never a part of the run.
TEST_F(ResultReportTest, EntriesReachTheFileAllAtOnceWhenSaved) {
    const fs::path path = m_dir / "result.txt";
    std::ofstream(path, std::ios::binary) << "[S]\r\nold=1\r\n";
    ResultReport report(path.string(), tervox::text::RegionalSettings{".", "dd.MM.yyyy"});
    std::string expected = "[S]\r\nold=1\r\n";
    for (int i = 0; i < 20; ++i) {
        report.WriteNumber("S", "k" + std::to_string(i), i + 0.5L);
        // The "." separator writes i + 0.5 as, for example, 3 → "3.5", the same text that
        // to_string(i) + ".5" builds.
        expected += "k" + std::to_string(i) + "=" + std::to_string(i) + ".5\r\n";
        // Each entry leaves the file exactly as it was before the run.
        EXPECT_EQ(ReadBytes(path), "[S]\r\nold=1\r\n") << "entry " << i;
    }
    report.Save();
    EXPECT_EQ(ReadBytes(path), expected);
    // Only result.txt is in the folder after Save.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "no temporary file is left";

    // The same report object takes a second round of entries.
    report.WriteNumber("S", "old", 2.0L);
    report.Save();
    // The existing key is changed in place and keeps its order. The substring starts at "\r\nk0",
    // so the expected text is "[S]\r\nold=2\r\nk0=0.5\r\n…".
    EXPECT_EQ(ReadBytes(path), "[S]\r\nold=2" + expected.substr(expected.find("\r\nk0")));
}

TEST_F(ResultReportTest, EntriesNotSavedAreDroppedAndLeaveNoTrace) {
    const fs::path path = m_dir / "result.txt";
    std::ofstream(path, std::ios::binary) << "[S]\r\nold=1\r\n";
    {
        ResultReport report(path.string(), tervox::text::RegionalSettings{});
        report.WriteEntry("S", "new", "2");
    }
    EXPECT_EQ(ReadBytes(path), "[S]\r\nold=1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    ResultReport untouched((m_dir / "other.txt").string(), tervox::text::RegionalSettings{});
    untouched.Save();
    // Save with no entries creates no file.
    EXPECT_FALSE(fs::exists(m_dir / "other.txt")) << "a report with no entry makes no file";
}

TEST_F(ResultReportTest, KeepsEntriesItDoesNotWrite) {
    const fs::path path = m_dir / "result.txt";
    std::ofstream(path, std::ios::binary) << "[Main]\r\nold=1\r\n";
    ResultReport report(path.string(), tervox::text::RegionalSettings{});
    report.WriteNumber("main", "new", 2.0L);
    report.Save();
    // The new key joins the existing "[Main]" section after its old entry, and "old=1" is kept.
    EXPECT_EQ(ReadBytes(path), "[Main]\r\nold=1\r\nnew=2\r\n");
}

// Paths that cannot be written, chosen so that they fail for root as well.
TEST_F(ResultReportTest, FolderThatIsARegularFileFailsWithTheWriteError) {
    // A regular file stands where the report's folder must be.
    std::ofstream(m_dir / "file") << "x";
    const std::string path = (m_dir / "file" / "result.txt").string();
    ResultReport report(path, tervox::text::RegionalSettings{});
    try {
        // The failure already shows at the first entry, before any Save.
        report.WriteEntry("A", "x", "1");
        FAIL() << "the write must fail";
    } catch (const ReportWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

TEST_F(ResultReportTest, FolderThatCannotBeCreatedFailsWithTheWriteError) {
    std::ofstream(m_dir / "file") << "x";
    // create_directories cannot make a folder under a regular file.
    const std::string path = (m_dir / "file" / "Tervox" / "result.txt").string();
    ResultReport report(path, tervox::text::RegionalSettings{});
    EXPECT_THROW(report.WriteEntry("A", "x", "1"), ReportWriteError);
}

TEST_F(ResultReportTest, ReadOnlyReportIsNotReplaced) {
    const fs::path path = m_dir / "result.txt";
    std::ofstream(path, std::ios::binary) << "[A]\r\nx=1\r\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ResultReport report(path.string(), tervox::text::RegionalSettings{});
    EXPECT_THROW(report.WriteEntry("A", "x", "2"), ReportWriteError);
    // The read-only file keeps its old content.
    EXPECT_EQ(ReadBytes(path), "[A]\r\nx=1\r\n");
}

TEST_F(ResultReportTest, ReportPathThatIsAFolderFails) {
    // The report path names a folder, not a file.
    fs::create_directories(m_dir / "result.txt");
    ResultReport report((m_dir / "result.txt").string(), tervox::text::RegionalSettings{});
    EXPECT_THROW(report.WriteEntry("A", "x", "2"), ReportWriteError);
}

TEST_F(ResultReportTest, ReplacingKeepsTheFilesPermissions) {
    const fs::path path = m_dir / "result.txt";
    std::ofstream(path, std::ios::binary) << "[A]\r\nx=1\r\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ResultReport report(path.string(), tervox::text::RegionalSettings{});
    report.WriteEntry("A", "x", "2");
    report.Save();
    // The replaced file keeps the owner-only 0600 mode it had before.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A disk that fills up while the new text is written: a file-size limit makes the
// write fail the same way (EFBIG instead of ENOSPC) without needing a full file system.
TEST_F(ResultReportTest, WriteThatRunsOutOfSpaceFailsAndKeepsTheOldReport) {
    const fs::path path = m_dir / "result.txt";
    // The old text alone is over 100 bytes, so any new text holding it exceeds the 64-byte limit.
    const std::string old = "[A]\r\nx=" + std::string(100, '1') + "\r\n";
    std::ofstream(path, std::ios::binary) << old;
    ResultReport report(path.string(), tervox::text::RegionalSettings{});
    // Written before the limit is lowered, so only Save's file write runs into it.
    report.WriteEntry("A", "y", "2");

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, the oversized write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    // Only the soft limit is lowered, so it can be raised back to the saved value.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        report.Save();
    } catch (const ReportWriteError&) {
        threw = true;
    }
    // Restored before the checks, so TearDown and later tests can write files of any size.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "the partial temporary file is removed";
}

} // namespace
