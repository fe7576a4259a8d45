#include "drivers/common/commandframe.h"

#include <algorithm>
#include <iterator>

#include "chipcore/shared/bitfields.h"

namespace drivercommon {

namespace {

constexpr int wordBits = 16;
constexpr int matchBitCount = 15;

} // namespace

void CommandFrame::clear()
{
    std::fill(std::begin(bits_), std::end(bits_), 0);
}

void CommandFrame::setHeader(int command, int argument, uint8_t code)
{
    bitfields::putBits(bits_, static_cast<uint32_t>(command) & 0xF, 4);
    bitfields::putBits(bits_ + 4, static_cast<uint32_t>(argument) & 0xF, 4);
    bitfields::putBits(bits_ + 8, code, 8);
}

void CommandFrame::setPayloadWord(int j, uint16_t value)
{
    bitfields::putBits(bits_ + headerBits + wordBits * j, value, wordBits);
}

uint16_t CommandFrame::payloadWord(int j) const
{
    return static_cast<uint16_t>(bitfields::getBits(bits_ + headerBits + wordBits * j, wordBits));
}

uint16_t CommandFrame::header() const
{
    return static_cast<uint16_t>(bitfields::getBits(bits_, headerBits));
}

uint8_t CommandFrame::codeByte() const
{
    return static_cast<uint8_t>(bitfields::getBits(bits_ + 8, 8));
}

bool CommandFrame::acknowledged() const
{
    return bitfields::getBits(bits_, 2) == 3;
}

bool CommandFrame::matchBitsSet() const
{
    return std::all_of(bits_ + headerBits, bits_ + headerBits + matchBitCount,
                       [](uint8_t bit) { return bit == 1; });
}

void CommandFrame::pack(uint8_t *bytes, int n, bool lsbFirst) const
{
    if (lsbFirst)
        bitfields::packLsb(bits_, bytes, n);
    else
        bitfields::packMsb(bits_, bytes, n);
}

void CommandFrame::unpack(const uint8_t *bytes, int n, bool lsbFirst)
{
    if (lsbFirst)
        bitfields::unpackLsb(bits_, bytes, n);
    else
        bitfields::unpackMsb(bits_, bytes, n);
}

} // namespace drivercommon
