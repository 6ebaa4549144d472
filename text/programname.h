#pragma once

#include <string>
#include <string_view>

namespace tervox::text {

// The program's name, as its windows, files and documents state it. A fixed text:
// the same in both languages.
inline constexpr char kProgramName[] = "Tervox Engine calc";

// The version of this build ("0.85"), from the project's version in the build.
std::string_view ProgramVersion();

// "Tervox Engine calc 0.85": what a file written by the program names as its writer.
std::string ProgramNameAndVersion();

} // namespace tervox::text
