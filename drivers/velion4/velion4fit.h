#ifndef DRIVERS_VELION4_VELION4FIT_H
#define DRIVERS_VELION4_VELION4FIT_H

#include <cstdint>

// The automatic fit of program 0 of the selected ear to the ear's stored
// targets, through the response model alone.
namespace velion4
{

void fitProgramZero();

// The nearest of seven rising candidates; midway takes the higher one.
int16_t nearestIndex(const float *candidates, float x);

} // namespace velion4

#endif
