/*
 * Drives the transfer calls of the KV_ interface against a simulated box and checks both
 * directions of the exchange. A test opens the link with initBox, which leaves the request list
 * empty, and then sets the box's data, queues a ready-made reply or sets a reply delay. It makes
 * the call and compares the return code, the caller's buffers and the exact bytes held in
 * requests(). Since the requests are compared byte for byte, a change in field order, byte order
 * or number of requests shows up here. The time-out tests depend on delays set just above and just
 * below the computed limit.
 */
#include "ferrowfixture.h"

namespace
{

using TransfersTest = FerrowTest;

// Gives one byte per bit, the form the transfer calls take and return. The whole pattern is
// repeated, so { 0, 1 } with a repeat of 8 gives 16 bytes.
Bytes bitsOf(std::initializer_list<int> pattern, size_t repeat = 1)
{
    Bytes bits;
    for (size_t i = 0; i < repeat; ++i)
        for (int bit : pattern)
            bits.push_back(static_cast<uint8_t>(bit));
    return bits;
}

TEST_F(TransfersTest, ReadSendsTheCommandAndReturnsEveryBitOfTheLine)
{
    initBox();
    // In groups of four the bits are 1011 0000 0000 1111, which pack to the 0xB0 and 0x0F expected
    // in the request.
    const Bytes command = bitsOf({ 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 });
    const Bytes answer = bitsOf({ 1, 1, 0, 0 }, 16);
    simulator.box().setInstrumentBits(answer);
    simulator.box().setTransferStatus(0x1234);

    // Room for the 16 sent bits and the 64 answer bits. The filler 9 is no valid bit, so a place
    // the call failed to fill would show in the comparison.
    Bytes line(80, 9);
    uint16_t status = 0;
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 64, &status), noError);
    // 7 header bytes, 5 + 2 payload bytes, the end byte.
    EXPECT_EQ(requests().back(),
        (Bytes { 166, 120, 10, 0, 7, 0, 167, 16, 0, 16, 80, 0, 0xB0, 0x0F, 168 }));
    // The line comes back as the sent bits followed by the answer, so a caller finds the first
    // answer bit at index 16, not at 0.
    Bytes expected = command;
    expected.insert(expected.end(), answer.begin(), answer.end());
    EXPECT_EQ(line, expected);
    EXPECT_EQ(status, 0x1234);
}

TEST_F(TransfersTest, ReadWithoutAnswerBitsExpectsTheSentBitsAndTheStatus)
{
    initBox();
    const Bytes command = bitsOf({ 0, 1 }, 8);
    Bytes line(16, 9);
    uint16_t status = 1;
    // The reply holds the 16 sent bits packed as 0x55 0x55, then the status low byte first: 0x02
    // 0x00 reads as 2. With no answer bits asked for, the status follows the echo directly.
    simulator.queueReply(reply(120, 0, { 0x55, 0x55, 0x02, 0x00 }));
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 0, &status), noError);
    EXPECT_EQ(requests().back(), frame(120, 10, { 16, 0, 16, 16, 0, 0x55, 0x55 }));
    EXPECT_EQ(line, command);
    EXPECT_EQ(status, 2);
}

TEST_F(TransfersTest, WritePacksEveryBitMostSignificantFirst)
{
    initBox();
    // The two counts, 2 and 1, split one run of 3 bits. Packed from the top of the byte, 101
    // becomes 10100000, which is 160; the unused low bits are zero.
    const Bytes bits { 1, 0, 1 };
    uint16_t status = 9;
    EXPECT_EQ(KV_KVDWrite(bits.data(), 2, 1, &status), noError);
    // Total bits, the first count's low byte, total bits again, then 101 packed.
    EXPECT_EQ(requests().back(), frame(120, 10, { 3, 0, 2, 3, 0, 160 }));
    EXPECT_EQ(status, 0);
}

TEST_F(TransfersTest, BitsOtherThanZeroOrOneAreRefusedBeforeSending)
{
    initBox();
    // The bad value sits third, behind two valid bits, so looking at the first bit alone would not
    // catch it. The empty request list shows that the check covers the bits before anything goes
    // out.
    const Bytes bits { 1, 0, 2, 1 };
    Bytes line(8);
    uint16_t status = 0;
    EXPECT_EQ(KV_KVDWrite(bits.data(), 4, 0, &status), errKVParam);
    EXPECT_EQ(KV_KVDRead(bits.data(), 4, line.data(), 4, &status), errKVParam);
    EXPECT_TRUE(requests().empty());
}

TEST_F(TransfersTest, TransferTimeOutGrowsWithTheBitTime)
{
    initBox();
    simulator.box().setBitTime(67);
    uint16_t bitTime = 0;
    // Reading the timing is what makes the interface learn the bit time; the later time-outs are
    // computed from the value fetched here, so this call has to come before the reads.
    ASSERT_EQ(KV_KVDGetTiming(&bitTime), noError);
    ASSERT_EQ(bitTime, 67);

    const Bytes command(16, 1);
    Bytes line(80);
    uint16_t status = 0;
    // 80 bits x 67 / 667 + 500 = 508 ms.
    simulator.setReplyDelayMs(505);
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 64, &status), noError);
    simulator.setReplyDelayMs(515);
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 64, &status), errKVCommTimeout);

    // A bit time of 0 is a failure, and leaves the plain reply time-out.
    simulator.setReplyDelayMs(0);
    // The delay has just gone back to 0 so that the timing request itself is answered in time.
    // With the bit time gone the limit is 500 ms, and the 505 ms reply that passed before now
    // comes too late.
    simulator.box().setBitTime(0);
    EXPECT_EQ(KV_KVDGetTiming(&bitTime), errKVTaskFailure);
    EXPECT_EQ(bitTime, 0);
    simulator.setReplyDelayMs(505);
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 64, &status), errKVCommTimeout);
}

TEST_F(TransfersTest, LongSlowTransferTimeOutDoesNotWrapRound)
{
    initBox();
    simulator.box().setBitTime(65535);
    uint16_t bitTime = 0;
    ASSERT_EQ(KV_KVDGetTiming(&bitTime), noError);
    // 716 bits x 65535 / 667 + 500 = 70849 ms, more than 16 bits can count.
    const Bytes command(16, 1);
    // The total is 16 sent bits plus 700 answer bits. Cut to 16 bits, the time-out of 70849 ms
    // would be 5313 ms, and the reply at 70000 ms would be missed.
    Bytes line(716);
    uint16_t status = 0;
    simulator.setReplyDelayMs(70000);
    EXPECT_EQ(KV_KVDRead(command.data(), 16, line.data(), 700, &status), noError);
    EXPECT_EQ(Bytes(line.begin(), line.begin() + 16), command);
}

TEST_F(TransfersTest, TimingIsTracedInMicroseconds)
{
    initBox();
    KV_SetDebugFlags(1);
    simulator.box().setBitTime(67);
    uint16_t bitTime = 0;
    EXPECT_EQ(KV_KVDGetTiming(&bitTime), noError);
    // The trace shows the raw value and its time at 1.5 us per unit: 67 x 1.5 = 100.5.
    EXPECT_TRUE(saw("-    Timing value = 67 (100.5 us/bit)"));
    EXPECT_EQ(requests().back(), frame(120, 11));

    EXPECT_EQ(KV_KVDSetTiming(0x1234), noError);
    EXPECT_EQ(requests().back(), frame(120, 12, { 0x34, 0x12 }));
    EXPECT_EQ(simulator.box().bitTime(), 0x1234);
}

TEST_F(TransfersTest, SettingsTravelAsCodes)
{
    initBox();
    const struct {
        uint16_t value;
        uint8_t code;
    } cases[] = { { 0, 3 }, { 1799, 3 }, { 1800, 2 }, { 5699, 2 }, { 5700, 1 }, { 10000, 1 },
        { 17999, 1 }, { 18000, 0 }, { 33000, 0 }, { 65535, 0 } };
    // The values sit on both sides of each limit: below 1800 gives code 3, below 5700 code 2,
    // below 18000 code 1, and the rest code 0. The second parameter, 0x1FF, is cut to its low byte
    // 0xFF.
    for (const auto &c : cases) {
        const KvdParams params { c.value, 0x1FF };
        EXPECT_EQ(KV_KVDSetParams(&params), noError);
        EXPECT_EQ(requests().back(), frame(120, 1, { c.code, 0xFF })) << c.value;
    }
    const struct {
        uint8_t code;
        uint16_t value;
    } received[] = { { 0, 33000 }, { 1, 10000 }, { 2, 3300 }, { 3, 1000 }, { 7, 1000 } };
    // Codes 3 and 7 both read back as 1000. The way back gives one fixed value per code, so a
    // setting need not survive a round trip: 1799 is sent as code 3, which reads as 1000.
    for (const auto &c : received) {
        simulator.queueReply(reply(120, 0, { c.code, 5 }));
        KvdParams params {};
        EXPECT_EQ(KV_KVDGetParams(&params), noError);
        EXPECT_EQ(params.setting, c.value) << int(c.code);
        EXPECT_EQ(params.second, 5);
    }
}

TEST_F(TransfersTest, I2cParametersCarryTheSettingCodeBetweenTwoBytes)
{
    initBox();
    const KvI2cParams sent { 0x102, 3300, 0x07 };
    EXPECT_EQ(KV_I2CSetParams(&sent), noError);
    EXPECT_EQ(requests().back(), frame(122, 1, { 0x02, 2, 0x07 }));
    // The reply carries a refusal status together with data. Unlike KV_KVDGetParams, this call
    // reports the failure and still fills the structure, with code 1 turned into 10000.
    simulator.queueReply(reply(122, 160, { 4, 1, 6 }));
    KvI2cParams back {};
    EXPECT_EQ(KV_I2CGetParams(&back), errKVTaskFailure);
    EXPECT_EQ(back.first, 4);
    EXPECT_EQ(back.setting, 10000);
    EXPECT_EQ(back.third, 6);
}

TEST_F(TransfersTest, BareChannelRequests)
{
    initBox();
    EXPECT_EQ(KV_KVDSetParamDefaults(), noError);
    EXPECT_EQ(KV_KVDInit(), noError);
    EXPECT_EQ(KV_I2CSetParamDefaults(), noError);
    EXPECT_EQ(KV_I2CInit(), noError);
    // The whole list is compared, so each call must send exactly one request without payload, in
    // the order called.
    EXPECT_EQ(requests(),
        (std::vector<Bytes> { frame(120, 0), frame(120, 3), frame(122, 0), frame(122, 3) }));
}

TEST_F(TransfersTest, ConnectionStatusIsZeroOrOne)
{
    initBox();
    char connected = 9;
    // Any non-zero answer has to come out as 1; the 5 checks that the raw byte is not passed
    // through.
    simulator.box().setConnection(5);
    EXPECT_EQ(KV_KVDConnectionStatus(&connected), noError);
    EXPECT_EQ(connected, 1);
    simulator.box().setConnection(0);
    EXPECT_EQ(KV_KVDConnectionStatus(&connected), noError);
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(requests().back(), frame(120, 13));
}

// A get-params, connection-status or identity request that fails hands nothing
// out: the caller's values stay as they were, whatever bytes a refusal carried.
TEST_F(TransfersTest, FailedRequestsLeaveTheirOutputsUntouched)
{
    initBox();
    const struct {
        const char *name;
        bool silent; // else refused with status 160
    } failures[] = { { "refused", false }, { "unanswered", true } };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        simulator.setSilent(f.silent);
        simulator.queueReply(reply(120, 160, { 1, 5 }));
        // The starting values differ from what the queued bytes would give: { 1, 5 } would decode
        // to 10000 and 5, so a leak from the refused reply is visible.
        KvdParams params { 1234, 77 };
        EXPECT_NE(KV_KVDGetParams(&params), noError);
        EXPECT_EQ(params.setting, 1234);
        EXPECT_EQ(params.second, 77);

        simulator.queueReply(reply(120, 160, { 1 }));
        char connected = 9;
        EXPECT_NE(KV_KVDConnectionStatus(&connected), noError);
        EXPECT_EQ(connected, 9);

        simulator.queueReply(reply(122, 160, { 0x5A }));
        char id = 9;
        EXPECT_NE(KV_SSIGetID(3, &id), noError);
        EXPECT_EQ(id, 9);
    }
}

TEST_F(TransfersTest, I2cReadSendsNoCountAndTakesTheBytesAsked)
{
    initBox();
    KV_SetDebugFlags(1);
    simulator.box().setI2cReadData(0x50, { 9, 8, 7, 6 });
    Bytes buffer(4);
    EXPECT_EQ(KV_I2CRead(0x50, buffer.data(), 4), noError);
    // The address byte is 0x50 shifted left with the read bit set, 161. The two count bytes after
    // it stay 0 although 4 bytes are wanted; the length is known to the caller's side alone.
    EXPECT_EQ(requests().back(), (Bytes { 166, 122, 10, 0, 3, 0, 167, 161, 0, 0, 168 }));
    EXPECT_EQ(buffer, (Bytes { 9, 8, 7, 6 }));
    EXPECT_EQ(lines,
        (std::vector<std::string> { "- > KV_I2CRead", "- - > KV_I2CWriteRead",
            "- - < KV_I2CWriteRead  (returned noError)", "- < KV_I2CRead  (returned noError)",
            "" }));
}

TEST_F(TransfersTest, I2cTransfersAddressTheDeviceAndItsMemory)
{
    initBox();
    const Bytes data { 1, 2, 3 };
    EXPECT_EQ(KV_I2CWrite(0x50, data.data(), 3), noError);
    EXPECT_EQ(KV_I2CMemoryWrite(0x51, 0x0210, data.data(), 3), noError);
    Bytes back(3);
    EXPECT_EQ(KV_I2CMemoryRead(0x51, 0x0210, back.data(), 3), noError);
    // Device 0x51 becomes 0xA2 for writing and 0xA3 for reading, and that low bit is what tells
    // the two memory requests apart, as both use command 11. The memory address 0x0210 and the
    // count travel low byte first.
    EXPECT_EQ(requests(),
        (std::vector<Bytes> {
            frame(122, 10, { 0xA0, 3, 0, 1, 2, 3 }),
            frame(122, 11, { 0xA2, 0x10, 0x02, 3, 0, 1, 2, 3 }),
            frame(122, 11, { 0xA3, 0x10, 0x02, 3, 0 }),
        }));
    EXPECT_EQ(simulator.box().i2cWritten(0x50), data);
    EXPECT_EQ(back, data);
}

TEST_F(TransfersTest, SsiTransfersNameTheOperation)
{
    initBox();
    simulator.box().setSsiId(3, 0x5A);
    const Bytes data { 0xDE, 0xAD };
    EXPECT_EQ(KV_SSIMemoryWrite(3, 0x0100, data.data(), 2), noError);
    Bytes back(2);
    EXPECT_EQ(KV_SSIMemoryRead(3, 0x0100, back.data(), 2), noError);
    char id = 0;
    EXPECT_EQ(KV_SSIGetID(3, &id), noError);
    // The first byte is the device number 3 doubled, plus 1 when data comes back: 6 or 7. The
    // second names the operation: 2 writes, 1 reads, 5 asks for the identity, which uses address 0
    // and a count of 2 though the caller receives one char.
    EXPECT_EQ(requests(),
        (std::vector<Bytes> {
            frame(122, 12, { 6, 2, 0x00, 0x01, 2, 0, 0xDE, 0xAD }),
            frame(122, 12, { 7, 1, 0x00, 0x01, 2, 0 }),
            frame(122, 12, { 7, 5, 0, 0, 2, 0 }),
        }));
    EXPECT_EQ(back, data);
    EXPECT_EQ(static_cast<uint8_t>(id), 0x5A);
}

TEST_F(TransfersTest, PreSendDelayComesBeforeInstrumentRequestsOnly)
{
    initBox();
    const KvParams params { 0, 0, 0, 0, 0, 30 };
    ASSERT_EQ(KV_SetParams(&params), noError);
    // Each request pauses 1 ms and its reply arrives 1 ms later.
    const auto waitOf = [this](auto call) {
        // The fixture's clock adds up the time slept, so the difference is exact and independent
        // of the machine's speed. Calls with the delay take 30 + 1 + 1 = 32 ms, the others 2 ms.
        const uint64_t start = clock.sleptMs();
        EXPECT_EQ(call(), noError);
        return clock.sleptMs() - start;
    };
    char connected = 0;
    uint16_t bitTime = 0, status = 0;
    const Bytes bits(8, 0);
    Bytes line(8), buffer(1);
    simulator.box().setI2cReadData(0x10, { 1 });
    EXPECT_EQ(waitOf([&] { return KV_KVDConnectionStatus(&connected); }), 32u);
    EXPECT_EQ(waitOf([&] { return KV_KVDGetTiming(&bitTime); }), 32u);
    EXPECT_EQ(waitOf([&] { return KV_KVDRead(bits.data(), 8, line.data(), 0, &status); }), 32u);
    EXPECT_EQ(waitOf([&] { return KV_I2CRead(0x10, buffer.data(), 1); }), 32u);
    EXPECT_EQ(waitOf([&] { return KV_I2CMemoryRead(0x10, 0, buffer.data(), 1); }), 32u);
    EXPECT_EQ(waitOf([&] { return KV_KVDInit(); }), 2u);
    EXPECT_EQ(waitOf([&] { return KV_SSIMemoryRead(1, 0, buffer.data(), 1); }), 2u);
}

TEST_F(TransfersTest, TransfersLongerThanTheFrameCanCountAreRefused)
{
    initBox();
    // Each count fits in 16 bits alone, but the sum of 70000 does not and would wrap to 4464. The
    // check must therefore be made on the sum, before it is narrowed.
    const Bytes bits(40000, 1);
    Bytes line(70000);
    uint16_t status = 0;
    EXPECT_EQ(KV_KVDRead(bits.data(), 40000, line.data(), 30000, &status), errKVParam);
    EXPECT_EQ(KV_KVDWrite(bits.data(), 30000, 40000, &status), errKVParam);
    EXPECT_TRUE(requests().empty());
}

} // namespace
