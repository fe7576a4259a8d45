/*
 * Routes each frame to a scripted reply or to its channel's responder, with one mutex guarding the
 * record, script, responders and images. Setup goes through queueReply(), setResponder() and
 * withImage(); exchange() then records the frame and picks the answer. Responders and withImage()
 * functions run with the mutex held, so they must not call back into the simulator, which would
 * lock it twice.
 */
#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

namespace
{

bool validChannel(int channel)
{
    return channel >= 0 && channel < InstrumentSimulator::channelCount;
}

} // namespace

void InstrumentSimulator::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.clear();
    script_.clear();
    for (int c = 0; c < channelCount; ++c) {
        responders_[c] = nullptr;
        images_[c] = MemoryImage();
    }
}

void InstrumentSimulator::queueReply(const SimReply &reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    script_.push_back(reply);
}

void InstrumentSimulator::setResponder(int channel, Responder responder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (validChannel(channel))
        responders_[channel] = std::move(responder);
}

InstrumentSimulator::Responder InstrumentSimulator::responder(int channel) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return validChannel(channel) ? responders_[channel] : Responder();
}

void InstrumentSimulator::withImage(int channel, const std::function<void(MemoryImage &)> &f)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (validChannel(channel))
        f(images_[channel]);
}

SimReply InstrumentSimulator::exchange(const SimFrame &frame)
{
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.push_back(frame);
    // The script is shared by both channels: the oldest reply goes to whichever frame comes next,
    // and the responder does not see that frame.
    if (!script_.empty()) {
        SimReply reply = script_.front();
        script_.pop_front();
        return reply;
    }
    // An empty responder must be skipped, since calling an empty std::function throws.
    if (validChannel(frame.channel) && responders_[frame.channel])
        return responders_[frame.channel](frame, images_[frame.channel]);
    return SimReply::none();
}

std::vector<SimFrame> InstrumentSimulator::frames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

void InstrumentSimulator::clearFrames()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.clear();
}

InstrumentSimulator &instrumentSimulator()
{
    static InstrumentSimulator simulator;
    return simulator;
}

} // namespace platform
