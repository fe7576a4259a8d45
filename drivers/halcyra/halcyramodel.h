#ifndef DRIVERS_HALCYRA_HALCYRAMODEL_H
#define DRIVERS_HALCYRA_HALCYRAMODEL_H

#include <cstdint>

#include "drivers/common/modelsteps.h"
#include "drivers/halcyra/halcyrastate.h"

// The Halcyra frequency-response model and automatic fit: the shared model with
// this family's low cut, band 1 and feedback notch. Every call works on the
// current ear of halcyra::state() and its active program and touches nothing of
// the instrument. One response buffer serves both ears and every caller.
namespace halcyra
{

// Channel weights, high-cut and notch tables and both ears' default microphone
// and receiver responses; run by every Initialize.
void loadModelDefaults();

void setMicResponse(const Halcyra_Response &r);
// In tenths of a decibel.
void setMicResponseInt(const Halcyra_Response_Int &r);
void setRecResponse(const Halcyra_Response &r);
void setRecResponseInt(const Halcyra_Response_Int &r);

// The model values of the ear's active program; a program outside 0 to 4 takes
// the nearest, and the model holds every step to its table.
drivercommon::ModelSteps modelSteps(const EarState &ear);

// The modelled output level of the active program for an input level in dB SPL;
// the result stays until the next run.
const drivercommon::FrResponse &responseModel(int16_t inputLevel);
// The same in tenths of a decibel, truncated toward zero.
void responseModelTenths(int16_t inputLevel, Halcyra_Response_Int &out);

// The volume-control position that turns the volume down by about the reserve
// gain, by VC_Range; 0 for a range beyond the table.
int16_t reservePosition(int16_t vcRange, int16_t resGain);

// Fits program 0 of the current ear to the target the ear holds and makes it the
// active program; the configuration and the feedback notch stay as they are, and
// the notch is off in every trial. ManID plays no part in the fit.
void autofitEngine(int16_t ManID);

} // namespace halcyra

#endif
