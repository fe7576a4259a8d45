#ifndef INTERFACES_PONTIX_PONTIXSTATE_H
#define INTERFACES_PONTIX_PONTIXSTATE_H

#include <cstdint>

#include "interfaces/pontix/pontixusb.h"

// The library's one state.
struct PontixState {
    PontixUsb::Handle ftdi = nullptr;
    // T1, T2, T3, each low byte first, as they go into every FTDI transfer frame.
    uint8_t ftdiTiming[6] = {};
    bool longFrames = false;
    bool hid = false;
    PontixUsb::Handle hidDevice = nullptr;
    // W1, W2, W3 of every HID transfer message.
    uint32_t hidTiming[3] = {};
    bool initialised = false;
    int32_t firmwareVersion = 0;
    // After a reply that did not come whole, the programmer may still be sending
    // it until this time (platform clock); 0 when the link is in step.
    uint64_t outOfStepUntilMs = 0;
};

// How long a reply that did not come whole is watched for, and how long the link
// must stay quiet before the next request once it has come.
constexpr int pontixLateReplyWatchMs = 2000;
constexpr int pontixQuietMs = 50;

#endif
