/*
 * Checks the calls that manage the box itself: parameters, status, EEPROM and RAM access, test
 * mode and closing. Most tests call initBox first, which opens the link and empties the request
 * log, then make a call and compare the exact bytes sent and the values handed back. Requests
 * begin with 166, type, sub-command, a zero and a two-byte length, low byte first, then 167; a
 * payload follows with 168 behind it. Replies are queued by hand where the box has to misbehave.
 */
#include "ferrowfixture.h"

namespace
{

using BoxControlTest = FerrowTest;

TEST_F(BoxControlTest, LevelsTravelInStepsOf957)
{
    initBox();
    // 1300, 900, 500 and 100 go as 136, 94, 52 and 10 and come back as those
    // times 9.57: 1301, 899, 497 and 95.
    const KvParams sent { 3, 1300, 900, 500, 100, 25 };
    EXPECT_EQ(KV_SetParams(&sent), noError);
    // Sending rounds to the nearest step: 1300 / 9.57 is 135.8 and goes as 136. The payload is
    // channel and levels only; the delay of 25 is not sent.
    EXPECT_EQ(requests().back(), (Bytes { 166, 105, 0, 0, 5, 0, 167, 3, 136, 94, 52, 10, 168 }));

    KvParams back {};
    EXPECT_EQ(KV_GetParams(&back), noError);
    EXPECT_EQ(requests().back(), (Bytes { 166, 106, 0, 0, 0, 0, 167 }));
    EXPECT_EQ(back.channel, 3);
    // Reading back drops the fraction: 136 * 9.57 is 1301.52 and becomes 1301.
    EXPECT_EQ(back.level1, 1301);
    EXPECT_EQ(back.level2, 899);
    EXPECT_EQ(back.level3, 497);
    EXPECT_EQ(back.level4, 95);
    EXPECT_EQ(back.preSendDelay, 25);
}

TEST_F(BoxControlTest, LevelsAboveTheLastStepAreSentAsIt)
{
    initBox();
    // 0xFFFF is how a negative level arrives: above the last step as well.
    const KvParams sent { 0, 3000, 2430, 0xFFFF, 0, 0 };
    EXPECT_EQ(KV_SetParams(&sent), noError);
    // The last step is 254. 3000 would need step 313 and is held at 254, while 2430 reaches it by
    // rounding 253.9.
    EXPECT_EQ(simulator.box().parameterBytes(), (Bytes { 0, 254, 254, 254, 0 }));
    KvParams back {};
    EXPECT_EQ(KV_GetParams(&back), noError);
    EXPECT_EQ(back.level1, 2430);
}

TEST_F(BoxControlTest, InitClearsThePreSendDelay)
{
    initBox();
    const KvParams sent { 0, 0, 0, 0, 0, 40 };
    EXPECT_EQ(KV_SetParams(&sent), noError);
    initBox();
    KvParams back {};
    EXPECT_EQ(KV_GetParams(&back), noError);
    EXPECT_EQ(back.preSendDelay, 0);
}

// Status 160 makes the call fail, yet the five data bytes are still converted: 40 * 9.57 is 382.8,
// so level4 is 382.
TEST_F(BoxControlTest, GetParamsFillsTheRecordEvenWhenRefused)
{
    initBox();
    simulator.queueReply({ 166, 106, 160, 0, 5, 0, 167, 1, 10, 20, 30, 40, 168 });
    KvParams back {};
    EXPECT_EQ(KV_GetParams(&back), errKVTaskFailure);
    EXPECT_EQ(back.channel, 1);
    EXPECT_EQ(back.level1, 95);
    EXPECT_EQ(back.level2, 191);
    EXPECT_EQ(back.level3, 287);
    EXPECT_EQ(back.level4, 382);
}

// The second request reads 16 bytes from EEPROM address 0, four words. Word 0, the mark, has no
// place in the record; words 1 to 3 do.
TEST_F(BoxControlTest, StatusJoinsTheStatusReplyAndTheEepromHeader)
{
    simulator.box().setSecondStatus(9);
    simulator.box().setEepromHeader(0xDEADBEEF, 0x11223344, 0x55667788, 0x00010203);
    initBox();
    KvStatus status {};
    EXPECT_EQ(KV_GetStatus(&status), noError);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[0], (Bytes { 166, 101, 0, 0, 0, 0, 167 }));
    EXPECT_EQ(requests()[1], (Bytes { 166, 107, 0, 0, 4, 0, 167, 0, 0, 16, 0, 168 }));
    EXPECT_EQ(status.mode, 65u);
    EXPECT_EQ(status.secondStatus, 9u);
    EXPECT_EQ(status.eepromWord1, 0x11223344u);
    EXPECT_EQ(status.eepromWord2, 0x55667788u);
    EXPECT_EQ(status.appVersion, 0x00010203u);
}

// The three-byte reply is too short for a header, so the first query times out. That error is
// returned even though the header read after it succeeds.
TEST_F(BoxControlTest, StatusReportsAFailedQueryAndStillReadsTheHeader)
{
    simulator.box().setEepromHeader(0xDEADBEEF, 1, 2, 3);
    initBox();
    KV_SetDebugFlags(1);
    simulator.queueReply({ 166, 101, 0 });
    KvStatus status {};
    EXPECT_EQ(KV_GetStatus(&status), errKVCommTimeout);
    EXPECT_EQ(status.appVersion, 3u);
    // The trace calls this function KV_Status, not KV_GetStatus; the expected text must keep that
    // name.
    EXPECT_TRUE(saw("- > KV_Status"));
    EXPECT_TRUE(saw("- - < KV_ReadEEPROM  (returned noError)"));
}

TEST_F(BoxControlTest, MemoryRequestsCarryAddressCountAndData)
{
    initBox();
    const Bytes data { 0xA1, 0xB2, 0xC3 };
    EXPECT_EQ(KV_WriteEEPROM(0x0123, 3, data.data()), noError);
    EXPECT_EQ(KV_WriteRAM(0x0456, 3, data.data()), noError);
    Bytes eeprom(3), ram(3);
    EXPECT_EQ(KV_ReadEEPROM(0x0123, 3, eeprom.data()), noError);
    EXPECT_EQ(KV_ReadRAM(0x0456, 3, ram.data()), noError);
    // Address and count both go low byte first, so 0x0123 is sent as 0x23, 0x01. A write's length
    // of 7 is two address bytes, two count bytes and three data bytes.
    EXPECT_EQ(requests(),
        (std::vector<Bytes> {
            { 166, 108, 0, 0, 7, 0, 167, 0x23, 0x01, 3, 0, 0xA1, 0xB2, 0xC3, 168 },
            { 166, 110, 0, 0, 7, 0, 167, 0x56, 0x04, 3, 0, 0xA1, 0xB2, 0xC3, 168 },
            { 166, 107, 0, 0, 4, 0, 167, 0x23, 0x01, 3, 0, 168 },
            { 166, 109, 0, 0, 4, 0, 167, 0x56, 0x04, 3, 0, 168 },
        }));
    EXPECT_EQ(eeprom, data);
    EXPECT_EQ(ram, data);
}

TEST_F(BoxControlTest, EepromIsWrittenOnlyToABoxThatHasIdentifiedItself)
{
    // The status query of KV_Init gets no proper answer: the peer is unknown.
    simulator.queueReply({ 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55 });
    EXPECT_EQ(KV_Init(), errKVBadData);
    simulator.clearRequests();

    simulator.setSilent(true);
    const Bytes data { 7 };
    EXPECT_EQ(KV_WriteEEPROM(0, 1, data.data()), errKVCommTimeout);
    // Only the status query went out: without an answer to it the write is never sent.
    EXPECT_EQ(requests(), (std::vector<Bytes> { { 166, 101, 0, 0, 0, 0, 167 } }));
    EXPECT_EQ(simulator.box().eeprom()[0], 0xFF);

    simulator.setSilent(false);
    simulator.clearRequests();
    EXPECT_EQ(KV_WriteEEPROM(0, 1, data.data()), noError);
    EXPECT_EQ(KV_WriteEEPROM(1, 1, data.data()), noError);
    // Two writes but one query: once the box has answered, the second write goes straight out.
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests()[0], frame(101, 0));
    EXPECT_EQ(requests()[1], frame(108, 0, { 0, 0, 1, 0, 7 }));
    EXPECT_EQ(requests()[2], frame(108, 0, { 1, 0, 1, 0, 7 }));
    EXPECT_EQ(simulator.box().eeprom()[0], 7);
}

TEST_F(BoxControlTest, TestModeIsABareRequest)
{
    initBox();
    EXPECT_EQ(KV_TestMode(), noError);
    EXPECT_EQ(requests().back(), (Bytes { 166, 111, 0, 0, 0, 0, 167 }));
    EXPECT_TRUE(simulator.box().inTestMode());
}

TEST_F(BoxControlTest, QueryGivesModeAndSecondStatus)
{
    simulator.box().setSecondStatus(0x21);
    initBox();
    char mode = 0, second = 0;
    EXPECT_EQ(KV_Query(&mode, &second), noError);
    EXPECT_EQ(mode, 'A');
    EXPECT_EQ(second, 0x21);
}

TEST_F(BoxControlTest, CloseEndsTheLink)
{
    initBox();
    // Three stray bytes put something in the port for KV_Close to drop.
    simulator.send({ 166, 111, 0 });
    ASSERT_EQ(simulator.waitingAtPort(), 3u);
    EXPECT_EQ(KV_Close(), noError);
    EXPECT_EQ(simulator.waitingAtPort(), 0u) << "what the box sent unread is dropped";
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
    // The log is still empty after KV_TestMode: on a closed link the call times out without
    // sending. Closing again is no error.
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(KV_Close(), noError);
}

} // namespace
