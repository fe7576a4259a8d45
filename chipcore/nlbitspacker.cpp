/*
 * Asks the shared pack routine for least-significant-bit-first order through its last argument.
 */
#include "chipcore/nlbitspacker.h"

void NLBitsPacker::bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count)
{
    pack(bits, bytes, count, true);
}
