#include "platform/serial/serialport.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/clock.h"

namespace platform
{

SerialPort::~SerialPort()
{
    close();
}

int SerialPort::open(const std::string &devicePath)
{
    close();
    // Non-blocking while opening, so that a port without carrier does not hold the open.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    if (ioctl(fd, TIOCEXCL) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    return 0;
}

bool SerialPort::configure()
{
    termios settings {};
    if (tcgetattr(fd_, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CREAD | CLOCAL;
    // A read hands back what has arrived and never waits.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, B115200) != 0 || cfsetospeed(&settings, B115200) != 0)
        return false;
    return tcsetattr(fd_, TCSANOW, &settings) == 0;
}

void SerialPort::close()
{
    if (fd_ < 0)
        return;
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

void SerialPort::raiseRts()
{
    int lines = TIOCM_RTS;
    ioctl(fd_, TIOCMBIS, &lines);
}

void SerialPort::purge()
{
    tcflush(fd_, TCIOFLUSH);
}

size_t SerialPort::bytesWaiting() const
{
    // The poll lets the tty layer hand over what the line has already delivered,
    // so that the count below is current.
    pollfd entry { fd_, POLLIN, 0 };
    poll(&entry, 1, 0);
    int count = 0;
    if (ioctl(fd_, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return static_cast<size_t>(count);
}

bool SerialPort::waitForBytes(size_t count, uint32_t timeoutMs) const
{
    // Polling the receive count in 1 ms steps of the platform clock keeps every
    // time-out exact on whatever clock is in use.
    const uint64_t start = nowMs();
    for (;;) {
        if (bytesWaiting() >= count)
            return true;
        if (nowMs() - start >= timeoutMs)
            return false;
        sleepMs(1);
    }
}

long SerialPort::write(const uint8_t *data, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, data + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return done == 0 ? -1 : static_cast<long>(done);
        done += static_cast<size_t>(n);
    }
    return static_cast<long>(done);
}

size_t SerialPort::read(uint8_t *data, size_t maxCount)
{
    size_t done = 0;
    while (done < maxCount) {
        const ssize_t n = ::read(fd_, data + done, maxCount - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

} // namespace platform
