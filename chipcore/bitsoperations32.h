#ifndef CHIPCORE_BITSOPERATIONS32_H
#define CHIPCORE_BITSOPERATIONS32_H

#include "chipcore/bitsoperations.h"

// The 32-bit command header of the paged family, in bits 0 to 31: the command's
// low four bits, the block, the command code, the command's bit 4, then zeros.
class KRT_EXPORT BitsOperations_32 : public BitsOperations
{
public:
    using BitsOperations::BitsOperations;
    void buildCommand(uint8_t *bits, uint16_t command, uint16_t block) override;
};

#endif
