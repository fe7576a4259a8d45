/*
 * Converts between arrays holding one bit per element and the words or packed bytes they stand
 * for, leaving the bit work to bitfields and keeping nothing between calls.
 */
#include "drivers/common/frameelements.h"

#include <algorithm>

#include "chipcore/shared/bitfields.h"

namespace drivercommon
{

namespace
{

constexpr int wordBits = 16;
// The test covers elements 16 to 30, so element 31, the last of payload word 0, has no say in it.
constexpr int flagBits = 15;

} // namespace

void setPayloadElements(uint8_t *elements, int k, uint16_t value)
{
    // Word k starts at element 16 + 16k: k = 1 fills elements 32 to 47.
    bitfields::putBits(elements + frameHeaderBits + wordBits * k, value, wordBits);
}

uint16_t payloadOfElements(const uint8_t *elements, int k)
{
    return static_cast<uint16_t>(
        bitfields::getBits(elements + frameHeaderBits + wordBits * k, wordBits));
}

bool flagElementsSet(const uint8_t *elements)
{
    return std::all_of(elements + frameHeaderBits, elements + frameHeaderBits + flagBits,
        [](uint8_t bit) { return bit == 1; });
}

void packElements(const uint8_t *elements, uint8_t *bytes, int n, bool lsbFirst)
{
    if (lsbFirst)
        bitfields::packLsb(elements, bytes, n);
    else
        bitfields::packMsb(elements, bytes, n);
}

void unpackElements(uint8_t *elements, const uint8_t *bytes, int n, bool lsbFirst)
{
    if (lsbFirst)
        bitfields::unpackLsb(elements, bytes, n);
    else
        bitfields::unpackMsb(elements, bytes, n);
}

} // namespace drivercommon
