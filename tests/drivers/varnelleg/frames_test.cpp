/*
 * Checks the frames the varnelleg driver sends for each command and what it makes of the replies,
 * against a simulated instrument. The fixture holds the instrument's side: its program memory, its
 * data area, what was loaded into that area, and the headers it replies with. Its answer method
 * serves frames from these, while the driver works on varnelleg::state(). A test therefore changes
 * the fixture to shape a reply, then looks at the return code, at state() or at the recorded
 * frames. State, simulator and interfaces are shared by all tests, so SetUp resets them and opens
 * HI-PRO each time.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "drivers/common/driverresults.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegstate.h"
#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/drivers/common/driverfacetesting.h"

namespace
{

using Bytes = std::vector<uint8_t>;
using namespace drivercommon;
using varnelleg::state;

// Lays the header out least significant bit first in the leading 16 places and leaves the rest 0,
// so count must be at least 16. 0x528B starts 1, 1, 0, 1 from its low digit B.
std::vector<uint8_t> headerBits(uint16_t header, int count)
{
    std::vector<uint8_t> bits(count, 0);
    for (int i = 0; i < 16; ++i)
        bits[i] = (header >> i) & 1;
    return bits;
}

// A VarnellEG instrument on the left channel: its 64-word parameter area, its
// manufacturer data area, and replies under its header.
class VarnellEGFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::setClock(&clock);
        platform::instrumentSimulator().setResponder(
            0, [this](const platform::SimFrame &frame, platform::MemoryImage &) {
                return answer(frame);
            });
        // The first of each program's six words; 0x7000 is what a matrix gain of 0 packs to.
        for (int w = 0; w < 60; w += 6)
            memory[w] = 0x7000;
        memory[61] = 9;
        // Taken after the other words are set, or readInstrument would return 6. The sum wraps at
        // 16 bits: 10 x 0x7000 + 9 = 0x46009 is kept as 0x6009.
        uint16_t sum = 0;
        for (int w = 0; w < 63; ++w)
            sum = static_cast<uint16_t>(sum + memory[w]);
        memory[63] = sum;
        // Word 1 packs the algorithm version as two bytes, 2 and 3. MANF_ID is word 4, its ten
        // reserves follow in words 5 to 14, and word 15 receives the sum below.
        area = { 19, 0x0203, 0x0101, 0x0202, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
        uint16_t areaSum = 0;
        for (int w = 0; w < 15; ++w)
            areaSum = static_cast<uint16_t>(areaSum + area[w]);
        area[15] = areaSum;
        for (varnelleg::EarState &ear : state().ears)
            ear = varnelleg::EarState();
        state().currentChannel = 0;
        open(typeHipro);
    }
    // Closes the interface while the server and clock are still installed, then takes both out;
    // the clock is a member and ends with the fixture.
    void TearDown() override
    {
        state().interfaces.close(state().selectedInterface);
        platform::noahlink::installThreeWireServer(nullptr);
        platform::setClock(nullptr);
    }

    // Closes the selected interface before selecting another, because close needs the old type. A
    // failed ASSERT leaves only this helper, so the calling test goes on.
    void open(int16_t type)
    {
        state().interfaces.close(state().selectedInterface);
        state().selectedInterface = type;
        ASSERT_EQ(state().interfaces.open(type), 0);
    }

    // Answers one frame as the instrument would. A 16-bit frame gets the bare signature. Any other
    // is split into the command in bits 0 to 3, the block in bits 4 to 7 and four payload words
    // from bit 16, and the reply has the same 80-bit shape. Block 15 reaches words 60 to 63 of
    // memory, but area and written hold 16 words, so their commands must stay within blocks 0 to
    // 3.
    platform::SimReply answer(const platform::SimFrame &frame)
    {
        if (frame.bitCount == 16)
            return platform::SimReply::fromBits(headerBits(signature, 16));
        const uint32_t command = frame.field(0, 4);
        const int first = 4 * static_cast<int>(frame.field(4, 4));
        std::vector<uint8_t> bits = headerBits(replyHeader, 80);
        uint16_t payload[4] = {};
        for (int j = 0; j < 4; ++j) {
            const uint16_t sent = static_cast<uint16_t>(frame.field(16 + 16 * j, 16));
            if (command == cmdREAD)
                payload[j] = memory[first + j];
            if (command == cmdLOAD)
                memory[first + j] = sent;
            if (command == cmdDETECT)
                payload[j] = area[first + j];
            if (command == varnelleg::cmdLoadMDA)
                written[first + j] = sent;
        }
        // These commands move no block; 0x7FFF in the first payload word is the answer with which
        // the tests expect LOCK and the area lock to return 0.
        if (command == cmdLOCK || command == cmdAUDIO_ON || command == varnelleg::cmdLockMDA)
            payload[0] = 0x7FFF;
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 16; ++i)
                bits[16 + 16 * j + i] = (payload[j] >> i) & 1;
        }
        return platform::SimReply::fromBits(bits);
    }

    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }

    platform::ManualClock clock;
    std::array<uint16_t, 64> memory {};
    std::array<uint16_t, 16> area {};
    // Kept apart from area, so that loading manufacturer data does not change what a later detect
    // reads.
    std::array<uint16_t, 16> written {};
    // The signature answers 16-bit frames and replyHeader heads the 80-bit ones; being separate, a
    // test can make one of them foreign and leave the other valid.
    uint16_t signature = 0x528B;
    uint16_t replyHeader = 0x528B;
};

// Builds a command's frame in the shared state and packs it without sending. The last argument of
// pack chooses the bit order within a byte: HI-PRO takes the first bit in the highest place,
// Noahlink in the lowest.
Bytes packed(int command, int16_t type)
{
    varnelleg::buildCommandFrame(command, 0);
    Bytes bytes(10);
    state().frame.pack(bytes.data(), command == cmdConnected && type == typeNoahlink ? 16 : 80,
        type == typeNoahlink);
    return bytes;
}

// LOCK is command 2 with payload 6. Its first four bits are 0, 1, 0, 0, which give 0x40 for HI-PRO
// and 0x02 for Noahlink; the other bytes mirror the same way, 0x4A to 0x52 and 0x60 to 0x06.
TEST_F(VarnellEGFramesTest, FrameBytesByInterface)
{
    EXPECT_EQ(packed(cmdLOCK, typeHipro), (Bytes { 0x40, 0x4A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(packed(cmdLOCK, typeNoahlink), (Bytes { 0x02, 0x52, 0x06, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(packed(cmdConnected, typeHipro), Bytes(10, 0));
    EXPECT_EQ(packed(cmdMute, typeHipro), (Bytes { 0xF0, 0x4A, 0, 0, 0, 0, 0, 0, 0, 0 }));
    state().currentEar().activeProgram = 9;
    // The program is sent counted from 1, so program 9 goes out as 10.
    varnelleg::buildCommandFrame(cmdAUDIO_ON, 0);
    EXPECT_EQ(state().frame.payloadWord(0), 10);
    varnelleg::buildCommandFrame(9, 300);
    EXPECT_EQ(state().frame.payloadWord(0), 300 & 0xFF) << "the low eight bits of the beep count";
}

// Each command as the instrument receives it over HI-PRO: the whole frame of a
// single command and the first and last frame of a block list. The image words
// carry their own index, so a block sent in another's place shows; only the
// tone carries its argument in the header.
TEST_F(VarnellEGFramesTest, CommandFramesAsTheInstrumentReadsThem)
{
    // The number after each command is its count of frames: 16 blocks for the 64 image words, 4
    // for the 16 area words. In 0x9C the first digit is command 9 and the second the 3 beeps, both
    // lowest bit first; the payload byte 0xC0 is the same 3.
    const driverfacetesting::FrameCase cases[] = {
        { "read", [] { return varnelleg::transferCommand(cmdREAD, -1); }, 16,
            { 0x00, 0x4A, 0x00, 0x44, 0x80, 0x44, 0x40, 0x44, 0xC0, 0x44 },
            { 0x0F, 0x4A, 0x3C, 0x44, 0xBC, 0x44, 0x7C, 0x44, 0xFC, 0x44 } },
        { "load", [] { return varnelleg::transferCommand(cmdLOAD, -1); }, 16,
            { 0x80, 0x4A, 0x00, 0x44, 0x80, 0x44, 0x40, 0x44, 0xC0, 0x44 },
            { 0x8F, 0x4A, 0x3C, 0x44, 0xBC, 0x44, 0x7C, 0x44, 0xFC, 0x44 } },
        { "detect", [] { return varnelleg::transferCommand(cmdDETECT, 0); }, 4,
            { 0x20, 0x4A, 0x00, 0x44, 0x80, 0x44, 0x40, 0x44, 0xC0, 0x44 },
            { 0x2C, 0x4A, 0x30, 0x44, 0xB0, 0x44, 0x70, 0x44, 0xF0, 0x44 } },
        { "area load", [] { return varnelleg::transferCommand(varnelleg::cmdLoadMDA, 0); }, 4,
            { 0xD0, 0x4A, 0x00, 0x44, 0x80, 0x44, 0x40, 0x44, 0xC0, 0x44 },
            { 0xDC, 0x4A, 0x30, 0x44, 0xB0, 0x44, 0x70, 0x44, 0xF0, 0x44 } },
        { "program 9 on", [] { return varnelleg::transferCommand(cmdAUDIO_ON, 0); }, 1,
            { 0xC0, 0x4A, 0x50, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "three beeps", [] { return varnelleg::transferCommand(cmdTestTone, 3); }, 1,
            { 0x9C, 0x4A, 0xC0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "EEPROM data", [] { return varnelleg::transferCommand(cmdGetEEPROMData, 0); }, 1,
            { 0x50, 0x4A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
    };
    for (const driverfacetesting::FrameCase &c : cases) {
        varnelleg::EarState &ear = state().currentEar();
        // Set anew for each case, so that none depends on what the command before left in the
        // image. Word 1 is 0x2201 and travels as 0x80, 0x44.
        for (int w = 0; w < 64; ++w)
            ear.image.setWord(w, static_cast<uint16_t>(0x2200 + w));
        ear.activeProgram = 9;
        driverfacetesting::expectCommandFrames(c);
    }
}

// The family is read from the upper header byte: 0x52 counts with bit 15 set or clear, 0x5A only
// with it clear, and an unknown byte gives 2. In a block reply another known family gives 10
// instead, except for the EEPROM command, which accepts it.
TEST_F(VarnellEGFramesTest, ReplyChecksAndSignatures)
{
    struct Case {
        uint16_t header;
        int16_t family;
    };
    for (const Case c : { Case { 0x528B, 900 }, Case { 0xD28B, 900 }, Case { 0x5A8B, 100 },
             Case { 0xDA8B, 2 }, Case { 0x548B, 600 }, Case { 0x578B, 2 } }) {
        state().frame.clear();
        for (int i = 0; i < 16; ++i)
            state().frame.elements()[i] = (c.header >> i) & 1;
        EXPECT_EQ(varnelleg::familySignature(), c.family) << std::hex << c.header;
    }
    replyHeader = 0x548B;
    EXPECT_EQ(varnelleg::transferCommand(cmdGetEEPROMData, 0), 0)
        << "a known family's code byte passes";
    EXPECT_EQ(varnelleg::transferCommand(cmdREAD, -1), 10);
    EXPECT_EQ(varnelleg::transferCommand(cmdMute, 0), 0)
        << "the mute answer is the 16-bit signature";
    replyHeader = 0x5B8B;
    EXPECT_EQ(varnelleg::transferCommand(cmdLOCK, 0), 2);
    // Now the 16-bit answer is foreign too: Mute reports that as 10, while Connected returns the
    // family it found.
    signature = 0x548B;
    EXPECT_EQ(varnelleg::transferCommand(cmdMute, 0), 10);
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 600);
    for (int command : { 5, 6, 13, 14, 16 })
        EXPECT_EQ(varnelleg::transferCommand(command, 0), 3) << command;
}

TEST_F(VarnellEGFramesTest, ReadAndVerifyThroughTheHipro)
{
    platform::instrumentSimulator().clearFrames();
    ASSERT_EQ(varnelleg::readInstrument(), 0);
    EXPECT_EQ(frames().size(), 16u);
    EXPECT_EQ(state().currentEar().config.number_of_programs, 9);
    EXPECT_EQ(state().currentEar().image.word(63), 0) << "the checksum test clears the word";

    ASSERT_EQ(varnelleg::verifyManufacturingArea(), 0);
    const EG_MDA &mda = state().currentEar().mda;
    EXPECT_EQ(mda.Platform_ID, 19);
    EXPECT_EQ(mda.AlgVer_Major, 2);
    EXPECT_EQ(mda.reserved2, 0x0202);
    EXPECT_EQ(mda.MANF_ID, 5);
    EXPECT_EQ(mda.MANF_reserve_10, 10);
    EXPECT_EQ(mda.test, 0);
    EXPECT_EQ(state().areaChecksum, area[15]);

    // A stored sum only one too high must already give 6, for the program memory and for the area
    // alike.
    memory[63] += 1;
    EXPECT_EQ(varnelleg::readInstrument(), 6);
    area[15] += 1;
    EXPECT_EQ(varnelleg::verifyManufacturingArea(), 6);
}

// Both encoders fill the same image from word 0, so the program words must be sent before the area
// words are encoded over them. Word 55 is the second of program 9's six, 9 x 6 + 1. MANF_ID is
// loaded as word 2 but detected as word 4, since a load leaves out the platform and version words.
TEST_F(VarnellEGFramesTest, LoadSendsAllBlocksThenTheManufacturerData)
{
    varnelleg::EarState &ear = state().currentEar();
    ear.params.BEQ3_gain[9] = 4;
    ear.mda.MANF_ID = 7;
    varnelleg::encodeProgramWords(ear);
    ASSERT_EQ(varnelleg::transferCommand(cmdLOAD, -1), 0);
    EXPECT_EQ(memory[55], 4 << 8);
    varnelleg::encodeMdaWords(ear);
    ASSERT_EQ(varnelleg::transferCommand(varnelleg::cmdLoadMDA, 0), 0);
    EXPECT_EQ(written[2], 7);
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(varnelleg::transferCommand(varnelleg::cmdLockMDA, 0), 0);
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0].bytes, (Bytes { 0x30, 0x4A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
}

// The family number passed in picks the layout; the reply header stays 0x528B throughout. Family
// 10 takes four frames and family 5 two, so the count reaches 6 and frame 4 is family 5's first.
// Family 2 is refused before anything is sent.
TEST_F(VarnellEGFramesTest, OtherFamiliesDetectInTheirOwnLayouts)
{
    // Word 15 is 32, not the sum of the words before it, and detection still returns 0: this sum
    // is stored, not checked.
    area = { 0x0033, 0x0401, 0x000A, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 };
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(varnelleg::detectOtherFamily(2), 2);
    EXPECT_TRUE(frames().empty());

    ASSERT_EQ(varnelleg::detectOtherFamily(10), 0);
    EG_MDA &mda = state().currentEar().mda;
    EXPECT_EQ(mda.Platform_ID, 10);
    EXPECT_EQ(mda.reserved1, 0x1111);
    EXPECT_EQ(mda.MANF_reserve_10, 30);
    EXPECT_EQ(state().areaChecksum, 32);
    EXPECT_EQ(mda.test, 0);

    ASSERT_EQ(varnelleg::detectOtherFamily(5), 0);
    EXPECT_EQ(frames().size(), 6u);
    EXPECT_EQ(frames()[4].field(8, 8), 85u);
    EXPECT_EQ(mda.MANF_reserve_4, 23);
    EXPECT_EQ(mda.reserved2, 0);
    // MANF_reserve_10 held 30 from the long layout, so the short one has to clear the fields it
    // does not carry.
    for (const int32_t *r = &mda.MANF_reserve_5; r <= &mda.MANF_reserve_10; ++r)
        EXPECT_EQ(*r, 0);
    EXPECT_EQ(state().areaChecksum, 32) << "the short layout carries no sum";

    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    EXPECT_EQ(varnelleg::detectOtherFamily(7), 2) << "the first frame brought nothing back";
}

// A lost frame of another family's area is reported; the frames after it are
// still sent and decoded, and the lost frame's fields keep what they held.
TEST_F(VarnellEGFramesTest, ALostFrameOfAnotherFamilyIsReportedAndTheRestAreRead)
{
    area = { 0x0033, 0x0401, 0x000A, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 };
    EG_MDA &mda = state().currentEar().mda;
    // No word of the area is 99, so finding it afterwards proves the field was not written.
    mda.MANF_ID = 99;
    platform::instrumentSimulator().clearFrames();
    // The queued empty reply replaces the answer to the next frame only; later frames reach the
    // responder again.
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    EXPECT_EQ(varnelleg::detectOtherFamily(10), 2);
    EXPECT_EQ(frames().size(), 4u);
    EXPECT_EQ(mda.MANF_ID, 99) << "frame 0 was lost";
    EXPECT_EQ(mda.MANF_reserve_1, 21);
    EXPECT_EQ(mda.MANF_reserve_10, 30);
    EXPECT_EQ(state().areaChecksum, 32);
}

// Commands succeed without touching the wire. Connected returns 0 here as well, so under
// simulation it names no family.
TEST_F(VarnellEGFramesTest, SimulationSendsNothing)
{
    open(typeSimulation);
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(varnelleg::transferCommand(cmdREAD, -1), 0);
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 0);
    EXPECT_EQ(varnelleg::verifyManufacturingArea(), 0);
    EXPECT_TRUE(frames().empty());
}

TEST_F(VarnellEGFramesTest, NoahlinkPacksLeastSignificantBitFirst)
{
    platform::noahlink::FakeThreeWireServer server;
    platform::noahlink::installThreeWireServer(&server);
    open(typeNoahlink);
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 900);
    // Connected is a 16-bit frame on this interface, so two bytes are written, against ten for
    // LOCK.
    EXPECT_EQ(server.lastWrite(0), (Bytes { 0, 0 }));
    ASSERT_EQ(varnelleg::transferCommand(cmdLOCK, 0), 0);
    EXPECT_EQ(server.lastWrite(0), (Bytes { 0x02, 0x52, 0x06, 0, 0, 0, 0, 0, 0, 0 }));
    ASSERT_EQ(varnelleg::readInstrument(), 0);
    // The server is local to this test and gone before TearDown runs, so the interface using it is
    // closed here.
    state().interfaces.close(typeNoahlink);
}

} // namespace
