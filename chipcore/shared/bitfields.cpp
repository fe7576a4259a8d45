/*
 * Converts between numbers, arrays of one bit per element, and packed bytes. The four public
 * packers share one loop per direction and differ only in the bit order they pass.
 */
#include "chipcore/shared/bitfields.h"

namespace bitfields
{

namespace
{

void pack(const uint8_t *bits, uint8_t *bytes, int n, bool lsbFirst)
{
    // Whole bytes are read: n = 10 gives 2 bytes and touches 16 elements, so the array must reach
    // the next multiple of 8.
    for (int i = 0; i < byteCount(n); ++i) {
        uint8_t byte = 0;
        for (int j = 0; j < 8; ++j) {
            if (bits[8 * i + j] & 1)
                byte |= static_cast<uint8_t>(1 << (lsbFirst ? j : 7 - j));
        }
        bytes[i] = byte;
    }
}

void unpack(uint8_t *bits, const uint8_t *bytes, int n, bool lsbFirst)
{
    for (int i = 0; i < byteCount(n); ++i) {
        for (int j = 0; j < 8; ++j)
            bits[8 * i + j] = (bytes[i] >> (lsbFirst ? j : 7 - j)) & 1;
    }
}

} // namespace

void putBits(uint8_t *bits, uint32_t value, int n)
{
    if (n > maxFieldBits)
        return;
    for (int i = 0; i < n; ++i)
        bits[i] = (value >> i) & 1;
}

uint32_t getBits(const uint8_t *bits, int n)
{
    if (n > maxFieldBits)
        return 0;
    uint32_t value = 0;
    // Elements are added unmasked, so each must be 0 or 1.
    for (int i = 0; i < n; ++i)
        value += static_cast<uint32_t>(bits[i]) << i;
    return value;
}

void packMsb(const uint8_t *bits, uint8_t *bytes, int n)
{
    pack(bits, bytes, n, false);
}

void packLsb(const uint8_t *bits, uint8_t *bytes, int n)
{
    pack(bits, bytes, n, true);
}

void unpackMsb(uint8_t *bits, const uint8_t *bytes, int n)
{
    unpack(bits, bytes, n, false);
}

void unpackLsb(uint8_t *bits, const uint8_t *bytes, int n)
{
    unpack(bits, bytes, n, true);
}

} // namespace bitfields
