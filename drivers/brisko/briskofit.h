#ifndef DRIVERS_BRISKO_BRISKOFIT_H
#define DRIVERS_BRISKO_BRISKOFIT_H

#include "drivers/brisko/briskostate.h"

// The Brisko automatic fit: one-dimensional searches on the response model for
// the matrix gain, the twelve bands, the four channel ratios and the output
// limit of program 0, against the ear's target. It never talks to the
// instrument; every value it leaves lies within what Set_params accepts.
namespace brisko
{

// Fits program 0 of the ear and makes it the active program; the volume
// control settings end as they were.
void autofitEngine(EarState &ear);

} // namespace brisko

#endif
