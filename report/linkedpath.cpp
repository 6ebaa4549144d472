#include "report/linkedpath.h"

#include "report/reportwriteerror.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tervox::report {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxHops = 40; // the kernel's own limit on links in one lookup

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Whether the kernel would follow this link: anywhere but in a folder that is sticky
// and writable by all, and there only a link of the follower or of the folder's owner.
bool MayFollow(const fs::path& link, const struct stat& linkStat) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

} // namespace

LinkedPath ResolveLinks(const std::string& path) {
    fs::path current(path);
    for (int hops = 0; hops <= kMaxHops; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            if (hops > 0) {
                struct stat folder {};
                if (::stat(FolderOf(current).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
                    return {current.string(),
                            "the link's target lies in a folder that does not exist"};
            }
            return {current.string(), {}};
        }
        if (!MayFollow(current, st))
            return {current.string(), "the link lies in a folder everyone may write to, and "
                                      "neither you nor the folder's owner made it"};
        std::error_code ec;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            return {current.string(), "the link cannot be read"};
        current = target.is_absolute() ? target : FolderOf(current) / target;
    }
    return {path, "the links go round in a loop"};
}

std::string ResolveReportPath(const std::string& path) {
    LinkedPath resolved = ResolveLinks(path);
    if (!resolved.ok())
        throw ReportWriteError(path);
    // A pipe, device or folder has no place to update: refused before any lock is
    // taken, so that a FIFO nobody reads never holds the folder's lock.
    struct stat st {};
    if (::stat(resolved.file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw ReportWriteError(path);
    return std::move(resolved.file);
}

} // namespace tervox::report
