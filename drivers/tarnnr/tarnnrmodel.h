#ifndef DRIVERS_TARNNR_TARNNRMODEL_H
#define DRIVERS_TARNNR_TARNNRMODEL_H

#include "drivers/tarnnr/tarnnrrecords.h"

#include <cstdint>

// The TarnNR frequency-response model and automatic fit. Every call works on the
// current ear of tarnnr::state() and its active program, touches nothing of the
// instrument and returns the export's result code (always 0). The exports check
// their pointers before they call these.
namespace tarnnr
{

// Channel weights, high-cut table and both ears' default microphone and
// receiver responses; run by every Initialize.
void loadModelDefaults();

int16_t setMicResponse(const TarnNR_Response *r);
// In tenths of a decibel.
int16_t setMicResponseInt(const TarnNR_Response_Int *r);
int16_t setRecResponse(const TarnNR_Response *r);
int16_t setRecResponseInt(const TarnNR_Response_Int *r);

// The modelled output level of the active program for an input level in dB SPL.
int16_t getFrArray(int16_t inputLevel, TarnNR_Response *out);
// The same in tenths of a decibel, truncated toward zero.
int16_t getIntFrArray(int16_t inputLevel, TarnNR_Response_Int *out);

// Fits program 0 of the current ear to the target and makes it the active
// program. The export's Datversion and ManID arguments play no part in the fit.
int16_t autoFit(const TarnNR_Target *target);

} // namespace tarnnr

#endif
