#ifndef DRIVERS_VELION8_VELION8FIT2_H
#define DRIVERS_VELION8_VELION8FIT2_H

#include <cstdint>

#include "drivers/velion8/velion8records.h"

// The second automatic fit of program 0 of the selected ear, to the ear's stored
// Velion8_Target2: an output limit per channel, knees from the speech knee,
// the caller's ratios when it gives them, and an earmold mode for the low
// channels and bands.
namespace velion8
{

// What AutoFit2 makes of the caller's 50 dB gains before the fit: the 6 kHz
// gain kept below the 4 kHz one, and with earmold 1 gains that rise up to 1 kHz.
void adjustTarget2(Velion8_Target2 &target, int16_t earmold);

// Earmold 0 is the open mode, any other value the earmold mode.
void autofit2Engine(int16_t earmold);

// The ratio step of a compression ratio, 0 to 15; not a number gives 15.
int16_t ratioIndex(float ratio);
// The knee step of a level in dB, 0 to 7.
int16_t tkIndex(int level);

} // namespace velion8

#endif
