#ifndef DRIVERS_BRISKO_BRISKOEXCHANGES_H
#define DRIVERS_BRISKO_BRISKOEXCHANGES_H

#include <cstdint>

#include "drivers/brisko/briskorecords.h"

// The Brisko exchanges that send frames of their own outside the command lists:
// the alternate volume-control table and a tone. Each frame goes out as command
// 11 (80 bits) with no Proxel channel check; a reply counts as accepted when
// either its lead bits or its code byte are the instrument's.
namespace brisko
{

// Nine frames: the 32 table values four to a frame, then their 16-bit sum and 6.
// 0, or 2 at the first frame that fails or is refused. Nothing is sent under
// simulation (0).
int16_t loadVcTable(const Brisko_VC_Array &table);
// 0, or 2 when the frame fails or is refused; under simulation nothing can be
// played (2).
int16_t playToneExchange(int16_t freq, int16_t level, int16_t duration);

} // namespace brisko

#endif
