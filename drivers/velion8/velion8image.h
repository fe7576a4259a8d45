#ifndef DRIVERS_VELION8_VELION8IMAGE_H
#define DRIVERS_VELION8_VELION8IMAGE_H

#include <cstdint>

// The selected ear's memory image and the records it is packed from: program p
// in words 12p to 12p + 11 (blocks 3p to 3p + 2) with configuration bits woven
// in, the manufacturing words 60 to 70, the checksum in word 71 and the
// instrument's state in block 18.
namespace velion8
{

// Words 0 to 70 from the records, then word 71 and reserved2 the checksum. A
// value too wide for its field is cut to the field; matrix_gain is taken as 0
// to 47.
void encodeProgramWords();
// Reply words 0 to 3 of the frame become image block block (0 to 18) and the
// fields that block carries are set from them.
void decodeReadBlock(int block);
// Word 71 becomes 0; the 16-bit sum of words 0 to 71.
uint16_t programImageChecksum();
// Blocks 0 to 17 of the image into the shadow.
void copyToShadow();
// Only the listed blocks into the shadow.
void copyBlocksToShadow(const int *blocks, int count);
// The blocks 0 to 17 that differ from the shadow, in ascending order; their number.
int changedBlocks(int *list);

} // namespace velion8

#endif
