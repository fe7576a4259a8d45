#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the Cadmo and Miravo families: eight channels, twelve bands and the
// device settings. Miravo drives the same chip with other inputs and volume
// control; each family holds a second Switch_Tone row for its tone texts.

namespace {

constexpr int cadmo = 10;
constexpr int miravo = 20;

constexpr const char *const cadmoInputLabels[] = {
    AMP_TR("Front Mic"),
    AMP_TR("DAI"),
    AMP_TR("Telecoil"),
    AMP_TR("Rear Mic"),
    AMP_TR("FDM - Cardioid"),
    AMP_TR("FDM - SuperCardioid"),
    AMP_TR("FDM - HyperCardioid"),
    AMP_TR("ADM - Cardioid"),
    AMP_TR("ADM - SuperCardioid"),
    AMP_TR("ADM - HyperCardioid"),
    AMP_TR("Noise Generator"),
    AMP_TR("Front Mic + Telecoil"),
    AMP_TR("Front Mic + DAI"),
    AMP_TR("Front Mic + Noise Generator"),
};

// Miravo wires only the front microphone, a second input and the noise generator.
constexpr const char *const miravoInputLabels[] = {
    AMP_TR("Front Mic"),
    AMP_TR("N/A"),
    AMP_TR("N/A"),
    AMP_TR("Input 2"),
    AMP_TR("FDM - Cardioid"),
    AMP_TR("FDM - SuperCardioid"),
    AMP_TR("FDM - HyperCardioid"),
    AMP_TR("N/A"),
    AMP_TR("N/A"),
    AMP_TR("N/A"),
    AMP_TR("Noise Generator"),
    AMP_TR("N/A"),
    AMP_TR("N/A"),
    AMP_TR("Front Mic + Noise Generator"),
};

// Compression knee 40 to 75 dB in 5 dB steps, without unit.
constexpr const char *const cadmoTkLabels[] = {"40", "45", "50", "55", "60", "65", "70", "75"};
constexpr LabelList cadmoTkList = labelList(cadmoTkLabels);

constexpr const char *const cadmoChannelMpoLabels[] = {
    AMP_TR("No limiting"), AMP_TR("Max undistorted output (MUO)"),
    "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB",
    "-16 dB", "-18 dB", "-20 dB", "-22 dB", "-24 dB", "-26 dB", "-28 dB",
};
constexpr LabelList cadmoChannelMpoList = labelList(cadmoChannelMpoLabels);

constexpr const char *const cadmoNoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low (7 dB)"), AMP_TR("Medium (10 dB)"), AMP_TR("High (13 dB)"),
    AMP_TR("Highest (17 dB)"),
};
constexpr LabelList cadmoNoiseReductionList = labelList(cadmoNoiseReductionLabels);

constexpr const char *const cadmoNoiseLevelLabels[] = {
    "30 dB", "35 dB", "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB",
};
constexpr LabelList cadmoNoiseLevelList = labelList(cadmoNoiseLevelLabels);

constexpr const char *const cadmoPowerOnLevelLabels[] = {AMP_TR("Mute"), "-10 dB", "-20 dB", "-30 dB"};
constexpr LabelList cadmoPowerOnLevelList = labelList(cadmoPowerOnLevelLabels);

constexpr const char *const cadmoToneReferenceLabels[] = {"85 dB", "90 dB", "95 dB", "100 dB"};
constexpr LabelList cadmoToneReferenceList = labelList(cadmoToneReferenceLabels);

constexpr const char *const cadmoVcLabels[] = {AMP_TR("Off"), AMP_TR("Analog"), AMP_TR("Digital"), AMP_TR("Rocker")};

constexpr const char *const miravoVcLabels[] = {AMP_TR("Off"), AMP_TR("Analog On"), AMP_TR("Digital On")};

constexpr const char *const cadmoVcStartupLabels[] = {"NOT ACTIVE"};

// The last three end in a blank.
constexpr const char *const cadmoAdSensLabels[] = {AMP_TR("Low"), AMP_TR("Mid "), AMP_TR("High "), AMP_TR("Highest ")};

constexpr const char *const miravoAcousticSwitchLabels[] = {
    AMP_TR("Off"), AMP_TR("Single Tap"), AMP_TR("Cover and Tap"), AMP_TR("Double Tap"),
};

constexpr const char *const miravoSensitivityLabels[] = {AMP_TR("Normal"), AMP_TR("High")};

constexpr const char *const cadmoSwitchToneLabels[] = {
    AMP_TR("Program switch tones off"), AMP_TR("Program switch tones on"),
};
constexpr LabelList cadmoSwitchToneList = labelList(cadmoSwitchToneLabels);

constexpr AmpParameterRow rows[] = {
    // 786
    {cadmo, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {cadmo, "input_mux", AMP_TR("Input Mux"), 0, 0, 13, 1, 1, labelList(cadmoInputLabels), 0},
    {cadmo, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampList, 0},
    {cadmo, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampList, 0},
    // 790
    {cadmo, "C1_Ratio", AMP_TR("C1 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C2_Ratio", AMP_TR("C2 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C3_Ratio", AMP_TR("C3 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C4_Ratio", AMP_TR("C4 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C5_Ratio", AMP_TR("C5 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 795
    {cadmo, "C6_Ratio", AMP_TR("C6 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C7_Ratio", AMP_TR("C7 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C8_Ratio", AMP_TR("C8 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {cadmo, "C1_TK", AMP_TR("C1 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C2_TK", AMP_TR("C2 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    // 800
    {cadmo, "C3_TK", AMP_TR("C3 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C4_TK", AMP_TR("C4 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C5_TK", AMP_TR("C5 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C6_TK", AMP_TR("C6 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C7_TK", AMP_TR("C7 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    // 805
    {cadmo, "C8_TK", AMP_TR("C8 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {cadmo, "C1_MPO", AMP_TR("C1 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C2_MPO", AMP_TR("C2 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C3_MPO", AMP_TR("C3 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C4_MPO", AMP_TR("C4 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    // 810
    {cadmo, "C5_MPO", AMP_TR("C5 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C6_MPO", AMP_TR("C6 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C7_MPO", AMP_TR("C7 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "C8_MPO", AMP_TR("C8 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {cadmo, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 815
    {cadmo, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 820
    {cadmo, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 825
    {cadmo, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {cadmo, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {cadmo, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 4, 1, 1, cadmoNoiseReductionList, 1},
    {cadmo, "FBC_Enable", AMP_TR("Feedback Control"), 0, 0, 1, 1, 1, offOnList, 1},
    {cadmo, "TimeConstants", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 830
    {cadmo, "number_of_programs", AMP_TR("Number Of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {cadmo, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {cadmo, "Noise_Level", AMP_TR("Noise Level"), 0, 0, 7, 1, 2, cadmoNoiseLevelList, 1},
    {cadmo, "POD", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, powerOnDelayList, 1},
    {cadmo, "POL", AMP_TR("Power On Level"), 0, 0, 3, 1, 2, cadmoPowerOnLevelList, 1},
    // 835
    {cadmo, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {cadmo, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {cadmo, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {cadmo, "Tone_Reference", AMP_TR("Tone Reference"), 0, 0, 3, 1, 2, cadmoToneReferenceList, 0},
    {cadmo, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 3, 1, 2, labelList(cadmoVcLabels), 1},
    // 840
    {cadmo, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {cadmo, "VC_Startup", AMP_TR("VC Startup"), 0, 0, 31, 1, 2, labelList(cadmoVcStartupLabels), 1},
    {cadmo, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 1, 1, 2, switchModeList, 0},
    {cadmo, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {cadmo, "AD_Sens", AMP_TR("AD Sens"), 0, 0, 3, 1, 2, labelList(cadmoAdSensLabels), 0},
    // 845
    {cadmo, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, cadmoSwitchToneList, 0},
    {cadmo, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {cadmo, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 2, preampInputList, 0},
    {cadmo, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {cadmo, "EnableHPMode", AMP_TR("Enable HP Mode"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 850
    {cadmo, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
    {cadmo, "VC_pos", AMP_TR("VC Position"), 0, 0, 31, 1, 2, nullList, 0},

    // 852
    {miravo, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {miravo, "input_mux", AMP_TR("Input Mux"), 0, 0, 13, 1, 1, labelList(miravoInputLabels), 0},
    {miravo, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampList, 0},
    // 855
    {miravo, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampList, 0},
    {miravo, "C1_Ratio", AMP_TR("C1 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C2_Ratio", AMP_TR("C2 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C3_Ratio", AMP_TR("C3 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C4_Ratio", AMP_TR("C4 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 860
    {miravo, "C5_Ratio", AMP_TR("C5 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C6_Ratio", AMP_TR("C6 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C7_Ratio", AMP_TR("C7 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C8_Ratio", AMP_TR("C8 Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {miravo, "C1_TK", AMP_TR("C1 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    // 865
    {miravo, "C2_TK", AMP_TR("C2 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C3_TK", AMP_TR("C3 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C4_TK", AMP_TR("C4 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C5_TK", AMP_TR("C5 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C6_TK", AMP_TR("C6 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    // 870
    {miravo, "C7_TK", AMP_TR("C7 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C8_TK", AMP_TR("C8 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0},
    {miravo, "C1_MPO", AMP_TR("C1 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C2_MPO", AMP_TR("C2 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C3_MPO", AMP_TR("C3 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    // 875
    {miravo, "C4_MPO", AMP_TR("C4 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C5_MPO", AMP_TR("C5 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C6_MPO", AMP_TR("C6 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C7_MPO", AMP_TR("C7 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    {miravo, "C8_MPO", AMP_TR("C8 MPO"), 0, 0, 15, 1, 1, cadmoChannelMpoList, 0},
    // 880
    {miravo, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 885
    {miravo, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 890
    {miravo, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {miravo, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {miravo, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 4, 1, 1, cadmoNoiseReductionList, 1},
    {miravo, "FBC_Enable", AMP_TR("Feedback Control"), 0, 0, 1, 1, 1, offOnList, 1},
    // 895
    {miravo, "TimeConstants", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {miravo, "number_of_programs", AMP_TR("Number Of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {miravo, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {miravo, "Noise_Level", AMP_TR("Noise Level"), 0, 0, 7, 1, 2, cadmoNoiseLevelList, 1},
    {miravo, "POD", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, powerOnDelayList, 1},
    // 900
    {miravo, "POL", AMP_TR("Power On Level"), 0, 0, 3, 1, 2, cadmoPowerOnLevelList, 1},
    {miravo, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {miravo, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {miravo, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {miravo, "Tone_Reference", AMP_TR("Tone Reference"), 0, 0, 3, 1, 2, cadmoToneReferenceList, 0},
    // 905
    {miravo, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 2, 1, 2, labelList(miravoVcLabels), 1},
    {miravo, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {miravo, "VC_pos", AMP_TR("VC Position"), 0, 0, 31, 1, 2, nullList, 0},
    {miravo, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 1, 1, 2, switchModeList, 0},
    {miravo, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    // 910
    {miravo, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, cadmoSwitchToneList, 0},
    {miravo, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {miravo, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 2, preampInputList, 0},
    {miravo, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {miravo, "EnableHPMode", AMP_TR("Acoustic Switch Sensitivity"), 0, 0, 1, 1, 2, labelList(miravoSensitivityLabels), 1},
    // 915
    {miravo, "AD_Sens", AMP_TR("Acoustic Switch Selection"), 0, 0, 3, 1, 2, labelList(miravoAcousticSwitchLabels), 1},
    {miravo, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
};

} // namespace

const AmpParameterRows cadmoMiravoRows = {rows, int(std::size(rows))};
