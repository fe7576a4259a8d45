/*
 * Lays out the 32-bit header with the command split over two places.
 */
#include "chipcore/bitsoperations32.h"

void BitsOperations_32::buildCommand(uint8_t *bits, uint16_t command, uint16_t block)
{
    intToBits(bits, command, 4);
    intToBits(bits + 4, block, 4);
    intToBits(bits + 8, commandCode_, 8);
    // Command 19 leaves 3 in bits 0 to 3 and puts 1 in bit 16.
    intToBits(bits + 16, command >> 4, 1);
    intToBits(bits + 17, 0, 15);
}
