#include "drivers/velion4/velion4model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "drivers/common/modelsteps.h"
#include "drivers/common/responsetables.h"
#include "drivers/velion4/velion4state.h"

using namespace drivercommon;

namespace velion4
{

namespace
{

constexpr float pi = 3.14159f;
constexpr float soundSpeed = 342.0f;
constexpr float micReferenceDb = 74.0f;
constexpr float channelReferenceUv = 17952.0f;
constexpr float outputReferenceDb = 58.0f;
constexpr float receiverReferenceUv = 32000.0f;
constexpr float receiverOffsetDb = 21.0f;
constexpr float lowestFrequency = 198.425f;
constexpr int16_t directionalInput = 4;
constexpr int16_t initialisedPlatform = 8;
constexpr int16_t maxTrimmerPosition = 6;

constexpr std::array<int16_t, stepRows> lowCutHz = { 200, 500, 750, 1000, 1500, 2000, 3000 };
constexpr std::array<int16_t, stepRows> mpoAttenuationDb = { 0, -4, -8, -12, -16, -20, -24 };
constexpr std::array<float, 8> dirSpacingM
    = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
constexpr std::array<float, 4> analogVcStepDb = { 1.5625f, 1.25f, 0.9375f, 0.625f };
constexpr float lastAnalogVcStepDb = 0.3125f;

// Channel c covers the points from channelFirst[c] to channelFirst[c + 1] - 1.
constexpr std::array<int, channelCount + 1> channelFirst = { 0, 24, 39, 52, frPointCount };

// The band skirts of points 0 to 32: two bands added as amplitudes, or one.
struct SkirtPoint {
    int8_t firstBand; // 1-based
    float firstShift;
    int8_t secondBand; // 0 for none
    float secondShift;
};

// clang-format off
constexpr SkirtPoint skirtPoints[] = {
    {1, -2, 2, -13},     {1, -3, 2, -11},    {1, -4, 2, -9},     {1, -5, 2, -7},   {1, -6, 2, -6},
    {1, -7, 2, -5},      {1, -8, 2, -4},     {1, -10, 2, -3},    {1, -12, 2, -2},  {1, -14, 2, -1},
    {1, -17, 2, -0.75f}, {1, -20, 2, 0},     {2, 0, 0, 0},       {2, 0, 0, 0},     {2, 0, 0, 0},
    {2, 0, 0, 0},        {2, 0, 0, 0},       {2, 0, 0, 0},       {2, 0, 0, 0},     {2, 0, 0, 0},
    {2, -0.5f, 3, -20},  {2, -1, 3, -16.5f}, {2, -3, 3, -12.5f}, {2, -5, 3, -5},   {2, -10, 3, -3},
    {2, -20, 3, -1.25f}, {3, 0.25f, 0, 0},   {3, 0, 0, 0},       {3, 0, 0, 0},     {3, -0.25f, 4, -20},
    {3, -1.75f, 4, -14}, {3, -7, 4, -6},     {3, -20, 4, 0},
};
// clang-format on

// Points 33 to 64: one band, or the mean of two neighbours (second band not 0).
struct BandPoint {
    int8_t band;
    int8_t secondBand;
};

constexpr BandPoint bandPoints[] = {
    { 4, 0 },
    { 4, 0 },
    { 4, 0 },
    { 4, 0 },
    { 4, 0 },
    { 4, 5 },
    { 5, 0 },
    { 5, 0 },
    { 5, 0 },
    { 5, 6 },
    { 6, 0 },
    { 6, 0 },
    { 6, 7 },
    { 7, 0 },
    { 7, 0 },
    { 7, 8 },
    { 8, 0 },
    { 8, 0 },
    { 8, 0 },
    { 9, 0 },
    { 9, 0 },
    { 9, 0 },
    { 9, 0 },
    { 10, 0 },
    { 10, 0 },
    { 10, 0 },
    { 11, 0 },
    { 11, 0 },
    { 11, 0 },
    { 12, 0 },
    { 12, 0 },
    { 12, 0 },
};
static_assert(
    std::size(skirtPoints) + std::size(bandPoints) == frPointCount, "every point has its bands");

// What the model takes of the active program and the configuration.
struct ModelValues {
    std::array<int16_t, bandCount> bandGainDb {};
    std::array<float, channelCount> ratio {};
    int16_t tk = 0;
    int16_t lowCutHz = 0;
    int16_t highCutRow = 0;
    int16_t mpoDb = 0;
    float preampDb = 0;
    float matrixDb = 0;
    float volumeDb = 0;
    int16_t inputMux = 0;
    float spacing = 0;
    float extraDelay = 0;
};

int16_t trimmerPosition(const Velion4_Config &config, int16_t trimmer, int16_t max)
{
    int16_t position = 0;
    int16_t direction = 0;
    if (trimmer == 1) {
        position = config.T1_POS;
        direction = config.T1_DIR;
    } else if (trimmer == 2) {
        position = config.T2_POS;
        direction = config.T2_DIR;
    }
    return direction > 0 ? static_cast<int16_t>(max - position) : position;
}

// A step field of three bits read from an instrument can hold 7, one past the
// tables of seven rows; such a step is held to the last row.
int16_t heldStep(int16_t step)
{
    return std::min(std::max(step, int16_t { 0 }), static_cast<int16_t>(stepRows - 1));
}

// The program's own index, or the trimmer's when the parameter is mapped to one.
// An instrument reports trimmer positions of up to 255, which the tables do not
// reach.
int16_t mappedIndex(const Velion4_Config &config, int16_t map, int16_t own)
{
    if (map <= 0)
        return heldStep(own);
    const int16_t position = trimmerPosition(config, map, maxTrimmerPosition);
    return std::min(std::max(position, int16_t { 0 }), maxTrimmerPosition);
}

float analogVcStep(int16_t range)
{
    return range >= 0 && range < static_cast<int16_t>(analogVcStepDb.size()) ? analogVcStepDb[range]
                                                                             : lastAnalogVcStepDb;
}

// Selector 2 and 3 take the second preamplifier; selector 6 selects none and so
// has no preamplifier gain.
float preampGain(int16_t inputMux, int16_t gain0, int16_t gain1)
{
    switch (inputMux) {
    case 0:
    case 1:
    case 4:
    case 5:
        return preampGainDb[gain0];
    case 2:
    case 3:
        return preampGainDb[gain1];
    default:
        return 0;
    }
}

float volumeOffset(const Velion4_Config &c)
{
    if (c.VC_Enable != 1)
        return 0;
    if (c.VC_Mode == 1 || c.VC_Mode == 2)
        return static_cast<int16_t>(-((c.VC_DigitalStepSize + 1) * c.VC_Pos));
    return -(analogVcStep(c.VC_AnalogRange) * c.VC_Pos);
}

ModelValues deriveModelValues(const EarState &ear)
{
    const Velion4_Config &c = ear.config;
    const Velion4_Params &p = ear.params;
    const int a = ear.activeProgram;
    ModelValues v;
    v.highCutRow = mappedIndex(c, c.MAP_HC, p.High_Cut[a]);
    v.lowCutHz = lowCutHz[mappedIndex(c, c.MAP_LC, p.Low_Cut[a])];
    v.mpoDb = mpoAttenuationDb[mappedIndex(c, c.MAP_MPO, p.MPO_level[a])];
    v.tk = static_cast<int16_t>(45 + 5 * mappedIndex(c, c.MAP_TK, p.threshold[a]));
    v.spacing = dirSpacingM[c.Dir_Spacing];
    v.inputMux = p.input_mux[a];
    v.extraDelay = v.inputMux == directionalInput ? v.spacing / soundSpeed / 3.0f : 0;
    v.preampDb = preampGain(v.inputMux, p.preamp_gain0[a], p.preamp_gain1[a]);
    const int16_t ratios[] = { p.C1_ratio[a], p.C2_ratio[a], p.C3_ratio[a], p.C4_ratio[a] };
    for (int ch = 0; ch < channelCount; ++ch)
        v.ratio[ch] = compressionRatio[heldStep(ratios[ch])];
    v.matrixDb = -p.matrix_gain[a];
    v.volumeDb = volumeOffset(c);
    const int16_t *bands[]
        = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
              p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
    for (int b = 0; b < bandCount; ++b)
        v.bandGainDb[b] = static_cast<int16_t>(-30 + 2 * bands[b][a]);
    return v;
}

// The bands' gains in dB after compression and the high cut.
std::array<float, bandCount> bandGains(
    const ModelValues &v, const std::array<float, channelCount> &r)
{
    // Bands 1 and 2 follow channel 1, 3 and 4 channel 2, 5 to 8 channel 3, the rest channel 4.
    static const int channelOfBand[bandCount] = { 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3 };
    std::array<float, bandCount> g {};
    for (int b = 0; b < bandCount; ++b)
        g[b] = v.bandGainDb[b] + r[channelOfBand[b]] + highCutTable[v.highCutRow][b];
    g[0] -= 12;
    return g;
}

float amplitudeSum(float a, float b)
{
    return 20 * std::log10(std::pow(10.0f, a / 20) + std::pow(10.0f, b / 20));
}

std::array<float, frPointCount> gainCurve(const std::array<float, bandCount> &g)
{
    std::array<float, frPointCount> q {};
    int k = 0;
    for (const SkirtPoint &s : skirtPoints) {
        const float a = g[s.firstBand - 1] + s.firstShift;
        q[k++] = s.secondBand ? amplitudeSum(a, g[s.secondBand - 1] + s.secondShift) : a;
    }
    for (const BandPoint &b : bandPoints)
        q[k++] = b.secondBand ? (g[b.band - 1] + g[b.secondBand - 1]) / 2 : g[b.band - 1];
    return q;
}

void smooth(float *fr)
{
    for (int k = 1; k < frPointCount - 1; ++k)
        fr[k] = (1.0561f * fr[k - 1] + fr[k] + 0.9439f * fr[k + 1]) / 3;
}

} // namespace

void initModelState()
{
    for (EarState &e : state().ears) {
        Velion4_Params &p = e.params;
        const Velion4_Params kept = p;
        auto *row = reinterpret_cast<int16_t(*)[programCount]>(&p);
        for (size_t r = 0; r < sizeof p / sizeof p.BEQ1_gain; ++r)
            std::fill(row[r], row[r] + programCount, 0);
        for (int16_t *bands :
            { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
                p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain })
            std::fill(bands, bands + programCount, 12);
        std::fill(std::begin(p.threshold), std::end(p.threshold), 6);
        std::fill(std::begin(p.matrix_gain), std::end(p.matrix_gain), 15);
        std::fill(std::begin(p.MPO_level), std::end(p.MPO_level), 1);
        std::fill(std::begin(p.input_mux), std::end(p.input_mux), 1);
        std::fill(std::begin(p.preamp_gain0), std::end(p.preamp_gain0), 4);
        std::fill(std::begin(p.preamp_gain1), std::end(p.preamp_gain1), 4);
        std::copy(
            std::begin(kept.Expansion_Enable), std::end(kept.Expansion_Enable), p.Expansion_Enable);
        e.gainCeiling = 0;
        e.saturation = defaultSaturation;
        e.config = Velion4_Config {};
        e.platformId = initialisedPlatform;
        e.rec = defaultReceiver();
        e.mic = defaultMicrophone();
    }
}

void computeFrArray(int16_t inputLevel)
{
    const EarState &ear = state().currentEar();
    const ModelValues v = deriveModelValues(ear);
    const float wc = 2 * pi * v.lowCutHz;
    std::array<float, frPointCount> afterLowCut {};
    std::array<float, channelCount> sums {};
    float f = lowestFrequency;
    int channel = 0;
    for (int k = 0; k < frPointCount; ++k, f *= std::pow(2.0f, 1.0f / 12)) {
        float m = ear.mic.element[k];
        if (v.inputMux == directionalInput)
            m += 20 * std::log10(f * 6.283f * (v.spacing / soundSpeed + v.extraDelay));
        const float u = std::pow(10.0f, (m - micReferenceDb + inputLevel) / 20) * 1000000.0f;
        const float a = u * std::pow(10.0f, v.preampDb / 20);
        const float w = 2 * pi * f;
        afterLowCut[k] = a * w * w / std::sqrt(w * w * w * w + wc * wc * wc * wc);
        while (k >= channelFirst[channel + 1])
            ++channel;
        // Every point counts a millionth in the channels it does not belong to.
        for (int ch = 0; ch < channelCount; ++ch)
            sums[ch] += afterLowCut[k] * (ch == channel ? 1.0f : foreignChannelWeight);
    }
    std::array<float, channelCount> r {};
    for (int ch = 0; ch < channelCount; ++ch) {
        const float level = 20 * std::log10(sums[ch] / channelReferenceUv) + 45 - v.tk;
        r[ch] = level > 0 ? -(1 - 1 / v.ratio[ch]) * level : 0;
    }
    const std::array<float, frPointCount> q = gainCurve(bandGains(v, r));
    const float limit = ear.saturation * std::pow(10.0f, v.mpoDb / 20.0f);
    float *fr = state().output.element;
    for (int k = 0; k < frPointCount; ++k) {
        const float out = std::pow(10.0f, (v.matrixDb + outputReferenceDb + v.volumeDb + q[k]) / 20)
            * afterLowCut[k];
        fr[k] = 20 * std::log10(std::min(out, limit) / receiverReferenceUv) + ear.rec.element[k]
            - receiverOffsetDb;
    }
    smooth(fr);
}

} // namespace velion4
