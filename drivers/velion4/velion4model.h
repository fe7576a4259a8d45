#ifndef DRIVERS_VELION4_VELION4MODEL_H
#define DRIVERS_VELION4_VELION4MODEL_H

#include <cstdint>

// The frequency-response model of a Velion4 instrument: the output of the
// selected ear's active program on the 65-point grid.
namespace velion4
{

// The parameter defaults, configuration, transducer responses, saturation and
// ceiling of both ears as the library starts them.
void initModelState();
// Computes the selected ear's active program for an input of inputLevel dB SPL
// into the library's output array.
void computeFrArray(int16_t inputLevel);

} // namespace velion4

#endif
