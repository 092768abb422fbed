/*
 * Returns the version text that the build defines as a macro.
 */
#include "core/system/Version.h"

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION comes from the build's project version"
#endif

namespace corvane {

std::string_view ProgramVersion() { return CORVANE_VERSION; }

}  // namespace corvane
