#ifndef INTERFACES_PONTIX_PONTIX_H
#define INTERFACES_PONTIX_PONTIX_H

// Pontix: the flat interface over the Proxel USB programmer, in either of its
// variants (behind an FTDI serial converter, or a USB HID device). Callers load
// the library at run time by absolute path and resolve these names. Every call
// that talks to the programmer is serialised across the user's processes.

#include <cstdint>

#include "platform/export.h"

// Results besides 0 (success) and the FTDI status codes 1 to 99.
enum PontixResult {
    PONTIX_NO_PROGRAMMER = 1,
    PONTIX_I2C_NOT_HID = 1,
    PONTIX_I2C_BAD_ARGUMENT = 2,
    // Timing and transfer offsets of the FTDI variant's 100 (not written) and 200
    // (not read).
    PONTIX_TIMING_NOT_WRITTEN = 120,
    PONTIX_TRANSFER_NOT_WRITTEN = 140,
    PONTIX_TIMING_NOT_READ = 220,
    PONTIX_TRANSFER_NOT_READ = 240,
    PONTIX_TIMING_STATUS = 500,
    PONTIX_TIMING_NO_REPLY = 501,
    PONTIX_TIMING_BAD_FIRST_VALUE = 502,
    PONTIX_TIMING_BAD_VALUE = 503,
    PONTIX_TIMING_NOT_SET = 520,
    PONTIX_NO_REPLY = 530,
    PONTIX_REPLY_STATUS = 540,
    PONTIX_EMPTY_REPLY = 550,
};

extern "C" {

typedef int (*PontixInitFn)();
typedef int (*PontixCloseFn)();
typedef uint8_t (*PontixIsInitializedFn)();
typedef int (*PontixGetTimingFn)(int mode);
typedef int (*PontixReadWriteFn)(uint16_t channel, int bitCount, const void *send, void *receive);
typedef int (*PontixVersionFn)();

// Finds the programmer, FTDI variant first: 0 when one answers, else 1.
KRT_EXPORT int Pontix_Init();
// The FTDI close status, 0 when no FTDI device was open.
KRT_EXPORT int Pontix_Close();
KRT_EXPORT uint8_t Pontix_is_initialized();
// Bit 0 of mode is the channel; modes 2 and 3 derive the timing differently.
KRT_EXPORT int Pontix_GetTiming(int mode);
// bitCount / 8 whole bytes go out; receive may be null on the HID variant and on
// short FTDI frames. A request longer than a frame of the variant carries (1,010
// data bytes on HID, 255 on short and 499 on long FTDI frames) is refused with
// PONTIX_TRANSFER_NOT_WRITTEN and nothing is sent.
KRT_EXPORT int Pontix_ReadWrite(uint16_t channel, int bitCount, const void *send, void *receive);
// HID variant only; speed in Hz from 400 to 400,000.
KRT_EXPORT int Pontix_ReadWriteI2C(uint16_t address, int sendLength, int receiveLength,
    const void *send, void *receive, int speed, int option);
KRT_EXPORT int Pontix_PlayTone(
    uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint16_t e, uint16_t f);
// 0 no programmer, 1 FTDI with short frames, 2 FTDI with long frames, 4 HID.
KRT_EXPORT int Pontix_FirmwareVersion();
KRT_EXPORT int Pontix_DllMajorVersion();
KRT_EXPORT int Pontix_DllMinorVersion();
}

#endif
