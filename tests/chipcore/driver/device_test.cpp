/*
 * Checks the single-frame device commands of a Halcyra driver: mute, audio on, EEPROM read, test
 * tone and active program. A command passes its argument check, sends one frame to the simulated
 * instrument and judges the answer by its chip identifier, so the tests look at the return value,
 * the frame and the error queue. The fixture connects the driver and empties the frame record
 * first, which lets a test count only what its own command sent. Simulation, a missing programmer
 * and an unfinished family are covered with separate drivers that must send nothing.
 */
#include "chipcore/errorcode.h"
#include "chipcore/tarn/tarn.h"
#include "drivertest.h"

namespace
{

// Holds a driver that is ready to send, with Hipro chosen and a Halcyra instrument answering.
// Tests that need another instrument install it over this one.
class DeviceTest : public DriverTest
{
protected:
    void SetUp() override
    {
        // The base class prepares its part before the interface is chosen. If the ASSERT below
        // fails, GoogleTest skips the test body.
        DriverTest::SetUp();
        ASSERT_EQ(halcyra.setIntefaceType(typeHipro), vxOK);
        identityInstrument(testFamily(typeHalcyra), 16).install();
        takeFrames();
    }

    // The only frame sent since the last call.
    platform::SimFrame onlyFrame()
    {
        const std::vector<platform::SimFrame> frames = takeFrames();
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. The test
        // goes on after a failure, so an empty record must give an empty frame instead of reading
        // frames[0].
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? platform::SimFrame() : frames[0];
    }

    TestDriver halcyra { testFamily(typeHalcyra) };
};

TEST_F(DeviceTest, MuteSendsItsFrameWithTheDefaultPacker)
{
    EXPECT_EQ(halcyra.mute(), vxOK);
    const platform::SimFrame frame = onlyFrame();
    EXPECT_EQ(frame.bitCount, 80);
    // The first bit of the frame is the top bit of its byte, while fields start with their lowest
    // bit. Code 81 (0x51) therefore appears bit-reversed as 0x8A, and 0xF0 is command 15 with
    // block 0.
    EXPECT_EQ(frame.bytes, (std::vector<uint8_t> { 0xF0, 0x8A, 0, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(DeviceTest, CommandsCarryTheirFields)
{
    struct Case {
        const char *what;
        std::function<int16_t(TestDriver &)> operation;
        uint32_t command;
        uint32_t block;
        uint32_t data;
        int dataBits;
    };
    // Programs count from 0 in the calls but from 1 in the frame, so audio on 4 sends 5 and active
    // program 2 sends 3, both with command 3. A tone goes out unchanged, in the block as well as
    // in the data.
    const Case cases[] = {
        { "eeprom", [](TestDriver &d) { return d.getEEPROMData(); }, 10, 0, 0, 32 },
        { "audio on 0", [](TestDriver &d) { return d.setAudioOn(0); }, 3, 0, 1, 4 },
        { "audio on 4", [](TestDriver &d) { return d.setAudioOn(4); }, 3, 0, 5, 4 },
        { "audio on as many as programs", [](TestDriver &d) { return d.setAudioOn(5); }, 3, 0, 6,
            4 },
        { "tone 4", [](TestDriver &d) { return d.testTone(4); }, 9, 4, 4, 8 },
        { "tone 1", [](TestDriver &d) { return d.testTone(1); }, 9, 1, 1, 8 },
        { "active program sent", [](TestDriver &d) { return d.setActiveProgram(2, true); }, 3, 0, 3,
            4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.operation(halcyra), vxOK);
        const platform::SimFrame frame = onlyFrame();
        EXPECT_EQ(frame.field(0, 4), c.command);
        EXPECT_EQ(frame.field(4, 4), c.block);
        EXPECT_EQ(frame.field(8, 8), 81u);
        EXPECT_EQ(frame.field(16, c.dataBits), c.data);
        EXPECT_EQ(frame.field(16 + c.dataBits, 32), 0u) << "the rest of the data is 0";
    }
    EXPECT_EQ(halcyra.getActiveProgram(), 2);
}

// Tones run from 1 to 4 and programs from 0 to 5. The check comes before anything is recorded or
// sent, so the active program is still 0 after the refusals.
TEST_F(DeviceTest, ArgumentsOutOfRangeSendNothing)
{
    EXPECT_EQ(halcyra.setAudioOn(6), vxBadArgument);
    EXPECT_EQ(halcyra.setAudioOn(-1), vxBadArgument);
    EXPECT_EQ(halcyra.testTone(0), vxBadArgument);
    EXPECT_EQ(halcyra.testTone(5), vxBadArgument);
    EXPECT_EQ(halcyra.testTone(-1), vxBadArgument);
    EXPECT_EQ(halcyra.setActiveProgram(-1, true), vxBadArgument);
    EXPECT_EQ(halcyra.setActiveProgram(6, false), vxBadArgument);
    EXPECT_EQ(halcyra.getActiveProgram(), 0);
    const std::string bad = textBadArgument;
    EXPECT_EQ(halcyra.getErrorQueue(),
        (MessageQueue { line("Chipcore::setAudioOn", bad), line("Chipcore::setAudioOn", bad),
            line("Chipcore::testTone", bad), line("Chipcore::testTone", bad),
            line("Chipcore::testTone", bad), line("Chipcore::setActiveProgram", bad),
            line("Chipcore::setActiveProgram", bad) }));
    EXPECT_TRUE(takeFrames().empty());

    // With false the program is only recorded and the instrument hears nothing of it.
    EXPECT_EQ(halcyra.setActiveProgram(2, false), vxOK);
    EXPECT_EQ(halcyra.getActiveProgram(), 2);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(DeviceTest, AnswersFromOtherChipsAndBadImages)
{
    // Four calls fail in three ways: a known chip of another family, an unknown chip and silence.
    // Only the unknown chip is reported by isValidKnownInstrument; the others carry the name of
    // the command.
    identityInstrument(testFamily(typeCadmo), 10).install();
    EXPECT_EQ(halcyra.mute(), vxWrongInstrument);
    EXPECT_EQ(halcyra.setAudioOn(1), vxWrongInstrument);
    SimulatedInstrument(0x00, 80, 4).install();
    EXPECT_EQ(halcyra.getEEPROMData(), vxNoInstrument);
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(halcyra.testTone(2), vxNoInstrument);
    EXPECT_EQ(halcyra.getErrorQueue(),
        (MessageQueue { line("Chipcore::mute", textWrongInstrument),
            line("Chipcore::setAudioOn", textWrongInstrument),
            line("Chipcore::isValidKnownInstrument", textNoInstrument),
            line("Chipcore::testTone", textNoInstrument) }));

    halcyra.clearErrorQueue();
    SimulatedInstrument badImage = identityInstrument(testFamily(typeHalcyra), 16);
    // Two values that differ make the instrument report an image whose checksum does not match.
    badImage.setChecksumMatch(255, 254);
    badImage.install();
    EXPECT_EQ(halcyra.setAudioOn(1), vxChecksumError);
    EXPECT_EQ(halcyra.mute(), vxOK) << "only audio on looks at the flag";
    EXPECT_EQ(halcyra.getErrorQueue(),
        MessageQueue { line("Chipcore::testCheckSumMatchFlag", textChecksumError) });
}

TEST_F(DeviceTest, WithoutInterfaceAndInSimulation)
{
    TestDriver idle(testFamily(typeHalcyra));
    EXPECT_EQ(idle.mute(), vxNoProgrammer);
    EXPECT_EQ(idle.setAudioOn(0), vxNoProgrammer);
    EXPECT_EQ(idle.getEEPROMData(), vxNoProgrammer);
    EXPECT_EQ(idle.testTone(1), vxNoProgrammer);
    EXPECT_EQ(idle.setActiveProgram(1, true), vxNoProgrammer);
    // The call fails and the new program still stands, so a caller cannot take an error to mean
    // that nothing changed.
    EXPECT_EQ(idle.getActiveProgram(), 1) << "the program is recorded before sending";
    EXPECT_EQ(idle.getErrorQueue().size(), 5u);

    // Simulation keeps the argument limits but skips the exchange, so valid calls succeed and no
    // frame is recorded.
    ASSERT_EQ(idle.setIntefaceType(typeSimulation), vxOK);
    EXPECT_EQ(idle.mute(), vxOK);
    EXPECT_EQ(idle.setAudioOn(5), vxOK);
    EXPECT_EQ(idle.setAudioOn(6), vxBadArgument);
    EXPECT_EQ(idle.getEEPROMData(), vxOK);
    EXPECT_EQ(idle.testTone(4), vxOK);
    EXPECT_EQ(idle.testTone(5), vxBadArgument);
    EXPECT_EQ(idle.setActiveProgram(3, true), vxOK);
    EXPECT_EQ(idle.getActiveProgram(), 3);
    EXPECT_TRUE(takeFrames().empty());
}

// The unfinished family can only be reached through a driver that fills in the image
// operations.
using TarnDriver = CompletedDriver<Tarn>;

TEST_F(DeviceTest, TarnDetectionIsIncomplete)
{
    TarnDriver tarn;
    ASSERT_EQ(tarn.setIntefaceType(typeHipro), vxOK);
    Chipcore &driver = tarn;
    // Detection gives up before the probe. The return value and isIncomplete are the only signs of
    // it, as no line is added to the error queue.
    EXPECT_EQ(driver.detect(), vxswIncompleteMethod);
    EXPECT_TRUE(tarn.isIncomplete());
    EXPECT_TRUE(tarn.getErrorQueue().empty());
    EXPECT_TRUE(takeFrames().empty());
}

} // namespace
