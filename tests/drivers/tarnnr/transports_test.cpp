#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debugoutput.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "tarnnrlibrary.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "tests/drivers/common/noahlinksession.h"
#include "tests/support/caseworkfolder.h"

namespace
{

using namespace driverfacetesting;
using Bytes = std::vector<uint8_t>;

// A TarnNR instrument on the left channel whose memory packs from a known
// parameter image and whose manufacturing area carries platform 22.
class TarnNRTransportTest : public ::testing::Test
{
protected:
    // The words are filled in before each checksum is written, because the checksum is formed from
    // them; a later change to a word makes the read or the detect fail with 6.
    void SetUp() override
    {
        ASSERT_TRUE(tarnnrLibrary().isOpen()) << tarnnrLibrary().errorText();
        resetStandIns(clock);
        platform::setDebugSink([this](const std::string &line) { debugLines.push_back(line); });
        instrument.install();
        // 0x7000 in the first word of each program is the packed form of matrix gain 0, which the
        // session expects to read back.
        for (int w = 0; w < 30; w += 6)
            instrument.memory[w] = 0x7000;
        instrument.memory[34] = 16;
        instrument.writeImageChecksum();
        // Word 0 gives MANF_ID 5, the high byte of word 1 the major version 2 and word 2 platform
        // 22. Words 5 to 14 are the ten manufacturing reserves, and the last word is left for the
        // checksum.
        instrument.manufacturing
            = { 0x0005, 0x0203, 0x0016, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
        instrument.writeManufacturingChecksum();
    }
    void TearDown() override
    {
        TARNNR(Close)();
        unsetenv("KRT_MCARD_INI");
        restoreStandIns();
    }

    // The type has to be set before Initialize, which opens the interface that was chosen. A
    // failed ASSERT leaves this helper alone, and the calling test goes on.
    void open(int16_t type)
    {
        ASSERT_EQ(TARNNR(Set_interface_type)(type), 0);
        ASSERT_EQ(TARNNR(Initialize)(), 0);
        ASSERT_EQ(TARNNR(Set_RL_channel)(0), 0);
    }

    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }

    // Detect, read, load a program and lock, checking what reached the instrument.
    void runFittingSession()
    {
        EXPECT_EQ(TARNNR(Connected)(), 0);
        TarnNR_Detect_data detect {};
        ASSERT_EQ(TARNNR(Detect)(&detect), 0);
        EXPECT_EQ(detect.Platform_ID, 22);
        EXPECT_EQ(detect.AlgVer_Major, 2);
        EXPECT_EQ(detect.MANF_reserve_10, 10);
        TarnNR_Config config {};
        // Detect also feeds the configuration: MANF_ID is 5 here before the first Read, although
        // word 33 of the memory is 0.
        TARNNR(Get_config)(1, &config);
        EXPECT_EQ(config.MANF_ID, 5);
        EXPECT_EQ(config.MANF_reserve_4, 4);

        ASSERT_EQ(TARNNR(Read)(-1), 0);
        TarnNR_Params params {};
        TARNNR(Get_params)(1, &params);
        EXPECT_EQ(params.matrix_gain[0], 0);

        // BEQ1_gain is the low four bits of a program's second word, so for program 2 the value 9
        // must arrive in memory word 13.
        params.BEQ1_gain[2] = 9;
        ASSERT_EQ(TARNNR(Set_params)(1, &params), 0);
        // Earlier frames and blocks are dropped so that the next checks see this load alone.
        platform::instrumentSimulator().clearFrames();
        instrument.loadedBlocks.clear();
        ASSERT_EQ(TARNNR(Load)(2), 0);
        // Program 2 occupies words 12 to 17, which lie in blocks 3 and 4. Block 11 holds word 47,
        // the checksum, which changes with any program word and has to go along.
        EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 3, 4, 11 }));
        EXPECT_EQ(instrument.memory[13], 9);

        platform::instrumentSimulator().clearFrames();
        ASSERT_EQ(TARNNR(Lock)(), 0);
        ASSERT_EQ(frames().size(), 1u);
        EXPECT_EQ(frames()[0].bytes, (Bytes { 0x40, 0x0A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ(instrument.locks, 1);

        instrument.loadedBlocks.clear();
        ASSERT_EQ(TARNNR(Load)(-2), 0);
        EXPECT_TRUE(instrument.loadedBlocks.empty())
            << "the program load brought the shadow up to date";
    }

    // Over NOAHlink the session is the one of every interface.
    void runNoahlinkSession(const platform::noahlink::FakeThreeWireServer &)
    {
        runFittingSession();
    }

    // 80, the high byte of the signature 0x508B that Connected accepts.
    static constexpr uint8_t noahlinkFamilyByte = 0x50;

    platform::ManualClock clock;
    // Channel 0 is the left side, the one that open selects.
    platform::TarnNRInstrument instrument { 0 };
    std::vector<std::string> debugLines;
};

TEST_F(TarnNRTransportTest, HiproSetsUpAFreshBoxOnceAndRunsASession)
{
    open(0);
    const std::vector<std::string> calls = platform::hiproBox().calls();
    EXPECT_TRUE(contains(calls, "SetHIInterfaceToDefault()"));
    EXPECT_TRUE(contains(calls, "SetHiProUserID(MQZ D1)"));
    EXPECT_TRUE(contains(calls, "LearnCommandSequence(3)"));
    EXPECT_EQ(clock.sleptMs(), 120u) << "the side switch";
    runFittingSession();

    // The box keeps its tag over Close, so the second Initialize must skip the set-up. Clearing
    // the calls after Close leaves that Initialize alone in the list.
    TARNNR(Close)();
    platform::hiproBox().clearCalls();
    ASSERT_EQ(TARNNR(Initialize)(), 0);
    EXPECT_FALSE(contains(platform::hiproBox().calls(), "SetHIInterfaceToDefault()"))
        << "tagged box";
}

TEST_F(TarnNRTransportTest, HiproFrameSequenceOfOneExchange)
{
    open(0);
    // Drops the calls made while opening, so that the list holds one exchange from switching the
    // lines on to switching them off.
    platform::hiproBox().clearCalls();
    EXPECT_EQ(TARNNR(Mute)(), 0);
    const std::vector<std::string> expected = {
        "SetEnableIO(1)",
        "SetOutputBitStream(16)",
        "SetOutputVoltage(185)",
        "SetDSDComSpecExt(5,0,0,0,1,1,1,1,16,100)",
        "SetTimingSpec(184)",
        "SetEnable50mAbat(1)",
        "ExecuteCommandSequence(3)",
        "SetOutput4Specification(7,7,4)",
        "GetInputData(16)",
        "SetOutputDataLines(5)",
        "SetEnableIO(0)",
    };
    EXPECT_EQ(platform::hiproBox().calls(), expected);
    // The mute frame is two bytes long, which matches the 16 bits given to SetOutputBitStream
    // above.
    EXPECT_EQ(frames().back().bytes, (Bytes { 0xF0, 0x0A }));
}

// Each command as the instrument receives it over HI-PRO: the whole frame of a
// single command and the first and last frame of a block list. Only the tone
// carries its argument in the header, as its low four bits.
TEST_F(TarnNRTransportTest, CommandFramesAsTheInstrumentReadsThem)
{
    open(0);
    // The bytes show the bits in sending order, lowest bit first, so numbers appear mirrored. Tone
    // 20 has the low bits 0100, seen as 2 in 0x92, and the whole 20 as 0x28. The thirteenth read
    // frame is block 12, binary 1100, seen as 3, and the load ends with block 11, seen as D. An
    // empty last frame marks a single command.
    const driverfacetesting::FrameCase cases[] = {
        { "program 2 on", [] { return TARNNR(Audio_on)(2); }, 1,
            { 0xC0, 0x0A, 0xC0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "twenty beeps", [] { return TARNNR(TestTone)(20); }, 1,
            { 0x92, 0x0A, 0x28, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "EEPROM data", [] { return TARNNR(GetEEPROMData)(); }, 1,
            { 0x50, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "read", [] { return TARNNR(Read)(-1); }, 13, { 0x00, 0x0A }, { 0x03, 0x0A } },
        { "load program 2", [] { return TARNNR(Load)(2); }, 3, { 0x8C, 0x0A }, { 0x8D, 0x0A } },
        { "boot status reset", [] { return TARNNR(ResetBootStatus)(); }, 4, { 0xE0, 0x0A },
            { 0xEC, 0x0A } },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

TEST_F(TarnNRTransportTest, HiproWithOldFirmwareDoesNotOpen)
{
    platform::hiproBox().setFirmwareVersion("2.05");
    ASSERT_EQ(TARNNR(Set_interface_type)(0), 0);
    EXPECT_EQ(TARNNR(Initialize)(), 1);
    // The error is the firmware version without its point, 2.05 as 205. Since nothing was opened,
    // the Read after it returns 4.
    EXPECT_EQ(TARNNR(Get_last_interface_error)(), 205);
    EXPECT_EQ(TARNNR(Read)(-1), 4);
}

TEST_F(TarnNRTransportTest, ReplyChecksAndSignatures)
{
    open(0);
    struct Case {
        uint16_t signature;
        int16_t connected;
    };
    // 0xD08B is 0x508B with the top bit set and still counts as connected, while the same bit
    // turns the answer for 0x5A8B from 10 into 2.
    for (const Case c :
        { Case { 0x508B, 0 }, Case { 0xD08B, 0 }, Case { 0x5A8B, 10 }, Case { 0xDA8B, 2 } }) {
        instrument.signature = c.signature;
        EXPECT_EQ(TARNNR(Connected)(), c.connected) << std::hex << c.signature;
    }
    instrument.signature = 0x548B;
    EXPECT_EQ(TARNNR(Mute)(), 2) << "a mute answer other than the TarnNR signature";

    // The signature 0x548B is still in place here. Reply code 84 is its high byte, 0x54, and is
    // accepted; 81 is not.
    instrument.replyCode = 81;
    EXPECT_EQ(TARNNR(GetEEPROMData)(), 2);
    instrument.replyCode = 84;
    EXPECT_EQ(TARNNR(GetEEPROMData)(), 0);
    instrument.matchWord = 0x7FFE;
    EXPECT_EQ(TARNNR(Lock)(), 6);

    // Without a responder the exchange brings nothing back, and the caller sees the same 2 as for
    // a wrong signature.
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(TARNNR(Connected)(), 2) << "no bits came back";
}

TEST_F(TarnNRTransportTest, ChecksumMismatchesKeepTheValuesRead)
{
    open(0);
    // Word 47 is the checksum itself, so the data words stay right and the comparison alone fails.
    instrument.memory[47] += 1;
    EXPECT_EQ(TARNNR(Read)(-1), 6);
    // The 120 ms come from the side switch in open; the failed read adds nothing to them.
    EXPECT_EQ(clock.sleptMs(), 120u) << "no wait after a failed read";

    instrument.manufacturing[15] += 1;
    TarnNR_Detect_data detect {};
    // A marker value that the instrument does not hold, so an unwanted write to the record would
    // show.
    detect.MANF_ID = 99;
    EXPECT_EQ(TARNNR(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 99) << "the out record is not written";
}

TEST_F(TarnNRTransportTest, BootStatusWhenTheDetectFramesAreNotAccepted)
{
    open(0);
    instrument.replyCode = 81;
    TarnNR_Detect_data detect {};
    EXPECT_EQ(TARNNR(Detect)(&detect), 2);
    EXPECT_EQ(TARNNR(TestTone)(20), 2);
}

TEST_F(TarnNRTransportTest, OtherFamilyDetectsInItsOwnLayout)
{
    open(0);
    instrument.signature = 0x548B;
    // In this layout reserved1 is word 3 and the ten reserves start at word 4, one earlier than
    // for TarnNR. Word 15 is reserved3 and no checksum: none is written here and Detect still
    // succeeds.
    instrument.manufacturing
        = { 0x0033, 0x0401, 0x000A, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0, 0x7777 };
    platform::instrumentSimulator().clearFrames();
    TarnNR_Detect_data detect {};
    ASSERT_EQ(TARNNR(Detect)(&detect), 0);
    ASSERT_EQ(frames().size(), 5u);
    // Frame 0 comes before the block reads and is left out. The four others ask for blocks 0 to 3
    // and carry 84, the high byte of this signature, where TarnNR frames carry 80.
    for (int f = 1; f < 5; ++f) {
        EXPECT_EQ(frames()[f].field(8, 8), 84u);
        EXPECT_EQ(frames()[f].field(4, 4), static_cast<uint32_t>(f - 1));
    }
    EXPECT_EQ(detect.Platform_ID, 10);
    EXPECT_EQ(detect.reserved1, 0x1111);
    EXPECT_EQ(detect.MANF_reserve_10, 30);
    EXPECT_EQ(detect.reserved3, 0x7777);
}

TEST_F(TarnNRTransportTest, MicrocardFromTheSettingsFileWithoutACard)
{
    CaseWorkFolder folder;
    const std::string ini = folder.filePath("MCARD.INI");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Initialize looks at it.
    std::ofstream(ini) << "[Hardware]\nCom Port=COM12\n";
    setenv("KRT_MCARD_INI", ini.c_str(), 1);
    ASSERT_EQ(TARNNR(Set_interface_type)(1), 0);
    EXPECT_EQ(TARNNR(Initialize)(), 1);
    // The port from the file is applied although the open fails for want of a card.
    EXPECT_EQ(platform::microcardCard().port(), 12);
    EXPECT_TRUE(contains(debugLines, "VX: no Microcard found\n"));
    EXPECT_TRUE(contains(debugLines, "VX: microcardInit() failure - error code 3\n"));
}

TEST_F(TarnNRTransportTest, MicrocardRunsASession)
{
    // Must come before open, because Initialize fails when no card is present.
    platform::microcardCard().setPresent(true);
    open(1);
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardSetParamsEx(2,2)"));
    runFittingSession();
}

// Runs the shared NOAHlink tests with this fixture as their type parameter.
INSTANTIATE_TYPED_TEST_SUITE_P(TarnNR, NoahlinkSessionTest, TarnNRTransportTest);

TEST_F(TarnNRTransportTest, ProxelLoadsPontixFromTheProgramFolder)
{
    // The folder has to be set before Initialize, which loads the interface library from it. Until
    // then Connected returns 5 and the interface error is 4; a successful Initialize clears that
    // error.
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    ASSERT_EQ(TARNNR(Set_interface_type)(5), 0);
    EXPECT_EQ(TARNNR(Connected)(), 5) << "not loaded";
    EXPECT_EQ(TARNNR(Get_last_interface_error)(), 4);
    ASSERT_EQ(TARNNR(Initialize)(), 0);
    EXPECT_EQ(TARNNR(Get_last_interface_error)(), 0);
    runFittingSession();
    // Set after the session, so that the session itself runs without it.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(TARNNR(Connected)(), 2);
}

} // namespace
