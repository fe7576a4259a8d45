#ifndef DRIVERS_COMMON_DETECTDECODERS_H
#define DRIVERS_COMMON_DETECTDECODERS_H

#include "drivers/common/familyhooks.h"

// How the manufacturing areas of the other families read into a detect record
// for the VarnellEG and Halcyra450 libraries: the word and bits of every field,
// frame by frame. The area checksum, where a layout carries one, goes to
// reserved4.
namespace drivercommon {

struct DetectDecoder {
    const DetectLayoutField *fields;
    int fieldCount;
    // Fields set to 0 after every frame.
    const DetectField *cleared;
    int clearedCount;
};

// Platforms 1 and 5: two frames.
extern const DetectDecoder detectReplyShort;
// Platform 6.
extern const DetectDecoder detectReplyLong;
// Platforms 9, 16 and 18.
extern const DetectDecoder detectPlatform9;
// Platform 7: the platform 9 layout with the area checksum in the last word.
extern const DetectDecoder detectPlatform7;
extern const DetectDecoder detectPlatform10;

// The detect frames of a platform's family: the decoder with its code byte and
// frame count.
DetectLayout detectLayout(int16_t platformId, uint8_t codeByte, int frameCount, const DetectDecoder &decoder);

} // namespace drivercommon

#endif
