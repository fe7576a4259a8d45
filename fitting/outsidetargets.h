#ifndef FITTING_OUTSIDETARGETS_H
#define FITTING_OUTSIDETARGETS_H

// Target records of the family libraries the suite does not deliver, as the
// program fixes them: little-endian, floats in IEEE single precision, 16-bit
// fields signed, no padding but the two reserved bytes of Cadmo_Target2.

#include <cstddef>
#include <cstdint>

// The plain target of the VX, VX3, Tarn, Calder and Cadmo libraries: gains in dB
// at the eleven target points for 50 and 80 dB SPL input.
#define KRT_PLAIN_TARGET_FIELDS                                                                    \
    float sng50[11];                                                                               \
    float sng80[11];                                                                               \
    int16_t MPO;                                                                                   \
    int16_t ResGain;

struct VX_Target {
    KRT_PLAIN_TARGET_FIELDS
};
struct VX3_Target {
    KRT_PLAIN_TARGET_FIELDS
};
struct Tarn_Target {
    KRT_PLAIN_TARGET_FIELDS
};
struct Calder_Target {
    KRT_PLAIN_TARGET_FIELDS
};
struct Cadmo_Target {
    KRT_PLAIN_TARGET_FIELDS
};
#undef KRT_PLAIN_TARGET_FIELDS

// The NAL-NL2 target of the Cadmo library (Cadmo and Miravo).
struct Cadmo_Target2 {
    float sng50[11];
    float sng80[11];
    float CR[8];
    int16_t SpeechTK;
    int16_t MPO[8];
    int16_t ResGain;
    int16_t Use_CR;
    int16_t reserved;
};

static_assert(
    sizeof(VX_Target) == 92 && offsetof(VX_Target, MPO) == 88 && offsetof(VX_Target, ResGain) == 90,
    "VX_Target is 92 bytes");
static_assert(sizeof(VX3_Target) == 92 && sizeof(Tarn_Target) == 92 && sizeof(Calder_Target) == 92,
    "the plain targets are 92 bytes");
static_assert(sizeof(Cadmo_Target) == 92, "Cadmo_Target is 92 bytes");
static_assert(sizeof(Cadmo_Target2) == 144, "Cadmo_Target2 is 144 bytes");
static_assert(offsetof(Cadmo_Target2, CR) == 88 && offsetof(Cadmo_Target2, SpeechTK) == 120
        && offsetof(Cadmo_Target2, MPO) == 122 && offsetof(Cadmo_Target2, ResGain) == 138
        && offsetof(Cadmo_Target2, Use_CR) == 140,
    "Cadmo_Target2 layout");

#endif
