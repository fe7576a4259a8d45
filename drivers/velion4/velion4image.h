#ifndef DRIVERS_VELION4_VELION4IMAGE_H
#define DRIVERS_VELION4_VELION4IMAGE_H

#include <cstdint>

#include "drivers/velion4/velion4state.h"

// The 40-word parameter image of a Velion4 instrument: program p in words 6p to
// 6p + 5, the configuration in words 29 to 36, the check word in word 37; words
// 38 and 39 travel back as the instrument sent them.
namespace velion4
{

// Packs the ear's records into its image and sets the check word.
void encodeProgramWords(EarState &ear);
// Takes the four data words of block b into the image and the records.
void decodeReadBlock(EarState &ear, int block, const uint16_t *words);

// The manufacturer data area: the ear's MDA record into its image, and block b
// of a read into both.
void encodeMdaWords(EarState &ear);
void decodeMdaBlock(EarState &ear, int block, const uint16_t *words);

} // namespace velion4

#endif
