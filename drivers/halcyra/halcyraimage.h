#ifndef DRIVERS_HALCYRA_HALCYRAIMAGE_H
#define DRIVERS_HALCYRA_HALCYRAIMAGE_H

#include "drivers/halcyra/halcyrastate.h"

// The Halcyra block image: 13 blocks of four words. Program p fills words 6p to
// 6p + 5, the configuration and manufacturing words 30 to 46, word 47 holds the
// image checksum, and block 12 (words 48 to 51) is a status block that is only
// read.
namespace halcyra
{

constexpr int imageBlocks = 13;
constexpr int writableBlocks = 12;
constexpr int checksumWord = 47;

// Rebuilds words 0 to 47 from the ear's records with a fresh checksum in word 47
// and in reserved4. A value that does not fit its bits is held to the field's
// range (a whole-word field keeps its bit pattern), so no neighbour changes.
void encodeProgramWords(EarState &ear);
// Takes the fields of one block of the ear's image into its records.
void decodeReadBlock(EarState &ear, int block);

} // namespace halcyra

#endif
