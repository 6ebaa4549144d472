#pragma once

#include <string>

namespace tervox::report {

// The name "<path>.tmp<PID>.<N>" of a file written beside `path` before it takes
// its place; the process id tells whose it is.
std::string TemporaryNameFor(const std::string& path, unsigned n);

// Removes the temporary files of `path` whose process is gone: a writer killed
// between writing and renaming leaves one. Files of live processes stay.
void RemoveStaleTemporaries(const std::string& path);

} // namespace tervox::report
