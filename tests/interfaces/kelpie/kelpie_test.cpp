/*
 * Tests the nl_ link functions against a fake server that writes down each call it receives as
 * text and can be told to fail, refuse channels or return chosen replies. The link is shared by
 * the whole process, so the fixture installs a fresh server before each test and closes the link
 * afterwards. Opening, closing and transfers are checked by comparing the recorded calls in order,
 * which also fixes the clean-up after a failure at each stage. Transfers are checked for what
 * reaches the caller's buffer and bit count, and events for reaching the registered callbacks.
 */
#include "interfaces/kelpie/kelpie.h"

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

using platform::noahlink::FakeThreeWireServer;
using platform::noahlink::SafeArrayLike;
using Calls = std::vector<std::string>;

Calls openSequence(int port, int mode)
{
    const std::string ch = "ch" + std::to_string(port) + " ";
    const int p = mode == 0 ? 2 : 0;
    const int q = mode == 0 ? 0 : 2;
    const std::string m = std::to_string(mode);
    Calls calls = { ch + "open(0,0,0," + std::to_string(port) + "," + std::to_string(port) + ")",
        ch + "beginConfiguration(0)", ch + "setRate(42,120)", ch + "setFormat(42,77)",
        ch + "setIdleLevel(42,0)", ch + "setMode(42," + m + ")",
        ch + "setLine(42,0," + std::to_string(p) + ",5)",
        ch + "setLine(42,1," + std::to_string(p) + ",3)",
        ch + "setLine(42,3," + std::to_string(q) + ",5)",
        ch + "setLine(42,4," + std::to_string(q) + ",3)", ch + "setModeOption(42," + m + ",1)",
        ch + "enablePower(42,1)", ch + "enableChannel(42,1)", ch + "endConfiguration(42,1)" };
    if (port == 0)
        calls.push_back("ch0 advise()");
    return calls;
}

// Takes the first list by value and appends to that copy, so the caller's list is left as it was.
Calls joined(Calls a, const Calls &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Events are unsubscribed before channel 0 is closed, and each channel is closed before it is
// released. Several tests compare against this exact order.
const Calls closeSequence
    = { "ch0 unadvise()", "ch0 close(42)", "ch0 release()", "ch1 close(42)", "ch1 release()" };

class KelpieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::instrumentSimulator().reset();
        platform::noahlink::installThreeWireServer(&server);
    }
    void TearDown() override
    {
        // The link has to be closed while the server is still installed and alive, since closing
        // calls into it. The result is ignored because many tests end with no link open.
        nl_close();
        platform::noahlink::installThreeWireServer(nullptr);
    }
    void openLink()
    {
        ASSERT_EQ(nl_init(1), NL_OK);
        // Drops the calls made while opening, so that a test sees just the calls it causes itself.
        server.clearCalls();
    }

    FakeThreeWireServer server;
};

TEST_F(KelpieTest, InitialisationStates)
{
    EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED);
    EXPECT_EQ(nl_close(), NL_NOT_INITIALIZED);
    EXPECT_EQ(nl_init(2), NL_BAD_ARGUMENT);
    EXPECT_TRUE(server.calls().empty()) << "a bad mode starts nothing";

    ASSERT_EQ(nl_init(1), NL_OK);
    EXPECT_EQ(server.calls(), joined(openSequence(0, 1), openSequence(1, 1)));
    EXPECT_EQ(nl_is_initialized(), NL_OK);
    EXPECT_EQ(server.advisedSinks(), 1) << "events come from channel 0 only";
    server.clearCalls();
    // A second open is refused without touching the server, and the existing link stays usable, as
    // the successful close below shows.
    EXPECT_EQ(nl_init(1), NL_ALREADY_INITIALIZED);
    EXPECT_TRUE(server.calls().empty());

    EXPECT_EQ(nl_close(), NL_OK);
    EXPECT_EQ(server.calls(), closeSequence);
    EXPECT_EQ(server.advisedSinks(), 0);
    EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED);
    EXPECT_EQ(nl_close(), NL_NOT_INITIALIZED);

    ASSERT_EQ(nl_init(0), NL_OK) << "a new worker after a close";
    EXPECT_EQ(nl_is_initialized(), NL_OK);
}

TEST_F(KelpieTest, ModeZeroConfiguresTheOtherLines)
{
    ASSERT_EQ(nl_init(0), NL_OK);
    EXPECT_EQ(server.calls(), joined(openSequence(0, 0), openSequence(1, 0)));
}

TEST_F(KelpieTest, OpenFailures)
{
    using namespace platform::noahlink;
    // The tail holds the last calls expected, from the failing one through the clean-up; the calls
    // before it are left out of the comparison.
    struct Case {
        const char *what;
        std::function<void()> arrange;
        int result;
        Calls tail;
    };
    // Clean-up undoes just what was reached. A refused open is followed by a release with no
    // close, a failed step inside the configuration ends it with 0 instead of 1 before closing,
    // and a failure on channel 1 also takes down the finished channel 0, its event subscription
    // included.
    const Case cases[] = {
        { "no object", [this] { server.refuseChannels(1); }, NL_NO_SERVER, { "create refused" } },
        { "refused", [this] { server.failNext("open", 0, resultFailed); }, NL_OPEN_REFUSED,
            { "ch0 open(0,0,0,0,0)", "ch0 release()" } },
        { "busy", [this] { server.failNext("open", 0, resultLinkBusy); }, NL_LINK_IN_USE,
            { "ch0 open(0,0,0,0,0)", "ch0 release()" } },
        { "channel 1 in use", [this] { server.failNext("open", 1, resultLinkInUse); },
            NL_LINK_IN_USE,
            { "ch1 open(0,0,0,1,1)", "ch1 release()", "ch0 unadvise()", "ch0 close(42)",
                "ch0 release()" } },
        { "configuration start", [this] { server.failNext("beginConfiguration", 0, resultFailed); },
            NL_FAILURE, { "ch0 beginConfiguration(0)", "ch0 close(42)", "ch0 release()" } },
        { "configuration step", [this] { server.failNext("setLine", 0, resultFailed); }, NL_FAILURE,
            { "ch0 setLine(42,0,0,5)", "ch0 endConfiguration(42,0)", "ch0 close(42)",
                "ch0 release()" } },
        { "events", [this] { server.failNext("advise", 0, resultFailed); }, NL_FAILURE,
            { "ch0 advise()", "ch0 close(42)", "ch0 release()" } },
    };
    for (const Case &c : cases) {
        server.clearCalls();
        // Each case arms one failure and leaves the link uninitialised, which is what allows the
        // next case to call nl_init again.
        c.arrange();
        EXPECT_EQ(nl_init(1), c.result) << c.what;
        EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED) << c.what;
        const Calls calls = server.calls();
        // The tail is found by counting back from the end, which would step before the start of a
        // shorter list, so the length has to be checked first.
        ASSERT_GE(calls.size(), c.tail.size()) << c.what;
        EXPECT_EQ(Calls(calls.end() - c.tail.size(), calls.end()), c.tail) << c.what;
    }
    EXPECT_EQ(server.advisedSinks(), 0);
}

TEST_F(KelpieTest, MissingServerThenPresentServer)
{
    platform::noahlink::installThreeWireServer(nullptr);
    // A failed start must leave nothing behind that blocks a later one: once a server is
    // installed, the same call succeeds.
    EXPECT_EQ(nl_init(1), NL_NO_SERVER);
    platform::noahlink::installThreeWireServer(&server);
    EXPECT_EQ(nl_init(1), NL_OK);
}

TEST_F(KelpieTest, FailedCloseStillEndsTheLink)
{
    // The failure is tried on each channel in turn. Whichever one fails, the other must still be
    // closed and released, and the link counts as closed even though the caller gets NL_FAILURE.
    for (int channel : { 0, 1 }) {
        openLink();
        server.failNext("close", channel, platform::noahlink::resultFailed);
        EXPECT_EQ(nl_close(), NL_FAILURE) << channel;
        EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED) << channel;
        EXPECT_EQ(server.calls(), closeSequence) << "both channels are closed and released";
        EXPECT_EQ(server.advisedSinks(), 0) << channel;
        EXPECT_EQ(nl_close(), NL_NOT_INITIALIZED) << channel;
    }
    // The worker has ended each time: a new one starts.
    EXPECT_EQ(nl_init(1), NL_OK);
}

TEST_F(KelpieTest, EightyBitTransferAndItsReplyCopy)
{
    openLink();
    const uint8_t send[10] = { 0x30, 0x51, 1, 2, 3, 4, 5, 6, 7, 8 };
    // The second element is the bit count, the third the status, and the data starts at the
    // fourth. Here 80 bits are 10 data bytes, making 13 elements in all.
    const SafeArrayLike reply { 1, 1, true, true, { 0, 80, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } };
    server.queueReply(0, &reply);
    uint8_t receive[10] = {};
    int bits = -1;
    ASSERT_EQ(nl_readwrite(0, 80, send, receive, &bits), NL_OK);
    EXPECT_EQ(server.lastWrite(0), std::vector<uint8_t>(send, send + 10)) << "bytes as they are";
    EXPECT_EQ(std::vector<uint8_t>(receive, receive + 10),
        (std::vector<uint8_t> { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }));
    EXPECT_EQ(bits, 80);
    EXPECT_EQ(server.calls(), (Calls { "ch0 write(42,80,0)", "ch0 read(42)" }));

    // No reply is queued for channel 1, so the fake's own answer arrives, with status 1. The write
    // is rounded up to whole bytes: 16 bits send 2 and 1 bit sends 1. The null pointer shows that
    // the bit count is optional.
    for (int count : { 16, 1 }) {
        ASSERT_EQ(nl_readwrite(1, count, send, receive, nullptr), NL_REPLY_STATUS_1);
        EXPECT_EQ(server.lastWrite(1).size(), static_cast<size_t>((count + 7) / 8)) << count;
    }
}

TEST_F(KelpieTest, ReplyStatusesAndLengths)
{
    openLink();
    const uint8_t send[10] = {};
    struct Case {
        const char *what;
        std::vector<uint8_t> reply;
        int request;
        int result;
        int bits;
        std::vector<uint8_t> received;
    };
    // The bits reported are the smallest of those asked for, those the reply claims and those its
    // data bytes hold. In the third case that is min(80, 80, 2 x 8) = 16, in the fourth min(16,
    // 80, 80) = 16. A non-zero status changes the result but not the delivery.
    const Case cases[] = {
        { "status 1 still delivers", { 0, 16, 1, 0xAB, 0xCD }, 16, NL_REPLY_STATUS_1, 16,
            { 0xAB, 0xCD } },
        { "status 2 still delivers", { 0, 8, 2, 0x5A }, 16, NL_REPLY_STATUS_2, 8, { 0x5A, 0xEE } },
        { "fewer data than the count says", { 0, 80, 0, 1, 2 }, 80, NL_OK, 16, { 1, 2, 0xEE } },
        { "more than was asked", { 0, 80, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, 16, NL_OK, 16,
            { 1, 2, 0xEE } },
    };
    for (const Case &c : cases) {
        const SafeArrayLike reply { 1, 1, true, true, c.reply };
        server.queueReply(0, &reply);
        uint8_t receive[10];
        // The filler marks bytes that were not written. Where an expected list ends in 0xEE, it
        // proves that the copy stopped at the reported length.
        std::fill(std::begin(receive), std::end(receive), 0xEE);
        int bits = -1;
        EXPECT_EQ(nl_readwrite(0, c.request, send, receive, &bits), c.result) << c.what;
        EXPECT_EQ(bits, c.bits) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(receive, receive + c.received.size()), c.received) << c.what;
    }
}

TEST_F(KelpieTest, MalformedRepliesAndFailedCallsLeaveTheBufferAlone)
{
    openLink();
    // Each array departs from a good reply in one respect: length, dimensions, element size,
    // readable bounds, accessible data or status value. They are declared outside the cases
    // because the queue is given their addresses.
    SafeArrayLike twoBytes { 1, 1, true, true, { 0, 8 } };
    SafeArrayLike twoDims { 2, 1, true, true, { 0, 8, 0, 1 } };
    SafeArrayLike wide { 1, 2, true, true, { 0, 8, 0, 1, 0, 0 } };
    SafeArrayLike noBounds { 1, 1, false, true, { 0, 8, 0, 1 } };
    SafeArrayLike locked { 1, 1, true, false, { 0, 8, 0, 1 } };
    SafeArrayLike oddStatus { 1, 1, true, true, { 0, 8, 3, 1 } };
    struct Case {
        const char *what;
        std::function<void()> arrange;
    };
    // The lambdas run later, one per pass of the loop, so a reply or failure is armed just before
    // the transfer that meets it.
    const Case cases[] = {
        { "fewer than 3 elements", [&] { server.queueReply(0, &twoBytes); } },
        { "two dimensions", [&] { server.queueReply(0, &twoDims); } },
        { "2-byte elements", [&] { server.queueReply(0, &wide); } },
        { "bounds unreadable", [&] { server.queueReply(0, &noBounds); } },
        { "data inaccessible", [&] { server.queueReply(0, &locked); } },
        { "unknown status", [&] { server.queueReply(0, &oddStatus); } },
        { "no array", [&] { server.queueReply(0, nullptr); } },
        { "write fails", [&] { server.failNext("write", 0, platform::noahlink::resultFailed); } },
        { "read fails", [&] { server.failNext("read", 0, platform::noahlink::resultFailed); } },
    };
    const uint8_t send[1] = { 0xFF };
    for (const Case &c : cases) {
        c.arrange();
        uint8_t receive[1] = { 0xEE };
        int bits = -1;
        // Failure is all or nothing: neither the buffer nor the bit count may change, so a caller
        // can keep earlier values after NL_FAILURE.
        EXPECT_EQ(nl_readwrite(0, 8, send, receive, &bits), NL_FAILURE) << c.what;
        EXPECT_EQ(receive[0], 0xEE) << c.what;
        EXPECT_EQ(bits, -1) << c.what;
    }
}

TEST_F(KelpieTest, ArgumentsAreCheckedBeforeAnythingIsPosted)
{
    const uint8_t send[2] = {};
    uint8_t receive[2] = {};
    // These arguments are valid, so the result comes from the missing link alone. After the link
    // is opened, each call has one bad argument: a channel outside 0 and 1, a bit count of zero or
    // less, or a null buffer.
    EXPECT_EQ(nl_readwrite(0, 16, send, receive, nullptr), NL_NOT_INITIALIZED);
    openLink();
    for (auto args : { std::make_pair(2, 16), std::make_pair(-1, 16), std::make_pair(0, 0),
             std::make_pair(1, -8) })
        EXPECT_EQ(nl_readwrite(args.first, args.second, send, receive, nullptr), NL_BAD_ARGUMENT);
    EXPECT_EQ(nl_readwrite(0, 16, nullptr, receive, nullptr), NL_BAD_ARGUMENT);
    EXPECT_EQ(nl_readwrite(0, 16, send, nullptr, nullptr), NL_BAD_ARGUMENT);
    EXPECT_TRUE(server.calls().empty());
}

// The callbacks receive no context pointer, so they leave their results in globals. These are
// atomic because the callbacks run on another thread than the one that checks them. They are not
// reset, so the checks count from the start of the process.
std::atomic<int> batteryA { 0 }, batteryB { 0 }, batteryC { 0 }, powerOffs { 0 },
    systemErrors { 0 }, channelErrors { 0 };
std::atomic<bool> offWorker { false };
// Written before the server thread is started, which makes the plain variable readable there
// without a lock.
std::thread::id testThread;

void onBattery(int32_t a, int32_t b, int32_t c)
{
    batteryA = a, batteryB = b, batteryC = c;
    offWorker = std::this_thread::get_id() != testThread;
}
void onPowerOff(int32_t reason)
{
    // Adding the reason checks value and number of calls together: one call with 7 gives 7, a
    // repeated one would give 14.
    powerOffs += reason;
}
void onSystemError()
{
    ++systemErrors;
}
void onChannelError()
{
    ++channelErrors;
}

TEST_F(KelpieTest, EventsReachTheirCallbacksOnTheServersThread)
{
    testThread = std::this_thread::get_id();
    // Each setter returns the callback just passed in, not the previous one. They are set before
    // the link opens, so opening must keep them.
    EXPECT_EQ(nl_setBatteryStatusCallback(onBattery), onBattery);
    EXPECT_EQ(nl_setPowerOffCallback(onPowerOff), onPowerOff);
    EXPECT_EQ(nl_setSystemErrorCallback(onSystemError), onSystemError);
    EXPECT_EQ(nl_setChannelErrorCallback(nullptr), nullptr);
    openLink();
    std::thread serverThread([this] {
        server.fireBatteryStatus(1, 2, 3, "any text");
        server.firePowerOff(7);
        server.fireSystemError(4, 5, "text");
        server.fireChannelError(6, "no callback set");
    });
    // Joining ensures that the events have been fired before the results are read. The channel
    // error has no callback at this point and must be dropped quietly, leaving its counter at 0.
    serverThread.join();
    EXPECT_EQ(batteryA, 1);
    EXPECT_EQ(batteryB, 2);
    EXPECT_EQ(batteryC, 3);
    EXPECT_TRUE(offWorker);
    EXPECT_EQ(powerOffs, 7);
    EXPECT_EQ(systemErrors, 1);
    EXPECT_EQ(channelErrors, 0);

    // A callback can be set while the link is open and applies to the next event. The counter is
    // read straight after firing, so the callback has to run before fireChannelError returns.
    nl_setChannelErrorCallback(onChannelError);
    server.fireChannelError(6, "now set");
    EXPECT_EQ(channelErrors, 1);
    // Callbacks outlive the opening of a link, so they are cleared here to keep later tests from
    // reaching these functions.
    nl_setBatteryStatusCallback(nullptr);
    nl_setPowerOffCallback(nullptr);
    nl_setSystemErrorCallback(nullptr);
    nl_setChannelErrorCallback(nullptr);
}

} // namespace
