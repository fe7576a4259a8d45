#include "platform/serial/serialport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/clock.h"

namespace
{

class SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        path = ttyname(slave);
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        platform::setClock(nullptr);
        close(slave);
        close(master);
    }

    // Bytes from the far end, once the tty layer has handed them over: it does
    // so in its own time, so the test waits for the bytes, not for a time.
    void sendFromFarEnd(const std::string &text)
    {
        const size_t expected = waitingAtThePort() + text.size();
        ASSERT_EQ(write(master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        pollfd readable { slave, POLLIN, 0 };
        while (waitingAtThePort() < expected)
            ASSERT_GT(poll(&readable, 1, 10000), 0) << "the bytes never reached the port";
    }
    // 1 while an open of the port holds it alone, 0 when not, -1 on failure.
    int heldAlone() const
    {
        int exclusive = 0;
        return ioctl(slave, TIOCGEXCL, &exclusive) == 0 ? (exclusive ? 1 : 0) : -1;
    }
    size_t waitingAtThePort() const
    {
        int count = 0;
        return ioctl(slave, FIONREAD, &count) == 0 ? static_cast<size_t>(count) : 0;
    }
    // What the port wrote, as the far end reads it.
    std::vector<uint8_t> receiveAtFarEnd(size_t count)
    {
        std::vector<uint8_t> bytes;
        uint8_t chunk[64];
        while (bytes.size() < count) {
            const ssize_t got = read(master, chunk, std::min(sizeof chunk, count - bytes.size()));
            if (got <= 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        return bytes;
    }

    int master = -1;
    int slave = -1;
    std::string path;
    platform::ManualClock clock;
};

TEST_F(SerialPortTest, ConfiguresRaw115200EightNoneOne)
{
    platform::SerialPort port;
    ASSERT_EQ(port.open(path), 0);
    ASSERT_TRUE(port.configure());
    termios settings {};
    ASSERT_EQ(tcgetattr(slave, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B115200));
    EXPECT_EQ(cfgetispeed(&settings), static_cast<speed_t>(B115200));
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
}

TEST_F(SerialPortTest, MissingDeviceGivesTheSystemsError)
{
    platform::SerialPort port;
    EXPECT_EQ(port.open("/dev/no-such-port"), ENOENT);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(SerialPortTest, WaitsOnThePlatformClockAndNeverSpinsForever)
{
    platform::SerialPort port;
    ASSERT_EQ(port.open(path), 0);
    ASSERT_TRUE(port.configure());
    EXPECT_FALSE(port.waitForBytes(1, 500));
    EXPECT_EQ(clock.sleptMs(), 500u);

    sendFromFarEnd("abc");
    EXPECT_TRUE(port.waitForBytes(3, 500));
    EXPECT_EQ(port.bytesWaiting(), 3u);
    EXPECT_FALSE(port.waitForBytes(4, 20));
    uint8_t bytes[8] = {};
    // A read takes no more than is waiting and does not wait for more.
    EXPECT_EQ(port.read(bytes, sizeof(bytes)), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), 3), "abc");
    EXPECT_EQ(port.read(bytes, sizeof(bytes)), 0u);
}

TEST_F(SerialPortTest, PurgeDropsWhatIsWaiting)
{
    platform::SerialPort port;
    ASSERT_EQ(port.open(path), 0);
    ASSERT_TRUE(port.configure());
    sendFromFarEnd("stale");
    ASSERT_TRUE(port.waitForBytes(5, 100));
    port.purge();
    EXPECT_EQ(port.bytesWaiting(), 0u);
}

TEST_F(SerialPortTest, WrittenBytesReachTheFarEnd)
{
    platform::SerialPort port;
    ASSERT_EQ(port.open(path), 0);
    ASSERT_TRUE(port.configure());
    const std::vector<uint8_t> frame = { 166, 101, 0, 0, 0, 0, 167, 10 };
    EXPECT_EQ(port.write(frame.data(), frame.size()), static_cast<long>(frame.size()));
    EXPECT_EQ(receiveAtFarEnd(frame.size()), frame);
}

TEST_F(SerialPortTest, PortIsHeldByThisProcessAloneAndFreedOnClose)
{
    platform::SerialPort port;
    ASSERT_EQ(port.open(path), 0);
    // The terminal itself tells whether it is held alone; a privileged user
    // passes the hold, so a second open shows it to the others only.
    EXPECT_EQ(heldAlone(), 1);
    platform::SerialPort second;
    if (geteuid() != 0) {
        EXPECT_EQ(second.open(path), EBUSY);
    }
    port.close();
    EXPECT_EQ(heldAlone(), 0);
    EXPECT_EQ(second.open(path), 0);
}

} // namespace
