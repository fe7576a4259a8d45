/*
 * Runs NoahLinkProgrammer, and the nl_ functions beneath it, against a fake server in place of the
 * Noahlink driver. Frames go through the server to the instrument simulator, and a manual clock
 * counts the wait after opening. Programmers for the two ears share one link, so what one of them
 * opens or closes holds for the other as well.
 */
#include "chipcore/noahlinkprogrammer.h"

#include <gtest/gtest.h>

#include "chipcore/errorcode.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/clock.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

using platform::noahlink::FakeThreeWireServer;

class NoahLinkProgrammerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::instrumentSimulator().reset();
        platform::noahlink::installThreeWireServer(&server);
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        // The link's state outlives the programmers, so it is closed here to let the next test
        // start unopened. This comes first, while the server is still installed.
        nl_close();
        platform::noahlink::installThreeWireServer(nullptr);
        platform::setClock(nullptr);
    }

    FakeThreeWireServer server;
    platform::ManualClock clock;
};

TEST_F(NoahLinkProgrammerTest, OpensOnceAndWaitsForTheLink)
{
    NoahLinkProgrammer left(0);
    NoahLinkProgrammer right(1);
    ASSERT_EQ(left.open(), vxOK);
    EXPECT_EQ(left.getLastError(), 0);
    EXPECT_EQ(clock.sleptMs(), 2000u);
    server.clearCalls();
    // Finding the link open, the second programmer neither calls the server nor waits another 2000
    // ms.
    EXPECT_EQ(right.open(), vxOK);
    EXPECT_TRUE(server.calls().empty()) << "the link was open already";
    EXPECT_EQ(clock.sleptMs(), 2000u);

    EXPECT_EQ(right.close(), vxOK);
    EXPECT_EQ(nl_is_initialized(), NL_NOT_INITIALIZED) << "one close closes both ears";
    EXPECT_EQ(left.close(), vxProgrammerError);
    EXPECT_EQ(left.getLastError(), NL_NOT_INITIALIZED);
}

TEST_F(NoahLinkProgrammerTest, OpenFailuresMapToTheirCodes)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        int16_t result;
        int16_t lastError;
    };
    const Case cases[] = {
        { "no server", [] { platform::noahlink::installThreeWireServer(nullptr); }, vxNoNLDriver,
            256 },
        { "refused", [this] { server.failNext("open", 0, platform::noahlink::resultFailed); },
            vxNoProgrammer, 257 },
        { "in use", [this] { server.failNext("open", 1, platform::noahlink::resultLinkInUse); },
            vxNLInUse, 258 },
        { "configuration",
            [this] { server.failNext("setFormat", 0, platform::noahlink::resultFailed); },
            vxNoProgrammer, -1 },
    };
    for (const Case &c : cases) {
        // The first case takes the server away, so it is put back on each pass. A failed open must
        // also leave the link closed, or the next case would get vxOK without reaching the server.
        // Two cases return vxNoProgrammer, and only the last error, 257 or -1, separates them.
        platform::noahlink::installThreeWireServer(&server);
        c.arrange();
        NoahLinkProgrammer programmer(0);
        EXPECT_EQ(programmer.open(), c.result) << c.what;
        EXPECT_EQ(programmer.getLastError(), c.lastError) << c.what;
        EXPECT_EQ(clock.sleptMs(), 0u) << c.what;
    }
}

TEST_F(NoahLinkProgrammerTest, OneFrameEndToEndWithTheAnswerTurnedAround)
{
    NoahLinkProgrammer programmer(1);
    ASSERT_EQ(programmer.open(), vxOK);
    // The instrument answers 0x80 0x8A in frame order; the link carries 0x01 0x51.
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0x80, 0x8A }, 16));
    // Frame bits of header 0x0C 0x8A packed least significant bit first.
    const uint8_t send[2] = { 0x30, 0x51 };
    uint8_t receive[2] = {};
    // The two directions differ. The bytes to send are passed on as they are, so the caller packs
    // them least significant bit first: 0x0C, 00001100, is given as 0x30, 00110000. The answer is
    // turned around by the programmer, so 0x01 from the link arrives as 0x80.
    ASSERT_EQ(programmer.readWrite(16, send, receive), vxOK);
    EXPECT_EQ(receive[0], 0x80);
    EXPECT_EQ(receive[1], 0x8A);
    EXPECT_EQ(server.lastWrite(1), (std::vector<uint8_t> { 0x30, 0x51 }))
        << "right side on channel 1";
    const auto frames = platform::instrumentSimulator().frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 0x0C, 0x8A }));

    uint8_t untouched[2] = { 0xEE, 0xEE };
    EXPECT_EQ(programmer.readWrite(16, send, untouched), vxNoInstrument) << "nobody answers";
    EXPECT_EQ(programmer.getLastError(), NL_REPLY_STATUS_1);
    // One bit more than maxBits is refused as a bad argument, not cut short.
    uint8_t big[400] = {};
    EXPECT_EQ(programmer.readWrite(NoahLinkProgrammer::maxBits + 1, big, big), vxBadArgument);
}

} // namespace
