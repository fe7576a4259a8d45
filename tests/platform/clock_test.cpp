/*
 * Checks that a manual clock installed through setClock advances by the requested waits, and that
 * null puts a different clock back.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace
{

// Takes the manual clock out even when a test ends early, because setClock was given the address
// of a local.
struct ClockGuard {
    ~ClockGuard() { platform::setClock(nullptr); }
};

TEST(Clock, ManualClockMakesWaitsFreeAndCountsThem)
{
    ClockGuard guard;
    platform::ManualClock manual;
    platform::setClock(&manual);

    const uint64_t start = platform::nowMs();
    platform::sleepMs(2000);
    platform::sleepMs(0);
    platform::sleepMs(-5);
    platform::sleepMs(120);

    // 2000 + 0 + 120 = 2120: the negative wait adds nothing and does not turn the clock back.
    EXPECT_EQ(platform::nowMs() - start, 2120u);
    EXPECT_EQ(manual.sleptMs(), 2120u);
}

TEST(Clock, NullRestoresTheSystemClock)
{
    platform::ManualClock manual;
    platform::setClock(&manual);
    platform::setClock(nullptr);
    EXPECT_NE(&platform::clock(), static_cast<platform::Clock *>(&manual));
    const uint64_t a = platform::nowMs();
    EXPECT_GE(platform::nowMs(), a);
}

} // namespace
