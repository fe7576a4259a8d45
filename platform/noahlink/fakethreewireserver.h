#ifndef PLATFORM_NOAHLINK_FAKETHREEWIRESERVER_H
#define PLATFORM_NOAHLINK_FAKETHREEWIRESERVER_H

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/noahlink/threewireserver.h"

namespace platform
{
namespace noahlink
{

// A scriptable three-wire server for tests. Its channels log every operation as
// "ch<n> name(args)", where n is the port given to open ("ch-" before open). A
// read answers a queued reply of the channel when there is one, else it passes
// the written frame to the instrument simulator, turning the link's
// least-significant-bit-first bytes into frame order and back.
class FakeThreeWireServer : public ThreeWireServer
{
public:
    static constexpr uint8_t linkHandle = 0x2A;

    std::unique_ptr<ThreeWireChannel> createChannel() override;

    // The next count channel creations fail.
    void refuseChannels(int count);
    // The next call of the named operation on the channel answers result.
    void failNext(const std::string &operation, int channel, HResult result);
    // The next read of the channel answers this array (nullptr: no array at all).
    void queueReply(int channel, const SafeArrayLike *reply);

    std::vector<std::string> calls() const;
    void clearCalls();
    // Bytes of the channel's last write, as the client handed them.
    std::vector<uint8_t> lastWrite(int channel) const;
    int advisedSinks() const;

    void fireSystemError(int32_t code, int32_t detail, const std::string &text);
    void fireBatteryStatus(int32_t a, int32_t b, int32_t c, const std::string &text);
    void firePowerOff(int32_t reason);
    void fireChannelError(int32_t code, const std::string &text);

    // Used by the channels.
    HResult record(int channel, const std::string &operation, const std::string &arguments);
    void storeWrite(int channel, int32_t bitCount, const std::vector<uint8_t> &bytes);
    std::unique_ptr<SafeArrayLike> answer(int channel);
    uint32_t addSink(ThreeWireEvents *sink);
    bool removeSink(uint32_t cookie);

private:
    struct Written {
        int32_t bitCount = 0;
        std::vector<uint8_t> bytes;
    };
    struct Queued {
        bool present;
        SafeArrayLike array;
    };
    std::vector<ThreeWireEvents *> sinks() const;

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<std::string, HResult> failures_;
    std::map<int, std::deque<Queued>> replies_;
    std::map<int, Written> written_;
    std::map<uint32_t, ThreeWireEvents *> sinks_;
    uint32_t nextCookie_ = 1;
    int refusals_ = 0;
};

} // namespace noahlink
} // namespace platform

#endif
