#ifndef TESTS_DRIVERS_VELION8_FITTESTING_H
#define TESTS_DRIVERS_VELION8_FITTESTING_H

// What the tests of the two Velion8 fits share: the left ear after the reset and
// the response the fits start from.

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "drivers/velion8/velion8model.h"
#include "drivers/velion8/velion8programfields.h"
#include "drivers/velion8/velion8state.h"

namespace velion8fittesting
{

// A target gain this low is more than 100 dB from any response: it moves no
// search and leaves the volume at its largest distance.
constexpr float missed = -1000.0f;

// The left ear after the reset, with program 3 active.
inline void resetLeftEar()
{
    velion8::state().currentChannel = 0;
    for (velion8::EarState &e : velion8::state().ears) {
        e.activeProgram = 3;
        e.platformId = velion8::ownPlatformId;
    }
    velion8::resetDriverState();
}

// The 50 dB response of program 0 at the fits' starting steps, with the volume
// control at position, the matrix gain given and the bands (1 to 12) of
// otherBands at other steps than 20; the ear is left as it was.
inline Velion8_Response startingResponse(int16_t position = 0, int16_t matrixGain = 5,
    std::initializer_list<std::pair<int, int16_t>> otherBands = {})
{
    velion8::EarState &ear = velion8::state().currentEar();
    const velion8::EarState kept = ear;
    Velion8_Params &p = ear.params;
    for (velion8::ProgramField band : velion8::fields::band)
        (p.*band)[0] = 20;
    for (const auto &[band, step] : otherBands)
        (p.*velion8::fields::band[band - 1])[0] = step;
    for (int c = 0; c < velion8::compressionChannels; ++c) {
        (p.*velion8::fields::knee[c])[0] = 2;
        (p.*velion8::fields::ratio[c])[0] = 0;
        (p.*velion8::fields::mpo[c])[0] = 1;
    }
    p.matrix_gain[0] = matrixGain;
    ear.activeProgram = 0;
    ear.config.VC_Enable = 1;
    ear.config.VC_pos = position;
    velion8::responseModel(50);
    ear = kept;
    return velion8::state().output;
}

inline void fillTargets(float *sng50, float *sng80)
{
    std::fill(sng50, sng50 + 11, missed);
    std::fill(sng80, sng80 + 11, missed);
}

} // namespace velion8fittesting

#endif
