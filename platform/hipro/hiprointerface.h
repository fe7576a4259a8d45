#ifndef PLATFORM_HIPRO_HIPROINTERFACE_H
#define PLATFORM_HIPRO_HIPROINTERFACE_H

// The face of the HI-PRO interface library, in both of its versions (HIP32401 and
// HIP32225): plain functions, each returning a 16-bit status in which 1 means
// success. On this machine the library is a stand-in over the instrument
// simulator.

#include <cstddef>
#include <cstdint>

#include "platform/export.h"

#pragma pack(push, 1)
// A bit stream handed to SetOutputBitStream and GetInputData. The box's own
// layout has 12 bytes with a 32-bit buffer address at offset 8; on 64-bit Linux
// the address is a native pointer, so the record has 8 + sizeof(void *) bytes.
struct HiproBitStream {
    uint8_t reserved0; // 0
    uint16_t reserved1; // 0
    uint16_t kind; // 1 for an output stream
    uint8_t reserved2; // 0
    uint16_t bitCount; // bits to send, or bits expected and then received
    uint8_t *data; // the bytes, frame bit 0 in the most significant bit of byte 0
};
#pragma pack(pop)
static_assert(offsetof(HiproBitStream, bitCount) == 6, "bit count at offset 6");
static_assert(offsetof(HiproBitStream, data) == 8, "buffer address at offset 8");
static_assert(sizeof(HiproBitStream) == 8 + sizeof(void *), "bit-stream record size");

// Sizes of the text buffers of the identity calls.
enum { HIPRO_USER_ID_SIZE = 8, HIPRO_SYSTEM_ID_SIZE = 32 };

extern "C" {

KRT_EXPORT int16_t LoggedIn(int16_t user);
KRT_EXPORT int16_t Login(int16_t user);
KRT_EXPORT int16_t Logout();
// userId holds HIPRO_USER_ID_SIZE bytes.
KRT_EXPORT int16_t GetHiProUserID(char *userId);
KRT_EXPORT int16_t SetHiProUserID(const char *userId);
// Each buffer holds HIPRO_SYSTEM_ID_SIZE bytes; the third receives the firmware
// version as decimal text.
KRT_EXPORT int16_t GetSystemID(
    char *serial, char *hardware, char *firmware, char *bootLoader, char *options);
KRT_EXPORT int16_t GetLastHiProError();

KRT_EXPORT int16_t SetHIInterfaceToDefault();
KRT_EXPORT int16_t SetEnable50mAbat(int16_t on);
KRT_EXPORT int16_t SetOutput3Specification(int16_t a, int16_t b, int16_t c);
KRT_EXPORT int16_t SetOutput4Specification(int16_t a, int16_t b, int16_t c);
KRT_EXPORT int16_t SetOutput6Specification(int16_t a, int16_t b, int16_t c);
KRT_EXPORT int16_t SetOutputDataLines(int16_t lines);
KRT_EXPORT int16_t SetInputThresholdVoltage(int16_t value);
KRT_EXPORT int16_t SetOutputVoltage(int16_t value);
KRT_EXPORT int16_t SetProgrammingVoltage(int16_t value);

KRT_EXPORT int16_t SetDSDComSpec(int16_t a, int16_t b);
KRT_EXPORT int16_t SetDSDComSpecRO(int16_t a, int16_t b, int16_t c);
KRT_EXPORT int16_t SetDSDComSpecExt(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e,
    int16_t f, int16_t g, int16_t h, int16_t bitCount, int16_t j);
KRT_EXPORT int16_t SetTimingSpec(int16_t value);
KRT_EXPORT int16_t LearnCommandSequence(int16_t sequence);
KRT_EXPORT int16_t StartDataOutputAndInput(int16_t a, int16_t b, int16_t c);
KRT_EXPORT int16_t StartDataInput(int16_t a);
KRT_EXPORT int16_t EndCommandSequence();
KRT_EXPORT int16_t ExecuteCommandSequence(int16_t sequence);

KRT_EXPORT int16_t SetEnableIO(int16_t on);
KRT_EXPORT int16_t SetSelectedHI(int16_t channel);
KRT_EXPORT int16_t SetOutputBitStream(HiproBitStream *stream);
KRT_EXPORT int16_t GetInputData(HiproBitStream *stream);
// One byte: the measured line voltage is (byte - 128) * 3 / 128 volts.
KRT_EXPORT int16_t GetMeasuredIOVoltageValue(uint8_t *value);
}

#endif
