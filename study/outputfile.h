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
class OutputFile {
public:
    // Nullptr when the output cannot be written: its folder refuses the temporary
    // file, or the target is not a regular file or is read-only (refused as the
    // report refuses one, even where root could write it).
    [[nodiscard]] static std::unique_ptr<OutputFile> Open(const std::string& path);
    ~OutputFile(); // without a commit, the temporary file goes

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* stream() const { return m_stream; }
    const std::string& path() const { return m_path; }
    // The file written until Commit() (empty for standard output), for a writer
    // that opens files by name: it writes there, and Commit() puts it in place.
    const std::string& temporaryPath() const { return m_temp; }

    // Flushes the text to the device and puts the file in the target's place;
    // false (and no file under the target's name changed) when that fails.
    [[nodiscard]] bool Commit();

private:
    OutputFile(std::string path, std::string target, std::string temp, std::FILE* stream);

    std::string m_path;   // as named on the command line
    std::string m_target; // the file it stands for
    std::string m_temp;   // empty for standard output
    std::FILE* m_stream;
};

} // namespace tervox::study
