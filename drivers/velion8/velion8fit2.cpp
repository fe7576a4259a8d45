/*
 * Runs the second fit on the same steps as the first, with its inputs taken from the ear's target2
 * record. The 90 dB run gives the limits, the limits are opened, and matrix gain, knees, ratios
 * and bands follow before finishFit writes the limits and restores the volume control. In the
 * earmold mode the two lowest channels take the limit of channel 3, and the two lowest bands step
 * down from band 3. adjustTarget2 edits the record it is given and is not called by the engine.
 */
#include "drivers/velion8/velion8fit2.h"

#include <algorithm>
#include <iterator>

#include "chipcore/fitnumbers.h"
#include "drivers/velion8/velion8fit.h"
#include "drivers/velion8/velion8state.h"

namespace velion8
{

namespace
{

// Step k + 1 begins at ratioThresholds[k], 1 / (1 - 0.05 (k + 1)) to two decimals.
constexpr float ratioThresholds[] = { 1.05f, 1.11f, 1.18f, 1.25f, 1.33f, 1.43f, 1.54f, 1.67f, 1.82f,
    2.0f, 2.22f, 2.5f, 2.86f, 3.33f, 4.0f };
// A level takes the step of the first threshold above it: 60 is under 62.5 and gives 4, while 73
// is past the last one and gives 7.
constexpr float kneeThresholds[] = { 42.5f, 47.5f, 52.5f, 57.5f, 62.5f, 67.5f, 72.5f };

// The knees of channels 1 to 8 for a speech knee of 60, and for any other
// speech knee that is not negative.
constexpr int16_t speechKnee = 60;
constexpr int16_t kneesAt60[compressionChannels] = { 4, 4, 3, 3, 2, 2, 1, 1 };
constexpr int16_t kneesOtherwise[compressionChannels] = { 3, 3, 2, 2, 1, 1, 0, 0 };

// A target above this gain in dB anywhere in bands 1 to 8 takes 4 dB more volume.
constexpr int loudTargetDb = 25;
constexpr int quietVolumeCut = 4;

// The largest 50 dB target gain of bands 1 to 8 in whole dB, 0 when all are
// below 0.
int loudestTarget(const float *sng50)
{
    int loudest = 0;
    for (int k = 1; k <= 8; ++k)
        loudest = std::max(loudest, static_cast<int>(fitnumbers::truncToInt16(sng50[k])));
    return loudest;
}

int16_t kneeOf(int16_t speechTk, int channel)
{
    // A negative speech knee is a level with its sign turned, used alike for all channels: -55
    // becomes 55 and gives step 3.
    if (speechTk < 0)
        return tkIndex(-static_cast<int>(speechTk));
    return speechTk == speechKnee ? kneesAt60[channel] : kneesOtherwise[channel];
}

int16_t raisedToZero(int value)
{
    return static_cast<int16_t>(std::max(value, 0));
}

} // namespace

int16_t ratioIndex(float ratio)
{
    for (int k = 0; k < static_cast<int>(std::size(ratioThresholds)); ++k) {
        // The comparison is strict, so a ratio equal to a threshold takes the higher step: 2.0
        // gives 10.
        if (ratio < ratioThresholds[k])
            return static_cast<int16_t>(k);
    }
    return static_cast<int16_t>(std::size(ratioThresholds));
}

int16_t tkIndex(int level)
{
    for (int k = 0; k < static_cast<int>(std::size(kneeThresholds)); ++k) {
        if (static_cast<float>(level) < kneeThresholds[k])
            return static_cast<int16_t>(k);
    }
    return static_cast<int16_t>(std::size(kneeThresholds));
}

void adjustTarget2(Velion8_Target2 &target, int16_t earmold)
{
    float *s = target.sng50;
    // With 30 at index 8 and 35 at index 9, index 9 becomes 28 and index 10 becomes 24 whatever it
    // held.
    if (s[8] < s[9]) {
        s[9] = s[8] - 2;
        s[10] = s[9] - 4;
    }
    if (earmold == 1) {
        // Going downwards lets a low gain carry on to the bands below it: 10, 25, 18, 22, 20
        // becomes 10, 18, 18, 20, 20.
        for (int k = 3; k >= 0; --k) {
            if (s[k + 1] < s[k])
                s[k] = s[k + 1];
        }
    }
}

void autofit2Engine(int16_t earmold)
{
    using namespace fitsteps;
    const bool mold = earmold != 0;
    const Velion8_Target2 &t = state().currentEar().target2;
    const VolumeControl kept = startFit(t.ResGain);
    ChannelSteps targetMpo;
    std::copy(std::begin(t.MPO), std::end(t.MPO), targetMpo.begin());
    ChannelSteps limits = outputLimits(targetMpo);
    if (mold)
        limits[0] = limits[1] = limits[2];
    openOutputLimits();

    Velion8_Params &p = state().currentEar().params;
    // The targets are truncated to whole dB first, so a loudest gain of 25.9 counts as 25 and
    // still takes the cut, while 26 does not.
    const int cut = loudestTarget(t.sng50) > loudTargetDb ? 0 : quietVolumeCut;
    p.matrix_gain[0] = matrixGainStep(p.matrix_gain[0] + nearestBandDistance(t.sng50, 8) - cut);
    for (int c = 0; c < compressionChannels; ++c) {
        (p.*fields::knee[c])[0] = kneeOf(t.SpeechTK, c);
        const float ratio = t.Use_CR != 0 ? t.CR[c] : targetRatio(t.sng50, t.sng80, c);
        (p.*fields::ratio[c])[0] = ratioIndex(ratio);
    }

    // Band 3 is fitted while bands 1 and 2 are still at 20; they are then derived from it. A band
    // 3 of 13 gives 11 and 9, and one of 1 gives 0 and 0.
    if (mold) {
        fitBand(3, 28, t.sng50[4]);
        p.BEQ2_gain[0] = raisedToZero(p.BEQ3_gain[0] - 2);
        p.BEQ1_gain[0] = raisedToZero(p.BEQ2_gain[0] - 2);
    } else {
        fitBand(2, 16, t.sng50[2]);
        fitBand(1, 0, t.sng50[0]);
        fitBand(3, 28, t.sng50[4]);
    }
    fitUpperBands(t.sng50, true);
    finishFit(kept, limits);
}

} // namespace velion8
