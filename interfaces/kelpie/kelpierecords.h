#ifndef INTERFACES_KELPIE_KELPIERECORDS_H
#define INTERFACES_KELPIE_KELPIERECORDS_H

#include <cstdint>

class RequestEvent;

// The answer of one request to the worker: the requester presets the result with
// 0xFFFF; the worker overwrites it just before it signals the event.
struct KelpieReply {
    RequestEvent *event;
    int32_t result;
};

// One read-write request; it lives on the caller's stack during the call.
struct KelpieTransfer {
    int32_t channel;
    int32_t bitCount;
    const uint8_t *send;
    uint8_t *receive;
    int32_t *receivedBits;
};

#endif
