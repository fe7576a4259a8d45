/*
 * Opens the library on interface type 2 with a hand-driven clock, so a test starts with channel 0
 * selected and no real waiting.
 */
#ifndef TESTS_DRIVERS_VELION4_SIMULATIONTEST_H
#define TESTS_DRIVERS_VELION4_SIMULATIONTEST_H

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "velion4library.h"

namespace
{

// The library in simulation on the left ear, right after initialisation.
class Velion4SimulationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velion4Library().isOpen()) << velion4Library().errorText();
        platform::setClock(&clock);
        ASSERT_EQ(VELION4(Set_interface_type)(2), 0);
        ASSERT_EQ(VELION4(InitializeDriver)(), 0);
        ASSERT_EQ(VELION4(Set_RL_channel)(0), 0);
    }
    void TearDown() override
    {
        VELION4(Close)();
        // The clock is a member, so its pointer is withdrawn before the fixture dies.
        platform::setClock(nullptr);
    }

    platform::ManualClock clock;
};

} // namespace

#endif
