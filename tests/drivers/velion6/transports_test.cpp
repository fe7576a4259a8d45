/*
 * Runs the driver's whole command set through each programmer interface and checks what reaches
 * the simulated instrument. A call goes from the library through the chosen interface to the
 * instrument simulator, which records every frame with its bit count and channel; the tests then
 * compare frames, the instrument's memory and the returned status. The interface type must be set
 * before InitializeDriver, and the side is chosen after it. Both instruments start with the same
 * contents, so the one not in use also serves as a reference copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "tests/support/caseworkfolder.h"
#include "velion6library.h"

namespace
{

using Bytes = std::vector<uint8_t>;
using Frames = std::vector<platform::SimFrame>;

// A parameter word that reads into the records and packs back the same: small
// values in every field word, ratio 2.0 in the ratio words.
uint16_t survivingWord(int w)
{
    // A program takes twenty words, and words 7 to 12 of each hold the six channel ratios. A ratio
    // r is stored as (1 - 1/r) x 32767, rounded, so 2.0 gives 16384. The other words stay at 0 to
    // 7.
    const int k = w % 20;
    const bool ratioWord = w < 100 && k >= 7 && k <= 12;
    return static_cast<uint16_t>(ratioWord ? 16384 : w % 8);
}

// A Velion6 instrument on each channel whose sections carry their check words.
class Velion6TransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velion6Library().isOpen()) << velion6Library().errorText();
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::setClock(&clock);
        for (platform::Velion6Instrument *instrument : { &left, &right }) {
            instrument->install();
            for (int w = 0; w < 102; ++w)
                instrument->memory[w] = survivingWord(w);
            // Word 4 is the configuration's check word, which writeChecksums fills in below.
            instrument->config = { 1, 2, 3, 4, 0, 9, 9, 9, 9, 9 };
            for (int w = 0; w < 99; ++w)
                instrument->mda[w] = static_cast<uint16_t>(w);
            for (int w = 0; w < 19; ++w)
                instrument->identity[w] = static_cast<uint16_t>(100 + w);
            // Comes after all sections are filled, because the check words are made from their
            // contents: word 102 of the parameters, 4 of the configuration, 99 of the MDA and 19
            // of the identity.
            instrument->writeChecksums();
        }
    }
    void TearDown() override
    {
        // Closing comes first, while the server and the clock that the driver uses are still in
        // place. Both are members of the fixture and must be withdrawn before it is destroyed.
        VELION6(Close)();
        platform::noahlink::installThreeWireServer(nullptr);
        platform::setClock(nullptr);
        platform::setProgramFolder("");
        // Environment variables last for the whole process, so one left set would change the
        // interfaces in later tests.
        unsetenv("PONTIX_STANDIN_TIMING");
        unsetenv("KRT_MCARD_INI");
        unsetenv("KRT_EXTENSION_FOLDER");
    }

    void open(int16_t type, int16_t channel = 0)
    {
        ASSERT_EQ(VELION6(Set_interface_type)(type), 0);
        ASSERT_EQ(VELION6(InitializeDriver)(), 0);
        ASSERT_EQ(VELION6(Set_RL_channel)(channel), 0);
        // Drops whatever opening has sent, so a test counts frames from its own first command.
        platform::instrumentSimulator().clearFrames();
    }

    void openProxel()
    {
        platform::setProgramFolder(PROXEL_FIXTURE_DIR);
        open(5);
    }

    void openNoahlink(int16_t channel = 0)
    {
        // The server has to be in place before the driver opens, as the open already talks to it.
        platform::noahlink::installThreeWireServer(&server);
        open(3, channel);
    }

    Frames frames() const { return platform::instrumentSimulator().frames(); }
    void clearFrames() { platform::instrumentSimulator().clearFrames(); }

    // What krt does with an instrument: detect, read, load, burn.
    void runSession(platform::Velion6Instrument &instrument)
    {
        // The argument -1 makes Read, Load and Lock cover all three sections. The totals are
        // exact, so the instrument must not have been loaded or burnt earlier in the test: eleven
        // parameter blocks, ten MDA blocks, one configuration block, and one burn for each
        // section.
        EXPECT_EQ(VELION6(Connected)(), 0);
        Generic_Detect_data detect {};
        EXPECT_EQ(VELION6(Detect)(&detect), 0);
        EXPECT_EQ(VELION6(Read)(-1), 0);
        EXPECT_EQ(VELION6(Load)(-1), 0);
        EXPECT_EQ(VELION6(Lock)(-1), 0);
        EXPECT_EQ(instrument.loadedBlocks.size(), 11u);
        EXPECT_EQ(instrument.loadedMdaBlocks.size(), 10u);
        EXPECT_EQ(instrument.configLoads, 1);
        EXPECT_EQ(instrument.locks[0] + instrument.locks[1] + instrument.locks[2], 3);
    }

    CaseWorkFolder folder;
    platform::ManualClock clock;
    platform::noahlink::FakeThreeWireServer server;
    platform::Velion6Instrument left { 0 };
    platform::Velion6Instrument right { 1 };
};

TEST_F(Velion6TransportTest, ProxelRunsASessionMostSignificantBitFirst)
{
    openProxel();
    runSession(left);
    // Nine section operations at 100 ms each. The clock is a manual one, so the waits are counted
    // and not slept.
    EXPECT_EQ(clock.sleptMs(), 900u) << "three sections read, loaded and burnt";

    clearFrames();
    EXPECT_EQ(VELION6(TestTone)(2), 0);
    const Bytes tone = frames().back().bytes;
    ASSERT_EQ(tone.size(), 22u);
    // Elements 0 to 4 hold the command, 5 to 8 the argument and 9 to 15 the code, each with its
    // lowest bit first, and element 0 is the top bit of byte 0. 0x32 is 00110 010: the command is
    // 4 + 8 = 12, and the argument's first three bits give 2.
    EXPECT_EQ(tone[0], 0x32) << "command 12 and two beeps in the argument";
    EXPECT_EQ(tone[1], 0x6D) << "the argument's last bit and code 91";
    EXPECT_EQ(tone[2], 0x40) << "two beeps in elements 16 to 23";
    EXPECT_EQ(Bytes(tone.begin() + 3, tone.end()), Bytes(19, 0));
    EXPECT_EQ(left.beeps, 2);

    ASSERT_EQ(VELION6(ReadMDA)(), 0) << "leaves MDA words in the frame";
    EXPECT_EQ(VELION6(PlayValidationTone)(3, 5, 200), 0);
    EXPECT_EQ(left.tone, (std::array<uint16_t, 4> { 3, 5, 200, 0 }));
    const platform::SimFrame toneFrame = frames().back();
    EXPECT_EQ(toneFrame.field(0, 16), 15u | 91u << 9);
    // The four tone words fill bytes 2 to 9. Bytes 10 to 21 would show leftovers of the MDA reply
    // if the frame were not cleared first.
    EXPECT_EQ(Bytes(toneFrame.bytes.begin() + 10, toneFrame.bytes.end()), Bytes(12, 0))
        << "elements 80 to 175 carry nothing from an earlier reply";

    // Fills the frame with MDA words again, so that the zeros expected after the mode's header
    // prove something.
    ASSERT_EQ(VELION6(ReadMDA)(), 0);
    EXPECT_EQ(VELION6(SetValidationMode)(1), 0);
    EXPECT_EQ(left.validationMode, 1);
    const Bytes mode = frames().back().bytes;
    EXPECT_EQ(Bytes(mode.begin() + 2, mode.end()), Bytes(20, 0));

    // Kept to the end of the test, since the variable stays set until TearDown and the programmer
    // then gives 2, no reply.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(VELION6(Connected)(), 2);
}

// The tone carries its count in the header's argument and in elements 16 to 23;
// the volume-control position only in elements 16 to 23.
TEST_F(Velion6TransportTest, ToneAndVolumeControlFramesAsTheInstrumentReadsThem)
{
    openProxel();
    Velion6_Config config {};
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 3;
    ASSERT_EQ(VELION6(Set_config)(1, &config), 0);
    struct Case {
        const char *what;
        int16_t (*call)(int16_t);
        int16_t argument;
        Bytes head;
        const int *taken;
    };
    // The head bytes follow the lowest-bit-first order: position 5 is 101 and becomes 0xA0,
    // position 20 is 00101 and becomes 0x28. The header 0xD0 is command 11 with argument 0 for
    // both positions.
    const Case cases[] = {
        { "two beeps", VELION6(TestTone), 2, { 0x32, 0x6D, 0x40 }, &left.beeps },
        { "position 5", VELION6(Set_Active_VC_Position), 5, { 0xD0, 0x6D, 0xA0 },
            &left.vcPosition },
        { "position 20", VELION6(Set_Active_VC_Position), 20, { 0xD0, 0x6D, 0x28 },
            &left.vcPosition },
    };
    for (const Case &c : cases) {
        clearFrames();
        EXPECT_EQ(c.call(c.argument), 0) << c.what;
        ASSERT_EQ(frames().size(), 1u) << c.what;
        Bytes frame = c.head;
        frame.resize(22, 0);
        EXPECT_EQ(frames()[0].bytes, frame) << c.what;
        EXPECT_EQ(*c.taken, c.argument) << c.what;
    }
}

// Every other command as the instrument receives it: the single frames whole,
// the block transfers by the header of their first and last frame, whose block
// is the only argument there; the validation mode is its frame's argument.
TEST_F(Velion6TransportTest, CommandFramesAsTheInstrumentReadsThem)
{
    openProxel();
    ASSERT_EQ(VELION6(SetProgram)(1), 0);
    // Leaves reply words in the driver's frame, so the zeros that the whole frames expect also
    // show that each command clears it.
    ASSERT_EQ(VELION6(ReadMDA)(), 0);
    const auto whole = [](Bytes head) {
        head.resize(22, 0);
        return head;
    };
    const driverfacetesting::FrameCase cases[] = {
        { "connected", [] { return VELION6(Connected)(); }, 1, whole({}), {} },
        { "mute", [] { return VELION6(Mute)(); }, 1, whole({ 0xF8, 0x6D }), {} },
        { "program 3 on", [] { return VELION6(Audio_on)(3); }, 1, whole({ 0x50, 0x6D, 0x20 }), {} },
        { "EEPROM data", [] { return VELION6(GetEEPROMData)(); }, 1, whole({ 0xB0, 0x6D }), {} },
        { "validation mode", [] { return VELION6(SetValidationMode)(1); }, 1, { 0x74, 0x6D }, {} },
        { "identity",
            [] {
                Generic_Detect_data detect {};
                return VELION6(Detect)(&detect);
            },
            3, whole({}), { 0x24, 0x6D } },
        { "read configuration", [] { return VELION6(ReadConfig)(); }, 1, whole({ 0x80, 0x6D }),
            {} },
        { "read MDA", [] { return VELION6(ReadMDA)(); }, 10, whole({ 0x40, 0x6D }),
            whole({ 0x44, 0xED }) },
        { "load parameters", [] { return VELION6(LoadParams)(); }, 11, { 0xC0, 0x6D },
            { 0xC2, 0xED } },
        { "load configuration", [] { return VELION6(LoadConfig)(); }, 1, { 0xA0, 0x6D }, {} },
        { "load MDA", [] { return VELION6(LoadMDA)(); }, 10, { 0x60, 0x6D }, { 0x64, 0xED } },
        { "burn parameters", [] { return VELION6(LockParams)(); }, 1, whole({ 0xE0, 0x6D, 0x60 }),
            {} },
        { "burn configuration", [] { return VELION6(LockConfig)(); }, 1,
            whole({ 0x10, 0x6D, 0x60 }), {} },
        { "burn MDA", [] { return VELION6(LockMDA)(); }, 1, whole({ 0x90, 0x6D, 0x60 }), {} },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

TEST_F(Velion6TransportTest, FrameCountsPerSection)
{
    openProxel();
    ASSERT_EQ(VELION6(ReadParams)(), 0);
    Frames sent = frames();
    ASSERT_EQ(sent.size(), 11u);
    for (int b = 0; b < 11; ++b) {
        EXPECT_EQ(sent[b].bitCount, 176);
        // Command 0 reads parameters, with the block number as its argument. The rest of a request
        // is empty because the data comes back in the reply.
        EXPECT_EQ(sent[b].field(0, 5), 0u);
        EXPECT_EQ(sent[b].field(5, 4), static_cast<uint32_t>(b));
        EXPECT_EQ(sent[b].field(9, 7), 91u);
        EXPECT_EQ(Bytes(sent[b].bytes.begin() + 2, sent[b].bytes.end()), Bytes(20, 0));
    }
    clearFrames();
    EXPECT_EQ(VELION6(LoadParams)(), 0);
    EXPECT_EQ(frames().size(), 11u);
    // The right instrument was filled with the same words and is not touched here, so it holds
    // what the left one had before the load.
    EXPECT_EQ(left.memory, right.memory) << "the image read went back unchanged";
    clearFrames();
    EXPECT_EQ(VELION6(LoadParamUpdates)(), 0);
    EXPECT_TRUE(frames().empty()) << "nothing changed since the last load";
    EXPECT_EQ(VELION6(ReadConfig)(), 0);
    EXPECT_EQ(VELION6(ReadMDA)(), 0);
    // One configuration frame and ten MDA frames. The list was not cleared after the update, which
    // sent nothing.
    EXPECT_EQ(frames().size(), 11u);
}

TEST_F(Velion6TransportTest, CheckWordsPerSection)
{
    openProxel();
    struct Case {
        uint16_t *word;
        int16_t (*read)();
    };
    // Each case disturbs the check word and leaves the data alone, so the result 6 comes from the
    // comparison itself. Putting the word back must make the same read succeed.
    for (const Case &c : { Case { &left.memory[102], VELION6(ReadParams) },
             Case { &left.config[4], VELION6(ReadConfig) },
             Case { &left.mda[99], VELION6(ReadMDA) } }) {
        *c.word += 1;
        EXPECT_EQ(c.read(), 6);
        *c.word -= 1;
        EXPECT_EQ(c.read(), 0);
    }
    EXPECT_EQ(clock.sleptMs(), 300u) << "only the good reads wait";

    left.identity[19] += 1;
    Generic_Detect_data detect {};
    detect.MANF_ID = 55;
    EXPECT_EQ(VELION6(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 55) << "a failed detection hands nothing out";
}

TEST_F(Velion6TransportTest, NoahlinkBitCountsAndChannels)
{
    openNoahlink(1);
    EXPECT_EQ(clock.sleptMs(), 2000u);
    EXPECT_EQ(VELION6(Connected)(), 0);
    EXPECT_EQ(VELION6(Mute)(), 0);
    // These are the bytes 0xF8 and 0x6D of the Proxel's mute frame with the bits of each byte in
    // reverse order.
    EXPECT_EQ(server.lastWrite(1), (Bytes { 0x1F, 0xB6 })) << "mute, least significant bit first";
    EXPECT_EQ(VELION6(ReadConfig)(), 0);
    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 3u);
    // Commands without data go out as the 16-bit header alone on this interface, while reading the
    // configuration takes the full 176 bits.
    EXPECT_EQ(sent[0].bitCount, 16);
    EXPECT_EQ(sent[1].bitCount, 16);
    EXPECT_EQ(sent[2].bitCount, 176);
    for (const platform::SimFrame &f : sent)
        EXPECT_EQ(f.channel, 1);
    runSession(right);
}

TEST_F(Velion6TransportTest, OtherFamiliesGetEightyBitDetectFrames)
{
    openNoahlink();
    // A family 300 instrument: four detect blocks of code 89, each answered with
    // its own four words, which the identity takes in that family's layout.
    platform::instrumentSimulator().setResponder(
        0, [](const platform::SimFrame &f, platform::MemoryImage &) {
            static const uint16_t blocks[4][4]
                = { { 0xB4AB, 0x0302, 0x8A0A, 0x0042 }, { 0x1001, 0x1002, 0x1003, 0x1004 },
                      { 0x2001, 0x2002, 0x2003, 0x2004 }, { 0x3001, 0x3002, 0x3003, 0x3004 } };
            // The four bits after the command name the block in an 80-bit frame. Any other frame
            // is the connection check and gets block 0, and the remainder keeps the index inside
            // the table.
            const uint32_t block = f.bitCount == 80 ? f.field(4, 4) : 0;
            return platform::velionReply(
                f.bitCount, platform::velionSignature(89), blocks[block % 4], 4);
        });
    EXPECT_EQ(VELION6(Connected)(), 10);
    clearFrames();
    Generic_Detect_data detect {};
    EXPECT_EQ(VELION6(Detect)(&detect), 0);
    const Frames sent = frames();
    // One connection frame comes first, followed by the four identity blocks in order.
    ASSERT_EQ(sent.size(), 5u);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(sent[1 + b].bitCount, 80);
        EXPECT_EQ(sent[1 + b].field(0, 4), 4u);
        EXPECT_EQ(sent[1 + b].field(4, 4), static_cast<uint32_t>(b));
        EXPECT_EQ(sent[1 + b].field(8, 8), 89u);
    }
    // The first word 0xB4AB splits into the low byte 0xAB for the manufacturer and the high byte
    // 0xB4 for reserved2. The reserve fields then run on from word 3 of block 0 through the later
    // blocks.
    EXPECT_EQ(detect.MANF_ID, 0xAB);
    EXPECT_EQ(detect.reserved2, 0xB4);
    EXPECT_EQ(detect.Platform_ID, 0x0A);
    EXPECT_EQ(detect.MANF_reserve_1, 0x0042);
    EXPECT_EQ(detect.MANF_reserve_5, 0x1004) << "block 1";
    EXPECT_EQ(detect.MANF_reserve_9, 0x2004) << "block 2";
    EXPECT_EQ(detect.MANF_reserve_10, 0x3001) << "block 3";
    // Installing the instrument again takes the channel back from the responder set above.
    left.install();
    left.signature = platform::velionSignature(92);
    EXPECT_EQ(VELION6(Connected)(), 2) << "no entry for the Velion4 code";
}

TEST_F(Velion6TransportTest, AudioOnSwitchesToTheProgramItRecords)
{
    openProxel();
    ASSERT_EQ(VELION6(SetProgram)(1), 0);
    EXPECT_EQ(VELION6(Audio_on)(3), 0);
    // The instrument counts programs from 1 and the library from 0, so 3 arrives as 4.
    EXPECT_EQ(left.audioProgram, 4);
    int16_t program = -1;
    VELION6(Get_active_program)(&program);
    EXPECT_EQ(program, 3);

    // Without the confirmation the switch returns 6, and the active program must change after a
    // good reply and not before, or it would no longer match the instrument.
    left.confirmation = 0;
    EXPECT_EQ(VELION6(Audio_on)(2), 6);
    VELION6(Get_active_program)(&program);
    EXPECT_EQ(program, 3) << "a refused switch keeps the program";
    EXPECT_EQ(VELION6(LockConfig)(), 6);
}

TEST_F(Velion6TransportTest, HiproSideSwitchFailureIsReported)
{
    open(0);
    platform::hiproBox().failNextCall("SetSelectedHI", 0, 7);
    EXPECT_NE(VELION6(Set_RL_channel)(1), 0) << "the box may still be on the other ear";
    // The same side is asked for again. Had the failed call been recorded as done, this one could
    // skip the switch and the read below would go to the wrong ear.
    EXPECT_EQ(VELION6(Set_RL_channel)(1), 0);
    EXPECT_EQ(VELION6(ReadConfig)(), 0);
    EXPECT_EQ(frames().back().channel, 1);
}

TEST_F(Velion6TransportTest, ReadParametersMeetTheModes)
{
    // With 32767 as full scale, 28671 is 0.875, and 1 / (1 - 0.875) = 8.
    left.memory[7] = 28671; // C1_Ratio of program 0: 8.0, beyond the Classic table
    left.memory[28] = 10000; // C2_Ratio of program 1: reads as 1.44, packs as 10012
    left.writeChecksums();
    openProxel();
    ASSERT_EQ(VELION6(ReadParams)(), 0);
    Velion6_ParamsClassic classic {};
    EXPECT_EQ(VELION6(Get_paramsClassic)(1, &classic), 89);
    EXPECT_EQ(classic.C1_Ratio[0], 15);
    EXPECT_EQ(VELION6(Get_paramsClassic)(1, &classic), 0) << "reported once";
    Velion6_ParamsHighLowGain highLow {};
    VELION6(Get_paramsHighLowGain)(1, &highLow);
    EXPECT_FLOAT_EQ(highLow.C1_Ratio[0], 8.0f);
    EXPECT_FLOAT_EQ(highLow.C2_Ratio[1], 1.44f);

    clearFrames();
    // Nobody has set a parameter, yet one word differs from what was read: 10000 reads as 1.44,
    // which packs as (1 - 1/1.44) x 32767 = 10012. A block has ten words, so word 28 lies in block
    // 2 and the check word 102 in block 10.
    EXPECT_EQ(VELION6(LoadParamUpdates)(), 0);
    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 2u) << "block 2 and the check word's block";
    EXPECT_EQ(sent[0].field(5, 4), 2u);
    EXPECT_EQ(sent[1].field(5, 4), 10u);
    EXPECT_EQ(left.memory[28], 10012);
    // The check word follows the sum of the words, so it differs from the right instrument's by
    // the changes in words 7 and 28: 12287 - 6372 = 5915, in 16-bit arithmetic.
    EXPECT_EQ(
        left.memory[102], static_cast<uint16_t>(right.memory[102] + 28671 - 16384 + 10012 - 16384));
}

TEST_F(Velion6TransportTest, HiproFirmwareBelowTwoPointOneIsRefused)
{
    const struct {
        const char *firmware;
        int16_t open;
    } cases[] = { { "2.05", 1 }, { "2.1", 0 }, { "3.0", 0 } };
    for (const auto &c : cases) {
        platform::hiproBox().reset();
        platform::hiproBox().setFirmwareVersion(c.firmware);
        ASSERT_EQ(VELION6(Set_interface_type)(0), 0);
        EXPECT_EQ(VELION6(InitializeDriver)(), c.open) << c.firmware;
        if (c.open != 0) {
            EXPECT_EQ(VELION6(Get_last_interface_error)(), 205) << "the firmware is too old";
        }
        // Each round opens the driver anew, so the box's version is read again.
        VELION6(Close)();
    }
}

TEST_F(Velion6TransportTest, HiproRunsASessionInWholeFrames)
{
    open(0);
    runSession(left);
    for (const platform::SimFrame &f : frames())
        EXPECT_EQ(f.bitCount, 176);
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 1) << "the status of the last good exchange";
    // An empty reply is queued for the left side, which the next exchange takes in place of the
    // instrument's answer.
    platform::hiproBox().queueInput(0, {});
    EXPECT_EQ(VELION6(Mute)(), 2) << "no bits came back";
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 2);
}

// A command sequence the box fails to run brought no reply from the instrument;
// any other failing call of the exchange is reported with the box's status.
TEST_F(Velion6TransportTest, HiproExchangeFailuresAsTheLibraryReportsThem)
{
    const struct {
        const char *call;
        int16_t status;
        int16_t result;
    } cases[] = {
        { "ExecuteCommandSequence", platform::HiproBox::failed, 2 },
        { "ExecuteCommandSequence", 7, 2 },
        { "SetTimingSpec", 5, 5 },
    };
    open(0);
    for (const auto &c : cases) {
        platform::hiproBox().failNextCall(c.call, c.status, platform::HiproBox::errorNone);
        EXPECT_EQ(VELION6(Mute)(), c.result) << c.call << " " << c.status;
        EXPECT_EQ(VELION6(Get_last_interface_error)(), c.result) << c.call << " " << c.status;
    }
    EXPECT_EQ(VELION6(Mute)(), 0) << "the next exchange goes through";
}

TEST_F(Velion6TransportTest, CardPortFromItsSettingsFile)
{
    platform::microcardCard().reset();
    platform::microcardCard().setPresent(true);
    const std::string ini = folder.filePath("MCARD.INI");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the driver opens and reads it.
    std::ofstream(ini) << "[Hardware]\nCom Port=COM12\n";
    setenv("KRT_MCARD_INI", ini.c_str(), 1);
    open(1, 1);
    const std::vector<std::string> calls = platform::microcardCard().calls();
    // The number after COM in the file is what reaches the card, so COM12 must arrive as 12 with
    // both its digits.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "microcardSetComPort(12,1)"), calls.end());
    runSession(right);
    for (const platform::SimFrame &f : frames()) {
        EXPECT_EQ(f.bitCount, 176) << "every element of the long frame goes through the card";
        EXPECT_EQ(f.channel, 1);
    }
    VELION6(Close)();

    platform::microcardCard().reset();
    platform::microcardCard().setPresent(true);
    platform::microcardCard().failNextCall("microcardInit", 5);
    ASSERT_EQ(VELION6(Set_interface_type)(1), 0);
    // A failed open returns 1, and the card's own status 5 is kept for Get_last_interface_error.
    EXPECT_EQ(VELION6(InitializeDriver)(), 1);
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 5);
}

// The plug-in programmers of the test build, in the plug-in folder.
class Velion6ExtensionTest : public Velion6TransportTest
{
protected:
    void SetUp() override
    {
        Velion6TransportTest::SetUp();
        // Names the folder that plug-ins may be loaded from. It is set before any test opens the
        // driver, and TearDown of the base class removes it.
        setenv("KRT_EXTENSION_FOLDER", VELION6_PLUGIN_DIR, 1);
    }
    int16_t openPlugin(const std::string &name)
    {
        const std::string path = std::string(VELION6_PLUGIN_DIR) + "/" + name;
        // The path is stored here without loading anything; the file is opened by
        // InitializeDriver, so an absent one is reported there.
        EXPECT_EQ(VELION6(Set_extension)(path.c_str()), 0);
        EXPECT_EQ(VELION6(Set_interface_type)(100), 0);
        return VELION6(InitializeDriver)();
    }
};

TEST_F(Velion6ExtensionTest, APluginCarriesTheFrames)
{
    ASSERT_EQ(openPlugin("programmer.so"), 0);
    ASSERT_EQ(VELION6(Set_RL_channel)(1), 0);
    clearFrames();
    runSession(right);
    for (const platform::SimFrame &f : frames()) {
        EXPECT_EQ(f.bitCount, 176);
        EXPECT_EQ(f.channel, 1);
    }
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 0);
    EXPECT_EQ(VELION6(Close)(), 0);
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 19) << "nothing loaded after the close";
}

TEST_F(Velion6ExtensionTest, WhatCannotBeLoadedOrCalled)
{
    EXPECT_EQ(openPlugin("absent.so"), 19);
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 19);
    EXPECT_EQ(openPlugin("../velion6-proxel/libPontix.so"), 19) << "outside the plug-in folder";
    // The interface type is still 100 from the calls above, so InitializeDriver goes to the
    // plug-in path again.
    EXPECT_EQ(VELION6(Set_extension)("programmer.so"), 0);
    EXPECT_EQ(VELION6(InitializeDriver)(), 19) << "a bare name is never searched for";

    // A file that loads but lacks the opening entry gives 20, in contrast to 19 for one that
    // cannot be loaded. It does not stay loaded, so the next call finds nothing and gives 19.
    EXPECT_EQ(openPlugin("programmer-noinit.so"), 20);
    EXPECT_EQ(VELION6(Connected)(), 19);

    ASSERT_EQ(openPlugin("programmer-initonly.so"), 0);
    // This plug-in opens, so the missing entry is noticed when the side switch first needs it.
    EXPECT_EQ(VELION6(Set_RL_channel)(1), 20) << "the side was not switched";
    EXPECT_EQ(VELION6(Connected)(), 19) << "unloaded with the missing entry";
    const std::string tooLong(260, 'p');
    EXPECT_EQ(VELION6(Set_extension)(tooLong.c_str()), 3);
}

} // namespace
