#ifndef DRIVERS_COMMON_DETECTLAYOUTS_H
#define DRIVERS_COMMON_DETECTLAYOUTS_H

#include "drivers/common/familyhooks.h"

// The manufacturing-area layouts that several families share.
namespace drivercommon
{

// Four frames of four words: MANF_ID, the version word, the platform word and
// reserved2; reserved3 and MANF_reserve_1 to 3; MANF_reserve_4 to 7;
// MANF_reserve_8 to 10 and the checksum in reserved4.
extern const DetectLayoutField fourFrameFields[];
extern const int fourFrameFieldCount;

// The two frames of the oldest platforms (1 and 5), after each of which the
// fields they do not carry are cleared.
extern const DetectLayoutField twoFrameFields[];
extern const int twoFrameFieldCount;
extern const DetectField twoFrameCleared[];
extern const int twoFrameClearedCount;

// The four frames of platform 6: frame 0 as on platforms 1 and 5, then
// MANF_reserve_2 to 10 and reserved3 in the last word.
extern const DetectLayoutField platform6Fields[];
extern const int platform6FieldCount;

// The four frames of platform 10: MANF_ID, the version word, Platform_ID from a
// whole word and reserved1; MANF_reserve_1 to 10 over the next nine words, and
// reserved3 in the last.
extern const DetectLayoutField platform10Fields[];
extern const int platform10FieldCount;

} // namespace drivercommon

#endif
