/*
 * Tests the fake server behind createThreeWireChannel. A write on a channel becomes a frame for
 * the instrument simulator, and the next read fetches the answer, with the bits of each byte
 * reversed on both ways. Failures and replies scripted on the server replace that normal course,
 * and the server logs the calls of its channels as text.
 */
#include "platform/noahlink/fakethreewireserver.h"

#include <gtest/gtest.h>

#include "platform/simulator/instrumentsimulator.h"

namespace
{

using namespace platform::noahlink;

class FakeServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulator is shared between tests, so frames and replies left by an earlier one have
        // to go.
        platform::instrumentSimulator().reset();
        installThreeWireServer(&server);
    }
    // The server is installed by address and must be taken out before the fixture destroys it.
    void TearDown() override { installThreeWireServer(nullptr); }

    std::unique_ptr<ThreeWireChannel> openChannel(int port)
    {
        auto channel = createThreeWireChannel();
        int32_t a = 0, b = 0;
        uint8_t handle = 0;
        // The port decides the channel: port 0 appears as "ch0" in the call log, port 1 as channel
        // 1 in the simulator's frames.
        EXPECT_EQ(channel->open(0, 0, 0, port, port, a, b, handle), resultOk);
        EXPECT_EQ(handle, FakeThreeWireServer::linkHandle);
        return channel;
    }

    FakeThreeWireServer server;
};

TEST_F(FakeServerTest, NoServerInstalledCreatesNothing)
{
    installThreeWireServer(nullptr);
    EXPECT_EQ(createThreeWireChannel(), nullptr);
    installThreeWireServer(&server);
    // The refusal covers a single creation, so the second attempt below succeeds.
    server.refuseChannels(1);
    EXPECT_EQ(createThreeWireChannel(), nullptr);
    EXPECT_NE(createThreeWireChannel(), nullptr);
}

TEST_F(FakeServerTest, FramesReachTheSimulatorInFrameOrderAndComeBackLinkOrder)
{
    auto channel = openChannel(1);
    platform::instrumentSimulator().queueReply(platform::SimReply::of({ 0x80, 0x8A }, 16));
    auto data = SafeArrayLike::bytes({ 0x30, 0x51 });
    ASSERT_EQ(channel->write(42, 16, data, 0), resultOk);
    std::unique_ptr<SafeArrayLike> reply;
    ASSERT_EQ(channel->read(42, reply), resultOk);
    ASSERT_NE(reply, nullptr);
    // The count of 16 bits and status 0 come before the data. Each data byte is mirrored: 0x80
    // becomes 0x01 and 0x8A becomes 0x51, just as 0x30 went out as 0x0C.
    EXPECT_EQ(reply->data, (std::vector<uint8_t> { 0, 16, 0, 0x01, 0x51 }));
    const auto frames = platform::instrumentSimulator().frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].channel, 1);
    EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 0x0C, 0x8A }));

    ASSERT_EQ(channel->write(42, 16, data, 0), resultOk);
    ASSERT_EQ(channel->read(42, reply), resultOk);
    EXPECT_EQ(reply->data, (std::vector<uint8_t> { 0, 0, 1 })) << "no instrument: status 1";
}

TEST_F(FakeServerTest, ScriptedFailuresAndRepliesApplyOnceToTheirChannel)
{
    auto left = openChannel(0);
    auto right = openChannel(1);
    // The failure waits for channel 1: the left call passes, the first right call uses it up and
    // the repeat succeeds.
    server.failNext("setRate", 1, resultLinkBusy);
    EXPECT_EQ(left->setRate(42, 120), resultOk);
    EXPECT_EQ(right->setRate(42, 120), resultLinkBusy);
    EXPECT_EQ(right->setRate(42, 120), resultOk);

    SafeArrayLike malformed { 2, 1, true, true, { 0, 8, 0, 1 } };
    // Scripted replies need no write before the read and arrive as they were queued, even with two
    // dimensions or as null.
    server.queueReply(0, &malformed);
    server.queueReply(0, nullptr);
    std::unique_ptr<SafeArrayLike> reply;
    left->read(42, reply);
    EXPECT_EQ(reply->dimensions, 2);
    left->read(42, reply);
    EXPECT_EQ(reply, nullptr);

    left.reset();
    const auto calls = server.calls();
    EXPECT_EQ(calls.back(), "ch0 release()");
    // Setting up the two channels logged entries 0 and 1, so the first setRate is entry 2.
    EXPECT_EQ(calls[2], "ch0 setRate(42,120)");
}

} // namespace
