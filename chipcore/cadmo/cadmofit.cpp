/*
 * Runs one fit as a fixed sequence over the shared steps object, which edits the program and
 * evaluates the model again as the settings change. Limits come first, then the overall
 * attenuation, then the bands, so each search sees the choices made before it. Ratios are written
 * last: until then every channel has ratio 1 and the searches see an uncompressed response.
 */
#include "chipcore/cadmo/cadmofit.h"

#include "chipcore/cadmo/cadmokeys.h"
#include "chipcore/cadmo/cadmomodeller.h"

namespace
{

// The target index whose slope sets each channel's ratio.
const int ratioTargets[CadmoModeller::channelCount] = { 1, 2, 4, 5, 6, 7, 8, 9 };

} // namespace

CadmoFit::CadmoFit(CadmoFitSteps &steps, const Cadmo_Target &target)
    : steps_(steps)
    , target_(target)
{
}

void CadmoFit::run()
{
    steps_.holdVolumeControl();
    steps_.presetVolumeControl(target_.ResGain, steps_.platformId() == 14);
    steps_.setStartValues(1);
    fitOutputLimits();
    steps_.searchAttenuation(target_.sng50, 2, 7, 4);
    fitBands();
    fitRatios();
    steps_.restoreVolumeControl();
}

void CadmoFit::fitOutputLimits()
{
    const float *o90 = steps_.evaluate(90);
    for (int k = 0; k < CadmoModeller::channelCount; ++k)
        steps_.fitOutputLimit(k, CadmoFitSteps::limitResponse(o90, k), target_.MPO);
}

void CadmoFit::fitBands()
{
    for (const CadmoFitSteps::BandTarget &b : CadmoFitSteps::bandTargets(target_.sng50)) {
        // BEQ8 cannot take the deepest cut.
        steps_.searchBand(b.band, b.point, b.gain, b.band == 7 ? 19 : 20);
    }
}

void CadmoFit::fitRatios()
{
    for (int k = 0; k < CadmoModeller::channelCount; ++k) {
        const int j = ratioTargets[k];
        // The 30 dB input step over the output step.
        const float slope = 30.0f / ((target_.sng80[j] + 80) - (target_.sng50[j] + 50));
        // With 30 dB of gain at 50 and 15 dB at 80 the slope is 30 / (95 - 80) = 2.0, which falls
        // in code 10.
        steps_.program()[cadmokeys::ratio(k)] = CadmoFitSteps::ratioClass(slope);
    }
}
