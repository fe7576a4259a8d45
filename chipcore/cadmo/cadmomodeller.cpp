/*
 * Computes the output level at each grid point for one input level. getFRArray reloads the
 * settings from the parameter maps, turns the input into a drive per point and a level per
 * channel, derives each channel's compression, sums the bands and lets writeOutput apply the
 * gains, the limit and the receiver response. Because the settings are read again on every call,
 * the fits can change program 0 and see the effect at the next evaluation. setInputs has to come
 * before the first evaluation, since it builds the weight rows.
 */
#include "chipcore/cadmo/cadmomodeller.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "chipcore/bandkeys.h"
#include "chipcore/cadmo/cadmofit.h"
#include "chipcore/cadmo/cadmofitsteps.h"
#include "chipcore/cadmo/cadmokeys.h"
#include "chipcore/cadmo/cadmotargetfit.h"
#include "chipcore/fitnumbers.h"

namespace
{

// Every weight not listed below; never zero, so every logarithm stays finite.
constexpr float floorWeight = 0.000001f;

struct PointRange {
    int first;
    int last;
};

// The points each channel measures the input through, with weight 1.0.
const PointRange channelWindows[CadmoModeller::channelCount] = {
    { 0, 4 },
    { 5, 23 },
    { 24, 31 },
    { 32, 38 },
    { 38, 45 },
    { 46, 51 },
    { 52, 58 },
    { 59, 64 },
};

// The points each channel's output limit acts on.
const PointRange limitRanges[CadmoModeller::channelCount] = {
    { 0, 4 },
    { 5, 22 },
    { 23, 31 },
    { 32, 37 },
    { 38, 44 },
    { 45, 50 },
    { 51, 57 },
    { 58, 64 },
};

struct BandShape {
    int firstPoint;
    std::vector<float> weights;
};

// The table is built on the first call. Each shape has to end by point 64, as band 11 does with 62
// + 3 - 1, because buildWeights copies it without a bounds check.
const BandShape &bandShape(int band)
{
    static const BandShape shapes[CadmoModeller::bandCount] = {
        { 0, { 0.65f, 0.6f, 0.55f, 0.53f, 0.5f, 0.4f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f } },
        { 0,
            { 0.3f, 0.35f, 0.4f, 0.45f, 0.53f, 0.6f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f,
                1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.95f, 0.85f, 0.5f, 0.25f, 0.1f } },
        { 21, { 0.05f, 0.15f, 0.5f, 0.75f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.5f, 0.1f } },
        { 31, { 0.1f, 0.5f, 0.9f, 1.0f, 1.0f, 1.0f, 0.9f, 0.5f, 0.1f } },
        { 37, { 0.1f, 0.5f, 0.9f, 1.0f, 0.95f, 0.5f, 0.05f } },
        { 41, { 0.05f, 0.5f, 0.95f, 1.0f, 0.95f, 0.5f, floorWeight, 0.05f } },
        { 45, { 0.05f, 0.5f, 0.95f, 1.0f } },
        { 49, { 1.0f, 1.0f, 0.5f } },
        { 51, { 0.5f, 1.0f, 1.0f, 1.0f, 0.5f } },
        { 55, { 0.5f, 1.0f, 1.0f, 1.0f } },
        { 59, { 1.0f, 1.0f, 1.0f } },
        { 62, { 1.0f, 1.0f, 1.0f } },
    };
    return shapes[band];
}

// The channel whose compression each band takes.
const int bandChannel[CadmoModeller::bandCount] = { 0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7 };

// Dir_Spacing codes 0 to 7, metres between the microphone ports.
const float portSpacings[] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
// preamp_gain0 codes 0 to 7, dB.
const float preampGains[] = { 0, 12, 15, 18, 21, 24, 27, 30 };

// Volume-control steps in dB for VC_Range 0 to 3, then the step of any other range.
const float coarseSteps[] = { -3, -3, -2, -3, -2 };
const float platform14FineSteps[] = { -1.25f, -1.0f, -0.75f, -0.5f, -0.25f };
const float fineSteps[] = { -1.5625f, -1.25f, -0.9375f, -0.625f, -0.3125f };

float rangeStep(const float *steps, int32_t range)
{
    return range >= 0 && range <= 3 ? steps[range] : steps[4];
}

// Speed of sound, m/s.
constexpr float soundSpeed = 342.0f;
// Drive of the channel level detectors that sits at their reference, microvolts.
constexpr double channelReference = 504.7517;
constexpr double fixedGain = 58.0;
// An amplitude of 32000 counts as 0 dB in writeOutput, before the receiver response and offset are
// added.
constexpr double outputReference = 32000.0;
constexpr float receiverOffset = -21.0f;

} // namespace

CadmoModeller::CadmoModeller() = default;

void CadmoModeller::setInputs(const float *micResponse, const float *recResponse,
    int32_t activeProgram, float recSaturation, int32_t platformId)
{
    inputs_.set(micResponse, recResponse, activeProgram, recSaturation);
    platformId_ = static_cast<int16_t>(platformId);
    // Until this has run, weights_ is all zero and the logarithms in getFRArray would give minus
    // infinity.
    buildWeights();
}

void CadmoModeller::setTarget(const Cadmo_Target &target)
{
    std::memcpy(&target_, &target, sizeof target_);
}

void CadmoModeller::setTarget2(const Cadmo_Target2 &target)
{
    std::memcpy(&target2_, &target, sizeof target2_);
}

void CadmoModeller::autoFit(int32_t, int32_t)
{
    // The steps write to programs_[0] while the evaluation reads the active program, so both have
    // to be the same one. It stays 0 after the fit.
    inputs_.activeProgram = 0;
    CadmoFitSteps steps = fitSteps();
    CadmoFit(steps, target_).run();
}

void CadmoModeller::autoFit2(int16_t earmold)
{
    inputs_.activeProgram = 0;
    CadmoFitSteps steps = fitSteps();
    CadmoTargetFit(steps, target2_, earmold).run();
}

// The steps hold references to this object's maps and a callback into it, so they must not outlive
// the modeller.
CadmoFitSteps CadmoModeller::fitSteps()
{
    return CadmoFitSteps(config_, mda_, programs_[0], platformId_,
        [this](int16_t level) { return getFRArray(level); });
}

void CadmoModeller::buildWeights()
{
    for (auto &row : weights_)
        std::fill(std::begin(row), std::end(row), floorWeight);
    for (int k = 0; k < channelCount; ++k) {
        for (int i = channelWindows[k].first; i <= channelWindows[k].last; ++i)
            weights_[k][i] = 1.0f;
    }
    for (int b = 0; b < bandCount; ++b) {
        const BandShape &shape = bandShape(b);
        std::copy(shape.weights.begin(), shape.weights.end(),
            weights_[channelCount + b] + shape.firstPoint);
    }
}

void CadmoModeller::loadModelParameters()
{
    ParamsMap &program = programs_[inputs_.activeProgram];
    loadDirectional(program);
    preampGain_ = preampGains[fitnumbers::tableIndex(program["preamp_gain0"], 8)];
    for (int k = 0; k < channelCount; ++k) {
        // Code 2, the start value of the fits, gives 50 dB.
        threshold_[k] = static_cast<int16_t>(40 + 5 * program[cadmokeys::threshold(k)]);
        const int32_t code = program[cadmokeys::ratio(k)];
        // Code 0 gives 30 / 30 = 1, code 10 gives 2 and code 15 gives 4; the divisor reaches zero
        // at code 20.
        ratio_[k] = static_cast<float>(30.0 / ((20 - code) * 1.5));
    }
    // The key holds an attenuation, so 5 becomes -5 dB.
    matrixGain_ = static_cast<float>(-program["matrix_gain"]);
    loadVolumeControl();
    // Code 20 is 0 dB and each code below it takes off another 2 dB, down to -40 dB at code 0.
    for (int b = 0; b < bandCount; ++b)
        bandGain_[b] = static_cast<int16_t>(2 * program[bandkeys::gain(b)] - 40);
    for (int k = 0; k < channelCount; ++k) {
        const int32_t code = program[cadmokeys::outputLimit(k)];
        // Relative to the receiver saturation: code 0 lies 1 dB above it, code 1 on it, and each
        // further code 2 dB lower, so code 6 gives -10 dB.
        outputLimit_[k] = static_cast<int16_t>(code == 0 ? 1 : -2 * (code - 1));
    }
}

void CadmoModeller::loadDirectional(ParamsMap &program)
{
    portSpacing_ = portSpacings[fitnumbers::tableIndex(mda_["Dir_Spacing"], 8)];
    inputSelector_ = static_cast<int16_t>(program["input_mux"]);
    // The time sound takes between the ports: 0.010 m gives about 29 microseconds, which selectors
    // 5 and 8 reduce to about 17, and 6 and 9 to about 10.
    const float delay = portSpacing_ / soundSpeed;
    switch (inputSelector_) {
    case 4:
    case 7:
        directionalDelay_ = delay;
        break;
    case 5:
    case 8:
        directionalDelay_ = delay / std::sqrt(3.0f);
        break;
    case 6:
    case 9:
        directionalDelay_ = delay / 3.0f;
        break;
    default:
        directionalDelay_ = 0;
    }
}

void CadmoModeller::loadVolumeControl()
{
    const int32_t map = config_["VC_MAP"];
    // The position has no effect while the map is 0, so a preset counts only after
    // holdVolumeControl has set the map to 1.
    if (map == 0) {
        vcAttenuation_ = 0;
        return;
    }
    const int32_t range = config_["VC_Range"];
    float step;
    // Platform 14 picks the coarse steps by VC_MAP, the others by VC_Mode from the MDA.
    if (platformId_ == 14)
        step = rangeStep(map == 3 ? coarseSteps : platform14FineSteps, range);
    else
        step = rangeStep(mda_["VC_Mode"] == 3 ? coarseSteps : fineSteps, range);
    // Position 16 at range 2 with the fine steps gives 16 * -0.9375 = -15 dB, undoing the
    // conversion volumeControlPreset made from a reserve gain of 15.
    vcAttenuation_ = step * static_cast<float>(mda_["VC_pos"]);
}

float CadmoModeller::directionalTerm(float frequency) const
{
    const bool directional = inputSelector_ >= 4 && inputSelector_ <= 6;
    if (platformId_ != 10 || !directional)
        return 0;
    // 6.283 rather than 2 pi: the chip's own approximation.
    const double slope = 6.283 * frequency * (portSpacing_ / soundSpeed + directionalDelay_);
    // Rises by about 6 dB per octave: 0.010 m spacing and selector 4 give a slope of 0.367 at 1000
    // Hz, or -8.7 dB. The frequency has to be above zero.
    return static_cast<float>(20.0 * std::log10(slope));
}

// Adds to channelSums without clearing it, so the caller has to pass zeros.
void CadmoModeller::driveInput(int16_t inputLevel, float *drive, float *channelSums) const
{
    const FrArray frequency = frequencies();
    const double preamp = std::pow(10.0, preampGain_ / 20.0);
    for (int i = 0; i < frPointCount; ++i) {
        const float m = inputs_.mic[i] + directionalTerm(frequency[i]);
        drive[i]
            = static_cast<float>(std::pow(10.0, (m - 74 + inputLevel) / 20.0) * 1000000.0 * preamp);
        for (int k = 0; k < channelCount; ++k) {
            // Dividing by the window's width makes the sum a mean, by 5 points for channel 0 and
            // 19 for channel 1, so a wide window does not read higher than a narrow one. Points
            // outside the window add only a millionth of their drive.
            const int n = channelWindows[k].last - channelWindows[k].first + 1;
            channelSums[k] += weights_[k][i] * drive[i] / static_cast<float>(n);
        }
    }
}

float *CadmoModeller::getFRArray(int32_t inputLevel)
{
    loadModelParameters();
    float drive[frPointCount];
    float sums[channelCount] = {};
    driveInput(static_cast<int16_t>(inputLevel), drive, sums);

    float compression[channelCount];
    for (int k = 0; k < channelCount; ++k) {
        // A threshold of 50 puts the start of compression 10 dB above the detector reference.
        const float level = static_cast<float>(20.0 * std::log10(sums[k] / channelReference))
            + static_cast<float>(40 - threshold_[k]);
        // Only the part above the threshold is reduced: at ratio 2, 10 dB over it gives -5 dB.
        // Ratio 1 gives no reduction at any level.
        compression[k] = level > 0 ? (1 - 1 / ratio_[k]) * -level : 0.0f;
    }
    double bandAmplitude[bandCount];
    for (int b = 0; b < bandCount; ++b) {
        const float gain = bandGain_[b] + compression[bandChannel[b]];
        bandAmplitude[b] = std::pow(10.0, gain / 20.0);
    }
    float curve[frPointCount];
    for (int i = 0; i < frPointCount; ++i) {
        // Bands add up as amplitudes, not in dB, so overlapping ones reinforce each other at the
        // points they share.
        double y = 0;
        for (int b = 0; b < bandCount; ++b)
            y += drive[i] * bandAmplitude[b] * weights_[channelCount + b][i];
        curve[i] = static_cast<float>(20.0 * std::log10(static_cast<float>(y)));
    }
    writeOutput(curve);
    return response_.data();
}

// gainCurve is the level after the bands, with the input included. The limit ranges cover points 0
// to 64 once each, so a gap made there would leave old values in the response.
void CadmoModeller::writeOutput(const float *gainCurve)
{
    for (int k = 0; k < channelCount; ++k) {
        const double limit = std::pow(10.0, outputLimit_[k] / 20.0) * inputs_.recSaturation;
        for (int i = limitRanges[k].first; i <= limitRanges[k].last; ++i) {
            // Matrix and volume-control attenuation act before the limit, so a limited point gets
            // quieter only once its level has dropped below the limit.
            const double a
                = std::pow(10.0, (matrixGain_ + fixedGain + vcAttenuation_ + gainCurve[i]) / 20.0);
            response_[i]
                = static_cast<float>(20.0 * std::log10(std::min(a, limit) / outputReference))
                + inputs_.rec[i] + receiverOffset;
        }
    }
}
