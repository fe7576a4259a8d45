#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "briskolibrary.h"
#include "platform/briskosim/briskoinstrument.h"
#include "platform/clock.h"
#include "platform/debugoutput.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "tests/drivers/common/noahlinksession.h"

namespace
{

using namespace driverfacetesting;
using Bytes = std::vector<uint8_t>;

// A Brisko instrument on the left channel whose memory holds a known image and
// whose manufacturing area carries platform 7.
class BriskoTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(briskoLibrary().isOpen()) << briskoLibrary().errorText();
        resetStandIns(clock);
        instrument.install();
        instrument.memory[0] = 0x8000 | (5 << 9); // time_const 8, matrix coarse 5: matrix_gain 12
        // Bit 15 is set on purpose: reserved1 is a signed short, so this word reads back negative
        // and is compared through a cast to uint16_t.
        instrument.memory[38] = 0x8007;
        instrument.memory[52] = 2; // active program
        instrument.memory[53] = 9; // VC_pos
        instrument.writeImageChecksum();
        // Word 0 is MANF_ID, word 1 holds the algorithm version as two bytes (0x0203 is 2 and 3)
        // and word 2 is the platform. MANF_reserve_n is word 4 + n, so number 10 is word 14, value
        // 11. Word 15 is the checksum.
        instrument.manufacturing
            = { 0x0005, 0x0203, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0 };
        instrument.writeManufacturingChecksum();
    }
    void TearDown() override
    {
        BRISKO(Brisko_Close)();
        restoreStandIns();
    }

    void open(int16_t type)
    {
        ASSERT_EQ(BRISKO(Brisko_Set_interface_type)(type), 0);
        ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
        ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(0), 0);
    }

    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }
    void clearFrames() const { platform::instrumentSimulator().clearFrames(); }

    // Detect, read, load a program and lock, checking what reached the instrument.
    void runFittingSession()
    {
        EXPECT_EQ(BRISKO(Brisko_Connected)(), 0);
        Brisko_Detect_data detect {};
        ASSERT_EQ(BRISKO(Brisko_Detect)(&detect), 0);
        EXPECT_EQ(detect.Platform_ID, 7);
        EXPECT_EQ(detect.AlgVer_Major, 2);
        EXPECT_EQ(detect.AlgVer_Minor, 3);
        EXPECT_EQ(detect.MANF_reserve_10, 11);
        Brisko_Config config {};
        // Detecting platform 7 also fills the stored configuration, before any image has been
        // read. Side 0 was selected for the exchanges, yet the record functions are called with 1
        // for the same instrument.
        BRISKO(Brisko_Get_config)(1, &config);
        EXPECT_EQ(config.MANF_ID, 5);
        EXPECT_EQ(config.AlgVer_Major, 2);
        EXPECT_EQ(config.MANF_reserve_4, 5);

        clearFrames();
        ASSERT_EQ(BRISKO(Brisko_Read)(-1), 0);
        // A block is four words, so 14 frames fetch words 0 to 55. The last block holds the active
        // program (word 52) and VC_pos (word 53).
        EXPECT_EQ(frames().size(), 14u);
        Brisko_Params params {};
        BRISKO(Brisko_Get_params)(1, &params);
        EXPECT_EQ(params.matrix_gain[0], 12);
        EXPECT_EQ(params.time_const[0], 8);
        BRISKO(Brisko_Get_config)(1, &config);
        EXPECT_EQ(config.VC_pos, 9);
        EXPECT_EQ(static_cast<uint16_t>(config.reserved1), 0x8007);
        int16_t program = -1;
        BRISKO(Brisko_Get_active_program)(&program);
        EXPECT_EQ(program, 2);

        params.BEQ1_gain[2] = 9;
        ASSERT_EQ(BRISKO(Brisko_Set_params)(1, &params), 0);
        instrument.loadedBlocks.clear();
        ASSERT_EQ(BRISKO(Brisko_Load)(2), 0);
        // The blocks of program 2 are sent whether changed or not: only word 16, in block 4, has a
        // new value, yet 3 and 5 go too. Block 12 follows because it holds the checksum, word 51.
        EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 3, 4, 5, 12 }));
        EXPECT_EQ(instrument.memory[16] & 0x1F, 9);
        EXPECT_EQ(instrument.memory[38], 0x8007) << "reserved1 went back as it was read";

        clearFrames();
        ASSERT_EQ(BRISKO(Brisko_Lock)(), 0);
        ASSERT_EQ(frames().size(), 1u);
        EXPECT_EQ(frames()[0].bytes, (Bytes { 0x40, 0x1A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ(instrument.locks, 1);

        instrument.loadedBlocks.clear();
        // Argument -2 loads only blocks that differ from the shadow. Straight after a read that
        // would still be block 12, but the program load has already sent it.
        ASSERT_EQ(BRISKO(Brisko_Load)(-2), 0);
        EXPECT_TRUE(instrument.loadedBlocks.empty())
            << "the program load brought the shadow up to date";
    }

    // Over NOAHlink the session is the one of every interface.
    void runNoahlinkSession(const platform::noahlink::FakeThreeWireServer &)
    {
        runFittingSession();
    }

    // 0x58 is 88, the code byte in bits 8 to 15 of a Brisko frame.
    static constexpr uint8_t noahlinkFamilyByte = 0x58;

    platform::ManualClock clock;
    platform::BriskoInstrument instrument { 0 };
};

TEST_F(BriskoTransportTest, HiproSetsUpAFreshBoxWithTheBriskoTag)
{
    open(0);
    const std::vector<std::string> calls = platform::hiproBox().calls();
    EXPECT_TRUE(contains(calls, "SetHIInterfaceToDefault()"));
    EXPECT_TRUE(contains(calls, "SetHiProUserID(RDH M9)"));
    EXPECT_TRUE(contains(calls, "LearnCommandSequence(50)"));
    // Checked before the session runs, so the total covers open() alone.
    EXPECT_EQ(clock.sleptMs(), 120u) << "the side switch";
    runFittingSession();
}

TEST_F(BriskoTransportTest, HiproFrameSequenceOfOneExchange)
{
    open(0);
    platform::hiproBox().clearCalls();
    EXPECT_EQ(BRISKO(Brisko_Mute)(), 0);
    // The whole list is compared, so an extra, lost or reordered call fails the test. A mute is a
    // bare 16-bit header, hence 16 bits both sent and fetched.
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
    EXPECT_EQ(frames().back().bytes, (Bytes { 0xF0, 0x1A }));
}

TEST_F(BriskoTransportTest, ConnectedRepliesBySignature)
{
    open(0);
    struct Case {
        uint16_t header;
        int16_t connected;
    };
    // D1 1A is the Brisko instrument, MSB first; code byte 87 is no family here.
    for (const Case c : { Case { 0x588B, 0 }, Case { 0x5A8B, 10 }, Case { 0x558B, 10 },
             Case { 0x598B, 10 }, Case { 0x578B, 2 }, Case { 0x5889, 2 } }) {
        platform::instrumentSimulator().queueReply(wordReply(c.header));
        EXPECT_EQ(BRISKO(Brisko_Connected)(), c.connected) << std::hex << c.header;
    }
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0xD1, 0x1A }, 16));
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 0);
    // EA is 0x57 with its bits reversed, so this is code 87 again, given as bytes.
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0xD1, 0xEA }, 16));
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 2);
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 2) << "no bits came back";
}

TEST_F(BriskoTransportTest, ReplyChecks)
{
    open(0);
    instrument.signature = 0x5A8B;
    EXPECT_EQ(BRISKO(Brisko_Mute)(), 2) << "a mute answer other than the Brisko signature";
    // Unlike the mute, this command accepts the code byte of any of the four families, but it also
    // needs the acknowledgement, as the case below with code 88 shows.
    for (const uint8_t code : { 90, 85, 89, 88 }) {
        instrument.replyCode = code;
        EXPECT_EQ(BRISKO(Brisko_GetEEPROMData)(), 0) << int(code);
    }
    instrument.replyCode = 87;
    EXPECT_EQ(BRISKO(Brisko_GetEEPROMData)(), 2);
    instrument.replyCode = 88;
    instrument.acknowledge = false;
    EXPECT_EQ(BRISKO(Brisko_GetEEPROMData)(), 2);
    instrument.acknowledge = true;
    // One cleared match bit is enough for result 6. Bit 15 of this word follows 16 header bits and
    // so is element 31 of the reply; it is clear in 0x7FFF too, which passes.
    instrument.matchWord = 0x7FFE;
    EXPECT_EQ(BRISKO(Brisko_Lock)(), 6);
    EXPECT_EQ(BRISKO(Brisko_Audio_on)(), 6);
    instrument.matchWord = 0x7FFF;
    EXPECT_EQ(BRISKO(Brisko_Lock)(), 0) << "element 31 is not a match bit";
}

TEST_F(BriskoTransportTest, SingleFrameCommandsOfTheFamily)
{
    open(0);
    ASSERT_EQ(BRISKO(Brisko_SetProgram)(2), 0);
    clearFrames();
    ASSERT_EQ(BRISKO(Brisko_Audio_on)(), 0);
    EXPECT_EQ(frames()[0].bytes, (Bytes { 0xC0, 0x1A, 0xC0, 0, 0, 0, 0, 0, 0, 0 }));
    // Programs count from 0 in the library and from 1 in the instrument: program 2 is sent as 3,
    // which reads as 0xC0 with its bits reversed.
    EXPECT_EQ(instrument.audioProgram, 3);

    clearFrames();
    ASSERT_EQ(BRISKO(Brisko_TestTone)(20), 0);
    EXPECT_EQ(instrument.beeps, 20);
    // Had the count leaked into the header, its low four bits would show here as 4, since 20 is 16
    // + 4.
    EXPECT_EQ(frames()[0].field(4, 4), 0u) << "the count travels in the payload only";
    ASSERT_EQ(BRISKO(Brisko_SetValidationMode)(1), 0);
    EXPECT_EQ(instrument.validationMode, 1);

    clearFrames();
    ASSERT_EQ(BRISKO(Brisko_SetVC_Start)(17), 0);
    EXPECT_EQ(instrument.vcStart, 17);
    EXPECT_EQ(frames()[0].field(16, 16), 17u);
    EXPECT_EQ(frames()[0].field(32, 16), 6u);
    struct Case {
        int16_t held;
        int16_t start;
    };
    // The start value is held within 0 to 31 on its way out, so 40 becomes 31 and -3 becomes 0.
    // Presetting start to -1 exposes a call that writes nothing.
    for (const Case c :
        { Case { 17, 17 }, Case { 0, 0 }, Case { 31, 31 }, Case { 40, 31 }, Case { -3, 0 } }) {
        instrument.vcStart = c.held;
        int16_t start = -1;
        EXPECT_EQ(BRISKO(Brisko_GetVC_Start)(&start), 0) << c.held;
        EXPECT_EQ(start, c.start) << c.held;
    }
    EXPECT_EQ(frames().back().bytes, (Bytes { 0xE0, 0x1A, 0, 0, 0x60, 0, 0, 0, 0, 0 }));

    platform::instrumentSimulator().setResponder(0, nullptr);
    int16_t start = 5;
    // Silence gives 3 here, where Brisko_Connected gives 2, and the caller's variable keeps its 5.
    EXPECT_EQ(BRISKO(Brisko_GetVC_Start)(&start), 3) << "a programmer failure is no start value";
    EXPECT_EQ(start, 5);
}

// The family's own commands as the instrument receives them: only the
// validation mode carries its argument in the header; the volume-control table
// by its first and last frame, a read by its first and last block.
TEST_F(BriskoTransportTest, CommandFramesAsTheInstrumentReadsThem)
{
    open(0);
    // The calls are plain function pointers, so the lambdas cannot capture and build their
    // arguments inside. Bytes are compared over the length given. In the tone row 300 is 0x012C:
    // low byte first, bits reversed, it reads 0x34, 0x80. The last read frame, 0x0B, is command 0
    // with block 13 in the upper four bits.
    const driverfacetesting::FrameCase cases[] = {
        { "twenty beeps", [] { return BRISKO(Brisko_TestTone)(20); }, 1,
            { 0x90, 0x1A, 0x28, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "validation mode", [] { return BRISKO(Brisko_SetValidationMode)(1); }, 1,
            { 0x38, 0x1A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "control start 17", [] { return BRISKO(Brisko_SetVC_Start)(17); }, 1,
            { 0x60, 0x1A, 0x88, 0, 0x60, 0, 0, 0, 0, 0 }, {} },
        { "EEPROM data", [] { return BRISKO(Brisko_GetEEPROMData)(); }, 1,
            { 0x50, 0x1A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "tone", [] { return BRISKO(Brisko_PlayTone)(7, 10, 300); }, 1,
            { 0xB0, 0x1A, 0xE0, 0, 0x50, 0, 0x34, 0x80, 0, 0 }, {} },
        { "control table",
            [] {
                Brisko_VC_Array table {};
                return BRISKO(Brisko_LoadVCTable)(&table);
            },
            9, Bytes { 0xD0, 0x1A, 0, 0, 0, 0, 0, 0, 0, 0 },
            Bytes { 0xD1, 0x1A, 0, 0, 0x60, 0, 0, 0, 0, 0 } },
        { "read", [] { return BRISKO(Brisko_Read)(-1); }, 14, { 0x00, 0x1A }, { 0x0B, 0x1A } },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

TEST_F(BriskoTransportTest, VolumeTableAndTone)
{
    open(0);
    Brisko_VC_Array table {};
    for (int i = 0; i < 32; ++i)
        table.element[i] = static_cast<int16_t>(1000 * i + 7);
    ASSERT_EQ(BRISKO(Brisko_LoadVCTable)(&table), 0);
    // Eight frames carry the 32 elements, four to a frame, and a ninth carries their sum. Frame 2
    // therefore starts at element 8, which is 8007.
    ASSERT_EQ(instrument.ownFrames.size(), 9u);
    EXPECT_EQ(instrument.ownFrames[2], (std::array<uint16_t, 4> { 8007, 9007, 10007, 11007 }));
    // 1000 x (0 + ... + 31) + 32 x 7 = 496224, modulo 65536.
    EXPECT_EQ(instrument.ownFrames[8], (std::array<uint16_t, 4> { 37472, 6, 0, 0 }));
    EXPECT_EQ(frames().back().field(0, 8), 0x8Bu) << "command 11, frame 8";

    instrument.ownFrames.clear();
    for (int16_t &value : table.element)
        value = 4096;
    ASSERT_EQ(BRISKO(Brisko_LoadVCTable)(&table), 0);
    // 32 x 4096 is 131072, exactly twice 65536, so nothing remains.
    EXPECT_EQ(instrument.ownFrames[8][0], 0) << "the sum wraps at 16 bits";

    instrument.ownFrames.clear();
    ASSERT_EQ(BRISKO(Brisko_PlayTone)(7, 10, 300), 0);
    EXPECT_EQ(instrument.ownFrames, (std::vector<std::array<uint16_t, 4>> { { 7, 10, 300, 0 } }));

    instrument.acknowledge = false;
    EXPECT_EQ(BRISKO(Brisko_PlayTone)(1, 1, 1), 0) << "the code byte alone is enough";
    instrument.replyCode = 87;
    EXPECT_EQ(BRISKO(Brisko_PlayTone)(1, 1, 1), 2);
    instrument.ownFrames.clear();
    EXPECT_EQ(BRISKO(Brisko_LoadVCTable)(&table), 2);
    EXPECT_EQ(instrument.ownFrames.size(), 1u) << "the first refused frame ends the table";
}

TEST_F(BriskoTransportTest, ReadChecksumAndLimits)
{
    open(0);
    // CA_threshold sits in bits 0 to 2 and CD_threshold in bits 9 to 11. All three values are the
    // highest the range check allows, so writing them back must succeed.
    instrument.memory[6] = 0x7 | 0x7 << 9; // CA_threshold and CD_threshold 7
    instrument.memory[7] = 7 << 4; // VC_Range 7
    instrument.writeImageChecksum();
    ASSERT_EQ(BRISKO(Brisko_Read)(-1), 0);
    Brisko_Params params {};
    Brisko_Config config {};
    BRISKO(Brisko_Get_params)(1, &params);
    BRISKO(Brisko_Get_config)(1, &config);
    EXPECT_EQ(params.CA_threshold[0], 7) << "the values read are kept as the instrument holds them";
    EXPECT_EQ(params.CD_threshold[0], 7);
    EXPECT_EQ(config.VC_Range, 7);
    EXPECT_EQ(BRISKO(Brisko_Set_params)(1, &params), 0) << "what was read can be written back";
    EXPECT_EQ(BRISKO(Brisko_Set_config)(1, &config), 0);

    instrument.loadedBlocks.clear();
    ASSERT_EQ(BRISKO(Brisko_Load)(-2), 0);
    EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 12 }))
        << "nothing changed but the checksum the read left at 0";
    EXPECT_EQ(instrument.memory[6], 0x7 | 0x7 << 9);
    EXPECT_EQ(instrument.memory[7], 7 << 4);

    // Moves the stored checksum off by one while the image stays as it was, so the 6 comes from
    // the comparison.
    instrument.memory[51] += 1;
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 6);
    BRISKO(Brisko_Get_params)(1, &params);
    EXPECT_EQ(params.CA_threshold[0], 7) << "the values read are kept";
}

TEST_F(BriskoTransportTest, ChangedBlocksRightAfterARead)
{
    open(0);
    ASSERT_EQ(BRISKO(Brisko_Read)(-1), 0);
    instrument.loadedBlocks.clear();
    ASSERT_EQ(BRISKO(Brisko_Load)(-2), 0);
    EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 12 }))
        << "the read left the shadow's checksum at 0";
    instrument.loadedBlocks.clear();
    ASSERT_EQ(BRISKO(Brisko_Load)(-1), 0);
    // A full load sends blocks 0 to 12, one fewer than a full read fetches: block 13, with the
    // active program and VC_pos, is not loaded.
    EXPECT_EQ(instrument.loadedBlocks.size(), 13u);
}

TEST_F(BriskoTransportTest, ManufacturingAreaChecks)
{
    open(0);
    // Argument -2 reads the manufacturing area. It succeeds while the area is intact, so the later
    // 6 comes from the altered word 15.
    EXPECT_EQ(BRISKO(Brisko_Read)(-2), 0);
    Brisko_Detect_data detect {};
    instrument.manufacturing[15] += 1;
    detect.MANF_ID = 99;
    EXPECT_EQ(BRISKO(Brisko_Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 99) << "the out record is not written";
    EXPECT_EQ(BRISKO(Brisko_Read)(-2), 6);
    EXPECT_EQ(BRISKO(Brisko_Load)(-1), 0) << "a failed manufacturing read leaves the ear open";
}

TEST_F(BriskoTransportTest, OtherFamiliesDetectInTheirOwnLayout)
{
    open(0);
    instrument.signature = 0x598B;
    // In this layout 0x2233 splits into MANF_ID 0x33 and reserved2 0x22, and MANF_reserve_n is
    // word 2 + n, so number 10 is word 12, value 29. Word 15 is plain data, reserved3, and not a
    // checksum.
    instrument.manufacturing
        = { 0x2233, 0x0401, 0x0106, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0, 0x7777 };
    clearFrames();
    Brisko_Detect_data detect {};
    ASSERT_EQ(BRISKO(Brisko_Detect)(&detect), 0);
    // One signature exchange comes first, then four reads of four words each. The reads carry the
    // code of the family that answered, 89, instead of 88.
    ASSERT_EQ(frames().size(), 5u);
    for (int f = 1; f < 5; ++f) {
        EXPECT_EQ(frames()[f].field(0, 4), 4u);
        EXPECT_EQ(frames()[f].field(4, 4), static_cast<uint32_t>(f - 1));
        EXPECT_EQ(frames()[f].field(8, 8), 89u);
        EXPECT_EQ(frames()[f].field(16, 64), 0u);
    }
    EXPECT_EQ(detect.MANF_ID, 0x33);
    EXPECT_EQ(detect.reserved2, 0x22);
    EXPECT_EQ(detect.Platform_ID, 6);
    EXPECT_EQ(detect.reserved1, 0x0106);
    EXPECT_EQ(detect.MANF_reserve_1, 0x1111);
    EXPECT_EQ(detect.MANF_reserve_10, 29);
    EXPECT_EQ(detect.reserved3, 0x7777);
    Brisko_Config config {};
    BRISKO(Brisko_Get_config)(1, &config);
    EXPECT_EQ(config.MANF_ID, 0) << "the configuration is not changed";

    // Two frames for platform 1; the first fails, which the result reports.
    instrument.signature = 0x5A8B;
    // Queued replies are used up in order: the first answers the signature exchange, the empty one
    // loses read frame 0. The instrument itself then answers frame 1, whose first word is 21.
    platform::instrumentSimulator().queueReply(wordReply(0x5A8B));
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    clearFrames();
    EXPECT_EQ(BRISKO(Brisko_Detect)(&detect), 2);
    EXPECT_EQ(frames().size(), 3u) << "the second frame is still read";
    EXPECT_EQ(detect.MANF_reserve_2, 21) << "from frame 1";
    // The record is reused from the detect above, which left 24 in this field, so 0 shows that it
    // was cleared.
    EXPECT_EQ(detect.MANF_reserve_5, 0) << "cleared by the short layout";
}

TEST_F(BriskoTransportTest, MicrocardSetsTheSideOnlyWhenAsked)
{
    // The card must be present before open() initialises the interface.
    platform::microcardCard().setPresent(true);
    open(1);
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardSetParamsEx(2,2)"));
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardSetSide(0,3)"));
    // Clearing the log after open() lets the session show that it never selects the side again.
    // Its exchanges are 80 bits, or 16 for a bare header.
    platform::microcardCard().clearCalls();
    runFittingSession();
    EXPECT_FALSE(contains(platform::microcardCard().calls(), "microcardSetSide(0,3)"));
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardDSDReadWriteRaw(80)"));
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardDSDReadWriteRaw(16)"));
}

// The card's last error is the code of its last open or side selection; an
// exchange that fails and the close leave it.
TEST_F(BriskoTransportTest, TheCardsLastErrorIsThatOfItsOpenOrSide)
{
    platform::microcardCard().setPresent(true);
    open(1);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0);
    platform::microcardCard().failNextCall("microcardSetSide", 7);
    EXPECT_EQ(BRISKO(Brisko_Set_RL_channel)(1), 1);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 7);
    platform::microcardCard().failNextCall("microcardDSDReadWriteRaw", 9);
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 2);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 7) << "after a failed exchange";
    // The injected failures each hit one call. The failed side selection left the card on side 0,
    // so the instrument there still answers.
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 7) << "after a good exchange";
    EXPECT_EQ(BRISKO(Brisko_Close)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 7) << "after the close";
    EXPECT_EQ(BRISKO(Brisko_Initialize)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0) << "after an open";
}

// Runs the shared NOAHlink tests with this fixture as their type argument.
INSTANTIATE_TYPED_TEST_SUITE_P(Brisko, NoahlinkSessionTest, BriskoTransportTest);

TEST_F(BriskoTransportTest, ProxelLoadsPontixFromTheProgramFolder)
{
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    ASSERT_EQ(BRISKO(Brisko_Set_interface_type)(5), 0);
    // Choosing the type does not load anything. Until Brisko_Initialize succeeds, calls return 5
    // and the interface error is 4.
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 5) << "not loaded";
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 4);
    ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0);
    runFittingSession();
    // The variable is set for the whole process, so it comes after the session, and
    // restoreStandIns() removes it again.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 2);
    Brisko_VC_Array table {};
    EXPECT_EQ(BRISKO(Brisko_LoadVCTable)(&table), 0) << "the table skips the timing check";
}

TEST_F(BriskoTransportTest, AnInvalidInterfaceTypeClosesTheOpenHipro)
{
    open(0);
    platform::hiproBox().clearCalls();
    // The refused type closes the box but does not replace the stored type, which stays 0. A read
    // then returns 4 because no interface is open.
    EXPECT_EQ(BRISKO(Brisko_Set_interface_type)(9), 3);
    EXPECT_TRUE(contains(platform::hiproBox().calls(), "Logout()"));
    int16_t type = -1;
    BRISKO(Brisko_Get_interface_type)(&type);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 4);
}

} // namespace
