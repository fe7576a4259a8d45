#include "fuzz/common/simulatorentry.h"

#include <cstddef>
#include <cstdint>

#include "fuzz/common/simulatorreplies.h"
#include "platform/simulator/instrumentsimulator.h"

// Asked for seeds, the target runs its session once against its simulated
// instrument and keeps the replies it got as its seed.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writeSessionSeed(
            krtfuzz::installInstrument, krtfuzz::runSession, krtfuzz::appendFrameReply);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    krtfuzz::ReplyStream stream(data, size);
    krtfuzz::resetStandIns();
    krtfuzz::answerFromStream(stream);
    krtfuzz::runSession();
    platform::instrumentSimulator().reset();
    return 0;
}
