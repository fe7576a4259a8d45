/*
 * Checks the Pontix functions against programmers behind simulated FTDI converters: the search,
 * the frames sent, the results returned and the handling of late replies. The fixture installs the
 * fake USB layer and a manual clock, and openProgrammer() brings the library to an initialised
 * state with empty records. A test then queues a reply, calls the library and compares the bytes
 * in ftdiWrites or the order in the log. The library's state belongs to the process, so each
 * fixture test ends by closing it.
 */
#include "interfaces/pontix/pontix.h"

#include <gtest/gtest.h>

#include "fakepontixusb.h"
#include "interfaces/pontix/pontixlibrary.h"
#include "platform/clock.h"

namespace
{

// A programmer has to give exactly this answer to be accepted. The two firmware answers below
// differ in the last character, which the tests see as version 1 for '0' and version 2 for '2'.
const Bytes identity = { 0x07, 'P', 'X', 'U', 'S', 'B', '-', '0', '1' };
const Bytes shortFirmware = { 0, '0', '0', '0', '0', '0', '0', '0', '0' };
const Bytes longFirmware = { 0, '0', '0', '0', '0', '0', '0', '0', '2' };

// Timing reply with the 24-bit count f in bytes 2 to 4.
Bytes timingReply(uint32_t f)
{
    return { 0, 0, uint8_t(f >> 16), uint8_t(f >> 8), uint8_t(f), 0, 0, 0 };
}

class PontixFtdiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPontixUsb(&usb);
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        // Close while the fake is still installed, so that the call reaches it and no open handle
        // is carried into the next test.
        Pontix_Close();
        setPontixUsb(nullptr);
        platform::setClock(nullptr);
    }
    // One good programmer behind a converter, found and initialised.
    void openProgrammer(const Bytes &firmware)
    {
        // The first write sends both replies on their way, but the fake gives one per read: the
        // identity request reads the first and the firmware request finds the second waiting.
        usb.ftdi = { { 0x04036001, 0, false, { identity, firmware } } };
        ASSERT_EQ(Pontix_Init(), 0);
        // Drop what the search recorded, so that tests see only their own traffic.
        usb.ftdiWrites.clear();
        usb.log.clear();
    }
    void queue(const Bytes &reply) { usb.ftdi[0].replies.push_back(reply); }
    // The timing that the frames carry is the process's own until read anew.
    void readTiming(uint32_t f)
    {
        queue(timingReply(f));
        ASSERT_EQ(Pontix_GetTiming(0), 0);
    }

    FakePontixUsb usb;
    platform::ManualClock clock;
};

TEST_F(PontixFtdiTest, SearchPassesOverDevicesThatDoNotQualifyOrAnswerWrongly)
{
    usb.ftdi = {
        { 0x12345678, 0, false, {} }, // another maker's converter
        { 0x04036001, PontixUsb::deviceOpen, false, {} }, // held by another process
        { 0xFD590001, 0, true, {} }, // cannot be opened
        { 0x04036001, 0, false, { Bytes(9, 0) } }, // another identity
        { 0xFD590001, 0, false, { identity, shortFirmware } },
    };
    ASSERT_EQ(Pontix_Init(), 0);
    // Devices 0 and 1 are never opened. Device 2 fails to open, so it has neither a time-out nor a
    // close; device 3 is asked once and closed; device 4 gets two exchanges, each setting its
    // time-outs.
    EXPECT_EQ(usb.log,
        (std::vector<std::string> { "open 2", "open 3", "timeouts 1000/1000", "close 3", "open 4",
            "timeouts 1000/1000", "timeouts 1000/1000" }));
    EXPECT_EQ(usb.ftdiWrites,
        (std::vector<Bytes> { { 0x05, 0x07, 0x00, 0x00, 0x08 }, { 0x05, 0x07, 0x00, 0x00, 0x08 },
            { 0x05, 0x01, 0x00, 0x00, 0x08 } }));
    EXPECT_EQ(Pontix_FirmwareVersion(), 1);
    EXPECT_EQ(Pontix_is_initialized(), 1);
    EXPECT_EQ(clock.sleptMs(), 60u) << "20 ms before each of the three writes";
    EXPECT_EQ(Pontix_Init(), 0) << "an answering programmer is kept";
    EXPECT_EQ(Pontix_DllMajorVersion(), 20150006);
    EXPECT_EQ(Pontix_DllMinorVersion(), 29123005);
}

TEST_F(PontixFtdiTest, FirmwareAnswerSelectsTheFrameKind)
{
    openProgrammer(longFirmware);
    EXPECT_EQ(Pontix_FirmwareVersion(), 2);
    EXPECT_EQ(Pontix_Close(), 0);
    EXPECT_EQ(Pontix_FirmwareVersion(), 0);
    EXPECT_EQ(Pontix_is_initialized(), 0);
}

// Until the first Pontix_Init has searched, the library knows of no programmer.
TEST(PontixLibraryTest, NoFirmwareIsKnownBeforeTheFirstInit)
{
    // No fake is installed here, so these calls must answer without a search. The second one reads
    // the process-wide library, which fixture tests leave closed.
    EXPECT_EQ(PontixLibrary().firmwareVersion(), 0);
    EXPECT_EQ(Pontix_FirmwareVersion(), 0);
}

TEST_F(PontixFtdiTest, NoProgrammerAtAll)
{
    EXPECT_EQ(Pontix_Init(), 1);
    EXPECT_EQ(Pontix_FirmwareVersion(), 0);
    // With no converter listed the search goes on to the HID device. The log is decimal: 8263:2180
    // is 0x2047:0x0884.
    EXPECT_EQ(usb.log, std::vector<std::string> { "hid open 8263:2180" });
    uint8_t data[10] = {};
    EXPECT_EQ(Pontix_GetTiming(0), 120);
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 140);
}

TEST_F(PontixFtdiTest, TimingCountGivesTheThreeTimingValues)
{
    struct Case {
        // Bit 0 of the mode goes into the request and bit 1 picks the second set of values. For
        // 4800 the base is 300 or 80: 600, 1500, 900 are 2, 5 and 3 times 300, and 160, 880, 480
        // are 2, 11 and 6 times 80. Mode 0x10003 shows that the high bit changes nothing.
        int mode;
        Bytes timing;
    };
    // f = 4800: T = 600, 1500, 900 (f / 16) or 160, 880, 480 (f / 60), low byte first.
    const Case cases[] = {
        { 0, { 0x58, 0x02, 0xDC, 0x05, 0x84, 0x03 } },
        { 1, { 0x58, 0x02, 0xDC, 0x05, 0x84, 0x03 } },
        { 2, { 0xA0, 0x00, 0x70, 0x03, 0xE0, 0x01 } },
        { 0x10003, { 0xA0, 0x00, 0x70, 0x03, 0xE0, 0x01 } },
    };
    openProgrammer(shortFirmware);
    for (const Case &c : cases) {
        queue(timingReply(4800));
        ASSERT_EQ(Pontix_GetTiming(c.mode), 0) << c.mode;
        queue(Bytes(2, 0));
        const uint8_t data[1] = { 0x5A };
        // The timing values become visible only in a transfer frame, so one byte is sent; its
        // frame is the last write and the timing request the one before.
        Pontix_ReadWrite(1, 8, data, nullptr);
        const Bytes &request = usb.ftdiWrites[usb.ftdiWrites.size() - 2];
        EXPECT_EQ(request, (Bytes { 0x05, 0x02, uint8_t(c.mode & 1), 0x00, 0x07 })) << c.mode;
        const Bytes &frame = usb.ftdiWrites.back();
        EXPECT_EQ(Bytes(frame.begin() + 5, frame.begin() + 11), c.timing) << c.mode;
    }
}

TEST_F(PontixFtdiTest, ShortAndLongTransferFrames)
{
    openProgrammer(shortFirmware);
    readTiming(4800);
    Bytes send(10);
    for (int i = 0; i < 10; ++i)
        send[i] = uint8_t(i + 1);
    // One leading byte comes before the data, so ten data bytes need an eleven-byte reply; the
    // 0xFF is not handed to the caller.
    Bytes reply = { 0xFF, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };
    queue(reply);
    uint8_t receive[10] = {};
    ASSERT_EQ(Pontix_ReadWrite(1, 80, send.data(), receive), 0);
    const Bytes expected = { 0x0B, 0x04, 0x01, 10, 10, 0x58, 0x02, 0xDC, 0x05, 0x84, 0x03, 1, 2, 3,
        4, 5, 6, 7, 8, 9, 10 };
    EXPECT_EQ(usb.ftdiWrites.back(), expected);
    EXPECT_EQ(Bytes(receive, receive + 10), Bytes(reply.begin() + 1, reply.end()));

    queue(Bytes(2, 0x33));
    ASSERT_EQ(Pontix_ReadWrite(0, 12, send.data(), nullptr), 0)
        << "short frames may omit the buffer";
    // 12 bits hold one whole byte, so the frame is 11 header bytes plus 1.
    EXPECT_EQ(usb.ftdiWrites.back().size(), 12u) << "a trailing partial byte is not sent";
    // 256 does not fit the one-byte counts at positions 3 and 4 of a short frame.
    EXPECT_EQ(Pontix_ReadWrite(0, 256 * 8, Bytes(256).data(), nullptr), 140)
        << "more than a short frame carries";
    EXPECT_EQ(usb.ftdiWrites.back().size(), 12u) << "nothing is sent";

    // Init keeps a programmer that answers, so it is closed first to have the other firmware
    // answer read.
    Pontix_Close();
    openProgrammer(longFirmware);
    // Replaces the timing left from the first half, which would otherwise show up in the expected
    // header.
    readTiming(0);
    const Bytes big(300, 0xA5);
    Bytes bigReply(301, 0x11);
    queue(bigReply);
    Bytes bigReceive(300);
    ASSERT_EQ(Pontix_ReadWrite(0, 300 * 8, big.data(), bigReceive.data()), 0);
    const Bytes &frame = usb.ftdiWrites.back();
    // 300 data bytes are counted as 301: low byte 45 at positions 3 and 4, high byte 1 at 11 and
    // 12. The header has 13 bytes, so the frame has 313.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 13),
        (Bytes { 0x0D, 0x04, 0x00, 45, 45, 0, 0, 0, 0, 0, 0, 1, 1 }));
    EXPECT_EQ(frame.size(), 313u);
    EXPECT_EQ(usb.log.back(), "timeouts 8000/8000") << "long exchanges wait longer";
    EXPECT_EQ(Pontix_ReadWrite(0, 500 * 8, Bytes(500).data(), nullptr), 140);
}

// The programmer answers after the 1000 ms that a short exchange waits. Its
// late reply has the length of the next transfer's: it is waited for and
// dropped before that transfer goes out, so the transfer reads its own reply.
TEST_F(PontixFtdiTest, ALateReplyIsNeverTakenForTheNextTransfersData)
{
    openProgrammer(shortFirmware);
    readTiming(4800);
    const uint8_t send[1] = { 0x5A };
    usb.replyDelayMs = 1500;
    queue({ 0xFF, 0xAA });
    uint8_t receive[1] = {};
    EXPECT_EQ(Pontix_ReadWrite(1, 8, send, receive), 240);
    usb.replyDelayMs = 0;
    // Stays scripted until the next write, so the wait for late bytes can drop only the 0xAA
    // reply, which is still 500 ms away.
    queue({ 0xFF, 0x55 });
    usb.ftdiWrites.clear();
    usb.log.clear();
    ASSERT_EQ(Pontix_ReadWrite(1, 8, send, receive), 0);
    EXPECT_EQ(receive[0], 0x55);
    EXPECT_EQ(usb.ftdiWrites,
        (std::vector<Bytes> {
            { 0x0B, 0x04, 0x01, 1, 1, 0x58, 0x02, 0xDC, 0x05, 0x84, 0x03, 0x5A } }));
    // The rest of the 2000 ms watch for the late bytes, 50 ms of quiet, then
    // the transfer's own exchange.
    EXPECT_EQ(usb.log,
        (std::vector<std::string> {
            "timeouts 2000/2000", "timeouts 50/50", "timeouts 1000/1000" }));

    // A programmer that is always late gives failures, never another request's data.
    usb.replyDelayMs = 1500;
    // From the second round on, the previous round's reply arrives during the watch and is
    // dropped; the round's own reply then comes 500 ms after its read has given up.
    for (uint8_t mark : { 0x01, 0x02, 0x03 }) {
        queue({ 0xFF, mark });
        uint8_t data[1] = {};
        EXPECT_EQ(Pontix_ReadWrite(1, 8, send, data), 240) << int(mark);
        EXPECT_NE(data[0], mark) << int(mark);
    }
}

// A request cut short gives 120 for timing and 140 for a transfer; an absent or incomplete reply
// gives 220 and 240.
TEST_F(PontixFtdiTest, IncompleteExchangesAndStatuses)
{
    openProgrammer(shortFirmware);
    uint8_t data[10] = {};
    usb.shortWrite = 1;
    EXPECT_EQ(Pontix_GetTiming(0), 120);
    EXPECT_EQ(Pontix_GetTiming(0), 220) << "no reply";
    usb.shortWrite = 1;
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 140);
    // Five bytes of the eleven that an 80-bit transfer expects.
    queue(Bytes(5, 0));
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 240);
    usb.writeStatus = 4;
    EXPECT_EQ(Pontix_ReadWrite(0, 80, data, data), 4) << "the FTDI status passes through";
    EXPECT_EQ(Pontix_GetTiming(0), 4);
}

} // namespace
