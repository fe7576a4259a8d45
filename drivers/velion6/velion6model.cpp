/*
 * Predicts the output curve of the selected ear for one input level, on 65 points a twelfth of an
 * octave apart. computeFrArray turns the active program's codes into dB values, forms the signal
 * behind the microphone and preamp, and measures its level in each of six channels. Those levels
 * set the compression and expansion, which feed twelve weighted bands; their sum is amplified,
 * limited and passed through the receiver response. initModelState gives both ears their starting
 * programs and responses, so it belongs before the first computation. The weight tables are built
 * once and then shared.
 */
#include "drivers/velion6/velion6model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "drivers/velion6/velion6fields.h"
#include "drivers/velion6/velion6state.h"

namespace velion6
{

namespace
{

using Params = Velion6_Params;

// From 198.425 Hz, 64 steps of a twelfth of an octave multiply the frequency by about 40.32, so
// the last point lies at about 8000 Hz.
constexpr int pointCount = 65;
constexpr float lowestFrequency = 198.425f;
constexpr double twoPi = 6.283;
constexpr double soundSpeed = 342.0;
constexpr float micReferenceDb = 74.0f;
constexpr float channelReferenceUv = 159.6277f;
constexpr float levelOffsetDb = 30.0f;
constexpr float outputReferenceDb = 58.0f;
constexpr double receiverReferenceUv = 32000.0;
constexpr double receiverOffsetDb = 21.0;
// This is -120 dB: a band adds next to nothing outside its listed points, yet the band sum stays
// above zero for the logarithm.
constexpr float outsideWeight = 0.000001f;
constexpr int16_t noExpansionDb = 20;
constexpr int16_t maxGainCode = 20;
constexpr int16_t maxMpoCode = 15;
constexpr int16_t maxSmallCode = 7;

// Channel k covers points channelFirst[k] to channelFirst[k + 1] - 1, so the second one has points
// 24 to 37. The extra last entry closes the sixth channel.
constexpr int channelFirst[channelRowCount + 1] = { 0, 24, 38, 46, 51, 57, pointCount };
constexpr float expansionSlopes[] = { 1.25f, 1.5f, 1.75f, 2.0f };
constexpr float preampDb[] = { 0, 12, 15, 18, 21, 24, 27, 30 };
constexpr double portSpacingM[] = { 0.005, 0.006, 0.007, 0.008, 0.009, 0.010, 0.012, 0.014 };
// dB per step of the volume position, indexed by VC_AnalogRange.
constexpr float analogVcStepDb[] = { -1.5625f, -1.25f, -0.9375f, -0.625f, -0.3125f };

// One weight for the points first to last, both included.
struct ShapePoint {
    int first;
    int last;
    float weight;
};

// Each band's weights; the points not listed carry the outside weight.
const std::vector<ShapePoint> bandShapePoints[bandRowCount] = {
    { { 0, 0, 0.65f }, { 1, 1, 0.6f }, { 2, 2, 0.55f }, { 3, 3, 0.53f }, { 4, 4, 0.5f },
        { 5, 5, 0.4f }, { 6, 6, 0.3f }, { 7, 7, 0.25f }, { 8, 8, 0.2f }, { 9, 9, 0.15f },
        { 10, 10, 0.1f }, { 11, 11, 0.05f } },
    { { 0, 0, 0.3f }, { 1, 1, 0.35f }, { 2, 2, 0.4f }, { 3, 3, 0.45f }, { 4, 4, 0.53f },
        { 5, 5, 0.6f }, { 6, 6, 0.7f }, { 7, 7, 0.75f }, { 8, 8, 0.8f }, { 9, 9, 0.85f },
        { 10, 10, 0.9f }, { 11, 11, 0.95f }, { 12, 20, 1.0f }, { 21, 21, 0.95f }, { 22, 22, 0.85f },
        { 23, 23, 0.5f }, { 24, 24, 0.25f }, { 25, 25, 0.1f } },
    { { 21, 21, 0.05f }, { 22, 22, 0.15f }, { 23, 23, 0.5f }, { 24, 24, 0.75f }, { 25, 25, 0.9f },
        { 26, 30, 1.0f }, { 31, 31, 0.9f }, { 32, 32, 0.5f }, { 33, 33, 0.1f } },
    { { 31, 31, 0.1f }, { 32, 32, 0.5f }, { 33, 33, 0.9f }, { 34, 36, 1.0f }, { 37, 37, 0.9f },
        { 38, 38, 0.5f }, { 39, 39, 0.1f } },
    { { 37, 37, 0.1f }, { 38, 38, 0.5f }, { 39, 39, 0.9f }, { 40, 40, 1.0f }, { 41, 41, 0.95f },
        { 42, 42, 0.5f }, { 43, 43, 0.05f } },
    { { 41, 41, 0.05f }, { 42, 42, 0.5f }, { 43, 43, 0.95f }, { 44, 45, 1.0f }, { 46, 46, 0.5f } },
    { { 46, 46, 0.5f }, { 47, 47, 1.0f }, { 48, 48, 0.5f } },
    { { 48, 48, 0.5f }, { 49, 50, 1.0f }, { 51, 51, 0.5f } },
    { { 51, 51, 0.5f }, { 52, 54, 1.0f }, { 55, 55, 0.5f } },
    { { 55, 55, 0.5f }, { 56, 58, 1.0f } },
    { { 59, 61, 1.0f } },
    { { 62, 64, 1.0f } },
};

using Curve = std::array<float, pointCount>;

struct Tables {
    std::array<Curve, channelRowCount> windows;
    std::array<Curve, bandRowCount> shapes;
};

// Built on the first call and constant afterwards; the language makes the initialization of a
// local static run once even with several threads.
const Tables &tables()
{
    static const Tables built = [] {
        Tables t;
        for (int k = 0; k < channelRowCount; ++k) {
            t.windows[k].fill(outsideWeight);
            std::fill(t.windows[k].begin() + channelFirst[k],
                t.windows[k].begin() + channelFirst[k + 1], 1.0f);
        }
        for (int b = 0; b < bandRowCount; ++b) {
            t.shapes[b].fill(outsideWeight);
            for (const ShapePoint &s : bandShapePoints[b])
                std::fill(
                    t.shapes[b].begin() + s.first, t.shapes[b].begin() + s.last + 1, s.weight);
        }
        return t;
    }();
    return built;
}

// Holds a code to 0 to high, so that it can index a table of high + 1 entries.
int clamped(int code, int high)
{
    return std::min(std::max(code, 0), high);
}

// What the model takes of the active program and the configuration.
struct ModelValues {
    std::array<float, bandRowCount> bandGainDb {};
    // 0 to -20 dB; codes above 10 count as 0 dB.
    std::array<float, channelRowCount> channelGainDb {};
    // Relative to the ear's saturation, from +1 dB for code 0 through 0 dB for code 1 down to -28
    // dB for code 15.
    std::array<float, channelRowCount> limitDb {};
    std::array<float, channelRowCount> compressionDb {};
    std::array<float, channelRowCount> expansionDb {};
    std::array<float, channelRowCount> ratio {};
    float expansionSlope = 0;
    float matrixDb = 0;
    float preampDb = 0;
    bool directional = false;
    double spacingM = 0;
    double delayS = 0;
    float vcDb = 0;
};

// The volume control's contribution, 0 dB when it is disabled. In modes 1 and 2 a step is
// VC_DigitalStepSize + 1 dB, so size 1 at position 3 gives -6 dB. Otherwise the analog table
// applies: range 2 at position 4 gives -3.75 dB, and a range outside 0 to 4 is taken as 4.
float volumeDb(const Velion6_Config &config, int16_t position)
{
    if (config.VC_Enable == 0)
        return 0;
    if (config.VC_Mode == 1 || config.VC_Mode == 2)
        return -static_cast<float>(config.VC_DigitalStepSize + 1) * position;
    const int range
        = config.VC_AnalogRange >= 0 && config.VC_AnalogRange <= 4 ? config.VC_AnalogRange : 4;
    return static_cast<float>(position) * analogVcStepDb[range];
}

// Codes read from the instrument's wider fields are held to the model's tables.
ModelValues deriveModelValues(const EarState &ear, int p)
{
    const Params &r = ear.params;
    ModelValues v;
    for (int b = 0; b < bandRowCount; ++b)
        v.bandGainDb[b]
            = static_cast<float>(-40 + 2 * clamped((r.*bandRows<Params>[b])[p], maxGainCode));
    for (int k = 0; k < channelRowCount; ++k) {
        const int gain = clamped((r.*gainRows<Params>[k])[p], maxGainCode);
        v.channelGainDb[k] = gain <= 10 ? static_cast<float>(-2 * gain) : 0.0f;
        const int mpo = clamped((r.*mpoRows<Params>[k])[p], maxMpoCode);
        v.limitDb[k] = mpo == 0 ? 1.0f : static_cast<float>(-2 * (mpo - 1));
        v.compressionDb[k] = static_cast<float>(34 + 2 * (r.*tkRows<Params>[k])[p]);
        const int16_t expTk = (r.*expTkRows<Params>[k])[p];
        // Code 0 stands apart at 20 dB; the others run on from 30 dB for code 1 in steps of 2 dB.
        v.expansionDb[k] = static_cast<float>(expTk == 0 ? noExpansionDb : 28 + 2 * expTk);
        v.ratio[k] = (r.*ratioRows<Params>[k])[p];
    }
    v.expansionSlope = expansionSlopes[clamped(r.Exp_Ratio[p], 3)];
    v.matrixDb = -static_cast<float>(r.matrix_gain[p]);
    const int16_t mux = r.input_mux[p];
    // Inputs 2 and 3 use the second preamp gain, all others the first.
    v.preampDb = preampDb[clamped(
        mux == 2 || mux == 3 ? r.preamp_gain1[p] : r.preamp_gain0[p], maxSmallCode)];
    v.directional = mux >= 4 && mux <= 6;
    v.spacingM = portSpacingM[clamped(ear.config.Dir_Spacing, maxSmallCode)];
    const double travel = v.spacingM / soundSpeed;
    // The delay is the sound's travel time between the ports, or that time divided by the root of
    // 3 or by 3. With 12 mm ports the travel takes about 35.1 microseconds, and input 6 delays by
    // about 11.7.
    v.delayS = mux == 4 ? travel
        : mux == 5      ? travel / std::sqrt(3.0)
        : mux == 6      ? travel / 3.0
                        : 0.0;
    v.vcDb = volumeDb(ear.config, r.VcPosition);
    return v;
}

// Needs i within 0 to 64: the end marker 65 in channelFirst is what stops the loop. Point 38
// passes 24 and 38 and gives channel 2, counted from 0.
int channelOfPoint(int i)
{
    int k = 0;
    while (i >= channelFirst[k + 1])
        ++k;
    return k;
}

} // namespace

// Every program starts without compression, bands at code 18 (-4 dB), matrix gain at -15 dB and
// the limit at the saturation itself. The configuration, active program and volume position are
// left as they are.
void initModelState()
{
    for (EarState &ear : state().ears) {
        Params &r = ear.params;
        for (int p = 0; p < programCount; ++p) {
            for (int b = 0; b < bandRowCount; ++b)
                (r.*bandRows<Params>[b])[p] = 18;
            for (int k = 0; k < channelRowCount; ++k) {
                (r.*gainRows<Params>[k])[p] = 0;
                (r.*tkRows<Params>[k])[p] = 0;
                (r.*expTkRows<Params>[k])[p] = 0;
                (r.*mpoRows<Params>[k])[p] = 1;
                (r.*ratioRows<Params>[k])[p] = 1.0f;
            }
            r.matrix_gain[p] = 15;
            r.input_mux[p] = 0;
            r.preamp_gain0[p] = 4;
            r.preamp_gain1[p] = 4;
            for (int16_t(Params::*row)[programCount] :
                { &Params::TimeConstants1, &Params::TimeConstants2, &Params::TimeConstants3,
                    &Params::TimeConstants4, &Params::TimeConstants5, &Params::TimeConstants6 })
                (r.*row)[p] = 7;
            r.FBC_Enable[p] = 1;
            r.Exp_Attack[p] = 0;
            r.Exp_Release[p] = 0;
            r.MPO_Attack[p] = 0;
            r.MPO_Release[p] = 0;
            r.Noise_Reduction[p] = 0;
        }
        ear.saturation = defaultSaturation;
        ear.rec = flatResponse(defaultRecDb);
        ear.mic = flatResponse(defaultMicDb);
    }
    // Builds the weight tables here rather than during the first computation.
    tables();
}

void computeFrArray(int16_t inputLevel)
{
    const EarState &ear = state().currentEar();
    const Tables &t = tables();
    // The ear's own active program is used, not the ActiveProgram field of the record; it is held
    // to 0 to 4 to index the rows.
    const int p = clamped(ear.activeProgram, programCount - 1);
    const ModelValues v = deriveModelValues(ear, p);

    Curve drive {};
    const float preamp = static_cast<float>(std::pow(10.0, v.preampDb / 20.0));
    const float step = std::pow(2.0f, 1.0f / 12.0f);
    float f = lowestFrequency;
    for (int i = 0; i < pointCount; ++i) {
        float m = ear.mic.element[i];
        // The two-port response rises with frequency, 6 dB per octave. At 1000 Hz with 5 mm ports
        // and input 4 the term is 20 * log10(0.184), about -14.7 dB.
        if (v.directional)
            m += static_cast<float>(
                20.0 * std::log10(twoPi * f * (v.spacingM / soundSpeed + v.delayS)));
        // The microphone response counts as dB relative to 1 V at input level 74. With -40 dB at
        // that level the result is 10000 microvolts before the preamp.
        drive[i] = std::pow(10.0f, (m - micReferenceDb + inputLevel) / 20.0f) * 1000000.0f * preamp;
        f *= step;
    }

    std::array<float, channelRowCount> channelTerm {};
    for (int k = 0; k < channelRowCount; ++k) {
        float acc = 0;
        for (int i = 0; i < pointCount; ++i)
            acc += drive[i] * t.windows[k][i];
        // Divides by the channel's own point count, so that wide and narrow channels give
        // comparable levels.
        acc /= static_cast<float>(channelFirst[k + 1] - channelFirst[k]);
        const float level = 20.0f * std::log10(acc / channelReferenceUv);
        // Both distances are in dB from a threshold. With a level of 24, a compression threshold
        // of 34 and a ratio of 2, c is 20 and the gain drops by 10 dB. Below the expansion
        // threshold, e is negative and each dB costs expansionSlope dB of gain.
        const float e = levelOffsetDb - v.expansionDb[k] + level;
        const float c = levelOffsetDb - v.compressionDb[k] + level;
        const float expansion = e < 0 ? e * v.expansionSlope : 0.0f;
        const float compression = c > 0 ? -c * (1.0f - 1.0f / v.ratio[k]) : 0.0f;
        channelTerm[k] = v.channelGainDb[k] + compression + expansion;
    }

    std::array<float, bandRowCount> bandAmplitude {};
    for (int b = 0; b < bandRowCount; ++b)
        bandAmplitude[b]
            = std::pow(10.0f, (v.bandGainDb[b] + channelTerm[channelOfBand(b)]) / 20.0f);

    float *output = state().output.element;
    for (int i = 0; i < pointCount; ++i) {
        float h = 0;
        for (int b = 0; b < bandRowCount; ++b)
            h += bandAmplitude[b] * t.shapes[b][i];
        // Bands add as amplitudes, not in dB, so two overlapping bands at weight 0.5 and equal
        // gain join into a full one.
        const float curveDb = 20.0f * std::log10(h);
        float out = drive[i]
            * std::pow(10.0f, (outputReferenceDb + v.matrixDb + v.vcDb + curveDb) / 20.0f);
        // The limit belongs to the point's channel and cuts after the volume and matrix gain. Code
        // 3, for example, limits at -4 dB, about 0.63 of the saturation.
        const float limit = static_cast<float>(
            ear.saturation * std::pow(10.0, v.limitDb[channelOfPoint(i)] / 20.0));
        out = std::min(out, limit);
        output[i] = static_cast<float>(
            20.0 * std::log10(out / receiverReferenceUv) + ear.rec.element[i] - receiverOffsetDb);
    }
}

} // namespace velion6
