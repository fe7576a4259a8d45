/*
 * Computes the frequency response of an ear's instrument from its chip steps. Compute_response
 * first turns the steps into physical settings, then runs the signal path: the input stage yields
 * a drive for each point and a sum for each channel, the sums give compression gains, these join
 * the equaliser in band gains and a curve over the points, and the output stage applies curve,
 * limiter and receiver. The smoothed result stays in FR_result, where resultTenths reads it. The
 * response and weight tables must be filled before a run, by loadDefaults or the setters.
 */
#include "drivers/common/responsemodel.h"

#include "chipcore/fitnumbers.h"
#include "drivers/common/responsetables.h"

#include <algorithm>
#include <cmath>

namespace drivercommon
{

namespace
{

constexpr float pi = 3.14159f;
// The points lie a twelfth of an octave apart from here, so point 12 is at twice this frequency,
// about 396.85 Hz.
constexpr float firstFrequency = 198.425f;
constexpr float receiverReference = 32000.0f;
constexpr int skirtPoints = 33;

// The points above the skirts follow one band, or the mean of two neighbours
// (1-based bands).
struct HighPoint {
    int band;
    int neighbour;
};
// bandCurve subtracts 1 from both numbers, so a row left out, which would be filled with zeros,
// would make it read before the first band.
constexpr HighPoint highPoints[frPointCount - skirtPoints] = {
    { 4, 4 },
    { 4, 4 },
    { 4, 4 },
    { 4, 4 },
    { 4, 4 },
    { 4, 5 },
    { 5, 5 },
    { 5, 5 },
    { 5, 5 },
    { 5, 6 },
    { 6, 6 },
    { 6, 6 },
    { 6, 7 },
    { 7, 7 },
    { 7, 7 },
    { 7, 8 },
    { 8, 8 },
    { 8, 8 },
    { 8, 8 },
    { 9, 9 },
    { 9, 9 },
    { 9, 9 },
    { 9, 9 },
    { 10, 10 },
    { 10, 10 },
    { 10, 10 },
    { 11, 11 },
    { 11, 11 },
    { 11, 11 },
    { 12, 12 },
    { 12, 12 },
    { 12, 12 },
};

// Bands 1 to 4 reach the low points through their skirts.
const Skirt *const lowBandSkirts[] = { &skirt1, &skirt2, &skirt3, &skirt4 };

// The channel (0-based) that compresses each band.
constexpr int bandChannel[bandCount] = { 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3 };

template <typename T, std::size_t N> T fromTable(const std::array<T, N> &table, int16_t step)
{
    return table[fitnumbers::tableIndex(step, static_cast<int>(N))];
}

} // namespace

ResponseModel::ResponseModel(const ModelFamily &family)
    : family_(family)
{
}

// A channel weighs the points from its own start up to, but not including, the next channel's
// start with 1 and the others with foreignChannelWeight, so channelStart needs one entry more than
// there are channels.
void ResponseModel::loadDefaults()
{
    for (int c = 0; c < channelCount; ++c) {
        for (int i = 0; i < frPointCount; ++i) {
            const bool own = i >= channelStart[c] && i < channelStart[c + 1];
            Channel_weights[c][i] = own ? 1.0f : foreignChannelWeight;
        }
    }
    for (FrResponse &rec : Rec_response) {
        for (int i = 0; i < frPointCount; ++i)
            rec[i] = defaultRecResponse[i] + defaultRecOffsetDb;
    }
    Mic_response.fill(defaultMicResponse);
    HighCut_table = highCutTable;
}

// ear is used as an index unchecked, and values must hold frPointCount entries; the same goes for
// the other three setters.
void ResponseModel::setMicResponse(int ear, const float *values)
{
    std::copy(values, values + frPointCount, Mic_response[ear].begin());
}

void ResponseModel::setMicResponseTenths(int ear, const int16_t *tenths)
{
    for (int i = 0; i < frPointCount; ++i)
        Mic_response[ear][i] = static_cast<float>(tenths[i] / 10.0);
}

void ResponseModel::setRecResponse(int ear, const float *values)
{
    std::copy(values, values + frPointCount, Rec_response[ear].begin());
}

void ResponseModel::setRecResponseTenths(int ear, const int16_t *tenths)
{
    for (int i = 0; i < frPointCount; ++i)
        Rec_response[ear][i] = static_cast<float>(tenths[i] / 10.0);
}

void ResponseModel::resultTenths(int16_t *out) const
{
    for (int i = 0; i < frPointCount; ++i)
        out[i] = fitnumbers::truncToInt16(static_cast<double>(FR_result[i]) * 10.0);
}

// Writes into settings_, which lasts from run to run. The high-cut and notch settings stay table
// rows, because bandGains looks up a value for each band in them; the others become the quantities
// the stages calculate with.
void ResponseModel::Update_model_settings(const ModelSteps &steps)
{
    ModelSettings &s = settings_;
    s.LowCut_Hz = fromTable(family_.lowCutHz, steps.lowCut);
    s.HighCut_step = static_cast<int16_t>(fitnumbers::tableIndex(steps.highCut, stepRows));
    // Inputs 2 and 3 go through the second preamplifier; an input the chip does not
    // have leaves the gain of the previous run.
    switch (steps.inputMux) {
    case 0:
    case 1:
    case 4:
    case 5:
        s.Preamp_dB = fromTable(preampGainDb, steps.preampGain0);
        break;
    case 2:
    case 3:
        s.Preamp_dB = fromTable(preampGainDb, steps.preampGain1);
        break;
    default:
        break;
    }
    // Threshold step 3 gives a knee of 60 dB.
    s.Knee_dB = static_cast<int16_t>(45 + 5 * steps.threshold);
    if (steps.channelRatios) {
        for (int c = 0; c < channelCount; ++c)
            s.CR[c] = fromTable(compressionRatio, steps.cr[c]);
    } else {
        // Without separate ratios the two lower channels share crl and the two upper ones crh.
        s.CR[0] = s.CR[1] = fromTable(compressionRatio, steps.crl);
        s.CR[2] = s.CR[3] = fromTable(compressionRatio, steps.crh);
    }
    s.Matrix_dB = -static_cast<float>(steps.matrixGain);
    // The volume control counts under map 1 alone; position 4 with steps of 1.5 dB then gives -6
    // dB.
    s.VC_dB = steps.vcMap == 1 ? -static_cast<float>(steps.vcPos) * steps.vcStepDb : 0.0f;
    // Equaliser steps are 2 dB wide: step 0 is -30 dB and step 15 is 0 dB.
    for (int k = 0; k < bandCount; ++k)
        s.BEQ_dB[k] = static_cast<int16_t>(2 * steps.beq[k] - 30);
    s.MPO_dB = static_cast<int16_t>(-steps.mpoStepDb * steps.mpoLevel);
    s.Knee_offset_dB = steps.kneeOffsetDb;
    s.Saturation = steps.saturation;
    s.FBNotch_step = static_cast<int16_t>(fitnumbers::tableIndex(steps.fbNotch, stepRows));
}

void ResponseModel::Compute_response(int ear, const ModelSteps &steps, int16_t inputLevel)
{
    // The settings must come first, since every stage before the smoothing reads them. sums starts
    // at zero because inputStage adds to it.
    Update_model_settings(steps);
    FrResponse drive;
    ChannelValues sums {};
    inputStage(ear, inputLevel, drive, sums);
    outputStage(ear, drive, bandCurve(bandGains(compressionGains(sums))));
    smooth();
}

// Microphone and preamplifier, then the low-cut high-pass; the drive of every
// point also feeds the compression channels.
void ResponseModel::inputStage(
    int ear, int16_t inputLevel, FrResponse &drive, ChannelValues &sums) const
{
    const float corner = static_cast<float>(2 * settings_.LowCut_Hz) * pi;
    const float corner4 = std::pow(corner, 4.0f);
    const float preamp = static_cast<float>(std::pow(10.0, settings_.Preamp_dB / 20.0));
    const float ratio = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    const float level = inputLevel;
    float f = firstFrequency;
    for (int i = 0; i < frPointCount; ++i) {
        const float omega = pi * 2.0f * f;
        // At an input level of 74 the microphone response counts unchanged. The factor of a
        // million brings the drive to the scale of Saturation, against which outputStage limits
        // it.
        const float input
            = std::pow(10.0f, (Mic_response[ear][i] - 74.0f + level) / 20.0f) * 1000000.0f * preamp;
        // A second-order high-pass: at the corner the factor is 1 / sqrt(2), about -3 dB, and an
        // octave below it 1 / sqrt(17), about -12 dB.
        drive[i] = input * std::pow(omega, 2.0f) / std::sqrt(std::pow(omega, 4.0f) + corner4);
        for (int c = 0; c < channelCount; ++c)
            sums[c] = sums[c] + drive[i] * Channel_weights[c][i];
        f = f * ratio;
    }
}

ResponseModel::ChannelValues ResponseModel::compressionGains(const ChannelValues &sums) const
{
    // Channels at or below their knee keep a gain of 0. Above it, a level of 12 dB at a ratio of 2
    // gives -12 x (1 - 1/2) = -6 dB, and a ratio of 1 gives no compression. Raising the knee by 5
    // dB lowers the level by 5 dB.
    ChannelValues gains {};
    for (int c = 0; c < channelCount; ++c) {
        const int knee = settings_.Knee_dB + settings_.Knee_offset_dB[c];
        const float kneeShift = static_cast<float>(family_.kneeBaseDb - knee);
        const float level = 20.0f * std::log10(sums[c] / family_.channelReference) + kneeShift;
        if (level > 0.0f)
            gains[c] = -level * (1.0f - 1.0f / settings_.CR[c]);
    }
    return gains;
}

ResponseModel::BandValues ResponseModel::bandGains(const ChannelValues &compression) const
{
    BandValues bands;
    for (int k = 0; k < bandCount; ++k) {
        const int eq = k == 0 ? settings_.BEQ_dB[k] + family_.band1OffsetDb : settings_.BEQ_dB[k];
        // All the terms are in dB, so adding them multiplies the gains.
        bands[k] = static_cast<float>(eq) + compression[bandChannel[k]]
            + HighCut_table[settings_.HighCut_step][k] + fbNotchTable[settings_.FBNotch_step][k];
    }
    return bands;
}

// The gain in dB that the equaliser gives every point.
FrResponse ResponseModel::bandCurve(const BandValues &bands)
{
    FrResponse q;
    for (int i = 0; i < skirtPoints; ++i) {
        // The skirts that reach a point add as amplitudes, not in dB: two equal ones give about 6
        // dB more than one. At least one must cover each low point, or the logarithm of 0 makes it
        // minus infinity.
        float sum = 0.0f;
        for (int b = 0; b < 4; ++b) {
            const Skirt &skirt = *lowBandSkirts[b];
            if (i >= skirt.first && i < skirt.first + skirt.count)
                sum = sum + std::pow(10.0f, (bands[b] + skirt.values[i - skirt.first]) / 20.0f);
        }
        q[i] = 20.0f * std::log10(sum);
    }
    for (int i = skirtPoints; i < frPointCount; ++i) {
        const HighPoint &p = highPoints[i - skirtPoints];
        const float x = bands[p.band - 1];
        // Halfway between the two bands in dB: 6 and 10 give 6 - (6 - 10) / 2 = 8.
        q[i] = p.band == p.neighbour ? x : x - (x - bands[p.neighbour - 1]) / 2.0f;
    }
    return q;
}

// Matrix gain, volume control and equaliser, the output limiter, the receiver.
void ResponseModel::outputStage(int ear, const FrResponse &drive, const FrResponse &curve)
{
    // MPO_dB lowers the limit from the saturation: -20 dB leaves a tenth of it.
    const float limit
        = static_cast<float>(std::pow(10.0, settings_.MPO_dB / 20.0)) * settings_.Saturation;
    for (int i = 0; i < frPointCount; ++i) {
        float a
            = std::pow(10.0f, (settings_.Matrix_dB + 58.0f + settings_.VC_dB + curve[i]) / 20.0f)
            * drive[i];
        // Each point is clipped by itself, before the receiver response is added, so the result
        // can still differ from point to point in full limiting.
        if (limit < a)
            a = limit;
        const float db = static_cast<float>(std::log10(static_cast<double>(a / receiverReference)));
        FR_result[i] = 20.0f * db + Rec_response[ear][i] - 21.0f;
    }
}

// In place and upward: every point is smoothed with its already smoothed lower
// neighbour; the two ends stay.
void ResponseModel::smooth()
{
    // The weights add up to 3, so a flat response stays flat. The loop must run upward, as each
    // step uses the value just written below it.
    for (int i = 1; i < frPointCount - 1; ++i)
        FR_result[i]
            = (1.0561f * FR_result[i - 1] + FR_result[i] + 0.9439f * FR_result[i + 1]) / 3.0f;
}

} // namespace drivercommon
