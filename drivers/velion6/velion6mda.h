#ifndef DRIVERS_VELION6_VELION6MDA_H
#define DRIVERS_VELION6_VELION6MDA_H

#include <cstdint>

#include "drivers/velion6/velion6state.h"

// The manufacturer data area of a Velion6 instrument in the library's records.
namespace velion6
{

// The ear's MDA record into its image, and block b of a read into both.
void encodeMdaWords(EarState &ear);
void decodeMdaBlock(EarState &ear, int block, const uint16_t *words);

} // namespace velion6

#endif
