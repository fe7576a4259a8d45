#include "chipcore/bitspacker.h"

BitsPacker::~BitsPacker() = default;

void BitsPacker::bytesToBits(uint8_t *bits, const uint8_t *bytes, uint16_t count)
{
    const int byteCount = (count + 7) / 8;
    for (int i = 0; i < byteCount; ++i) {
        for (int j = 0; j < 8; ++j)
            bits[8 * i + j] = (bytes[i] >> (7 - j)) & 1;
    }
}

void BitsPacker::pack(const uint8_t *bits, uint8_t *bytes, uint16_t count, bool lsbFirst)
{
    const int byteCount = (count + 7) / 8;
    for (int i = 0; i < byteCount; ++i) {
        uint8_t byte = 0;
        for (int j = 0; j < 8; ++j) {
            if (bits[8 * i + j] & 1)
                byte |= static_cast<uint8_t>(1 << (lsbFirst ? j : 7 - j));
        }
        bytes[i] = byte;
    }
}
