#ifndef CHIPCORE_NLBITSPACKER_H
#define CHIPCORE_NLBITSPACKER_H

#include "chipcore/bitspacker.h"

// Packs least significant bit first, the order NOAHlink shifts out: element
// 8i + j is bit j of byte i.
class KRT_EXPORT NLBitsPacker : public BitsPacker
{
public:
    void bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count) override;
};

#endif
