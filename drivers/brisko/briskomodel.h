#ifndef DRIVERS_BRISKO_BRISKOMODEL_H
#define DRIVERS_BRISKO_BRISKOMODEL_H

#include <array>
#include <cstdint>

#include "drivers/brisko/briskostate.h"
#include "drivers/common/modelsteps.h"

// The Brisko frequency response: microphone with optional first-order
// directionality, preamplifier, four compression channels with a knee and a
// ratio each, twelve equaliser bands, matrix gain, volume control, output
// limiter and receiver, on the 65-point grid from 198.425 Hz in twelfths of an
// octave. Single precision between the steps, double precision in the library
// calls; no allocation, so the tuning screens can redraw on every drag.
namespace brisko
{

// What one run takes from the active program and the configuration. Every
// table index is held to its table.
struct ModelInputs {
    int16_t mux = 0;
    float spacing = 0; // microphone spacing in metres
    float delay = 0; // directional delay in seconds
    float preampDb = 0;
    std::array<int16_t, drivercommon::channelCount> knee {};
    std::array<float, drivercommon::channelCount> ratio {};
    float matrixDb = 0;
    float vcDb = 0;
    std::array<float, drivercommon::bandCount> bandDb {};
    float limitDb = 0;
};

ModelInputs modelInputs(const EarState &ear);

// The ear's factory responses: the built-in receiver curve 10 dB up and a flat
// -53 dB microphone.
void loadDefaultResponses(EarState &ear);

// Computes the output in dB SPL for an input level in dB SPL into the one
// output buffer, which every ear and caller shares.
void responseModel(const EarState &ear, int16_t inputLevel);
const drivercommon::FrResponse &modelOutput();

} // namespace brisko

#endif
