/*
 * Checks the Pontix functions against a simulated HID programmer: how messages are split into
 * 64-byte reports, how reply reports are joined and checked, and what each failure returns. The
 * fixture offers no converter, so Pontix_Init finds the HID device. Tests script reply reports,
 * which the fake releases once the end report of a message is written, and then inspect hidWrites
 * and hidReadTimeouts. Ordinary transfers need an accepted timing first, which setTiming()
 * provides.
 */
#include "interfaces/pontix/pontix.h"

#include <functional>

#include <gtest/gtest.h>

#include "fakepontixusb.h"
#include "platform/clock.h"

namespace
{

// Both words go high byte first after the status: timingReport(0, 1, 500) carries 0, 0, 1, 0x01,
// 0xF4.
Bytes timingReport(uint8_t status, uint16_t first, uint16_t b)
{
    return FakePontixUsb::report(
        { status, uint8_t(first >> 8), uint8_t(first), uint8_t(b >> 8), uint8_t(b) });
}

// The start of a report as written. Message reports count up from 0, 0; a third byte of 0xFF marks
// the end report.
Bytes header(uint8_t third, uint8_t fourth)
{
    return { 0x3F, 0x3E, third, fourth };
}

class PontixHidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPontixUsb(&usb);
        platform::setClock(&clock);
        // Has to be set before Pontix_Init, which otherwise finds no programmer.
        usb.hidPresent = true;
        ASSERT_EQ(Pontix_Init(), 0);
    }
    void TearDown() override
    {
        Pontix_Close();
        setPontixUsb(nullptr);
        platform::setClock(nullptr);
    }
    void setTiming(uint16_t b, int mode = 0)
    {
        // The first word only has to be valid here; b is the value that later transfers carry. The
        // writes are cleared so that a test's first write is its own message.
        usb.hidReports.push_back(timingReport(0, 1, b));
        ASSERT_EQ(Pontix_GetTiming(mode), 0);
        usb.hidWrites.clear();
    }

    FakePontixUsb usb;
    platform::ManualClock clock;
};

TEST_F(PontixHidTest, TransfersNeedTheTimingFirst)
{
    EXPECT_EQ(Pontix_FirmwareVersion(), 4);
    EXPECT_EQ(Pontix_is_initialized(), 1);
    uint8_t data[10] = {};
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 520);
    EXPECT_TRUE(usb.hidWrites.empty()) << "nothing is sent";
    // The timing call itself accepts 19, but the transfer refuses it; 20 is the lowest value that
    // works.
    setTiming(19);
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 520);
    setTiming(20);
    // A status byte and ten data bytes, the full reply to an 80-bit transfer.
    usb.hidReports.push_back(FakePontixUsb::report(Bytes(11, 0)));
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 0);
}

TEST_F(PontixHidTest, TimingReplyChecks)
{
    struct Case {
        Bytes report;
        int result;
    };
    // The checks run from the status to the words: the first word must lie in 1 to 1000, the
    // second in 1 to 18000. The ten zero bytes lack the 0x3F that starts a reply report. The last
    // case has both words at their upper limit.
    const Case cases[] = {
        { timingReport(1, 1, 500), 500 },
        { Bytes(10, 0), 501 },
        { timingReport(0, 0, 500), 502 },
        { timingReport(0, 1001, 500), 502 },
        { timingReport(0, 1, 0), 503 },
        { timingReport(0, 1, 18001), 503 },
        { timingReport(0, 1000, 18000), 0 },
    };
    for (const Case &c : cases) {
        usb.hidReports.push_back(c.report);
        EXPECT_EQ(Pontix_GetTiming(1), c.result);
    }
    EXPECT_EQ(Pontix_GetTiming(1), 501) << "no reply at all";
    EXPECT_EQ(usb.hidReadTimeouts.back(), 1000);
    // The query: command 0x4D33 and the channel, then the end report.
    const Bytes &query = usb.hidWrites[usb.hidWrites.size() - 2];
    EXPECT_EQ(
        Bytes(query.begin(), query.begin() + 8), (Bytes { 0x3F, 0x3E, 0, 0, 0x4D, 0x33, 0, 1 }));
}

TEST_F(PontixHidTest, ModeThreeDerivesTheOtherWordsAndConfiguresTheProgrammer)
{
    setTiming(1000, 3);
    // Asked a second time because setTiming() has cleared the writes of the first. No reply is
    // scripted for the configuration, so the call has to succeed without one.
    usb.hidReports.push_back(timingReport(0, 1, 1000));
    ASSERT_EQ(Pontix_GetTiming(3), 0);
    // Query (2 reports), then the configuration: 40 bytes in one report and the end.
    ASSERT_EQ(usb.hidWrites.size(), 4u);
    const Bytes &configuration = usb.hidWrites[2];
    EXPECT_EQ(Bytes(configuration.begin(), configuration.begin() + 10),
        (Bytes { 0x3F, 0x3E, 0, 0, 0x4D, 0x37, 0, 3, 0, 0 }));
    // The message starts at byte 4 of the report, so its 40 bytes end at byte 43, and the last two
    // words are bytes 40 to 43.
    EXPECT_EQ(Bytes(configuration.begin() + 40, configuration.begin() + 44),
        (Bytes { 0x00, 0x14, 0x00, 0xC8 }))
        << "the last two values, 20 and 200";
    usb.hidWrites.clear();
    usb.hidReports.push_back(FakePontixUsb::report(Bytes(3, 0)));
    const uint8_t send[2] = { 0xAA, 0xBB };
    ASSERT_EQ(Pontix_ReadWrite(1, 16, send, nullptr), 0);
    // After the command 0x4D34 come the channel, the byte count twice, the three timing words and
    // the data, each word high byte first. In mode 3 the words differ; the mode 0 tests see the
    // same value three times.
    EXPECT_EQ(Bytes(usb.hidWrites[0].begin() + 4, usb.hidWrites[0].begin() + 20),
        (Bytes { 0x4D, 0x34, 0, 1, 0, 2, 0, 2, 0x03, 0xE8, 0x03, 0x70, 0x04, 0x56, 0xAA, 0xBB }))
        << "W1 1000, W2 880, W3 1110";
}

TEST_F(PontixHidTest, FiftyDataBytesGoOutAsTwoReportsAndTheEndReport)
{
    setTiming(100);
    Bytes send(50);
    for (int i = 0; i < 50; ++i)
        send[i] = uint8_t(i);
    usb.hidReports.push_back(FakePontixUsb::report(Bytes(51, 0)));
    // 14 bytes of command and parameters plus 50 of data make 64. A report holds 60 after its 4
    // header bytes, so the first takes data bytes 0 to 45 and the second the remaining four,
    // filled up with zeros.
    ASSERT_EQ(Pontix_ReadWrite(0, 400, send.data(), nullptr), 0);
    ASSERT_EQ(usb.hidWrites.size(), 3u);
    for (const Bytes &report : usb.hidWrites)
        EXPECT_EQ(report.size(), 64u);
    EXPECT_EQ(Bytes(usb.hidWrites[0].begin(), usb.hidWrites[0].begin() + 18),
        (Bytes { 0x3F, 0x3E, 0, 0, 0x4D, 0x34, 0, 0, 0, 50, 0, 50, 0, 100, 0, 100, 0, 100 }));
    EXPECT_EQ(usb.hidWrites[0][63], 45) << "data byte 45 closes the first report";
    EXPECT_EQ(Bytes(usb.hidWrites[1].begin(), usb.hidWrites[1].begin() + 10),
        (Bytes { 0x3F, 0x3E, 0, 1, 46, 47, 48, 49, 0, 0 }));
    EXPECT_EQ(Bytes(usb.hidWrites[2].begin(), usb.hidWrites[2].begin() + 4), header(0xFF, 0xFF));
    EXPECT_EQ(Bytes(usb.hidWrites[2].begin() + 4, usb.hidWrites[2].end()),
        Bytes(usb.hidWrites[1].begin() + 4, usb.hidWrites[1].end()))
        << "the end report repeats the last message report";
}

TEST_F(PontixHidTest, ReplyStreamIsJoinedAndChecked)
{
    setTiming(100);
    const uint8_t send[10] = {};
    uint8_t receive[10] = {};
    // The status comes once, at the start of the stream: 5 bytes and then 6 make the 11 that ten
    // data bytes need.
    usb.hidReports = { FakePontixUsb::report({ 0, 1, 2, 3, 4 }),
        FakePontixUsb::report({ 5, 6, 7, 8, 9, 10 }) };
    ASSERT_EQ(Pontix_ReadWrite(0, 80, send, receive), 0);
    EXPECT_EQ(Bytes(receive, receive + 10), (Bytes { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    EXPECT_EQ(usb.hidReadTimeouts.back(), 4000);

    struct Case {
        std::deque<Bytes> reports;
        int result;
    };
    // In order: no report at all, a non-zero status, an empty report in the middle of a reply, and
    // a reply that stops after 3 of its 11 bytes.
    const Case cases[] = {
        { {}, 530 },
        { { FakePontixUsb::report({ 7, 1, 2 }) }, 540 },
        { { FakePontixUsb::report({ 0, 1, 2 }), FakePontixUsb::report({}) }, 550 },
        { { FakePontixUsb::report({ 0, 1, 2 }) }, 530 },
    };
    for (const Case &c : cases) {
        usb.hidReports = c.reports;
        uint8_t untouched[10] = { 0xEE };
        EXPECT_EQ(Pontix_ReadWrite(0, 80, send, untouched), c.result);
        // The caller's buffer is left alone when a reply fails, even if some of its data had
        // already arrived.
        EXPECT_EQ(untouched[0], 0xEE);
    }

    // A report may not announce more than it holds.
    usb.hidReports = { FakePontixUsb::report(200, Bytes(62, 0)) };
    uint8_t large[70] = {};
    EXPECT_EQ(Pontix_ReadWrite(0, 70 * 8, Bytes(70).data(), large), 530);
    EXPECT_EQ(Pontix_ReadWrite(0, 1011 * 8, Bytes(1011).data(), nullptr), 140);
}

// The programmer answers after the library has stopped waiting. Its late
// report looks like the reply to the next request: it is waited for and dropped
// before that request goes out, so the next transfer reads its own reply.
TEST_F(PontixHidTest, ALateReplyIsNeverTakenForTheNextTransfersData)
{
    struct Case {
        const char *name;
        std::function<int()> first; // the request answered late
        // Each delay exceeds its request's own time-out (4000 ms for a transfer, 1000 for timing,
        // 2000 for I2C) by at most 1000 ms, so the late report falls within the 2000 ms watch.
        int delayMs; // past its time-out
        Bytes lateReport;
        int failure;
    };
    const uint8_t send[2] = { 0x12, 0x34 };
    const Case cases[] = {
        { "transfer", [&] { return Pontix_ReadWrite(0, 16, send, nullptr); }, 5000,
            FakePontixUsb::report({ 0, 0xAA, 0xAA }), 530 },
        { "timing", [] { return Pontix_GetTiming(0); }, 1500, timingReport(0, 1, 100), 501 },
        { "I2C", [&] { return Pontix_ReadWriteI2C(0x50, 2, 2, send, nullptr, 100000, 0); }, 2500,
            FakePontixUsb::report({ 0, 0xAA, 0xAA }), 530 },
    };
    // Needed once only: the late timing request does not undo it, and the transfer after it still
    // carries 100.
    setTiming(100);
    for (const Case &c : cases) {
        usb.replyDelayMs = c.delayMs;
        usb.hidReports.push_back(c.lateReport);
        EXPECT_EQ(c.first(), c.failure) << c.name;
        usb.replyDelayMs = 0;
        // This report waits for the next end report, so it cannot be dropped along with the late
        // one.
        usb.hidReports.push_back(FakePontixUsb::report({ 0, 0x55, 0x66 }));
        usb.hidWrites.clear();
        usb.hidReadTimeouts.clear();
        uint8_t receive[2] = {};
        ASSERT_EQ(Pontix_ReadWrite(0, 16, send, receive), 0) << c.name;
        EXPECT_EQ(Bytes(receive, receive + 2), (Bytes { 0x55, 0x66 })) << c.name;
        // One transfer message and its end report go out.
        ASSERT_EQ(usb.hidWrites.size(), 2u) << c.name;
        EXPECT_EQ(Bytes(usb.hidWrites[0].begin(), usb.hidWrites[0].begin() + 20),
            (Bytes { 0x3F, 0x3E, 0, 0, 0x4D, 0x34, 0, 0, 0, 2, 0, 2, 0, 100, 0, 100, 0, 100, 0x12,
                0x34 }))
            << c.name;
        // The rest of the 2000 ms watch for the late report, 50 ms of quiet,
        // then the transfer's own reply.
        EXPECT_EQ(usb.hidReadTimeouts, (std::vector<int> { 2000, 50, 4000 })) << c.name;
    }
}

// A programmer that is always late gives failures, never another request's data.
TEST_F(PontixHidTest, AProgrammerThatIsAlwaysLateNeverGivesData)
{
    setTiming(100);
    usb.replyDelayMs = 5000;
    const uint8_t send[2] = {};
    for (uint8_t mark : { 0x01, 0x02, 0x03 }) {
        // Arrives 1000 ms after the 4000 ms read has given up, and is dropped at the start of the
        // next round.
        usb.hidReports.push_back(FakePontixUsb::report({ 0, mark, mark }));
        uint8_t untouched[2] = { 0xEE, 0xEE };
        EXPECT_EQ(Pontix_ReadWrite(0, 16, send, untouched), 530) << int(mark);
        EXPECT_EQ(untouched[0], 0xEE) << int(mark);
    }
}

TEST_F(PontixHidTest, I2CTransfers)
{
    uint8_t data[4] = { 1, 2, 3, 4 };
    // Speeds from 400 to 400000 are accepted; one step outside either limit gives 2 and sends
    // nothing.
    EXPECT_EQ(Pontix_ReadWriteI2C(0x50, 2, 2, data, data, 399, 0), 2);
    EXPECT_EQ(Pontix_ReadWriteI2C(0x50, 2, 2, data, data, 400001, 0), 2);
    EXPECT_TRUE(usb.hidWrites.empty());
    usb.hidReports.push_back(FakePontixUsb::report({ 0, 0x11, 0x22 }));
    uint8_t receive[2] = {};
    // No timing was read in this test: unlike Pontix_ReadWrite, I2C does not need it. The speed
    // 100000 goes out as the word 200, after the word 0x1234 and before the two data bytes.
    ASSERT_EQ(Pontix_ReadWriteI2C(0x50, 2, 2, data, receive, 100000, 0x1234), 0);
    EXPECT_EQ(Bytes(usb.hidWrites[0].begin() + 4, usb.hidWrites[0].begin() + 18),
        (Bytes { 0x4D, 0x35, 0, 0x50, 0, 2, 0, 2, 0x12, 0x34, 0, 200, 1, 2 }));
    EXPECT_EQ(Bytes(receive, receive + 2), (Bytes { 0x11, 0x22 }));
    EXPECT_EQ(usb.hidReadTimeouts.back(), 2000);

    // Succeeds although no reply is scripted. Its end report has 0x00 as the fourth byte, where a
    // transfer's has 0xFF.
    EXPECT_EQ(Pontix_PlayTone(1, 2, 3, 4, 5, 6), 0);
    const Bytes &tone = usb.hidWrites[usb.hidWrites.size() - 2];
    EXPECT_EQ(Bytes(tone.begin(), tone.begin() + 18),
        (Bytes { 0x3F, 0x3E, 0, 0, 0x4D, 0x36, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6 }));
    EXPECT_EQ(
        Bytes(usb.hidWrites.back().begin(), usb.hidWrites.back().begin() + 4), header(0xFF, 0x00));

    // Closing also shuts down the HID layer, once. After that the I2C call returns 1.
    EXPECT_EQ(Pontix_Close(), 0);
    EXPECT_EQ(usb.hidExits, 1);
    EXPECT_EQ(Pontix_FirmwareVersion(), 0);
    EXPECT_EQ(Pontix_is_initialized(), 0);
    EXPECT_EQ(Pontix_ReadWriteI2C(0x50, 2, 2, data, data, 100000, 0), 1) << "HID variant only";
}

} // namespace
