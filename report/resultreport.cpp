#include "report/resultreport.h"

#include "report/codepage.h"
#include "report/inifile.h"
#include "report/linkedpath.h"
#include "report/reportlock.h"
#include "report/reportwriteerror.h"
#include "report/temporaryfiles.h"
#include "text/numberformat.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tervox::report {
namespace {

namespace fs = std::filesystem;

struct ExistingFile {
    bool exists = false;
    mode_t mode = 0;
    std::string content;
};

// Reads the whole report, or tells that there is none. Throws for a report that
// exists but cannot be read or must not be replaced (a folder, a read-only file).
ExistingFile ReadExisting(const std::string& path) {
    ExistingFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return file;
        throw ReportWriteError(path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) {
        // A read-only report is the user's decision; root could replace it, we don't.
        ::close(fd);
        throw ReportWriteError(path);
    }
    file.exists = true;
    file.mode = st.st_mode & 07777;
    file.content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == file.content.size())
            file.content.resize(file.content.size() * 2 + 4096);
        const ssize_t n = ::read(fd, file.content.data() + got, file.content.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            throw ReportWriteError(path);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.content.resize(got);
    ::close(fd);
    return file;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Puts the finished temporary file in the report's place. An existing report is
// exchanged with it atomically and then removed: on ext4, a plain rename over an
// existing file forces the new data out to disk first (its "auto_da_alloc"
// safeguard), which turns every save into a wait for the device. The exchange is
// just as atomic for readers and costs no such wait.
bool SwapIntoPlace(const std::string& temp, const std::string& path, bool exists) {
    if (exists &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(temp.c_str()); // now the old report
        return true;
    }
    // No report yet, or a file system without exchange: the plain atomic rename.
    return ::rename(temp.c_str(), path.c_str()) == 0;
}

// A fresh file beside the report, to take its place when the run is saved. Made at
// the first entry so that a folder nobody may write into stops the run there.
int CreateTemporary(const std::string& path, const std::string& temp) {
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec)
            throw ReportWriteError(path);
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw ReportWriteError(path);
    return fd;
}

} // namespace

struct ResultReport::Update {
    explicit Update(const std::string& file) : lock(file) {}
    ~Update() {
        if (fd >= 0)
            ::close(fd);
        if (!temp.empty() && !placed)
            ::unlink(temp.c_str());
    }
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

    const ReportLock lock; // first in, last out: held until the file is in place
    bool existed = false;
    mode_t mode = 0;
    std::optional<IniDocument> document;
    std::string temp;
    int fd = -1;
    bool placed = false;
};

ResultReport::ResultReport(std::string path, text::RegionalSettings settings)
    : m_path(std::move(path)), m_settings(std::move(settings)) {}

ResultReport::~ResultReport() = default;

void ResultReport::WriteEntry(std::string_view section, std::string_view key,
                              std::string_view text) {
    try {
        if (!m_update) {
            // A link as report path: the file it names is updated, the link stays.
            // Resolved once: a report object lives for one run.
            if (m_file.empty())
                m_file = ResolveReportPath(m_path);
            auto update = std::make_unique<Update>(m_file);
            // Under the lock no live instance is mid-update, so leftovers are dead ones'.
            if (!m_temporariesSwept) {
                RemoveStaleTemporaries(m_file);
                m_temporariesSwept = true;
            }
            const ExistingFile old = ReadExisting(m_file);
            update->existed = old.exists;
            update->mode = old.mode;
            update->document.emplace(old.content);
            update->temp = TemporaryNameFor(m_file);
            update->fd = CreateTemporary(m_file, update->temp);
            m_update = std::move(update);
        }
        m_update->document->Set(ToCp1251(section), ToCp1251(key), ToCp1251(text));
    } catch (const ReportWriteError&) {
        throw ReportWriteError(m_path); // the path as the user gave it
    }
}

void ResultReport::WriteNumber(std::string_view section, std::string_view key, long double value) {
    WriteEntry(section, key, text::FormatNumber(value, m_settings.decimalSeparator));
}

void ResultReport::Save() {
    if (!m_update)
        return;
    // Done with whatever happens: a failed save leaves the old report, unchanged.
    const std::unique_ptr<Update> update = std::move(m_update);
    bool ok = WriteAll(update->fd, update->document->Text());
    if (ok && update->existed)
        ok = ::fchmod(update->fd, update->mode) == 0;
    ok = (::close(update->fd) == 0) && ok;
    update->fd = -1;
    if (ok)
        ok = SwapIntoPlace(update->temp, m_file, update->existed);
    if (!ok)
        throw ReportWriteError(m_path);
    update->placed = true;
}

} // namespace tervox::report
