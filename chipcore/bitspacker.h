#ifndef CHIPCORE_BITSPACKER_H
#define CHIPCORE_BITSPACKER_H

#include <cstdint>

#include "platform/export.h"

// Turns bit arrays (one byte per bit, frame bit 0 first) into the bytes a
// programmer sends, and answer bytes back into bit arrays. Answers are always
// unpacked most significant bit first.
class KRT_EXPORT BitsPacker
{
public:
    virtual ~BitsPacker();
    // Expands (count + 7) / 8 whole bytes, so up to 7 elements past count are
    // written.
    virtual void bytesToBits(uint8_t *bits, const uint8_t *bytes, uint16_t count);
    // Builds (count + 7) / 8 bytes; elements past count are read as they stand.
    virtual void bitsToBytes(const uint8_t *bits, uint8_t *bytes, uint16_t count) = 0;

protected:
    // Element 8i + j goes to bit j of byte i when lsbFirst, else to bit 7 - j.
    static void pack(const uint8_t *bits, uint8_t *bytes, uint16_t count, bool lsbFirst);
};

#endif
