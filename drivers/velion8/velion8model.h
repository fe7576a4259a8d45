#ifndef DRIVERS_VELION8_VELION8MODEL_H
#define DRIVERS_VELION8_VELION8MODEL_H

#include <cstdint>

// The frequency-response model of a Velion8 instrument: eight compression
// channels with their own knee, ratio and output limit, then twelve equaliser
// bands that share the channels' gain reductions, on the 65-point grid from
// 198.425 Hz in twelfths of an octave.
namespace velion8
{

// Both ears' parameters, configuration, receiver saturation and transducer
// responses as the library starts them, and the model's weight tables. Images,
// detect records, active programs, platform ids and ear statuses stay.
void resetDriverState();

// The output in dB of the selected ear's active program for an input of
// inputLevel dB SPL, into the library's one output array (shared by both ears).
// Until the first reset the weight tables are empty and every value is minus
// infinity.
void responseModel(int16_t inputLevel);

} // namespace velion8

#endif
