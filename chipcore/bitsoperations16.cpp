#include "chipcore/bitsoperations16.h"

namespace
{

// The Velion6 code leaves room for a 5-bit command.
constexpr uint16_t fiveBitCommandCode = 91;
// These codes have 7 bits and use bit 15 for the high part of the block.
constexpr uint16_t wideBlockCodes[] = { 84, 93 };

bool hasWideBlock(uint16_t code)
{
    for (uint16_t wide : wideBlockCodes) {
        if (code == wide)
            return true;
    }
    return false;
}

} // namespace

void BitsOperations_16::buildCommand(uint8_t *bits, uint16_t command, uint16_t block)
{
    if (commandCode_ == fiveBitCommandCode) {
        intToBits(bits, command, 5);
        intToBits(bits + 5, block, 4);
        intToBits(bits + 9, commandCode_, 7);
    } else if (hasWideBlock(commandCode_)) {
        intToBits(bits, command, 4);
        intToBits(bits + 4, block, 4);
        intToBits(bits + 8, commandCode_, 7);
        bits[15] = block > 15 ? 1 : 0;
    } else {
        intToBits(bits, command, 4);
        intToBits(bits + 4, block, 4);
        intToBits(bits + 8, commandCode_, 8);
    }
}
