/*
 * Feeds the shared response model and fitting engine from this family's records. A response
 * request turns the current ear's active program into model steps, runs the model and copies out
 * its result; a fit runs on the same kind of steps and writes the outcome back to program 0. One
 * model object serves both ears and is told the channel on each call. Its result is the one last
 * computed, so it must be copied out before the next computation.
 */
#include "drivers/tarnnr/tarnnrmodel.h"

#include "chipcore/fitnumbers.h"
#include "drivers/common/autofitengine.h"
#include "drivers/common/responsemodel.h"
#include "drivers/common/responsetables.h"
#include "drivers/tarnnr/tarnnrfamily.h"
#include "drivers/tarnnr/tarnnrranges.h"
#include "drivers/tarnnr/tarnnrstate.h"

#include <algorithm>

namespace tarnnr
{

namespace
{

// Within this unnamed namespace the name hides the function family() of the enclosing one. It must
// be defined before model, which is constructed from it.
const drivercommon::ModelFamily family = { { 200, 500, 750, 1000, 1500, 2000, 3000 }, -12 };

drivercommon::ResponseModel model(family);
// One target for each channel, kept as a copy so that the fit does not depend on the caller's
// record.
TarnNR_Target Fit_target[2];

typedef int16_t Field[programCount];
// Pointers to the twelve band arrays in band order, so the loops can reach band k of program p as
// (params.*beqFields[k])[p].
constexpr Field TarnNR_Params::*beqFields[drivercommon::bandCount] = {
    &TarnNR_Params::BEQ1_gain,
    &TarnNR_Params::BEQ2_gain,
    &TarnNR_Params::BEQ3_gain,
    &TarnNR_Params::BEQ4_gain,
    &TarnNR_Params::BEQ5_gain,
    &TarnNR_Params::BEQ6_gain,
    &TarnNR_Params::BEQ7_gain,
    &TarnNR_Params::BEQ8_gain,
    &TarnNR_Params::BEQ9_gain,
    &TarnNR_Params::BEQ10_gain,
    &TarnNR_Params::BEQ11_gain,
    &TarnNR_Params::BEQ12_gain,
};

// The reserve gain R of a target gives the fit's VC_pos as multiplier x R / divisor,
// by VC_Range 0 to 4 and volume-control scale; other ranges give 0.
struct ReserveRule {
    // Multiplied first and divided afterwards in whole numbers, so the fraction is dropped: a gain
    // of 10 under { 1, 3 } gives 3, and 12 under { 32, 24 } gives 384 / 24 = 16.
    int multiplier;
    int divisor;
};
constexpr ReserveRule reserveRules[5][3] = {
    { { 1, 1 }, { 1, 1 }, { 1, 3 } },
    { { 1, 1 }, { 1, 1 }, { 1, 3 } },
    { { 32, 24 }, { 32, 30 }, { 1, 2 } },
    { { 32, 16 }, { 32, 20 }, { 1, 2 } },
    { { 32, 8 }, { 32, 10 }, { 1, 2 } },
};

// The platform 22 chip has the finer volume-control and output-limit steps; the
// simulated volume-control mode 1 has coarse ones on both platforms.
drivercommon::VcScale vcScale(const EarState &ear)
{
    if (ear.vcMode == 1)
        return drivercommon::VcScale::coarse;
    return ear.platformId == tarnnrPlatformAlt ? drivercommon::VcScale::fine
                                               : drivercommon::VcScale::standard;
}

drivercommon::ModelSteps modelSteps(const EarState &ear)
{
    // A program outside the image (Audio_on stores it unchecked) takes the nearest.
    const int p = fitnumbers::tableIndex(ear.activeProgram, programCount);
    const TarnNR_Params &params = ear.params;
    // The shared helper starts the steps from the program's record; what follows adds the family's
    // own fields and the values that depend on platform or configuration.
    drivercommon::ModelSteps steps = drivercommon::programSteps(params, p);
    steps.crl = params.CRL[p];
    steps.crh = params.CRH[p];
    for (int k = 0; k < drivercommon::bandCount; ++k)
        steps.beq[k] = (params.*beqFields[k])[p];
    steps.mpoStepDb = ear.platformId == tarnnrPlatformAlt ? 3 : 4;
    steps.vcMap = ear.config.VC_MAP;
    steps.vcPos = ear.config.VC_pos;
    steps.vcStepDb = drivercommon::vcStepSize(ear.config.VC_Range, vcScale(ear));
    return steps;
}

// Writes program 0 whatever the active program is, so the steps passed in must have been taken
// from program 0. Fields not listed, such as input_mux and the preamp gains, keep their values.
void storeFittedSteps(const drivercommon::ModelSteps &steps, TarnNR_Params &params)
{
    params.Low_Cut[0] = steps.lowCut;
    params.High_Cut[0] = steps.highCut;
    for (int k = 0; k < drivercommon::bandCount; ++k)
        (params.*beqFields[k])[0] = steps.beq[k];
    params.matrix_gain[0] = steps.matrixGain;
    params.threshold[0] = steps.threshold;
    params.CRL[0] = steps.crl;
    params.CRH[0] = steps.crh;
    params.MPO_level[0] = steps.mpoLevel;
}

int16_t reservePosition(const EarState &ear, int16_t reserveGain)
{
    const int16_t range = ear.config.VC_Range;
    // The range indexes a table of five rows. Limiting the configuration leaves negative values in
    // place, so both ends are tested here.
    if (range < 0 || range > 4)
        return 0;
    // The numeric value of VcScale picks the column, so the order of that enumeration and of the
    // columns must stay matched.
    const ReserveRule &rule = reserveRules[range][static_cast<int>(vcScale(ear))];
    return static_cast<int16_t>(rule.multiplier * reserveGain / rule.divisor);
}

drivercommon::FitMaps fitMaps(const TarnNR_Config &config)
{
    drivercommon::FitMaps maps;
    // A map setting counts as mapped for any value but 0; which of the mappings is chosen does not
    // reach the fit.
    maps.volume = config.VC_MAP != 0;
    maps.lowCut = config.LC_MAP != 0;
    maps.highCut = config.HC_MAP != 0;
    maps.mpo = config.MPO_MAP != 0;
    maps.threshold = config.TK_MAP != 0;
    return maps;
}

void computeResponse(int16_t inputLevel)
{
    LibraryState &s = state();
    model.Compute_response(s.currentChannel, modelSteps(s.currentEar()), inputLevel);
}

} // namespace

void loadModelDefaults()
{
    model.loadDefaults();
}

int16_t setMicResponse(const TarnNR_Response *r)
{
    // The curve goes to the channel currently selected, so the ear must be chosen before the call.
    // The three setters below work the same way.
    model.setMicResponse(state().currentChannel, r->element);
    return 0;
}

int16_t setMicResponseInt(const TarnNR_Response_Int *r)
{
    model.setMicResponseTenths(state().currentChannel, r->element);
    return 0;
}

int16_t setRecResponse(const TarnNR_Response *r)
{
    model.setRecResponse(state().currentChannel, r->element);
    return 0;
}

int16_t setRecResponseInt(const TarnNR_Response_Int *r)
{
    model.setRecResponseTenths(state().currentChannel, r->element);
    return 0;
}

int16_t getFrArray(int16_t inputLevel, TarnNR_Response *out)
{
    // The computation must come first: model.result() takes no channel or level and only hands out
    // what was last computed.
    computeResponse(inputLevel);
    std::copy(model.result().begin(), model.result().end(), out->element);
    return 0;
}

int16_t getIntFrArray(int16_t inputLevel, TarnNR_Response_Int *out)
{
    computeResponse(inputLevel);
    model.resultTenths(out->element);
    return 0;
}

// The configuration stays as it is: the fit runs on a copy of program 0's steps
// with the volume control and the mapped controls preset, and writes back only
// the steps it fits.
int16_t autoFit(const TarnNR_Target *target)
{
    LibraryState &s = state();
    EarState &ear = s.currentEar();
    // t refers to the stored copy, not to the caller's record.
    const TarnNR_Target &t = Fit_target[s.currentChannel] = *target;
    // Must come before modelSteps, which reads the active program. With program 2 still active,
    // its steps would be fitted and then written over program 0.
    ear.activeProgram = 0;
    drivercommon::ModelSteps steps = modelSteps(ear);
    const drivercommon::FitTarget fitTarget = { t.sng50, t.sng80, t.MPO };
    // The engine changes the local steps only; the ear's record is untouched until
    // storeFittedSteps.
    drivercommon::AutofitEngine(model, s.currentChannel, fitTarget, fitMaps(ear.config))
        .Run_autofit(steps, reservePosition(ear, t.ResGain));
    storeFittedSteps(steps, ear.params);
    return 0;
}

} // namespace tarnnr
