/*
 * Predicts the output of a program over frequency and lends that prediction to the automatic fit.
 * A call of getFRArray decodes the active program's codes, computes the input drive and the
 * channel sums, derives the band levels with compression, and turns their curve into limited and
 * smoothed output levels. The inputs and weights must have been set by setInputs first. The
 * decoded values and the response are members, overwritten by the next call.
 */
#include "chipcore/varnelleg/varnellegmodeller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chipcore/bandkeys.h"
#include "chipcore/fitnumbers.h"
#include "chipcore/shared/fourchanneltables.h"
#include "chipcore/varnelleg/varnellegfit.h"
#include "chipcore/varnelleg/varnellegshape.h"

namespace
{

// Every weight outside a channel's points.
constexpr float floorWeight = 1.0e-6f;

// Codes 0 to 6 of Low_Cut (Hz), CR1 to CR4 and MPO_level (dB); 0 to 7 of the
// preamplifier gains (dB). Codes 7 of the 3-bit fields come only from an
// instrument image and are held to the last row.
const int16_t lowCutCorners[] = { 200, 500, 750, 1000, 1500, 2000, 3000 };

// Volume-control steps: fine steps for VC_Stepsize 0 to 3 (then any other), coarse
// steps for 1 to 5, and the largest position for VC_NumSteps 0 to 4.
const float fineSteps[] = { -1.5625f, -1.25f, -0.9375f, -0.625f, -0.3125f };
const float coarseSteps[] = { 2, 3, 4, 5, 6 };
const int32_t largestPositions[] = { 5, 10, 15, 20, 25 };

// Channel offsets of platform 258 from the threshold.
const int16_t platform258Offsets[VarnellEGModeller::channelCount] = { 2, -2, -8, -13 };

// The drive of the channel level detectors that sits 30 dB above threshold.
constexpr double channelReference = 2580.6;
constexpr double fixedGain = 58.0;
constexpr double outputReference = 32000.0;

// An amplitude ratio, not a power ratio: 20 dB gives 10.
float dbToFloat(double db)
{
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

} // namespace

VarnellEGModeller::VarnellEGModeller() = default;

// Channel c covers the points from channelStart[c] up to, but not including, channelStart[c + 1],
// so the table needs one boundary more than there are channels.
void VarnellEGModeller::setInputs(const float *micResponse, const float *recResponse,
    int32_t activeProgram, float recSaturation, int32_t platformId)
{
    inputs_.set(micResponse, recResponse, activeProgram, recSaturation);
    platformId_ = static_cast<int16_t>(platformId);
    for (int c = 0; c < channelCount; ++c) {
        std::fill(std::begin(weights_[c]), std::end(weights_[c]), floorWeight);
        std::fill(weights_[c] + fourchannel::channelStart[c],
            weights_[c] + fourchannel::channelStart[c + 1], 1.0f);
    }
    std::memcpy(highCut_, fourchannel::highCutDb.data(), sizeof highCut_);
}

// The fit raises kneepoints in this copy, so the caller's target stays as it was.
void VarnellEGModeller::setTarget(const EG_Target &target)
{
    std::memcpy(&target_, &target, sizeof target_);
}

// The platform used is the one given to setInputs, not the first argument. Afterwards response_
// holds the last response of the search, not that of the finished program, which takes another
// getFRArray.
void VarnellEGModeller::autoFit(int32_t, int32_t manfId)
{
    const int16_t savedProgram = inputs_.activeProgram;
    // getFRArray reads the active program, so it has to be program 0 while the fit changes that
    // one; otherwise the search would not see its own changes.
    inputs_.activeProgram = 0;
    VarnellEGFit fit(config_, programs_[0], target_, platformId_,
        [this](int16_t level) { return getFRArray(level); });
    fit.run(static_cast<int16_t>(manfId));
    inputs_.activeProgram = savedProgram;
}

// Runs at the start of each response, so codes changed in the maps since the last one take effect.
void VarnellEGModeller::loadModelParameters()
{
    using fitnumbers::tableIndex;
    ParamsMap &program = programs_[inputs_.activeProgram];
    lowCutCorner_ = lowCutCorners[tableIndex(program["Low_Cut"], 7)];
    highCutRow_ = static_cast<int16_t>(tableIndex(program["High_Cut"], highCutRows));
    inputSelector_ = static_cast<int16_t>(program["input_mux"]);
    // Inputs 2 and 3 have the second preamplifier gain; 0, 1, 4 and 5 have the first. With other
    // selectors preampGain_ keeps its value.
    if (inputSelector_ == 2 || inputSelector_ == 3)
        preampGain_ = fourchannel::preampGainDb[tableIndex(program["preamp_gain1"], 8)];
    else if (inputSelector_ >= 0 && inputSelector_ <= 5)
        preampGain_ = fourchannel::preampGainDb[tableIndex(program["preamp_gain0"], 8)];
    threshold_ = static_cast<int16_t>(5 * program["threshold"] + 45);
    for (int c = 0; c < channelCount; ++c)
        ratio_[c]
            = fourchannel::compressionRatio[tableIndex(program["CR" + std::to_string(c + 1)], 7)];
    // The code is an attenuation: 21 becomes -21 dB. Band codes run the other way, in 2 dB steps
    // from -30 dB at 0 to 0 dB at 15.
    matrixGain_ = static_cast<float>(-program["matrix_gain"]);
    for (int b = 0; b < bandCount; ++b)
        bandGain_[b] = static_cast<int16_t>(2 * program[bandkeys::gain(b)] - 30);
    mpoAttenuation_ = fourchannel::mpoAttenuationDb[tableIndex(program["MPO_level"], 7)];
    loadVolumeControl();
}

// Turns the position into a gain of 0 dB or less. In fine mode, step size 2 at position 10 gives
// -9.375 dB; in coarse mode, step size 2 at position 4 gives -12 dB.
void VarnellEGModeller::loadVolumeControl()
{
    vcGain_ = 0;
    if (config_["VC_MAP"] != 1)
        return;
    const int32_t stepSize = config_["VC_Stepsize"];
    if (config_["VC_Mode"] == 0) {
        const float step = stepSize >= 0 && stepSize <= 3 ? fineSteps[stepSize] : fineSteps[4];
        vcGain_ = step * static_cast<float>(config_["VC_pos"]);
        return;
    }
    const float step = stepSize >= 1 && stepSize <= 5 ? coarseSteps[stepSize - 1] : 1.0f;
    const int32_t numSteps = config_["VC_NumSteps"];
    const int32_t largest = numSteps >= 0 && numSteps <= 4 ? largestPositions[numSteps] : 30;
    // A position past the end counts as 0, not as the largest, and the stored configuration
    // changes with it: with VC_NumSteps 1, position 12 exceeds 10 and becomes 0.
    if (config_["VC_pos"] > largest)
        config_["VC_pos"] = 0;
    vcGain_ = -(step * static_cast<float>(config_["VC_pos"]));
}

// Adds to channelSums without clearing them, so the caller passes zeros.
void VarnellEGModeller::driveInput(int16_t inputLevel, float *drive, float *channelSums) const
{
    const FrArray frequency = frequencies();
    const float corner = static_cast<float>(2 * lowCutCorner_) * 3.14159f;
    const float corner4 = corner * corner * corner * corner;
    const float preamp = dbToFloat(preampGain_);
    for (int i = 0; i < frPointCount; ++i) {
        const float w = frequency[i] * 6.28318f;
        const float w2 = w * w;
        // An input of 74 dB leaves the microphone response as it is; other levels shift it by the
        // difference.
        const float a = dbToFloat(inputs_.mic[i] - 74 + inputLevel) * 1000000.0f * preamp;
        // Magnitude of the second-order low cut.
        drive[i] = a * w2 / static_cast<float>(std::sqrt(static_cast<double>(w2 * w2 + corner4)));
        for (int c = 0; c < channelCount; ++c)
            channelSums[c] += weights_[c][i] * drive[i];
    }
}

// The channel sums are taken ahead of the band gains, so changing a band gain does not alter the
// compression.
void VarnellEGModeller::bandLevels(const float *channelSums, float *levels) const
{
    float compression[channelCount];
    for (int c = 0; c < channelCount; ++c) {
        const int16_t offset = platformId_ == 258 ? platform258Offsets[c] : 0;
        // A sum of 25806 is ten times the reference and reads as 50 dB. With a threshold of 45 dB
        // and no offset that is 5 dB over, and ratio 2 takes off 2.5 dB.
        const float level = static_cast<float>(20.0 * std::log10(channelSums[c] / channelReference))
            + 30 - (threshold_ + offset);
        // Below the threshold nothing is taken off, and a ratio of 1 gives 0 above it too.
        compression[c] = level > 0 ? -level * (1 - 1 / ratio_[c]) : 0.0f;
    }
    for (int b = 0; b < bandCount; ++b)
        levels[b]
            = bandGain_[b] + compression[fourchannel::bandChannel[b]] + highCut_[highCutRow_][b];
    // The lowest band sits 12 dB down in the chip.
    levels[0] -= 12;
}

float *VarnellEGModeller::getFRArray(int32_t inputLevel)
{
    loadModelParameters();
    float drive[frPointCount];
    // Zeroed here because driveInput accumulates into it.
    float sums[channelCount] = {};
    driveInput(static_cast<int16_t>(inputLevel), drive, sums);
    float levels[bandCount];
    bandLevels(sums, levels);
    float shape[frPointCount];
    varnellegshape::curve(levels, shape);
    writeOutput(drive, shape);
    smooth();
    return response_.data();
}

void VarnellEGModeller::writeOutput(const float *drive, const float *shape)
{
    const float limit = dbToFloat(mpoAttenuation_) * inputs_.recSaturation;
    for (int i = 0; i < frPointCount; ++i) {
        // The limit caps the amplitude before the receiver response is added, so the highest
        // output still varies with frequency. An amplitude of 32000 at a receiver value of 110
        // gives 0 + 110 - 21 = 89 dB.
        const float p
            = std::min(dbToFloat(matrixGain_ + fixedGain + vcGain_ + shape[i]) * drive[i], limit);
        response_[i]
            = static_cast<float>(20.0 * std::log10(p / outputReference)) + inputs_.rec[i] - 21;
    }
}

void VarnellEGModeller::smooth()
{
    // Works in place from low to high, so the left neighbour is already smoothed and the direction
    // matters. The weights add up to 3, which leaves a flat response unchanged; 90, 90 and 93 give
    // about 90.94 in the middle. The two end points keep their values, having only one neighbour.
    for (int i = 1; i < frPointCount - 1; ++i) {
        const double sum = response_[i - 1] * 1.0561 + response_[i] + response_[i + 1] * 0.9439;
        response_[i] = static_cast<float>(sum) / 3.0f;
    }
}
