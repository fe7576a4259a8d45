#include "drivers/common/autofitengine.h"

#include "chipcore/fitnumbers.h"
#include "drivers/common/responsemodel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace drivercommon
{

namespace
{

// The response point of every target point (198.4 Hz to 8 kHz).
constexpr int targetPoint[targetPointCount] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

constexpr int16_t openBand = 15; // 0 dB
constexpr int16_t startMatrixGain = 5;
constexpr int16_t maxMatrixGain = 47;
constexpr int16_t maxMpoLevel = 6;
constexpr int lastFilterStep = 6;

// The target points whose errors judge each search.
constexpr int lowCutPoints[] = { 2, 4, 6 };
constexpr int highCutPoints[] = { 6, 7, 8, 9 };
constexpr int lowRatioPoints[] = { 2, 4, 5 };
constexpr int highRatioPoints[] = { 6, 7, 8 };

} // namespace

AutofitEngine::AutofitEngine(ResponseModel &model, int ear, const FitTarget &target,
    const FitMaps &maps, OutputLimitFit outputLimit)
    : model_(model)
    , ear_(ear)
    , target_(target)
    , maps_(maps)
    , outputLimit_(outputLimit)
{
}

void AutofitEngine::Run_autofit(ModelSteps &steps, int16_t reservePosition)
{
    presetSteps(steps, reservePosition);
    if (!maps_.mpo && outputLimit_ == OutputLimitFit::first)
        fitOutputLimit(steps);
    fitMatrixGain(steps);
    fitBands(steps);
    if (!maps_.lowCut)
        searchStep(
            steps, &ModelSteps::lowCut, 50, lowCutPoints, std::size(lowCutPoints), target_.sng50);
    if (!maps_.highCut)
        searchStep(steps, &ModelSteps::highCut, 50, highCutPoints, std::size(highCutPoints),
            target_.sng50);
    searchStep(
        steps, &ModelSteps::crl, 80, lowRatioPoints, std::size(lowRatioPoints), target_.sng80);
    searchStep(
        steps, &ModelSteps::crh, 80, highRatioPoints, std::size(highRatioPoints), target_.sng80);
    if (!maps_.mpo && outputLimit_ == OutputLimitFit::last)
        fitOutputLimit(steps);
}

// The fit runs with the volume control at its reserve position (when it is
// mapped) and every mapped control at its fixed fitting step.
void AutofitEngine::presetSteps(ModelSteps &steps, int16_t reservePosition) const
{
    steps.vcMap = 1;
    steps.vcPos = maps_.volume ? reservePosition : 0;
    steps.lowCut = maps_.lowCut ? 2 : 1;
    steps.highCut = maps_.highCut ? 2 : 0;
    steps.mpoLevel = maps_.mpo ? 3 : 0;
    steps.beq.fill(openBand);
    steps.matrixGain = startMatrixGain;
    steps.threshold = maps_.threshold ? 3 : 1;
    steps.crl = 0;
    steps.crh = 0;
}

// Lowers the limit by whole steps until the mean output at 90 dB SPL input
// meets the target maximum output.
void AutofitEngine::fitOutputLimit(ModelSteps &steps)
{
    const float *fr = run(steps, 90);
    const int32_t mean = fitnumbers::truncToInt32((fr[28] + fr[36] + fr[44]) / 3.0f);
    const int64_t level = (static_cast<int64_t>(mean) - target_.MPO) / steps.mpoStepDb + 1;
    steps.mpoLevel = static_cast<int16_t>(std::clamp<int64_t>(level, 0, maxMpoLevel));
}

// Matches the matrix gain to the best fitting of target points 2 to 6; the
// distance counts whichever side of the target the response lies.
void AutofitEngine::fitMatrixGain(ModelSteps &steps)
{
    run(steps, 50);
    float nearest = 37.0f;
    for (int j = 2; j <= 6; ++j) {
        const float distance = std::fabs(error(targetPoint[j], target_.sng50[j], 50));
        if (distance < nearest)
            nearest = std::trunc(distance);
    }
    const int32_t gain = steps.matrixGain + static_cast<int32_t>(nearest) - 8;
    steps.matrixGain = static_cast<int16_t>(std::clamp<int32_t>(gain, 0, maxMatrixGain));
}

void AutofitEngine::fitBands(ModelSteps &steps)
{
    const float *t = target_.sng50;
    fitBand(steps, { 2, 15, { { 16, t[2] } }, 1 });
    steps.beq[0] = static_cast<int16_t>(std::max(steps.beq[1] - 1, 0));
    const BandFit fits[] = {
        { 3, 15, { { 28, t[4] } }, 1 },
        { 4, 15, { { 35, t[5] } }, 1 },
        { 5, 15, { { 40, t[6] } }, 1 },
        { 6, 15, { { 44, (t[6] + t[7]) / 2.0f } }, 1 },
        { 7, 15, { { 47, t[7] } }, 1 },
        { 8, 14, { { 50, (t[7] + t[8]) / 2.0f } }, 1 },
        { 9, 15, { { 52, t[8] }, { 54, t[8] + (t[9] - t[8]) / 4.0f } }, 2 },
        { 10, 15, { { 55, t[8] + (t[9] - t[8]) / 2.0f } }, 1 },
        { 11, 15, { { 60, t[9] } }, 1 },
        { 12, 15, { { 63, t[10] } }, 1 },
    };
    for (const BandFit &fit : fits)
        fitBand(steps, fit);
}

// Attenuates the band in 2 dB steps by the response's excess over the target,
// the mean excess of its points; the bands never amplify.
void AutofitEngine::fitBand(ModelSteps &steps, const BandFit &fit)
{
    run(steps, 50);
    float excess = 0.0f;
    for (int n = 0; n < fit.count; ++n)
        excess = excess + error(fit.points[n].point, fit.points[n].gain, 50);
    excess = excess / static_cast<float>(fit.count);
    const int cut = fitnumbers::nearestCut(excess, fit.lastCut);
    if (cut >= 0)
        steps.beq[fit.band - 1] = static_cast<int16_t>(openBand - cut);
}

// Tries steps 1 to 6 after the present one and keeps the first with the least
// squared error.
void AutofitEngine::searchStep(ModelSteps &steps, int16_t ModelSteps::*step, int level,
    const int *targetPoints, int count, const float *gains)
{
    float best = squaredError(steps, level, targetPoints, count, gains);
    int16_t kept = steps.*step;
    for (int16_t candidate = 1; candidate <= lastFilterStep; ++candidate) {
        steps.*step = candidate;
        const float e = squaredError(steps, level, targetPoints, count, gains);
        if (e < best) {
            best = e;
            kept = candidate;
        }
    }
    steps.*step = kept;
}

float AutofitEngine::squaredError(
    const ModelSteps &steps, int level, const int *targetPoints, int count, const float *gains)
{
    run(steps, level);
    double sum = 0.0;
    for (int n = 0; n < count; ++n) {
        const int j = targetPoints[n];
        const float e = error(targetPoint[j], gains[j], level);
        sum += e * e;
    }
    return static_cast<float>(sum);
}

const float *AutofitEngine::run(const ModelSteps &steps, int level)
{
    model_.Compute_response(ear_, steps, static_cast<int16_t>(level));
    return model_.result().data();
}

float AutofitEngine::error(int point, float gain, int level) const
{
    return model_.result()[point] - (gain + static_cast<float>(level));
}

} // namespace drivercommon
