/*
 * Computes the output response of the active program on a grid of twelve points per octave. Each
 * call turns the stored settings into gains and table rows, filters the input and sums it per
 * channel, derives compressed band gains from the sums, spreads them over the grid as a curve,
 * then applies the overall gain, the output limit and the receiver, and smooths the result. The
 * microphone and receiver responses must be set before the first computation, and the target
 * before a fit. The fit works on this object's own maps and calls the same computation for its
 * trials.
 */
#include "chipcore/halcyra/halcyramodeller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chipcore/halcyra/halcyraautofit.h"
#include "chipcore/shared/fourchanneltables.h"

namespace
{

constexpr int bandCount = HalcyraModeller::bandCount;
constexpr int channelCount = HalcyraModeller::channelCount;
constexpr int tableRows = HalcyraModeller::tableRows;

constexpr std::array<int16_t, 7> lowCutTable = { 100, 500, 750, 1000, 1500, 2000, 3000 };
constexpr int16_t beqMaximum = 15;

// Weight of a point in a channel other than its own.
constexpr float foreignWeight = 1e-6f;

// A point of the low-frequency curve: one or two band gains (1-based bands, 0 for
// none) shaped by fixed offsets in dB.
struct LowTerm {
    int bandA;
    float offsetA;
    int bandB;
    float offsetB;
};
constexpr int lowPointCount = 33;
constexpr std::array<LowTerm, lowPointCount> lowCurve = { {
    { 1, -2, 2, -13 },
    { 1, -3, 2, -11 },
    { 1, -4, 2, -9 },
    { 1, -5, 2, -7 },
    { 1, -6, 2, -6 },
    { 1, -7, 2, -5 },
    { 1, -8, 2, -3.75f },
    { 1, -10, 2, -3 },
    { 1, -12, 2, -2.25f },
    { 1, -14, 2, -1.5f },
    { 1, -17, 2, -0.75f },
    { 1, -20, 2, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 0, 0 },
    { 2, 0, 3, -20 },
    { 2, -2, 3, -17 },
    { 2, -4, 3, -14 },
    { 2, -6, 3, -6 },
    { 2, -10, 3, -3 },
    { 2, -20, 3, -1.5f },
    { 3, 0, 0, 0 },
    { 3, 0, 0, 0 },
    { 3, 0, 0, 0 },
    { 3, 0, 4, -20 },
    { 3, -1.5f, 4, -14 },
    { 3, -6, 4, -6 },
    { 3, -20, 4, 0 },
} };

// A point of the high-frequency curve: G_a - (G_a - G_b) x factor (1-based bands).
struct HighTerm {
    // Factor 0 gives band A's gain alone and 0.5 the mean of both: gains of -10 and -4 dB give -10
    // - (-6 x 0.5) = -7 dB.
    int bandA;
    int bandB;
    float factor;
};
constexpr std::array<HighTerm, frPointCount - lowPointCount> highCurve = { {
    { 4, 4, 0 },
    { 4, 4, 0 },
    { 4, 4, 0 },
    { 4, 4, 0 },
    { 4, 4, 0 },
    { 4, 5, 0.5f },
    { 5, 5, 0 },
    { 5, 5, 0 },
    { 5, 5, 0 },
    { 5, 6, 0.5f },
    { 6, 6, 0 },
    { 6, 6, 0 },
    { 6, 7, 0.5f },
    { 7, 7, 0 },
    { 7, 7, 0 },
    { 7, 8, 0.5f },
    { 8, 8, 0 },
    { 8, 8, 0 },
    { 8, 9, 0 },
    { 9, 9, 0 },
    { 9, 9, 0 },
    { 9, 9, 0 },
    { 9, 10, 0 },
    { 10, 10, 0 },
    { 10, 10, 0 },
    { 10, 11, 0 },
    { 11, 11, 0 },
    { 11, 11, 0 },
    { 11, 12, 0 },
    { 12, 12, 0 },
    { 12, 12, 0 },
    { 12, 12, 0 },
} };

// A tabled parameter outside its table (3-bit fields read from an instrument can
// hold 7) takes the nearest entry.
template <typename T, std::size_t N> T fromTable(const std::array<T, N> &table, int32_t value)
{
    return table[static_cast<std::size_t>(std::clamp<int32_t>(value, 0, N - 1))];
}

int16_t tableRow(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, 0, tableRows - 1));
}

// dB per volume-control step, by VC_Range.
double vcStep(int32_t range)
{
    // The steps are negative, so a higher position lowers the gain: 32 steps take off 50, 40, 30,
    // 20 or 10 dB for ranges 0 to 4. A range outside these uses the smallest step.
    switch (range) {
    case 0:
        return -1.5625;
    case 1:
        return -1.25;
    case 2:
        return -0.9375;
    case 3:
        return -0.625;
    default:
        return -0.3125;
    }
}

// A channel owns the points from its start up to, but not including, the next channel's start, so
// the table needs one entry more than there are channels.
float channelWeight(int channel, int point)
{
    const bool own = point >= fourchannel::channelStart[channel]
        && point < fourchannel::channelStart[channel + 1];
    return own ? 1.0f : foreignWeight;
}

} // namespace

HalcyraModeller::HalcyraModeller() = default;

void HalcyraModeller::setTarget(const Halcyra_Target &target)
{
    target_ = target;
}

// Both responses are in dB and are read at every grid point, so each must hold frPointCount
// values.
void HalcyraModeller::setInputs(const float *micResponse, const float *recResponse,
    int32_t activeProgram, float, int32_t platformId)
{
    // The output limit is the chip's own; the receiver saturation is not modelled.
    inputResponse_ = micResponse;
    recResponse_ = recResponse;
    activeProgram_ = static_cast<int16_t>(activeProgram);
    platformId_ = static_cast<int16_t>(platformId);
}

// Runs at the start of every computation, which is how a setting changed in the maps reaches the
// next response.
void HalcyraModeller::loadModelParameters()
{
    ParamsMap &program = programs_[activeProgram_];
    lowCutFrequency_ = fromTable(lowCutTable, program["Low_Cut"]);
    highCutRow_ = tableRow(program["High_Cut"]);
    notchRow_ = tableRow(program["FB_Notch"]);
    const int16_t inputMux = static_cast<int16_t>(program["input_mux"]);
    // Inputs 2 and 3 go through the second preamplifier; an input the chip does
    // not have keeps the gain last modelled.
    if (inputMux == 0 || inputMux == 1 || inputMux == 4 || inputMux == 5)
        preampGain_ = fromTable(fourchannel::preampGainDb, program["preamp_gain0"]);
    else if (inputMux == 2 || inputMux == 3)
        preampGain_ = fromTable(fourchannel::preampGainDb, program["preamp_gain1"]);
    // Settings 0 to 6 give thresholds of 45 to 75 in steps of 5. The value is not clamped, so a
    // stored 7 gives 80.
    compressionThreshold_
        = static_cast<int16_t>(5 * (static_cast<int16_t>(program["threshold"]) + 9));
    channelRatio_[0] = channelRatio_[1] = fromTable(fourchannel::compressionRatio, program["CRL"]);
    channelRatio_[2] = channelRatio_[3] = fromTable(fourchannel::compressionRatio, program["CRH"]);
    // The setting is an attenuation: 15 means -15 dB, against the fixed 58 dB added in the output
    // stage.
    matrixGain_ = -static_cast<float>(program["matrix_gain"]);
    // Cleared first, so that a gain from an earlier computation does not linger when VC_MAP is not
    // 1.
    vcGain_ = 0.0f;
    if (config_["VC_MAP"] == 1)
        vcGain_ = static_cast<float>(vcStep(config_["VC_Range"]) * config_["VC_pos"]);
    for (int n = 0; n < bandCount; ++n) {
        const int32_t value = program["BEQ" + std::to_string(n + 1) + "_gain"];
        // Setting 15 is 0 dB, 12 is -6 dB and 0 is -30 dB.
        bandEqGain_[n] = static_cast<int16_t>(-30 + 2 * std::clamp<int32_t>(value, 0, beqMaximum));
    }
    mpoOffset_ = fromTable(fourchannel::mpoAttenuationDb, program["MPO_level"]);
}

float *HalcyraModeller::getFRArray(int32_t inputLevel)
{
    loadModelParameters();
    FrArray input;
    // The input stage adds to these sums, so they must start at zero.
    std::array<float, channelCount> sums {};
    inputStage(static_cast<int16_t>(inputLevel), input, sums);
    outputStage(input, curve(bandGains(sums)));
    smooth();
    return response_.data();
}

// Both arguments are ignored. The fit changes this modeller's maps in place, and the fitted values
// are read from them afterwards.
void HalcyraModeller::autoFit(int32_t, int32_t)
{
    HalcyraAutoFit(*this).run();
}

void HalcyraModeller::inputStage(
    int16_t inputLevel, FrArray &input, std::array<float, channelCount> &sums) const
{
    // Angular corner frequency of the low cut, to the fourth power. The filter below is a
    // second-order high-pass: at the corner it passes 1/sqrt(2) of the amplitude, about -3 dB, and
    // well below it falls by 12 dB per octave.
    const float cornerOmega = static_cast<float>(2 * lowCutFrequency_) * 3.14159f;
    const float corner4 = static_cast<float>(std::pow(static_cast<double>(cornerOmega), 4.0));
    const float step = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    const double preamp = std::pow(10.0, static_cast<double>(preampGain_) / 20.0);
    // Each point lies a twelfth of an octave above the last, so point 12 is at about 397 Hz and
    // point 64 at about 8000 Hz.
    float f = 198.425f;
    for (int i = 0; i < frPointCount; ++i) {
        const float omega = f * 6.28318f;
        // With a microphone response of 0 dB and an input level of 74 the exponent is 0, and x is
        // 1000000 before the preamplifier.
        const float exponent
            = ((inputResponse_[i] - 74.0f) + static_cast<float>(inputLevel)) / 20.0f;
        float x = static_cast<float>(std::pow(10.0, static_cast<double>(exponent)) * 1000000.0);
        x = static_cast<float>(static_cast<double>(x) * preamp);
        const float omega2 = static_cast<float>(std::pow(static_cast<double>(omega), 2.0));
        const float omega4 = static_cast<float>(std::pow(static_cast<double>(omega), 4.0));
        const float root = static_cast<float>(std::sqrt(static_cast<double>(omega4 + corner4)));
        input[i] = (x * omega2) / root;
        for (int c = 0; c < channelCount; ++c)
            sums[c] += channelWeight(c, i) * input[i];
        f *= step;
    }
}

std::array<float, bandCount> HalcyraModeller::bandGains(
    const std::array<float, channelCount> &sums) const
{
    std::array<float, channelCount> reduction {};
    for (int c = 0; c < channelCount; ++c) {
        // The channel's level above its threshold, in dB. A sum of 179520 with a threshold of 45
        // gives 20, and a ratio of 2 then takes off 10 dB. A sum of zero gives minus infinity,
        // which fails the test below and leaves the reduction at 0.
        const float level
            = 20.0f * static_cast<float>(std::log10(static_cast<double>(sums[c] / 17952.0f)))
            + static_cast<float>(45 - compressionThreshold_);
        if (level > 0.0f)
            reduction[c] = (1.0f - 1.0f / channelRatio_[c]) * (-level);
    }
    std::array<float, bandCount> gains {};
    for (int n = 0; n < bandCount; ++n) {
        // Band 1 sits 6 dB below its equaliser setting.
        const int eq = n == 0 ? bandEqGain_[n] - 6 : bandEqGain_[n];
        // Every band of a channel shares that channel's reduction; the high cut and notch tables
        // add their own dB per band.
        gains[n] = static_cast<float>(eq) + reduction[fourchannel::bandChannel[n]]
            + fourchannel::highCutDb[highCutRow_][n] + fourchannel::notchDb[notchRow_][n];
    }
    return gains;
}

FrArray HalcyraModeller::curve(const std::array<float, bandCount> &gains)
{
    FrArray d;
    for (int i = 0; i < lowPointCount; ++i) {
        const LowTerm &t = lowCurve[i];
        // The contributions add as amplitudes, not as dB: in the row with both offsets at -6, two
        // gains of 0 dB give 0.501 + 0.501, or about 0 dB.
        double sum = std::pow(10.0, static_cast<double>((t.offsetA + gains[t.bandA - 1]) / 20.0f));
        // Band 0 means no second term; without this test it would index before the first gain.
        if (t.bandB)
            sum += std::pow(10.0, static_cast<double>((t.offsetB + gains[t.bandB - 1]) / 20.0f));
        d[i] = 20.0f * static_cast<float>(std::log10(static_cast<double>(static_cast<float>(sum))));
    }
    for (int i = lowPointCount; i < frPointCount; ++i) {
        const HighTerm &t = highCurve[i - lowPointCount];
        const float a = gains[t.bandA - 1];
        d[i] = a - (a - gains[t.bandB - 1]) * t.factor;
    }
    return d;
}

void HalcyraModeller::outputStage(const FrArray &input, const FrArray &curve)
{
    // The limit clips the amplitude before the receiver response is added. At an offset of 0 dB it
    // caps a point at about 7.8 dB plus the receiver's response, before smoothing.
    const double limit = std::pow(10.0, mpoOffset_ / 20.0) * 883883.0;
    for (int i = 0; i < frPointCount; ++i) {
        const float exponent = (matrixGain_ + 58.0f + vcGain_ + curve[i]) / 20.0f;
        const float p = static_cast<float>(
            std::pow(10.0, static_cast<double>(exponent)) * static_cast<double>(input[i]));
        const float x = static_cast<double>(p) > limit ? static_cast<float>(limit) : p;
        // An amplitude of zero gives minus infinity here, which the smoothing then carries on to
        // the following points.
        response_[i] = static_cast<float>(20.0 * std::log10(static_cast<double>(x) / 32000.0)
            + static_cast<double>(recResponse_[i]) - 21.0);
    }
}

// Works in place, so the left neighbour is already smoothed when it is used: 0, 3, 0, 0 becomes 0,
// 1, 0.352, 0. The weights add up to 3, which leaves a flat response unchanged, and the two end
// points keep their values.
void HalcyraModeller::smooth()
{
    for (int i = 1; i < frPointCount - 1; ++i) {
        response_[i] = static_cast<float>(
            (static_cast<double>(response_[i - 1]) * 1.0561 + static_cast<double>(response_[i])
                + static_cast<double>(response_[i + 1]) * 0.9439)
            / 3.0);
    }
}
