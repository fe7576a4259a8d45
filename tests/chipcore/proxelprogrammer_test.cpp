/*
 * Runs ProxelProgrammer against fixture libraries, chosen by pointing the program folder at a
 * variant directory, and against the simulated instrument behind them. The tests follow the
 * programmer from a failed load through open, transfer and calibration to close, checking at each
 * step the returned code, the last error and the time waited. The loaded library is state shared
 * by all ProxelProgrammer objects in the process, so the outcome of a test depends on what was
 * loaded before it.
 */
#include "chipcore/proxelprogrammer.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "chipcore/errorcode.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

class ProxelProgrammerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
        // Both variables steer the fixture library and belong to the process, so values left by
        // the caller's environment must go before each test.
        unsetenv("PONTIX_STANDIN_INIT");
        unsetenv("PONTIX_STANDIN_TIMING");
    }
    void TearDown() override
    {
        // The clock dies with the fixture, so the global pointer to it is withdrawn here.
        platform::setClock(nullptr);
        platform::setProgramFolder("");
    }
    void useFixture(const char *variant)
    {
        platform::setProgramFolder(std::string(PROXEL_FIXTURE_DIR) + "/" + variant);
    }

    platform::ManualClock clock;
};

// Each test runs in a process of its own, so the library state starts unloaded.

TEST_F(ProxelProgrammerTest, MissingLibraryLeavesTheProgrammerUnloaded)
{
    useFixture("absent");
    ProxelProgrammer programmer(0);
    EXPECT_EQ(programmer.open(), vxNoProgrammer);
    EXPECT_EQ(programmer.getLastError(), vxProxelDriverError);
    const uint8_t send[10] = {};
    uint8_t receive[10] = {};
    EXPECT_EQ(programmer.readWrite(80, send, receive), vxProxelNotInitialized);
    // The refused transfer replaces the driver error that open left with -1. Closing a programmer
    // that never opened still succeeds.
    EXPECT_EQ(programmer.getLastError(), -1);
    EXPECT_EQ(programmer.calibrateTiming(), vxProxelNotInitialized);
    EXPECT_EQ(programmer.close(), vxOK);
    const StringPairMap versions = programmer.getVersionInformation();
    EXPECT_EQ(versions.at("Proxel_Firmware_Version"), "-1");
    EXPECT_EQ(versions.at("Proxel_Driver_Version"), "-1.-1");
}

TEST_F(ProxelProgrammerTest, MissingEntryPointOrNoProgrammerFailsTheOpen)
{
    useFixture("nominor");
    ProxelProgrammer programmer(0);
    EXPECT_EQ(programmer.open(), vxNoProgrammer);
    EXPECT_EQ(programmer.getLastError(), vxProxelDriverError);

    // The same object is opened again: a failed load is not remembered, and the second attempt
    // gets as far as the library's own initialisation. Its result 1 becomes the last error, while
    // the caller still sees vxNoProgrammer.
    useFixture("full");
    setenv("PONTIX_STANDIN_INIT", "1", 1);
    EXPECT_EQ(programmer.open(), vxNoProgrammer);
    EXPECT_EQ(programmer.getLastError(), 1);
    // Neither failed open may reach the wait that follows a successful one.
    EXPECT_EQ(clock.sleptMs(), 0u);
}

TEST_F(ProxelProgrammerTest, OneFrameThroughPontixWithItsWaits)
{
    useFixture("full");
    ProxelProgrammer programmer(1);
    ASSERT_EQ(programmer.open(), vxOK);
    // The slept time is a running total: 50 ms for the open, then 100 ms for each transfer,
    // whether it is answered or not.
    EXPECT_EQ(clock.sleptMs(), 50u);

    // One reply of 32 bits, or four bytes, is queued. The second transfer below finds none and
    // fails with 530.
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0x0C, 0x8A, 9, 8 }, 32));
    const uint8_t send[4] = { 0x0C, 0x8A, 0, 0 };
    uint8_t receive[4] = {};
    ASSERT_EQ(programmer.readWrite(32, send, receive), vxOK);
    EXPECT_EQ(clock.sleptMs(), 150u);
    EXPECT_EQ(
        std::vector<uint8_t>(receive, receive + 4), (std::vector<uint8_t> { 0x0C, 0x8A, 9, 8 }));
    const auto frames = platform::instrumentSimulator().frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].bytes, std::vector<uint8_t>(send, send + 4));

    EXPECT_EQ(programmer.readWrite(32, send, receive), vxNoInstrument);
    EXPECT_EQ(programmer.getLastError(), 530);
    EXPECT_EQ(clock.sleptMs(), 250u);

    EXPECT_EQ(programmer.calibrateTiming(), vxOK);
    setenv("PONTIX_STANDIN_TIMING", "501", 1);
    EXPECT_EQ(programmer.calibrateTiming(), vxNoInstrument);
    EXPECT_EQ(programmer.getLastError(), 501);
    // The two calibrations together add 200 ms to the 250 from before, although the second one
    // fails.
    EXPECT_EQ(clock.sleptMs(), 450u);

    const StringPairMap versions = programmer.getVersionInformation();
    EXPECT_EQ(versions.at("Proxel_Firmware_Version"), "4");
    EXPECT_EQ(versions.at("Proxel_Driver_Version"), "20150006.29123005");

    EXPECT_EQ(programmer.close(), vxOK);
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 1, 2, 3, 4 }, 32));
    // This new object for the other ear never calls open. It can transfer because the loaded
    // library is not its own but shared.
    EXPECT_EQ(ProxelProgrammer(0).readWrite(32, send, receive), vxOK)
        << "the library stays loaded after close, for both ears";
}

} // namespace
