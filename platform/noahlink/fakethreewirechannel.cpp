#include "platform/noahlink/fakethreewirechannel.h"

#include "platform/noahlink/fakethreewireserver.h"

namespace platform
{
namespace noahlink
{

namespace
{

std::string argumentText(std::initializer_list<int> arguments)
{
    std::string text;
    for (int argument : arguments) {
        if (!text.empty())
            text += ",";
        text += std::to_string(argument);
    }
    return text;
}

} // namespace

FakeThreeWireChannel::FakeThreeWireChannel(FakeThreeWireServer &server)
    : server_(server)
{
}

FakeThreeWireChannel::~FakeThreeWireChannel()
{
    server_.record(port_, "release", "");
}

HResult FakeThreeWireChannel::call(const char *operation, std::initializer_list<int> arguments)
{
    return server_.record(port_, operation, argumentText(arguments));
}

HResult FakeThreeWireChannel::open(int32_t reserved1, int32_t reserved2, int32_t reserved3,
    int32_t port, int32_t line, int32_t &resultA, int32_t &resultB, uint8_t &handle)
{
    port_ = port;
    const HResult result = call("open", { reserved1, reserved2, reserved3, port, line });
    if (failed(result))
        return result;
    resultA = 0x100 + port;
    resultB = 0x200 + line;
    handle = FakeThreeWireServer::linkHandle;
    return resultOk;
}

HResult FakeThreeWireChannel::close(uint8_t handle)
{
    return call("close", { handle });
}

HResult FakeThreeWireChannel::write(
    uint8_t handle, int32_t bitCount, std::unique_ptr<SafeArrayLike> &data, int32_t flags)
{
    const HResult result = call("write", { handle, bitCount, flags });
    if (failed(result))
        return result;
    if (!data)
        return resultFailed;
    server_.storeWrite(port_, bitCount, data->data);
    return resultOk;
}

HResult FakeThreeWireChannel::read(uint8_t handle, std::unique_ptr<SafeArrayLike> &reply)
{
    const HResult result = call("read", { handle });
    if (failed(result))
        return result;
    reply = server_.answer(port_);
    return resultOk;
}

HResult FakeThreeWireChannel::beginConfiguration(int32_t value)
{
    return call("beginConfiguration", { value });
}

HResult FakeThreeWireChannel::setRate(uint8_t handle, int32_t value)
{
    return call("setRate", { handle, value });
}

HResult FakeThreeWireChannel::setFormat(uint8_t handle, int32_t value)
{
    return call("setFormat", { handle, value });
}

HResult FakeThreeWireChannel::setIdleLevel(uint8_t handle, int32_t value)
{
    return call("setIdleLevel", { handle, value });
}

HResult FakeThreeWireChannel::setMode(uint8_t handle, int32_t mode)
{
    return call("setMode", { handle, mode });
}

HResult FakeThreeWireChannel::setLine(uint8_t handle, int32_t index, int32_t value, int32_t value2)
{
    return call("setLine", { handle, index, value, value2 });
}

HResult FakeThreeWireChannel::setModeOption(uint8_t handle, int32_t mode, int32_t option)
{
    return call("setModeOption", { handle, mode, option });
}

HResult FakeThreeWireChannel::enablePower(uint8_t handle, int32_t on)
{
    return call("enablePower", { handle, on });
}

HResult FakeThreeWireChannel::enableChannel(uint8_t handle, int32_t on)
{
    return call("enableChannel", { handle, on });
}

HResult FakeThreeWireChannel::endConfiguration(
    uint8_t handle, int32_t succeeded, std::unique_ptr<SafeArrayLike> &result)
{
    const HResult status = call("endConfiguration", { handle, succeeded });
    result = SafeArrayLike::bytes({ 0 });
    return status;
}

HResult FakeThreeWireChannel::advise(ThreeWireEvents *sink, uint32_t &cookie)
{
    const HResult result = call("advise", {});
    if (failed(result))
        return result;
    cookie = server_.addSink(sink);
    return resultOk;
}

HResult FakeThreeWireChannel::unadvise(uint32_t cookie)
{
    const HResult result = call("unadvise", {});
    if (failed(result))
        return result;
    return server_.removeSink(cookie) ? resultOk : resultFailed;
}

} // namespace noahlink
} // namespace platform
