#include "drivers/common/elementframe.h"

#include <algorithm>
#include <iterator>

#include "chipcore/shared/bitfields.h"

namespace drivercommon {

namespace {

constexpr int wordBits = 16;
constexpr int confirmationBits = 15;

} // namespace

void ElementFrame::clear()
{
    std::fill(std::begin(bits_), std::end(bits_), 0);
}

void ElementFrame::setField(int pos, int width, uint32_t value)
{
    bitfields::putBits(bits_ + pos, value, width);
}

uint32_t ElementFrame::field(int pos, int width) const
{
    return bitfields::getBits(bits_ + pos, width);
}

void ElementFrame::setPayloadWord(int k, uint16_t value)
{
    setField(headerBits + wordBits * k, wordBits, value);
}

uint16_t ElementFrame::payloadWord(int k) const
{
    return static_cast<uint16_t>(field(headerBits + wordBits * k, wordBits));
}

uint16_t ElementFrame::payloadSum(int count) const
{
    uint16_t sum = 0;
    for (int k = 0; k < count; ++k)
        sum = static_cast<uint16_t>(sum + payloadWord(k));
    return sum;
}

bool ElementFrame::confirmed() const
{
    return std::all_of(bits_ + headerBits, bits_ + headerBits + confirmationBits,
                       [](uint8_t bit) { return bit == 1; });
}

void ElementFrame::pack(uint8_t *bytes, int n, bool lsbFirst) const
{
    if (lsbFirst)
        bitfields::packLsb(bits_, bytes, n);
    else
        bitfields::packMsb(bits_, bytes, n);
}

void ElementFrame::unpack(const uint8_t *bytes, int n, bool lsbFirst)
{
    if (lsbFirst)
        bitfields::unpackLsb(bits_, bytes, n);
    else
        bitfields::unpackMsb(bits_, bytes, n);
}

uint16_t wordSum(const uint16_t *words, int count)
{
    uint16_t sum = 0;
    for (int k = 0; k < count; ++k)
        sum = static_cast<uint16_t>(sum + words[k]);
    return sum;
}

} // namespace drivercommon
