#ifndef PLATFORM_NOAHLINK_FAKETHREEWIRECHANNEL_H
#define PLATFORM_NOAHLINK_FAKETHREEWIRECHANNEL_H

#include "platform/noahlink/threewirechannel.h"

namespace platform
{
namespace noahlink
{

class FakeThreeWireServer;

// A channel object of the FakeThreeWireServer; the server keeps the script and
// the log, and outlives its channels.
class FakeThreeWireChannel : public ThreeWireChannel
{
public:
    explicit FakeThreeWireChannel(FakeThreeWireServer &server);
    ~FakeThreeWireChannel() override;

    HResult open(int32_t reserved1, int32_t reserved2, int32_t reserved3, int32_t port,
        int32_t line, int32_t &resultA, int32_t &resultB, uint8_t &handle) override;
    HResult close(uint8_t handle) override;
    HResult write(uint8_t handle, int32_t bitCount, std::unique_ptr<SafeArrayLike> &data,
        int32_t flags) override;
    HResult read(uint8_t handle, std::unique_ptr<SafeArrayLike> &reply) override;
    HResult beginConfiguration(int32_t value) override;
    HResult setRate(uint8_t handle, int32_t value) override;
    HResult setFormat(uint8_t handle, int32_t value) override;
    HResult setIdleLevel(uint8_t handle, int32_t value) override;
    HResult setMode(uint8_t handle, int32_t mode) override;
    HResult setLine(uint8_t handle, int32_t index, int32_t value, int32_t value2) override;
    HResult setModeOption(uint8_t handle, int32_t mode, int32_t option) override;
    HResult enablePower(uint8_t handle, int32_t on) override;
    HResult enableChannel(uint8_t handle, int32_t on) override;
    HResult endConfiguration(
        uint8_t handle, int32_t succeeded, std::unique_ptr<SafeArrayLike> &result) override;
    HResult advise(ThreeWireEvents *sink, uint32_t &cookie) override;
    HResult unadvise(uint32_t cookie) override;

private:
    HResult call(const char *operation, std::initializer_list<int> arguments);

    FakeThreeWireServer &server_;
    int port_ = -1;
};

} // namespace noahlink
} // namespace platform

#endif
