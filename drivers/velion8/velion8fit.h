#ifndef DRIVERS_VELION8_VELION8FIT_H
#define DRIVERS_VELION8_VELION8FIT_H

#include <array>
#include <cstdint>

#include "drivers/velion8/velion8programfields.h"
#include "drivers/velion8/velion8records.h"

// The automatic fit of program 0 of the selected ear to the ear's stored
// Velion8_Target, through the response model alone, and the steps the second
// fit repeats with other inputs.
namespace velion8
{

constexpr int targetBands = 11;
// Target band k is judged at this point of the response.
constexpr int targetPoint[targetBands] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

// ManID has no effect. Every model run sees the volume control at the reserve
// position; the configuration is as before afterwards and the active program 0.
void autofitEngine(int16_t manId);

namespace fitsteps
{

typedef std::array<int16_t, compressionChannels> ChannelSteps;

// VC_Enable and VC_pos as the fit found them.
struct VolumeControl {
    int16_t enable;
    int16_t position;
};

// The VC_pos of a reserve gain in dB, by the volume control's mode and range.
int16_t reservePosition(const Velion8_Config &config, int16_t resGain);

// Active program 0, the volume control on at the reserve position (at 0 when it
// was off), program 0 at its starting steps; gives what the volume control was.
VolumeControl startFit(int16_t resGain);

// Runs the model at 90 dB and gives each channel's output-limit step for its
// target maximum output, 1 to 15.
ChannelSteps outputLimits(const ChannelSteps &targetMpo);

// Puts every output limit of program 0 at step 1 for the rest of the fit.
void openOutputLimits();

// Runs the model at 50 dB and gives the distance in whole dB of the nearest of
// target bands 2 to lastBand from the response, 37 at most.
int nearestBandDistance(const float *sng50, int lastBand);

// A fitted matrix gain held to 0 to 47.
int16_t matrixGainStep(int gain);

// The compression ratio the targets ask of channel (0-based).
float targetRatio(const float *sng50, const float *sng80, int channel);

// The 2 dB equaliser step search: the candidate i from 0 to candidates - 1
// whose 2i dB lies nearest the error, the first on a tie, as the band value
// 20 - i; -1 when none comes nearer than 100 dB.
int16_t equaliserStep(float error, int candidates);

// Runs the model at 50 dB and sets band (1-based) of program 0 by the search
// over the error at point against the target gain.
void fitBand(int band, int point, float targetGain, int candidates = 21);

// Bands 4 to 12 in turn. With limitTopBands bands 11 and 12 stay at least 2
// below the band before them.
void fitUpperBands(const float *sng50, bool limitTopBands);

// The output limits found, and the volume control as it was.
void finishFit(const VolumeControl &kept, const ChannelSteps &limits);

} // namespace fitsteps

} // namespace velion8

#endif
