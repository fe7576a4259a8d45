/*
 * Passes each line to the installed sink or, without one, to standard error if KRT_DEBUG exists,
 * even with an empty value.
 */
#include "platform/debugoutput.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform
{

namespace
{

std::mutex sinkMutex;
std::function<void(const std::string &)> sink;

} // namespace

void debugOutput(const std::string &text)
{
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink) {
        // Runs under sinkMutex, so a sink must not call back into this pair.
        sink(text);
        return;
    }
    if (std::getenv("KRT_DEBUG"))
        std::fprintf(stderr, "%s\n", text.c_str());
}

void setDebugSink(std::function<void(const std::string &)> newSink)
{
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink = std::move(newSink);
}

} // namespace platform
