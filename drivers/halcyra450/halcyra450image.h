#ifndef DRIVERS_HALCYRA450_HALCYRA450IMAGE_H
#define DRIVERS_HALCYRA450_HALCYRA450IMAGE_H

#include <cstdint>

#include "drivers/halcyra450/halcyra450state.h"

// The Halcyra450 memory image: 13 blocks of four words. Program p owns words 6p
// to 6p + 5, the configuration and manufacturing words follow from word 30,
// word 47 holds the image checksum, and block 12 is the read-only status block.
namespace halcyra450
{

constexpr int imageBlocks = 13;
constexpr int writableBlocks = 12;
constexpr int checksumWord = 47;

// Rebuilds words 0 to 47 from the ear's records, every value held to its bit
// field, with a fresh checksum in word 47 and in reserved4. The status block
// stays as read.
void encodeProgramWords(EarState &ear);
// Takes the four words of a block just read into the image and its fields into
// the records.
void decodeReadBlock(EarState &ear, int block, const uint16_t (&words)[4]);
// Zeroes word 47 and sums words 0 to 46 with wrap-around.
uint16_t imageChecksum(EarState &ear);

} // namespace halcyra450

#endif
