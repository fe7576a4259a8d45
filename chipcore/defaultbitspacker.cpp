/*
 * Delegates to pack, whose final false selects most-significant-bit-first order.
 */
#include "chipcore/defaultbitspacker.h"

void DefaultBitsPacker::bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count)
{
    pack(bits, bytes, count, false);
}
