#ifndef CHIPCORE_BITSOPERATIONS16_H
#define CHIPCORE_BITSOPERATIONS16_H

#include "chipcore/bitsoperations.h"

// The 16-bit command header of the packed families, in bits 0 to 15.
class KRT_EXPORT BitsOperations_16 : public BitsOperations
{
public:
    using BitsOperations::BitsOperations;
    void buildCommand(uint8_t *bits, uint16_t command, uint16_t block) override;
};

#endif
