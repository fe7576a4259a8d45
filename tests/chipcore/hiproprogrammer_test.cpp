/*
 * Runs HiproProgrammer against a simulated HI-PRO box that records the calls it gets, with their
 * arguments, and can be told to fail. Frames that pass through the box reach an instrument
 * simulator, which answers from a queue or a responder, and a manual clock counts the time slept.
 * The tests follow a session through opening, a transfer and closing, and then the failures of
 * each stage. Whole call lists are compared, so order and arguments count too.
 */
#include "chipcore/hiproprogrammer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "chipcore/errorcode.h"
#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

using platform::hiproBox;
using platform::SimReply;

// Looks for the whole recorded text, arguments included, so a call with another bit count doesn't
// match.
bool contains(const std::vector<std::string> &calls, const std::string &call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class HiproProgrammerTest : public ::testing::Test
{
protected:
    // The box and the simulator are shared by all tests in the process, so calls, tags, errors and
    // queued replies of an earlier test have to be cleared first.
    void SetUp() override
    {
        hiproBox().reset();
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
    }
    // The clock is a member of the fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { platform::setClock(nullptr); }

    platform::ManualClock clock;
};

TEST_F(HiproProgrammerTest, FreshBoxIsSetUpTaggedAndCheckedForFirmware)
{
    // The user ID is written only after the three command sequences have been learned. open()
    // skips the setup when it finds this ID, so writing it earlier would let a setup that broke
    // off halfway pass for a complete one.
    HiproProgrammer programmer(0);
    ASSERT_EQ(programmer.open(), vxOK);
    const std::vector<std::string> expected = { "LoggedIn(99)", "LoggedIn(99)", "Login(99)",
        "GetHiProUserID()", "SetHIInterfaceToDefault()", "SetEnable50mAbat(1)",
        "SetOutput4Specification(2,2,0)", "SetOutput3Specification(7,7,4)",
        "SetOutput6Specification(0,2,0)", "SetOutputDataLines(7)", "SetInputThresholdVoltage(106)",
        "SetOutputVoltage(185)", "SetProgrammingVoltage(120)", "SetDSDComSpec(80,500)",
        "LearnCommandSequence(10)", "SetOutput4Specification(6,2,4)", "SetOutputDataLines(4)",
        "StartDataOutputAndInput(0,79,1)", "SetOutput4Specification(6,2,4)",
        "SetOutputDataLines(0)", "EndCommandSequence()", "SetDSDComSpecRO(16,16,200)",
        "LearnCommandSequence(3)", "SetOutput4Specification(1,1,1)", "SetEnableIO(1)",
        "StartDataOutputAndInput(0,1,1)", "SetOutput4Specification(1,1,1)", "SetEnableIO(0)",
        "EndCommandSequence()", "LearnCommandSequence(50)", "SetEnableIO(1)",
        "SetOutput4Specification(6,2,0)", "SetOutputDataLines(0)", "StartDataInput(1)",
        "SetOutput4Specification(6,2,4)", "SetOutputDataLines(0)", "EndCommandSequence()",
        "SetHiProUserID(MQZ D1)", "GetSystemID()" };
    EXPECT_EQ(hiproBox().calls(), expected);
    EXPECT_EQ(hiproBox().userId(), "MQZ D1");
    EXPECT_EQ(programmer.getLastError(), 1);

    hiproBox().clearCalls();
    EXPECT_EQ(programmer.open(), vxOK);
    EXPECT_EQ(hiproBox().calls(), std::vector<std::string> { "LoggedIn(99)" })
        << "already logged in";
}

TEST_F(HiproProgrammerTest, TaggedBoxIsNotConfiguredAgain)
{
    // The ID is the one that a programmer for side 0 writes, and a programmer for side 1 accepts
    // it: the setup belongs to the box, not to a side.
    hiproBox().setUserId("MQZ D1");
    HiproProgrammer programmer(1);
    ASSERT_EQ(programmer.open(), vxOK);
    EXPECT_EQ(hiproBox().calls(),
        (std::vector<std::string> {
            "LoggedIn(99)", "LoggedIn(99)", "Login(99)", "GetHiProUserID()", "GetSystemID()" }));
    EXPECT_EQ(programmer.close(), vxOK);
    EXPECT_FALSE(hiproBox().loggedIn());
}

TEST_F(HiproProgrammerTest, OpenFailuresKeepTheBoxErrorsLowByte)
{
    struct Case {
        const char *firmware;
        bool connected;
        int16_t errorNumber;
        int16_t lastError;
    };
    // Only the low byte of the box's error is kept, so 0x1234 becomes 0x34. Version 2.09 must
    // count as older than 2.1, which a comparison of 9 with 1 after the point would get wrong. The
    // unconnected box leaves 1, the same last error as a successful open, so only the result tells
    // the two apart.
    const Case cases[] = {
        { "2.0", true, 0x1234, 0x34 },
        { "2.09", true, 0x0177, 0x77 },
        { "3.10", false, 0, 0x01 },
    };
    for (const Case &c : cases) {
        hiproBox().reset();
        hiproBox().setFirmwareVersion(c.firmware);
        hiproBox().setConnected(c.connected);
        if (c.connected)
            hiproBox().setErrorNumber(c.errorNumber);
        HiproProgrammer programmer(0);
        EXPECT_EQ(programmer.open(), vxNoProgrammer) << c.firmware;
        EXPECT_EQ(programmer.getLastError(), c.lastError) << c.firmware;
    }
    hiproBox().reset();
    hiproBox().setFirmwareVersion("2.1");
    EXPECT_EQ(HiproProgrammer(0).open(), vxOK) << "2.1 is the oldest firmware accepted";
}

TEST_F(HiproProgrammerTest, OneFrameThroughTheBoxOnTheSelectedSide)
{
    HiproProgrammer programmer(1);
    ASSERT_EQ(programmer.open(), vxOK);
    platform::instrumentSimulator().setResponder(
        1, [](const platform::SimFrame &, platform::MemoryImage &) {
            return SimReply::of({ 0x0C, 0x8A, 1, 2, 3, 4, 5, 6, 7, 8 }, 80);
        });
    hiproBox().clearCalls();
    const uint8_t send[10] = { 0x0C, 0x8A, 0, 0, 0, 0, 0, 0, 0xC3, 0xA5 };
    uint8_t receive[10] = {};
    // Taken after open(), so that the 120 ms checked below belong to the transfer alone.
    const uint64_t slept = clock.sleptMs();
    ASSERT_EQ(programmer.readWrite(80, send, receive), vxOK);
    EXPECT_EQ(clock.sleptMs() - slept, 120u);
    EXPECT_EQ(std::vector<uint8_t>(receive, receive + 10),
        (std::vector<uint8_t> { 0x0C, 0x8A, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(programmer.getLastError(), 1);

    const auto frames = platform::instrumentSimulator().frames();
    // The simulator was last reset before open(), so a single frame also shows that opening the
    // box sends nothing to the instrument.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].bitCount, 80);
    EXPECT_EQ(frames[0].bytes, std::vector<uint8_t>(send, send + 10));
    EXPECT_EQ(hiproBox().calls(),
        (std::vector<std::string> { "SetSelectedHI(1)", "SetEnableIO(1)", "SetOutputBitStream(80)",
            "SetOutputVoltage(185)", "SetDSDComSpecExt(5,0,0,0,1,1,1,1,80,100)",
            "SetTimingSpec(184)", "SetEnable50mAbat(1)", "ExecuteCommandSequence(3)",
            "SetOutput4Specification(7,7,4)", "GetInputData(80)", "SetOutputDataLines(5)",
            "SetEnableIO(0)" }));
}

TEST_F(HiproProgrammerTest, TransferFailuresGiveNoInstrument)
{
    HiproProgrammer programmer(0);
    ASSERT_EQ(programmer.open(), vxOK);
    const uint8_t send[2] = {};
    uint8_t receive[2] = {};

    hiproBox().setErrorNumber(0x0242);
    EXPECT_EQ(programmer.readWrite(16, send, receive), vxNoInstrument) << "nothing answered";
    EXPECT_EQ(programmer.getLastError(), 0x42);

    // A reply is queued for each step, so that the failure comes from the step and not from a
    // silent instrument. The new error 0x0105 must show as 0x05, not as the 0x42 left by the
    // transfer before.
    for (const char *step : { "SetOutputBitStream", "SetDSDComSpecExt", "SetTimingSpec",
             "SetEnable50mAbat", "ExecuteCommandSequence" }) {
        platform::instrumentSimulator().queueReply(SimReply::of({ 1, 2 }, 16));
        hiproBox().failNextCall(step, 0, 0x0105);
        hiproBox().clearCalls();
        EXPECT_EQ(programmer.readWrite(16, send, receive), vxNoInstrument) << step;
        EXPECT_EQ(programmer.getLastError(), 0x05) << step;
        const auto calls = hiproBox().calls();
        // A failed transfer still has to switch the box's output off, and it must not go on to
        // fetch input data. The switch is the last call but one, as one more call follows it.
        EXPECT_EQ(calls[calls.size() - 2], "SetEnableIO(0)") << step;
        EXPECT_FALSE(contains(calls, "GetInputData(16)")) << step;
        // A step that fails before the frame is sent leaves its reply in the queue, where the next
        // pass would find it. SetUp() doesn't run between passes.
        platform::instrumentSimulator().reset();
    }
}

} // namespace
