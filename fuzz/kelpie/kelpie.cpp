// kelpie's checks of the NOAHlink server's reply arrays, through its exported
// functions. Each read answers the next array, the reads alternating between
// channels 0 and 1: a shape byte (bit 0 no array at all, bit 1 two dimensions,
// bit 2 two-byte elements, bit 3 bounds unreadable, bit 4 data inaccessible),
// then a length byte and that many bytes of data.
#include <cstddef>
#include <cstdint>

#include "fuzz/common/replystream.h"
#include "fuzz/common/simulatorreplies.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"

namespace
{

using platform::noahlink::SafeArrayLike;

void runSession()
{
    nl_init(1);
    const unsigned char connected[2] = { 0, 0 };
    const unsigned char read[10] = { 0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0 };
    unsigned char receive[10] = {};
    int bits = 0;
    for (int channel : { 0, 1 })
        nl_readwrite(channel, 16, connected, receive, &bits);
    for (int channel : { 0, 1 })
        nl_readwrite(channel, 80, read, receive, nullptr);
    nl_close();
}

uint8_t reversed(uint8_t byte)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        r = static_cast<uint8_t>(r | ((byte >> i) & 1) << (7 - i));
    return r;
}

// Two TarnNR instruments, whose replies the fake server turns into its arrays.
void installInstruments()
{
    static platform::TarnNRInstrument left { 0 }, right { 1 };
    left.install();
    right.install();
}

// The array the fake server builds from an instrument's reply, as a seed entry.
void appendArray(
    std::vector<uint8_t> &seed, const platform::SimFrame &, const platform::SimReply &reply)
{
    std::vector<uint8_t> array = { static_cast<uint8_t>(reply.bitCount >> 8),
        static_cast<uint8_t>(reply.bitCount & 0xFF), 0 };
    for (uint8_t byte : reply.bytes)
        array.push_back(reversed(byte));
    seed.push_back(0);
    seed.push_back(static_cast<uint8_t>(array.size()));
    seed.insert(seed.end(), array.begin(), array.end());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked()) {
        platform::noahlink::FakeThreeWireServer server;
        platform::noahlink::installThreeWireServer(&server);
        krtfuzz::writeSessionSeed(installInstruments, runSession, appendArray);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    krtfuzz::ReplyStream stream(data, size);
    platform::instrumentSimulator().reset();
    // A fresh server for every input: it keeps what it was asked and what was left unread.
    platform::noahlink::FakeThreeWireServer server;
    platform::noahlink::installThreeWireServer(&server);
    for (int channel = 0; !stream.atEnd(); channel = 1 - channel) {
        const uint8_t shape = stream.byte();
        SafeArrayLike array;
        array.dimensions = shape & 2 ? 2 : 1;
        array.elementSize = shape & 4 ? 2 : 1;
        array.boundsReadable = !(shape & 8);
        array.accessible = !(shape & 16);
        array.data = stream.chunk();
        server.queueReply(channel, shape & 1 ? nullptr : &array);
    }
    runSession();
    platform::noahlink::installThreeWireServer(nullptr);
    return 0;
}
