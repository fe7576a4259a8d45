/*
 * Translates between a frame's fields and an array with one bit per element, and between that
 * array and bytes. The setters fill what pack() turns into bytes; unpack() writes into the same
 * array, after which the getters describe the reply and no longer the request.
 */
#include "drivers/common/commandframe.h"

#include <algorithm>
#include <iterator>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/frameelements.h"

namespace drivercommon
{

void CommandFrame::clear()
{
    std::fill(std::begin(bits_), std::end(bits_), 0);
}

void CommandFrame::setHeader(int command, int argument, uint8_t code)
{
    // Masking to four bits keeps command and argument in their own elements: argument -1 becomes
    // 15.
    bitfields::putBits(bits_, static_cast<uint32_t>(command) & 0xF, 4);
    bitfields::putBits(bits_ + 4, static_cast<uint32_t>(argument) & 0xF, 4);
    bitfields::putBits(bits_ + 8, code, 8);
}

void CommandFrame::setPayloadWord(int j, uint16_t value)
{
    setPayloadElements(bits_, j, value);
}

uint16_t CommandFrame::payloadWord(int j) const
{
    return payloadOfElements(bits_, j);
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
    // These elements hold part of the command in a request, so the answer means something only
    // after unpack().
    return bitfields::getBits(bits_, 2) == 3;
}

bool CommandFrame::matchBitsSet() const
{
    return flagElementsSet(bits_);
}

void CommandFrame::pack(uint8_t *bytes, int n, bool lsbFirst) const
{
    packElements(bits_, bytes, n, lsbFirst);
}

void CommandFrame::unpack(const uint8_t *bytes, int n, bool lsbFirst)
{
    unpackElements(bits_, bytes, n, lsbFirst);
}

} // namespace drivercommon
