#ifndef DRIVERS_COMMON_MODELSTEPS_H
#define DRIVERS_COMMON_MODELSTEPS_H

#include <array>
#include <cstdint>

namespace drivercommon
{

constexpr int frPointCount = 65;
constexpr int bandCount = 12;
constexpr int channelCount = 4;
// Rows of the stepped tables: Low_Cut, High_Cut, CRL and CRH run from 0 to 6.
constexpr int stepRows = 7;

typedef std::array<float, frPointCount> FrResponse;

// What one product library's response model does in its own way.
struct ModelFamily {
    std::array<int16_t, stepRows> lowCutHz; // corner of the input high-pass per Low_Cut step
    int16_t band1OffsetDb; // band 1 sits this far below its equaliser setting
    // A channel's level above its knee is 20 log10(sum / channelReference) +
    // (kneeBaseDb - knee).
    float channelReference = 17952.0f;
    int16_t kneeBaseDb = 45;
};

// The values of one program and of the configuration that the response model
// reads, taken by name from a library's records; the volume-control and
// output-limit step sizes already follow the library's platform rules.
struct ModelSteps {
    int16_t inputMux = 0;
    int16_t preampGain0 = 0;
    int16_t preampGain1 = 0;
    int16_t threshold = 0;
    int16_t crl = 0;
    int16_t crh = 0;
    // Chips with a ratio per compression channel set channelRatios and cr; the
    // others share crl over channels 1 and 2 and crh over 3 and 4.
    bool channelRatios = false;
    std::array<int16_t, channelCount> cr {};
    int16_t lowCut = 0;
    int16_t highCut = 0;
    std::array<int16_t, bandCount> beq {};
    int16_t matrixGain = 0;
    int16_t mpoLevel = 0;
    int16_t mpoStepDb = 4; // the output limit falls by this much per MPO_level step
    int16_t vcMap = 0;
    int16_t vcPos = 0;
    float vcStepDb = 0; // attenuation per VC_pos step
    // Knee of each compression channel relative to the threshold's knee.
    std::array<int16_t, channelCount> kneeOffsetDb {};
    // Output amplitude at which the limiter holds with no MPO attenuation.
    float saturation = 883883.0f;
    // The feedback notch's row; 0 is none.
    int16_t fbNotch = 0;
};

// The steps of program p that the records of the two-channel families hold
// under the same names: input, preamplifiers, threshold, cut filters, matrix
// gain and MPO level. The ratios, bands and volume control are the family's.
template <typename Params> ModelSteps programSteps(const Params &params, int p)
{
    ModelSteps steps;
    steps.inputMux = params.input_mux[p];
    steps.preampGain0 = params.preamp_gain0[p];
    steps.preampGain1 = params.preamp_gain1[p];
    steps.threshold = params.threshold[p];
    steps.lowCut = params.Low_Cut[p];
    steps.highCut = params.High_Cut[p];
    steps.matrixGain = params.matrix_gain[p];
    steps.mpoLevel = params.MPO_level[p];
    return steps;
}

} // namespace drivercommon

#endif
