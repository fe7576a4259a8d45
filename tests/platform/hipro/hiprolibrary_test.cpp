/*
 * Tests the HiPro functions in two ways: loaded at run time from two shared libraries, and called
 * directly. The box from hiproBox() keeps its login and queued input between calls, so each test
 * resets it first. A transfer needs a fixed order: log in, learn the sequence, select the side,
 * set the output stream, execute, then fetch the input.
 */
#include "platform/hipro/hiprobox.h"
#include "platform/hipro/hiprointerface.h"
#include "platform/sharedlibrary.h"
#include "platform/simulator/instrumentsimulator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// resolve looks these names up as text, so each spelling must match the exported symbol exactly.
const char *const exportedFunctions[] = { "LoggedIn", "Login", "Logout", "GetHiProUserID",
    "SetHiProUserID", "GetSystemID", "GetLastHiProError", "SetHIInterfaceToDefault",
    "SetEnable50mAbat", "SetOutput3Specification", "SetOutput4Specification",
    "SetOutput6Specification", "SetOutputDataLines", "SetInputThresholdVoltage", "SetOutputVoltage",
    "SetProgrammingVoltage", "SetDSDComSpec", "SetDSDComSpecRO", "SetDSDComSpecExt",
    "SetTimingSpec", "LearnCommandSequence", "StartDataOutputAndInput", "StartDataInput",
    "EndCommandSequence", "ExecuteCommandSequence", "SetEnableIO", "SetSelectedHI",
    "SetOutputBitStream", "GetInputData", "GetMeasuredIOVoltageValue" };

std::string library(const char *version)
{
    return std::string(HIPRO_LIBRARY_DIR) + "/lib" + version + ".so";
}

TEST(HiproLibrary, BothVersionsExportEveryFunctionAndDriveOneBox)
{
    platform::hiproBox().reset();
    platform::SharedLibrary v401, v225;
    ASSERT_TRUE(v401.open(library("HIP32401"))) << v401.errorText();
    ASSERT_TRUE(v225.open(library("HIP32225"))) << v225.errorText();
    for (const char *name : exportedFunctions) {
        EXPECT_NE(v401.resolve(name), nullptr) << name;
        EXPECT_NE(v225.resolve(name), nullptr) << name;
    }
    using Login = int16_t (*)(int16_t);
    ASSERT_EQ(v401.entry<Login>("Login")(99), 1);
    // LoggedIn is called through the Login pointer type, since both are used here as taking and
    // returning an int16_t.
    EXPECT_EQ(v225.entry<Login>("LoggedIn")(99), 1) << "the second version sees the same box";
}

TEST(HiproLibrary, SequenceThreeShiftsTheStreamThroughTheSimulator)
{
    platform::HiproBox &box = platform::hiproBox();
    box.reset();
    platform::instrumentSimulator().reset();
    // The reply waits in the simulator until a sequence is executed, so it can be queued before
    // the login.
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0xAB, 0xCD, 0xEF }, 24));
    uint8_t out[3] = { 1, 2, 3 };
    // The last two fields are the bit count and the buffer: 24 bits cover the three bytes of out.
    HiproBitStream output { 0, 0, 1, 0, 24, out };
    EXPECT_EQ(ExecuteCommandSequence(3), 0) << "not logged in";
    EXPECT_EQ(GetLastHiProError(), platform::HiproBox::errorNotLoggedIn);
    ASSERT_EQ(Login(99), 1);
    EXPECT_EQ(ExecuteCommandSequence(3), 0) << "not learned";
    LearnCommandSequence(3);
    EndCommandSequence();
    SetSelectedHI(1);
    ASSERT_EQ(SetOutputBitStream(&output), 1);
    ASSERT_EQ(ExecuteCommandSequence(3), 1);

    // The caller's buffer holds the 16 bits it asked for; no more is written.
    uint8_t in[3] = { 0, 0, 0x77 };
    // bitCount works both ways: 16 goes in as the room in the buffer and comes back as the number
    // of bits delivered. The simulator answered with 24 bits, so the third byte, 0xEF, is left
    // out.
    HiproBitStream input { 0, 0, 0, 0, 16, in };
    ASSERT_EQ(GetInputData(&input), 1);
    EXPECT_EQ(input.bitCount, 16);
    EXPECT_EQ(in[0], 0xAB);
    EXPECT_EQ(in[1], 0xCD);
    EXPECT_EQ(in[2], 0x77);
    const auto frames = platform::instrumentSimulator().frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 1, 2, 3 }));

    // The first run used up the only queued reply, so this one gets no answer, and the 24 asked
    // for below is overwritten with 0.
    ASSERT_EQ(SetOutputBitStream(&output), 1);
    ASSERT_EQ(ExecuteCommandSequence(3), 1);
    input.bitCount = 24;
    GetInputData(&input);
    EXPECT_EQ(input.bitCount, 0) << "no instrument answered";

    char texts[5][HIPRO_SYSTEM_ID_SIZE] = {};
    box.setFirmwareVersion("2.05");
    GetSystemID(texts[0], texts[1], texts[2], texts[3], texts[4]);
    EXPECT_STREQ(texts[2], "2.05");
    uint8_t volts = 0;
    box.setIoVoltageByte(171);
    GetMeasuredIOVoltageValue(&volts);
    EXPECT_EQ(volts, 171);
    SetHiProUserID("TOO LONG FOR THE BOX");
    char userId[HIPRO_USER_ID_SIZE] = {};
    GetHiProUserID(userId);
    // The space counts as well, so "TOO LON" is the seven characters that remain.
    EXPECT_STREQ(userId, "TOO LON") << "the box keeps seven characters";
}

// A faulty box as the fuzz targets make it: the descriptor reports the bit count
// it was given, and no more bytes reach the buffer than the caller asked for.
TEST(HiproLibrary, QueuedInputDescriptorsComeFirstAndKeepToTheBuffer)
{
    platform::hiproBox().reset();
    ASSERT_EQ(Login(99), 1);
    // Four bytes are queued with a claim of 4000 bits. The caller has room for 16 bits, so 16 / 8
    // = 2 bytes are copied, while the claim itself is reported unchanged.
    platform::hiproBox().queueInput(4000, { 1, 2, 3, 4 });
    platform::hiproBox().queueInput(8, {});
    uint8_t in[3] = { 0, 0, 0x77 };
    HiproBitStream input { 0, 0, 0, 0, 16, in };
    ASSERT_EQ(GetInputData(&input), 1);
    EXPECT_EQ(input.bitCount, 4000);
    EXPECT_EQ(std::vector<uint8_t>(in, in + 3), (std::vector<uint8_t> { 1, 2, 0x77 }));
    // The previous call left 4000 in this field, so the room in the buffer must be stated again
    // before each read.
    input.bitCount = 16;
    ASSERT_EQ(GetInputData(&input), 1);
    EXPECT_EQ(input.bitCount, 8) << "a count without bytes";
    input.bitCount = 16;
    ASSERT_EQ(GetInputData(&input), 1);
    EXPECT_EQ(input.bitCount, 0) << "the queue spent, the simulator has no instrument";
}

} // namespace
