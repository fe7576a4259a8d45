#ifndef PLATFORM_SIMULATOR_SIMFRAME_H
#define PLATFORM_SIMULATOR_SIMFRAME_H

#include <cstdint>
#include <vector>

#include "platform/export.h"

namespace platform
{

// One frame as it reached the instrument: the channel (0 left, 1 right), the
// number of bits clocked out and the bytes, frame bit 0 in the most significant
// bit of byte 0, whatever order the programmer used on its own wire.
struct KRT_EXPORT SimFrame {
    int channel = 0;
    int bitCount = 0;
    std::vector<uint8_t> bytes;

    // Frame bit k (0 past the end).
    int bit(int k) const;
    // The field of width bits at position pos, least significant bit first; at
    // most 32 bits.
    uint32_t field(int pos, int width) const;
};

} // namespace platform

#endif
