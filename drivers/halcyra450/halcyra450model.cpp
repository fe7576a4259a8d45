/*
 * Feeds the shared response model with this family's steps and tables. Microphone and receiver
 * responses are set for the channel that is current at the call, and responseModel gathers the
 * inputs afresh from the current ear on each run, so a changed parameter shows in the next result
 * without any further call.
 */
#include "drivers/halcyra450/halcyra450model.h"

#include <algorithm>

#include "chipcore/fitnumbers.h"
#include "drivers/common/responsemodel.h"
#include "drivers/common/responsetables.h"
#include "drivers/halcyra450/halcyra450ranges.h"

namespace halcyra450
{

namespace
{

using drivercommon::bandCount;

// Low-cut corners by Low_Cut step; band 1 sits 12 dB below its equaliser step.
const drivercommon::ModelFamily family = { { 200, 500, 750, 1000, 1500, 2000, 3000 }, -12 };

drivercommon::ResponseModel model(family);

constexpr int maxBandStep = 15;
constexpr int maxMpoStep = 6;
constexpr int16_t mpoStepDb = 4;

using P = Halcyra450_Params;
constexpr ParamField beqFields[bandCount] = {
    &P::BEQ1_gain,
    &P::BEQ2_gain,
    &P::BEQ3_gain,
    &P::BEQ4_gain,
    &P::BEQ5_gain,
    &P::BEQ6_gain,
    &P::BEQ7_gain,
    &P::BEQ8_gain,
    &P::BEQ9_gain,
    &P::BEQ10_gain,
    &P::BEQ11_gain,
    &P::BEQ12_gain,
};
constexpr ParamField ratioFields[drivercommon::channelCount] = {
    &P::CA_ratio,
    &P::CB_ratio,
    &P::CC_ratio,
    &P::CD_ratio,
};

int16_t bounded(int16_t step, int max)
{
    // clamp is told to use int because step and max differ in type.
    return static_cast<int16_t>(std::clamp<int>(step, 0, max));
}

} // namespace

void loadModelDefaults()
{
    model.loadDefaults();
}

void setMicResponse(const Halcyra450_Response &r)
{
    model.setMicResponse(state().currentChannel, r.element);
}

void setRecResponse(const Halcyra450_Response &r)
{
    model.setRecResponse(state().currentChannel, r.element);
}

drivercommon::ModelSteps modelInputs(const EarState &ear)
{
    const int p = fitnumbers::tableIndex(ear.activeProgram, programCount);
    const Halcyra450_Params &params = ear.params;
    // programSteps fills the record first; the lines below then set this family's own values over
    // it.
    drivercommon::ModelSteps steps = drivercommon::programSteps(params, p);
    steps.channelRatios = true;
    for (int c = 0; c < drivercommon::channelCount; ++c)
        steps.cr[c] = (params.*ratioFields[c])[p];
    // A step of -3 becomes 0 and one of 20 becomes 15.
    for (int k = 0; k < bandCount; ++k)
        steps.beq[k] = bounded((params.*beqFields[k])[p], maxBandStep);
    steps.mpoLevel = bounded(params.MPO_level[p], maxMpoStep);
    steps.mpoStepDb = mpoStepDb;
    // The automatic fit changes both VC_MAP and VC_Pos in the configuration while it runs, and its
    // model runs see that through these lines.
    steps.vcMap = ear.config.VC_MAP;
    steps.vcPos = ear.config.VC_Pos;
    steps.vcStepDb = drivercommon::vcStepSize(ear.config.VC_Range, drivercommon::VcScale::standard);
    return steps;
}

const drivercommon::FrResponse &responseModel(int16_t inputLevel)
{
    LibraryState &s = state();
    model.Compute_response(s.currentChannel, modelInputs(s.currentEar()), inputLevel);
    return model.result();
}

} // namespace halcyra450
