#ifndef PLATFORM_NOAHLINK_THREEWIRECHANNEL_H
#define PLATFORM_NOAHLINK_THREEWIRECHANNEL_H

#include <cstdint>
#include <memory>

#include "platform/noahlink/safearraylike.h"
#include "platform/noahlink/threewireevents.h"

namespace platform
{
namespace noahlink
{

// Result of every operation of the server; only its sign counts, negative is a
// failure.
using HResult = int32_t;
constexpr HResult resultOk = 0;
constexpr HResult resultFailed = static_cast<HResult>(0x80004005u);
// The two refusals of open that mean another program holds the link.
constexpr HResult resultLinkBusy = static_cast<HResult>(0x80041702u);
constexpr HResult resultLinkInUse = static_cast<HResult>(0x80041821u);

inline bool failed(HResult result)
{
    return result < 0;
}

// One channel object of the NOAHlink three-wire server. The link handle that open
// gives is passed to every later operation. The configuration values are the
// server's; the comments give what a client passes.
class ThreeWireChannel
{
public:
    virtual ~ThreeWireChannel() = default;

    // (port, line) = (0, 0) for channel 0 and (1, 1) for channel 1.
    virtual HResult open(int32_t reserved1, int32_t reserved2, int32_t reserved3, int32_t port,
        int32_t line, int32_t &resultA, int32_t &resultB, uint8_t &handle)
        = 0;
    virtual HResult close(uint8_t handle) = 0;
    // Sends bitCount bits, least significant bit of each byte first. The server may
    // put another array in place of the one handed in.
    virtual HResult write(
        uint8_t handle, int32_t bitCount, std::unique_ptr<SafeArrayLike> &data, int32_t flags)
        = 0;
    // The answer to the last write: bytes 0-1 the bit count (big-endian), byte 2
    // the status, then the data bytes. May leave the reply empty.
    virtual HResult read(uint8_t handle, std::unique_ptr<SafeArrayLike> &reply) = 0;

    virtual HResult beginConfiguration(int32_t value) = 0; // 0
    virtual HResult setRate(uint8_t handle, int32_t value) = 0; // 120
    virtual HResult setFormat(uint8_t handle, int32_t value) = 0; // 77
    virtual HResult setIdleLevel(uint8_t handle, int32_t value) = 0; // 0
    virtual HResult setMode(uint8_t handle, int32_t mode) = 0; // 0 or 1
    virtual HResult setLine(uint8_t handle, int32_t index, int32_t value, int32_t value2) = 0;
    virtual HResult setModeOption(uint8_t handle, int32_t mode, int32_t option) = 0; // mode, 1
    virtual HResult enablePower(uint8_t handle, int32_t on) = 0; // 1
    virtual HResult enableChannel(uint8_t handle, int32_t on) = 0; // 1
    // succeeded is 1 when every configuration step succeeded, else 0.
    virtual HResult endConfiguration(
        uint8_t handle, int32_t succeeded, std::unique_ptr<SafeArrayLike> &result)
        = 0;

    virtual HResult advise(ThreeWireEvents *sink, uint32_t &cookie) = 0;
    virtual HResult unadvise(uint32_t cookie) = 0;
};

} // namespace noahlink
} // namespace platform

#endif
