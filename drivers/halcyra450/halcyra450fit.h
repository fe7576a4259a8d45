#ifndef DRIVERS_HALCYRA450_HALCYRA450FIT_H
#define DRIVERS_HALCYRA450_HALCYRA450FIT_H

#include <cstdint>

// The Halcyra450 automatic fit: chooses the knee, filters, equaliser, matrix
// gain, compression ratios and output limit of program 0 of the current ear from
// the target the ear holds, by running the response model. Program 0 becomes the
// active program; the configuration ends as it was.
namespace halcyra450
{

// ManID plays no part in the fit.
void autofitEngine(int16_t ManID);

// The equaliser step for an error in dB: 15 - i for the first cut 2i (i from 0 to
// lastCandidate) nearest to it, or current when no cut lies within 100 dB.
int16_t equaliserStep(float error, int lastCandidate, int16_t current);
// The volume-control position that turns the volume down by about the reserve
// gain, by VC_Range; 0 for a range beyond the table.
int16_t reservePosition(int16_t vcRange, int16_t resGain);

} // namespace halcyra450

#endif
