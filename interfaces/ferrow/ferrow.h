#ifndef INTERFACES_FERROW_FERROW_H
#define INTERFACES_FERROW_FERROW_H

#include <cstdint>

#include "interfaces/ferrow/kvrecords.h"
#include "platform/export.h"

// The ZO-301 serial box. KV_Init comes first and leaves the box running its
// application; every other call is one request and one reply. The library keeps
// one link per process and serves one thread at a time. Every call returns a
// KvError; a null pointer where a call reads or fills something (a buffer of a
// count above 0, a record, an output) gives errKVParam, and nothing is sent.
extern "C" {

KRT_EXPORT int32_t KV_Init();
KRT_EXPORT int32_t KV_Close();
KRT_EXPORT int32_t KV_Query(char *mode, char *secondStatus);
KRT_EXPORT int32_t KV_GetStatus(KvStatus *status);
KRT_EXPORT int32_t KV_GetParams(KvParams *params);
KRT_EXPORT int32_t KV_SetParams(const KvParams *params);
KRT_EXPORT int32_t KV_ReadEEPROM(uint16_t address, uint16_t count, uint8_t *buffer);
// Writes only to a box that has identified itself by its status reply on this link.
KRT_EXPORT int32_t KV_WriteEEPROM(uint16_t address, uint16_t count, const uint8_t *buffer);
KRT_EXPORT int32_t KV_ReadRAM(uint16_t address, uint16_t count, uint8_t *buffer);
KRT_EXPORT int32_t KV_WriteRAM(uint16_t address, uint16_t count, const uint8_t *buffer);
KRT_EXPORT int32_t KV_TestMode();
// Bit 0 call trace, bit 1 time-out diagnostics, bit 2 report reply bytes left
// unread, bit 3 an error line for every failing call.
KRT_EXPORT int32_t KV_SetDebugFlags(int32_t flags);
KRT_EXPORT int32_t KV_CommGetPort(int16_t *port);

// Bit arrays hold one bit per byte, 0 or 1. KV_KVDRead returns every bit on the
// line, the w sent and the r received: bitsOut holds w + r bytes.
KRT_EXPORT int32_t KV_KVDSetParamDefaults();
KRT_EXPORT int32_t KV_KVDSetParams(const KvdParams *params);
KRT_EXPORT int32_t KV_KVDGetParams(KvdParams *params);
KRT_EXPORT int32_t KV_KVDInit();
KRT_EXPORT int32_t KV_KVDRead(
    const uint8_t *bits, uint16_t w, uint8_t *bitsOut, uint16_t r, uint16_t *status);
KRT_EXPORT int32_t KV_KVDWrite(const uint8_t *bits, uint16_t c, uint16_t d, uint16_t *status);
KRT_EXPORT int32_t KV_KVDGetTiming(uint16_t *bitTime);
KRT_EXPORT int32_t KV_KVDSetTiming(uint16_t bitTime);
KRT_EXPORT int32_t KV_KVDConnectionStatus(char *connected);

KRT_EXPORT int32_t KV_I2CSetParamDefaults();
KRT_EXPORT int32_t KV_I2CSetParams(const KvI2cParams *params);
KRT_EXPORT int32_t KV_I2CGetParams(KvI2cParams *params);
KRT_EXPORT int32_t KV_I2CInit();
KRT_EXPORT int32_t KV_I2CWrite(uint8_t device, const uint8_t *data, uint16_t count);
KRT_EXPORT int32_t KV_I2CRead(uint8_t device, uint8_t *buffer, uint16_t count);
KRT_EXPORT int32_t KV_I2CMemoryWrite(
    uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count);
KRT_EXPORT int32_t KV_I2CMemoryRead(
    uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count);
KRT_EXPORT int32_t KV_SSIMemoryWrite(
    uint8_t device, uint16_t memoryAddress, const uint8_t *data, uint16_t count);
KRT_EXPORT int32_t KV_SSIMemoryRead(
    uint8_t device, uint16_t memoryAddress, uint8_t *buffer, uint16_t count);
KRT_EXPORT int32_t KV_SSIGetID(uint8_t device, char *id);
}

#endif
