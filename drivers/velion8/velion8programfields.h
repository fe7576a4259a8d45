#ifndef DRIVERS_VELION8_VELION8PROGRAMFIELDS_H
#define DRIVERS_VELION8_VELION8PROGRAMFIELDS_H

#include <cstdint>

#include "drivers/velion8/velion8records.h"

// The per-channel and per-band fields of Velion8_Params in channel and band
// order, for the model and the fits that walk them.
namespace velion8
{

typedef int16_t (Velion8_Params::*ProgramField)[5];

constexpr int compressionChannels = 8;
constexpr int equaliserBands = 12;

namespace fields
{
using P = Velion8_Params;
constexpr ProgramField ratio[compressionChannels] = {
    &P::C1_Ratio,
    &P::C2_Ratio,
    &P::C3_Ratio,
    &P::C4_Ratio,
    &P::C5_Ratio,
    &P::C6_Ratio,
    &P::C7_Ratio,
    &P::C8_Ratio,
};
constexpr ProgramField knee[compressionChannels] = {
    &P::C1_TK,
    &P::C2_TK,
    &P::C3_TK,
    &P::C4_TK,
    &P::C5_TK,
    &P::C6_TK,
    &P::C7_TK,
    &P::C8_TK,
};
constexpr ProgramField mpo[compressionChannels] = {
    &P::C1_MPO,
    &P::C2_MPO,
    &P::C3_MPO,
    &P::C4_MPO,
    &P::C5_MPO,
    &P::C6_MPO,
    &P::C7_MPO,
    &P::C8_MPO,
};
constexpr ProgramField band[equaliserBands] = {
    &P::BEQ1_gain,
    &P::BEQ2_gain,
    &P::BEQ3_gain,
    &P::BEQ4_gain,
    &P::BEQ5_gain,
    &P::BEQ6_gain,
    &P::BEQ7_gain,
    &P::BEQ8_gain,
    &P::BEQ9_gain,
    &P::BEQ10_gain,
    &P::BEQ11_gain,
    &P::BEQ12_gain,
};
} // namespace fields

} // namespace velion8

#endif
