/*
 * Computes the output curve of the instrument at a given input level from its configuration, the
 * active program and the volume position. The setters and setInputs must run before getFRArray,
 * which reloads the derived parameters on each call. Each point is turned into a linear amplitude,
 * averaged into 16 channels, given a gain per channel by equaliser and compressor, and recombined
 * with overlapping weights. Matrix gain, volume control, output limit and receiver response are
 * applied last. Channels count from 0 in the code and from 1 in the parameter names.
 */
#include "chipcore/velion16/velion16modeller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// An inclusive range of curve points. The ranges follow each other without gap or overlap from 0
// to 64, so the limiter loop in getFRArray writes each point once.
struct Band {
    int first;
    int last;
    // Channels 5 and 6 scale by 0.25 and channels 8 to 16 by 0.5 in place of a
    // division; the single points of channels 12 and 14 are halved as well.
    float divisor;
    // True means divisor is a factor: four points times 0.25 give the same mean as a division by
    // 4.
    bool multiply;
};

// clang-format off
const Band bands[Velion16Modeller::channelCount] = {
    {0, 4, 5, false},        {5, 22, 18, false},    {23, 31, 9, false},    {32, 37, 6, false},
    {38, 41, 0.25f, true},   {42, 45, 0.25f, true}, {46, 48, 3, false},    {49, 50, 0.5f, true},
    {51, 52, 0.5f, true},    {53, 54, 0.5f, true},  {55, 56, 0.5f, true},  {57, 57, 0.5f, true},
    {58, 59, 0.5f, true},    {60, 60, 0.5f, true},  {61, 62, 0.5f, true},  {63, 64, 0.5f, true},
};
// clang-format on

struct Synthesis {
    // The curve point that weights[0] applies to. Neighbouring channels overlap so that the
    // weights at each point add up to 1, as 0.6 and 0.4 do at point 0; equal channel gains
    // therefore leave the shape of the curve unchanged.
    int first;
    std::vector<float> weights;
};

const Synthesis &synthesis(int channel)
{
    static const Synthesis table[Velion16Modeller::channelCount] = {
        { 0,
            { 0.6f, 0.58f, 0.554f, 0.528f, 0.5f, 0.47f, 0.438f, 0.406f, 0.37f, 0.332f, 0.292f,
                0.25f, 0.206f, 0.16f, 0.11f, 0.056f } },
        { 0,
            { 0.4f, 0.42f, 0.446f, 0.472f, 0.5f, 0.53f, 0.562f, 0.594f, 0.63f, 0.668f, 0.708f,
                0.75f, 0.794f, 0.84f, 0.89f, 0.944f, 1, 0.94f, 0.878f, 0.81f, 0.74f, 0.666f, 0.586f,
                0.502f, 0.412f, 0.318f, 0.218f, 0.112f } },
        { 17,
            { 0.06f, 0.122f, 0.19f, 0.26f, 0.334f, 0.414f, 0.498f, 0.588f, 0.682f, 0.782f, 0.888f,
                1, 0.882f, 0.756f, 0.622f, 0.48f, 0.33f, 0.172f } },
        { 29, { 0.118f, 0.244f, 0.378f, 0.52f, 0.67f, 0.828f, 1, 0.826f, 0.636f, 0.436f, 0.224f } },
        { 36, { 0.174f, 0.364f, 0.564f, 0.776f, 1, 0.762f, 0.51f, 0.244f } },
        { 41, { 0.238f, 0.49f, 0.756f, 1, 0.66f, 0.344f } },
        { 45, { 0.34f, 0.656f, 1, 0.65f, 0.272f } },
        { 48, { 0.35f, 0.728f, 1, 0.45f } },
        { 51, { 0.55f, 1, 0.524f } },
        { 53, { 0.476f, 1, 0.486f } },
        { 55, { 0.514f, 1, 0.322f } },
        { 57, { 0.678f, 1 } },
        { 59, { 1 } },
        { 60, { 1, 0.546f } },
        { 61, { 0.454f, 1 } },
        { 63, { 1, 1 } },
    };
    return table[channel];
}

// Port spacing of the directional pair by Dir_Spacing, in metres.
const float portSpacing[] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
// Output-limit offset by MPO_Threshold, in dB.
const int16_t mpoOffset[] = { 1, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18, -20, 0, 0, 0, 0 };
// Volume-control dB per step of the analogue control by VC_Analog_Range.
const double analogStep[] = { -1.5625, -1.25, -0.9375, -0.625 };
// A span of 10 dB over 32 steps, used for VC_Analog_Range 4 and above.
constexpr double analogStepOutside = -0.3125;

// Frequency of point 0 in Hz. Each point is a twelfth of an octave above the one before, so point
// 12 doubles it to 396.85 and point 64 lies near 8000.
constexpr float firstFrequency = 198.425f;
constexpr float speedOfSound = 342.0f;
constexpr float bandReference = 504.7517f;
constexpr float outputReference = 32000.0f;

// A parameter as a table index; values beyond the table take its last entry.
int tableIndex(int32_t value, int size)
{
    // Negative values take entry 0, so the result is a valid index for any input.
    return std::clamp(value, 0, size - 1);
}

} // namespace

Velion16Modeller::Velion16Modeller() = default;

void Velion16Modeller::setStatus(ParamsMap status)
{
    statusMap_ = std::move(status);
}

void Velion16Modeller::setInputs(const float *inputResponse, const float *recResponse,
    int32_t activeProgram, float recSaturation, int32_t platformId)
{
    // Only the pointers are kept; both arrays must stay alive and hold a value for each curve
    // point until getFRArray has run.
    inputResponse_ = inputResponse;
    recResponse_ = recResponse;
    activeProgram_ = static_cast<int16_t>(activeProgram);
    recSaturation_ = recSaturation;
    platformId_ = static_cast<int16_t>(platformId);
    for (int b = 0; b < channelCount; ++b) {
        // Cleared first because only the points inside a channel's range are set below.
        analysisWeights_[b].fill(0.0f);
        synthesisWeights_[b].fill(0.0f);
        for (int i = bands[b].first; i <= bands[b].last; ++i)
            analysisWeights_[b][i] = 1.0f;
        const Synthesis &s = synthesis(b);
        std::copy(s.weights.begin(), s.weights.end(), synthesisWeights_[b].begin() + s.first);
    }
}

// A program or name that is not in the map reads as 0, and looking it up adds no entry.
int32_t Velion16Modeller::program(const std::string &name) const
{
    const auto p = programs_.find(activeProgram_);
    if (p == programs_.end())
        return 0;
    const auto it = p->second.find(name);
    return it == p->second.end() ? 0 : it->second;
}

int32_t Velion16Modeller::programBand(const char *prefix, int channel) const
{
    // The names are built once; the model runs on every redraw of a curve.
    typedef std::array<std::string, channelCount> Names;
    static const std::map<std::string, Names> names = [] {
        std::map<std::string, Names> all;
        for (const char *p : { "Comp_Threshold_", "Comp_Ratio_", "BEQ_Gain_", "MPO_Threshold_" })
            for (int n = 0; n < channelCount; ++n)
                all[p][n] = p + std::to_string(n + 1);
        return all;
    }();
    // The prefix must be one of the four listed above, since at() throws for any other.
    return program(names.at(prefix)[channel]);
}

int32_t Velion16Modeller::config(const char *name) const
{
    const auto it = config_.find(name);
    return it == config_.end() ? 0 : it->second;
}

float Velion16Modeller::volumeControlGain() const
{
    const auto pos = statusMap_.find("VC_Pos");
    const int32_t vcPos = pos == statusMap_.end() ? 0 : pos->second;
    if (config("VC_Enable") == 0)
        return 0.0f;
    const int32_t mode = config("VC_Mode");
    if (mode >= 1 && mode <= 3) {
        const int16_t step = static_cast<int16_t>(tableIndex(config("VC_Step_Size"), 6) + 1);
        return static_cast<float>(
            static_cast<int16_t>(-static_cast<int16_t>(step * static_cast<int16_t>(vcPos))));
    }
    // VC_Analog_Range is the one range the configuration holds; 32 steps span its 50 to 10 dB.
    const int32_t range = config("VC_Analog_Range");
    const double step = range >= 0 && range <= 3 ? analogStep[range] : analogStepOutside;
    return static_cast<float>(vcPos * step);
}

void Velion16Modeller::loadModelParameters()
{
    dirSpacing_ = portSpacing[tableIndex(config("Dir_Spacing"), 8)];
    inputMux_ = static_cast<int16_t>(program("Input_Mux"));
    // Time sound needs between the two ports: 5 mm gives about 14.6 microseconds. Input_Mux 4, 5
    // and 6 set the internal delay to all of it, to 1/sqrt(3) of it (about 8.4) or to a third
    // (about 4.9).
    const float travel = dirSpacing_ / speedOfSound;
    switch (inputMux_) {
    case 4:
        dirDelay_ = travel;
        break;
    case 5:
        dirDelay_ = static_cast<float>(static_cast<double>(travel) / std::sqrt(3.0));
        break;
    case 6:
        dirDelay_ = travel / 3.0f;
        break;
    default:
        dirDelay_ = 0.0f;
        break;
    }
    // In dB: Preamp_Gain_1 of 5 and Preamp_Gain_Digital_1 of 1 give 15 + 6 = 21.
    preampGain_ = static_cast<float>(3 * tableIndex(program("Preamp_Gain_1"), 13)
        + 6 * tableIndex(program("Preamp_Gain_Digital_1"), 4));
    for (int b = 0; b < channelCount; ++b) {
        // Threshold values 0 to 31 become 20 to 82. A ratio value of 20 gives 40 / 20 = 2; the
        // clamp to 35 caps the ratio at 8 and keeps the divisor from reaching zero.
        bandThreshold_[b] = static_cast<int16_t>(2 * (programBand("Comp_Threshold_", b) + 10));
        bandRatio_[b]
            = static_cast<float>(40.0 / (40 - tableIndex(programBand("Comp_Ratio_", b), 36)));
        // Steps of 2 dB from -40 at value 0 up to 0 at value 20; larger values stay at 0.
        bandEqGain_[b]
            = static_cast<int16_t>(-40 + 2 * tableIndex(programBand("BEQ_Gain_", b), 21));
        bandMpo_[b] = mpoOffset[tableIndex(programBand("MPO_Threshold_", b), 16)];
    }
    // Matrix_Gain counts attenuation, so 12 becomes -12 dB.
    matrixGain_ = -static_cast<float>(program("Matrix_Gain"));
    vcGain_ = volumeControlGain();
}

float *Velion16Modeller::getFRArray(int32_t inputLevel)
{
    loadModelParameters();
    const int16_t level = static_cast<int16_t>(inputLevel);
    const double pointStep = std::pow(2.0, 1.0 / 12.0);
    const double preamp = std::pow(10.0, static_cast<double>(preampGain_ / 20.0f));
    // Values below 4 wrap to large unsigned numbers, so this holds for 4, 5 and 6 only.
    const bool directional = static_cast<uint16_t>(inputMux_ - 4) <= 2;

    std::array<float, frPointCount> v;
    std::array<float, channelCount> sums {};
    float f = firstFrequency;
    for (int i = 0; i < frPointCount; ++i) {
        float a = inputResponse_[i];
        if (directional) {
            // The pair's output grows with frequency times total delay, 6 dB per octave. With 5 mm
            // spacing and Input_Mux 4 the term is about -28.8 dB at point 0.
            const float delay = dirSpacing_ / speedOfSound + dirDelay_;
            a += static_cast<float>(
                20.0 * std::log10(static_cast<double>(delay) * (static_cast<double>(f) * 6.283)));
        }
        const float exponent = ((a - 74.0f) + static_cast<float>(level)) / 20.0f;
        const float raw
            = static_cast<float>(std::pow(10.0, static_cast<double>(exponent)) * 1000000.0);
        v[i] = static_cast<float>(static_cast<double>(raw) * preamp);
        for (int b = 0; b < channelCount; ++b) {
            const float weighted = analysisWeights_[b][i] * v[i];
            sums[b]
                += bands[b].multiply ? weighted * bands[b].divisor : weighted / bands[b].divisor;
        }
        f = static_cast<float>(f * pointStep);
    }

    std::array<double, channelCount> gains;
    for (int b = 0; b < channelCount; ++b) {
        const float quotient = sums[b] / bandReference;
        const float e = 20.0f * static_cast<float>(std::log10(static_cast<double>(quotient)))
            + static_cast<float>(40 - bandThreshold_[b]);
        // Compression acts only above the threshold: 20 dB over it at a ratio of 2 takes away 10
        // dB, so the output rises by half as much as the input.
        const float reduction = e > 0 ? (1.0f - 1.0f / bandRatio_[b]) * -e : 0.0f;
        const float g = static_cast<float>(bandEqGain_[b]) + reduction;
        gains[b] = std::pow(10.0, static_cast<double>(g / 20.0f));
    }

    std::array<float, frPointCount> y;
    // Uses the unaveraged amplitude of each point, so detail within a channel survives; only the
    // gains are per channel.
    for (int i = 0; i < frPointCount; ++i) {
        double s = 0.0;
        for (int b = 0; b < channelCount; ++b)
            s += static_cast<double>(v[i]) * gains[b]
                * static_cast<double>(synthesisWeights_[b][i]);
        y[i] = 20.0f * static_cast<float>(std::log10(static_cast<double>(static_cast<float>(s))));
    }

    for (int b = 0; b < channelCount; ++b) {
        // The offset scales the receiver's saturation level: -2 dB leaves about 0.79 of it.
        // Clipping comes after all gains and before the receiver response is added, so turning the
        // volume down can bring a point back under the limit.
        const double limit
            = std::pow(10.0, bandMpo_[b] / 20.0) * static_cast<double>(recSaturation_);
        for (int i = bands[b].first; i <= bands[b].last; ++i) {
            const float p = static_cast<float>(std::pow(
                10.0, static_cast<double>((matrixGain_ + 58.0f + vcGain_ + y[i]) / 20.0f)));
            const float x = p > limit ? static_cast<float>(limit) : p;
            response_[i]
                = static_cast<float>(20.0 * std::log10(static_cast<double>(x) / outputReference)
                    + recResponse_[i] - 21.0);
        }
    }
    // Points into this object, so the next call overwrites the curve; callers that compare two
    // levels must copy the first.
    return response_.data();
}

void Velion16Modeller::autoFit(int32_t, int32_t) { }
