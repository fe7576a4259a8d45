/*
 * Fits program 0 by running the response model on trial settings and comparing its output with the
 * target, writing each result straight into the ear's records because the model reads its inputs
 * there. autofitEngine starts from a neutral program, then sets matrix gain, bands and ratios in
 * that order, each step measured with the earlier results in place. The output limit comes last,
 * after the volume control settings are put back. All steps read the model's one shared output
 * buffer, so a result must be used before the next run.
 */
#include "drivers/brisko/briskofit.h"

#include <algorithm>
#include <cmath>

#include "chipcore/fitnumbers.h"
#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"

namespace brisko
{

namespace
{

using fitnumbers::truncToInt32;

// These tops equal the maxima in paramRanges, so the fitted values pass checkParams; raising one
// here alone would break that.
constexpr int16_t matrixTop = 47;
constexpr int16_t bandTop = 20;
constexpr int16_t ratioTop = 15;
constexpr int16_t mpoTop = 11;

// A point of the output and the target gain it is judged against.
struct PointTarget {
    int point;
    float gain;
};

// The pointer leads into the shared model output, so the next run changes the values behind it.
const float *run(EarState &ear, int16_t level)
{
    responseModel(ear, level);
    return modelOutput().data();
}

// Band setting 20 is 0 dB, matrix gain 0 is no attenuation and ratio setting 0 is 1:1, so the
// first run shows the response without compression or equaliser cuts.
void presetProgram(Brisko_Params &p)
{
    p.Noise_Reduction[0] = 0;
    p.MPO_level[0] = 1;
    for (ParamField band : beqFields)
        (p.*band)[0] = bandTop;
    p.matrix_gain[0] = 0;
    for (int16_t *threshold : { p.CA_threshold, p.CB_threshold, p.CC_threshold, p.CD_threshold })
        threshold[0] = 1;
    for (int16_t *ratio : { p.CA_ratio, p.CB_ratio, p.CC_ratio, p.CD_ratio })
        ratio[0] = 0;
}

// The smallest excess over the 50 dB targets, 4 dB up, as the matrix attenuation.
void fitMatrixGain(EarState &ear)
{
    const float *out = run(ear, 50);
    const float *sng50 = ear.target.sng50;
    const int points[] = { 4, 16, 23, 28, 35, 40, 47, 52 };
    // Starting at 37 caps the result at 41. A smallest excess of 12.6 dB truncates to 12 and gives
    // a matrix gain of 16.
    int32_t m = 37;
    for (int k = 0; k < 8; ++k) {
        const float x = out[points[k]] - (sng50[k + 1] + 50.0f);
        if (x < static_cast<float>(m))
            m = truncToInt32(x);
    }
    ear.params.matrix_gain[0] = static_cast<int16_t>(std::clamp<int32_t>(m + 4, 0, matrixTop));
}

// The band setting 20 - k whose 2k dB of attenuation lies nearest the excess.
int16_t bandSetting(float excess)
{
    int32_t best = 100;
    int16_t setting = bandTop;
    for (int k = 0; k <= bandTop; ++k) {
        // The distance is cut to whole dB and a tie keeps the smaller attenuation. An excess of
        // 7.3 gives 1 at k = 3 and 0 at k = 4, so the setting is 16, which the model reads as -8
        // dB.
        const int32_t c = std::abs(truncToInt32(2.0f * static_cast<float>(k) - excess));
        if (c < best) {
            best = c;
            setting = static_cast<int16_t>(bandTop - k);
        }
    }
    return setting;
}

void fitBands(EarState &ear)
{
    const float *out = run(ear, 50);
    const float *t = ear.target.sng50;
    auto excess = [out](int point, float target) { return out[point] - (target + 50.0f); };
    // All twelve excesses come from one run with the bands at 0 dB, before any band is written.
    // Bands between two target frequencies use interpolated targets.
    const float h[bandCount] = {
        excess(4, t[1]),
        excess(16, t[2]),
        excess(28, t[4]),
        excess(35, t[5]),
        excess(40, t[6]),
        excess(44, (t[6] + t[7]) / 2.0f),
        excess(47, t[7]),
        excess(50, (t[7] + t[8]) / 2.0f),
        (excess(52, t[8]) + excess(54, t[8] + (t[9] - t[8]) / 4.0f)) / 2.0f,
        excess(57, t[8] + (t[9] - t[8]) / 2.0f),
        excess(60, t[9]),
        excess(63, t[10]),
    };
    for (int k = 0; k < bandCount; ++k)
        (ear.params.*beqFields[k])[0] = bandSetting(h[k]);
}

float channelError(EarState &ear, const PointTarget *pairs, int count)
{
    const float *out = run(ear, 80);
    float error = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float d = out[pairs[i].point] - (pairs[i].gain + 80.0f);
        error = error + d * d;
    }
    return error;
}

// Each channel's ratio with the least squared error at 80 dB, A to D in turn.
void fitRatios(EarState &ear)
{
    const float *t = ear.target.sng80;
    const PointTarget pairs[4][2] = {
        { { 16, t[2] }, { 0, 0 } },
        { { 28, t[4] }, { 35, t[5] } },
        { { 40, t[6] }, { 47, t[7] } },
        { { 52, t[8] }, { 59, t[9] } },
    };
    // Channel A is judged at one point, so its second pair is only filler.
    const int counts[4] = { 1, 2, 2, 2 };
    Brisko_Params &p = ear.params;
    int16_t *ratios[] = { p.CA_ratio, p.CB_ratio, p.CC_ratio, p.CD_ratio };
    for (int c = 0; c < 4; ++c) {
        ratios[c][0] = 0;
        float best = channelError(ear, pairs[c], counts[c]);
        int16_t bestRatio = 0;
        for (int16_t r = 1; r <= ratioTop; ++r) {
            // The trial ratio has to stand in the record for the model to see it; the best one is
            // written back after the loop. Equal errors keep the lower setting.
            ratios[c][0] = r;
            const float error = channelError(ear, pairs[c], counts[c]);
            if (error < best) {
                best = error;
                bestRatio = r;
            }
        }
        ratios[c][0] = bestRatio;
    }
}

void fitOutputLimit(EarState &ear)
{
    const float *out = run(ear, 90);
    const int32_t m = truncToInt32((out[28] + out[36] + out[44]) / 3.0f);
    // From step 1 on, each step lowers the limit by 2 dB. A mean of 113 against an MPO of 105
    // gives 8 / 2 + 1 = 5, which is -8 dB in the model's table.
    const int32_t level = (m - ear.target.MPO) / 2 + 1;
    ear.params.MPO_level[0] = static_cast<int16_t>(std::clamp<int32_t>(level, 0, mpoTop));
}

} // namespace

void autofitEngine(EarState &ear)
{
    ear.activeProgram = 0;
    Brisko_Config &config = ear.config;
    const int16_t keptMap = config.VC_MAP;
    const int16_t keptPos = config.VC_pos;
    // The model applies VC_pos only while VC_MAP is 1. With a volume control in use, the gain is
    // fitted with the control turned down by the reserve; a ResGain of 9 gives position 6.
    // Otherwise position 0 adds nothing.
    config.VC_MAP = 1;
    config.VC_pos
        = keptMap != 0 ? fitnumbers::truncToInt16(ear.target.ResGain / 1.5) : int16_t { 0 };
    presetProgram(ear.params);
    fitMatrixGain(ear);
    fitBands(ear);
    fitRatios(ear);
    // Restored before the last step, so that the output limit is fitted at the ear's real volume
    // setting.
    config.VC_MAP = keptMap;
    config.VC_pos = keptPos;
    fitOutputLimit(ear);
}

} // namespace brisko
