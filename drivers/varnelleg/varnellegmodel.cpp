/*
 * Computes the frequency response of an ear's active program by turning its records into steps for
 * one shared model object. The default load and the response setters feed that object first;
 * responseModel then gathers the steps through modelInputs and runs it. resultTenths converts
 * whatever ran last, so it has to be called before a run for the other ear or another level
 * replaces the result.
 */
#include "drivers/varnelleg/varnellegmodel.h"

#include <algorithm>
#include <cmath>

#include "chipcore/fitnumbers.h"
#include "drivers/common/responsemodel.h"
#include "drivers/varnelleg/varnellegranges.h"

namespace varnelleg
{

namespace
{

using drivercommon::bandCount;
using drivercommon::channelCount;

// Low-cut corners by Low_Cut step; band 1 sits 12 dB below its equaliser step.
// A channel's level is taken from 2580.6 at a 30 dB knee.
const drivercommon::ModelFamily family
    = { { 200, 500, 750, 1000, 1500, 2000, 3000 }, -12, 2580.6f, 30 };

drivercommon::ResponseModel model(family);

constexpr int maxBandStep = 15;
constexpr int maxMpoStep = 6;
constexpr int16_t mpoStepDb = 4;
constexpr int16_t noValueTenths = -9990;
// Algorithm 1.2 spreads the knees of the four channels.
constexpr int spreadKneeVersion = 0x0102;
constexpr std::array<int16_t, channelCount> spreadKneeOffsets = { 2, -2, -8, -13 };

// Volume-control step in dB by VC_Stepsize when VC_Mode is 0.
constexpr float fixedModeSteps[] = { 1.5625f, 1.25f, 0.9375f, 0.625f };
constexpr float fixedModeLastStep = 0.3125f;
constexpr int stepsizeRows = 6;
// Highest volume-control position by VC_NumSteps when VC_Mode is not 0.
constexpr int16_t highestPositions[] = { 5, 10, 15, 20, 25 };
constexpr int16_t highestPositionOtherwise = 30;

using P = EG_Params;
constexpr ParamField ratioFields[channelCount] = { &P::CR1, &P::CR2, &P::CR3, &P::CR4 };

int16_t bounded(int16_t step, int max)
{
    return static_cast<int16_t>(std::clamp<int>(step, 0, max));
}

// The attenuation per VC_pos step; VC_pos is reset when it lies beyond the
// highest position of a stepped volume control.
float volumeControlStep(EG_Config &config)
{
    // With VC_Mode 0, size 2 gives 0.9375 dB and a size outside 0 to 3 gives 0.3125 dB; VC_pos is
    // not looked at. In the other modes VC_NumSteps 1 allows positions up to 10, so a VC_pos of 12
    // goes back to 0, and size 2 gives 3 dB.
    const int16_t size = config.VC_Stepsize;
    if (config.VC_Mode == 0) {
        const bool listed = size >= 0 && size < static_cast<int>(std::size(fixedModeSteps));
        return listed ? fixedModeSteps[size] : fixedModeLastStep;
    }
    const int16_t n = config.VC_NumSteps;
    const bool listed = n >= 0 && n < static_cast<int>(std::size(highestPositions));
    const int16_t highest = listed ? highestPositions[n] : highestPositionOtherwise;
    if (config.VC_pos > highest)
        config.VC_pos = 0;
    return size >= 0 && size < stepsizeRows ? static_cast<float>(size + 1) : 1.0f;
}

} // namespace

void loadModelDefaults()
{
    model.loadDefaults();
}

void setMicResponse(int side, const float *values)
{
    model.setMicResponse(side, values);
}

void setMicResponseTenths(int side, const int16_t *tenths)
{
    model.setMicResponseTenths(side, tenths);
}

void setRecResponse(int side, const float *values)
{
    model.setRecResponse(side, values);
}

void setRecResponseTenths(int side, const int16_t *tenths)
{
    model.setRecResponseTenths(side, tenths);
}

drivercommon::ModelSteps modelInputs(EarState &ear)
{
    const int p = fitnumbers::tableIndex(ear.activeProgram, programCount);
    const EG_Params &params = ear.params;
    drivercommon::ModelSteps steps = drivercommon::programSteps(params, p);
    steps.channelRatios = true;
    for (int c = 0; c < channelCount; ++c)
        steps.cr[c] = (params.*ratioFields[c])[p];
    // The band fields are consecutive in paramFields, so band k is found at firstBandField + k;
    // reordering that table would feed other fields into the equaliser.
    for (int k = 0; k < bandCount; ++k)
        steps.beq[k] = bounded((params.*paramFields[firstBandField + k])[p], maxBandStep);
    steps.mpoLevel = bounded(params.MPO_level[p], maxMpoStep);
    steps.mpoStepDb = mpoStepDb;
    steps.vcMap = ear.config.VC_MAP;
    if (steps.vcMap == 1)
        steps.vcStepDb = volumeControlStep(ear.config);
    // Read after volumeControlStep, which may just have reset it; taken earlier, the model would
    // run with the position that was rejected.
    steps.vcPos = ear.config.VC_pos;
    // Major and minor are packed as in the constant: version 1.2 gives 1 * 256 + 2 = 258 = 0x0102.
    if (ear.mda.AlgVer_Major * 256 + ear.mda.AlgVer_Minor == spreadKneeVersion)
        steps.kneeOffsetDb = spreadKneeOffsets;
    steps.saturation = static_cast<float>(ear.saturation);
    return steps;
}

const drivercommon::FrResponse &responseModel(int16_t inputLevel, int side)
{
    model.Compute_response(side, modelInputs(state().ears[side]), inputLevel);
    return model.result();
}

void resultTenths(int16_t *out)
{
    const drivercommon::FrResponse &r = model.result();
    // The finite test comes first because a NaN or an infinity has no integer value. A result of
    // 12.37 dB becomes 123, and -3.27 dB becomes -32.
    for (int i = 0; i < drivercommon::frPointCount; ++i)
        out[i] = std::isfinite(r[i]) ? fitnumbers::truncToInt16(static_cast<double>(r[i]) * 10.0)
                                     : noValueTenths;
}

} // namespace varnelleg
