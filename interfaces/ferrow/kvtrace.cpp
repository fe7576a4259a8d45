/*
 * Formats the call trace, messages and error lines and hands them to the platform's debug output.
 * enter and exit share a depth counter that sets the indentation, so each enter needs its exit,
 * including on failure paths.
 */
#include "interfaces/ferrow/kvtrace.h"

#include <cstdarg>
#include <cstdio>

#include "interfaces/ferrow/kvrecords.h"
#include "platform/debugoutput.h"

namespace ferrow
{

const char *kvErrorName(int32_t result)
{
    // Indexed by the result itself, so the order must follow the KvError values 0 to 8.
    static const char *const names[] = {
        "noError",
        "errKVCommTimeout",
        "errKVComm",
        "errKVBadData",
        "errKVOpen",
        "errKVReload",
        "errKVOutOfMemory",
        "errKVTaskFailure",
        "errKVParam",
    };
    if (result < noError || result > errKVParam)
        return "unknown";
    return names[result];
}

void KvTrace::setFlags(uint32_t flags)
{
    trace_ = flags & 1;
    timing_ = flags & 2;
    extraData_ = flags & 4;
    errorLine_ = flags & 8;
}

std::string KvTrace::indent() const
{
    std::string text;
    for (int i = 0; i < depth_; ++i)
        text += "- ";
    return text;
}

void KvTrace::enter(const char *name)
{
    // Counted with tracing off as well, so that flags set between calls find the right depth.
    ++depth_;
    if (trace_)
        platform::debugOutput(indent() + "> " + name);
}

int32_t KvTrace::exit(const char *name, int32_t result)
{
    // Printed before the depth drops, to line up with the call's opening line.
    if (trace_)
        platform::debugOutput(indent() + "< " + name + "  (returned " + kvErrorName(result) + ")");
    if (depth_ > 0)
        --depth_;
    // A blank line separates one outermost call from the next.
    if (trace_ && depth_ == 0)
        platform::debugOutput("");
    // A headless run must not stop for a dialog: the error goes out as a line.
    if (errorLine_ && result != noError)
        platform::debugOutput(
            std::string("Error: Function ") + name + " returned " + kvErrorName(result));
    return result;
}

// Prints only with the trace flag, so timing and extra-data messages need that bit too. Text
// beyond 255 characters is cut off.
void KvTrace::message(const char *format, ...)
{
    if (!trace_)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    platform::debugOutput(indent() + "   " + text);
}

} // namespace ferrow
