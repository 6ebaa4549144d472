// Several writers on one report, links as report paths, and what killed writers
// leave behind.
#include "common/fixture.h"
#include "common/tempfolder.h"
#include "report/inifile.h"
#include "report/linkedpath.h"
#include "report/reportlock.h"
#include "report/reportwriteerror.h"
#include "report/resultreport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tervox::report;

// Rounds of the concurrent-writers test; TERVOX_WRITER_ROUNDS asks for more.
int WriterRounds() {
    // A non-numeric value makes atoi return 0, and max raises it to 1, so at least one round
    // always runs; without the variable there are 50.
    const char* v = std::getenv("TERVOX_WRITER_ROUNDS");
    return v ? std::max(1, std::atoi(v)) : 50;
}

using tervox::test::ReadFileBytes;

class ReportLockTest : public ::testing::Test {
protected:
    tervox::test::TempFolder m_folder{"tervox_lock"};
    // Declared after m_folder, so it is initialized from a folder that already exists.
    const fs::path m_dir = m_folder.path();
};

// One writer's run, shaped like a calculation's: inputs, "[Main]" then the entries
// filed under "main", the writer's own values, and one key only this writer has.
struct Entry {
    std::string section, key, value;
};
// Each run writes 14 entries whose value is "writer.round" (writer 2 in round 7 writes "2.7").
// Shared keys therefore end up holding the value of whichever writer wrote last. "Main" and "main"
// fold to one section, so the six "main" entries join the "[Main]" header.
std::vector<Entry> RunOf(int writer, int round) {
    const std::string v = std::to_string(writer) + "." + std::to_string(round);
    std::vector<Entry> run;
    for (int i = 0; i < 6; ++i)
        run.push_back({"INData", "in" + std::to_string(i), v});
    run.push_back({"Main", "aLo", v});
    for (int i = 0; i < 6; ++i)
        run.push_back({"main", "r" + std::to_string(i), v});
    run.push_back({"Writers", "w" + std::to_string(writer), v});
    run.push_back({"Resultats", "Ne", v});
    return run;
}

// The report the runs leave when they happen one after another in `order`.
std::string SerialReport(const std::vector<int>& order, int round) {
    // Applies each run's entries to an initially empty text through UpdateIniText, which is the
    // result a fully serialized set of writers must produce.
    std::string text;
    for (int w : order)
        for (const Entry& e : RunOf(w, round))
            text = UpdateIniText(text, e.section, e.key, e.value);
    return text;
}

// Starts `writers` processes that wait at a common start line, then each do
// `body(writer)`; returns how many exited with status 0.
template <class Body> int RunWriters(int writers, Body body) {
    // The pipe is the start line: each child blocks in read until every write end is closed, then
    // read returns 0 and all children proceed at once.
    int gate[2];
    if (::pipe(gate) != 0)
        return -1;
    std::vector<pid_t> pids;
    for (int w = 0; w < writers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) > 0) {
            }
            // Any exception from the body becomes exit status 1; _exit ends the child without
            // running destructors or exit handlers inherited from the test program.
            int status = 0;
            try {
                body(w);
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        pids.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]); // everybody starts at once
    int ok = 0;
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Only a normal exit with status 0 counts, so a crashed or killed writer lowers the count.
        ok += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

TEST_F(ReportLockTest, ConcurrentRunsEqualSomeSerialOrder) {
    constexpr int kWriters = 4;
    const fs::path path = m_dir / "result.txt";
    const int rounds = WriterRounds();
    for (int round = 0; round < rounds; ++round) {
        fs::remove(path);
        const int ok = RunWriters(kWriters, [&](int w) {
            // A run as the calculator does it: the run's lock around its entries.
            const ReportLock lock(ResolveReportPath(path.string()));
            ResultReport report(path.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
            for (const Entry& e : RunOf(w, round))
                report.WriteEntry(e.section, e.key, e.value);
            report.Save();
        });
        ASSERT_EQ(ok, kWriters) << "round " << round;
        const std::string final = ReadFileBytes(path);
        // Starting from sorted order, next_permutation tries all 24 orders of the 4 writers; the
        // round passes when any order reproduces the file byte for byte.
        std::vector<int> order(kWriters);
        for (int i = 0; i < kWriters; ++i)
            order[i] = i;
        bool serial = false;
        do
            serial = SerialReport(order, round) == final;
        while (!serial && std::next_permutation(order.begin(), order.end()));
        ASSERT_TRUE(serial) << "round " << round << ": no serial order gives\n" << final;
        // The "main" entries must have joined "[Main]" rather than opening a section of their own.
        EXPECT_NE(final.find("[Main]\r\n"), std::string::npos);
    }
}

TEST_F(ReportLockTest, ConcurrentSavesWithoutARunLockAreAllKept) {
    // Each writer files 40 keys of its own across three sections and saves after entries 3, 7, …,
    // 39; the last save comes after the last entry, so every key must reach the file even though
    // the saves interleave.
    constexpr int kWriters = 4, kEntries = 40;
    const fs::path path = m_dir / "result.txt";
    const int ok = RunWriters(kWriters, [&](int w) {
        ResultReport report(path.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
        for (int i = 0; i < kEntries; ++i) {
            report.WriteEntry("S" + std::to_string(i % 3),
                              "w" + std::to_string(w) + "k" + std::to_string(i), "v");
            if (i % 4 == 3)
                report.Save(); // the writers' saves interleave
        }
    });
    ASSERT_EQ(ok, kWriters);
    const std::string final = ReadFileBytes(path);
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kEntries; ++i)
            EXPECT_NE(final.find("w" + std::to_string(w) + "k" + std::to_string(i) + "=v\r\n"),
                      std::string::npos)
                << "writer " << w << " entry " << i;
    // Exactly one directory entry means the saves left nothing beside the report.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(ReportLockTest, LockHeldElsewhereTooLongGivesTheWriteError) {
    const fs::path path = m_dir / "result.txt";
    ResultReport report(path.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    report.WriteEntry("S", "before", "1");
    report.Save();
    // Another thread stands for another process: it takes the lock for real.
    std::atomic<bool> held{false}, release{false};
    std::thread other([&] {
        const ReportLock lock(path.string());
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
        // WriteEntry takes the lock itself and, unable to get it, throws ReportWriteError naming
        // the path.
        report.WriteEntry("S", "after", "2");
        ADD_FAILURE() << "the write went ahead under another's lock";
    } catch (const ReportWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
    }
    release = true;
    other.join();
    // The refused write left the file as it was, without "after".
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\nbefore=1\r\n");
    report.WriteEntry("S", "after", "2"); // the lock is free again
    report.Save();
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\nbefore=1\r\nafter=2\r\n");
}

// The report's own write must succeed, neither waiting nor throwing, while this same thread
// already holds a lock on its path and one on another path.
TEST_F(ReportLockTest, NestedLocksOfOneThreadDoNotWait) {
    const std::string path = (m_dir / "result.txt").string();
    const ReportLock outer(path, std::chrono::milliseconds(100));
    const ReportLock inner((m_dir / "." / "other.txt").string(), std::chrono::milliseconds(100));
    ResultReport report(path, tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    report.WriteEntry("S", "k", "1");
    report.Save();
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\nk=1\r\n");
}

struct LinkCase {
    const char* name;
    const char* target; // what links/result.txt holds; "$DIR" is the test folder
    const char* file;   // the file that must receive the entry, under the test folder
    bool exists;        // whether that file is there before the write
};

// Combines the temporary-folder fixture with a LinkCase parameter.
class ReportLinkTable : public ReportLockTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ReportLinkTable, LinkAsReportPathUpdatesItsTarget) {
    const LinkCase& c = GetParam();
    fs::create_directories(m_dir / "data");
    fs::create_directories(m_dir / "links");
    const fs::path file = m_dir / c.file;
    if (c.exists) {
        // An existing target holds a section and mode 0640, so the test can check that the old
        // entries are kept and the mode survives the rewrite.
        std::ofstream(file, std::ios::binary) << "[Old]\r\nkeep=1\r\n";
        fs::permissions(file, fs::perms(0640));
    }
    std::string target = c.target;
    // A "$DIR" prefix becomes the test folder, so an absolute link target can be built at run
    // time.
    if (target.rfind("$DIR", 0) == 0)
        target.replace(0, 4, m_dir.string());
    const fs::path link = m_dir / "links" / "result.txt";
    fs::create_symlink(target, link);
    // Made in every case; only ChainOfLinks points result.txt at it.
    fs::create_symlink("../data/real.txt", m_dir / "links" / "second.txt"); // for the chain

    ResultReport report(link.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    report.WriteEntry("New", "k", "2");
    report.Save();
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadFileBytes(file),
              c.exists ? "[Old]\r\nkeep=1\r\n[New]\r\nk=2\r\n" : "[New]\r\nk=2\r\n");
    if (c.exists) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    }
    // The replacement happened beside the target and left nothing else there.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "data"), fs::directory_iterator()), 1);
}

const LinkCase kLinkCases[] = {
    {"AbsoluteLink", "$DIR/data/real.txt", "data/real.txt", true},
    {"RelativeLinkIsReadFromTheLinksFolder", "../data/real.txt", "data/real.txt", true},
    {"ChainOfLinks", "second.txt", "data/real.txt", true},
    {"DanglingLinkCreatesItsTarget", "../data/new.txt", "data/new.txt", false},
};

INSTANTIATE_TEST_SUITE_P(Links, ReportLinkTable, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each link points at the other, so resolving never reaches a file and the write must fail.
TEST_F(ReportLockTest, LoopOfLinksGivesTheWriteError) {
    const fs::path a = m_dir / "a.txt", b = m_dir / "b.txt";
    fs::create_symlink(b, a);
    fs::create_symlink(a, b);
    ResultReport report(a.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    EXPECT_THROW(report.WriteEntry("S", "k", "1"), ReportWriteError);
}

TEST_F(ReportLockTest, TemporariesOfDeadWritersAreRemovedOnTheNextWrite) {
    const fs::path path = m_dir / "result.txt";
    // Forking a child that exits at once and then reaping it gives a process id known to have no
    // process.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0); // this process id now belongs to nobody
    // The test process's parent is alive for the whole test and serves as the live writer.
    const std::string live = std::to_string(::getppid());
    const std::vector<std::string> gone = {"result.txt.tmp" + std::to_string(dead) + ".0",
                                           "result.txt.tmp" + std::to_string(dead) + ".17"};
    // Only names of the form "result.txt.tmp<pid>.<number>" with a dead pid may be removed; each
    // kept name breaks one part of that form.
    const std::vector<std::string> kept = {
        "result.txt.tmp" + live + ".3", // a live process: maybe a writer without the lock
        "result.txt.tmpnotes",          // not a writer's name
        "other.txt.tmp" + std::to_string(dead) + ".0", // another report's
        "result.txt.tmp" + std::to_string(dead) + ".1.bak"};
    for (const auto& name : gone)
        std::ofstream(m_dir / name) << "[cut";
    for (const auto& name : kept)
        std::ofstream(m_dir / name) << "x";

    ResultReport report(path.string(), tervox::text::RegionalSettings{",", "dd.MM.yyyy"});
    report.WriteEntry("S", "k", "1");
    report.Save();
    for (const auto& name : gone)
        EXPECT_FALSE(fs::exists(m_dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(m_dir / name)) << name;
    // The report holds only the new entry; nothing from the dead writers' temporaries reached it.
    EXPECT_EQ(ReadFileBytes(path), "[S]\r\nk=1\r\n");
}

} // namespace
