#ifndef DRIVERS_COMMON_RESPONSETABLES_H
#define DRIVERS_COMMON_RESPONSETABLES_H

#include "chipcore/shared/fourchanneltables.h"
#include "drivers/common/modelsteps.h"

#include <array>
#include <cstdint>

// The fixed tables of the product libraries' response model, in dB unless said
// otherwise.
namespace drivercommon
{

// The step sizes of the volume control: a fine scale (the platform 22 chip), the
// standard one, and the coarse one of the simulated volume-control mode.
enum class VcScale { fine, standard, coarse };

// dB of attenuation per VC_pos step; a VC_Range beyond the table takes its last row.
float vcStepSize(int16_t vcRange, VcScale scale);

extern const FrResponse defaultMicResponse;
// As measured; the model stores it 10 dB higher.
extern const FrResponse defaultRecResponse;
constexpr float defaultRecOffsetDb = 10.0f;

// One row per High_Cut step, one column per band.
inline constexpr const auto &highCutTable = fourchannel::highCutDb;
// One row per FB_Notch step.
inline constexpr const auto &fbNotchTable = fourchannel::notchDb;
// Per preamp_gain0/preamp_gain1 step.
inline constexpr const auto &preampGainDb = fourchannel::preampGainDb;
// Compression ratio per CRL/CRH step.
inline constexpr const auto &compressionRatio = fourchannel::compressionRatio;
// The first point of every compression channel; the last channel runs to the end.
inline constexpr const auto &channelStart = fourchannel::channelStart;
// The weight of a point in a channel other than its own.
constexpr float foreignChannelWeight = 0.000001f;

// A band skirt: its values spread a low band over the points from first on.
struct Skirt {
    int first;
    int count;
    const float *values;
};
extern const Skirt skirt1;
extern const Skirt skirt2;
extern const Skirt skirt3;
extern const Skirt skirt4;

} // namespace drivercommon

#endif
