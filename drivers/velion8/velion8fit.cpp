/*
 * Fits program 0 of the selected ear by running the response model on trial settings and reading
 * points of the shared output array after each run. It presets the program, finds the output
 * limits at 90 dB, opens the limits again, then sets matrix gain, ratios and bands at 50 dB in
 * that order, so that a run includes what was set before it. The limits wait in a local array and
 * are written last, when the volume control is put back. The steps work on the ear's state and
 * depend on this order.
 */
#include "drivers/velion8/velion8fit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "chipcore/fitnumbers.h"
#include "drivers/common/reserveposition.h"
#include "drivers/velion8/velion8model.h"
#include "drivers/velion8/velion8state.h"

namespace velion8
{

namespace
{

constexpr int16_t maxBand = 20;
constexpr int16_t maxMatrixGain = 47;
constexpr int16_t startMatrixGain = 5;
constexpr int16_t startKnee = 2;
constexpr int16_t openOutputLimit = 1;
constexpr int16_t maxOutputLimit = 15;
constexpr int16_t mpoLevel = 90;
constexpr int16_t fitLevel = 50;

// The target band whose 50 and 80 dB gains set each channel's ratio.
constexpr int ratioBand[compressionChannels] = { 1, 2, 4, 5, 6, 7, 8, 9 };
// Ratio step k + 1 begins at ratioSteps[k], compared in double precision.
constexpr double ratioSteps[]
    = { 1.04, 1.08, 1.15, 1.23, 1.3, 1.4, 1.5, 1.64, 1.75, 1.9, 2.1, 2.35, 2.65, 3.0, 3.6 };

Velion8_Params &params()
{
    return state().currentEar().params;
}

const float *output()
{
    return state().output.element;
}

// The member pointer selects an array with one entry per program; index 0 is used whatever the
// active program is.
int16_t &programZero(ProgramField field)
{
    return (params().*field)[0];
}

int16_t bandValue(int value)
{
    return static_cast<int16_t>(std::clamp(value, 0, static_cast<int>(maxBand)));
}

// Bands start at 20, the top of their range, because equaliserStep counts its cuts down from
// there. Limits start at step 1 so that the 90 dB run is measured with them open.
void presetProgramZero()
{
    for (ProgramField band : fields::band)
        programZero(band) = maxBand;
    params().matrix_gain[0] = startMatrixGain;
    for (int c = 0; c < compressionChannels; ++c) {
        programZero(fields::knee[c]) = startKnee;
        programZero(fields::ratio[c]) = 0;
        programZero(fields::mpo[c]) = openOutputLimit;
    }
}

int16_t ratioStep(float ratio)
{
    return static_cast<int16_t>(
        fitnumbers::classBelow(ratio, ratioSteps, static_cast<int32_t>(std::size(ratioSteps))));
}

} // namespace

namespace fitsteps
{

int16_t reservePosition(const Velion8_Config &config, int16_t resGain)
{
    const bool digital = config.VC_Mode >= 1 && config.VC_Mode <= 3;
    // VC_Digital_Stepsize is bounded from above only; -1 and below would divide
    // by zero or turn the volume around.
    const int stepDb = std::max(config.VC_Digital_Stepsize + 1, 1);
    using drivercommon::LowRanges;
    return fitnumbers::truncToInt16(drivercommon::reservePosition(
        { digital, stepDb, config.VC_Analog_Range, LowRanges::inDb }, resGain));
}

VolumeControl startFit(int16_t resGain)
{
    EarState &ear = state().currentEar();
    ear.activeProgram = 0;
    Velion8_Config &config = ear.config;
    // Copied before the two fields are overwritten, since finishFit needs the old values.
    const VolumeControl kept = { config.VC_Enable, config.VC_pos };
    config.VC_Enable = 1;
    config.VC_pos = kept.enable != 0 ? reservePosition(config, resGain) : 0;
    presetProgramZero();
    return kept;
}

ChannelSteps outputLimits(const ChannelSteps &targetMpo)
{
    responseModel(mpoLevel);
    const float *o = output();
    // Channels 1 to 4 read one response point each, channels 5 to 8 the mean of two.
    const float levels[compressionChannels] = {
        o[4],
        o[16],
        o[28],
        o[35],
        (o[35] + o[44]) / 2,
        (o[47] + o[50]) / 2,
        (o[52] + o[56]) / 2,
        (o[59] + o[62]) / 2,
    };
    ChannelSteps steps {};
    for (int c = 0; c < compressionChannels; ++c) {
        // One step stands for 2 dB above the target. A level of 117.8 against a target of 110
        // gives (117 - 110) / 2 = 3, and a level at or below the target is clamped to 1. The
        // 64-bit subtraction keeps extreme levels from overflowing.
        const int64_t step
            = (static_cast<int64_t>(fitnumbers::truncToInt32(levels[c])) - targetMpo[c]) / 2;
        steps[c] = static_cast<int16_t>(std::clamp<int64_t>(step, openOutputLimit, maxOutputLimit));
    }
    return steps;
}

void openOutputLimits()
{
    for (ProgramField mpo : fields::mpo)
        programZero(mpo) = openOutputLimit;
}

int nearestBandDistance(const float *sng50, int lastBand)
{
    responseModel(fitLevel);
    float nearest = 37.0f;
    for (int k = 2; k <= lastBand; ++k) {
        // Gain plus the 50 dB input is the wanted output level, which is what the response can be
        // compared with.
        const float distance = std::fabs(output()[targetPoint[k]] - (sng50[k] + fitLevel));
        // The distance is cut to whole dB on each update: 5.8 leaves 5, and a later 5.4 changes
        // nothing. The result is still the whole part of the smallest distance.
        if (distance < nearest)
            nearest = std::trunc(distance);
    }
    return static_cast<int>(nearest);
}

int16_t matrixGainStep(int gain)
{
    return static_cast<int16_t>(std::clamp(gain, 0, static_cast<int>(maxMatrixGain)));
}

float targetRatio(const float *sng50, const float *sng80, int channel)
{
    const int band = ratioBand[channel];
    // Divides 30 dB of input rise by the output rise the two gains ask for. Gains of 30 at 50 dB
    // and 15 at 80 dB give 95 - 80 = 15, so a ratio of 2.
    return 30.0f / ((sng80[band] + 80.0f) - (sng50[band] + 50.0f));
}

int16_t equaliserStep(float error, int candidates)
{
    // The second argument is the last candidate, hence candidates - 1. An error of 7.2 dB lies
    // nearest the 8 dB cut, candidate 4, and gives band value 16.
    const int found = fitnumbers::nearestCut(error, candidates - 1);
    return static_cast<int16_t>(found < 0 ? -1 : maxBand - found);
}

// The band must still hold its preset of 20 when this runs, because the step found counts down
// from 20 and not from the current value. When the search finds nothing, the band keeps what it
// had.
void fitBand(int band, int point, float targetGain, int candidates)
{
    responseModel(fitLevel);
    const int16_t step = equaliserStep(output()[point] - (targetGain + fitLevel), candidates);
    int16_t &value = programZero(fields::band[band - 1]);
    if (step >= 0)
        value = step;
    value = bandValue(value);
}

void fitUpperBands(const float *sng50, bool limitTopBands)
{
    struct BandSearch {
        int band;
        int point;
        float target;
        int candidates;
    };
    const float *t = sng50;
    // Bands 6, 8 and 10 aim at the mean of two neighbouring target gains. Band 8 has 20
    // candidates, so its deepest cut is 38 dB and its lowest fitted value 1.
    const BandSearch searches[] = {
        { 4, 35, t[5], 21 },
        { 5, 40, t[6], 21 },
        { 6, 44, (t[6] + t[7]) / 2, 21 },
        { 7, 47, t[7], 21 },
        { 8, 50, (t[7] + t[8]) / 2, 20 },
        { 9, 52, t[8], 21 },
        { 10, 56, t[8] + (t[9] - t[8]) / 2, 21 },
        { 11, 59, t[9], 21 },
        { 12, 63, t[10], 21 },
    };
    for (const BandSearch &s : searches) {
        fitBand(s.band, s.point, s.target, s.candidates);
        // The ceiling is applied before the next band is fitted, so band 12 is measured and
        // limited against the final band 11. With band 10 at 12, band 11 ends at 10 or less and
        // band 12 at 8 or less; a ceiling below 0 becomes 0.
        if (limitTopBands && s.band >= 11) {
            int16_t &value = programZero(fields::band[s.band - 1]);
            const int ceiling = programZero(fields::band[s.band - 2]) - 2;
            value = bandValue(std::min<int>(value, ceiling));
        }
    }
}

// Belongs after the last model run: writing the limits or the old volume position sooner would
// change what the 50 dB runs measure.
void finishFit(const VolumeControl &kept, const ChannelSteps &limits)
{
    for (int c = 0; c < compressionChannels; ++c)
        programZero(fields::mpo[c]) = limits[c];
    Velion8_Config &config = state().currentEar().config;
    config.VC_Enable = kept.enable;
    config.VC_pos = kept.position;
}

} // namespace fitsteps

void autofitEngine(int16_t)
{
    using namespace fitsteps;
    const Velion8_Target &t = state().currentEar().target;
    const VolumeControl kept = startFit(t.ResGain);
    ChannelSteps targetMpo;
    targetMpo.fill(t.MPO);
    const ChannelSteps limits = outputLimits(targetMpo);
    openOutputLimits();
    Velion8_Params &p = params();
    // From the starting gain of 5, a nearest distance of 20 dB gives 5 + 20 - 4 = 21.
    p.matrix_gain[0] = matrixGainStep(p.matrix_gain[0] + nearestBandDistance(t.sng50, 7) - 4);
    for (int c = 0; c < compressionChannels; ++c)
        programZero(fields::ratio[c]) = ratioStep(targetRatio(t.sng50, t.sng80, c));
    // Band 1 gets no search of its own here. It follows one step under band 2, held at 0, and is
    // in place before band 3 is measured.
    fitBand(2, 16, t.sng50[2]);
    p.BEQ1_gain[0] = bandValue(p.BEQ2_gain[0] - 1);
    fitBand(3, 28, t.sng50[4]);
    fitUpperBands(t.sng50, false);
    finishFit(kept, limits);
}

} // namespace velion8
