/*
 * Builds replies, packing bit arrays into bytes.
 */
#include "platform/simulator/simreply.h"

#include <cstddef>

namespace platform
{

SimReply SimReply::none()
{
    return SimReply();
}

SimReply SimReply::of(std::vector<uint8_t> bytes, int bitCount)
{
    SimReply reply;
    reply.answered = true;
    reply.bitCount = bitCount;
    reply.bytes = std::move(bytes);
    // Rounds up to whole bytes, so 17 bits take 3; missing bytes become 0 and surplus ones are
    // dropped.
    reply.bytes.resize((bitCount + 7) / 8);
    return reply;
}

SimReply SimReply::fromBits(const std::vector<uint8_t> &bits)
{
    std::vector<uint8_t> bytes((bits.size() + 7) / 8, 0);
    for (std::size_t k = 0; k < bits.size(); ++k) {
        // Element 9 sets 0x40 in byte 1.
        if (bits[k])
            bytes[k / 8] |= static_cast<uint8_t>(0x80 >> (k % 8));
    }
    return of(std::move(bytes), static_cast<int>(bits.size()));
}

} // namespace platform
