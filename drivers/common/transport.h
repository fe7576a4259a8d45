#ifndef DRIVERS_COMMON_TRANSPORT_H
#define DRIVERS_COMMON_TRANSPORT_H

#include <cstdint>

namespace drivercommon
{

class CommandFrame;

// One frame on its way: the command it carries, the bits that go out, the request
// packed as bytes for this interface, the unpacked elements for the interfaces
// that take single bits, and the buffer the reply bytes go to (ten bytes, packed
// the same way as the request). Frames longer than a short frame also bring every
// element, one per bit, for the interfaces that take them so, and room for the
// whole reply.
struct FrameExchange {
    int command;
    int bitCount;
    const uint8_t *request;
    const CommandFrame *elements;
    uint8_t *reply;
    const uint8_t *allElements = nullptr;
};

// One programming interface of the dispatch: open, close, switch the side, tell
// its last status and exchange one frame. Results are the library's result codes,
// or a status of the interface passed up unchanged.
class Transport
{
public:
    virtual ~Transport();
    virtual int16_t open() = 0;
    virtual int16_t close() = 0;
    virtual int16_t setSide(int16_t channel) = 0;
    virtual int16_t lastError() const = 0;
    virtual int16_t exchange(int16_t channel, const FrameExchange &frame) = 0;
};

} // namespace drivercommon

#endif
