#ifndef PLATFORM_DEBUGOUTPUT_H
#define PLATFORM_DEBUGOUTPUT_H

#include <functional>
#include <string>

#include "platform/export.h"

namespace platform
{

// The debugger output of the suite's libraries: one line per call, written to
// standard error when the environment variable KRT_DEBUG is set.
KRT_EXPORT void debugOutput(const std::string &text);

// Tests catch the lines here; an empty function restores the default.
KRT_EXPORT void setDebugSink(std::function<void(const std::string &)> sink);

} // namespace platform

#endif
