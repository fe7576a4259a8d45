#ifndef DRIVERS_TARNNR_TARNNRIMAGE_H
#define DRIVERS_TARNNR_TARNNRIMAGE_H

#include <cstdint>

#include "drivers/common/matrixgain.h"
#include "drivers/tarnnr/tarnnrstate.h"

// The TarnNR block image: 13 blocks of four words. Program p fills words 6p to
// 6p + 5, the configuration and manufacturing words 30 to 46, word 47 holds the
// image checksum, and words 48 to 51 are only read.
namespace tarnnr
{

constexpr int imageBlocks = 13;
constexpr int writableBlocks = 12;
constexpr int checksumWord = 47;

// Packs the ear's parameter and configuration images into words 0 to 47 and
// stores the new checksum in word 47 and in reserved4.
void encodeProgramWords(EarState &ear);
// Takes the fields that lie in block of the ear's block image into its images.
void decodeReadBlock(EarState &ear, int block);

// matrix_gain as the instrument holds it: a coarse step of 6 and a fine step.
using drivercommon::matrixCoarse;
using drivercommon::matrixFine;
using drivercommon::matrixGain;

} // namespace tarnnr

#endif
