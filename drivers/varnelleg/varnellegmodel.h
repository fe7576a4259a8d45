#ifndef DRIVERS_VARNELLEG_VARNELLEGMODEL_H
#define DRIVERS_VARNELLEG_VARNELLEGMODEL_H

#include <cstdint>

#include "drivers/common/modelsteps.h"
#include "drivers/varnelleg/varnellegstate.h"

// The VarnellEG frequency-response model: the shared model with this family's
// channel levels, per-ear receiver saturation and volume control. The side is
// named by the caller; one response buffer serves both ears and every caller.
namespace varnelleg
{

// Channel weights, high-cut table and both ears' default microphone and
// receiver responses.
void loadModelDefaults();

void setMicResponse(int side, const float *values);
void setMicResponseTenths(int side, const int16_t *tenths);
void setRecResponse(int side, const float *values);
void setRecResponseTenths(int side, const int16_t *tenths);

// The model values of the ear's active program. Every step is held to its
// table and a program outside 0 to 9 takes the nearest. A VC_pos beyond the
// volume control's highest position is set to 0 in the ear's configuration.
drivercommon::ModelSteps modelInputs(EarState &ear);

// Runs the model for ear side's active program at an input level in dB SPL;
// the result stays until the next run.
const drivercommon::FrResponse &responseModel(int16_t inputLevel, int side);
// The last result in tenths of a decibel, truncated toward zero; a value that
// is not finite gives the "no value" -9990.
void resultTenths(int16_t *out);

} // namespace varnelleg

#endif
