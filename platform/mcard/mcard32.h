#ifndef PLATFORM_MCARD_MCARD32_H
#define PLATFORM_MCARD_MCARD32_H

// The face of the PCMCIA programming card library MCARD32: plain functions, each
// returning a 16-bit code in which 0 means success. On this machine the library
// is a stand-in over the instrument simulator.

#include <cstdint>

#include "platform/export.h"

// The card's parameter block. The drivers set protocol to 2 (bit-serial frames);
// Brisko also sets the bit rate.
struct MicrocardParams {
    uint8_t protocol;
    uint8_t reserved1[15];
    uint16_t bitRate;
    uint8_t reserved2[14];
};
static_assert(sizeof(MicrocardParams) == 32, "MicrocardParams is 32 bytes");

extern "C" {

// Fills state with 1 while the card is open, else 0.
KRT_EXPORT int16_t microcardGetStatus(int16_t *state);
KRT_EXPORT int16_t microcardSetComPort(int16_t port, int16_t mode);
KRT_EXPORT int16_t microcardInit();
KRT_EXPORT int16_t microcardGetParamsEx(int16_t kind, MicrocardParams *params);
KRT_EXPORT int16_t microcardSetParamsEx(int16_t kind, const MicrocardParams *params);
KRT_EXPORT int16_t microcardClose();
KRT_EXPORT int16_t microcardSetSide(int16_t channel, int16_t mode);
// Both arrays hold one element per bit (0 or 1), the frame's element 0 first.
KRT_EXPORT int16_t microcardDSDReadWriteRaw(
    int16_t bitCount, const uint8_t *request, uint8_t *reply, int16_t flags);
}

#endif
