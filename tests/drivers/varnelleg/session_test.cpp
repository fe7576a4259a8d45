/*
 * Runs the VarnellEG library through its exported functions against a simulated instrument, over
 * HI-PRO and Noahlink. The fixture seeds the instrument's memory and data area, and open() selects
 * the interface, initialises and picks the channel, in that order. The simulator then keeps the
 * raw frames of a call and the instrument its decoded commands, and the tests compare both with
 * what they expect. Pauses run on a manual clock, so they are counted and not waited for. In these
 * tests 0 is success, 2 a reply header that is foreign or absent, and 6 a failed sum or match
 * word.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/varnellegsim/varnelleginstrument.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "varnelleglibrary.h"

namespace
{

using Bytes = std::vector<uint8_t>;
using Sent = platform::VarnellEGInstrument::Command;

constexpr int cmdLoadArea = 11;
constexpr int cmdLockArea = 12;

// Lists one command with block numbers from 0 up: blocks(4, 4) is { 4, 0 }, { 4, 1 }, { 4, 2 }, {
// 4, 3 }.
std::vector<Sent> blocks(int command, int count)
{
    std::vector<Sent> list;
    for (int b = 0; b < count; ++b)
        list.push_back({ command, b });
    return list;
}

// Takes the first list by value, so appending leaves the caller's list alone.
std::vector<Sent> operator+(std::vector<Sent> a, const std::vector<Sent> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A VarnellEG instrument on the left channel: every program at matrix gain 0,
// nine programs in its configuration, and a manufacturer data area of platform
// 19, algorithm 2.3, with its sum.
class VarnellEGSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnellegLibrary().isOpen()) << varnellegLibrary().errorText();
        driverfacetesting::resetStandIns(clock);
        instrument.install();
        // A program takes six words, so w runs over the first word of the ten programs, 0 to 54.
        for (int w = 0; w < 60; w += 6)
            instrument.memory[w] = 0x7000;
        instrument.memory[61] = 9;
        // The sum goes in last because it has to cover the words written above; the area below
        // follows the same order.
        instrument.writeImageChecksum();
        // Platform, version, two reserved words, manufacturer 5 and ten reserve words, then a last
        // word that writeAreaChecksum fills.
        instrument.area = { 19, 0x0203, 0x0101, 0x0202, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
        instrument.writeAreaChecksum();
    }
    void TearDown() override
    {
        VEG(Close)();
        driverfacetesting::restoreStandIns();
    }

    // A failed ASSERT returns from this helper only; the calling test goes on.
    void open(int16_t type)
    {
        ASSERT_EQ(VEG(Set_interface_type)(type), 0);
        ASSERT_EQ(VEG(Initialize)(), 0);
        ASSERT_EQ(VEG(Set_RL_channel)(0), 0);
    }

    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }
    // Both records are emptied together, so frames and commands checked afterwards belong to the
    // same calls.
    void clearFrames()
    {
        platform::instrumentSimulator().clearFrames();
        instrument.commands.clear();
    }

    // Detect, read, change a value, load everything and each page, switch a
    // program on, and lock both areas.
    void runFittingSession()
    {
        EXPECT_EQ(VEG(Connected)(), 0);
        EG_MDA detect {};
        ASSERT_EQ(VEG(Detect)(&detect), 0);
        EXPECT_EQ(detect.Platform_ID, 19);
        EXPECT_EQ(detect.AlgVer_Major, 2);
        EXPECT_EQ(detect.AlgVer_Minor, 3);
        EXPECT_EQ(detect.reserved1, 0x0101);
        EXPECT_EQ(detect.reserved2, 0x0202);
        EXPECT_EQ(detect.MANF_ID, 5);
        EXPECT_EQ(detect.MANF_reserve_1, 1);
        EXPECT_EQ(detect.MANF_reserve_10, 10);
        EXPECT_EQ(detect.test, 0);

        clearFrames();
        const uint64_t slept = clock.sleptMs();
        ASSERT_EQ(VEG(Read)(-1), 0);
        EXPECT_EQ(instrument.commands, blocks(0, 16) + blocks(4, 4));
        // The pause comes after the image sum is checked: the read that fails on that sum in
        // ReadPagesAndABadImageSum sleeps not at all.
        EXPECT_EQ(clock.sleptMs() - slept, 100u);
        EG_Params params {};
        VEG(Get_params)(1, &params);
        EXPECT_EQ(params.matrix_gain[9], 0);
        EG_Config config {};
        VEG(Get_config)(1, &config);
        EXPECT_EQ(config.number_of_programs, 9);

        params.BEQ3_gain[9] = 4;
        ASSERT_EQ(VEG(Set_params)(1, &params), 0);
        clearFrames();
        ASSERT_EQ(VEG(Load)(-1), 0);
        EXPECT_EQ(instrument.commands, blocks(1, 16) + blocks(cmdLoadArea, 4));
        // Program 9 starts at word 54, and its BEQ3_gain of 4 sits from bit 8 up in word 55: 4 <<
        // 8 is 0x0400.
        EXPECT_EQ(instrument.memory[55], 0x0400);
        // The last word holds the sum of the 63 before it; the cast drops the carry beyond 16
        // bits.
        uint16_t sum = 0;
        for (int w = 0; w < 63; ++w)
            sum = static_cast<uint16_t>(sum + instrument.memory[w]);
        EXPECT_EQ(instrument.memory[63], sum);
        // The written words start at reserved1. Platform and version are not sent and the sum
        // leaves them out: 0x0303 + 5 + 55 is 0x033F.
        const std::array<uint16_t, 16> written = { 0x0101, 0x0202, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
            0, 0, static_cast<uint16_t>(0x0303 + 5 + 55) };
        EXPECT_EQ(instrument.writtenArea, written);

        clearFrames();
        ASSERT_EQ(VEG(Load)(1), 0);
        EXPECT_EQ(instrument.commands, blocks(cmdLoadArea, 4));
        clearFrames();
        ASSERT_EQ(VEG(Load)(0), 0);
        EXPECT_EQ(instrument.commands, blocks(1, 16));

        // Program 2 of the call, counted from 0, is the instrument's program 3; the number of
        // tones goes over unchanged.
        ASSERT_EQ(VEG(Audio_on)(2), 0);
        EXPECT_EQ(instrument.audioProgram, 3);
        ASSERT_EQ(VEG(TestTone)(3), 0);
        EXPECT_EQ(instrument.beeps, 3);

        clearFrames();
        const uint64_t beforeLock = clock.sleptMs();
        ASSERT_EQ(VEG(Lock)(-1), 0);
        EXPECT_EQ(instrument.commands, (std::vector<Sent> { { 2, 0 }, { cmdLockArea, 0 } }));
        ASSERT_EQ(frames().size(), 2u);
        // The high four bits are the command with its least significant bit first: 2 is 0010 and
        // goes out as 0100, 12 is 1100 and goes out as 0011.
        EXPECT_EQ(frames()[0].bytes, (Bytes { 0x40, 0x4A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ(frames()[1].bytes, (Bytes { 0x30, 0x4A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ(clock.sleptMs() - beforeLock, 600u) << "between the two locks and after";
        clearFrames();
        ASSERT_EQ(VEG(Lock)(0), 0);
        ASSERT_EQ(VEG(Lock)(1), 0);
        EXPECT_EQ(instrument.commands, (std::vector<Sent> { { 2, 0 }, { cmdLockArea, 0 } }));
    }

    platform::ManualClock clock;
    platform::VarnellEGInstrument instrument { 0 };
};

TEST_F(VarnellEGSessionTest, HiproRunsASession)
{
    platform::hiproBox().reset();
    open(0);
    EXPECT_EQ(platform::hiproBox().userId(), "RDH M9") << "the product drivers' tag";
    // Read before the session, whose own pauses would add to the count.
    EXPECT_EQ(clock.sleptMs(), 120u) << "the side switch";
    runFittingSession();
}

TEST_F(VarnellEGSessionTest, NoahlinkRunsASessionLeastSignificantBitFirst)
{
    platform::noahlink::FakeThreeWireServer server;
    platform::noahlink::installThreeWireServer(&server);
    open(3);
    EXPECT_EQ(clock.sleptMs(), 2000u);
    runFittingSession();
    // The last write is the area lock, 0x30 0x4A 0x60 over HI-PRO, with the bits of each byte
    // reversed: 0x0C, 0x52, 0x06.
    EXPECT_EQ(server.lastWrite(0), (Bytes { 0x0C, 0x52, 0x06, 0, 0, 0, 0, 0, 0, 0 }));
    // The server is local and gone before TearDown runs, so the interface is closed here while it
    // still exists.
    VEG(Close)();
}

TEST_F(VarnellEGSessionTest, FamiliesByTheConnectedHeader)
{
    open(0);
    struct Case {
        uint16_t signature;
        int16_t connected;
    };
    // The high byte tells the family: 0x52 gives 0, 0x51 and 0x5A give 10. With the low byte 0x89
    // even 0x52 gives 2.
    for (const Case c : { Case { 0x528B, 0 }, Case { 0x518B, 10 }, Case { 0x5A8B, 10 },
             Case { 0x5B8B, 2 }, Case { 0x5289, 2 } }) {
        instrument.signature = c.signature;
        EXPECT_EQ(VEG(Connected)(), c.connected) << std::hex << c.signature;
    }
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(VEG(Connected)(), 2) << "no bits came back";
}

// Platform 6 reads four frames under its own code byte 89; the write guard
// field it fills never reads back.
TEST_F(VarnellEGSessionTest, AnotherFamilysAreaInItsOwnFrames)
{
    open(0);
    instrument.signature = 0x598B;
    instrument.replyHeader = 0x598B;
    // The last word is not the sum of the others here (15 times 0x1234 leaves 0x110C in 16 bits),
    // and Detect still answers 0 for this family.
    instrument.area.fill(0x1234);
    clearFrames();
    EG_MDA detect {};
    EXPECT_EQ(VEG(Detect)(&detect), 0);
    const std::vector<platform::SimFrame> sent = frames();
    // The loop below takes its expected byte from a table of four, so a wrong count has to stop
    // the test here.
    ASSERT_EQ(sent.size(), 5u) << "the connected frame and four detect frames";
    // Command 4 and the frame number, least significant bit first, then 89.
    const uint8_t commandBytes[] = { 0x20, 0x28, 0x24, 0x2C };
    // Frame 0 is the connected check. Frame 2 carries command 4 as 0010 and number 1 as 1000,
    // which makes 0x28; 89 is 0x59, reversed 0x9A.
    for (size_t f = 1; f < sent.size(); ++f)
        EXPECT_EQ(sent[f].bytes, (Bytes { commandBytes[f - 1], 0x9A, 0, 0, 0, 0, 0, 0, 0, 0 }))
            << f;
    EG_MDA mda {};
    ASSERT_EQ(VEG(Get_MDA)(1, &mda), 0);
    EXPECT_EQ(mda.test, 0);
    EXPECT_EQ(mda.MANF_reserve_2, 0x1234);
}

TEST_F(VarnellEGSessionTest, ABadAreaSumLeavesTheDetectRecord)
{
    open(0);
    // One more than the sum SetUp wrote. The 99 below would be lost if a failed Detect filled the
    // record.
    instrument.area[15] += 1;
    EG_MDA detect {};
    detect.MANF_ID = 99;
    EXPECT_EQ(VEG(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 99);
    clearFrames();
    // All four frames are still read, since the sum is in the last word of the area.
    EXPECT_EQ(VEG(Read)(1), 6);
    EXPECT_EQ(instrument.commands, blocks(4, 4));
}

// The detect frames read the area that a manufacturer data load writes: the
// platform and the version stay the instrument's, the sum is the area's own.
TEST_F(VarnellEGSessionTest, TheNextDetectionReadsTheLoadedArea)
{
    open(0);
    EG_MDA mda {};
    ASSERT_EQ(VEG(Detect)(&mda), 0);
    // 0xFFFF makes the area sum overflow: 66932 is kept as its low 16 bits, 1396.
    mda.MANF_reserve_1 = 0xFFFF;
    mda.MANF_reserve_10 = 0x2B;
    ASSERT_EQ(VEG(Set_MDA)(1, &mda), 0);
    ASSERT_EQ(VEG(Load)(1), 0);
    const std::array<uint16_t, 16> area = { 19, 0x0203, 0x0101, 0x0202, 5, 0xFFFF, 2, 3, 4, 5, 6, 7,
        8, 9, 0x2B, static_cast<uint16_t>(19 + 0x0203 + 0x0303 + 5 + 0xFFFF + 44 + 0x2B) };
    EXPECT_EQ(instrument.area, area);
    EG_MDA detect {};
    ASSERT_EQ(VEG(Detect)(&detect), 0);
    EXPECT_EQ(detect.Platform_ID, 19);
    EXPECT_EQ(detect.MANF_reserve_1, 0xFFFF);
    EXPECT_EQ(detect.MANF_reserve_10, 0x2B);
}

TEST_F(VarnellEGSessionTest, ReadPagesAndABadImageSum)
{
    open(0);
    clearFrames();
    ASSERT_EQ(VEG(Read)(0), 0);
    EXPECT_EQ(instrument.commands, blocks(0, 16));
    clearFrames();
    ASSERT_EQ(VEG(Read)(1), 0);
    EXPECT_EQ(instrument.commands, blocks(4, 4));

    instrument.memory[5] = 0x07 << 3; // High_Cut 7 of program 0
    instrument.writeImageChecksum();
    // The sum is first made right for the new value and then put off by one, so only the sum fails
    // the read.
    instrument.memory[63] += 1;
    clearFrames();
    const uint64_t slept = clock.sleptMs();
    EXPECT_EQ(VEG(Read)(-1), 6);
    EXPECT_EQ(instrument.commands, blocks(0, 16)) << "the manufacturer data area is not read";
    EXPECT_EQ(clock.sleptMs(), slept);
    EG_Params params {};
    VEG(Get_params)(1, &params);
    EXPECT_EQ(params.High_Cut[0], 6) << "the values read are kept, held to their limits";
}

TEST_F(VarnellEGSessionTest, FailedCommandsStopTheirSecondHalf)
{
    open(0);
    instrument.matchWord = 0x7FFE;
    clearFrames();
    EXPECT_EQ(VEG(Lock)(-1), 6);
    EXPECT_EQ(instrument.commands, (std::vector<Sent> { { 2, 0 } })) << "the area is not locked";
    EXPECT_EQ(VEG(Audio_on)(1), 6);
    instrument.replyHeader = 0x5B8B;
    clearFrames();
    // The match word is still the one that gave 6 above, but the foreign reply header decides the
    // result, and the load stops after its first block.
    EXPECT_EQ(VEG(Load)(-1), 2);
    EXPECT_EQ(instrument.commands, blocks(1, 1));
    EXPECT_EQ(VEG(GetEEPROMData)(), 2);
}

// A side the HI-PRO refused is reported, so the next write does not go to the
// other ear unnoticed.
TEST_F(VarnellEGSessionTest, ARefusedSideIsReported)
{
    open(0);
    // Armed after open(), whose own channel selection has to succeed.
    platform::hiproBox().failNextCall("SetSelectedHI", 2, 0);
    EXPECT_NE(VEG(Set_RL_channel)(1), 0);
}

} // namespace
