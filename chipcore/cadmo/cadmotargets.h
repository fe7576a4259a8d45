#ifndef CHIPCORE_CADMO_CADMOTARGETS_H
#define CHIPCORE_CADMO_CADMOTARGETS_H

#include <cstddef>
#include <cstdint>

// The fit targets callers hand to the Cadmo driver, copied byte for byte into its
// modeller. Gains are in dB at the eleven target frequencies.
struct Cadmo_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};
static_assert(sizeof(Cadmo_Target) == 92, "Cadmo_Target crosses the library boundary as 92 bytes");
static_assert(offsetof(Cadmo_Target, MPO) == 88 && offsetof(Cadmo_Target, ResGain) == 90,
    "Cadmo_Target layout");

struct Cadmo_Target2 {
    float sng50[11];
    float sng80[11];
    float CR[8];
    int16_t SpeechTK;
    int16_t MPO[8];
    int16_t ResGain;
};
static_assert(
    sizeof(Cadmo_Target2) == 140, "Cadmo_Target2 crosses the library boundary as 140 bytes");
static_assert(offsetof(Cadmo_Target2, CR) == 88 && offsetof(Cadmo_Target2, SpeechTK) == 120
        && offsetof(Cadmo_Target2, MPO) == 122 && offsetof(Cadmo_Target2, ResGain) == 138,
    "Cadmo_Target2 layout");

#endif
