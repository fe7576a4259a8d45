#ifndef DRIVERS_BRISKO_BRISKOIMAGE_H
#define DRIVERS_BRISKO_BRISKOIMAGE_H

#include <cstdint>

#include "drivers/brisko/briskostate.h"
#include "drivers/common/matrixgain.h"

// Where the Brisko records lie in the instrument's memory: 13 blocks of four
// words of programs, configuration and manufacturing words with the image
// checksum in word 51, and a status block 13 that is only read.
namespace brisko
{

constexpr int imageBlocks = 13;
constexpr int readBlocks = 14;
constexpr int checksumWord = 51;
constexpr int checksumBlock = 12;

// matrix_gain 0 to 47 as the instrument holds it: coarse 6 dB steps (0 to 7)
// down from 42 and fine 1 dB steps (0 to 5) up.
using drivercommon::matrixCoarse;
using drivercommon::matrixFine;
using drivercommon::matrixGain;

// Packs both records into words 0 to 50, with the image checksum in word 51
// and in reserved4. Every value stays within its own bits; a matrix_gain
// outside 0 to 47 is packed as the nearest end.
void encodeProgramWords(EarState &ear);
// Unpacks the fields of one block just read into the records.
void decodeReadBlock(EarState &ear, int block);

} // namespace brisko

#endif
