#ifndef DRIVERS_VELION6_VELION6MODEL_H
#define DRIVERS_VELION6_VELION6MODEL_H

#include <cstdint>

// The frequency-response model of a Velion6 instrument: the output of the
// selected ear's active program on the 65-point grid, into the library's one
// output array.
namespace velion6
{

// Both ears' parameter defaults, flat transducer responses and saturation.
void initModelState();
void computeFrArray(int16_t inputLevel);

} // namespace velion6

#endif
