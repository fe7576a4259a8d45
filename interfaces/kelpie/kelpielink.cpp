/*
 * Opens, configures, uses and closes the two channels of the three-wire link. Opening takes
 * channel 0, then attaches the event sink to it, then takes channel 1, and a failure on the way
 * undoes the earlier steps. A transfer writes the request bits, reads the reply, checks its shape
 * and copies the data back. An empty channel pointer means that the channel is not open, and the
 * methods rely on that when they clean up.
 */
#include "interfaces/kelpie/kelpielink.h"

#include <algorithm>

#include "interfaces/kelpie/crarudUvudeventhandler.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/noahlink/threewireserver.h"

using platform::noahlink::failed;
using platform::noahlink::HResult;
using platform::noahlink::SafeArrayLike;
using platform::noahlink::ThreeWireChannel;

namespace
{

// Reply layout: bit count (big-endian) in bytes 0-1, status in byte 2, then data.
constexpr int replyHeaderBytes = 3;

struct ModeValues {
    int32_t m;
    int32_t p;
    int32_t q;
};

// Every mode but 0 gets the second set; init lets only 0 and 1 through.
ModeValues modeValues(int mode)
{
    return mode == 0 ? ModeValues { 0, 2, 0 } : ModeValues { 1, 0, 2 };
}

// Must hold before transfer reads the header: it ensures byte elements and at least the three
// header bytes.
bool wellFormed(const SafeArrayLike &reply)
{
    return reply.dimensions == 1 && reply.elementSize == 1 && reply.boundsReadable
        && reply.elementCount() >= replyHeaderBytes && reply.accessible;
}

int32_t statusResult(uint8_t status)
{
    switch (status) {
    case 0:
        return NL_OK;
    case 1:
        return NL_REPLY_STATUS_1;
    case 2:
        return NL_REPLY_STATUS_2;
    default:
        // Any other status would read as success; the transfer counts as failed.
        return NL_FAILURE;
    }
}

} // namespace

KelpieLink::KelpieLink(CRarudUvudEventHandler &sink)
    : sink_(sink)
{
}

// The first call comes from the requesting thread before the worker starts, so the creation needs
// no lock.
RequestEvent &KelpieLink::requestEvent()
{
    if (!requestEvent_)
        requestEvent_ = std::make_unique<RequestEvent>();
    return *requestEvent_;
}

int32_t KelpieLink::openChannels(int mode)
{
    const int32_t first = openChannel(channel0_, 0, 0, mode);
    if (first != NL_OK)
        return first;
    if (!connectSink()) {
        closeChannel(channel0_);
        return NL_FAILURE;
    }
    const int32_t second = openChannel(channel1_, 1, 1, mode);
    if (second != NL_OK) {
        // The sink goes first, because unadvise needs the channel 0 object that the next line
        // releases.
        disconnectSink();
        closeChannel(channel0_);
        return second;
    }
    return NL_OK;
}

// On every failure the channel is left empty, so callers undo only what they opened before.
int32_t KelpieLink::openChannel(Channel &channel, int32_t a, int32_t b, int mode)
{
    channel = platform::noahlink::createThreeWireChannel();
    if (!channel)
        return NL_NO_SERVER;
    const HResult opened = channel->open(0, 0, 0, a, b, openResultA_, openResultB_, linkHandle_);
    if (failed(opened)) {
        channel.reset();
        const bool inUse = opened == platform::noahlink::resultLinkBusy
            || opened == platform::noahlink::resultLinkInUse;
        return inUse ? NL_LINK_IN_USE : NL_OPEN_REFUSED;
    }
    const int32_t configured = configure(*channel, mode);
    if (configured != NL_OK) {
        closeChannel(channel);
        return configured;
    }
    return NL_OK;
}

int32_t KelpieLink::configure(ThreeWireChannel &channel, int mode)
{
    if (failed(channel.beginConfiguration(0)))
        return NL_FAILURE;
    const ModeValues v = modeValues(mode);
    const uint8_t h = linkHandle_;
    const bool ok = !failed(channel.setRate(h, 120)) && !failed(channel.setFormat(h, 77))
        && !failed(channel.setIdleLevel(h, 0)) && !failed(channel.setMode(h, v.m))
        && !failed(channel.setLine(h, 0, v.p, 5)) && !failed(channel.setLine(h, 1, v.p, 3))
        && !failed(channel.setLine(h, 3, v.q, 5)) && !failed(channel.setLine(h, 4, v.q, 3))
        && !failed(channel.setModeOption(h, v.m, 1)) && !failed(channel.enablePower(h, 1))
        && !failed(channel.enableChannel(h, 1));
    std::unique_ptr<SafeArrayLike> result;
    // Runs after a failed step too, then with 0 instead of 1, so a begun configuration is always
    // ended.
    channel.endConfiguration(h, ok ? 1 : 0, result);
    return ok ? NL_OK : NL_FAILURE;
}

bool KelpieLink::connectSink()
{
    // A local cookie keeps the sink's own at notConnected when advise fails, and disconnectSink
    // then does nothing.
    uint32_t cookie = CRarudUvudEventHandler::notConnected;
    if (failed(channel0_->advise(&sink_, cookie)))
        return false;
    sink_.cookie = cookie;
    return true;
}

void KelpieLink::disconnectSink()
{
    if (channel0_ && sink_.cookie != CRarudUvudEventHandler::notConnected) {
        channel0_->unadvise(sink_.cookie);
        sink_.cookie = CRarudUvudEventHandler::notConnected;
    }
}

bool KelpieLink::closeChannel(Channel &channel)
{
    // The object is released even when its close fails, so a channel is never closed twice.
    const bool closed = !failed(channel->close(linkHandle_));
    channel.reset();
    return closed;
}

// A failure on one channel does not keep the other from being closed. With nothing open it gives
// NL_OK, as happens after a failed open.
int32_t KelpieLink::closeChannels()
{
    int32_t result = NL_OK;
    if (channel0_) {
        disconnectSink();
        if (!closeChannel(channel0_))
            result = NL_FAILURE;
    }
    if (channel1_ && !closeChannel(channel1_))
        result = NL_FAILURE;
    linkHandle_ = 0;
    openResultA_ = 0;
    openResultB_ = 0;
    return result;
}

int32_t KelpieLink::transfer(const KelpieTransfer &request)
{
    Channel &channel = request.channel == 0 ? channel0_ : channel1_;
    if (!channel)
        return NL_FAILURE;
    // Rounds up to whole bytes: 12 bits take (12 + 7) / 8 = 2 bytes.
    const int requestBytes = (request.bitCount + 7) / 8;
    auto array
        = SafeArrayLike::bytes(std::vector<uint8_t>(request.send, request.send + requestBytes));
    const HResult written = channel->write(linkHandle_, request.bitCount, array, 0);
    array.reset();
    if (failed(written))
        return NL_FAILURE;

    std::unique_ptr<SafeArrayLike> reply;
    if (failed(channel->read(linkHandle_, reply)) || !reply || !wellFormed(*reply))
        return NL_FAILURE;

    const std::vector<uint8_t> &bytes = reply->data;
    const int32_t result = statusResult(bytes[2]);
    // Statuses 1 and 2 go on: their data is still copied out and the caller gets the status code
    // as the result.
    if (result == NL_FAILURE)
        return NL_FAILURE;
    const int present = reply->elementCount() - replyHeaderBytes;
    // Bytes 0x01 0x04 give 256 + 4 = 260 bits. A count beyond the data present is cut: 20 bits
    // need 3 bytes, so with only 2 there it becomes 16.
    int bits = (bytes[0] << 8) | bytes[1];
    if ((bits + 7) / 8 > present)
        bits = present * 8;
    // The receive buffer is as long as the request: never copy more than that.
    bits = std::min(bits, request.bitCount);
    std::copy_n(bytes.begin() + replyHeaderBytes, (bits + 7) / 8, request.receive);
    if (request.receivedBits)
        *request.receivedBits = bits;
    return result;
}
