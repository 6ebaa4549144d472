/*
 * Names temporary files beside a path and sweeps those left by dead processes. Each name carries
 * the writer's process id and a per-process counter, so the sweep can read the id back out of the
 * name and ask the kernel whether that process still exists.
 */
#include "report/temporaryfiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace tervox::report {

namespace fs = std::filesystem;

std::string TemporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // Relaxed order is enough, since only distinct values matter. For example, the second call in
    // process 1234 for "r.ini" gives "r.ini.tmp1234.1".
    const unsigned n = counter.fetch_add(1, std::memory_order_relaxed);
    return path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(n);
}

// The process check spares the files of writers that are still at work,
// including instances that do not take the report's lock.
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        // Only "<1–9 digits>.<digits>" passes, so stol never throws or overflows. "tmp12.3" is
        // kept, while "tmp12" and "tmp.3" are skipped.
        if (dot == 0 || dot == std::string_view::npos || dot > 9 || dot + 1 == rest.size() ||
            rest.find_first_not_of("0123456789.") != std::string_view::npos ||
            rest.find('.', dot + 1) != std::string_view::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
        // Only ESRCH proves the process gone; EPERM means it is alive under another user.
        if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace tervox::report
