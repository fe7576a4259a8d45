/*
 * Keeps a frame as one byte per bit and leaves the bit work to the shared bitfield and frame
 * element helpers, so building, summing and packing a frame all act on the same array.
 */
#include "drivers/common/elementframe.h"

#include <algorithm>
#include <iterator>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/frameelements.h"

namespace drivercommon
{

void ElementFrame::clear()
{
    std::fill(std::begin(bits_), std::end(bits_), 0);
}

void ElementFrame::setField(int pos, int width, uint32_t value)
{
    // The position is used as a plain offset into bits_, so pos + width must not exceed maxBits.
    bitfields::putBits(bits_ + pos, value, width);
}

uint32_t ElementFrame::field(int pos, int width) const
{
    return bitfields::getBits(bits_ + pos, width);
}

void ElementFrame::setPayloadWord(int k, uint16_t value)
{
    setPayloadElements(bits_, k, value);
}

uint16_t ElementFrame::payloadWord(int k) const
{
    return payloadOfElements(bits_, k);
}

uint16_t ElementFrame::payloadSum(int count) const
{
    // A full 176-bit frame has room for ten payload words after its header, so count may be at
    // most 10. The sum wraps: 0xFFFF + 2 gives 1.
    uint16_t sum = 0;
    for (int k = 0; k < count; ++k)
        sum = static_cast<uint16_t>(sum + payloadWord(k));
    return sum;
}

bool ElementFrame::confirmed() const
{
    return flagElementsSet(bits_);
}

void ElementFrame::pack(uint8_t *bytes, int n, bool lsbFirst) const
{
    packElements(bits_, bytes, n, lsbFirst);
}

void ElementFrame::unpack(const uint8_t *bytes, int n, bool lsbFirst)
{
    unpackElements(bits_, bytes, n, lsbFirst);
}

uint16_t wordSum(const uint16_t *words, int count)
{
    uint16_t sum = 0;
    for (int k = 0; k < count; ++k)
        sum = static_cast<uint16_t>(sum + words[k]);
    return sum;
}

} // namespace drivercommon
