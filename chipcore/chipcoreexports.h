#ifndef CHIPCORE_CHIPCOREEXPORTS_H
#define CHIPCORE_CHIPCOREEXPORTS_H

#include <cstdint>

#include "platform/export.h"

class Chipcore;

// The accessors that callers bind under their plain names; each takes the driver
// it reads.
extern "C" {

KRT_EXPORT int32_t getInterfaceType(const Chipcore *driver);
KRT_EXPORT int32_t getWhichSide(const Chipcore *driver);
KRT_EXPORT int32_t getActiveProgram(const Chipcore *driver);
KRT_EXPORT int16_t getPlatformId(const Chipcore *driver);
KRT_EXPORT int32_t getManfId(const Chipcore *driver);
KRT_EXPORT int32_t getAmpTypeObject(const Chipcore *driver);
// Kept for callers that bind them; they do nothing.
KRT_EXPORT void testRead();
KRT_EXPORT void testDetect();
}

#endif
