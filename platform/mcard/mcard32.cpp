// The exported functions of the MCARD32 stand-in; each one is a call on the
// simulated card.

#include "platform/mcard/mcard32.h"

#include "platform/mcard/microcardcard.h"

using platform::microcardCard;

extern "C" {

// Two results that are easy to mix up: the return value 0 means the call worked, while a state of
// 0 means the card is not open.
int16_t microcardGetStatus(int16_t *state)
{
    return microcardCard().getStatus(state);
}

int16_t microcardSetComPort(int16_t port, int16_t mode)
{
    return microcardCard().setComPort(port, mode);
}

int16_t microcardInit()
{
    return microcardCard().init();
}

int16_t microcardGetParamsEx(int16_t kind, MicrocardParams *params)
{
    return microcardCard().getParams(kind, params);
}

int16_t microcardSetParamsEx(int16_t kind, const MicrocardParams *params)
{
    return microcardCard().setParams(kind, params);
}

int16_t microcardClose()
{
    return microcardCard().close();
}

int16_t microcardSetSide(int16_t channel, int16_t mode)
{
    return microcardCard().setSide(channel, mode);
}

// The last parameter, flags in the header, stays unnamed because it is not passed on. Arrays take
// a byte per bit: an 80-bit frame needs 80 bytes each, not 10.
int16_t microcardDSDReadWriteRaw(int16_t bitCount, const uint8_t *request, uint8_t *reply, int16_t)
{
    return microcardCard().readWriteRaw(bitCount, request, reply);
}

} // extern "C"
