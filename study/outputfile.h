#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tervox::study {

// A table output named on the command line. "-" is standard output; a file is
// written under a temporary name beside its target and takes the target's place
// only when Commit() succeeds, so a run or study that is killed, fails or runs out
// of space never leaves a cut file under the target's name, and an earlier file of
// that name survives. A link as target is followed and its file replaced.
// A target that is not a regular file (/dev/null, a pipe, a FIFO, a terminal, the
// process substitution of a shell) has no place to swap: it is written straight
// through.
class OutputFile {
public:
    // How the output is written: through stream(), or by a writer that opens the
    // file by name (the workbook), which for a device or pipe writes a staging file
    // in the temporary folder that Commit() copies through.
    enum class Writer { Stream, ByName };

    // Nullptr when the output cannot be written: its folder refuses the temporary
    // file, the target is a folder, or it is a read-only regular file (refused as
    // the report refuses one, even where root could write it).
    [[nodiscard]] static std::unique_ptr<OutputFile> Open(const std::string& path,
                                                          Writer writer = Writer::Stream);
    ~OutputFile(); // without a commit, the temporary file goes

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* stream() const { return m_stream; }
    const std::string& path() const { return m_path; }
    // The file written until Commit() (empty for standard output and for a device
    // written straight through), for a writer that opens files by name: it writes
    // there, and Commit() puts it in place or copies it through.
    const std::string& temporaryPath() const { return m_temp; }

    // Flushes the text to the device and puts the file in the target's place;
    // false (and no file under the target's name changed) when that fails.
    [[nodiscard]] bool Commit();

private:
    OutputFile(std::string path, std::string target, std::string temp, std::FILE* stream,
               bool device = false);
    static std::unique_ptr<OutputFile> OpenDevice(const std::string& path, Writer writer);
    [[nodiscard]] bool CopyThrough();

    std::string m_path;   // as named on the command line
    std::string m_target; // the file it stands for
    std::string m_temp;   // empty for standard output and a device written straight
    std::FILE* m_stream;
    bool m_device = false; // the target is not a regular file: no swap, no sync
};

} // namespace tervox::study
