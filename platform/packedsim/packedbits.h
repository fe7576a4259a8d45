#ifndef PLATFORM_PACKEDSIM_PACKEDBITS_H
#define PLATFORM_PACKEDSIM_PACKEDBITS_H

#include <cstdint>
#include <vector>

#include "platform/simulator/memoryimage.h"

namespace platform
{

// The bit work of a simulated packed instrument: answer fields and the 16-bit
// sums its memory areas carry in their last word.
namespace packedbits
{

// The check flag an instrument answers with when a stored sum matches.
constexpr uint32_t checkOk = 0xFFFF;

// Writes the low width bits of value from bit pos, least significant first; bits
// past the end of the answer are dropped.
void putField(std::vector<uint8_t> &bits, int pos, int width, uint32_t value);
// The wrapping sum of count 16-bit words from image bit base.
uint16_t wordSum(const MemoryImage &image, int base, int count);
// checkOk when the word at sumWord holds the sum of count words from base, else 0.
uint32_t checkFlag(const MemoryImage &image, int base, int count, int sumWord);

} // namespace packedbits

} // namespace platform

#endif
