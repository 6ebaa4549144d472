#pragma once

#include <string>

namespace tervox::report {

// A fresh name "<path>.tmp<PID>.<N>" for a file written beside `path` before it takes
// its place: the process id tells whose it is, and N, counted over the whole process,
// keeps two writers of one path in it (the report and a table given the same name)
// apart.
std::string TemporaryNameFor(const std::string& path);

// Removes the temporary files of `path` whose process is gone: a writer killed
// between writing and renaming leaves one. Files of live processes stay.
void RemoveStaleTemporaries(const std::string& path);

} // namespace tervox::report
