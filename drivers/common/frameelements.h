#ifndef DRIVERS_COMMON_FRAMEELEMENTS_H
#define DRIVERS_COMMON_FRAMEELEMENTS_H

#include <cstdint>

// The element arrays of the command frames, one element (0 or 1) per bit: a
// 16-bit header, then 16-bit payload words, each written least significant bit
// first.
namespace drivercommon
{

constexpr int frameHeaderBits = 16;

void setPayloadElements(uint8_t *elements, int k, uint16_t value);
uint16_t payloadOfElements(const uint8_t *elements, int k);

// Elements 16 to 30 all set: the flags an instrument answers a lock, a burn or
// a program switch with.
bool flagElementsSet(const uint8_t *elements);

// n elements into (n + 7) / 8 bytes and back: element 8i + j is bit j of byte i
// (lsbFirst) or bit 7 - j.
void packElements(const uint8_t *elements, uint8_t *bytes, int n, bool lsbFirst);
void unpackElements(uint8_t *elements, const uint8_t *bytes, int n, bool lsbFirst);

} // namespace drivercommon

#endif
