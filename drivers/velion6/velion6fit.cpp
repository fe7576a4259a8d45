/*
 * Fits one program of an ear by running the response model, comparing the response at chosen grid
 * points with the target and writing the resulting codes into the ear's parameter record. The
 * steps build on each other: the record starts neutral, then takes the matrix gain, the ratios and
 * the bands. The model works through the shared library state, so a response has to be used before
 * the next run. Volume-control settings are changed for the runs and put back afterwards.
 */
#include "drivers/velion6/velion6fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "drivers/common/reserveposition.h"
#include "drivers/velion6/velion6fields.h"
#include "drivers/velion6/velion6helpers.h"
#include "drivers/velion6/velion6model.h"

namespace velion6
{

namespace
{

using Params = Velion6_Params;

constexpr int fitted = 0; // the program the fit sets
constexpr int16_t limitLevel = 90;
constexpr int16_t speechLevel = 50;
constexpr int16_t loudLevel = 80;
constexpr float ratioSpanDb = 30.0f;
constexpr int16_t neutralBand = 20;
constexpr int16_t neutralMatrix = 5;
constexpr int16_t neutralTk = 8;
constexpr int16_t lowestMpo = 1;
constexpr int16_t highestMpo = 11;
constexpr float matrixSearchStart = 37.0f;
constexpr float bandSearchLimit = 100.0f;
constexpr int16_t maxBand = 20;

// The grid point of each target index.
constexpr int targetPoint[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

// Only the first count entries are averaged. Channel 4 has two, and its trailing 0 is filler that
// must not be read as grid point 0.
struct SamplePoints {
    int points[3];
    int count;
};
const SamplePoints limitSamples[channelRowCount] = {
    { { 5, 11, 17 }, 3 },
    { { 27, 31, 35 }, 3 },
    { { 40, 42, 45 }, 3 },
    { { 47, 49, 0 }, 2 },
    { { 52, 54, 56 }, 3 },
    { { 59, 61, 63 }, 3 },
};
// The target indices of each channel's ratio; a single index counts twice.
constexpr int ratioPairs[channelRowCount][2]
    = { { 1, 2 }, { 4, 5 }, { 6, 6 }, { 7, 7 }, { 8, 8 }, { 9, 10 } };

// trunc(x); a value the model could not compute (from transducer responses
// that are not numbers) counts as 0 and an infinite one as the nearest bound.
int truncated(float x)
{
    if (std::isnan(x))
        return 0;
    // Clamping to 32767 in either direction first keeps the cast to int defined for infinite
    // input.
    const float bound = static_cast<float>(std::numeric_limits<int16_t>::max());
    return static_cast<int>(std::min(std::max(x, -bound), bound));
}

const float *run(int16_t level)
{
    computeFrArray(level);
    return state().output.element;
}

int16_t reservePosition(const Velion6_Config &config, int16_t reserveGain)
{
    const bool digital = config.VC_Mode == 1 || config.VC_Mode == 2;
    // The setting is held to 0 to 5 and then counted from 1, so 2 means 3 dB and 9 means 6 dB.
    const int stepDb = std::min(std::max<int>(config.VC_DigitalStepSize, 0), 5) + 1;
    using drivercommon::LowRanges;
    return static_cast<int16_t>(drivercommon::reservePosition(
        { digital, stepDb, config.VC_AnalogRange, LowRanges::inDb }, reserveGain));
}

// Of the common fields only matrix_gain is set. The ExpTK rows are cleared, so the caller has to
// save them first.
void neutralStart(Params &r)
{
    for (int b = 0; b < bandRowCount; ++b)
        (r.*bandRows<Params>[b])[fitted] = neutralBand;
    for (int k = 0; k < channelRowCount; ++k) {
        (r.*gainRows<Params>[k])[fitted] = 0;
        (r.*tkRows<Params>[k])[fitted] = neutralTk;
        (r.*expTkRows<Params>[k])[fitted] = 0;
        (r.*ratioRows<Params>[k])[fitted] = 1.0f;
        (r.*mpoRows<Params>[k])[fitted] = lowestMpo;
    }
    r.matrix_gain[fitted] = neutralMatrix;
}

// The codes are returned, not stored, so that the record keeps MPO code 1 during the later model
// runs.
std::array<int16_t, channelRowCount> fitOutputLimits(const Velion6_Target &target)
{
    const float *out = run(limitLevel);
    std::array<int16_t, channelRowCount> codes {};
    for (int k = 0; k < channelRowCount; ++k) {
        float sum = 0;
        for (int s = 0; s < limitSamples[k].count; ++s)
            sum += out[limitSamples[k].points[s]];
        const int mean = truncated(sum / static_cast<float>(limitSamples[k].count));
        // The halving is in integers: a mean of 118 against a target MPO of 105 gives 13 / 2 = 6,
        // which lies inside 1 to 11.
        codes[k] = static_cast<int16_t>(
            std::min(std::max((mean - target.MPO) / 2, int { lowestMpo }), int { highestMpo }));
    }
    return codes;
}

void fitMatrixGain(Params &r, const Velion6_Target &target)
{
    const float *out = run(speechLevel);
    float best = matrixSearchStart;
    for (int j = 2; j <= 7; ++j) {
        const float d = std::fabs(out[targetPoint[j]] - (target.sng50[j] + speechLevel));
        // The smallest difference is kept cut to a whole number, and a later one must beat that
        // number: once 6.8 is kept as 6, a 6.3 changes nothing.
        if (d < best)
            best = static_cast<float>(truncated(d));
    }
    // As best lies between 0 and 37, the code lies between 1 and 38; a best of 10 gives 5 + 10 - 4
    // = 11.
    r.matrix_gain[fitted] = static_cast<int16_t>(neutralMatrix + static_cast<int>(best) - 4);
}

void fitCompressionRatios(Params &r, const Velion6_Target &target, bool classic)
{
    for (int k = 0; k < channelRowCount; ++k) {
        const int a = ratioPairs[k][0];
        const int b = ratioPairs[k][1];
        const float out80 = (target.sng80[a] + target.sng80[b]) / 2.0f + loudLevel;
        const float out50 = (target.sng50[a] + target.sng50[b]) / 2.0f + speechLevel;
        // The input rises by 30 dB between the two levels, so the ratio is 30 over the rise in
        // output. Target gains of 20 at level 50 and 10 at level 80 give outputs of 70 and 90, and
        // so 30 / 20 = 1.5.
        float ratio = ratioSpanDb / (out80 - out50);
        // The ratio moves to the nearer neighbouring entry of the ratio table, for example from
        // 1.5 to 1.54.
        if (classic)
            ratio = crValueAt(crIndexOf(ratio));
        // A ratio that is no number (from targets that are none) would pass
        // both bounds and reach the instrument's ratio field as such: it is
        // stored as 1.0, no compression, the ratio the Classic table gives it.
        if (!(1000.0f * ratio >= 1000.0f))
            ratio = 1.0f;
        else if (1000.0f * ratio > 8000.0f)
            ratio = 8.0f;
        (r.*ratioRows<Params>[k])[fitted] = ratio;
    }
}

// The band's code from the first step nearest the excess; none within reach
// keeps the code.
void fitBand(Params &r, int band, float excess, int lastStep)
{
    float nearest = bandSearchLimit;
    for (int i = 0; i <= lastStep; ++i) {
        // Step i stands for a cut of 2 * i. An excess of 7 is equally far from steps 3 and 4; the
        // strict comparison below keeps step 3, so the code becomes 17.
        const float d = std::fabs(2.0f * static_cast<float>(i) - excess);
        if (d < nearest) {
            nearest = d;
            (r.*bandRows<Params>[band])[fitted] = static_cast<int16_t>(maxBand - i);
        }
    }
}

// Tells how far the modelled output lies above the target at the band's grid points. Points
// between two targets get an interpolated target: with a rise of 8 from target 8 to target 9,
// point 54 adds a quarter, 2, and point 56 adds half, 4.
float excessOf(int band, const float *out, const Velion6_Target &target)
{
    const auto t = [&target](int j) { return target.sng50[j] + speechLevel; };
    const float rise = target.sng50[9] - target.sng50[8];
    switch (band) {
    case 1:
        return out[16] - t(2);
    case 2:
        return out[28] - t(4);
    case 3:
        return out[35] - t(5);
    case 4:
        return out[40] - t(6);
    case 5:
        return out[44] - (t(6) + t(7)) / 2.0f;
    case 6:
        return out[47] - t(7);
    case 7:
        return out[50] - (t(7) + t(8)) / 2.0f;
    case 8:
        return ((out[52] - t(8)) + (out[54] - (t(8) + rise / 4.0f))) / 2.0f;
    case 9:
        return out[56] - (t(8) + rise / 2.0f);
    case 10:
        return out[59] - t(9);
    // Index 11 lands here. Index 0 is not passed in, because BEQ1 is derived from BEQ2.
    default:
        return out[63] - t(10);
    }
}

void fitBandGains(Params &r, const Velion6_Target &target)
{
    constexpr int beq2 = 1;
    constexpr int beq8 = 7;
    for (int band = beq2; band < bandRowCount; ++band) {
        // The model runs again for each band, because the code just stored for one band changes
        // the response by which the next is judged.
        const float *out = run(speechLevel);
        fitBand(r, band, excessOf(band, out, target), band == beq8 ? 19 : 20);
        // BEQ1 follows one code below BEQ2, but not below 0. It is set at once so that the runs
        // for the later bands include it.
        if (band == beq2)
            r.BEQ1_gain[fitted] = static_cast<int16_t>(std::max(r.BEQ2_gain[fitted] - 1, 0));
    }
}

void applyMatrixGainCeiling(Params &r, int16_t ceiling)
{
    if (r.matrix_gain[fitted] >= ceiling)
        return;
    // Each band takes half of the matrix gain's raise, up to code 20. Going from 11 to 20 gives 9
    // / 2 = 4, so a band at 10 becomes 14 and one at 17 stops at 20.
    const int half = (ceiling - r.matrix_gain[fitted]) / 2;
    for (int b = 0; b < bandRowCount; ++b) {
        int16_t &band = (r.*bandRows<Params>[b])[fitted];
        band = static_cast<int16_t>(std::min(band + half, int { maxBand }));
    }
    r.matrix_gain[fitted] = ceiling;
}

} // namespace

void fitProgramZero(EarState &ear)
{
    Params &r = ear.params;
    const Velion6_Target &target = ear.target;
    ear.activeProgram = fitted;
    const int16_t keptVcEnable = ear.config.VC_Enable;
    const int16_t keptVcPosition = r.VcPosition;
    // The model runs are made with the volume control on, at the reserve position if the ear had
    // it enabled and at 0 otherwise.
    ear.config.VC_Enable = 1;
    r.VcPosition = keptVcEnable != 0 ? reservePosition(ear.config, target.ResGain) : 0;

    std::array<int16_t, channelRowCount> keptExpTk {};
    for (int k = 0; k < channelRowCount; ++k)
        keptExpTk[k] = (r.*expTkRows<Params>[k])[fitted];
    neutralStart(r);

    // The limits are read while the record is still neutral; a fitted matrix gain would already
    // have changed the response.
    const std::array<int16_t, channelRowCount> limits = fitOutputLimits(target);
    fitMatrixGain(r, target);
    fitCompressionRatios(r, target, state().paramsMode != modeHighLowGain);
    fitBandGains(r, target);
    applyMatrixGainCeiling(r, ear.gainCeiling);

    // Restoring has to wait until the last model run is done, and the MPO codes are stored only
    // now for the same reason.
    ear.config.VC_Enable = keptVcEnable;
    r.VcPosition = keptVcPosition;
    for (int k = 0; k < channelRowCount; ++k) {
        (r.*mpoRows<Params>[k])[fitted] = limits[k];
        (r.*expTkRows<Params>[k])[fitted] = keptExpTk[k];
    }
}

} // namespace velion6
