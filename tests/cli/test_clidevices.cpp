// Outputs that are not regular files: /dev/null, standard output by name, a FIFO with
// a reader. They are written straight through (a workbook through a staging file);
// a report, which is updated in place, is refused before any run or lock.
#include "common/runprogram.h"
#include "common/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

tervox::test::ProgramResult RunCalc(const std::vector<std::string>& args) {
    return tervox::test::RunProgram(TERVOX_CALC_EXE, args, {"LC_ALL=C.UTF-8"});
}

// Reads a FIFO to its end on another thread, as the other side of a pipe would.
std::future<std::string> ReadAll(const fs::path& fifo) {
    return std::async(std::launch::async, [fifo] {
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        return fd < 0 ? std::string("(not opened)") : tervox::test::DrainPipe(fd);
    });
}

// What the reader got once the program is done; a program that never opened the
// FIFO must not leave the reader waiting, so a writer comes and goes.
std::string Received(std::future<std::string>& read, const fs::path& fifo) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return read.get();
}

class CliDevices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::mkfifo(fifo().c_str(), 0600), 0); }
    fs::path fifo() const { return m_dir.path() / "fifo"; }
    std::string report() const { return m_dir.file("result.txt"); }
    tervox::test::TempFolder m_dir{"tervox_devices"};
};

struct DeviceCase {
    const char* name;
    std::vector<std::string> args; // "REPORT" stands for the test's own report
};

// Each row an output a user sends to /dev/null: accepted, and the run or study done.
const DeviceCase kDiscarded[] = {
    {"RunCsv", {"--csv", "/dev/null", "--report", "REPORT"}},
    {"RunJson", {"--json", "/dev/null", "--report", "REPORT"}},
    {"StudyCsv", {"--csv", "/dev/null", "--sweep", "Chastota=1000:2000:500"}},
    {"StudyJsonLines", {"--jsonl", "/dev/null", "--sweep", "Chastota=1000:2000:500"}},
    {"StudyWorkbook", {"--xlsx", "/dev/null", "--sweep", "Chastota=1000:2000:500"}},
    {"Sensitivity", {"--sensitivity", "--csv", "/dev/null"}},
};

TEST_F(CliDevices, DiscardedOutputsAreWritten) {
    for (const DeviceCase& c : kDiscarded) {
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            if (a == "REPORT")
                a = report();
        const auto r = RunCalc(args);
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    }
}

TEST_F(CliDevices, StandardOutputByNameGetsTheTable) {
    const auto r = RunCalc({"--json", "/dev/stdout", "--report", report()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"engine\":\"Diesel\"", 0), 0u) << r.out;
}

// A FIFO with a reader (what a shell's process substitution hands over): the reader
// gets the whole table, or the whole workbook.
TEST_F(CliDevices, AFifoWithAReaderGetsTheWholeOutput) {
    {
        auto read = ReadAll(fifo());
        const auto r = RunCalc({"--sweep", "Chastota=1000:2000:500", "--csv", fifo().string()});
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string csv = Received(read, fifo());
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << csv; // the header, 3 points
    }
    {
        auto read = ReadAll(fifo());
        const auto r = RunCalc({"--sweep", "Chastota=1000:2000:500", "--xlsx", fifo().string()});
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string book = Received(read, fifo());
        EXPECT_EQ(book.rfind("PK", 0), 0u); // a ZIP package, whole
        EXPECT_GT(book.size(), 1000u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 1)
        << "no staging file is left behind";
}

// A report is updated in place: a FIFO, a device or a folder is refused at once,
// before the run, with the reason; nothing waits for a reader that never comes.
TEST_F(CliDevices, AReportThatIsNotARegularFileIsRefusedBeforeTheRun) {
    for (const std::string& target :
         {fifo().string(), std::string("/dev/null"), m_dir.path().string()}) {
        const auto r = RunCalc({"--report", target});
        EXPECT_EQ(r.status, 1) << target;
        EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("saved"), std::string::npos) << r.out;
    }
}

} // namespace
