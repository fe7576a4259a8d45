/*
 * Reads two stored areas of the simulated left instrument over Hipro, the manufacturing words and
 * the data log, and checks their decoding and their sums. A test changes the instrument's words,
 * renews the sum where it is meant to hold, and then calls verifyManufacturingArea or
 * readDatalogPages. A wrong sum gives 6 in both, but it keeps the manufacturing words out of the
 * configuration, whereas the data log record is filled all the same. In the log, the events start
 * at slot 4 and slot 504 holds the sum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/velion8/velion8exchanges.h"
#include "drivers/velion8/velion8manufacturing.h"
#include "velion8fixture.h"

namespace
{

class Velion8ManufacturingTest : public Velion8Test
{
protected:
    void SetUp() override
    {
        Velion8Test::SetUp();
        left.manufacturing
            = { 0xAB07, 0x3512, 23, 0x1234, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xFFFF, 0, 0 };
        // Has to follow the assignment above, because the sum in word 15 is taken over the other
        // words.
        left.writeManufacturingChecksum();
        open(drivercommon::typeHipro);
    }
};

TEST_F(Velion8ManufacturingTest, TheDetectAreaIsDecodedCheckedAndCopied)
{
    ASSERT_EQ(velion8::verifyManufacturingArea(), 0);
    // Sixteen words arrive in four frames of four words.
    EXPECT_EQ(frames().size(), 4u);
    const Generic_Detect_data &d = ear().detect;
    EXPECT_EQ(d.MANF_ID, 7) << "the high byte of word 0 is not used";
    EXPECT_EQ(d.AlgVer_Minor, 0x12);
    EXPECT_EQ(d.AlgVer_Major, 5);
    EXPECT_EQ(ear().language, velion8::Turkish);
    EXPECT_EQ(d.Platform_ID, 23);
    EXPECT_EQ(d.reserved1, 0x1234);
    EXPECT_EQ(d.MANF_reserve_1, 11);
    EXPECT_EQ(d.MANF_reserve_8, 18);
    EXPECT_EQ(d.MANF_reserve_9, 19);
    EXPECT_EQ(d.MANF_reserve_10, 65535);
    EXPECT_EQ(d.reserved2, 0);
    // Word 0 counts as 7, not as 0xAB07. The full sum is 83946, and 16 bits keep 83946 - 65536 =
    // 18410.
    const uint16_t sum = static_cast<uint16_t>(
        7 + 0x3512 + 23 + 0x1234 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 0xFFFF);
    EXPECT_EQ(velion8::manufacturingChecksum(), sum);
    EXPECT_EQ(static_cast<uint16_t>(d.reserved3), sum);

    const Velion8_Config &config = ear().config;
    EXPECT_EQ(config.MANF_ID, 7);
    EXPECT_EQ(config.reserved1, 0x1234);
    EXPECT_EQ(config.MANF_reserve_1, 11);
    EXPECT_EQ(config.MANF_reserve_10, 65535);
}

TEST_F(Velion8ManufacturingTest, AWrongSumLeavesTheConfigurationAlone)
{
    left.manufacturing[15] = static_cast<uint16_t>(left.manufacturing[15] + 1);
    ear().config.MANF_ID = 99;
    EXPECT_EQ(velion8::verifyManufacturingArea(), 6);
    // The detect record is filled even when the sum is wrong; the copy into the configuration
    // depends on the sum being right.
    EXPECT_EQ(ear().detect.MANF_ID, 7);
    EXPECT_EQ(ear().config.MANF_ID, 99);
    EXPECT_EQ(ear().config.MANF_reserve_1, 0);

    platform::instrumentSimulator().setResponder(0, {});
    EXPECT_EQ(velion8::verifyManufacturingArea(), 2) << "nothing came back";
}

TEST_F(Velion8ManufacturingTest, SimulationReadsNothing)
{
    velion8::state().selectedInterface = drivercommon::typeSimulation;
    EXPECT_EQ(velion8::verifyManufacturingArea(), 0);
    EXPECT_EQ(velion8::readDatalogPages(), 0);
    EXPECT_TRUE(frames().empty());
}

TEST_F(Velion8ManufacturingTest, TheDataLogComesInFiveLongFramesWithItsSum)
{
    left.datalog[2] = 3;
    left.writeDatalogChecksum();
    EXPECT_EQ(left.datalog[504], 3u) << "EventNum 3 alone";
    // Slot 503 is the last event, here at the 24-bit maximum. 3 + 16777215 is 16777218, of which
    // 24 bits keep 2.
    left.datalog[503] = 0xFFFFFF;
    left.writeDatalogChecksum();
    EXPECT_EQ(left.datalog[504], 2u);
    ASSERT_EQ(velion8::readDatalogPages(), 0);

    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 5u);
    for (int page = 0; page < 5; ++page) {
        // Five pages of 101 slots make 505: 504 slots of data and the sum.
        EXPECT_EQ(sent[page].bitCount, 2440);
        EXPECT_EQ(sent[page].bytes.size(), 305u);
        // Page 3 gives 0xA0 | 8 | 4 = 0xAC, and page 4 gives 0xA2.
        EXPECT_EQ(sent[page].bytes[0], 0xA0 | (page & 1) << 3 | (page & 2) << 1 | (page & 4) >> 1)
            << "command 5 and the page, least significant bit first";
        EXPECT_EQ(sent[page].bytes[1], 0xBA) << "code 93";
    }
    const std::vector<std::string> calls = platform::hiproBox().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetDSDComSpecExt(5,0,0,0,1,1,1,1,2440,100)"),
        calls.end());
    const Velion8_DataLog &log = ear().dataLog;
    EXPECT_EQ(log.EventNum, 3);
    EXPECT_EQ(log.Events[499].EventStatus, 16777215);
    EXPECT_EQ(velion8::state().datalog.receivedChecksum, 2u);
    EXPECT_EQ(velion8::datalogChecksum(), 2u) << "the sum is cut to 24 bits";
}

TEST_F(Velion8ManufacturingTest, AWrongDataLogSumStillFillsTheRecord)
{
    // With slot k holding k, event e has to read back as e + 4, so a shifted slot shows at once.
    for (int k = 0; k < 504; ++k)
        left.datalog[k] = static_cast<uint32_t>(k);
    left.writeDatalogChecksum();
    left.datalog[504] += 1;
    EXPECT_EQ(velion8::readDatalogPages(), 6);
    EXPECT_EQ(ear().dataLog.DateCode, 0);
    EXPECT_EQ(ear().dataLog.EventPtr, 3);
    EXPECT_EQ(ear().dataLog.Events[96].EventStatus, 100) << "the last slot of frame 0";
    EXPECT_EQ(ear().dataLog.Events[97].EventStatus, 101) << "the first slot of frame 1";
    EXPECT_EQ(ear().dataLog.Events[499].EventStatus, 503);
}

// A page that does not come back keeps the record's values of the last read and
// counts as 0 in the sum.
TEST_F(Velion8ManufacturingTest, AFailedPageKeepsThePreviousValues)
{
    for (int k = 0; k < 504; ++k)
        left.datalog[k] = 1;
    left.writeDatalogChecksum();
    ASSERT_EQ(velion8::readDatalogPages(), 0);

    for (int k = 0; k < 504; ++k)
        left.datalog[k] = 2;
    left.writeDatalogChecksum();
    left.silentDatalogPage = 2;
    // The stored sum is 504 * 2 = 1008. Without the 101 slots of page 2 the driver adds up 806,
    // hence the 6.
    EXPECT_EQ(velion8::readDatalogPages(), 6);
    EXPECT_EQ(left.datalogPages.size(), 10u) << "every page is asked for";
    // Page 2 covers slots 202 to 302, which are events 198 to 298; events 197 and 299 are its
    // neighbours on pages 1 and 3.
    EXPECT_EQ(ear().dataLog.Events[197].EventStatus, 2);
    EXPECT_EQ(ear().dataLog.Events[198].EventStatus, 1) << "frame 2 as read before";
    EXPECT_EQ(ear().dataLog.Events[299].EventStatus, 2);

    for (int k = 202; k < 303; ++k)
        left.datalog[k] = 0;
    left.writeDatalogChecksum();
    // The stored sum is now 806, just what the four answering pages add up to, so the read returns
    // 0 while page 2 stays silent.
    EXPECT_EQ(velion8::readDatalogPages(), 0) << "page 2 holds only zeros";

    left.silentDatalogPage = 4;
    // Page 4 also carries the sum in slot 504. The other pages add up to 606, and the sum kept
    // from the read before is 806.
    EXPECT_EQ(velion8::readDatalogPages(), 6) << "the sum of four pages against the old sum slot";
}

} // namespace
