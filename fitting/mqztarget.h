#ifndef FITTING_MQZTARGET_H
#define FITTING_MQZTARGET_H

#include <cstdint>

// The suite's own prescription ("NAL Lin + FIG6"): NAL linear gain for 50 dB
// input, less a FIG6 compression allowance for 80 dB input.

// One ear's air-conduction thresholds in dB HL at 125, 250, 500, 750, 1000, 1500,
// 2000, 3000, 4000, 6000 and 8000 Hz (0 or below: not measured), and in element
// 11 the MPO reference level.
struct MQZAud {
    int16_t element[12];
};

// Gain targets in dB for 50 and 80 dB input at the eleven frequencies of MQZAud,
// the maximum output and the reserve gain in dB.
struct MQZTargetRecord {
    float tar50[11];
    float tar80[11];
    short MPO;
    short ResGain;
};

// 0, or 1 when a threshold lies outside -20..120 or element 11 outside 0..130.
[[nodiscard]] int validateTargetAudiogram(const MQZAud *audiogram);
// The targets of an audiogram that the validation accepted, with the reserve
// gain in ResGain. A function of its inputs alone: no audiogram of an earlier
// computation, another slot's or another client's, can enter it.
[[nodiscard]] int computeMqzTarget(
    const MQZAud &audiogram, short reserveGain, MQZTargetRecord *target);

#endif
