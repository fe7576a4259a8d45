/*
 * Copies fields into answers that hold one bit per element, and compares sums of image words with
 * a stored word.
 */
#include "platform/packedsim/packedbits.h"

namespace platform
{

namespace packedbits
{

namespace
{

constexpr int wordBits = 16;

} // namespace

void putField(std::vector<uint8_t> &bits, int pos, int width, uint32_t value)
{
    // The width must not exceed 32, since value is shifted by i.
    for (int i = 0; i < width && pos + i < static_cast<int>(bits.size()); ++i)
        bits[pos + i] = (value >> i) & 1u;
}

uint16_t wordSum(const MemoryImage &image, int base, int count)
{
    uint16_t sum = 0;
    // The cast drops the carry at each step: 0xFFFF plus 2 gives 1.
    for (int w = 0; w < count; ++w)
        sum = static_cast<uint16_t>(sum + image.field(base + w * wordBits, wordBits));
    return sum;
}

uint32_t checkFlag(const MemoryImage &image, int base, int count, int sumWord)
{
    return wordSum(image, base, count) == image.field(base + sumWord * wordBits, wordBits) ? checkOk
                                                                                           : 0;
}

} // namespace packedbits

} // namespace platform
