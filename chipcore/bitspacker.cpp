/*
 * Unpacking has one default bit order, while pack lets its caller choose the order through
 * lsbFirst.
 */
#include "chipcore/bitspacker.h"

#include "chipcore/shared/bitfields.h"

BitsPacker::~BitsPacker() = default;

void BitsPacker::bytesToBits(uint8_t *bits, const uint8_t *bytes, uint16_t count)
{
    bitfields::unpackMsb(bits, bytes, count);
}

void BitsPacker::pack(const uint8_t *bits, uint8_t *bytes, uint16_t count, bool lsbFirst)
{
    // With only element 0 set, the first byte becomes 0x01 here and 0x80 in the other case.
    if (lsbFirst)
        bitfields::packLsb(bits, bytes, count);
    else
        bitfields::packMsb(bits, bytes, count);
}
