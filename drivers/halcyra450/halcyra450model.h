#ifndef DRIVERS_HALCYRA450_HALCYRA450MODEL_H
#define DRIVERS_HALCYRA450_HALCYRA450MODEL_H

#include <cstdint>

#include "drivers/common/modelsteps.h"
#include "drivers/halcyra450/halcyra450state.h"

// The Halcyra450 frequency-response model: the shared model with this family's
// inputs. One response buffer serves both ears and every caller.
namespace halcyra450
{

// Channel weights, high-cut table and both ears' default microphone and
// receiver responses.
void loadModelDefaults();

void setMicResponse(const Halcyra450_Response &r);
void setRecResponse(const Halcyra450_Response &r);

// The model values of the ear's active program. Every step is held to its
// table, so values the setters let through (negative ones, program 4, a High_Cut
// of 7 read from an instrument) never index past a table; a program outside 0
// to 4 takes the nearest.
drivercommon::ModelSteps modelInputs(const EarState &ear);

// Runs the model for the current ear's active program at an input level in dB
// SPL; the result stays until the next run.
const drivercommon::FrResponse &responseModel(int16_t inputLevel);

} // namespace halcyra450

#endif
