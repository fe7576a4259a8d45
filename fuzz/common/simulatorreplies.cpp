/*
 * Connects a session to the simulator's channels in two ways. For fuzzing, answerFromStream makes
 * every channel take its replies from one stream. For seeds, writeSessionSeed runs the session
 * against installed instruments, with recordReplies wrapped around them to append what they
 * answer. Both ways size a reply with frameBytes, which keeps a recorded seed in step with the
 * frames when it is played back.
 */
#include "fuzz/common/simulatorreplies.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

namespace krtfuzz
{

namespace
{

// Rounds up to whole bytes: 9 bits take 2 bytes, 8 take 1, and a count of 0 or below takes none.
size_t frameBytes(const platform::SimFrame &frame)
{
    return frame.bitCount > 0 ? (static_cast<size_t>(frame.bitCount) + 7) / 8 : 0;
}

// Every answered frame of the instruments installed on the simulator, with the
// instrument's reply, as it passes.
using ReplyRecorder = std::function<void(const platform::SimFrame &, const platform::SimReply &)>;

// Call after the instruments are installed, as it wraps the responders present at that moment.
void recordReplies(ReplyRecorder recorder)
{
    for (int channel = 0; channel < platform::InstrumentSimulator::channelCount; ++channel) {
        platform::InstrumentSimulator::Responder instrument
            = platform::instrumentSimulator().responder(channel);
        if (!instrument)
            continue;
        // The responder is captured by value, so it can still be called once this wrapper has
        // taken its place on the channel.
        platform::instrumentSimulator().setResponder(channel,
            [instrument, recorder](const platform::SimFrame &frame, platform::MemoryImage &image) {
                platform::SimReply reply = instrument(frame, image);
                if (reply.answered)
                    recorder(frame, reply);
                return reply;
            });
    }
}

} // namespace

void answerFromStream(ReplyStream &stream)
{
    // All channels share the one stream, so bytes are used in the order of the frames, whichever
    // channel they come on. It is captured by reference and must outlive every frame sent.
    for (int channel = 0; channel < platform::InstrumentSimulator::channelCount; ++channel) {
        platform::instrumentSimulator().setResponder(
            channel, [&stream](const platform::SimFrame &frame, platform::MemoryImage &) {
                if (stream.atEnd())
                    return platform::SimReply::none();
                std::vector<uint8_t> bytes = stream.take(frameBytes(frame));
                // Taken before the move below empties the vector. The smaller count then wins: a
                // 12-bit frame with 2 bytes gets 12 bits, with only 1 byte left it gets 8.
                const int bits = static_cast<int>(bytes.size()) * 8;
                return platform::SimReply::of(std::move(bytes), std::min(bits, frame.bitCount));
            });
    }
}

std::vector<uint8_t> frameReplyBytes(
    const platform::SimFrame &frame, const platform::SimReply &reply)
{
    std::vector<uint8_t> bytes = reply.bytes;
    // Pads a short reply with zeros and cuts a long one: a 1-byte reply to a 16-bit frame is
    // stored as 2 bytes, so the next reply starts where playback expects it.
    bytes.resize(frameBytes(frame));
    return bytes;
}

void appendFrameReply(
    std::vector<uint8_t> &seed, const platform::SimFrame &frame, const platform::SimReply &reply)
{
    const std::vector<uint8_t> bytes = frameReplyBytes(frame, reply);
    seed.insert(seed.end(), bytes.begin(), bytes.end());
}

void writeSessionSeed(void (*install)(), void (*session)(), const SeedAppender &append)
{
    std::vector<uint8_t> seed;
    resetStandIns();
    install();
    recordReplies([&seed, &append](const platform::SimFrame &frame,
                      const platform::SimReply &reply) { append(seed, frame, reply); });
    session();
    writeSeed("session", seed);
    seedsWritten();
}

void resetStandIns()
{
    // Static because setClock is given its address, which is used after this function returns.
    static platform::ManualClock clock;
    platform::setClock(&clock);
    platform::instrumentSimulator().reset();
    platform::hiproBox().reset();
}

} // namespace krtfuzz
