/*
 * Checks how the library finds the box's port, judges its replies, keeps time and reports to the
 * debug output. Most tests open the link with initBox, then shape the box's next answer:
 * queueReply sets its bytes, setReplyDelayMs makes it late and setSilent withholds it. The result
 * code, the request log and the collected lines then show what the library made of it. Two
 * parameterised suites run one test body over a table, one of malformed or refused replies and one
 * of late answers from RAM and EEPROM. Waiting times are measured on the simulator's clock.
 */
#include "ferrowfixture.h"

#include <functional>

namespace
{

using LinkTest = FerrowTest;

TEST_F(LinkTest, FindsTheBoxByItsNameAndOpensItsPort)
{
    int16_t port = 0;
    EXPECT_EQ(KV_CommGetPort(&port), noError);
    EXPECT_EQ(port, 2);
    // Finding the port is a search by name alone; nothing is sent to the box.
    EXPECT_TRUE(requests().empty());

    EXPECT_EQ(KV_Init(), noError);
    // A request without payload is the seven header bytes alone.
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0], (Bytes { 166, 101, 0, 0, 0, 0, 167 }));
    // RTS settles for 100 ms before the first request.
    EXPECT_GE(clock.sleptMs(), 100u);
}

TEST_F(LinkTest, NoBoxMeansNoPort)
{
    unplug();
    int16_t port = 0;
    EXPECT_EQ(KV_CommGetPort(&port), errKVComm);
    EXPECT_EQ(KV_Init(), errKVOpen);
    EXPECT_TRUE(requests().empty());
}

// KV_Init looks for the port even when a link is already open, so a box whose name has gone gives
// errKVOpen. The failure does not close the existing handle.
TEST_F(LinkTest, SecondInitSearchesThePortBeforeLookingAtTheOpenHandle)
{
    initBox();
    EXPECT_EQ(KV_Init(), noError);
    unplug();
    EXPECT_EQ(KV_Init(), errKVOpen);
    // The handle stayed open: the box still answers.
    EXPECT_EQ(KV_TestMode(), noError);
}

// One reply to a four-byte read and what must come of it. An empty delivered list means the buffer
// is not checked, not that it must be untouched.
struct ReplyCase {
    const char *name;
    Bytes reply;
    int32_t result;
    Bytes delivered;
    // The trace messages the read puts out, in their order.
    std::vector<std::string> trace;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ReplyCase. It
// prints the case name in place of the raw members.
void PrintTo(const ReplyCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReplyRules : public FerrowTest, public ::testing::WithParamInterface<ReplyCase>
{
protected:
    // The trace messages among the lines: those at the read's own depth that
    // neither enter nor leave a function.
    std::vector<std::string> traceMessages() const
    {
        // One dash is the depth of a call made directly by the test. "-    EOD error" matches,
        // while "- > KV_ReadEEPROM" and the deeper "- -    " lines do not.
        const std::string indent = "-    ";
        std::vector<std::string> messages;
        for (const std::string &line : lines)
            if (line.compare(0, indent.size(), indent) == 0)
                messages.push_back(line.substr(indent.size()));
        return messages;
    }
};

// KV_ReadEEPROM of 4 bytes expects 4 data bytes.
TEST_P(ReplyRules, ReadOfFourBytes)
{
    initBox();
    const ReplyCase &c = GetParam();
    // Queued after initBox, since KV_Init's own status query would otherwise use up the reply.
    simulator.queueReply(c.reply);
    KV_SetDebugFlags(1);
    Bytes buffer(4, 0);
    EXPECT_EQ(KV_ReadEEPROM(0x10, 4, buffer.data()), c.result);
    EXPECT_EQ(traceMessages(), c.trace);
    KV_SetDebugFlags(0);
    // This must come before the KV_TestMode below, which becomes the last request in the log.
    EXPECT_EQ(requests().back(), (Bytes { 166, 107, 0, 0, 4, 0, 167, 0x10, 0, 4, 0, 168 }));
    if (!c.delivered.empty()) {
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + c.delivered.size()), c.delivered);
    }
    // Whatever went wrong, the next request starts clean.
    EXPECT_EQ(KV_TestMode(), noError);
}

// Status 160 gives this text; the other non-zero status in the table, 3, gives the shorter
// "Received NAK".
const char *const refusal = "Received NAK response to command";
const char *const badEnd = "EOD error";

// Columns are name, reply bytes, result, delivered bytes and trace. A wrong length with status 0
// fails at once, but a refusal is read on for at most the four expected bytes. RefusedLonger
// announces six, so after 1 to 4 the byte 5 stands where 168 should be, and errKVBadData replaces
// errKVTaskFailure. RefusedShorter announces two, finds 168 behind them and keeps
// errKVTaskFailure. Missing bytes give different results by place: in the header errKVCommTimeout,
// in the data errKVComm, at the end byte errKVBadData.
INSTANTIATE_TEST_SUITE_P(Link, ReplyRules,
    ::testing::Values(ReplyCase { "Accepted", { 166, 107, 0, 0, 4, 0, 167, 1, 2, 3, 4, 168 },
                          noError, { 1, 2, 3, 4 }, {} },
        ReplyCase { "ShorterLength", { 166, 107, 0, 0, 3, 0, 167, 1, 2, 3, 168 }, errKVBadData, {},
            { "Wrong number of data bytes in response (expected 4, received 3)" } },
        ReplyCase { "LongerLength", { 166, 107, 0, 0, 5, 0, 167, 1, 2, 3, 4, 5, 168 }, errKVBadData,
            {}, { "Wrong number of data bytes in response (expected 4, received 5)" } },
        // A refusal delivers the expected number of bytes; the next byte is data.
        ReplyCase { "RefusedLonger", { 166, 107, 160, 0, 6, 0, 167, 1, 2, 3, 4, 5, 6, 168 },
            errKVBadData, { 1, 2, 3, 4 }, { refusal, badEnd } },
        ReplyCase { "RefusedShorter", { 166, 107, 160, 0, 2, 0, 167, 9, 8, 168 }, errKVTaskFailure,
            { 9, 8 }, { refusal } },
        ReplyCase {
            "RefusedEmpty", { 166, 107, 160, 0, 0, 0, 167 }, errKVTaskFailure, {}, { refusal } },
        ReplyCase { "OtherRefusal", { 166, 107, 3, 0, 4, 0, 167, 5, 6, 7, 8, 168 },
            errKVTaskFailure, { 5, 6, 7, 8 }, { "Received NAK" } },
        ReplyCase { "BadStart", { 165, 107, 0, 0, 4, 0, 167, 1, 2, 3, 4, 168 }, errKVBadData, {},
            { "Bad SOH byte in response" } },
        ReplyCase { "BadType", { 166, 108, 0, 0, 4, 0, 167, 1, 2, 3, 4, 168 }, errKVBadData, {},
            { "Bad command type in response (expected 107, received 108)" } },
        ReplyCase { "BadEndOfHeader", { 166, 107, 0, 0, 4, 0, 166, 1, 2, 3, 4, 168 }, errKVBadData,
            {}, { "Bad EOH byte in response" } },
        ReplyCase { "BadEndOfData", { 166, 107, 0, 0, 4, 0, 167, 1, 2, 3, 4, 169 }, errKVBadData,
            {}, { badEnd } },
        ReplyCase { "MissingEndOfData", { 166, 107, 0, 0, 4, 0, 167, 1, 2, 3, 4 }, errKVBadData, {},
            { "1 chars expected, 0 chars received", badEnd } },
        ReplyCase { "MissingData", { 166, 107, 0, 0, 4, 0, 167, 1, 2 }, errKVComm, {},
            { "4 chars expected, 2 chars received" } },
        ReplyCase { "ShortHeader", { 166, 107, 0, 0 }, errKVCommTimeout, {},
            { "7 chars expected, 4 chars received", "Timeout error in response" } }),
    [](const ::testing::TestParamInfo<ReplyCase> &info) { return info.param.name; });

// With length 0 the reply ends at 167 and no 168 follows, so the 0x55 is one byte too many. Flag 4
// is set for the extra-data line; the call still succeeds.
TEST_F(LinkTest, ReplyWithoutDataEndsWithItsHeader)
{
    initBox();
    KV_SetDebugFlags(1 | 4);
    simulator.queueReply({ 166, 111, 0, 0, 0, 0, 167, 0x55 });
    EXPECT_EQ(KV_TestMode(), noError);
    EXPECT_TRUE(saw("-    Received extra data: 1 chars"));
}

TEST_F(LinkTest, BytesLeftFromEarlierAreDroppedBeforeARequest)
{
    initBox();
    // A complete reply of type 111 is already waiting. If it were not dropped, the read would meet
    // it first and fail on the type, since it expects 107.
    simulator.send({ 166, 111, 0, 0, 0, 0, 167 });
    Bytes buffer(2, 0);
    simulator.box().eeprom()[0] = 0x42;
    EXPECT_EQ(KV_ReadEEPROM(0, 2, buffer.data()), noError);
    EXPECT_EQ(buffer[0], 0x42);
}

TEST_F(LinkTest, ReplyTimeOutIsHalfASecond)
{
    initBox();
    // 400 ms lies inside the 500 ms limit and 600 ms outside it, so the two calls bracket the
    // time-out.
    simulator.setReplyDelayMs(400);
    EXPECT_EQ(KV_TestMode(), noError);
    simulator.setReplyDelayMs(600);
    const uint64_t start = clock.nowMs();
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
    // 1 ms pause before the request, 500 ms for the reply, 50 ms to drain.
    EXPECT_EQ(clock.nowMs() - start, 551u);
}

// The same test serves both memories: read is the library call under test and memory gives the
// simulator's matching storage, so the bytes expected can be planted directly.
struct LateReplyCase {
    const char *name;
    std::function<int32_t(uint16_t, uint16_t, uint8_t *)> read;
    std::function<std::vector<uint8_t> &(platform::Zo301Box &)> memory;
};

class LateReplies : public FerrowTest, public ::testing::WithParamInterface<LateReplyCase>
{
};

// The answer to a read that timed out comes 100 ms later; the next read of the same
// size must not take it for its own.
TEST_P(LateReplies, AnswerAfterTheTimeOutIsNotTheNextReadsData)
{
    initBox();
    std::vector<uint8_t> &memory = GetParam().memory(simulator.box());
    // Different fills tell the answers apart: 0xAA can only be the reply for address 0, and 0x55
    // the one for address 256.
    std::fill(memory.begin(), memory.begin() + 16, 0xAA);
    std::fill(memory.begin() + 256, memory.begin() + 272, 0x55);
    Bytes buffer(16, 0);
    // The request goes out at 1 ms, the wait ends at 501 and the drain at 551, but the answer
    // arrives at about 601. It is therefore still on its way when the next read is called, and the
    // drain alone cannot catch it.
    simulator.setReplyDelayMs(600);
    EXPECT_EQ(GetParam().read(0, 16, buffer.data()), errKVCommTimeout);
    simulator.setReplyDelayMs(0);
    EXPECT_EQ(GetParam().read(256, 16, buffer.data()), noError);
    EXPECT_EQ(buffer, Bytes(16, 0x55));

    // A box that is always late never hands over data.
    simulator.setReplyDelayMs(600);
    for (uint16_t address : { 0, 256, 0, 256 })
        EXPECT_EQ(GetParam().read(address, 16, buffer.data()), errKVCommTimeout) << address;
    simulator.setReplyDelayMs(0);
    // The last late read was for address 256, so a leftover answer would show here as 0x55 instead
    // of 0xAA.
    EXPECT_EQ(GetParam().read(0, 16, buffer.data()), noError);
    EXPECT_EQ(buffer, Bytes(16, 0xAA));
}

// The lambdas spell out a reference as return type. Left to deduction they would return a copy,
// and the test would fill that instead of the box's memory.
INSTANTIATE_TEST_SUITE_P(Link, LateReplies,
    ::testing::Values(
        LateReplyCase { "RAM", KV_ReadRAM,
            [](platform::Zo301Box &box) -> std::vector<uint8_t> & { return box.ram(); } },
        LateReplyCase { "EEPROM", KV_ReadEEPROM,
            [](platform::Zo301Box &box) -> std::vector<uint8_t> & { return box.eeprom(); } }),
    [](const ::testing::TestParamInfo<LateReplyCase> &info) { return info.param.name; });

// With flag 2 the library goes on listening after the time-out to learn how long the reply would
// have taken. The extra wait changes only the diagnostics: a reply complete after 601 ms still
// ends in errKVCommTimeout, as the 500 ms limit has passed. With a silent box the listening stops
// after 2500 ms in all.
TEST_F(LinkTest, TimingDiagnosticsTellATooShortTimeOutFromSilence)
{
    initBox();
    KV_SetDebugFlags(1 | 2);
    EXPECT_EQ(KV_TestMode(), noError);
    EXPECT_TRUE(saw("-    Timeout OK: Was 500 ms, required 1 ms"));

    simulator.setReplyDelayMs(600);
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
    EXPECT_TRUE(saw("-    Timeout too short: Was 500 ms, required 601 ms"));
    EXPECT_TRUE(saw("-    7 chars expected, 7 chars received"));
    EXPECT_TRUE(saw("-    Timeout error in response"));

    simulator.setSilent(true);
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
    EXPECT_TRUE(saw("-    Timeout - Waited 2500 ms for response"));
    EXPECT_TRUE(saw("-    7 chars expected, 0 chars received"));
}

// Each nested call adds one "- " in front. The empty line comes once the outermost call has
// returned, so the inner KV_Query has none. KV_Init is called directly because initBox would clear
// the lines that are compared.
TEST_F(LinkTest, TraceIndentsNestedCalls)
{
    KV_SetDebugFlags(1);
    ASSERT_EQ(KV_Init(), noError);
    EXPECT_EQ(lines,
        (std::vector<std::string> { "- > KV_Init", "- - > KV_Query",
            "- - < KV_Query  (returned noError)", "- < KV_Init  (returned noError)", "" }));
    lines.clear();
    simulator.queueReply({ 166, 111, 160, 0, 0, 0, 167 });
    EXPECT_EQ(KV_TestMode(), errKVTaskFailure);
    EXPECT_EQ(lines,
        (std::vector<std::string> { "- > KV_TestMode", "-    Received NAK response to command",
            "- < KV_TestMode  (returned errKVTaskFailure)", "" }));
}

TEST_F(LinkTest, ErrorFlagAloneGivesOneLinePerFailingCall)
{
    initBox();
    // Flag 8 reports failing calls and flag 1, the trace, stays off. The bits of 0x70 are set as
    // well and must add no line.
    KV_SetDebugFlags(8 | 0x70);
    EXPECT_EQ(KV_TestMode(), noError);
    simulator.setSilent(true);
    EXPECT_EQ(KV_TestMode(), errKVCommTimeout);
    // The whole list is compared, so this also proves that the successful KV_TestMode before it
    // wrote nothing.
    EXPECT_EQ(lines,
        (std::vector<std::string> { "Error: Function KV_TestMode returned "
                                    "errKVCommTimeout" }));
}

// Where a call takes several pointers, each entry passes one as null and the others valid, so
// errKVParam can only come from that one. The empty log afterwards shows that the check precedes
// any sending, including the status query a first EEPROM write may need.
TEST_F(LinkTest, MissingPointersAreRefusedBeforeAnythingIsSent)
{
    initBox();
    uint8_t byte = 0;
    uint16_t word = 0;
    const Bytes bits(8, 0);
    struct Case {
        const char *name;
        std::function<int32_t()> call;
    };
    const Case cases[] = {
        { "KV_Query mode", [&] { return KV_Query(nullptr, reinterpret_cast<char *>(&byte)); } },
        { "KV_Query status", [&] { return KV_Query(reinterpret_cast<char *>(&byte), nullptr); } },
        { "KV_GetStatus", [] { return KV_GetStatus(nullptr); } },
        { "KV_GetParams", [] { return KV_GetParams(nullptr); } },
        { "KV_SetParams", [] { return KV_SetParams(nullptr); } },
        { "KV_ReadEEPROM", [] { return KV_ReadEEPROM(0, 4, nullptr); } },
        { "KV_WriteEEPROM", [] { return KV_WriteEEPROM(0, 4, nullptr); } },
        { "KV_ReadRAM", [] { return KV_ReadRAM(0, 1, nullptr); } },
        { "KV_WriteRAM", [] { return KV_WriteRAM(0, 1, nullptr); } },
        { "KV_CommGetPort", [] { return KV_CommGetPort(nullptr); } },
        { "KV_KVDSetParams", [] { return KV_KVDSetParams(nullptr); } },
        { "KV_KVDGetParams", [] { return KV_KVDGetParams(nullptr); } },
        { "KV_KVDRead bits", [&] { return KV_KVDRead(nullptr, 8, &byte, 0, &word); } },
        { "KV_KVDRead answer", [&] { return KV_KVDRead(bits.data(), 8, nullptr, 0, &word); } },
        { "KV_KVDRead status", [&] { return KV_KVDRead(bits.data(), 8, &byte, 0, nullptr); } },
        { "KV_KVDWrite bits", [&] { return KV_KVDWrite(nullptr, 4, 4, &word); } },
        { "KV_KVDWrite status", [&] { return KV_KVDWrite(bits.data(), 4, 4, nullptr); } },
        { "KV_KVDGetTiming", [] { return KV_KVDGetTiming(nullptr); } },
        { "KV_KVDConnectionStatus", [] { return KV_KVDConnectionStatus(nullptr); } },
        { "KV_I2CSetParams", [] { return KV_I2CSetParams(nullptr); } },
        { "KV_I2CGetParams", [] { return KV_I2CGetParams(nullptr); } },
        { "KV_I2CWrite", [] { return KV_I2CWrite(0x50, nullptr, 2); } },
        { "KV_I2CRead", [] { return KV_I2CRead(0x50, nullptr, 2); } },
        { "KV_I2CMemoryWrite", [] { return KV_I2CMemoryWrite(0x50, 0, nullptr, 2); } },
        { "KV_I2CMemoryRead", [] { return KV_I2CMemoryRead(0x50, 0, nullptr, 2); } },
        { "KV_SSIMemoryWrite", [] { return KV_SSIMemoryWrite(1, 0, nullptr, 2); } },
        { "KV_SSIMemoryRead", [] { return KV_SSIMemoryRead(1, 0, nullptr, 2); } },
        { "KV_SSIGetID", [] { return KV_SSIGetID(1, nullptr); } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.call(), errKVParam) << c.name;
    EXPECT_TRUE(requests().empty());

    // No bytes to move: no buffer is needed.
    EXPECT_EQ(KV_WriteRAM(0, 0, nullptr), noError);
    // A count of zero is not a shortcut: the request is still sent to the box.
    EXPECT_EQ(requests().size(), 1u);
}

} // namespace
