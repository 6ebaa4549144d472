#pragma once

#include <string>

namespace tervox::report {

// The file a path stands for, with the links at its end followed as the kernel
// itself would follow them: relative targets against the link's folder, at most 40
// hops, and a link in a folder that is sticky and writable by everyone (/tmp) only
// when the follower or the folder's owner owns it (the kernel's protected_symlinks
// rule, which a program that resolves links itself must apply itself). A path
// reached through a link must end in an existing folder: no folder is ever made
// along a link's target.
struct LinkedPath {
    std::string file;    // the path to open or replace; the path itself where no link
    std::string refusal; // empty, or why the path is not followed
    bool ok() const { return refusal.empty(); }
};
LinkedPath ResolveLinks(const std::string& path);

// The file a report path stands for (ResolveLinks), so that the update replaces the
// target and the link stays. Throws ReportWriteError naming `path` where it is not
// followed, and where it stands for something other than a regular file.
std::string ResolveReportPath(const std::string& path);

} // namespace tervox::report
