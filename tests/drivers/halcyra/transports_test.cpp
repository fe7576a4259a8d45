#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halcyralibrary.h"
#include "platform/clock.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/hipro/hiprobox.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/blockframes.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "tests/drivers/common/noahlinksession.h"

namespace
{

using namespace driverfacetesting;
using Bytes = std::vector<uint8_t>;
using platform::SimFrame;

// The frames sent as (command, argument, code byte) triples.
struct Sent {
    uint32_t command;
    uint32_t argument;
    uint32_t code;
    // EXPECT_EQ on two vectors of Sent needs this comparison.
    bool operator==(const Sent &o) const
    {
        return command == o.command && argument == o.argument && code == o.code;
    }
};

// Lets a failed comparison print readable triples in place of raw bytes.
std::ostream &operator<<(std::ostream &out, const Sent &s)
{
    return out << "(" << s.command << "," << s.argument << "," << s.code << ")";
}

// A Halcyra instrument on the left channel whose memory packs from a known
// parameter image and whose manufacturing area carries platform 18.
class HalcyraTransportTest : public ::testing::Test
{
protected:
    // The checksums are written after the words they cover, so a change to the memory or the
    // manufacturing area belongs before the matching call. The memory holds five programs of six
    // words, at words 0, 6, 12, 18 and 24, and blocks of four words, so block b starts at word 4 *
    // b.
    void SetUp() override
    {
        ASSERT_TRUE(halcyraLibrary().isOpen()) << halcyraLibrary().errorText();
        resetStandIns(clock);
        instrument.install();
        for (int w = 0; w < 30; w += 6)
            instrument.memory[w] = 0x7000; // matrix_gain 0
        instrument.memory[34] = 18;
        // The high byte 0xC8 is 200, far above the 6 that a read allows, so reading it back shows
        // the clamp at work.
        instrument.memory[49] = 0xC800; // T3_POS 200
        instrument.writeImageChecksum();
        // The words come back through Detect as MANF_ID 5, algorithm version 2.3, platform 18, the
        // two reserved words 7 and 8, and the reserve words 1 to 10. The last one is left 0 for
        // the checksum.
        instrument.manufacturing
            = { 0x0005, 0x0203, 0x0012, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
        instrument.writeManufacturingChecksum();
    }
    void TearDown() override
    {
        HALCYRA(Close)();
        restoreStandIns();
    }

    // Type 0 is HI-PRO and 5 Proxel in these tests. Channel 0 is the side on which the fixture's
    // instrument is installed.
    void open(int16_t type)
    {
        ASSERT_EQ(HALCYRA(Set_interface_type)(type), 0);
        ASSERT_EQ(HALCYRA(Initialize)(), 0);
        ASSERT_EQ(HALCYRA(Set_RL_channel)(0), 0);
    }

    std::vector<SimFrame> frames() const { return platform::instrumentSimulator().frames(); }

    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        // The header is the first 16 bits of a frame: four bits of command, four of argument,
        // eight of code byte.
        for (const SimFrame &f : frames())
            out.push_back({ f.field(0, 4), f.field(4, 4), f.field(8, 8) });
        return out;
    }

    // Empties both records together, so that frames and loaded blocks describe the same call
    // afterwards.
    void clear()
    {
        platform::instrumentSimulator().clearFrames();
        instrument.loadedBlocks.clear();
    }

    Halcyra_Params params()
    {
        Halcyra_Params p {};
        HALCYRA(Get_params)(1, &p);
        return p;
    }

    Halcyra_Config config()
    {
        Halcyra_Config c {};
        HALCYRA(Get_config)(1, &c);
        return c;
    }

    // Detect, read, load a program and lock, checking what reached the instrument.
    void runFittingSession()
    {
        EXPECT_EQ(HALCYRA(Connected)(), 0);
        Halcyra_Detect_data detect {};
        ASSERT_EQ(HALCYRA(Detect)(&detect), 0);
        EXPECT_EQ(detect.Platform_ID, 18);
        EXPECT_EQ(detect.AlgVer_Major, 2);
        EXPECT_EQ(detect.MANF_reserve_10, 10);
        EXPECT_EQ(config().MANF_ID, 5);
        EXPECT_EQ(config().MANF_reserve_4, 4);

        ASSERT_EQ(HALCYRA(Read)(-1), 0);
        EXPECT_EQ(params().matrix_gain[0], 0);
        // The instrument holds 200 here; the read has clamped it.
        EXPECT_EQ(config().T3_POS, 6);

        Halcyra_Params p = params();
        p.BEQ1_gain[2] = 9;
        ASSERT_EQ(HALCYRA(Set_params)(1, &p), 0);
        clear();
        ASSERT_EQ(HALCYRA(Load)(2), 0);
        // Program 2 fills words 12 to 17, which lie in blocks 3 (words 12 to 15) and 4 (words 16
        // to 19). Block 11 goes along because its last word, 47, is the image checksum, which the
        // new gain has changed.
        EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 3, 4, 11 }));
        EXPECT_EQ(instrument.memory[13], 9);

        clear();
        ASSERT_EQ(HALCYRA(Lock)(), 0);
        ASSERT_EQ(frames().size(), 1u);
        EXPECT_EQ(instrument.locks, 1);

        clear();
        ASSERT_EQ(HALCYRA(Load)(-2), 0);
        EXPECT_TRUE(instrument.loadedBlocks.empty())
            << "the program load brought the shadow up to date";
    }

    // Over NOAHlink the session is the one of every interface.
    void runNoahlinkSession(const platform::noahlink::FakeThreeWireServer &)
    {
        runFittingSession();
    }

    // 0x51 is 81, the code byte the other tests expect in frames for platform 18, and also the
    // high byte of the signature 0x518B.
    static constexpr uint8_t noahlinkFamilyByte = 0x51;

    platform::ManualClock clock;
    platform::HalcyraInstrument instrument { 0 };
};

TEST_F(HalcyraTransportTest, HiproRunsASession)
{
    // Reset before opening, so that the user id checked below comes from this session.
    platform::hiproBox().reset();
    open(0);
    EXPECT_EQ(platform::hiproBox().userId(), "RDH M9") << "the product drivers' tag";
    EXPECT_EQ(clock.sleptMs(), 120u) << "the side switch";
    runFittingSession();
    clear();
    ASSERT_EQ(HALCYRA(Lock)(), 0);
    // Bytes are kept with the first bit sent as the highest, while fields count from the lowest.
    // 0x40 reversed is 0x02, command 2 with argument 0, and 0x8A reversed is 0x51, code byte 81.
    EXPECT_EQ(frames()[0].bytes, (Bytes { 0x40, 0x8A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));
}

INSTANTIATE_TYPED_TEST_SUITE_P(Halcyra, NoahlinkSessionTest, HalcyraTransportTest);

TEST_F(HalcyraTransportTest, ProxelRunsASession)
{
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    open(5);
    runFittingSession();
}

TEST_F(HalcyraTransportTest, ReadTakesThirteenBlocksAndChecksTheImage)
{
    open(0);
    clear();
    ASSERT_EQ(HALCYRA(Read)(0), 0) << "any page reads the whole image";
    std::vector<Sent> expected;
    // Thirteen blocks are 52 words. Block 12, with the trimmer word 49, is read but not part of a
    // load, which ends at block 11.
    for (uint32_t b = 0; b < 13; ++b)
        expected.push_back({ 0, b, 81 });
    EXPECT_EQ(sent(), expected);
    // Opening took 120 ms, so a good read adds a wait of 100 ms.
    EXPECT_EQ(clock.sleptMs(), 220u);

    // Spoils the checksum word, so the read takes the blocks but ends in status 6.
    instrument.memory[47] += 1;
    instrument.memory[6] = 0x7003; // program 1: input_mux 3
    EXPECT_EQ(HALCYRA(Read)(-1), 6);
    EXPECT_EQ(clock.sleptMs(), 220u) << "no wait after a failed read";
    EXPECT_EQ(params().input_mux[1], 3) << "the values read stay";
    EXPECT_EQ(config().T3_POS, 6) << "and are clamped";
    clear();
    ASSERT_EQ(HALCYRA(Load)(-2), 0);
    // Word 6 lies in block 1, so that block differs from the shadow, and block 11 follows with the
    // checksum. Had the failed read renewed the shadow, the change to program 1 would not be sent.
    EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 1, 11 }))
        << "the shadow is the last good read";
}

// The update write compares the image with the shadow over blocks 0 to 11. The
// library is loaded afresh for the test: the right ear's shadow is still empty.
TEST_F(HalcyraTransportTest, UpdateWritesSendTheChangedBlocks)
{
    platform::HalcyraInstrument right { 1 };
    right.install();
    open(0);
    ASSERT_EQ(HALCYRA(Set_RL_channel)(1), 0);
    ASSERT_EQ(HALCYRA(Load)(-2), 0);
    // Blocks 9 and 10 are missing because their words, 36 to 43, are 0 in the image and so equal
    // the empty shadow.
    EXPECT_EQ(right.loadedBlocks, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 11 }))
        << "before any write every block that is not all 0";
    ASSERT_EQ(HALCYRA(Set_RL_channel)(0), 0);
    ASSERT_EQ(HALCYRA(Load)(-1), 0);
    clear();
    ASSERT_EQ(HALCYRA(Load)(-2), 0);
    EXPECT_TRUE(frames().empty()) << "nothing changed, nothing sent";

    Halcyra_Params p = params();
    p.BEQ5_gain[1] = 3;
    HALCYRA(Set_params)(1, &p);
    clear();
    ASSERT_EQ(HALCYRA(Load)(-2), 0);
    // Program 1 starts at word 6 and reaches into block 2, words 8 to 11, where this gain sits.
    // The changed checksum brings block 11 along.
    EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 2, 11 }));

    ASSERT_EQ(HALCYRA(Read)(-1), 0);
    clear();
    ASSERT_EQ(HALCYRA(Load)(-2), 0);
    EXPECT_EQ(instrument.loadedBlocks, std::vector<int> { 11 })
        << "a good read leaves word 47 at 0 in the shadow";
}

// A load that the instrument stops answering part-way leaves the shadow as it
// was: the next update write sends again every block the failed load was to
// send, those that never arrived among them, and the instrument ends up with the
// image and a checksum that matches its memory.
TEST_F(HalcyraTransportTest, ALoadThatFailsPartWayIsSentAgainByTheNextUpdate)
{
    struct Case {
        const char *name;
        int16_t page;
        int answered; // load frames the instrument answers before it falls silent
        std::vector<int> arrived;
    };
    // Blocks go out in rising order, so the number of answered frames decides which ones arrive.
    // The program page shows that a page load also takes changed blocks from elsewhere: block 2
    // belongs to program 1, yet it goes out ahead of blocks 3 and 4 of program 2, and block 11
    // meets the silence.
    const Case cases[] = {
        { "update write", -2, 1, { 2 } },
        { "program page, all but its checksum block", 2, 3, { 2, 3, 4 } },
        { "whole image", -1, 6, { 0, 1, 2, 3, 4, 5 } },
    };
    open(0);
    // Brings the shadow in line with the instrument. Without it the first update would send the
    // other blocks that are not 0 as well.
    ASSERT_EQ(HALCYRA(Read)(-1), 0);
    const platform::InstrumentSimulator::Responder instrumentReply
        = platform::instrumentSimulator().responder(0);
    // Rises by one per case, so that blocks 2 and 3 differ from the shadow again after the
    // previous case has brought it up to date.
    int16_t value = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Halcyra_Params p = params();
        p.BEQ5_gain[1] = value; // block 2
        p.BEQ1_gain[2] = static_cast<int16_t>(value + 5); // block 3
        ASSERT_EQ(HALCYRA(Set_params)(1, &p), 0);
        int loadFrames = 0;
        // Wraps the instrument's own responder and counts load frames, which carry command 1;
        // other commands are still answered. The lambda refers to loadFrames and c, which end with
        // this pass of the loop, so the plain responder has to be put back before then.
        platform::instrumentSimulator().setResponder(
            0, [&](const SimFrame &f, platform::MemoryImage &m) {
                if (f.field(0, 4) == 1 && ++loadFrames > c.answered)
                    return platform::SimReply::none();
                return instrumentReply(f, m);
            });
        clear();
        EXPECT_EQ(HALCYRA(Load)(c.page), 2);
        EXPECT_EQ(instrument.loadedBlocks, c.arrived);

        platform::instrumentSimulator().setResponder(0, instrumentReply);
        clear();
        ASSERT_EQ(HALCYRA(Load)(-2), 0);
        // Blocks that did arrive in the failed load are sent again too, since the shadow was not
        // renewed for part of a load. The second update finds nothing left to send.
        EXPECT_EQ(instrument.loadedBlocks, (std::vector<int> { 2, 3, 11 }));
        clear();
        ASSERT_EQ(HALCYRA(Load)(-2), 0);
        EXPECT_TRUE(instrument.loadedBlocks.empty());
        ASSERT_EQ(HALCYRA(Read)(-1), 0) << "the instrument's checksum matches its memory";
        EXPECT_EQ(params().BEQ5_gain[1], value);
        EXPECT_EQ(params().BEQ1_gain[2], value + 5);
        ++value;
    }
}

TEST_F(HalcyraTransportTest, ProgramAndWholeLoads)
{
    open(0);
    clear();
    ASSERT_EQ(HALCYRA(Load)(-1), 0);
    std::vector<int> all;
    for (int b = 0; b < 12; ++b)
        all.push_back(b);
    EXPECT_EQ(instrument.loadedBlocks, all);
    struct Case {
        int16_t page;
        std::vector<int> blocks;
    };
    // The blocks follow from six words per program and four per block. Program 1 has words 6 to
    // 11, so blocks 1 and 2; program 3 has words 18 to 23, so blocks 4 and 5. Neighbouring
    // programs can share a block, as 0 and 1 do with block 1.
    const Case cases[] = { { 0, { 0, 1, 11 } }, { 1, { 1, 2, 11 } }, { 2, { 3, 4, 11 } },
        { 3, { 4, 5, 11 } }, { 4, { 6, 7, 11 } } };
    for (const Case &c : cases) {
        clear();
        ASSERT_EQ(HALCYRA(Load)(c.page), 0);
        EXPECT_EQ(instrument.loadedBlocks, c.blocks) << c.page;
    }
    clear();
    EXPECT_EQ(HALCYRA(Load)(5), 3);
    // The page is refused before anything is sent.
    EXPECT_TRUE(frames().empty());
}

TEST_F(HalcyraTransportTest, CodeBytesFollowThePlatform)
{
    open(0);
    clear();
    HALCYRA(GetEEPROMData)();
    HALCYRA(Mute)();
    ASSERT_EQ(HALCYRA(Set_platform_id)(16), 0);
    HALCYRA(GetEEPROMData)();
    HALCYRA(Mute)();
    HALCYRA(Connected)();
    // Platform 18 gives code byte 81 and platform 16 gives 80 for the EEPROM command, while Mute
    // keeps 81 on both and Connected sends an empty header.
    const std::vector<Sent> expected
        = { { 10, 0, 81 }, { 15, 0, 81 }, { 10, 0, 80 }, { 15, 0, 81 }, { 0, 0, 0 } };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(instrument.eepromLoads, 2);
    EXPECT_EQ(frames()[1].bitCount, 16);
    EXPECT_EQ(frames()[2].bitCount, 80);
}

// Each command as the instrument receives it over HI-PRO: the whole frame of a
// single command and the first and last frame of a block list. Only the tone
// carries its argument in the header, as its low four bits.
TEST_F(HalcyraTransportTest, CommandFramesAsTheInstrumentReadsThem)
{
    open(0);
    // The bits of a byte are reversed against the field values. 0x92 reversed is 0x49, command 9
    // with argument 4, the low four bits of 20; the full 20 follows as 0x28. 0x8C and 0x8D
    // reversed are 0x31 and 0xB1, command 1 for blocks 3 and 11.
    const driverfacetesting::FrameCase cases[] = {
        { "program 2 on", [] { return HALCYRA(Audio_on)(2); }, 1,
            { 0xC0, 0x8A, 0xC0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "twenty beeps", [] { return HALCYRA(TestTone)(20); }, 1,
            { 0x92, 0x8A, 0x28, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "EEPROM data", [] { return HALCYRA(GetEEPROMData)(); }, 1,
            { 0x50, 0x8A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "read", [] { return HALCYRA(Read)(-1); }, 13, { 0x00, 0x8A }, { 0x03, 0x8A } },
        { "load program 2", [] { return HALCYRA(Load)(2); }, 3, { 0x8C, 0x8A }, { 0x8D, 0x8A } },
        { "boot status reset", [] { return HALCYRA(ResetBootStatus)(); }, 4, { 0xE0, 0x8A },
            { 0xEC, 0x8A } },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

TEST_F(HalcyraTransportTest, ReplyChecksAndSignatures)
{
    open(0);
    struct Case {
        uint16_t signature;
        int16_t connected;
    };
    // Status 0 is the own family, with or without the top bit; 10 is another known family; 2 is a
    // reply not accepted. The top bit is tolerated for 0x51 but not for 0x5A, as 0xDA8B shows.
    for (const Case c : { Case { 0x518B, 0 }, Case { 0xD18B, 0 }, Case { 0x508B, 10 },
             Case { 0x568B, 10 }, Case { 0x5A8B, 10 }, Case { 0x578B, 2 }, Case { 0xDA8B, 2 } }) {
        instrument.signature = c.signature;
        EXPECT_EQ(HALCYRA(Connected)(), c.connected) << std::hex << c.signature;
    }
    instrument.signature = 0x518B;
    EXPECT_EQ(HALCYRA(Mute)(), 0);
    instrument.signature = 0xD18B;
    EXPECT_EQ(HALCYRA(Mute)(), 2) << "element 15 set: code byte 209 is not accepted";
    instrument.signature = 0x508B;
    EXPECT_EQ(HALCYRA(Mute)(), 2) << "another family's header";

    instrument.replyCode = 87;
    EXPECT_EQ(HALCYRA(GetEEPROMData)(), 2);
    instrument.replyCode = 84;
    EXPECT_EQ(HALCYRA(GetEEPROMData)(), 0);
    // A wrong match word gives 6, not the 2 of a reply that is refused by its header.
    instrument.matchWord = 0x7FFE;
    EXPECT_EQ(HALCYRA(Lock)(), 6);
    EXPECT_EQ(HALCYRA(Audio_on)(1), 6);

    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(HALCYRA(Connected)(), 2) << "no bits came back";
}

TEST_F(HalcyraTransportTest, AudioToneResetAndEepromFrames)
{
    open(0);
    clear();
    ASSERT_EQ(HALCYRA(Set_active_program)(2), 0);
    // The instrument counts programs from 1, so program 2 arrives as 3.
    EXPECT_EQ(instrument.audioProgram, 3);
    ASSERT_EQ(HALCYRA(Audio_on)(9), 0) << "stored unchecked";
    EXPECT_EQ(instrument.audioProgram, 10);
    Halcyra_Response r {};
    EXPECT_EQ(HALCYRA(Get_FR_array)(50, &r), 0) << "the model takes program 4";

    clear();
    ASSERT_EQ(HALCYRA(TestTone)(20), 0);
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0].field(0, 4), 9u);
    EXPECT_EQ(frames()[0].field(4, 4), 4u);
    EXPECT_EQ(frames()[0].field(16, 8), 20u);
    EXPECT_EQ(instrument.beeps, 20);

    // Makes the instrument's memory equal to the library's image, so that memory[4], the first
    // word of block 1, can stand for what the second reset frame carries.
    HALCYRA(Load)(-1);
    clear();
    ASSERT_EQ(HALCYRA(ResetBootStatus)(), 0);
    EXPECT_EQ(instrument.statusResets, 4);
    const std::vector<Sent> expected = { { 7, 0, 81 }, { 7, 1, 81 }, { 7, 2, 81 }, { 7, 3, 81 } };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(frames()[1].field(16, 16), static_cast<uint32_t>(instrument.memory[4]))
        << "block 1 rides along";
}

TEST_F(HalcyraTransportTest, DetectOfTheOwnFamilyTakesTheManufacturingArea)
{
    open(0);
    clear();
    Halcyra_Detect_data detect {};
    ASSERT_EQ(HALCYRA(Detect)(&detect), 0);
    // The first frame asks for the signature and has no code byte yet. The four after it fetch the
    // sixteen manufacturing words, four at a time, with the code byte of the family found.
    const std::vector<Sent> expected
        = { { 0, 0, 0 }, { 4, 0, 81 }, { 4, 1, 81 }, { 4, 2, 81 }, { 4, 3, 81 } };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(detect.MANF_ID, 5);
    EXPECT_EQ(detect.AlgVer_Minor, 3);
    EXPECT_EQ(detect.reserved1, 0x12);
    EXPECT_EQ(detect.reserved2, 7);
    EXPECT_EQ(detect.reserved3, 8);
    const Halcyra_Config c = config();
    EXPECT_EQ(c.reserved1, 0x12);
    EXPECT_EQ(c.reserved2, 7);
    EXPECT_EQ(c.reserved3, 8);
    EXPECT_EQ(c.MANF_reserve_1, 1);
    EXPECT_EQ(c.MANF_reserve_10, 10);

    instrument.manufacturing[15] += 1;
    // A marker that would be overwritten if Detect filled the record before checking the sum.
    detect.MANF_ID = 99;
    EXPECT_EQ(HALCYRA(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 99) << "the out record is not written";
    EXPECT_EQ(HALCYRA(Read)(-2), 6) << "the manufacturing read checks the same sum";
}

// A TarnNR or platform-9 instrument is read and verified like the own family,
// and its platform becomes the ear's: every later frame carries its code byte.
TEST_F(HalcyraTransportTest, DetectTakesOverTheVerifiedPlatforms)
{
    struct Case {
        uint16_t signature;
        uint16_t platformWord;
        uint32_t code;
    };
    for (const Case c : { Case { 0x508B, 16, 80 }, Case { 0x568B, 9, 86 } }) {
        open(0);
        instrument.signature = c.signature;
        instrument.manufacturing[2] = c.platformWord;
        // Has to follow the new platform word, or Detect would end in status 6.
        instrument.writeManufacturingChecksum();
        EXPECT_EQ(HALCYRA(Connected)(), 10);
        clear();
        Halcyra_Detect_data detect {};
        ASSERT_EQ(HALCYRA(Detect)(&detect), 0) << c.code;
        EXPECT_EQ(detect.Platform_ID, c.platformWord);
        // Frame 0 is the signature request, so the code byte first shows in frame 1. It equals the
        // high byte of the signature: 0x50 is 80, 0x56 is 86.
        EXPECT_EQ(frames()[1].field(8, 8), c.code);
        EXPECT_EQ(config().reserved1, c.platformWord);
        clear();
        HALCYRA(GetEEPROMData)();
        EXPECT_EQ(frames()[0].field(8, 8), c.code) << "the ear's platform is the detected one";
        HALCYRA(Close)();
    }
}

TEST_F(HalcyraTransportTest, BootStatusWhenTheDetectFramesAreNotAccepted)
{
    open(0);
    using namespace platform::blockframes;
    const Payload empty = {};
    // Queued replies are used before the instrument answers for itself. The first passes the
    // signature request, the second makes a manufacturing frame fail, and the boot status request
    // then reaches the instrument, which turns the result into 11.
    platform::instrumentSimulator().queueReply(wordReply(0x518B));
    platform::instrumentSimulator().queueReply(longReply(acknowledgedHeader(false, 0, 81), empty));
    instrument.bootStatus = 7;
    Halcyra_Detect_data detect {};
    detect.MANF_ID = 42;
    EXPECT_EQ(HALCYRA(Detect)(&detect), 11);
    EXPECT_EQ(detect.MANF_ID, 42);

    instrument.replyCode = 87;
    EXPECT_EQ(HALCYRA(Detect)(&detect), 2) << "no boot status either";
}

TEST_F(HalcyraTransportTest, OtherFamiliesDetectInTheirOwnLayout)
{
    open(0);
    instrument.signature = 0x548B;
    // In this layout platform 10 is still word 2, but reserved1 is word 3 and the last word is
    // data, not a checksum, so no checksum is written and Detect still succeeds.
    instrument.manufacturing
        = { 0x0033, 0x0401, 0x000A, 0x1111, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0, 0x7777 };
    clear();
    Halcyra_Detect_data detect {};
    ASSERT_EQ(HALCYRA(Detect)(&detect), 0);
    const std::vector<Sent> expected
        = { { 0, 0, 0 }, { 4, 0, 84 }, { 4, 1, 84 }, { 4, 2, 84 }, { 4, 3, 84 } };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(detect.Platform_ID, 10);
    EXPECT_EQ(detect.reserved1, 0x1111);
    EXPECT_EQ(detect.MANF_reserve_10, 30);
    EXPECT_EQ(detect.reserved3, 0x7777);
    EXPECT_EQ(detect.reserved4, 0) << "the last word is reserved3 only";
    EXPECT_EQ(config().MANF_ID, 0) << "another family's data stays out of the configuration";

    instrument.signature = 0x5A8B;
    platform::instrumentSimulator().queueReply(wordReply(0x5A8B));
    // The first layout frame gets no answer, yet the second is still sent; with the signature
    // request that makes three frames.
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    clear();
    EXPECT_EQ(HALCYRA(Detect)(&detect), 2) << "the first failed frame is reported";
    EXPECT_EQ(frames().size(), 3u) << "two frames of the oldest layout";
    EXPECT_EQ(frames()[2].field(8, 8), 90u);
}

} // namespace
