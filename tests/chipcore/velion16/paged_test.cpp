// Page transfers, the reply checks, and read, load and loadUpdates end to end.
#include "chipcore/errorcode.h"
#include "platform/simulator/instrumentsimulator.h"
#include "velion16fixture.h"

namespace
{

using Commands = std::vector<std::string>;

// Commands are written as command.page/bits. Command 0 with only a 32-bit header asks for a reply
// without page data, while reads of pages use the same command with a longer length.
const char connectionTest[] = "0.0/32";
const char activation[] = "14.0/32";

// Distinct values in every program, so that a page sent to the wrong place shows.
ProgramsMap fittedPrograms(const Velion16 &driver)
{
    ProgramsMap programs = driver.getParams();
    for (auto &program : programs) {
        const int p = program.first;
        // Program 0 gets BEQ_Gain_1 = 3 and program 5 gets BEQ_Gain_6 = 8, so both the name and
        // the value differ by program and stay within the limits.
        program.second["BEQ_Gain_" + std::to_string(p + 1)] = p + 3;
        program.second["Matrix_Gain"] = 10 + p;
        program.second["MPO_Threshold_16"] = p;
    }
    return programs;
}

// Three drivers in turn share one simulated instrument, so what one reads can only be what an
// earlier one wrote. The same commands are expected over each transport.
TEST_P(Velion16TransportTest, DetectReadChangeWriteAndReadBack)
{
    Velion16 writer;
    connect(writer, GetParam());
    const ProgramsMap programs = fittedPrograms(writer);
    ASSERT_EQ(writer.setParams(programs), vxOK);
    ASSERT_EQ(writer.load(), vxOK);
    // The program pages are followed by one connection test, the configuration page by another,
    // and activation comes last. A program page is 16 words with header and sum, 512 bits; the
    // configuration page is 5 words, 160 bits.
    EXPECT_EQ(takeCommands(),
        (Commands { "1.0/512", "1.1/512", "1.2/512", "1.3/512", "1.4/512", "1.5/512",
            connectionTest, "1.6/160", connectionTest, activation }));
    EXPECT_EQ(instrument.activations, 1);

    Velion16 driver;
    connect(driver, GetParam());
    EXPECT_EQ(driver.getAmpTypeDetected(), typeVelion16);
    EXPECT_EQ(driver.getDetectionInfo().at("ModelID"), 0x1234);
    ASSERT_EQ(driver.read(), vxOK);
    EXPECT_EQ(takeCommands(),
        (Commands { "0.0/512", "0.1/512", "0.2/512", "0.3/512", "0.4/512", "0.5/512", "0.6/160" }));
    EXPECT_TRUE(driver.isDeviceRead());
    EXPECT_EQ(driver.getParams(), programs);
    EXPECT_EQ(driver.getConfig(), writer.getConfig());

    // read() has set the saved copy that loadUpdates compares with, so a single changed field must
    // send its own page and no other.
    ProgramsMap changed = driver.getParams();
    changed[3]["Comp_Ratio_7"] = 35;
    ASSERT_EQ(driver.setParams(changed), vxOK);
    ASSERT_EQ(driver.loadUpdates(), vxOK);
    EXPECT_EQ(takeCommands(), (Commands { "1.3/512", connectionTest, activation }))
        << "only page 3";

    // A fresh driver proves that the update is in the instrument and that the pages not sent kept
    // their contents.
    Velion16 reader;
    connect(reader, GetParam());
    ASSERT_EQ(reader.read(), vxOK);
    EXPECT_EQ(reader.getParams(), changed);
    EXPECT_EQ(reader.getConfig(), writer.getConfig());
    EXPECT_TRUE(reader.getErrorQueue().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Transports, Velion16TransportTest, ::testing::Values(typeHipro, typeNoahlink, typeProxel));

TEST_F(Velion16Test, PageFramesCarryTheirWordsAndSum)
{
    Velion16 driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.loadConfigs(), vxOK);
    const auto frames = takeFrames();
    ASSERT_EQ(frames.size(), 2u);
    const platform::SimFrame &page = frames[0];
    ASSERT_EQ(page.bitCount, 160) << "header, three words, sum";
    // The header carries the number of data bits, 3 * 32 = 96, without itself and the sum.
    EXPECT_EQ(page.field(8, 8), 96u);
    // The sum covers the data words only, and 32-bit unsigned arithmetic drops the carry just as
    // the frame does.
    const uint32_t sum = page.field(32, 32) + page.field(64, 32) + page.field(96, 32);
    EXPECT_EQ(page.field(128, 32), sum);
    EXPECT_EQ(instrument.word(6, 0), page.field(32, 32));
}

TEST_F(Velion16Test, PageSumsWrapAroundAndWideCountsWriteNothing)
{
    Velion16 driver;
    connect(driver, typeHipro);
    // Thirteen words of 0xF0000000 and one of 0xFFFFFFFF add up to 0x2FFFFFFF in 32 bits, so a
    // wider sum would not match.
    for (int w = 0; w < 14; ++w)
        instrument.setWord(1, w, w == 1 ? 0xFFFFFFFFu : 0xF0000000u);
    ASSERT_EQ(driver.read(), vxOK) << "the sum of the words wraps past 2^32";
    // Reading does not check ranges: all five bits are set, and 31 is stored as it came.
    EXPECT_EQ(driver.getParams().at(1).at("BEQ_Gain_6"), 31);

    ProbeVelion16 probe;
    // A count of 33 exceeds the word and must leave it alone. A count of 32 has to work, although
    // shifting a 32-bit value by 32 is undefined in C++, so the mask needs care there.
    probe.packValue(0xFFFFFFFFu, 0, 0, 33);
    EXPECT_EQ(probe.pageWord(0), 0u);
    probe.packValue(0xFFFFFFFFu, 0, 0, 32);
    EXPECT_EQ(probe.pageWord(0), 0xFFFFFFFFu);
}

// The chip identifier changes only after a normal connect, so the driver still expects the chip it
// detected. An unknown identifier and a known but different one give different errors, and for the
// latter the reporting method also differs between read and load.
TEST_F(Velion16Test, ReplyChecksOfTheReplyHeader)
{
    struct Case {
        const char *what;
        uint8_t chipId;
        int16_t read;
        std::string readLine;
        int16_t load;
        std::string loadLine;
    };
    const Case cases[] = {
        { "unknown chip", 0x00, vxNoInstrument,
            line("Chipcore::isValidKnownInstrument", vxNoInstrument), vxNoInstrument,
            line("Chipcore::isValidKnownInstrument", vxNoInstrument) },
        { "other chip", 0x8A, vxWrongInstrument,
            line("Chipcore::isDetectedChipId", vxWrongInstrument), vxWrongInstrument,
            line("GenericPaged::loadPage", vxWrongInstrument) },
    };
    for (const Case &c : cases) {
        Velion16 driver;
        connect(driver, typeHipro);
        // A refused reply must leave both the parameters and the device-read state as they were.
        const ProgramsMap before = driver.getParams();
        instrument.chipId = c.chipId;
        EXPECT_EQ(driver.read(), c.read) << c.what;
        EXPECT_EQ(lastLine(driver), c.readLine) << c.what;
        EXPECT_EQ(driver.getParams(), before) << c.what;
        EXPECT_FALSE(driver.isDeviceRead()) << c.what;
        EXPECT_EQ(driver.load(), c.load) << c.what;
        EXPECT_EQ(lastLine(driver), c.loadLine) << c.what;
        // The next case connects a new driver, which needs the right chip to answer.
        instrument.chipId = 0x06;
    }
}

// Here the reply agrees with the detected identifier, but that identifier does not belong to this
// driver class. That is a separate error from vxWrongInstrument, where the reply differs from the
// detected chip.
TEST_F(Velion16Test, AReplyOfAnotherFamilyObjectIsRefused)
{
    Velion16 driver;
    driver.setWhichSide(0);
    ASSERT_EQ(driver.setIntefaceType(typeHipro), vxOK);
    // A Halcyra chip answers the probe, so the driver takes its identifier.
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0x00, 0x8A }, 16));
    // Detection fails yet keeps the identifier, which is why the steps are done one by one here.
    EXPECT_NE(driver.detect(), vxOK);
    instrument.chipId = 0x8A;
    EXPECT_EQ(driver.load(), vxWrongInstrumentObject);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::loadPage", vxWrongInstrumentObject));
    EXPECT_EQ(driver.connected(), vxWrongInstrumentObject);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::connected", vxWrongInstrumentObject));
}

// Two different checks: the flag in the reply is the instrument's verdict, and the page sum is
// checked by the driver over the words it received.
TEST_F(Velion16Test, ChecksumMatchFlagAndPageSum)
{
    Velion16 driver;
    connect(driver, typeHipro);
    instrument.checksumOk = false;
    EXPECT_EQ(driver.connected(), vxChecksumError);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::connected", vxChecksumError));
    instrument.checksumOk = true;

    const ProgramsMap before = driver.getParams();
    // 0x21 puts 1 into BEQ_Gain_1 and BEQ_Gain_2 of program 2, a change that would show if the
    // page were unpacked.
    instrument.setWord(2, 1, 0x00000021);
    instrument.corruptReadOfPage = 2;
    EXPECT_EQ(driver.read(), vxChecksumError);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::readPage", vxChecksumError));
    EXPECT_EQ(driver.getParams().at(2), before.at(2)) << "a page with a bad sum is not unpacked";
    EXPECT_NE(driver.getParams().at(1), before.at(1)) << "the pages before it are";
    // The connection test at the front comes from connected() above. The read stops at page 2,
    // leaving four program pages and the configuration unread.
    EXPECT_EQ(takeCommands(), (Commands { connectionTest, "0.0/512", "0.1/512", "0.2/512" }));

    // Command 14 is the activation. The pages have already gone out by then, so load() still
    // reports success and only the error queue tells of the refusal.
    instrument.refusedCommand = 14;
    instrument.corruptReadOfPage = -1;
    EXPECT_EQ(driver.load(), vxOK) << "a refused activation only leaves its line";
    EXPECT_EQ(lastLine(driver), line("GenericPaged::activate", vxChecksumError));
}

TEST_F(Velion16Test, LoadUpdatesSendsOnlyWhatChanged)
{
    Velion16 driver;
    EXPECT_EQ(driver.loadUpdates(), vxNotRead);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::loadUpdates", vxNotRead));
    connect(driver, typeHipro);
    // An interface and a detected chip are not enough; without a read there is no saved copy to
    // compare with.
    EXPECT_EQ(driver.loadUpdates(), vxNotRead);
    ASSERT_EQ(driver.read(), vxOK);
    takeFrames();

    EXPECT_EQ(driver.loadUpdates(), vxOK);
    EXPECT_EQ(takeCommands(), (Commands { connectionTest, activation })) << "nothing changed";

    // Both fields lie in the configuration page, so two changes cost one page write.
    ParamsMap config = driver.getConfig();
    config["Noise_Level"] = 5;
    config["Auto_Save"] = 1;
    ASSERT_EQ(driver.setConfig(config), vxOK);
    EXPECT_EQ(driver.loadUpdates(), vxOK);
    // The configuration page brings its own connection test, and the closing one before activation
    // follows it.
    EXPECT_EQ(takeCommands(), (Commands { "1.6/160", connectionTest, connectionTest, activation }));
    EXPECT_EQ(driver.loadUpdates(), vxOK);
    EXPECT_EQ(takeCommands(), (Commands { connectionTest, activation }))
        << "the saved copy moved on";

    ProgramsMap programs = driver.getParams();
    programs[0]["Noise_Reduction"] = 4;
    programs[5]["Input_Filter_Low_Cut"] = 9;
    ASSERT_EQ(driver.setParams(programs), vxOK);
    // The update fails before it completes, so the saved copy must not move on; otherwise the two
    // changed programs would be taken for sent.
    instrument.chipId = 0x00;
    EXPECT_EQ(driver.loadUpdates(), vxNoInstrument);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::loadUpdates", vxNoInstrument));
    instrument.chipId = 0x06;
    // Drops what the failed attempt sent, so the next list shows only the repeated update.
    takeFrames();
    EXPECT_EQ(driver.loadUpdates(), vxOK) << "a failed update is sent again";
    EXPECT_EQ(takeCommands(), (Commands { "1.0/512", "1.5/512", connectionTest, activation }));
}

TEST_F(Velion16Test, WithoutInterfaceAndInSimulation)
{
    Velion16 driver;
    EXPECT_EQ(driver.read(), vxNoProgrammer);
    EXPECT_EQ(lastLine(driver), line("GenericPaged::read", vxNoProgrammer));
    EXPECT_EQ(driver.load(), vxNoProgrammer);
    EXPECT_EQ(driver.connected(), vxNoProgrammer);
    EXPECT_EQ(driver.lock(), vxNoProgrammer);
    EXPECT_EQ(lastLine(driver), line("Velion16::lock", vxNoProgrammer));

    // In simulation the calls succeed without a single frame, but read() still comes before
    // loadUpdates() because that needs a saved copy.
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    EXPECT_EQ(driver.read(), vxOK);
    EXPECT_EQ(driver.loadUpdates(), vxOK);
    EXPECT_EQ(driver.load(), vxOK);
    EXPECT_EQ(driver.lock(), vxOK);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(Velion16Test, LockBurnsTheMemoryAndWaits)
{
    Velion16 driver;
    connect(driver, typeHipro);
    const uint64_t before = clock.sleptMs();
    ASSERT_EQ(driver.lock(), vxOK);
    // The waits run on the test clock: 120 ms for the box and 100 ms for the burn.
    EXPECT_EQ(clock.sleptMs() - before, 120u + 100u) << "the box's wait, then the burn";
    const auto frames = takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bitCount, 96);
    EXPECT_EQ(frames[0].field(0, 4), 2u);
    EXPECT_EQ(frames[0].field(32, 32), 6u);
    // The frame is a header, one data word and the sum. With a single word of 6 the sum is 6 as
    // well.
    EXPECT_EQ(frames[0].field(64, 32), 6u);
    EXPECT_EQ(instrument.locks, 1);
    instrument.refusedCommand = 2;
    // Unlike a refused activation in load(), a refused lock is returned to the caller.
    EXPECT_EQ(driver.lock(), vxChecksumError);
    EXPECT_EQ(lastLine(driver), line("Velion16::lock", vxChecksumError));
}

TEST_F(Velion16Test, LockThroughTheProxelProgrammerTakesOnlyItsWait)
{
    Velion16 driver;
    connect(driver, typeProxel);
    const uint64_t before = clock.sleptMs();
    ASSERT_EQ(driver.lock(), vxOK);
    // These 100 ms belong to the programmer, not to the burn that makes up the 100 ms in the test
    // above.
    EXPECT_EQ(clock.sleptMs() - before, 100u)
        << "the programmer's wait after the transfer, no burn wait";
    EXPECT_EQ(instrument.locks, 1);
}

} // namespace
