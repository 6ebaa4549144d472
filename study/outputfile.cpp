#include "study/outputfile.h"

#include "report/linkedpath.h"
#include "report/temporaryfiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tervox::study {

OutputFile::OutputFile(std::string path, std::string target, std::string temp, std::FILE* stream)
    : m_path(std::move(path)), m_target(std::move(target)), m_temp(std::move(temp)),
      m_stream(stream) {}

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& path) {
    if (path == "-")
        return std::unique_ptr<OutputFile>(new OutputFile(path, path, {}, stdout));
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
    if (m_temp.empty() || !m_stream)
        return;
    std::fclose(m_stream);
    ::unlink(m_temp.c_str());
}

bool OutputFile::Commit() {
    if (!m_stream)
        return false;
    bool ok = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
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

} // namespace tervox::study
