#pragma once

#include <string>
#include <string_view>

namespace tervox::study {

// A ZIP package written front to back: one part at a time, each compressed as its
// bytes come, so a part of any size needs no working file and no memory beyond a
// buffer, and closing the package costs only its small closing parts and the
// directory. The first failure is kept in the system's words ("No space left on
// device"); every call after it does nothing.
class ZipPackage {
public:
    // zip64: use the ZIP64 extensions, needed for parts or packages past 4 GB and
    // unknown to some older readers.
    ZipPackage(const std::string& path, bool zip64);
    ~ZipPackage(); // an unclosed package is abandoned: the caller discards the file
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool ok() const { return m_failure.empty(); }
    const std::string& error() const { return m_failure; }

    void beginPart(const std::string& name);
    void write(std::string_view bytes);
    void endPart();
    // Ends the open part, if any, and writes the directory; false on any failure.
    [[nodiscard]] bool close();

private:
    void fail(const char* otherwise);

    void* m_zip = nullptr; // minizip's zipFile
    bool m_zip64;
    bool m_inPart = false;
    std::string m_failure;
};

} // namespace tervox::study
