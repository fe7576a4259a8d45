#ifndef CHIPCORE_HALCYRA_HALCYRATARGET_H
#define CHIPCORE_HALCYRA_HALCYRATARGET_H

#include <cstdint>

// The fitting target of a Halcyra instrument, copied byte for byte into the
// modeller: insertion gains in dB at the eleven audiometric points for 50 and 80
// dB SPL input, the maximum output in dB SPL and the reserve gain in dB.
struct Halcyra_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};
static_assert(sizeof(Halcyra_Target) == 92, "Halcyra_Target is a 92-byte record");

#endif
