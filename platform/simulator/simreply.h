#ifndef PLATFORM_SIMULATOR_SIMREPLY_H
#define PLATFORM_SIMULATOR_SIMREPLY_H

#include <cstdint>
#include <vector>

#include "platform/export.h"

namespace platform
{

// What the instrument shifted back during a frame: nothing at all when no
// instrument answered, else bitCount bits, most significant bit first in bytes.
struct KRT_EXPORT SimReply {
    bool answered = false;
    int bitCount = 0;
    std::vector<uint8_t> bytes;

    static SimReply none();
    static SimReply of(std::vector<uint8_t> bytes, int bitCount);
    // From a bit array (one element per bit, 0 or 1), frame bit 0 first.
    static SimReply fromBits(const std::vector<uint8_t> &bits);
};

} // namespace platform

#endif
