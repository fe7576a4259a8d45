/*
 * Drives the library through its exported functions, bound by name, against a simulated instrument
 * behind each kind of programming interface. The fixture fills the instrument's memory, open()
 * picks the interface and side, and runFittingSession() plays a whole visit from detection to
 * lock. Commands leave as frames that the simulator records, and replies come from the instrument
 * object, whose signature, headers and memory a test can alter to provoke an error. Tests compare
 * return codes, recorded frames, instrument memory and the time slept on a manual clock. The order
 * of open, then detect or read, then load matters, since later calls build on the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "halcyra450library.h"
#include "platform/clock.h"
#include "platform/debugoutput.h"
#include "platform/halcyra450sim/halcyra450instrument.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/mcard32.h"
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

// The 80 bits of the lock frame, the same for the interfaces below. Fields leave lowest bit first,
// so the code byte 0x57 appears as 0xEA and the command nibble 2 as 4.
const Bytes lockMsbFirst = { 0x40, 0xEA, 0x60, 0, 0, 0, 0, 0, 0, 0 };

// A Halcyra450 instrument on the left channel: all programs at matrix gain 0,
// reserved1 6, and a manufacturing area of platform 8 with its sum.
class Halcyra450TransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because the calls below bind their functions from this library and cannot
        // run without it.
        ASSERT_TRUE(halcyra450Library().isOpen()) << halcyra450Library().errorText();
        resetStandIns(clock);
        platform::setDebugSink([this](const std::string &line) { debugLines.push_back(line); });
        instrument.install();
        // Each program has six words, and 0x7000 in the first is coarse step 7, a matrix gain of
        // 0.
        for (int w = 0; w < 30; w += 6)
            instrument.memory[w] = 0x7000;
        instrument.memory[34] = 6;
        // Both checksums must be written after the words they cover. A test that changes memory
        // later has to write the sum again or accept a failed read.
        instrument.writeImageChecksum();
        // Word 0 is MANF_ID 5, word 1 is version 2.3 and word 2 is platform 8. From word 5 on the
        // values count up from 1, so MANF_reserve_4 reads 4 and MANF_reserve_10 reads 10.
        instrument.manufacturing
            = { 0x0005, 0x0203, 0x0008, 0x0007, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
        instrument.writeManufacturingChecksum();
    }
    void TearDown() override
    {
        // The driver is closed while the simulated devices it talks to are still in place.
        H450(Close)();
        restoreStandIns();
    }

    // A failed ASSERT ends this helper but not the calling test, so the first error reported is
    // the one to look at. The type must be set before the driver is initialised, and the side is
    // chosen after that.
    void open(int16_t type)
    {
        ASSERT_EQ(H450(Set_interface_type)(type), 0);
        ASSERT_EQ(H450(InitializeDriver)(), 0);
        ASSERT_EQ(H450(Set_RL_channel)(0), 0);
    }

    // Returns a copy, so a list held by a test does not grow with later commands.
    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }
    // Clears both records together, so that the next check sees just the frames and blocks of the
    // command that follows.
    void clearFrames()
    {
        platform::instrumentSimulator().clearFrames();
        instrument.loadedBlocks.clear();
    }

    // Detect, read, load the changes and everything, switch a program on and
    // lock, checking what reached the instrument.
    void runFittingSession(const Bytes &lockBytes)
    {
        EXPECT_EQ(H450(Connected)(), 0);
        // A ceiling other than 0 is set beforehand so that the reset done by the detect below can
        // be seen.
        ASSERT_EQ(H450(Set_Autofit_Matrix_gain_ceiling)(30), 0);
        Halcyra450_Detect_data detect {};
        ASSERT_EQ(H450(Detect)(&detect), 0);
        EXPECT_EQ(detect.Platform_ID, 8);
        EXPECT_EQ(detect.AlgVer_Major, 2);
        EXPECT_EQ(detect.AlgVer_Minor, 3);
        EXPECT_EQ(detect.reserved1, 8);
        EXPECT_EQ(detect.MANF_reserve_10, 10);
        EXPECT_EQ(detect.reserved4, instrument.manufacturing[15]);
        int16_t ceiling = -1;
        H450(Get_Autofit_Matrix_gain_ceiling)(&ceiling);
        EXPECT_EQ(ceiling, 0) << "a verified detect resets the ceiling";
        Halcyra450_Config config {};
        H450(Get_config)(1, &config);
        // A verified detect copies the manufacturing area into the configuration. The read that
        // follows replaces MANF_ID with word 33 of the image, which is 0 here.
        EXPECT_EQ(config.MANF_ID, 5);
        EXPECT_EQ(config.MANF_reserve_4, 4);

        ASSERT_EQ(H450(Read)(), 0);
        Halcyra450_Params params {};
        H450(Get_params)(1, &params);
        EXPECT_EQ(params.matrix_gain[0], 0);
        H450(Get_config)(1, &config);
        EXPECT_EQ(config.reserved1, 6);
        EXPECT_EQ(config.MANF_ID, 0) << "word 33 as read";

        // BEQ1_gain of program 2 lies in word 2 * 6 + 1 = 13, which belongs to block 3.
        params.BEQ1_gain[2] = 9;
        ASSERT_EQ(H450(Set_params)(1, &params), 0);
        clearFrames();
        // An argument of -2 sends just the blocks that differ from what the driver knows to be in
        // the instrument; -1 sends all twelve. Block 11 goes too because it holds the checksum in
        // word 47.
        ASSERT_EQ(H450(Load)(-2), 0);
        EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 3, 11 }))
            << "the change and the fresh checksum";
        EXPECT_EQ(instrument.memory[13], 9);
        // Five times 0x7000 leaves 0x3000 in 16 bits, to which reserved1 adds 6 and the new gain
        // 9.
        EXPECT_EQ(instrument.memory[47], static_cast<uint16_t>(0x3000 + 6 + 9));

        clearFrames();
        // The load before this one brought the driver's copy up to date, so there is nothing left
        // to send.
        ASSERT_EQ(H450(Load)(-2), 0);
        EXPECT_TRUE(frames().empty()) << "nothing changed since";
        ASSERT_EQ(H450(Load)(-1), 0);
        EXPECT_EQ(
            instrument.loadedBlocks, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));

        clearFrames();
        ASSERT_EQ(H450(Audio_on)(2), 0);
        // The call counts programs from 0, but the instrument is told one more: 2 goes out as 3.
        EXPECT_EQ(instrument.audioProgram, 3);
        ASSERT_EQ(H450(Lock)(), 0);
        ASSERT_EQ(frames().size(), 2u);
        EXPECT_EQ(frames()[1].bytes, lockBytes);
        EXPECT_EQ(instrument.locks, 1);
    }

    // Over NOAHlink the channel goes with every frame: switching it sends
    // nothing, and the first exchange addresses the left channel.
    void runNoahlinkSession(const platform::noahlink::FakeThreeWireServer &server)
    {
        // Opening may have sent frames, so they are dropped before checking that switching sides
        // sends none.
        platform::instrumentSimulator().clearFrames();
        ASSERT_EQ(H450(Set_RL_channel)(1), 0);
        ASSERT_EQ(H450(Set_RL_channel)(0), 0);
        EXPECT_TRUE(frames().empty()) << "the channel goes with every frame";
        EXPECT_EQ(H450(Connected)(), 0);
        EXPECT_EQ(server.lastWrite(0), (Bytes { 0, 0 }));
        runFittingSession(lockMsbFirst);
    }

    // The upper byte of 0x578B, the signature that the tests below accept as the driver's own.
    static constexpr uint8_t noahlinkFamilyByte = 0x57;

    // Waits are added up instead of being slept, so tests can check them exactly and still run
    // quickly.
    platform::ManualClock clock;
    platform::Halcyra450Instrument instrument { 0 };
    std::vector<std::string> debugLines;
};

TEST_F(Halcyra450TransportTest, HiproRunsASession)
{
    platform::hiproBox().reset();
    open(0);
    EXPECT_EQ(platform::hiproBox().userId(), "RDH M9") << "the product drivers' tag";
    EXPECT_TRUE(contains(platform::hiproBox().calls(), "LearnCommandSequence(3)"));
    EXPECT_EQ(clock.sleptMs(), 120u) << "the side switch";
    runFittingSession(lockMsbFirst);
    // The side switch took 120 ms when opening, and the single successful read of the session adds
    // 100.
    EXPECT_EQ(clock.sleptMs(), 220u) << "and 100 ms after the read";
}

TEST_F(Halcyra450TransportTest, FrameBytesOfTheShortAndLongCommands)
{
    open(0);
    clearFrames();
    EXPECT_EQ(H450(Connected)(), 0);
    EXPECT_EQ(H450(Mute)(), 0);
    EXPECT_EQ(H450(Audio_on)(2), 0);
    const std::vector<platform::SimFrame> sent = frames();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].bitCount, 16);
    EXPECT_EQ(sent[0].bytes, (Bytes { 0, 0 }));
    // Mute is a short command of two bytes. With the bits of each field put back in order, 0xF is
    // command 15 and 0xEA is the code byte 0x57.
    EXPECT_EQ(sent[1].bytes, (Bytes { 0xF0, 0xEA }));
    EXPECT_EQ(sent[2].bitCount, 80);
    // The third byte is 3, the program number plus one, sent lowest bit first: 00000011 becomes
    // 0xC0.
    EXPECT_EQ(sent[2].bytes, (Bytes { 0xC0, 0xEA, 0xC0, 0, 0, 0, 0, 0, 0, 0 }));
}

// The block transfers as the instrument receives them: each frame's header
// carries its block, first and last.
TEST_F(Halcyra450TransportTest, BlockFramesAsTheInstrumentReadsThem)
{
    open(0);
    // The second nibble is the block number with its bits reversed. The load ends with block 11,
    // 1011 sent as 1101 in 0x8D; the read ends with block 12 in 0x03, and the detect with block 3
    // in 0x2C. The detect needs five frames because a signature exchange comes before its four
    // blocks.
    const driverfacetesting::FrameCase cases[] = {
        { "read", [] { return H450(Read)(); }, 13, { 0x00, 0xEA }, { 0x03, 0xEA } },
        { "load", [] { return H450(Load)(-1); }, 12, { 0x80, 0xEA }, { 0x8D, 0xEA } },
        { "detect",
            [] {
                Halcyra450_Detect_data detect {};
                return H450(Detect)(&detect);
            },
            5, { 0, 0 }, { 0x2C, 0xEA } },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

TEST_F(Halcyra450TransportTest, ReplyChecksAndSignatures)
{
    open(0);
    struct Case {
        uint16_t signature;
        int16_t connected;
        int16_t mute;
    };
    // Another known family gives 10 from both calls, while an unknown code byte or a reply without
    // acknowledgement gives 2. The last row is the one where the calls differ: Connected answers 2
    // and Mute 10.
    const Case cases[] = {
        { 0x578B, 0, 0 },
        { 0x588B, 10, 10 },
        { 0x5A8B, 10, 10 },
        { 0x528B, 10, 10 },
        { 0xD78B, 2, 2 },
        { 0xDA8B, 2, 2 },
        { 0x5D8B, 2, 2 },
        { 0x5789, 2, 2 },
        { 0x57CB, 2, 10 },
    };
    // The code byte must be a known family's, so a top bit set is refused before
    // the signatures are compared.
    for (const Case &c : cases) {
        instrument.signature = c.signature;
        EXPECT_EQ(H450(Connected)(), c.connected) << std::hex << c.signature;
        EXPECT_EQ(H450(Mute)(), c.mute) << std::hex << c.signature;
    }
    instrument.signature = platform::Halcyra450Instrument::halcyra450Signature;

    // This changes the header of later replies but not the signature, so the commands below fail
    // for what their own reply says.
    instrument.replyHeader = 0x548B;
    clearFrames();
    EXPECT_EQ(H450(Read)(), 10) << "another family's block";
    // The read stops at the first block it refuses and does not ask for the rest.
    EXPECT_EQ(frames().size(), 1u);
    EXPECT_EQ(H450(Lock)(), 0) << "any known family's match bits";
    instrument.replyHeader = 0x5B8B;
    EXPECT_EQ(H450(Lock)(), 2) << "an unknown code byte";
    instrument.replyHeader = 0x5789;
    EXPECT_EQ(H450(Lock)(), 2) << "not acknowledged";
    instrument.replyHeader = platform::Halcyra450Instrument::halcyra450Signature;
    // The frame itself is accepted, but the wrong match word makes the lock fail with 6, the code
    // that a failed checksum also gives.
    instrument.matchWord = 0x7FFE;
    EXPECT_EQ(H450(Lock)(), 6);

    // Without a responder nothing comes back, which gives the same 2 as a bad reply.
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(H450(Connected)(), 2) << "no bits came back";
}

TEST_F(Halcyra450TransportTest, ReadKeepsAndLimitsTheValuesOfAFailedChecksum)
{
    open(0);
    instrument.memory[0] = 0x0E00; // coarse 0, fine 7: 49
    instrument.memory[5] = 0x0038; // High_Cut 7
    // Word 24 is the first word of program 4, given the same steps as program 0 to show that just
    // programs 0 to 3 are limited.
    instrument.memory[24] = 0x0E00;
    instrument.memory[33] = 0x1234;
    // Words 48 to 51 are the status block. The control positions take one byte each, and word 51
    // goes to reserved2.
    instrument.memory[48] = 0x0A0B;
    instrument.memory[50] = 0x0015;
    instrument.memory[51] = 0x4321;
    instrument.writeImageChecksum();
    // The correct sum is written first and then put off by one, so the checksum is the single
    // thing wrong with this read.
    instrument.memory[47] += 1;
    // The read reports 6, yet the values it brought are decoded and limited, as the checks below
    // show.
    EXPECT_EQ(H450(Read)(), 6);
    EXPECT_EQ(clock.sleptMs(), 120u) << "no wait after a failed read";
    Halcyra450_Params params {};
    H450(Get_params)(1, &params);
    EXPECT_EQ(params.matrix_gain[0], 47);
    EXPECT_EQ(params.matrix_gain[4], 49) << "program 4 is not limited";
    EXPECT_EQ(params.High_Cut[0], 7);
    // Reading allows High_Cut up to 7 but setting stops at 6, so the unchanged record is refused
    // with 3. The 49 in program 4 plays no part, as that program is not checked.
    EXPECT_EQ(H450(Set_params)(1, &params), 3) << "a read High_Cut 7 is refused on the way back";
    Halcyra450_Config config {};
    H450(Get_config)(1, &config);
    EXPECT_EQ(config.MANF_ID, 0x34);
    EXPECT_EQ(config.T1_POS, 10);
    EXPECT_EQ(config.T2_POS, 11);
    EXPECT_EQ(config.VC_Pos, 21);
    EXPECT_EQ(config.reserved2, 0x4321);
    EXPECT_EQ(static_cast<uint16_t>(config.reserved4), instrument.memory[47]);

    clearFrames();
    ASSERT_EQ(H450(Load)(-2), 0);
    EXPECT_TRUE(std::find(instrument.loadedBlocks.begin(), instrument.loadedBlocks.end(), 0)
        != instrument.loadedBlocks.end())
        << "the shadow was not taken from a bad read";
}

TEST_F(Halcyra450TransportTest, DetectOfTheOwnFamilyWithABadAreaSum)
{
    open(0);
    instrument.manufacturing[15] += 1;
    Halcyra450_Detect_data detect {};
    // A marker that the manufacturing area does not contain, so that any write to the record would
    // show.
    detect.MANF_ID = 99;
    EXPECT_EQ(H450(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 99) << "the out record is not written";
    Halcyra450_Config config {};
    H450(Get_config)(1, &config);
    EXPECT_EQ(config.MANF_ID, 0) << "nothing copied";
}

TEST_F(Halcyra450TransportTest, OtherFamiliesDetectInTheirOwnLayouts)
{
    open(0);
    // The order of the rows counts, because a field that a layout does not take keeps its earlier
    // value. The 0x588B row expects reserved3 to be 0 and so must come before the rows that set it
    // to 21, and the 0x568B row gets its 32 in reserved4 from the row before it.
    struct Case {
        uint16_t signature;
        uint8_t code;
        size_t frames;
        int16_t platform;
        int16_t reserved1;
        int32_t manfReserve1;
        int32_t manfReserve10;
        int16_t reserved3;
        int16_t reserved4;
    };
    // Manufacturing words 0x0033, 0x0401, 0x000A, 0x1111, then 21 to 32. A field a
    // layout does not take keeps what the detect before it left.
    const Case cases[] = {
        { 0x5A8B, 90, 3, 10, 0x000A, 0x1111, 0, 0, 0 }, // short: two frames, the rest cleared
        { 0x598B, 89, 5, 10, 0x000A, 0x1111, 29, 0, 0 }, // long
        { 0x588B, 88, 5, 10, 0x000A, 22, 31, 0, 32 }, // platform 7: the checksum, no reserved3
        { 0x568B, 86, 5, 10, 0x000A, 22, 31, 21, 32 }, // platform 9: reserved3, no checksum
        { 0x548B, 84, 5, 10, 0x1111, 21, 30, 21, 32 }, // platform 10: word 3 is reserved1
        { 0x508B, 80, 5, 10, 0x000A, 22, 31, 21, 32 },
        { 0x518B, 81, 5, 10, 0x000A, 22, 31, 21, 32 },
    };
    instrument.manufacturing
        = { 0x0033, 0x0401, 0x000A, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 };
    // The code byte must be a known family's, so a top bit set is refused before
    // the signatures are compared.
    for (const Case &c : cases) {
        instrument.signature = c.signature;
        clearFrames();
        Halcyra450_Detect_data detect {};
        ASSERT_EQ(H450(Detect)(&detect), 0) << std::hex << c.signature;
        ASSERT_EQ(frames().size(), c.frames);
        // Frame 0 is the signature exchange, so the manufacturing blocks start at frame 1. Each
        // carries command 4, its block number from 0, the code byte of the family that answered
        // and 64 zero bits.
        for (size_t f = 1; f < c.frames; ++f) {
            EXPECT_EQ(frames()[f].field(0, 4), 4u);
            EXPECT_EQ(frames()[f].field(4, 4), static_cast<uint32_t>(f - 1));
            EXPECT_EQ(frames()[f].field(8, 8), c.code);
            EXPECT_EQ(frames()[f].field(16, 64), 0u);
        }
        EXPECT_EQ(detect.Platform_ID, c.platform) << std::hex << c.signature;
        EXPECT_EQ(detect.AlgVer_Major, 4);
        EXPECT_EQ(detect.MANF_ID, 0x33);
        EXPECT_EQ(detect.reserved1, c.reserved1);
        EXPECT_EQ(detect.MANF_reserve_1, c.manfReserve1);
        EXPECT_EQ(detect.MANF_reserve_10, c.manfReserve10);
        EXPECT_EQ(detect.reserved3, c.reserved3) << std::hex << c.signature;
        EXPECT_EQ(detect.reserved4, c.reserved4) << std::hex << c.signature;
    }
    Halcyra450_Config config {};
    H450(Get_config)(1, &config);
    EXPECT_EQ(config.MANF_ID, 0) << "another family's area reaches no configuration";

    // Connected treats this family as known and answers 10, but a detect refuses it with 2 after
    // the signature, without asking for any block.
    instrument.signature = 0x528B;
    clearFrames();
    Halcyra450_Detect_data detect {};
    EXPECT_EQ(H450(Detect)(&detect), 2) << "the VarnellEG family";
    EXPECT_EQ(frames().size(), 1u);
}

TEST_F(Halcyra450TransportTest, AFailedDetectFrameOfAnotherFamilyIsReported)
{
    open(0);
    // Queued replies are used in order: the first answers the signature exchange with another
    // family's word, and the second leaves the next frame without any bits.
    platform::instrumentSimulator().queueReply(wordReply(0x548B));
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    Halcyra450_Detect_data detect {};
    EXPECT_EQ(H450(Detect)(&detect), 2) << "frame 0 brought nothing back";
}

TEST_F(Halcyra450TransportTest, ARefusedSideIsReported)
{
    open(0);
    // Set up after open() so that the first side selection succeeds and it is the second one that
    // fails.
    platform::hiproBox().failNextCall("SetSelectedHI", 0, 7);
    EXPECT_NE(H450(Set_RL_channel)(1), 0);
}

TEST_F(Halcyra450TransportTest, MicrocardWithoutACardDoesNotOpen)
{
    ASSERT_EQ(H450(Set_interface_type)(1), 0);
    EXPECT_EQ(H450(InitializeDriver)(), 8);
    EXPECT_TRUE(contains(debugLines, "VX: no Microcard found\n"));
    // Since initialising failed, the driver has no open interface and a read is refused with 4.
    EXPECT_EQ(H450(Read)(), 4);
}

// The card's port comes from the present devices, which this machine cannot
// list; a card that is already open is used as it is.
TEST_F(Halcyra450TransportTest, MicrocardAlreadyOpenRunsASession)
{
    platform::microcardCard().setPresent(true);
    // The test opens the card itself, before the driver is initialised, so that the driver finds
    // it open.
    ASSERT_EQ(microcardSetComPort(4, 1), 0);
    ASSERT_EQ(microcardInit(), 0);
    // The test's own port call is removed from the record; otherwise the check after open() would
    // find it and take it for the driver's.
    platform::microcardCard().clearCalls();
    open(1);
    EXPECT_FALSE(contains(platform::microcardCard().calls(), "microcardSetComPort(4,1)"));
    runFittingSession(lockMsbFirst);
    EXPECT_TRUE(contains(platform::microcardCard().calls(), "microcardSetSide(0,3)"));
}

// Runs the shared NOAHlink tests with this fixture as their type parameter, so its setup and
// instrument apply to them too.
INSTANTIATE_TYPED_TEST_SUITE_P(Halcyra450, NoahlinkSessionTest, Halcyra450TransportTest);

TEST_F(Halcyra450TransportTest, ProxelLoadsPontixFromTheProgramFolder)
{
    // The folder must be set before the driver is initialised, because that is when the library is
    // looked up there.
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    ASSERT_EQ(H450(Set_interface_type)(5), 0);
    EXPECT_EQ(H450(Connected)(), 5) << "not loaded";
    ASSERT_EQ(H450(InitializeDriver)(), 0);
    runFittingSession(lockMsbFirst);
    // Comes last because with this variable set the exchange fails with 2, and a session could no
    // longer run.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(H450(Connected)(), 2);
}

} // namespace
