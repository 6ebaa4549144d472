#pragma once

#include "report/inifile.h"
#include "report/reportlock.h"
#include "report/resultsink.h"
#include "text/regionalsettings.h"

#include <memory>
#include <string>

namespace tervox::report {

// The results report: an INI-layout file in code page 1251 with CR LF line ends,
// updated by one run. Making one touches no file. The first entry takes the
// report's ReportLock, reads the file and makes the temporary file that will take
// its place, so a report that cannot be written stops the run there; the entries
// then change the text in memory, and Save puts it on disk at once and atomically
// (temporary file + rename). A run thus costs one read and one write of the file
// however large it is, and no reader ever sees a run half-written. Concurrent
// instances of the program never lose each other's entries: the lock is held from
// the first entry to Save. A symbolic link as path updates its target.
class ResultReport final : public ResultSink {
public:
    ResultReport(std::string path, text::RegionalSettings settings);
    ~ResultReport() override; // entries not saved are dropped, the file stays as it was
    ResultReport(const ResultReport&) = delete;
    ResultReport& operator=(const ResultReport&) = delete;

    void WriteEntry(std::string_view section, std::string_view key, std::string_view text) override;
    void WriteNumber(std::string_view section, std::string_view key, long double value) override;

    // Writes the entries so far into the file and releases the lock; nothing to do
    // before the first entry. Throws ReportWriteError naming the path. The report
    // can take further entries afterwards (another read, another write).
    void Save();

    const std::string& path() const { return m_path; }

private:
    struct Update; // the file read, the lock held, the temporary file made

    std::string m_path;
    text::RegionalSettings m_settings;
    std::string m_file;              // m_path with links followed, once written
    bool m_temporariesSwept = false; // dead writers' leftovers removed once per report
    std::unique_ptr<Update> m_update;
};

} // namespace tervox::report
