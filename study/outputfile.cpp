#include "study/outputfile.h"

#include "report/linkedpath.h"
#include "report/temporaryfiles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tervox::study {

OutputFile::OutputFile(std::string path, std::string target, std::string temp, std::FILE* stream,
                       bool device)
    : m_path(std::move(path)), m_target(std::move(target)), m_temp(std::move(temp)),
      m_stream(stream), m_device(device) {}

// A device, pipe or FIFO, opened by the kernel as named (its own rules for links
// apply): written straight through, or for a writer by name through a staging file
// in the temporary folder.
std::unique_ptr<OutputFile> OutputFile::OpenDevice(const std::string& path, Writer writer) {
    if (writer == Writer::ByName) {
        const char* folder = std::getenv("TMPDIR");
        std::string temp = std::string(folder && *folder ? folder : "/tmp") + "/tervox-XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0)
            return nullptr;
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        std::FILE* stream = ::fdopen(fd, "wb");
        if (!stream) {
            ::close(fd);
            ::unlink(temp.c_str());
            return nullptr;
        }
        return std::unique_ptr<OutputFile>(new OutputFile(path, path, temp, stream, true));
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile(path, path, {}, stream, true));
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& path, Writer writer) {
    if (path == "-")
        return std::unique_ptr<OutputFile>(new OutputFile(path, path, {}, stdout));
    // Not a regular file, as the kernel finds it: nothing to put in its place.
    struct stat found {};
    if (::stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        return S_ISDIR(found.st_mode) ? nullptr : OpenDevice(path, writer);
    std::string target;
    try {
        target = report::ResolveReportPath(path);
    } catch (const std::exception&) {
        return nullptr; // a loop of links
    }
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0)
            return nullptr;
        mode = st.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        return nullptr;
    }
    report::RemoveStaleTemporaries(target);
    const std::string temp = report::TemporaryNameFor(target);
    // A fresh file, never one found under that name (a link planted there would
    // be written through): a leftover of an earlier process with this id goes.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    if (keepMode)
        ::fchmod(fd, mode); // the creation mask may have narrowed it
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        ::close(fd);
        ::unlink(temp.c_str());
        return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile(path, target, temp, stream));
}

OutputFile::~OutputFile() {
    if (m_stream && m_stream != stdout)
        std::fclose(m_stream);
    if (m_stream && !m_temp.empty()) // without a commit, the temporary file goes
        ::unlink(m_temp.c_str());
}

bool OutputFile::Commit() {
    if (!m_stream)
        return false;
    bool ok = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    if (m_device && m_temp.empty()) { // written straight through
        ok = (std::fclose(m_stream) == 0) && ok;
        m_stream = nullptr;
        return ok;
    }
    if (m_device)
        return CopyThrough() && ok;
    if (m_temp.empty())
        return ok;
    // On disk before the rename: a full disk shows here at the latest, and a crash
    // soon after never leaves an empty file under the target's name.
    ok = ok && ::fsync(::fileno(m_stream)) == 0;
    ok = (std::fclose(m_stream) == 0) && ok;
    m_stream = nullptr;
    if (ok)
        ok = ::rename(m_temp.c_str(), m_target.c_str()) == 0;
    if (!ok)
        ::unlink(m_temp.c_str());
    return ok;
}

// The staging file's bytes through to the device, then the staging file goes.
bool OutputFile::CopyThrough() {
    bool ok = std::fclose(m_stream) == 0;
    m_stream = nullptr;
    const int in = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    ok = ok && in >= 0 && out >= 0;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ok = (::close(out) == 0) && ok;
    ::unlink(m_temp.c_str());
    return ok;
}

} // namespace tervox::study
