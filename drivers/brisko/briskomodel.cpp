/*
 * Computes an ear's output curve from its settings, its microphone and receiver responses and an
 * input level. modelInputs first turns the active program's setting numbers into decibels, ratios
 * and delays. responseModel then builds the drive at each frequency point, averages it per channel
 * to find the compression, and applies equaliser, matrix and volume gain, the limiter and the
 * receiver. The result stays in one static buffer that modelOutput hands out, so each run replaces
 * the one before, whichever ear it was for.
 */
#include "drivers/brisko/briskomodel.h"

#include <cmath>

#include "chipcore/fitnumbers.h"
#include "drivers/brisko/briskoranges.h"
#include "drivers/common/responsemodel.h"
#include "drivers/common/responsetables.h"

namespace brisko
{

namespace
{

using drivercommon::channelCount;
using drivercommon::frPointCount;
using drivercommon::FrResponse;

constexpr float firstFrequency = 198.425f;
constexpr float speedOfSound = 342.0f;
constexpr float twoPi = 6.283f;
constexpr float defaultMicDb = -53.0f;
// The averaged channel drive that puts a channel 32 dB below its knee.
constexpr float channelReference = 504.7517f;
// The ceiling at a limiter offset of 0 dB. It lies about 34.8 dB above receiverReference, so at
// that offset no point exceeds the receiver response plus 13.8 dB before smoothing.
constexpr float limiterAmplitude = 1767766.0f;
constexpr float receiverReference = 32000.0f;

constexpr float spacingTable[] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
// Indexed by MPO_level; step 1 is the 0 dB reference and step 0 lies 3 dB above it.
constexpr float limitOffsetDb[] = { 3, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18, -20 };
constexpr int equaliserSteps = 21;

FrResponse output;

// 1.0 inside each channel's points, a trace elsewhere.
std::array<FrResponse, channelCount> channelWeights()
{
    std::array<FrResponse, channelCount> weights;
    for (int c = 0; c < channelCount; ++c) {
        for (int i = 0; i < frPointCount; ++i) {
            const bool own
                = i >= drivercommon::channelStart[c] && i < drivercommon::channelStart[c + 1];
            weights[c][i] = own ? 1.0f : drivercommon::foreignChannelWeight;
        }
    }
    return weights;
}

// Indexed by channel, then by point, and built once at start-up.
const std::array<FrResponse, channelCount> bandWeights = channelWeights();

// The table's own length limits the step, so a Dir_Spacing of 9 takes the last entry, 0.014.
template <typename T, std::size_t N> T fromTable(const T (&table)[N], int32_t step)
{
    return table[fitnumbers::tableIndex(step, static_cast<int>(N))];
}

// Gain per volume position, negative because a higher position turns the sound down. In range 2,
// position 10 gives -9.68 dB. Range 0 and those above 4 share the default step.
float volumeStepDb(int16_t vcRange)
{
    switch (vcRange) {
    case 1:
        return -1.29f;
    case 2:
        return -0.968f;
    case 3:
        return -0.645f;
    case 4:
        return -0.3223f;
    default:
        return -1.613f;
    }
}

// The delay is the travel time between the microphone openings times 1, 1/√3 or 1/3, the ratios
// known from cardioid, supercardioid and hypercardioid patterns.
float directionalDelay(int16_t mux, float spacing)
{
    switch (mux) {
    case 4:
    case 10:
        return spacing / speedOfSound;
    case 5:
    case 11:
        return static_cast<float>(spacing / speedOfSound / std::sqrt(3.0));
    case 6:
    case 12:
        return spacing / speedOfSound / 3.0f;
    default:
        return 0.0f;
    }
}

bool directional(int16_t mux)
{
    return mux >= 4 && mux <= 6;
}

// channelStart holds one entry more than there are channels, so the last channel has an end too.
int channelPoints(int c)
{
    return drivercommon::channelStart[c + 1] - drivercommon::channelStart[c];
}

} // namespace

ModelInputs modelInputs(const EarState &ear)
{
    const Brisko_Params &params = ear.params;
    const Brisko_Config &config = ear.config;
    // Block 13 reads the active program in three bits; one past the programs takes the last.
    const int p = fitnumbers::tableIndex(ear.activeProgram, programCount);
    ModelInputs in;
    in.mux = params.input_mux[p];
    in.spacing = fromTable(spacingTable, config.Dir_Spacing);
    in.delay = directionalDelay(in.mux, in.spacing);
    // Settings 0 to 3 give 18 to 27 dB in steps of 3.
    in.preampDb = static_cast<float>(3 * params.preamp_gain[p] + 18);
    const int16_t *thresholds[]
        = { params.CA_threshold, params.CB_threshold, params.CC_threshold, params.CD_threshold };
    const int16_t *ratios[]
        = { params.CA_ratio, params.CB_ratio, params.CC_ratio, params.CD_ratio };
    for (int c = 0; c < channelCount; ++c) {
        // Settings 0 to 7 put the knee at 40 to 75 dB.
        in.knee[c] = static_cast<int16_t>(5 * thresholds[c][p] + 40);
        // Setting 0 gives 1:1, 10 gives 2:1 and 15 gives 4:1. A setting of 20 would divide by
        // zero; the field's maximum of 15 stays clear of it.
        in.ratio[c] = 30.0f / ((20.0f - static_cast<float>(ratios[c][p])) * 1.5f);
    }
    in.matrixDb = -static_cast<float>(params.matrix_gain[p]);
    // With any other VC_MAP the stored position has no effect on the curve.
    in.vcDb = config.VC_MAP == 1 ? static_cast<float>(config.VC_pos) * volumeStepDb(config.VC_Range)
                                 : 0.0f;
    // Setting 20 is 0 dB and each step below takes off 2 dB, so 12 gives -16 dB.
    for (int k = 0; k < bandCount; ++k)
        in.bandDb[k] = static_cast<float>(
            2 * fitnumbers::tableIndex((params.*beqFields[k])[p], equaliserSteps) - 40);
    in.limitDb = fromTable(limitOffsetDb, params.MPO_level[p]);
    return in;
}

void loadDefaultResponses(EarState &ear)
{
    for (int i = 0; i < frPointCount; ++i)
        ear.recResponse[i] = drivercommon::defaultRecResponse[i] + drivercommon::defaultRecOffsetDb;
    ear.micResponse.fill(defaultMicDb);
}

void responseModel(const EarState &ear, int16_t inputLevel)
{
    const ModelInputs in = modelInputs(ear);
    // Twelve multiplications by this double the frequency; the 64 steps of the grid end near 8000
    // Hz.
    const float ratio = static_cast<float>(std::pow(2.0, 1.0 / 12.0));
    const float preamp = static_cast<float>(std::pow(10.0, in.preampDb / 20.0));
    const float level = inputLevel;
    FrResponse drive;
    std::array<float, channelCount> sums {};
    float f = firstFrequency;
    for (int i = 0; i < frPointCount; ++i) {
        float v = ear.micResponse[i];
        // The first-order term rises 6 dB per octave. With 0.010 m spacing and setting 4 it is
        // about -8.7 dB at 1000 Hz.
        if (directional(in.mux))
            v = static_cast<float>(
                    20.0 * std::log10(twoPi * f * (in.spacing / speedOfSound + in.delay)))
                + v;
        // An input of 74 dB leaves the microphone response unchanged; other levels shift it by
        // their difference from 74.
        drive[i]
            = static_cast<float>(std::pow(10.0, (v - 74.0f + level) / 20.0)) * 1000000.0f * preamp;
        for (int c = 0; c < channelCount; ++c)
            sums[c] = sums[c] + drive[i] * bandWeights[c][i];
        f = f * ratio;
    }
    std::array<float, channelCount> reduction {};
    for (int c = 0; c < channelCount; ++c) {
        // The sum runs over all points but is divided by the channel's own count, as the foreign
        // points add only their trace.
        const float mean = sums[c] / static_cast<float>(channelPoints(c));
        // A mean equal to channelReference reads as 32 dB. Ten times that reads as 52 dB, which is
        // 7 dB above a knee of 45.
        const float above = static_cast<float>(20.0 * std::log10(mean / channelReference)) + 32.0f
            - static_cast<float>(in.knee[c]);
        // Below the knee the channel stays linear. At 7 dB above it, a ratio of 2 takes off 3.5
        // dB.
        if (above > 0.0f)
            reduction[c] = -(1.0f - 1.0f / in.ratio[c]) * above;
    }
    // Bands 1 and 2 lie in channel A, 3 and 4 in B, 5 to 8 in C, 9 to 12 in D;
    // band 1 sits 12 dB below its setting.
    constexpr int bandChannel[bandCount] = { 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3 };
    std::array<float, bandCount> bands;
    for (int k = 0; k < bandCount; ++k)
        bands[k] = in.bandDb[k] + (k == 0 ? -12.0f : 0.0f) + reduction[bandChannel[k]];
    const FrResponse curve = drivercommon::ResponseModel::bandCurve(bands);
    const float limit = limiterAmplitude * static_cast<float>(std::pow(10.0, in.limitDb / 20.0));
    for (int i = 0; i < frPointCount; ++i) {
        float y = drive[i]
            * static_cast<float>(std::pow(10.0, (in.matrixDb + 58.0f + in.vcDb + curve[i]) / 20.0));
        // The limit works on the amplitude of each point by itself, after all gains and before the
        // receiver response is added.
        if (y > limit)
            y = limit;
        output[i] = static_cast<float>(20.0 * std::log10(y / receiverReference))
            + ear.recResponse[i] - 21.0f;
    }
    // In place and upward: each point with its already smoothed lower neighbour.
    for (int i = 1; i < frPointCount - 1; ++i)
        output[i] = (0.9439f * output[i + 1] + 1.0561f * output[i - 1] + output[i]) / 3.0f;
}

// A reference to the live buffer: copy it to keep a curve across another responseModel call.
// Before the first run it holds zeros.
const FrResponse &modelOutput()
{
    return output;
}

} // namespace brisko
