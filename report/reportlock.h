#pragma once

#include <chrono>
#include <string>

namespace tervox::report {

// Serialises updates of one report between processes: an advisory lock (flock) on
// the report's folder, which every instance of this program takes around each
// entry's read-modify-replace, and around a whole run so that the runs of two
// processes never mix. Locking the folder rather than the file: the file itself is
// replaced on every update, so a lock on it would guard a file nobody reads again.
//
// Nested locks of one thread on the same folder are counted, not taken again (the
// run's lock and its entries' locks). Throws ReportWriteError naming the report
// when the lock cannot be had within `wait`. A folder that cannot be opened for
// reading cannot be locked; the update then goes ahead unlocked, as before.
class ReportLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // `reportPath` after ResolveReportPath (report/linkedpath.h); its folder is made
    // if missing.
    explicit ReportLock(const std::string& reportPath,
                        std::chrono::milliseconds wait = kDefaultWait);
    ~ReportLock();
    ReportLock(const ReportLock&) = delete;
    ReportLock& operator=(const ReportLock&) = delete;

private:
    std::string m_key; // the folder's device and inode
};

} // namespace tervox::report
