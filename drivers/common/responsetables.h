#ifndef DRIVERS_COMMON_RESPONSETABLES_H
#define DRIVERS_COMMON_RESPONSETABLES_H

#include "drivers/common/modelsteps.h"

#include <array>
#include <cstdint>

// The fixed tables of the product libraries' response model, in dB unless said
// otherwise.
namespace drivercommon {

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
extern const std::array<std::array<float, bandCount>, stepRows> highCutTable;
// One row per FB_Notch step: step s (1 to 6) takes 10 dB out of band 11 - s;
// step 0 is no notch.
extern const std::array<std::array<float, bandCount>, stepRows> fbNotchTable;

// Per preamp_gain0/preamp_gain1 step.
extern const std::array<float, 8> preampGainDb;
// Compression ratio per CRL/CRH step.
extern const std::array<float, stepRows> compressionRatio;

// The first point of every compression channel; the last channel runs to the end.
extern const std::array<int, channelCount + 1> channelStart;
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
