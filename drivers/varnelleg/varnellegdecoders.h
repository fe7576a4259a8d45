#ifndef DRIVERS_VARNELLEG_VARNELLEGDECODERS_H
#define DRIVERS_VARNELLEG_VARNELLEGDECODERS_H

#include "drivers/common/familyhooks.h"

// How the manufacturing areas of the other families read into a detect record:
// the word and bits of every field, frame by frame. The area checksum, where a
// layout carries one, goes to reserved4.
namespace varnelleg {

struct DetectDecoder {
    const drivercommon::DetectLayoutField *fields;
    int fieldCount;
    // Fields set to 0 after every frame.
    const drivercommon::DetectField *cleared;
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
drivercommon::DetectLayout detectLayout(int16_t platformId, uint8_t codeByte, int frameCount,
                                        const DetectDecoder &decoder);

} // namespace varnelleg

#endif
