#ifndef PLATFORM_SERIAL_SERIALPORT_H
#define PLATFORM_SERIAL_SERIALPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/export.h"

namespace platform
{

// One serial device, opened for this process alone. Reads never block: callers
// wait for the bytes they expect with waitForBytes, whose time-out runs on the
// platform clock.
class KRT_EXPORT SerialPort
{
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // 0 when open, otherwise the system's error number.
    int open(const std::string &devicePath);
    // 115200 baud, 8 data bits, no parity, one stop bit, raw bytes, no flow control.
    bool configure();
    void close();
    bool isOpen() const { return fd_ >= 0; }

    void raiseRts();
    // Drops what is waiting in both directions.
    void purge();
    size_t bytesWaiting() const;
    // True as soon as count bytes are waiting; false when timeoutMs have passed first.
    bool waitForBytes(size_t count, uint32_t timeoutMs) const;

    // Bytes written, or -1 when the write failed.
    long write(const uint8_t *data, size_t count);
    // Bytes read, at most maxCount of those already waiting.
    size_t read(uint8_t *data, size_t maxCount);

private:
    int fd_ = -1;
};

} // namespace platform

#endif
