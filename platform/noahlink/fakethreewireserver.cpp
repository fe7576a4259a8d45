#include "platform/noahlink/fakethreewireserver.h"

#include "platform/noahlink/fakethreewirechannel.h"
#include "platform/simulator/instrumentsimulator.h"

namespace platform
{
namespace noahlink
{

namespace
{

uint8_t reversed(uint8_t byte)
{
    uint8_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if (byte & (1 << i))
            result |= static_cast<uint8_t>(0x80 >> i);
    }
    return result;
}

std::vector<uint8_t> reversedBytes(const std::vector<uint8_t> &bytes)
{
    std::vector<uint8_t> result;
    result.reserve(bytes.size());
    for (uint8_t byte : bytes)
        result.push_back(reversed(byte));
    return result;
}

std::string failureKey(const std::string &operation, int channel)
{
    return operation + "@" + std::to_string(channel);
}

// The server's status byte when no instrument answered.
constexpr uint8_t statusNoAnswer = 1;

} // namespace

std::unique_ptr<ThreeWireChannel> FakeThreeWireServer::createChannel()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (refusals_ > 0) {
        --refusals_;
        calls_.push_back("create refused");
        return nullptr;
    }
    return std::make_unique<FakeThreeWireChannel>(*this);
}

void FakeThreeWireServer::refuseChannels(int count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refusals_ = count;
}

void FakeThreeWireServer::failNext(const std::string &operation, int channel, HResult result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failures_[failureKey(operation, channel)] = result;
}

void FakeThreeWireServer::queueReply(int channel, const SafeArrayLike *reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[channel].push_back(Queued { reply != nullptr, reply ? *reply : SafeArrayLike() });
}

std::vector<std::string> FakeThreeWireServer::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void FakeThreeWireServer::clearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

std::vector<uint8_t> FakeThreeWireServer::lastWrite(int channel) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = written_.find(channel);
    return it == written_.end() ? std::vector<uint8_t>() : it->second.bytes;
}

int FakeThreeWireServer::advisedSinks() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(sinks_.size());
}

std::vector<ThreeWireEvents *> FakeThreeWireServer::sinks() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ThreeWireEvents *> result;
    for (const auto &entry : sinks_)
        result.push_back(entry.second);
    return result;
}

void FakeThreeWireServer::fireSystemError(int32_t code, int32_t detail, const std::string &text)
{
    for (ThreeWireEvents *sink : sinks())
        sink->systemError(code, detail, text);
}

void FakeThreeWireServer::fireBatteryStatus(
    int32_t a, int32_t b, int32_t c, const std::string &text)
{
    for (ThreeWireEvents *sink : sinks())
        sink->batteryStatus(a, b, c, text);
}

void FakeThreeWireServer::firePowerOff(int32_t reason)
{
    for (ThreeWireEvents *sink : sinks())
        sink->powerOff(reason);
}

void FakeThreeWireServer::fireChannelError(int32_t code, const std::string &text)
{
    for (ThreeWireEvents *sink : sinks())
        sink->channelError(code, text);
}

HResult FakeThreeWireServer::record(
    int channel, const std::string &operation, const std::string &arguments)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string name = channel < 0 ? "ch-" : "ch" + std::to_string(channel);
    calls_.push_back(name + " " + operation + "(" + arguments + ")");
    auto it = failures_.find(failureKey(operation, channel));
    if (it == failures_.end())
        return resultOk;
    const HResult result = it->second;
    failures_.erase(it);
    return result;
}

void FakeThreeWireServer::storeWrite(
    int channel, int32_t bitCount, const std::vector<uint8_t> &bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    written_[channel] = Written { bitCount, bytes };
}

std::unique_ptr<SafeArrayLike> FakeThreeWireServer::answer(int channel)
{
    Written written;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto &queue = replies_[channel];
        if (!queue.empty()) {
            Queued queued = queue.front();
            queue.pop_front();
            return queued.present ? std::make_unique<SafeArrayLike>(queued.array) : nullptr;
        }
        written = written_[channel];
    }
    SimFrame frame;
    frame.channel = channel;
    frame.bitCount = written.bitCount;
    frame.bytes = reversedBytes(written.bytes);
    const SimReply reply = instrumentSimulator().exchange(frame);
    if (!reply.answered)
        return SafeArrayLike::bytes({ 0, 0, statusNoAnswer });
    std::vector<uint8_t> bytes = { static_cast<uint8_t>(reply.bitCount >> 8),
        static_cast<uint8_t>(reply.bitCount & 0xFF), 0 };
    for (uint8_t byte : reversedBytes(reply.bytes))
        bytes.push_back(byte);
    return SafeArrayLike::bytes(bytes);
}

uint32_t FakeThreeWireServer::addSink(ThreeWireEvents *sink)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const uint32_t cookie = nextCookie_++;
    sinks_[cookie] = sink;
    return cookie;
}

bool FakeThreeWireServer::removeSink(uint32_t cookie)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sinks_.erase(cookie) != 0;
}

} // namespace noahlink
} // namespace platform
