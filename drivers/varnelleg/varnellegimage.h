#ifndef DRIVERS_VARNELLEG_VARNELLEGIMAGE_H
#define DRIVERS_VARNELLEG_VARNELLEGIMAGE_H

#include <cstdint>

#include "drivers/varnelleg/varnellegstate.h"

// The VarnellEG parameter area: 16 blocks of four words. Program p owns words 6p
// to 6p + 5, words 60 and 61 hold the configuration, word 62 the instrument's
// volume-control position and word 63 the image checksum. The manufacturer data
// area is written from the first four blocks of the same buffer.
namespace varnelleg
{

constexpr int imageBlocks = 16;
constexpr int checksumWord = 63;
constexpr int mdaBlocks = 4;

// Rebuilds words 0 to 63 from the ear's records, every value held to its bit
// field, with the checksum of words 0 to 62 in word 63.
void encodeProgramWords(EarState &ear);
// Zeroes word 63 and sums the 64 words with wrap-around.
uint16_t programImageChecksum(EarState &ear);
// Takes the four words of a block just read into the image and its fields into
// the records; block 15 also leaves its checksum word as the last read's.
void decodeReadBlock(EarState &ear, int block, const uint16_t (&words)[4]);

// Writes the manufacturer data area into words 0 to 15: reserved1, reserved2,
// MANF_ID, the low 16 bits of MANF_reserve_1 to _10, two zero words, and the sum
// of words 0 to 14.
void encodeMdaWords(EarState &ear);
// Takes block n of the manufacturer data area, as the instrument's detect frames
// bring it, into the ear's record; block 3 leaves the area checksum.
void decodeMdaBlock(EarState &ear, int block);
// The sum of the area's words 0 to 14 as decoded.
uint16_t manufacturingChecksum(const EG_MDA &mda);

} // namespace varnelleg

#endif
