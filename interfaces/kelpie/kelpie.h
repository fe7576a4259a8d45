#ifndef INTERFACES_KELPIE_KELPIE_H
#define INTERFACES_KELPIE_KELPIE_H

// kelpie: the flat interface over the NOAHlink three-wire server. Every call into
// the server runs on the library's own worker thread; the functions here post a
// request to it and wait for the answer. One calling thread at a time.

#include <cstdint>

#include "platform/export.h"

// Results of the functions (they fit in 16 bits).
enum KelpieResult {
    NL_OK = 0,
    NL_BAD_ARGUMENT = 1,
    NL_NOT_INITIALIZED = 2,
    NL_ALREADY_INITIALIZED = 3,
    NL_REPLY_STATUS_1 = 16,
    NL_REPLY_STATUS_2 = 17,
    NL_NO_SERVER = 256,
    NL_OPEN_REFUSED = 257,
    NL_LINK_IN_USE = 258,
    NL_FAILURE = 0xFFFF,
};

extern "C" {

typedef void (*NlSystemErrorCallback)();
typedef void (*NlBatteryStatusCallback)(int32_t, int32_t, int32_t);
typedef void (*NlPowerOffCallback)(int32_t);
typedef void (*NlChannelErrorCallback)();

// Opens and configures both channels; mode 0 or 1.
KRT_EXPORT int nl_init(int mode);
KRT_EXPORT int nl_close();
// 0 when initialised, 2 when not.
KRT_EXPORT int nl_is_initialized();
// One transfer of bitCount bits on channel 0 or 1. The receive buffer holds as
// many bytes as the send buffer; receivedBits may be null.
KRT_EXPORT int nl_readwrite(int channel, int bitCount, const unsigned char *send,
    unsigned char *receive, int *receivedBits);

// Each setter replaces the stored callback at once and answers the pointer passed.
// The callbacks run on the server's thread.
KRT_EXPORT NlBatteryStatusCallback nl_setBatteryStatusCallback(NlBatteryStatusCallback callback);
KRT_EXPORT NlChannelErrorCallback nl_setChannelErrorCallback(NlChannelErrorCallback callback);
KRT_EXPORT NlPowerOffCallback nl_setPowerOffCallback(NlPowerOffCallback callback);
KRT_EXPORT NlSystemErrorCallback nl_setSystemErrorCallback(NlSystemErrorCallback callback);
}

#endif
