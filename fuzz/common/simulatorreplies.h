#ifndef FUZZ_COMMON_SIMULATORREPLIES_H
#define FUZZ_COMMON_SIMULATORREPLIES_H

#include <cstdint>
#include <functional>
#include <vector>

#include "fuzz/common/replystream.h"
#include "platform/simulator/simframe.h"
#include "platform/simulator/simreply.h"

namespace krtfuzz
{

// Every programmer stand-in (HI-PRO, card, NOAHlink, Proxel) shifts its frames
// through the instrument simulator. These put the fuzzer's bytes there: each
// frame on either channel is answered with as many bytes as it clocked, fewer
// when the stream ends, and with no answer at all once it is spent.
void answerFromStream(ReplyStream &stream);

// The bytes of a reply as a frame of that many bits takes them.
std::vector<uint8_t> frameReplyBytes(
    const platform::SimFrame &frame, const platform::SimReply &reply);
// Appends a reply to a seed in the form answerFromStream takes it.
void appendFrameReply(
    std::vector<uint8_t> &seed, const platform::SimFrame &frame, const platform::SimReply &reply);

// Runs the session once on fresh stand-ins against the instruments install puts
// on the simulator, appends each of their replies to the seed, and writes it as
// the seed "session"; then ends the process.
using SeedAppender = std::function<void(
    std::vector<uint8_t> &, const platform::SimFrame &, const platform::SimReply &)>;
[[noreturn]] void writeSessionSeed(
    void (*install)(), void (*session)(), const SeedAppender &append);

// A fresh simulator and HI-PRO box, and a clock whose waits take no time.
void resetStandIns();

} // namespace krtfuzz

#endif
