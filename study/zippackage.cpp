#include "study/zippackage.h"

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace tervox::study {

namespace {

// Spreadsheet parts are long runs of similar markup. The fastest deflate level
// packs a study's sheet about a fifth larger than the default level does, at one
// and a half times its speed, and a study's writer thread is what a user waits for.
constexpr int kLevel = 1;

// A part's date, as the local time of writing (ZIP keeps local time).
zip_fileinfo InfoNow() {
    zip_fileinfo info{};
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&now, &t);
    info.tmz_date.tm_sec = static_cast<uInt>(t.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(t.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(t.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(t.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(t.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(t.tm_year + 1900);
    return info;
}

} // namespace

ZipPackage::ZipPackage(const std::string& path, bool zip64) : m_zip64(zip64) {
    errno = 0;
    m_zip = ::zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!m_zip)
        fail("the file could not be made");
}

ZipPackage::~ZipPackage() {
    if (m_zip)
        ::zipClose(m_zip, nullptr);
}

void ZipPackage::fail(const char* otherwise) {
    if (m_failure.empty())
        m_failure = errno != 0 ? std::string(std::strerror(errno)) : std::string(otherwise);
}

void ZipPackage::beginPart(const std::string& name) {
    if (!ok())
        return;
    endPart();
    const zip_fileinfo info = InfoNow();
    errno = 0;
    if (::zipOpenNewFileInZip64(m_zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, kLevel, m_zip64 ? 1 : 0) != ZIP_OK) {
        fail("the file could not be written");
        return;
    }
    m_inPart = true;
}

void ZipPackage::write(std::string_view bytes) {
    if (!ok() || !m_inPart || bytes.empty())
        return;
    errno = 0;
    if (::zipWriteInFileInZip(m_zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK)
        fail("the file could not be written");
}

void ZipPackage::endPart() {
    if (!ok() || !m_inPart)
        return;
    m_inPart = false;
    errno = 0;
    if (::zipCloseFileInZip(m_zip) != ZIP_OK)
        fail("the file could not be written");
}

bool ZipPackage::close() {
    endPart();
    if (!m_zip)
        return false;
    errno = 0;
    const int closed = ::zipClose(m_zip, nullptr);
    m_zip = nullptr;
    if (closed != ZIP_OK)
        fail("the file could not be written");
    return ok();
}

} // namespace tervox::study
