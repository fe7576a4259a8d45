/*
 * Tests the command exchanges of the Velion8 driver against a simulated instrument, down to the
 * bits on the wire. A test calls transferCommand or one of the special exchanges, then inspects
 * the recorded frames, the simulated left instrument and the driver's ear state. Replies normally
 * come from the instrument's memory; queueHeader puts a prepared reply in front to test how
 * signatures are judged. Expected results are 0 for success, 2 for a rejected reply, 3 for a
 * refused command or page and 6 for a failed match, while a connection check returns a family
 * number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drivers/velion8/velion8exchanges.h"
#include "drivers/velion8/velion8frames.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "velion8fixture.h"

namespace
{

using velion8::transferCommand;

constexpr uint16_t signatureOf(uint8_t code)
{
    return platform::velionSignature(code);
}

class Velion8FramesTest : public Velion8Test
{
protected:
    void SetUp() override
    {
        Velion8Test::SetUp();
        // Word w carries w in both bytes, so a word stored at the wrong index or with its bytes
        // swapped against another's shows up in the comparison.
        for (int w = 0; w < 76; ++w)
            left.memory[w] = static_cast<uint16_t>(0x0101 * w);
        // A read takes the active program from this word. The checksum is written last so that it
        // is made from the finished contents.
        left.memory[72] = 2;
        left.writeImageChecksum();
        open(drivercommon::typeHipro);
    }

    // Rebuilds the block numbers in sending order. A number needs five bits, but elements 4 to 7
    // hold four, so element 15 supplies the fifth: block 18 travels as 2 with element 15 set, and
    // 2 | 1 << 4 gives 18.
    static std::vector<int> blocksSent()
    {
        std::vector<int> blocks;
        for (const platform::SimFrame &f : frames())
            blocks.push_back(static_cast<int>(f.field(4, 4) | f.field(15, 1) << 4));
        return blocks;
    }
    // The queued reply answers the next frame in place of the instrument, and frames after it are
    // answered from memory again. The default of no words suits commands whose reply is judged by
    // its header alone.
    static void queueHeader(uint16_t header, std::vector<uint16_t> words = {})
    {
        platform::instrumentSimulator().queueReply(elementReply(headerAndWords(80, header, words)));
    }
};

TEST_F(Velion8FramesTest, MuteAndConnectedFramesOnTheWire)
{
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 0);
    EXPECT_EQ(left.mutes, 1);
    EXPECT_EQ(transferCommand(velion8::cmdConnected, -1), velion8::ownFamilyCode);
    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].bitCount, 80);
    EXPECT_EQ(sent[0].bytes, (Bytes { 0xF0, 0xBA, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(sent[1].bitCount, 80);
    EXPECT_EQ(sent[1].bytes, Bytes(10, 0));
}

// Each command as the instrument receives it over HI-PRO: the whole frame of a
// single command, the first and last frame of a block list, and the head of the
// data-log pages. The image words carry their own index, so a block sent in
// another's place shows.
TEST_F(Velion8FramesTest, CommandFramesAsTheInstrumentReadsThem)
{
    // Fields go low bit first while bytes fill from the top bit. The last read frame starts 0x04,
    // 0xBB: command 0, low block bits 2, then code 93 with element 15 set, hence block 18. Its
    // first word, 0x1100 + 72 = 0x1148, becomes 0x12, 0x88. Likewise 500 in the tone frame is
    // 0x01F4 and becomes 0x2F, 0x80.
    const driverfacetesting::FrameCase cases[] = {
        { "read", [] { return transferCommand(velion8::cmdREAD, -1); }, 19,
            { 0x00, 0xBA, 0x00, 0x88, 0x80, 0x88, 0x40, 0x88, 0xC0, 0x88 },
            { 0x04, 0xBB, 0x12, 0x88, 0x92, 0x88, 0x52, 0x88, 0xD2, 0x88 } },
        { "load program 4", [] { return transferCommand(velion8::cmdLOAD, 4); }, 4,
            { 0x83, 0xBA, 0x0C, 0x88, 0x8C, 0x88, 0x4C, 0x88, 0xCC, 0x88 },
            { 0x88, 0xBB, 0x22, 0x88, 0xA2, 0x88, 0x62, 0x88, 0xE2, 0x88 } },
        { "detect", [] { return transferCommand(velion8::cmdDETECT, -1); }, 4,
            { 0x20, 0xBA, 0x00, 0x88, 0x80, 0x88, 0x40, 0x88, 0xC0, 0x88 },
            { 0x2C, 0xBA, 0x30, 0x88, 0xB0, 0x88, 0x70, 0x88, 0xF0, 0x88 } },
        { "burn", [] { return transferCommand(velion8::cmdLOCK, -1); }, 1,
            { 0x40, 0xBA, 0x60, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "program 2 on", [] { return transferCommand(velion8::cmdAUDIO_ON, -1); }, 1,
            { 0xC0, 0xBA, 0xC0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "position 5", [] { return transferCommand(velion8::cmdSetActive_VCPos, 5); }, 1,
            { 0x6A, 0xBA, 0x28, 0x88, 0xA8, 0x88, 0x68, 0x88, 0xE8, 0x88 }, {} },
        { "validation mode", [] { return transferCommand(velion8::cmdSetValidationMode, 1); }, 1,
            { 0x38, 0xBA, 0x20, 0x88, 0xA0, 0x88, 0x60, 0x88, 0xE0, 0x88 }, {} },
        { "EEPROM data", [] { return transferCommand(velion8::cmdGetEEPROMData, -1); }, 1,
            { 0x50, 0xBA, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "data-log reset", [] { return transferCommand(velion8::cmdResetDataLog, -1); }, 1,
            { 0xD0, 0xBA, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "tone", [] { return velion8::playToneExchange(3, 16, 500); }, 1,
            { 0xB0, 0xBA, 0xC0, 0x00, 0x08, 0x00, 0x2F, 0x80, 0, 0 }, {} },
        { "prompt", [] { return velion8::testPromptExchange(2, 7, -1); }, 1,
            { 0x90, 0xBA, 0x40, 0x00, 0xE0, 0x00, 0xFF, 0xFF, 0, 0 }, {} },
        { "data log", [] { return velion8::readDatalogPages(); }, 5, { 0xA0, 0xBA, 0 },
            { 0xA2, 0xBA, 0 } },
    };
    for (const driverfacetesting::FrameCase &c : cases) {
        // The image is refilled for each case because a read replaces it with the instrument's
        // words, which would change the payload of the cases that follow.
        for (int w = 0; w < velion8::imageWords; ++w)
            ear().image[w] = static_cast<uint16_t>(0x1100 + w);
        // Set again for the same reason: a read or detect may change it, and the program switch
        // sends this value plus one.
        ear().activeProgram = 2;
        driverfacetesting::expectCommandFrames(c);
    }
}

TEST_F(Velion8FramesTest, TheArgumentsFifthBitGoesToElementFifteen)
{
    struct Case {
        int command;
        int argument;
        uint32_t low;
        uint32_t high;
        uint32_t code;
    };
    const Case cases[] = {
        { velion8::cmdREAD, 15, 15, 0, 93 },
        { velion8::cmdREAD, 16, 0, 1, 93 },
        { velion8::cmdREAD, 18, 2, 1, 93 },
        { velion8::cmdSetActive_VCPos, 20, 4, 1, 93 },
        { velion8::cmdSetValidationMode, 1, 1, 0, 93 },
    };
    for (const Case &c : cases) {
        // The frame is built without being sent, so the split of the argument can be checked
        // without an instrument having to accept it.
        velion8::buildCommandFrame(c.command, c.argument);
        const drivercommon::ElementFrame &frame = velion8::state().frame;
        EXPECT_EQ(frame.field(0, 4), static_cast<uint32_t>(c.command));
        EXPECT_EQ(frame.field(4, 4), c.low) << c.argument;
        EXPECT_EQ(frame.field(15, 1), c.high) << c.argument;
        EXPECT_EQ(frame.field(8, 7), c.code);
        // Element 15 is the top bit of this byte, so code 93 reads as 93 + 128 = 221 when the
        // argument is 16 or more.
        EXPECT_EQ(frame.field(8, 8), c.high ? 221u : 93u);
    }
}

TEST_F(Velion8FramesTest, LockAndProgramSwitchPayloadsAndTheirCheckMatchBits)
{
    ear().activeProgram = 2;
    EXPECT_EQ(transferCommand(velion8::cmdAUDIO_ON, -1), 0);
    EXPECT_EQ(left.audioProgram, 2) << "the program is sent as program + 1";
    EXPECT_EQ(transferCommand(velion8::cmdLOCK, -1), 0);
    EXPECT_EQ(frames().back().field(16, 32), 0b110u) << "elements 16, 17, 18 = 0, 1, 1";
    EXPECT_EQ(frames().back().field(48, 32), 0u);
    // Clears the first match bit, element 16, and that one miss is enough for result 6. The next
    // value, 0xFFFF, has all match bits set and differs only in element 31.
    left.matchWord = 0x7FFE;
    EXPECT_EQ(transferCommand(velion8::cmdLOCK, -1), 6);
    left.matchWord = 0xFFFF;
    EXPECT_EQ(transferCommand(velion8::cmdAUDIO_ON, -1), 0) << "element 31 is not a match bit";
}

TEST_F(Velion8FramesTest, ReadTakesTheNineteenBlocksIntoTheImage)
{
    // Starts at a program other than the 2 in memory, so the check after the read proves that it
    // was decoded. The 19 blocks of four words make up the 76 words compared.
    ear().activeProgram = 0;
    ASSERT_EQ(transferCommand(velion8::cmdREAD, -1), 0);
    std::vector<int> all(19);
    for (int b = 0; b < 19; ++b)
        all[b] = b;
    EXPECT_EQ(blocksSent(), all);
    for (int w = 0; w < 76; ++w)
        EXPECT_EQ(ear().image[w], left.memory[w]) << "word " << w;
    EXPECT_EQ(ear().activeProgram, 2);
    EXPECT_EQ(static_cast<uint16_t>(ear().config.reserved2), left.memory[71]);
}

TEST_F(Velion8FramesTest, LoadSendsThePagesBlocksWithTheChecksumBlock)
{
    struct Case {
        int16_t page;
        std::vector<int> blocks;
        int16_t result;
    };
    // A load of everything stops at block 17; block 18 is read but not sent here. Page p takes
    // blocks 3p to 3p + 2 and then 17, so page 4 sends 12, 13, 14 and 17.
    std::vector<int> all(18);
    for (int b = 0; b < 18; ++b)
        all[b] = b;
    const Case cases[] = {
        { 0, { 0, 1, 2, 17 }, 0 },
        { 4, { 12, 13, 14, 17 }, 0 },
        { -1, all, 0 },
        { 5, {}, 3 },
        { -3, {}, 3 },
    };
    // The image must be encoded from the parameters before a load, since the blocks are cut from
    // the image.
    velion8::encodeProgramWords();
    for (const Case &c : cases) {
        clearFrames();
        EXPECT_EQ(transferCommand(velion8::cmdLOAD, c.page), c.result) << c.page;
        EXPECT_EQ(blocksSent(), c.blocks) << c.page;
    }
    EXPECT_EQ(left.memory[71], ear().image[71]);
}

TEST_F(Velion8FramesTest, LoadOfUpdatesSendsOnlyChangedBlocks)
{
    velion8::encodeProgramWords();
    // The shadow is what changes are measured against. Made equal to the image, it leaves nothing
    // to send, and that still counts as success.
    velion8::copyToShadow();
    EXPECT_EQ(transferCommand(velion8::cmdLOAD, velion8::loadUpdates), 0);
    EXPECT_TRUE(frames().empty());

    // Program 1 owns blocks 3 to 5 and this field lies in block 4. Only that block goes out,
    // followed by block 17, because the checksum changes with the data.
    ear().params.BEQ12_gain[1] = 4;
    velion8::encodeProgramWords();
    EXPECT_EQ(transferCommand(velion8::cmdLOAD, velion8::loadUpdates), 0);
    EXPECT_EQ(blocksSent(), (std::vector<int> { 4, 17 }));
}

TEST_F(Velion8FramesTest, UnknownCommandsSendNothing)
{
    // Codes 5, 9 and 13 do appear on the wire, for the data log, the prompt and the tone, but only
    // through their own exchange functions. Here they are refused like the rest, before a frame is
    // sent.
    for (int command : { 5, 7, 9, 13, 14, 16, -1 })
        EXPECT_EQ(transferCommand(command, -1), 3) << command;
    EXPECT_TRUE(frames().empty());
}

// Another family's acknowledged reply passes the frame check but not the
// signature: a read goes on past the block and does not decode it.
TEST_F(Velion8FramesTest, AnotherFamilysReplyIsNotDecoded)
{
    // If block 0 were decoded, image[0] would read 0xAAAA instead of keeping its 0.
    queueHeader(signatureOf(88), { 0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD });
    EXPECT_EQ(transferCommand(velion8::cmdREAD, -1), 0);
    EXPECT_EQ(frames().size(), 19u);
    EXPECT_EQ(ear().image[0], 0) << "block 0 not decoded";
    EXPECT_EQ(ear().image[4], left.memory[4]);

    // The same signature that a read passes over makes a single command fail.
    queueHeader(signatureOf(88));
    EXPECT_EQ(transferCommand(velion8::cmdMute, -1), 2);

    clearFrames();
    queueHeader(signatureOf(83));
    EXPECT_EQ(transferCommand(velion8::cmdREAD, -1), 2) << "code 83 is not accepted";
    EXPECT_EQ(frames().size(), 1u) << "the blocks after a rejected reply stay unsent";

    clearFrames();
    // Bit 0 of the signature is the acknowledgement; without it even the driver's own code is
    // rejected.
    queueHeader(static_cast<uint16_t>(signatureOf(93) & ~1u));
    EXPECT_EQ(transferCommand(velion8::cmdDETECT, -1), 2) << "not acknowledged";
}

TEST_F(Velion8FramesTest, ConnectedRepliesNameTheirFamily)
{
    struct Case {
        uint16_t header;
        // The value expected from the call: a family number from 100 up, or 2 when the header is
        // rejected, so the two cannot be confused.
        int16_t family;
    };
    const Case cases[] = {
        { signatureOf(90), 100 },
        { signatureOf(85), 200 },
        { signatureOf(89), 300 },
        { signatureOf(88), 400 },
        { signatureOf(86), 500 },
        { signatureOf(84), 600 },
        { signatureOf(80), 700 },
        { signatureOf(81), 800 },
        { signatureOf(82), 900 },
        { signatureOf(87), 1000 },
        { signatureOf(91), 1100 },
        { signatureOf(92), 1200 },
        { signatureOf(93), 1300 },
        { static_cast<uint16_t>(signatureOf(90) | 0x8000), 2 },
        { static_cast<uint16_t>(signatureOf(84) | 0x8000), 600 },
        { static_cast<uint16_t>(signatureOf(93) | 0x8000), 1300 },
        { static_cast<uint16_t>(signatureOf(87) ^ 0x04), 2 },
        { signatureOf(83), 2 },
    };
    // A set top bit is tolerated for codes 84 and 93 but not for 90, and another flipped bit, as
    // in the case of code 87, is rejected.
    for (const Case &c : cases) {
        queueHeader(c.header);
        EXPECT_EQ(transferCommand(velion8::cmdConnected, -1), c.family) << std::hex << c.header;
    }
    EXPECT_EQ(velion8::platformOfFamily(1100), 20);
    EXPECT_EQ(velion8::platformOfFamily(1000), 8);
    EXPECT_EQ(velion8::platformOfFamily(1300), 23);
    EXPECT_EQ(velion8::platformOfFamily(1400), 0);
}

TEST_F(Velion8FramesTest, SimulationSendsNothing)
{
    velion8::state().selectedInterface = drivercommon::typeSimulation;
    EXPECT_EQ(transferCommand(velion8::cmdREAD, -1), 0);
    // Page 9 does not exist and would give 3 over a real interface. The result 0 shows that
    // simulation returns before the page is checked.
    EXPECT_EQ(transferCommand(velion8::cmdLOAD, 9), 0);
    EXPECT_TRUE(frames().empty());
}

} // namespace
