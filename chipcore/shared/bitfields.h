#ifndef CHIPCORE_SHARED_BITFIELDS_H
#define CHIPCORE_SHARED_BITFIELDS_H

#include <cstdint>

// Bit arrays hold one element per bit (0 or 1), frame bit 0 first. A field of n
// elements holds its number least significant bit first.
namespace bitfields
{

constexpr int maxFieldBits = 32;

// Writes the low n bits of value into elements 0 to n - 1; n above 32 writes nothing.
void putBits(uint8_t *bits, uint32_t value, int n);
// The number in elements 0 to n - 1; n above 32 gives 0.
uint32_t getBits(const uint8_t *bits, int n);

// The packers work on (n + 7) / 8 whole bytes. Most significant first: element
// 8i + j is bit 7 - j of byte i; least significant first: bit j of byte i.
void packMsb(const uint8_t *bits, uint8_t *bytes, int n);
void packLsb(const uint8_t *bits, uint8_t *bytes, int n);
void unpackMsb(uint8_t *bits, const uint8_t *bytes, int n);
void unpackLsb(uint8_t *bits, const uint8_t *bytes, int n);

constexpr int byteCount(int n)
{
    return (n + 7) / 8;
}

} // namespace bitfields

#endif
