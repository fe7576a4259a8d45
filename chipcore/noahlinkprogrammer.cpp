/*
 * Runs transfers over the link and translates its statuses into the library's result codes,
 * keeping the raw status in lastError_. The outgoing frame is passed on as given, while the bytes
 * of a good answer are mirrored in place before the caller sees them.
 */
#include "chipcore/noahlinkprogrammer.h"

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"
#include "interfaces/kelpie/kelpie.h"
#include "platform/clock.h"

namespace
{

// The link needs this long after it opens before the first transfer.
constexpr int openSettleMs = 2000;

// Bit i moves to bit 7 - i, so 0x01 becomes 0x80 and 0x06 becomes 0x60.
uint8_t reversedBits(uint8_t byte)
{
    uint8_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if (byte & (1 << i))
            result |= static_cast<uint8_t>(0x80 >> i);
    }
    return result;
}

} // namespace

NoahLinkProgrammer::~NoahLinkProgrammer()
{
    lastError_ = static_cast<int16_t>(nl_close());
}

int16_t NoahLinkProgrammer::open()
{
    lastError_ = static_cast<int16_t>(nl_is_initialized());
    // A link that is already up, perhaps opened for the other ear, is reused without the settling
    // wait.
    if (lastError_ == NL_OK)
        return vxOK;
    const int result = nl_init(1);
    lastError_ = static_cast<int16_t>(result);
    switch (result) {
    case NL_OK:
        platform::sleepMs(openSettleMs);
        return vxOK;
    case NL_NO_SERVER:
        return vxNoNLDriver;
    case NL_LINK_IN_USE:
        return vxNLInUse;
    default:
        return vxNoProgrammer;
    }
}

int16_t NoahLinkProgrammer::close()
{
    lastError_ = static_cast<int16_t>(nl_close());
    return lastError_ != NL_OK ? vxProgrammerError : vxOK;
}

int16_t NoahLinkProgrammer::readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    // Refused before anything is sent, so lastError_ keeps the status of the call before.
    if (bitCount > maxBits)
        return vxBadArgument;
    lastError_
        = static_cast<int16_t>(nl_readwrite(side() != 0 ? 1 : 0, bitCount, send, receive, nullptr));
    if (lastError_ != NL_OK)
        return vxNoInstrument;
    // The link shifts each byte least significant bit first; every unpacking
    // expects the most significant bit first.
    for (int i = 0; i < frames::frameBytes(bitCount); ++i)
        receive[i] = reversedBits(receive[i]);
    return vxOK;
}
