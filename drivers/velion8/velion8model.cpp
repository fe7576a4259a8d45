/*
 * Computes the output curve of the selected ear's active program, and sets the defaults it starts
 * from. A run first turns parameter steps into decibels and ratios, then finds the drive at each
 * of the 65 points and its mean per channel. Those means decide the gain reductions, which the
 * equaliser bands carry into the curve before volume, output limit and receiver are applied. The
 * weight tables are shared by both ears and built by resetDriverState, which therefore has to run
 * before responseModel.
 */
#include "drivers/velion8/velion8model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "chipcore/fitnumbers.h"
#include "drivers/velion8/velion8programfields.h"
#include "drivers/velion8/velion8state.h"

namespace velion8
{

namespace
{

typedef std::array<float, responsePoints> Curve;

// Point 0 of the grid. Twelfth-octave steps put point 28 at about 1000 Hz and point 64 at about
// 8000 Hz.
constexpr float firstFrequency = 198.425f;
constexpr float soundSpeed = 342.0f;
constexpr float twoPi = 6.283f;
constexpr float micReferenceDb = 74.0f;
constexpr float microvolts = 1000000.0f;
constexpr float channelReference = 504.75174f;
constexpr float kneeBaseDb = 40.0f;
constexpr float outputReferenceDb = 58.0f;
constexpr float receiverReference = 32000.0f;
constexpr float receiverOffsetDb = 21.0f;
constexpr int16_t directionalPlatform = 10;

constexpr float defaultSaturation = 883883.0f; // 2.5 V peak to peak in µV rms
constexpr float defaultReceiverDb = 110.0f;
constexpr float defaultMicDb = -53.0f;
// The weight outside a channel's or band's listed points, 120 dB below weight 1.
constexpr float floorWeight = 0.000001f;

// By Dir_Spacing, in metres.
constexpr float spacingM[] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
// By preamp_gain0.
constexpr float preampDb[] = { 0, 12, 15, 18, 21, 24, 27, 30 };
// By C1_MPO to C8_MPO: step 0 is 1 dB above step 1.
constexpr float mpoDb[]
    = { 1, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18, -20, -22, -24, -26, -28 };
// Per VC_pos step of the analog volume control by VC_Analog_Range; a range
// beyond the table takes the last step.
constexpr float analogVcStepDb[] = { 1.5625f, 1.25f, 0.9375f, 0.625f, 0.3125f };

// The points a channel's level is taken over (at weight 1, count of them) and
// the points its output limit governs, which differ at 23, 38, 45, 51 and 58.
struct ChannelSpan {
    int first;
    int last;
    // Has to equal last - first + 1, because inputStage divides the channel's sum by it.
    int count;
    int firstOutput;
    int lastOutput;
};
// The output spans must follow one another without gap or overlap, so that outputStage writes each
// of the 65 points once. The level spans may overlap: point 38 counts towards both the fourth and
// the fifth channel.
constexpr ChannelSpan channelSpans[compressionChannels] = {
    { 0, 4, 5, 0, 4 },
    { 5, 23, 19, 5, 22 },
    { 24, 31, 8, 23, 31 },
    { 32, 38, 7, 32, 37 },
    { 38, 45, 8, 38, 44 },
    { 46, 51, 6, 45, 50 },
    { 52, 58, 7, 51, 57 },
    { 59, 64, 6, 58, 64 },
};

// The channel (0-based) whose gain reduction each band receives.
constexpr int bandChannel[equaliserBands] = { 0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7 };

// The weight of a band (1-based) at points first to last.
struct BandWeight {
    // One-based, unlike the tables, so buildWeightTables subtracts 1.
    int band;
    int first;
    int last;
    float weight;
};
// clang-format off
constexpr BandWeight bandWeights[] = {
    {1, 0, 0, 0.65f},   {1, 1, 1, 0.6f},    {1, 2, 2, 0.55f},   {1, 3, 3, 0.53f},   {1, 4, 4, 0.5f},
    {1, 5, 5, 0.4f},    {1, 6, 6, 0.3f},    {1, 7, 7, 0.25f},   {1, 8, 8, 0.2f},    {1, 9, 9, 0.15f},
    {1, 10, 10, 0.1f},  {1, 11, 11, 0.05f},
    {2, 0, 0, 0.3f},    {2, 1, 1, 0.35f},   {2, 2, 2, 0.4f},    {2, 3, 3, 0.45f},   {2, 4, 4, 0.53f},
    {2, 5, 5, 0.6f},    {2, 6, 6, 0.7f},    {2, 7, 7, 0.75f},   {2, 8, 8, 0.8f},    {2, 9, 9, 0.85f},
    {2, 10, 10, 0.9f},  {2, 11, 11, 0.95f}, {2, 12, 20, 1.0f},  {2, 21, 21, 0.95f}, {2, 22, 22, 0.85f},
    {2, 23, 23, 0.5f},  {2, 24, 24, 0.25f}, {2, 25, 25, 0.1f},
    {3, 21, 21, 0.05f}, {3, 22, 22, 0.15f}, {3, 23, 23, 0.5f},  {3, 24, 24, 0.75f}, {3, 25, 25, 0.9f},
    {3, 26, 30, 1.0f},  {3, 31, 31, 0.9f},  {3, 32, 32, 0.5f},  {3, 33, 33, 0.1f},
    {4, 31, 31, 0.1f},  {4, 32, 32, 0.5f},  {4, 33, 33, 0.9f},  {4, 34, 36, 1.0f},  {4, 37, 37, 0.9f},
    {4, 38, 38, 0.5f},  {4, 39, 39, 0.1f},
    {5, 37, 37, 0.1f},  {5, 38, 38, 0.5f},  {5, 39, 39, 0.9f},  {5, 40, 40, 1.0f},  {5, 41, 41, 0.95f},
    {5, 42, 42, 0.5f},  {5, 43, 43, 0.05f},
    {6, 41, 41, 0.05f}, {6, 42, 42, 0.5f},  {6, 43, 43, 0.95f}, {6, 44, 44, 1.0f},  {6, 45, 45, 0.95f},
    {6, 46, 46, 0.5f},  {6, 47, 47, 0.05f},
    {7, 45, 45, 0.05f}, {7, 46, 46, 0.5f},  {7, 47, 47, 0.95f}, {7, 48, 48, 1.0f},
    {8, 49, 50, 1.0f},  {8, 51, 51, 0.5f},
    {9, 51, 51, 0.5f},  {9, 52, 54, 1.0f},  {9, 55, 55, 0.5f},
    {10, 55, 55, 0.5f}, {10, 56, 58, 1.0f},
    {11, 59, 61, 1.0f},
    {12, 62, 64, 1.0f},
};
// clang-format on

// Built by the reset; empty, so every output is minus infinity, before it.
struct WeightTables {
    std::array<Curve, compressionChannels> channel {};
    std::array<Curve, equaliserBands> band {};
};
// Filled once per reset and only read by the model; a change to the spans or band weights shows
// after the next reset.
WeightTables weights;

// What a run derives from the active program and the configuration.
struct ModelSettings {
    float spacing = 0;
    int16_t inputMode = 0;
    float extraDelay = 0;
    float preampDb = 0;
    // Knee in dB of input, on the scale where channelReference stands for 40 dB.
    std::array<float, compressionChannels> kneeDb {};
    std::array<float, compressionChannels> ratio {};
    // Relative to the ear's saturation, not an absolute level.
    std::array<float, compressionChannels> limitDb {};
    std::array<float, equaliserBands> bandDb {};
    float matrixDb = 0;
    float volumeDb = 0;
};

// A step read from the instrument or stored by Set_params can be negative or
// beyond a table; it takes the nearest row.
template <typename T, std::size_t N> T fromTable(const T (&table)[N], int16_t step)
{
    // The nearest row for a step outside the table: -1 reads row 0, and 9 in a table of 8 reads
    // row 7.
    return table[fitnumbers::tableIndex(step, static_cast<int>(N))];
}

// The extra delay of the directional input modes.
float extraDelay(int16_t inputMode, float spacing)
{
    // The time sound takes between the microphones: 5 mm gives about 14.6 µs, which mode 4 uses
    // whole and mode 6 cuts to about 4.9 µs.
    const float travel = spacing / soundSpeed;
    switch (inputMode) {
    case 4:
    case 7:
        return travel;
    case 5:
    case 8:
        return travel / std::sqrt(3.0f);
    case 6:
    case 9:
        return travel / 3.0f;
    default:
        return 0;
    }
}

float volumeDb(const Velion8_Config &c)
{
    if (c.VC_Enable == 0)
        return 0;
    // The digital modes lose a whole number of decibels per position: step size 2 at position 4
    // gives -(2 + 1) * 4 = -12 dB.
    if (c.VC_Mode >= 1 && c.VC_Mode <= 3)
        return static_cast<float>(-(c.VC_Digital_Stepsize + 1) * c.VC_pos);
    // Any other mode counts as analog. Range 1 at position 4 gives -1.25 * 4 = -5 dB; a negative
    // range also takes the last step, 0.3125 dB.
    const int range = c.VC_Analog_Range >= 0 && c.VC_Analog_Range < 4 ? c.VC_Analog_Range : 4;
    return -analogVcStepDb[range] * c.VC_pos;
}

ModelSettings loadModelSettings(const EarState &ear)
{
    const Velion8_Params &p = ear.params;
    // Brought into the range of programs first, since it indexes the parameter arrays directly
    // below.
    const int program = fitnumbers::tableIndex(ear.activeProgram, programCount);
    ModelSettings s;
    s.spacing = fromTable(spacingM, ear.config.Dir_Spacing);
    s.inputMode = p.input_mux[program];
    s.extraDelay = extraDelay(s.inputMode, s.spacing);
    s.preampDb = fromTable(preampDb, p.preamp_gain0[program]);
    for (int c = 0; c < compressionChannels; ++c) {
        // Step 2 gives a knee of 50 dB.
        s.kneeDb[c] = static_cast<float>(5 * (p.*fields::knee[c])[program] + 40);
        // Step 0 gives ratio 1, no compression; step 10 gives 2 and step 15, the highest in range,
        // gives 4. Step 20 would make the divisor zero.
        s.ratio[c] = 30.0f / (static_cast<float>(20 - (p.*fields::ratio[c])[program]) * 1.5f);
        s.limitDb[c] = fromTable(mpoDb, (p.*fields::mpo[c])[program]);
    }
    for (int k = 0; k < equaliserBands; ++k)
        s.bandDb[k] = static_cast<float>(-40 + 2 * (p.*fields::band[k])[program]);
    s.matrixDb = -static_cast<float>(p.matrix_gain[program]);
    s.volumeDb = volumeDb(ear.config);
    return s;
}

bool directional(const EarState &ear, int16_t inputMode)
{
    // Other platforms get the plain microphone response even in these modes.
    return ear.platformId == directionalPlatform && inputMode >= 4 && inputMode <= 6;
}

// The microphone and preamplifier drive of every point, and each channel's
// weighted mean of it.
void inputStage(const EarState &ear, const ModelSettings &s, int16_t inputLevel, Curve &drive,
    std::array<float, compressionChannels> &sums)
{
    // Twelve steps double the frequency.
    const float step = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    const float preamp = std::pow(10.0f, s.preampDb / 20.0f);
    const bool addDirectional = directional(ear, s.inputMode);
    const float level = inputLevel;
    float f = firstFrequency;
    for (int j = 0; j < responsePoints; ++j) {
        float m = ear.mic.element[j];
        if (addDirectional)
            m += 20.0f * std::log10(twoPi * f * (s.spacing / soundSpeed + s.extraDelay));
        // In microvolts: the default microphone at -53 dB with a level of 65 gives 10^(-62/20) V,
        // about 794 µV, and 21 dB of preamplifier gain raises that to about 8912 µV.
        drive[j] = std::pow(10.0f, (m - micReferenceDb + level) / 20.0f) * microvolts * preamp;
        for (int c = 0; c < compressionChannels; ++c)
            sums[c] += drive[j] * weights.channel[c][j] / static_cast<float>(channelSpans[c].count);
        f = f * step;
    }
}

// Each band's gain in dB with its channel's gain reduction.
std::array<float, equaliserBands> bandGains(
    const ModelSettings &s, const std::array<float, compressionChannels> &sums)
{
    std::array<float, compressionChannels> reduction {};
    for (int c = 0; c < compressionChannels; ++c) {
        // How far the channel's level lies above its knee. A mean of 8912 µV stands for about 64.9
        // dB, 14.9 dB above a 50 dB knee.
        const float excess
            = 20.0f * std::log10(sums[c] / channelReference) + kneeBaseDb - s.kneeDb[c];
        if (excess > 0.0f)
            reduction[c] = -excess * (1.0f - 1.0f / s.ratio[c]);
    }
    std::array<float, equaliserBands> gains {};
    for (int k = 0; k < equaliserBands; ++k)
        gains[k] = s.bandDb[k] + reduction[bandChannel[k]];
    return gains;
}

// The equalised drive in dB of every point.
Curve equalised(const Curve &drive, const std::array<float, equaliserBands> &gains)
{
    std::array<float, equaliserBands> factors {};
    for (int k = 0; k < equaliserBands; ++k)
        factors[k] = std::pow(10.0f, gains[k] / 20.0f);
    Curve d {};
    for (int j = 0; j < responsePoints; ++j) {
        float z = 0.0f;
        // Neighbouring bands add as amplitudes, not as decibels, so the gains are made linear
        // first and the sum goes back to dB afterwards.
        for (int k = 0; k < equaliserBands; ++k)
            z += factors[k] * drive[j] * weights.band[k][j];
        d[j] = 20.0f * std::log10(z);
    }
    return d;
}

// Matrix gain, volume and each channel's output limit over its output points,
// then the receiver.
void outputStage(const EarState &ear, const ModelSettings &s, const Curve &d, float *out)
{
    for (int c = 0; c < compressionChannels; ++c) {
        // With the default saturation, limit step 1 (0 dB) allows 883883 µV and step 2 (-2 dB)
        // about 702000 µV.
        const float limit = ear.saturation * std::pow(10.0f, s.limitDb[c] / 20.0f);
        for (int j = channelSpans[c].firstOutput; j <= channelSpans[c].lastOutput; ++j) {
            float o = std::pow(10.0f, (s.matrixDb + outputReferenceDb + s.volumeDb + d[j]) / 20.0f);
            // Cut after matrix gain and volume, so neither can raise the output past the limit. At
            // the default saturation and receiver the ceiling is about 117.8 dB.
            if (limit < o)
                o = limit;
            out[j]
                = 20.0f * std::log10(o / receiverReference) + ear.rec.element[j] - receiverOffsetDb;
        }
    }
}

void setDefaultParams(Velion8_Params &p)
{
    // Writes the same step into every program of the ear.
    auto fill = [&p](ProgramField field, int16_t value) {
        std::fill(std::begin(p.*field), std::end(p.*field), value);
    };
    fill(&Velion8_Params::input_mux, 0);
    fill(&Velion8_Params::preamp_gain0, 4);
    fill(&Velion8_Params::preamp_gain1, 4);
    for (int c = 0; c < compressionChannels; ++c) {
        // Together with the steps below: ratio 1, a 50 dB knee, a limit at saturation and, from
        // band step 18, -4 dB per band.
        fill(fields::ratio[c], 0);
        fill(fields::knee[c], 2);
        fill(fields::mpo[c], 1);
    }
    for (ProgramField band : fields::band)
        fill(band, 18);
    fill(&Velion8_Params::matrix_gain, 15);
    fill(&Velion8_Params::Noise_Reduction, 0);
    fill(&Velion8_Params::FBC_Enable, 1);
    fill(&Velion8_Params::TimeConstants, 7);
}

void buildWeightTables()
{
    // The floor goes in first, as the listed spans then overwrite parts of it.
    for (Curve &table : weights.channel)
        table.fill(floorWeight);
    for (Curve &table : weights.band)
        table.fill(floorWeight);
    for (int c = 0; c < compressionChannels; ++c)
        std::fill(weights.channel[c].begin() + channelSpans[c].first,
            weights.channel[c].begin() + channelSpans[c].last + 1, 1.0f);
    for (const BandWeight &w : bandWeights)
        std::fill(weights.band[w.band - 1].begin() + w.first,
            weights.band[w.band - 1].begin() + w.last + 1, w.weight);
}

} // namespace

void resetDriverState()
{
    for (EarState &ear : state().ears) {
        setDefaultParams(ear.params);
        ear.config = Velion8_Config {};
        ear.saturation = defaultSaturation;
    }
    buildWeightTables();
    for (EarState &ear : state().ears)
        std::fill(std::begin(ear.rec.element), std::end(ear.rec.element), defaultReceiverDb);
    for (EarState &ear : state().ears)
        std::fill(std::begin(ear.mic.element), std::end(ear.mic.element), defaultMicDb);
}

void responseModel(int16_t inputLevel)
{
    const EarState &ear = state().currentEar();
    const ModelSettings settings = loadModelSettings(ear);
    Curve drive {};
    // Zeroed for each run, because inputStage accumulates into it.
    std::array<float, compressionChannels> sums {};
    inputStage(ear, settings, inputLevel, drive, sums);
    outputStage(ear, settings, equalised(drive, bandGains(settings, sums)), state().output.element);
}

} // namespace velion8
