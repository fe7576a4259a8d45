/*
 * Writes trial settings into the caller's parameter maps and measures their effect through the
 * evaluate callback, so a change made by one step is part of the response the next search reads.
 * The maps are held by reference and edited in place. holdVolumeControl has to run first and
 * restoreVolumeControl last, with setStartValues ahead of the searches, because they work from the
 * start codes.
 */
#include "chipcore/cadmo/cadmofitsteps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chipcore/bandkeys.h"
#include "chipcore/cadmo/cadmokeys.h"
#include "chipcore/cadmo/cadmomodeller.h"
#include "chipcore/fitnumbers.h"

namespace
{

// Upper limits of the ratio codes 0 to 14; anything at or above the last, and a
// NaN, is code 15.
const double ratioLimits[]
    = { 1.04, 1.08, 1.15, 1.23, 1.3, 1.4, 1.5, 1.64, 1.75, 1.9, 2.1, 2.35, 2.65, 3.0, 3.6 };

} // namespace

const int CadmoFitSteps::targetPoints[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

std::array<CadmoFitSteps::BandTarget, 12> CadmoFitSteps::bandTargets(const float *sng50)
{
    const float *t = sng50;
    // Bands between two target frequencies get the mean of both: with t[6] = 30 and t[7] = 34,
    // band 5 aims for 32.
    return { {
        { 1, 16, t[2] },
        { 0, 0, t[0] },
        { 2, 28, t[4] },
        { 3, 35, t[5] },
        { 4, 40, t[6] },
        { 5, 44, (t[6] + t[7]) * 0.5f },
        { 6, 47, t[7] },
        { 7, 50, (t[7] + t[8]) * 0.5f },
        { 8, 52, t[8] },
        { 9, 56, t[8] + (t[9] - t[8]) * 0.5f },
        { 10, 59, t[9] },
        { 11, 63, t[10] },
    } };
}

float CadmoFitSteps::limitResponse(const float *o90, int channel)
{
    switch (channel) {
    case 0:
        return o90[4];
    case 1:
        return o90[16];
    case 2:
        return o90[28];
    case 3:
        return o90[35];
    case 4:
        return (o90[35] + o90[44]) * 0.5f;
    case 5:
        return (o90[47] + o90[50]) * 0.5f;
    case 6:
        return (o90[52] + o90[56]) * 0.5f;
    default:
        return (o90[59] + o90[62]) * 0.5f;
    }
}

CadmoFitSteps::CadmoFitSteps(
    ParamsMap &config, ParamsMap &mda, ParamsMap &program, int16_t platformId, Evaluate evaluate)
    : config_(config)
    , mda_(mda)
    , program_(program)
    , platformId_(platformId)
    , evaluate_(std::move(evaluate))
{
}

void CadmoFitSteps::holdVolumeControl()
{
    // Saved before VC_MAP is overwritten, since presetVolumeControl and the restore both depend on
    // the old value.
    savedVcMap_ = static_cast<int16_t>(config_["VC_MAP"]);
    savedVcPos_ = static_cast<int16_t>(mda_["VC_pos"]);
    config_["VC_MAP"] = 1;
}

void CadmoFitSteps::presetVolumeControl(int16_t resGain, bool platform14Divisors)
{
    const int16_t preset = volumeControlPreset(resGain, config_["VC_Range"], platform14Divisors);
    mda_["VC_pos"] = savedVcMap_ != 0 ? preset : 0;
}

void CadmoFitSteps::restoreVolumeControl()
{
    config_["VC_MAP"] = savedVcMap_;
    mda_["VC_pos"] = savedVcPos_;
}

int16_t CadmoFitSteps::volumeControlPreset(int16_t resGain, int32_t range, bool platform14Divisors)
{
    const int32_t r = resGain;
    switch (range) {
    case 0:
    case 1:
        return resGain;
    case 2:
        // A reserve gain of 15 gives 32 * 15 / 30 = 16, or 20 with the platform 14 divisor.
        // Multiplying first keeps the integer division from dropping the fraction early.
        return static_cast<int16_t>(32 * r / (platform14Divisors ? 24 : 30));
    case 3:
        return static_cast<int16_t>(32 * r / (platform14Divisors ? 16 : 20));
    case 4:
        return static_cast<int16_t>(32 * r / (platform14Divisors ? 8 : 10));
    default:
        return 0;
    }
}

void CadmoFitSteps::setStartValues(int32_t outputLimitCode)
{
    for (int b = 0; b < CadmoModeller::bandCount; ++b)
        program_[bandkeys::gain(b)] = 20;
    program_["matrix_gain"] = 5;
    for (int k = 0; k < CadmoModeller::channelCount; ++k) {
        program_[cadmokeys::threshold(k)] = 2;
        program_[cadmokeys::ratio(k)] = 0;
        program_[cadmokeys::outputLimit(k)] = outputLimitCode;
    }
}

int32_t CadmoFitSteps::fitOutputLimit(int channel, float value, int16_t targetLimit)
{
    const int32_t s = fitnumbers::truncToInt16(value);
    // Codes are 2 dB apart and the division drops the remainder: 118 against a limit of 105 gives
    // 13 / 2 = 6. A response at or below the limit ends at code 1.
    const int32_t code = std::clamp((s - targetLimit) / 2, 1, 15);
    program_[cadmokeys::outputLimit(channel)] = code;
    return code;
}

void CadmoFitSteps::searchAttenuation(const float *sng50, int first, int last, int offset)
{
    const float *o50 = evaluate(50);
    float best = 37.0f;
    for (int k = first; k <= last; ++k) {
        // best is kept as a whole number, so after a difference of 12.7, stored as 12, a later
        // 12.4 changes nothing.
        const float e = std::fabs(o50[targetPoints[k]] - (sng50[k] + 50));
        if (best > e)
            best = std::trunc(e);
    }
    // From the start value 5, a best of 12 and an offset of 4 give 13, which the model takes as 13
    // dB of attenuation.
    const int32_t gain = fitnumbers::truncToInt32(program_["matrix_gain"] + best - offset);
    program_["matrix_gain"] = std::clamp(gain, 0, 47);
}

int32_t CadmoFitSteps::searchBand(int band, int point, float targetGain, int lastCandidate)
{
    const std::string &key = bandkeys::gain(band);
    // The band still has its start code of 0 dB here, so the excess over the target output is the
    // cut it needs. A negative result leaves the code as it was.
    const int cut = fitnumbers::nearestCut(evaluate(50)[point] - (targetGain + 50), lastCandidate);
    if (cut >= 0)
        program_[key] = 20 - cut;
    program_[key] = std::clamp(program_[key], 0, 20);
    return program_[key];
}

int32_t CadmoFitSteps::ratioClass(float ratio)
{
    return fitnumbers::classBelow(ratio, ratioLimits, 15);
}
