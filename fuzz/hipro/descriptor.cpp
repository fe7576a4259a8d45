// The HI-PRO box's input-data descriptor: each GetInputData answers the bit
// count and bytes the fuzzer gives, however they square with the request, and a
// product library (TarnNR, whose session fuzz/drivers/tarnnr.cpp holds) takes
// them through its exports. Per transfer: the bit count (2 bytes, low first), a
// length byte and that many bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/common/simulatorentry.h"
#include "fuzz/common/simulatorreplies.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"

namespace
{

void appendDescriptor(
    std::vector<uint8_t> &seed, const platform::SimFrame &frame, const platform::SimReply &reply)
{
    const std::vector<uint8_t> bytes = krtfuzz::frameReplyBytes(frame, reply);
    seed.push_back(static_cast<uint8_t>(reply.bitCount));
    seed.push_back(static_cast<uint8_t>(reply.bitCount >> 8));
    seed.push_back(static_cast<uint8_t>(bytes.size()));
    seed.insert(seed.end(), bytes.begin(), bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writeSessionSeed(
            krtfuzz::installInstrument, krtfuzz::runSession, appendDescriptor);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    krtfuzz::ReplyStream stream(data, size);
    krtfuzz::resetStandIns();
    while (!stream.atEnd()) {
        const uint16_t bitCount = stream.word();
        platform::hiproBox().queueInput(bitCount, stream.chunk());
    }
    krtfuzz::runSession();
    return 0;
}
