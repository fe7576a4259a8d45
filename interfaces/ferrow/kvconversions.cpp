/*
 * Converts between the library's values and the bytes of the box's requests and replies:
 * little-endian numbers, packed bits, setting codes and level steps. The functions keep no state
 * and check no buffer sizes, so the caller provides the room. Settings and levels are rounded to
 * what the wire can carry, so a value read back may differ from the one set.
 */
#include "interfaces/ferrow/kvconversions.h"

#include <algorithm>

namespace ferrow
{

void appendWord(std::vector<uint8_t> &bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

std::vector<uint8_t> addressAndCount(uint16_t address, uint16_t count)
{
    std::vector<uint8_t> payload;
    appendWord(payload, address);
    appendWord(payload, count);
    return payload;
}

uint16_t wordAt(const uint8_t *bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

// The top byte is widened to unsigned before its shift; as a promoted int, a byte of 128 or more
// would reach the sign bit.
uint32_t longAt(const uint8_t *bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void putLong(uint8_t *bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Bits 1, 0, 1 give the single byte 0xA0. After false the output is only partly filled and must
// not be sent.
bool packBits(const uint8_t *bits, size_t count, uint8_t *packed)
{
    // Cleared first because the loop only ORs bits in.
    std::fill(packed, packed + (count + 7) / 8, 0);
    for (size_t i = 0; i < count; ++i) {
        if (bits[i] > 1)
            return false;
        packed[i / 8] |= bits[i] << (7 - i % 8);
    }
    return true;
}

void unpackBits(const uint8_t *packed, size_t count, uint8_t *bits)
{
    for (size_t i = 0; i < count; ++i)
        bits[i] = (packed[i / 8] >> (7 - i % 8)) & 1;
}

// Picks a nearby setting: 5000 is below 5700, gives code 2 and reads back as 3300.
uint8_t settingCode(uint16_t value)
{
    if (value < 1800)
        return 3;
    if (value < 5700)
        return 2;
    if (value < 18000)
        return 1;
    return 0;
}

// Codes above 3 are treated as 3, which keeps the index inside the table.
uint16_t settingValue(uint8_t code)
{
    static const uint16_t values[] = { 33000, 10000, 3300, 1000 };
    return values[std::min<uint8_t>(code, 3)];
}

// Adding half a step before dividing by 9.57 rounds to the nearest step: 1000 gives 104, which
// levelValue turns into 995. The limit of 2430 gives 254, so the byte cannot overflow.
uint8_t levelByte(uint16_t value)
{
    const double limited = std::min<uint16_t>(value, 2430);
    return static_cast<uint8_t>((limited + 4.785) * 0.1044932079414838);
}

uint16_t levelValue(uint8_t byte)
{
    return static_cast<uint16_t>(byte * 9.57);
}

} // namespace ferrow
