/*
 * Answers the programmer's USB calls without hardware: FTDI and HID reads share next(), which
 * takes one chunk of the reply stream per call. The constructor reads its byte before any chunk is
 * taken, and that choice decides whether the device list has one entry or hidOpen gives a handle.
 * Handles from both sides are the address of one static variable, whose value is not used.
 */
#include "fuzz/pontix/streamedpontixusb.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint32_t converterId = 0x04036001;
int device;

} // namespace

StreamedPontixUsb::StreamedPontixUsb(krtfuzz::ReplyStream &stream)
    : stream_(stream)
    , hid_(stream.byte() & 1)
{
}

size_t StreamedPontixUsb::next(uint8_t *buffer, size_t capacity)
{
    const std::vector<uint8_t> chunk = stream_.chunk();
    // A longer chunk is cut, not carried over: 8 bytes read with capacity 5 give 5, and the other
    // 3 are dropped.
    const size_t n = std::min(capacity, chunk.size());
    std::copy_n(chunk.begin(), n, buffer);
    return n;
}

int StreamedPontixUsb::ftdiCreateDeviceList(uint32_t &count)
{
    count = hid_ ? 0 : 1;
    return 0;
}

int StreamedPontixUsb::ftdiDeviceInfo(
    uint32_t, uint32_t &flags, uint32_t &id, char serial[], char description[])
{
    flags = 0;
    id = converterId;
    // With their terminators the two texts need 6 and 10 bytes in the caller's arrays.
    std::strcpy(serial, "A0001");
    std::strcpy(description, "converter");
    return 0;
}

int StreamedPontixUsb::ftdiOpen(uint32_t, Handle &handle)
{
    handle = &device;
    return 0;
}

int StreamedPontixUsb::ftdiClose(Handle)
{
    return 0;
}

int StreamedPontixUsb::ftdiRead(Handle, uint8_t *buffer, uint32_t count, uint32_t &read)
{
    read = static_cast<uint32_t>(next(buffer, count));
    return 0;
}

int StreamedPontixUsb::ftdiWrite(Handle, const uint8_t *, uint32_t count, uint32_t &written)
{
    written = count;
    return 0;
}

int StreamedPontixUsb::ftdiSetTimeouts(Handle, uint32_t, uint32_t)
{
    return 0;
}

int StreamedPontixUsb::ftdiGetStatus(Handle handle)
{
    return handle == &device ? 0 : 1;
}

PontixUsb::Handle StreamedPontixUsb::hidOpen(uint16_t, uint16_t)
{
    return hid_ ? &device : nullptr;
}

int StreamedPontixUsb::hidWrite(Handle, const uint8_t *, size_t length)
{
    return static_cast<int>(length);
}

int StreamedPontixUsb::hidReadTimeout(Handle, uint8_t *data, size_t length, int)
{
    return static_cast<int>(next(data, length));
}

void StreamedPontixUsb::hidClose(Handle) { }

void StreamedPontixUsb::hidExit() { }
