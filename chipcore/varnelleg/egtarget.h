#ifndef CHIPCORE_VARNELLEG_EGTARGET_H
#define CHIPCORE_VARNELLEG_EGTARGET_H

#include <cstddef>
#include <cstdint>

// The target a caller hands to the VarnellEG fit, copied whole into the model.
// Gains are in dB at grid points 0, 4, 16, 23, 28, 35, 40, 47, 52, 59 and 64.
struct EG_Target {
    float sng50[11]; // gain for a 50 dB input
    float sng80[11]; // gain for an 80 dB input
    float CR[4]; // compression ratio of channels 0 to 3
    int16_t TK[4]; // compression kneepoint of channels 0 to 3, dB
    int16_t MPO; // output limit, dB
    int16_t SpeechTK; // kneepoint the threshold follows on most platforms, dB
    int16_t ResGain; // reserve gain for the volume control, dB
    int16_t Use_CR; // 0: ratios from the two gain targets; otherwise from CR
};

static_assert(sizeof(EG_Target) == 120, "EG_Target is 120 bytes");
static_assert(offsetof(EG_Target, CR) == 88, "EG_Target layout");
static_assert(offsetof(EG_Target, TK) == 104, "EG_Target layout");
static_assert(offsetof(EG_Target, MPO) == 112, "EG_Target layout");
static_assert(offsetof(EG_Target, Use_CR) == 118, "EG_Target layout");

#endif
