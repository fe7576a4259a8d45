/*
 * Runs the shared steps against a limit and a ratio per channel, correcting the target gains first
 * because the attenuation and band searches read them. Most bands are adjusted right after their
 * own search, so the next one is matched against the adjusted response. Ratios and thresholds go
 * in after the last evaluation, which keeps the searches at ratio 1.
 */
#include "chipcore/cadmo/cadmotargetfit.h"

#include <algorithm>

#include "chipcore/bandkeys.h"
#include "chipcore/cadmo/cadmokeys.h"
#include "chipcore/cadmo/cadmomodeller.h"

namespace
{

// Threshold codes of channels C1 to C8 for a speech threshold of 60 dB SPL and for
// any other.
const int32_t highThresholds[CadmoModeller::channelCount] = { 4, 4, 3, 3, 2, 2, 1, 1 };
// Through 40 + 5 * code these give 55, 50, 45 and 40 dB, each pair 5 dB under the row above.
const int32_t lowThresholds[CadmoModeller::channelCount] = { 3, 3, 2, 2, 1, 1, 0, 0 };

} // namespace

CadmoTargetFit::CadmoTargetFit(CadmoFitSteps &steps, Cadmo_Target2 &target, int16_t earmold)
    : steps_(steps)
    , target_(target)
    , earmold_(earmold)
{
}

void CadmoTargetFit::run()
{
    prepareTarget();
    steps_.holdVolumeControl();
    steps_.presetVolumeControl(target_.ResGain, false);
    steps_.setStartValues(0);
    fitOutputLimits();
    steps_.searchAttenuation(target_.sng50, 2, 8, 8);
    fitBands();
    fitRatios();
    setThresholds();
    steps_.restoreVolumeControl();
}

void CadmoTargetFit::prepareTarget()
{
    float *t = target_.sng50;
    // With t[8] = 30 and t[9] = 33 the two top targets become 28 and 24, whatever t[10] was.
    if (t[9] > t[8]) {
        t[9] = t[8] - 2;
        t[10] = t[8] - 6;
    }
    // Working downwards carries each minimum on: 20, 25, 22, 28, 24 becomes 20, 22, 22, 24, 24.
    if (earmold_ == 1) {
        // The low targets fall, or stay level, towards the low end.
        for (int k = 3; k >= 0; --k)
            t[k] = std::min(t[k], t[k + 1]);
    }
}

void CadmoTargetFit::fitOutputLimits()
{
    const float *o90 = steps_.evaluate(90);
    const int first = earmold_ == 0 ? 0 : 2;
    for (int k = first; k < CadmoModeller::channelCount; ++k) {
        const int32_t code
            = steps_.fitOutputLimit(k, CadmoFitSteps::limitResponse(o90, k), target_.MPO[k]);
        // C1 and C2 are not fitted with an earmold and would keep their start code 0, so they take
        // over the code of C3.
        if (k == 2 && earmold_ != 0) {
            steps_.program()[cadmokeys::outputLimit(0)] = code;
            steps_.program()[cadmokeys::outputLimit(1)] = code;
        }
    }
}

void CadmoTargetFit::fitBands()
{
    ParamsMap &program = steps_.program();
    for (const CadmoFitSteps::BandTarget &b : CadmoFitSteps::bandTargets(target_.sng50)) {
        if (b.band <= 1 && earmold_ != 0)
            continue;
        const int32_t code = steps_.searchBand(b.band, b.point, b.gain, b.band == 7 ? 19 : 20);
        switch (b.band) {
        case 0:
            break;
        case 2:
            // One code up is 2 dB more gain than the search chose.
            adjustBand(b.band, code + 1);
            // The two skipped bands still hold start code 20, so both end at 18, which the model
            // reads as -4 dB.
            if (earmold_ != 0) {
                // The earmold carries the lows: BEQ2 and BEQ1 one step under 0 dB.
                adjustBand(1, program[bandkeys::gain(1)] - 2);
                adjustBand(0, program[bandkeys::gain(0)] - 2);
            }
            break;
        // Band 9 at code 15 caps band 10 at 13, which in turn caps band 11 at 11. This needs the
        // lower band to be final already, as the search order ensures.
        case 10:
        case 11:
            // Each top band at least two codes below the band under it.
            adjustBand(b.band, std::min(code, program[bandkeys::gain(b.band - 1)] - 2));
            break;
        default:
            adjustBand(b.band, code + 1);
        }
    }
}

void CadmoTargetFit::adjustBand(int band, int32_t code)
{
    // Clamping here lets callers pass code + 1 or a difference of 2 without checking: 21 becomes
    // 20 and -1 becomes 0.
    steps_.program()[bandkeys::gain(band)] = std::clamp(code, 0, 20);
}

void CadmoTargetFit::fitRatios()
{
    for (int k = 0; k < CadmoModeller::channelCount; ++k)
        steps_.program()[cadmokeys::ratio(k)] = CadmoFitSteps::ratioClass(target_.CR[k]);
}

void CadmoTargetFit::setThresholds()
{
    const int32_t *codes = target_.SpeechTK == 60 ? highThresholds : lowThresholds;
    for (int k = 0; k < CadmoModeller::channelCount; ++k)
        steps_.program()[cadmokeys::threshold(k)] = codes[k];
}
