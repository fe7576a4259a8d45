/*
 * Checks that debug lines reach the installed sink in order and stop once it is taken out.
 */
#include "platform/debugoutput.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DebugOutput, LinesReachTheSink)
{
    std::vector<std::string> lines;
    platform::setDebugSink([&](const std::string &line) { lines.push_back(line); });
    platform::debugOutput("first");
    platform::debugOutput("second");
    // The sink refers to the local lines, so it must not outlive this test.
    platform::setDebugSink(nullptr);
    platform::debugOutput("not caught");
    EXPECT_EQ(lines, (std::vector<std::string> { "first", "second" }));
}
