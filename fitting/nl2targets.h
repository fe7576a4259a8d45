#ifndef FITTING_NL2TARGETS_H
#define FITTING_NL2TARGETS_H

#include <cstddef>
#include <cstdint>

// NAL-NL2 targets of 2-, 4-, 6- and 8-channel instruments, written by the target
// computation and read by the autofit. The global data object holds one of each.
// sng50 and sng80 are gains in dB at the eleven target points for 50 and 80 dB SPL
// input; CR the compression ratio, TK the compression threshold and MPO the
// maximum output of each channel (one MPO for 2 and 4 channels).
struct NL2_2ChTarget {
    float sng50[11];
    float sng80[11];
    float CR[2];
    int16_t TK[2];
    int16_t MPO;
    int16_t SpeechTK;
    int16_t ResGain;
    int16_t Use_CR;
};
struct NL2_4ChTarget {
    float sng50[11];
    float sng80[11];
    float CR[4];
    int16_t TK[4];
    int16_t MPO;
    int16_t SpeechTK;
    int16_t ResGain;
    int16_t Use_CR;
};
struct NL2_6ChTarget {
    float sng50[11];
    float sng80[11];
    float CR[6];
    int16_t MPO[6];
    int16_t SpeechTK;
    int16_t ResGain;
    int16_t Use_CR;
};
struct NL2_8ChTarget {
    float sng50[11];
    float sng80[11];
    float CR[8];
    int16_t SpeechTK;
    int16_t MPO[8];
    int16_t ResGain;
    int16_t Use_CR;
};

static_assert(sizeof(NL2_2ChTarget) == 108 && offsetof(NL2_2ChTarget, TK) == 96, "NL2_2ChTarget");
static_assert(sizeof(NL2_4ChTarget) == 120 && offsetof(NL2_4ChTarget, TK) == 104, "NL2_4ChTarget");
static_assert(sizeof(NL2_6ChTarget) == 132 && offsetof(NL2_6ChTarget, MPO) == 112, "NL2_6ChTarget");
static_assert(sizeof(NL2_8ChTarget) == 144 && offsetof(NL2_8ChTarget, MPO) == 122, "NL2_8ChTarget");

#endif
