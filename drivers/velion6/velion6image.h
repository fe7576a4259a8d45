#ifndef DRIVERS_VELION6_VELION6IMAGE_H
#define DRIVERS_VELION6_VELION6IMAGE_H

#include <cstdint>

#include "drivers/velion6/velion6state.h"

// The memory images of a Velion6 instrument: five programs in 110 words (program
// p in blocks 2p and 2p + 1, block 10 the active program, the volume position
// and the check word) and the configuration in one block of ten words.
namespace velion6
{

// The ear's internal record into its parameter image, with the check word.
void encodeProgramWords(EarState &ear);
// The ten words of read block b into the image and the internal record.
void decodeReadBlock(EarState &ear, int block, const uint16_t *words);
// The ear's configuration and auto-save flag into its configuration image.
void encodeConfigWords(EarState &ear);
// The ten words of the configuration read into the image and the records.
void decodeConfigBlock(EarState &ear, const uint16_t *words);

// A compression ratio as the instrument holds it, limited to 1.0 to 8.0.
uint16_t ratioCode(float ratio);
// The ratio of a word read, in hundredths.
float ratioOfCode(uint16_t code);

} // namespace velion6

#endif
