/*
 * Extracts single bits and integer fields from a frame's bytes.
 */
#include "platform/simulator/simframe.h"

namespace platform
{

int SimFrame::bit(int k) const
{
    if (k < 0 || k / 8 >= static_cast<int>(bytes.size()))
        return 0;
    // Bit 10 is in byte 1, shifted down by 7 - 2 = 5.
    return (bytes[k / 8] >> (7 - k % 8)) & 1;
}

uint32_t SimFrame::field(int pos, int width) const
{
    uint32_t value = 0;
    for (int i = 0; i < width && i < 32; ++i)
        value |= static_cast<uint32_t>(bit(pos + i)) << i;
    return value;
}

} // namespace platform
