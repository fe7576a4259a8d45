#ifndef DRIVERS_VELION6_VELION6FIT_H
#define DRIVERS_VELION6_VELION6FIT_H

#include "drivers/velion6/velion6state.h"

// The automatic fit of program 0 of the selected ear to the ear's stored target,
// through the response model alone: output limits, matrix gain, the six ratios
// from the targets, the twelve bands one after another, then the caller's
// matrix-gain ceiling.
namespace velion6
{

void fitProgramZero(EarState &ear);

} // namespace velion6

#endif
