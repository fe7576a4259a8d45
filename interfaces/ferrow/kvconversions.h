#ifndef INTERFACES_FERROW_KVCONVERSIONS_H
#define INTERFACES_FERROW_KVCONVERSIONS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrow
{

// Numbers on the wire are little-endian.
void appendWord(std::vector<uint8_t> &bytes, uint16_t value);
// The address and count that open every memory request.
std::vector<uint8_t> addressAndCount(uint16_t address, uint16_t count);
uint16_t wordAt(const uint8_t *bytes);
uint32_t longAt(const uint8_t *bytes);
void putLong(uint8_t *bytes, uint32_t value);

// Bits travel most significant first: bit i is bit 7 - i % 8 of byte i / 8, and
// the unused low bits of the last byte are 0. False when a bit is neither 0 nor 1.
bool packBits(const uint8_t *bits, size_t count, uint8_t *packed);
void unpackBits(const uint8_t *packed, size_t count, uint8_t *bits);

// The setting of the bit-serial and I2C channels travels as a code 0 to 3.
uint8_t settingCode(uint16_t value);
uint16_t settingValue(uint8_t code);

// The four levels of the box parameters travel in steps of 9.57, up to 2430.
uint8_t levelByte(uint16_t value);
uint16_t levelValue(uint8_t byte);

} // namespace ferrow

#endif
