#ifndef PLATFORM_SIMULATOR_INSTRUMENTSIMULATOR_H
#define PLATFORM_SIMULATOR_INSTRUMENTSIMULATOR_H

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/export.h"
#include "platform/simulator/memoryimage.h"
#include "platform/simulator/simframe.h"
#include "platform/simulator/simreply.h"

namespace platform
{

// The instruments on the two channels of whatever programmer stand-in is in use.
// Every frame is recorded. A frame is answered by the next scripted reply when
// there is one, else by the channel's responder (which sees the channel's memory
// image), else not at all, as when no instrument sits on the channel.
class KRT_EXPORT InstrumentSimulator
{
public:
    static constexpr int channelCount = 2;
    using Responder = std::function<SimReply(const SimFrame &, MemoryImage &)>;

    // Forgets frames, scripts, responders and images.
    void reset();

    void queueReply(const SimReply &reply);
    // An empty responder leaves the channel without instrument.
    void setResponder(int channel, Responder responder);
    // The channel's responder, empty when no instrument sits there.
    Responder responder(int channel) const;
    // Runs f on the channel's image under the simulator's lock.
    void withImage(int channel, const std::function<void(MemoryImage &)> &f);

    SimReply exchange(const SimFrame &frame);

    std::vector<SimFrame> frames() const;
    void clearFrames();

private:
    mutable std::mutex mutex_;
    std::vector<SimFrame> frames_;
    std::deque<SimReply> script_;
    Responder responders_[channelCount];
    MemoryImage images_[channelCount];
};

// The one simulator of the process.
KRT_EXPORT InstrumentSimulator &instrumentSimulator();

} // namespace platform

#endif
