// The simulated ZO-301 box that the Ferrow tests stand on, at its own port.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/zo301/zo301simulator.h"

namespace
{

using Bytes = std::vector<uint8_t>;

// The program's end of the box's serial port.
class Zo301SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(simulator.isOpen());
        port = open(simulator.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(port, 0);
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        platform::setClock(nullptr);
        if (port >= 0)
            close(port);
    }

    void send(const Bytes &bytes)
    {
        ASSERT_EQ(write(port, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    Bytes received()
    {
        Bytes bytes(512);
        const ssize_t n = read(port, bytes.data(), bytes.size());
        bytes.resize(n > 0 ? size_t(n) : 0);
        return bytes;
    }

    platform::Zo301Simulator simulator;
    platform::ManualClock clock;
    int port = -1;
};

// A serial port hands a request over in as many reads as it likes: cut
// anywhere, in its header or its body, the request is taken once whole and
// answered once.
TEST_F(Zo301SimulatorTest, ARequestInTwoReadsIsAnsweredOnce)
{
    // Three bytes written to the EEPROM at 0x0123: header, payload, end of data.
    const Bytes request { 166, 108, 0, 0, 7, 0, 167, 0x23, 0x01, 3, 0, 0xA1, 0xB2, 0xC3, 168 };
    const Bytes reply { 166, 108, 0, 0, 0, 0, 167 };
    for (const size_t cut : { size_t(1), size_t(6), size_t(7), size_t(10), request.size() - 1 }) {
        SCOPED_TRACE(cut);
        simulator.clearRequests();
        send(Bytes(request.begin(), request.begin() + long(cut)));
        simulator.pump();
        EXPECT_TRUE(simulator.requests().empty());
        EXPECT_EQ(received(), Bytes());
        send(Bytes(request.begin() + long(cut), request.end()));
        simulator.pump();
        EXPECT_EQ(simulator.requests(), std::vector<Bytes> { request });
        EXPECT_EQ(received(), reply);
    }
    EXPECT_EQ(simulator.box().eeprom()[0x0124], 0xB2);
}

} // namespace
