/*
 * Calls the driver library's exports over several programmer interfaces and compares return codes,
 * the frames that arrive and the time slept with fixed expectations. The fixture puts one
 * simulated instrument on each channel; an open helper then selects the interface, initialises the
 * driver, picks the channel and empties the frame log. From there a test calls exports and reads
 * the log of the shared instrument simulator, or spoils a word, signature or confirmation of an
 * instrument to provoke a failure. Much of this setup belongs to the whole process, so TearDown
 * has to undo it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "velion4library.h"

namespace
{

using Bytes = std::vector<uint8_t>;

// A Velion4 instrument on each channel with a memory, an MDA and an identity
// that carry their check words.
class Velion4TransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velion4Library().isOpen()) << velion4Library().errorText();
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
        // Words 1 to 3 of each group of six are filled: word 8 (8 % 6 = 2) becomes 0x0808 on the
        // left and 0x0809 on the right, so the ears can be told apart.
        for (platform::Velion4Instrument *instrument : { &left, &right }) {
            instrument->install();
            // Any value is in range in the band-gain words of each program; word 32
            // carries its fixed bits.
            for (int w = 0; w < 30; ++w)
                if (w % 6 >= 1 && w % 6 <= 3)
                    instrument->memory[w]
                        = static_cast<uint16_t>(0x0101 * w + (instrument == &right ? 1 : 0));
            instrument->memory[32] = 0x200;
            for (int w = 0; w < 99; ++w)
                instrument->mda[w] = static_cast<uint16_t>(3 * w);
            for (int w = 0; w < 19; ++w)
                instrument->identity[w] = static_cast<uint16_t>(w + 1);
            // Comes after the fills because the check words depend on them; a test that changes a
            // word later gets a failed read until this runs again.
            instrument->writeChecksums();
        }
    }
    void TearDown() override
    {
        // Closes while the clock and the three-wire server are still installed. Both are members
        // of the fixture, so the pointers to them are cleared before they are destroyed.
        VELION4(Close)();
        platform::noahlink::installThreeWireServer(nullptr);
        platform::setClock(nullptr);
        platform::setProgramFolder("");
        // Environment variables outlive a test, so a value left here would reach the next one in
        // the same process.
        unsetenv("PONTIX_STANDIN_TIMING");
        unsetenv("KRT_EXTENSION_FOLDER");
    }

    // The log is emptied last, so frame counts in a test start after the opening. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void open(int16_t type, int16_t channel = 0)
    {
        ASSERT_EQ(VELION4(Set_interface_type)(type), 0);
        ASSERT_EQ(VELION4(InitializeDriver)(), 0);
        ASSERT_EQ(VELION4(Set_RL_channel)(channel), 0);
        platform::instrumentSimulator().clearFrames();
    }

    void openProxel()
    {
        // The folder has to be known before InitializeDriver, which is the call that loads Pontix.
        platform::setProgramFolder(PROXEL_FIXTURE_DIR);
        open(5);
    }

    void openNoahlink(int16_t channel = 0)
    {
        platform::noahlink::installThreeWireServer(&server);
        open(3, channel);
    }

    std::vector<platform::SimFrame> frames() const
    {
        return platform::instrumentSimulator().frames();
    }

    void expectFrames(size_t count, int bitCount, int channel = 0) const
    {
        const std::vector<platform::SimFrame> sent = frames();
        // The count is asserted first, since the loop below would pass on an empty log.
        ASSERT_EQ(sent.size(), count);
        for (const platform::SimFrame &f : sent) {
            EXPECT_EQ(f.bitCount, bitCount);
            EXPECT_EQ(f.channel, channel);
        }
    }

    // Connected, read everything, load, burn: what krt does with an instrument.
    void runSession()
    {
        EXPECT_EQ(VELION4(Connected)(), 0);
        Generic_Detect_data detect {};
        EXPECT_EQ(VELION4(Detect)(&detect), 0);
        // Section -1 covers parameters (0) and MDA (1) together, hence ten blocks and one burn for
        // either memory. The results are read from the left instrument, so the session has to run
        // on channel 0. Nothing is reset here: an earlier burn in the same test would make a lock
        // count 2.
        EXPECT_EQ(VELION4(Read)(-1), 0);
        EXPECT_EQ(VELION4(Load)(-1), 0);
        EXPECT_EQ(VELION4(Lock)(-1), 0);
        EXPECT_EQ(left.loadedBlocks.size(), 10u);
        EXPECT_EQ(left.loadedMdaBlocks.size(), 10u);
        EXPECT_EQ(left.locks, 1);
        EXPECT_EQ(left.mdaLocks, 1);
    }

    // Adds up requested waits in sleptMs() instead of spending them, which lets the tests assert
    // exact delays.
    platform::ManualClock clock;
    platform::noahlink::FakeThreeWireServer server;
    platform::Velion4Instrument left { 0 };
    platform::Velion4Instrument right { 1 };
};

TEST_F(Velion4TransportTest, ProxelRunsASessionMostSignificantBitFirst)
{
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    ASSERT_EQ(VELION4(Set_interface_type)(5), 0);
    // Called before InitializeDriver on purpose: the exchange fails with 5 and leaves interface
    // error 4, which the initialisation then has to clear.
    EXPECT_EQ(VELION4(Connected)(), 5) << "Pontix not loaded yet";
    EXPECT_EQ(VELION4(Get_last_interface_error)(), 4);
    ASSERT_EQ(VELION4(InitializeDriver)(), 0);
    EXPECT_EQ(VELION4(Get_last_interface_error)(), 0);
    ASSERT_EQ(VELION4(Set_RL_channel)(0), 0);
    EXPECT_EQ(clock.sleptMs(), 0u) << "the Proxel side switch is part of every exchange";
    runSession();
    // Two sections times three operations make six waits, 100 ms each if they are equal.
    EXPECT_EQ(clock.sleptMs(), 600u) << "parameter and MDA sections read, loaded and burnt";

    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(VELION4(Mute)(), 0);
    // The first bit sent is the top bit of the first byte, while each field runs from its lowest
    // bit up. Bits 8 to 15 hold 92, which is 0x5C and therefore shows as 0x3A; the command 15
    // shows as 0xF0.
    EXPECT_EQ(frames().back().bytes, (Bytes { 0xF0, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(VELION4(TestTone)(3), 0);
    EXPECT_EQ(frames().back().bytes, (Bytes { 0x9C, 0x3A, 0xC0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(left.beeps, 3);
    EXPECT_EQ(VELION4(Lock)(0), 0);
    EXPECT_EQ(frames().back().bytes, (Bytes { 0x40, 0x3A, 0x60, 0, 0, 0, 0, 0, 0, 0 }));

    // Set after the session, so the failure appears on a programmer that is already loaded,
    // without another InitializeDriver.
    setenv("PONTIX_STANDIN_TIMING", "1", 1);
    EXPECT_EQ(VELION4(Connected)(), 2) << "the programmer's timing check fails";
}

// The tone carries its count in the header's argument nibble and in elements 16
// to 23; the volume-control position only in elements 16 to 23.
TEST_F(Velion4TransportTest, ToneAndVolumeControlFramesAsTheInstrumentReadsThem)
{
    openProxel();
    Velion4_Config config {};
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 3;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    struct Case {
        const char *what;
        int16_t (*call)(int16_t);
        int16_t argument;
        Bytes frame;
        // Points at the simulated instrument's own member and is read after the call, so the test
        // also proves that the instrument decoded the value, not just that the bytes match.
        const int *taken;
    };
    // Arguments appear with their bits reversed. Three is 1100 in the low half of 0x9C and again
    // at the top of 0xC0; position 5 becomes 0xA0 and position 20 (0x14) becomes 0x28.
    const Case cases[] = {
        { "three beeps", VELION4(TestTone), 3, { 0x9C, 0x3A, 0xC0, 0, 0, 0, 0, 0, 0, 0 },
            &left.beeps },
        { "position 5", VELION4(Set_Active_VC_Position), 5,
            { 0x70, 0x3A, 0xA0, 0, 0, 0, 0, 0, 0, 0 }, &left.vcPosition },
        { "position 20", VELION4(Set_Active_VC_Position), 20,
            { 0x70, 0x3A, 0x28, 0, 0, 0, 0, 0, 0, 0 }, &left.vcPosition },
    };
    for (const Case &c : cases) {
        platform::instrumentSimulator().clearFrames();
        EXPECT_EQ(c.call(c.argument), 0) << c.what;
        ASSERT_EQ(frames().size(), 1u) << c.what;
        EXPECT_EQ(frames()[0].bitCount, 80) << c.what;
        EXPECT_EQ(frames()[0].bytes, c.frame) << c.what;
        EXPECT_EQ(*c.taken, c.argument) << c.what;
    }
}

// Every other command as the instrument receives it: the single frames whole,
// the block transfers by the header of their first and last frame, whose block
// is the only argument there.
TEST_F(Velion4TransportTest, CommandFramesAsTheInstrumentReadsThem)
{
    openProxel();
    Velion4_Config config {};
    config.ATC = 1;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    // Connected is a frame of ten zero bytes, and Detect starts with the same frame.
    const Bytes none(10, 0);
    // The rows run in order on one open driver. The MDA cannot be loaded before it has been read,
    // so the read rows stay above the load rows. In the headers block 9 is 1001 in either bit
    // order and keeps its digit, while command 4 with block 1 reads 0x28.
    const driverfacetesting::FrameCase cases[] = {
        { "connected", [] { return VELION4(Connected)(); }, 1, none, none },
        { "mute", [] { return VELION4(Mute)(); }, 1, { 0xF0, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "program 4 on", [] { return VELION4(Audio_on)(4); }, 1,
            { 0xC0, 0x3A, 0xA0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "EEPROM data", [] { return VELION4(GetEEPROMData)(); }, 1,
            { 0x50, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0 }, {} },
        { "identity",
            [] {
                Generic_Detect_data detect {};
                return VELION4(Detect)(&detect);
            },
            3, none, { 0x28, 0x3A } },
        { "read parameters", [] { return VELION4(Read)(0); }, 10, { 0x00, 0x3A }, { 0x09, 0x3A } },
        { "load parameters", [] { return VELION4(Load)(0); }, 10, { 0x80, 0x3A }, { 0x89, 0x3A } },
        { "read MDA", [] { return VELION4(Read)(1); }, 10, { 0xA0, 0x3A, 0, 0 },
            { 0xA9, 0x3A, 0, 0 } },
        { "load MDA", [] { return VELION4(Load)(1); }, 10, { 0x60, 0x3A }, { 0x69, 0x3A } },
        { "burn both", [] { return VELION4(Lock)(-1); }, 2,
            { 0x40, 0x3A, 0x60, 0, 0, 0, 0, 0, 0, 0 },
            { 0xE0, 0x3A, 0x60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const driverfacetesting::FrameCase &c : cases)
        driverfacetesting::expectCommandFrames(c);
}

// A command sequence the box fails to run brought no reply from the instrument.
TEST_F(Velion4TransportTest, HiproFailedSequenceIsNoReply)
{
    platform::hiproBox().reset();
    open(0);
    // Armed after open(), so that nothing during the opening can use up the single failure.
    platform::hiproBox().failNextCall(
        "ExecuteCommandSequence", platform::HiproBox::failed, platform::HiproBox::errorNone);
    EXPECT_EQ(VELION4(Mute)(), 2);
    EXPECT_EQ(VELION4(Get_last_interface_error)(), 2);
    EXPECT_EQ(VELION4(Mute)(), 0) << "the next exchange goes through";
}

// The extension path given reaches the plug-in programmer, which carries a whole
// session; a path outside the plug-in folder is never loaded.
TEST_F(Velion4TransportTest, APluginProgrammerCarriesASession)
{
    setenv("KRT_EXTENSION_FOLDER", VELION4_PLUGIN_DIR, 1);
    const std::string outside = std::string(PROXEL_FIXTURE_DIR) + "/libPontix.so";
    // Neither this call nor the choice of interface judges the path; the refusal comes from
    // InitializeDriver as 19.
    ASSERT_EQ(VELION4(Set_extension)(outside.c_str()), 0);
    ASSERT_EQ(VELION4(Set_interface_type)(100), 0);
    EXPECT_EQ(VELION4(InitializeDriver)(), 19);

    const std::string plugin = std::string(VELION4_PLUGIN_DIR) + "/programmer.so";
    // A new path and a repeated opening are enough after the refusal; no Close is needed in
    // between.
    ASSERT_EQ(VELION4(Set_extension)(plugin.c_str()), 0);
    open(100);
    runSession();
    EXPECT_EQ(VELION4(Get_last_interface_error)(), 0);
}

// Over the Proxel a parameter exchange takes 80 bits, or 10 bytes, and an MDA or identity exchange
// 176 bits, or 22 bytes.
TEST_F(Velion4TransportTest, FrameLengthsPerCommand)
{
    openProxel();
    EXPECT_EQ(VELION4(Read)(0), 0);
    expectFrames(10, 80);
    // Bits 0 to 3 hold the command, 4 to 7 the block and 8 to 15 the number 92.
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(frames()[b].field(0, 4), 0u);
        EXPECT_EQ(frames()[b].field(4, 4), static_cast<uint32_t>(b));
        EXPECT_EQ(frames()[b].field(8, 8), 92u);
    }
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(VELION4(Read)(1), 0);
    expectFrames(10, 176);

    platform::instrumentSimulator().clearFrames();
    Generic_Detect_data detect {};
    EXPECT_EQ(VELION4(Detect)(&detect), 0);
    ASSERT_EQ(frames().size(), 3u);
    EXPECT_EQ(frames()[0].bitCount, 80) << "connected";
    EXPECT_EQ(frames()[0].field(0, 16), 0u);
    EXPECT_EQ(frames()[2].bitCount, 176);
    EXPECT_EQ(frames()[2].field(0, 8), 0x14u) << "command 4, block 1";
    // frames() returns a fresh copy on each call, so the bytes are kept in one object before two
    // iterators are taken from it.
    const Bytes identityRequest = frames()[2].bytes;
    const Bytes tail(identityRequest.begin() + 10, identityRequest.end());
    EXPECT_EQ(tail, Bytes(12, 0)) << "the program frame followed by twelve zero bytes";
}

// Connected and Mute shrink to their 16-bit header here, where the Proxel sends 80 bits; block
// transfers keep their 80 and 176 bits.
TEST_F(Velion4TransportTest, NoahlinkSendsOnlyWhatTheCommandNeeds)
{
    openNoahlink();
    EXPECT_EQ(clock.sleptMs(), 2000u) << "the link settles after it opens";
    EXPECT_EQ(VELION4(Connected)(), 0);
    EXPECT_EQ(VELION4(Mute)(), 0);
    expectFrames(2, 16);
    // The same Mute header as F0 3A on the Proxel with the bits of each byte reversed, so 92
    // appears directly as 0x5C.
    EXPECT_EQ(server.lastWrite(0), (Bytes { 0x0F, 0x5C })) << "least significant bit first";

    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(VELION4(Read)(0), 0);
    expectFrames(10, 80);
    EXPECT_EQ(server.lastWrite(0).size(), 10u);
    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(VELION4(Read)(1), 0);
    expectFrames(10, 176);
    EXPECT_EQ(server.lastWrite(0).size(), 22u);
    runSession();
}

TEST_F(Velion4TransportTest, RightEarUsesChannelOne)
{
    openNoahlink(1);
    EXPECT_EQ(VELION4(Read)(-1), 0);
    ASSERT_EQ(frames().size(), 20u);
    for (const platform::SimFrame &f : frames())
        EXPECT_EQ(f.channel, 1);
    // Read(-1) sends the ten parameter blocks before the ten MDA blocks, so frame 10 is the first
    // long one.
    EXPECT_EQ(frames()[0].bitCount, 80);
    EXPECT_EQ(frames()[10].bitCount, 176);
    EXPECT_EQ(server.lastWrite(1).size(), 22u);
}

TEST_F(Velion4TransportTest, ReplyChecksAndFamilySignatures)
{
    openProxel();
    struct Case {
        uint16_t signature;
        int16_t connected;
    };
    // A result of 10 reports a known instrument of another family, 2 a reply that is not accepted.
    // The top bit is judged by family: 92 passes with or without it, 90 is recognised only without
    // it, and 84 is recognised with it. Clearing bit 0 spoils even a 92.
    const Case cases[] = {
        { platform::velionSignature(92), 0 },
        { static_cast<uint16_t>(platform::velionSignature(92) | 0x8000), 0 },
        { platform::velionSignature(90), 10 },
        { static_cast<uint16_t>(platform::velionSignature(90) | 0x8000), 2 },
        { static_cast<uint16_t>(platform::velionSignature(84) | 0x8000), 10 },
        { platform::velionSignature(83), 2 },
        { static_cast<uint16_t>(platform::velionSignature(92) & ~1), 2 },
    };
    for (const Case &c : cases) {
        left.signature = c.signature;
        EXPECT_EQ(VELION4(Connected)(), c.connected) << std::hex << c.signature;
    }
    // Family 91 separates the commands that insist on their own family, Read and Mute, from
    // GetEEPROMData, which does not.
    left.signature = platform::velionSignature(91);
    EXPECT_EQ(VELION4(Read)(0), 2) << "another family's signature on a read";
    EXPECT_EQ(VELION4(GetEEPROMData)(), 0) << "any known family acknowledges";
    EXPECT_EQ(VELION4(Mute)(), 2);
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_NE(VELION4(Connected)(), 0) << "no instrument answers";
}

TEST_F(Velion4TransportTest, CheckWordsAndConfirmations)
{
    openProxel();
    // The word changes without its check being rewritten, so the read must notice the mismatch and
    // return 6.
    left.memory[37] += 1;
    EXPECT_EQ(VELION4(Read)(0), 6);
    EXPECT_EQ(clock.sleptMs(), 0u) << "no wait after a failed read";
    left.writeChecksums();
    ASSERT_EQ(VELION4(Read)(0), 0);

    platform::instrumentSimulator().clearFrames();
    EXPECT_EQ(VELION4(Load)(-2), 0) << "nothing changed since the read";
    EXPECT_TRUE(frames().empty());

    // The failed read leaves the MDA counted as unread, and the load after it is refused with 5.
    left.mda[99] += 1;
    EXPECT_EQ(VELION4(Read)(1), 6);
    EXPECT_EQ(VELION4(Load)(1), 5) << "the MDA was not read";

    left.identity[19] += 1;
    Generic_Detect_data detect {};
    detect.MANF_ID = 55;
    EXPECT_EQ(VELION4(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 55) << "the caller's record is not written";

    left.confirmation = 0x7FFE;
    EXPECT_EQ(VELION4(Lock)(0), 6);
    EXPECT_EQ(VELION4(Audio_on)(0), 6);
    // The parameter confirmation is made good again, so only the MDA reply can fail the combined
    // burn.
    left.confirmation = platform::confirmationWord;
    left.mdaConfirmation = 0;
    EXPECT_EQ(VELION4(Lock)(-1), 6) << "the MDA burn is judged by its own reply";
}

TEST_F(Velion4TransportTest, AudioOnCarriesTheProgramPlusOne)
{
    openProxel();
    Velion4_Config config {};
    config.ATC = 1;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    EXPECT_EQ(VELION4(Audio_on)(4), 0);
    EXPECT_EQ(left.audioProgram, 5);
    EXPECT_EQ(VELION4(Set_active_program)(2), 3) << "checked with an instrument";
    // The single frame is the one from Audio_on above.
    EXPECT_EQ(frames().size(), 1u) << "no exchange for a refused program";
}

TEST_F(Velion4TransportTest, OtherFamiliesAnswerTheirOwnDetectFrames)
{
    openProxel();
    platform::Velion6Instrument velion6 { 0 };
    // Takes over channel 0 from the left Velion4 instrument.
    velion6.install();
    EXPECT_EQ(VELION4(Connected)(), 10);
    Generic_Detect_data detect {};
    EXPECT_EQ(VELION4(Detect)(&detect), 0);
    const std::vector<platform::SimFrame> sent = frames();
    ASSERT_EQ(sent.size(), 4u);
    // Frame 0 belongs to Connected and frame 1 to the same query inside Detect, so the identity
    // frames start at 2. Their header is split differently from the Velion4 one: five bits of
    // command, four of block and seven for 91.
    for (int b = 0; b < 2; ++b) {
        const platform::SimFrame &f = sent[2 + b];
        EXPECT_EQ(f.bitCount, 176);
        EXPECT_EQ(f.field(0, 5), 4u);
        EXPECT_EQ(f.field(5, 4), static_cast<uint32_t>(b));
        EXPECT_EQ(f.field(9, 7), 91u);
    }
}

TEST_F(Velion4TransportTest, ALostBlockOfAnotherFamilyIsReported)
{
    openProxel();
    // A family 600 instrument that does not answer its first detect frame.
    platform::instrumentSimulator().setResponder(
        0, [](const platform::SimFrame &f, platform::MemoryImage &) {
            // Command 4 with block 0 reads as 0x04; the next block would be 0x14 and is answered.
            // The opening query is all zeros, so it is answered too.
            if (f.field(0, 8) == 0x04)
                return platform::SimReply::none();
            return platform::velionReply(f.bitCount, platform::velionSignature(84), nullptr, 0);
        });
    Generic_Detect_data detect {};
    EXPECT_NE(VELION4(Detect)(&detect), 0);
    // The lost first block does not stop the detection: the other three frames still go out, and
    // the failure shows in the result.
    ASSERT_EQ(frames().size(), 5u) << "connected and four detect frames";
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(frames()[1 + b].bitCount, 80);
        EXPECT_EQ(frames()[1 + b].field(4, 4), static_cast<uint32_t>(b));
        EXPECT_EQ(frames()[1 + b].field(8, 8), 84u);
    }
}

} // namespace
