#ifndef PLATFORM_VELIONSIM_VELIONREPLY_H
#define PLATFORM_VELIONSIM_VELIONREPLY_H

#include <cstdint>

#include "platform/simulator/simframe.h"
#include "platform/simulator/simreply.h"

namespace platform
{

// What a Velion instrument shifts back: its 16-bit signature in elements 0 to 15
// and payload word k at elements 16 + 16k, each least significant bit first; as
// many bits as the frame had.
SimReply velionReply(int bitCount, uint16_t signature, const uint16_t *payload, int words);

// Payload words 0 to count - 1 of a frame.
void takeWords(const SimFrame &frame, uint16_t *to, int count);

// Word checkWord becomes the 16-bit wrap-around sum of the words before it.
void writeSum(uint16_t *words, int checkWord);

// The first block of the identity that a detection answers with is the first
// block of the MDA: a load of that block changes both, and the identity's check
// word (word 19) is made again.
void takeIdentityBlock(const uint16_t *mda, uint16_t *identity);

// The confirmation flags after a burn or a program switch: elements 16 to 30.
constexpr uint16_t confirmationWord = 0x7FFF;

constexpr uint16_t velionSignature(uint8_t code)
{
    return static_cast<uint16_t>(0x8B | code << 8);
}

} // namespace platform

#endif
