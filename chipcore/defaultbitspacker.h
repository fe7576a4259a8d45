#ifndef CHIPCORE_DEFAULTBITSPACKER_H
#define CHIPCORE_DEFAULTBITSPACKER_H

#include "chipcore/bitspacker.h"

// Packs most significant bit first: element 8i + j is bit 7 - j of byte i.
class KRT_EXPORT DefaultBitsPacker : public BitsPacker
{
public:
    void bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count) override;
};

#endif
