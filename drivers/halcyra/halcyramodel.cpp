/*
 * Turns an ear's records into the step values of the shared response model, runs that model for an
 * input level and fits program 0 to a target. Plain responses and fits both get their steps from
 * the same conversion, so they start from the same reading of the records. The one model object
 * keeps the responses handed in per channel as well as the last result, so the current channel has
 * to be chosen before a response is handed in or a run is started.
 */
#include "drivers/halcyra/halcyramodel.h"

#include "chipcore/fitnumbers.h"
#include "drivers/common/autofitengine.h"
#include "drivers/common/reserveposition.h"
#include "drivers/common/responsemodel.h"
#include "drivers/common/responsetables.h"
#include "drivers/halcyra/halcyraranges.h"

namespace halcyra
{

namespace
{

using drivercommon::bandCount;

// The low cut starts at 100 Hz; band 1 sits 6 dB below its equaliser step.
const drivercommon::ModelFamily family = { { 100, 500, 750, 1000, 1500, 2000, 3000 }, -6 };

drivercommon::ResponseModel model(family);

constexpr int16_t mpoStepDb = 4;

// Any value but 0 counts as mapped: a TK_MAP of 3 gives the same flag as 1.
drivercommon::FitMaps fitMaps(const Halcyra_Config &config)
{
    drivercommon::FitMaps maps;
    maps.volume = config.VC_MAP != 0;
    maps.lowCut = config.LC_MAP != 0;
    maps.highCut = config.HC_MAP != 0;
    maps.mpo = config.MPO_MAP != 0;
    maps.threshold = config.TK_MAP != 0;
    return maps;
}

void storeFittedSteps(const drivercommon::ModelSteps &steps, Halcyra_Params &params)
{
    params.threshold[0] = steps.threshold;
    params.Low_Cut[0] = steps.lowCut;
    params.High_Cut[0] = steps.highCut;
    // Band k is record field 10 + k, so k = 2 writes paramFields[12], BEQ3_gain.
    for (int k = 0; k < bandCount; ++k)
        (params.*paramFields[firstBandField + k])[0] = steps.beq[k];
    params.matrix_gain[0] = steps.matrixGain;
    params.CRL[0] = steps.crl;
    params.CRH[0] = steps.crh;
    params.MPO_level[0] = steps.mpoLevel;
}

} // namespace

void loadModelDefaults()
{
    model.loadDefaults();
}

void setMicResponse(const Halcyra_Response &r)
{
    model.setMicResponse(state().currentChannel, r.element);
}

void setMicResponseInt(const Halcyra_Response_Int &r)
{
    model.setMicResponseTenths(state().currentChannel, r.element);
}

void setRecResponse(const Halcyra_Response &r)
{
    model.setRecResponse(state().currentChannel, r.element);
}

void setRecResponseInt(const Halcyra_Response_Int &r)
{
    model.setRecResponseTenths(state().currentChannel, r.element);
}

drivercommon::ModelSteps modelSteps(const EarState &ear)
{
    const int p = fitnumbers::tableIndex(ear.activeProgram, programCount);
    const Halcyra_Params &params = ear.params;
    drivercommon::ModelSteps steps = drivercommon::programSteps(params, p);
    steps.crl = params.CRL[p];
    steps.crh = params.CRH[p];
    for (int k = 0; k < bandCount; ++k)
        steps.beq[k] = (params.*paramFields[firstBandField + k])[p];
    steps.mpoStepDb = mpoStepDb;
    steps.vcMap = ear.config.VC_MAP;
    steps.vcPos = ear.config.VC_pos;
    steps.vcStepDb = drivercommon::vcStepSize(ear.config.VC_Range, drivercommon::VcScale::standard);
    steps.fbNotch = params.FB_Notch[p];
    return steps;
}

const drivercommon::FrResponse &responseModel(int16_t inputLevel)
{
    LibraryState &s = state();
    // The steps are built afresh from the records on each call, so a changed parameter shows in
    // the next run.
    model.Compute_response(s.currentChannel, modelSteps(s.currentEar()), inputLevel);
    return model.result();
}

void responseModelTenths(int16_t inputLevel, Halcyra_Response_Int &out)
{
    // The returned reference can be dropped, since resultTenths reads what this run left in the
    // model.
    responseModel(inputLevel);
    model.resultTenths(out.element);
}

int16_t reservePosition(int16_t vcRange, int16_t resGain)
{
    using drivercommon::LowRanges;
    return static_cast<int16_t>(
        drivercommon::reservePosition({ false, 0, vcRange, LowRanges::inDb }, resGain));
}

// The fit runs on a copy of program 0's steps with the volume control at its
// reserve position, the mapped controls preset and the notch off, and writes
// back only the steps it fits; the output limit comes last, from the fitted
// program.
void autofitEngine(int16_t)
{
    LibraryState &s = state();
    EarState &ear = s.currentEar();
    // Has to come before modelSteps, which reads the active program: with program 3 still active
    // the fit would start from its steps, yet the result goes to program 0.
    ear.activeProgram = 0;
    const Halcyra_Target &t = ear.target;
    drivercommon::ModelSteps steps = modelSteps(ear);
    // Clears the notch in the copy alone; storeFittedSteps leaves FB_Notch out, so the record
    // keeps its value.
    steps.fbNotch = 0;
    const drivercommon::FitTarget fitTarget = { t.sng50, t.sng80, t.MPO };
    drivercommon::AutofitEngine(
        model, s.currentChannel, fitTarget, fitMaps(ear.config), drivercommon::OutputLimitFit::last)
        .Run_autofit(steps, reservePosition(ear.config.VC_Range, t.ResGain));
    storeFittedSteps(steps, ear.params);
}

} // namespace halcyra
