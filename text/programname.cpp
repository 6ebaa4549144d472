/*
 * Joins the fixed program name and this build's version with one space.
 */
#include "text/programname.h"

namespace tervox::text {

std::string_view ProgramVersion() {
    return TERVOX_VERSION;
}

std::string ProgramNameAndVersion() {
    return std::string(kProgramName) + " " + std::string(ProgramVersion());
}

} // namespace tervox::text
