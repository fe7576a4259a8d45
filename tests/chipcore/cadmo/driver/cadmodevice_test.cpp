/*
 * Tests the Cadmo calls that talk to the instrument directly instead of going through the
 * parameter maps: data log, volume start position, tone, validation mode and the check for a
 * connected instrument. Most tests make one call, take the recorded frames and compare header
 * fields, the simulated instrument's state and the error queue. Bad arguments answer 3 and a
 * missing interface 1, both before a frame is sent, while simulation answers without any frame.
 * The two automatic fits come last; they work on the driver's own data and need no connection.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cadmotest.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

using platform::SimFrame;

// Gives each entry its own number, so a shifted or swapped transfer shows. Entry 201 is 0x10000 x
// 1 + 603 = 66139: the upper byte counts modulo 200 and the lower part grows by 3, which fills all
// three bytes of a 24-bit value.
std::vector<uint32_t> countingLog()
{
    std::vector<uint32_t> values;
    for (uint32_t i = 0; i < platform::PackedInstrument::dataLogValues; ++i)
        values.push_back(0x10000 * (i % 200) + 3 * i);
    return values;
}

class CadmoDeviceTest : public CadmoTest
{
protected:
    // The one frame a call sent.
    SimFrame onlyFrame()
    {
        // Taking the frames also clears the record, so each use must directly follow the one call
        // it checks. A method that returns a value cannot use ASSERT_EQ; the empty frame below
        // lets the test go on without indexing an empty vector.
        const std::vector<SimFrame> frames = takeFrames();
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? SimFrame() : frames[0];
    }
};

TEST_F(CadmoDeviceTest, DataLogIsReadInFiveLongTransfersAndChecked)
{
    instrument.setDataLog(countingLog());
    Cadmo_DataLog record {};
    ASSERT_EQ(driver.getDataLog(1, &record), 0);
    const std::vector<SimFrame> frames = takeFrames();
    ASSERT_EQ(frames.size(), 5u);
    for (uint32_t t = 0; t < 5; ++t) {
        // The numbers fit a 16-bit header and 2424 bits of data, which is 101 values of 24 bits.
        // Five transfers make 505: the 504 values of the record and the check word at index 504.
        EXPECT_EQ(frames[t].bitCount, 2440);
        EXPECT_EQ(frames[t].field(0, 4), 5u);
        EXPECT_EQ(frames[t].field(4, 4), t);
        EXPECT_EQ(frames[t].field(16, 32), 0u) << "no payload";
    }
    const std::vector<uint32_t> expected = countingLog();
    for (int i = 0; i < 504; ++i)
        ASSERT_EQ(record.values[i], static_cast<int32_t>(expected[i])) << i;
}

TEST_F(CadmoDeviceTest, DataLogWithABadCheckWordIsStillHandedOver)
{
    instrument.setDataLog(countingLog());
    // Changes the check word itself and leaves the values intact; the mask keeps it within 24
    // bits.
    instrument.dataLog[504] = (instrument.dataLog[504] + 1) & 0xFFFFFF;
    Cadmo_DataLog record {};
    EXPECT_EQ(driver.getDataLog(1, &record), 6);
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line("Cadmo::getDataLog", 6) });
    EXPECT_EQ(record.values[503], static_cast<int32_t>(countingLog()[503]));
}

TEST_F(CadmoDeviceTest, DataLogStopsAtTheFirstFailedTransfer)
{
    instrument.setDataLog(countingLog());
    instrument.unansweredDataLogTransfer = 2;
    Cadmo_DataLog record {};
    // A marker that the log does not contain. Together with the test before, it sets the rule: the
    // record is filled only after all five transfers have arrived, but then even when the check
    // word is wrong.
    record.values[0] = -7;
    EXPECT_EQ(driver.getDataLog(1, &record), 2);
    // Transfers count from zero, so the unanswered one with index 2 is the third frame, and
    // nothing is sent after it.
    EXPECT_EQ(takeFrames().size(), 3u);
    EXPECT_EQ(record.values[0], -7) << "nothing is stored from the transfers before";
    EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line("Cadmo::getDataLog", 2) });
}

TEST_F(CadmoDeviceTest, ArgumentsAreCheckedBeforeAnythingIsSent)
{
    Cadmo_DataLog record {};
    int16_t position = 0;
    struct Case {
        const char *where;
        std::function<int16_t(Cadmo &)> call;
    };
    // Most values lie one step outside the range: 7, 16 and 32767 are accepted by playTone in a
    // later test, and 31 by setVcStart. The cast turns 32768 into a negative number, as a 16-bit
    // argument cannot hold it.
    const Case cases[] = {
        { "Cadmo::getDataLog", [&](Cadmo &d) { return d.getDataLog(0, &record); } },
        { "Cadmo::getDataLog", [&](Cadmo &d) { return d.getDataLog(1, nullptr); } },
        { "Cadmo::resetDataLog", [](Cadmo &d) { return d.resetDataLog(2); } },
        { "Cadmo::setVcStart", [](Cadmo &d) { return d.setVcStart(32); } },
        { "Cadmo::setVcStart", [](Cadmo &d) { return d.setVcStart(-1); } },
        { "Cadmo::getVcStart", [](Cadmo &d) { return d.getVcStart(nullptr); } },
        { "Cadmo::playTone", [](Cadmo &d) { return d.playTone(8, 0, 0); } },
        { "Cadmo::playTone", [](Cadmo &d) { return d.playTone(0, 17, 0); } },
        { "Cadmo::playTone",
            [](Cadmo &d) { return d.playTone(0, 0, static_cast<int16_t>(32768)); } },
        { "Cadmo::setValidationMode", [](Cadmo &d) { return d.setValidationMode(2); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        // Without this the queue would still hold the lines of the cases before and could not
        // equal a single line.
        driver.clearErrorQueue();
        EXPECT_EQ(c.call(driver), 3);
        EXPECT_EQ(driver.getErrorQueue(), MessageQueue { line(c.where, 3) });
    }
    EXPECT_TRUE(takeFrames().empty());
    ASSERT_EQ(driver.getVcStart(&position), 0);
    EXPECT_EQ(position, 0) << "a refused position is not kept";
}

// All arguments are valid here, so the 1 comes from the missing interface alone. Every refused
// call leaves one line in the queue, in the order of the calls.
TEST_F(CadmoDeviceTest, WithoutInterfaceEveryExchangeIsRefused)
{
    Cadmo unconnected;
    Cadmo_DataLog record {};
    int16_t position = 0;
    EXPECT_EQ(unconnected.resetDataLog(1), 1);
    EXPECT_EQ(unconnected.getDataLog(1, &record), 1);
    EXPECT_EQ(unconnected.getVcStart(&position), 1);
    EXPECT_EQ(unconnected.setVcStart(3), 1);
    EXPECT_EQ(unconnected.playTone(1, 1, 1), 1);
    EXPECT_EQ(unconnected.setValidationMode(1), 1);
    EXPECT_EQ(unconnected.getErrorQueue(),
        (MessageQueue { line("Cadmo::resetDataLog", 1), line("Cadmo::getDataLog", 1),
            line("Cadmo::getVcStart", 1), line("Cadmo::setVcStart", 1), line("Cadmo::playTone", 1),
            line("Cadmo::setValidationMode", 1) }));
}

TEST_F(CadmoDeviceTest, SimulationAnswersWithoutTheInstrument)
{
    Cadmo simulated;
    ASSERT_EQ(simulated.setIntefaceType(2), 0);
    Cadmo_DataLog record {};
    // The simulated data log reports success but leaves the record as it was, so a caller should
    // not expect fresh values in it. The volume start, in contrast, is remembered by the driver
    // and given back.
    record.values[5] = 99;
    int16_t position = -1;
    EXPECT_EQ(simulated.getDataLog(1, &record), 0);
    EXPECT_EQ(record.values[5], 99);
    EXPECT_EQ(simulated.setVcStart(9), 0);
    EXPECT_EQ(simulated.getVcStart(&position), 0);
    EXPECT_EQ(position, 9);
    EXPECT_EQ(simulated.resetDataLog(1), 0);
    EXPECT_EQ(simulated.playTone(1, 2, 3), 0);
    EXPECT_EQ(simulated.setValidationMode(1), 0);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(CadmoDeviceTest, VcStartTravelsInTheHeaderAndComesBackBounded)
{
    ASSERT_EQ(driver.setVcStart(31), 0);
    const SimFrame set = onlyFrame();
    EXPECT_EQ(set.field(0, 4), 6u);
    // The start position has no data word: its low four bits take the place of the block number
    // and the fifth becomes bit 15, so 31 = 16 + 15 shows as 1 and 15.
    EXPECT_EQ(set.field(4, 4), 15u);
    EXPECT_EQ(set.field(8, 7), 84u);
    EXPECT_EQ(set.field(15, 1), 1u) << "positions above 15 set bit 15";
    EXPECT_EQ(instrument.vcStart, 31u);

    struct Case {
        uint32_t answered;
        int16_t position;
    };
    // Answers outside 0 to 31 are pulled to the nearer end. 0xFFF0 ends at 0 and not at 31,
    // because as a signed 16-bit number it is -16.
    for (const Case c : { Case { 12, 12 }, Case { 31, 31 }, Case { 40, 31 }, Case { 0xFFF0, 0 } }) {
        SCOPED_TRACE(c.answered);
        instrument.vcStart = c.answered;
        int16_t position = -1;
        ASSERT_EQ(driver.getVcStart(&position), 0);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(onlyFrame().field(0, 4), 7u);
    }
}

TEST_F(CadmoDeviceTest, CommandsCarryTheirDataAndPayload)
{
    ASSERT_EQ(driver.playTone(7, 16, 32767), 0);
    SimFrame frame = onlyFrame();
    EXPECT_EQ(frame.field(0, 4), 13u);
    EXPECT_EQ(frame.field(4, 4), 0u);
    EXPECT_EQ(instrument.tone, (std::array<uint32_t, 3> { 7, 16, 32767 }));
    // The tone uses three data words; the fourth, at bit 64, must stay zero.
    EXPECT_EQ(frame.field(64, 16), 0u);

    ASSERT_EQ(driver.setValidationMode(1), 0);
    frame = onlyFrame();
    EXPECT_EQ(frame.field(0, 4), 12u);
    EXPECT_EQ(instrument.validationMode, 1u);

    ASSERT_EQ(driver.resetDataLog(1), 0);
    // Eight bits are read at once, so this also checks that the block number is 0.
    EXPECT_EQ(onlyFrame().field(0, 8), 11u);
    EXPECT_EQ(instrument.dataLogResets, 1);

    // 0x8A is code 81 with its bits reversed, while this driver sends code 84. The command goes
    // out, and the foreign identifier in the answer gives error 10.
    instrument.chipId = 0x8A; // a Halcyra answers
    EXPECT_EQ(driver.resetDataLog(1), 10);
    EXPECT_EQ(driver.getErrorQueue().back(), line("Cadmo::resetDataLog", 10));
}

TEST_F(CadmoDeviceTest, StealthConnectionFollowsTheMeasuredLineVoltage)
{
    struct Case {
        uint8_t measured;
        int16_t connected;
    };
    // Volts are (byte - 128) x 3 / 128; an instrument holds the line between
    // 0.5 V and 2.0 V, both bounds excluded.
    const Case cases[] = { { 128, 0 }, { 149, 0 }, { 150, 1 }, { 170, 1 }, { 213, 1 }, { 214, 0 },
        { 255, 0 }, { 0, 0 } };
    for (const Case c : cases) {
        SCOPED_TRACE(static_cast<int>(c.measured));
        platform::hiproBox().setIoVoltageByte(c.measured);
        EXPECT_EQ(driver.isConnectedStealth(), c.connected);
    }
    Cadmo simulated;
    ASSERT_EQ(simulated.setIntefaceType(2), 0);
    platform::hiproBox().clearCalls();
    // This byte counted as connected above, so the 0 below comes from the simulation. The calls
    // are cleared first so that the count covers only this driver.
    platform::hiproBox().setIoVoltageByte(170);
    EXPECT_EQ(simulated.isConnectedStealth(), 0);
    const std::vector<std::string> calls = platform::hiproBox().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetMeasuredIOVoltageValue()"), 0);
}

TEST_F(CadmoDeviceTest, FitsCheckTheirArgumentsFirst)
{
    Cadmo_Target target {};
    Cadmo_Target2 target2 {};
    const ProgramsMap before = driver.getParams();
    // 2048 is the largest second argument the next test gets accepted, so 2049 is just past it.
    // The following line shows that 24 is refused even with a valid second argument.
    EXPECT_EQ(driver.autoFit(24, 2049, &target), 3);
    EXPECT_EQ(driver.autoFit(24, 5, &target), 3);
    EXPECT_EQ(driver.autoFit(10, 5, nullptr), 3);
    EXPECT_EQ(driver.autoFit2(2049, &target2), 3);
    EXPECT_EQ(driver.autoFit2(0, nullptr), 3);
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { line("Cadmo::autoFit", 3), line("Cadmo::autoFit", 3),
            line("Cadmo::autoFit", 3), line("Cadmo::autoFit2", 3), line("Cadmo::autoFit2", 3) }));
    // Refused fits leave the parameters alone, so a caller can go on with the old settings.
    EXPECT_EQ(driver.getParams(), before);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(CadmoDeviceTest, FitsRunWithoutTheInstrument)
{
    Cadmo unconnected;
    Cadmo_Target target {};
    Cadmo_Target2 target2 {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = target2.sng50[k] = 20.0f;
        target.sng80[k] = target2.sng80[k] = 10.0f;
    }
    EXPECT_EQ(unconnected.autoFit(14, 2048, &target), 0);
    EXPECT_EQ(unconnected.autoFit2(2048, &target2), 0);
    EXPECT_EQ(unconnected.autoFit2(1, &target2), 0);
    EXPECT_EQ(unconnected.getParams().size(), 5u);
    const float *first = unconnected.getFRArray(60);
    // Both calls hand out the same pointer. A caller that needs two responses at once should copy
    // the first before asking for the second.
    EXPECT_EQ(unconnected.getFRArray(70), first);
}

} // namespace
