/*
 * Checks that the simulation programmer reports success for each call made here while it leaves
 * the receive buffer and the version map alone.
 */
#include "chipcore/simulationprogrammer.h"

#include <gtest/gtest.h>

namespace
{

TEST(SimulationProgrammer, SucceedsWithoutTouchingAnyBuffer)
{
    SimulationProgrammer programmer(1);
    EXPECT_EQ(programmer.open(), 0);
    const uint8_t send[10] = { 1, 2, 3 };
    uint8_t receive[10];
    // A filler other than 0 is needed, since a programmer that cleared the ten bytes of the 80-bit
    // frame would otherwise go unnoticed.
    std::fill(std::begin(receive), std::end(receive), 0xEE);
    EXPECT_EQ(programmer.readWrite(80, send, receive), 0);
    for (uint8_t byte : receive)
        EXPECT_EQ(byte, 0xEE);
    EXPECT_EQ(programmer.getLastError(), 0);
    EXPECT_TRUE(programmer.getVersionInformation().empty());
    EXPECT_EQ(programmer.close(), 0);
}

} // namespace
