/*
 * Stores a bit array and converts between its elements and integer fields.
 */
#include "platform/simulator/memoryimage.h"

#include <algorithm>

namespace platform
{

void MemoryImage::resize(int bitCount)
{
    // A negative count gives an empty image; growing keeps the old bits and adds zeros.
    bits_.resize(std::max(bitCount, 0), 0);
}

void MemoryImage::clear()
{
    std::fill(bits_.begin(), bits_.end(), 0);
}

uint32_t MemoryImage::field(int pos, int width) const
{
    uint32_t value = 0;
    // The limit of 32 keeps the shift below the width of the value.
    for (int i = 0; i < width && i < 32; ++i) {
        const int k = pos + i;
        if (k >= 0 && k < size() && bits_[k])
            value |= 1u << i;
    }
    return value;
}

void MemoryImage::setField(int pos, int width, uint32_t value)
{
    for (int i = 0; i < width && i < 32; ++i) {
        const int k = pos + i;
        if (k >= 0 && k < size())
            bits_[k] = (value >> i) & 1;
    }
}

} // namespace platform
