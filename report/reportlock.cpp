#include "report/reportlock.h"

#include "report/reportwriteerror.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tervox::report {
namespace {

namespace fs = std::filesystem;

struct HeldLock {
    std::string key;    // the folder's device and inode (or its name, unopened)
    std::string folder; // as first named
    int fd = -1;        // -1: the folder could not be opened, nothing is locked
    int depth = 0;
};

// The locks this thread holds; rarely more than one.
thread_local std::vector<HeldLock> t_held;

HeldLock* HeldBy(std::string HeldLock::*field, const std::string& value) {
    for (HeldLock& h : t_held)
        if (h.*field == value)
            return &h;
    return nullptr;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

ReportLock::ReportLock(const std::string& reportPath, std::chrono::milliseconds wait) {
    const std::string folder = FolderOf(reportPath);
    // Inside a run's lock the entries' locks cost no system call.
    if (HeldLock* held = HeldBy(&HeldLock::folder, folder)) {
        ++held->depth;
        m_key = held->key;
        return;
    }
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            throw ReportWriteError(reportPath);
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }

    // Held locks are also known by the folder's identity, so two spellings of one
    // folder in one thread never wait for each other.
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0)
        m_key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    else
        m_key = folder;
    if (HeldLock* held = HeldBy(&HeldLock::key, m_key)) {
        if (fd >= 0)
            ::close(fd);
        ++held->depth;
        return;
    }

    if (fd >= 0) {
        // Polled rather than blocking: a blocking flock cannot time out without a
        // signal, and a signal handler is not the writer's to install. The updates
        // last well under a millisecond, so short naps lose little.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        auto nap = std::chrono::microseconds(50);
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                throw ReportWriteError(reportPath);
            }
            std::this_thread::sleep_for(nap);
            nap = std::min(nap * 2, std::chrono::microseconds(2000));
        }
    }
    t_held.push_back(HeldLock{m_key, folder, fd, 1});
}

ReportLock::~ReportLock() {
    const auto it = std::find_if(t_held.begin(), t_held.end(),
                                 [this](const HeldLock& h) { return h.key == m_key; });
    if (it == t_held.end() || --it->depth > 0)
        return;
    if (it->fd >= 0)
        ::close(it->fd); // releases the flock
    t_held.erase(it);
}

} // namespace tervox::report
