// Catalogue rows of the Brisko, Halcyra and Halcyra450 families, in table
// order: Brisko at 0-51, Halcyra at 52-103, Halcyra450 at 104-154.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

static constexpr int typeBrisko = 7;
static constexpr int typeHalcyra = 18;
static constexpr int typeHalcyra450 = 8;

static constexpr const char *const briskoInputLabels[] = {
    AMP_TR("Telecoil"), AMP_TR("Front Mic"), AMP_TR("DAI"), AMP_TR("Rear Mic"), AMP_TR("Cardioid"),
    AMP_TR("SuperCardioid"), AMP_TR("HyperCardioid"), AMP_TR("Adaptive Dir (Cardioid)"),
    AMP_TR("Adaptive Dir (SuperCardioid)"), AMP_TR("Adaptive Dir(Hyper Cardioid)"),
    AMP_TR("LPF Fixed (Cardioid)"), AMP_TR("LPF Fixed (Super Cardioid)"),
    AMP_TR("LPF Fixed (Hyper Cardioid)"), AMP_TR("Rear Mic + Telecoil"), AMP_TR("Front Mic + DAI"),
};
static constexpr const char *const briskoPreampLabels[] = {"18", "21", "24", "27"};
static constexpr const char *const briskoMpoLevelLabels[] = {
    AMP_TR("Off"), AMP_TR("MUO"), "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB",
    "-16 dB", "-18 dB", "-20 dB",
};
static constexpr const char *const briskoChannelMpoLabels[] = {"0", "2", "4", "6"};
static constexpr const char *const briskoNoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low"), AMP_TR("Medium"), AMP_TR("High"),
};
static constexpr const char *const briskoMpoLimitLabels[] = {
    AMP_TR("No limiting"), AMP_TR("MUO"), "-2", "-4", "-6", "-8", "-10", "-12", "-14", "-16", "-18",
    "-20",
};
static constexpr const char *const briskoSwitchModeLabels[] = {AMP_TR("momentary"), AMP_TR("static")};
static constexpr const char *const briskoVcStartupLabels[] = {"NOT ACTIVE"};
static constexpr const char *const briskoTestLabels[] = {" 0 "};
static constexpr const char *const halcyraHighCutLabels[] = {
    AMP_TR("8000 (Off)"), "4000", "3150", "2500", "2000", "1600", "1250",
};
static constexpr const char *const halcyraNotchLabels[] = {
    AMP_TR("Off"), "4500 Hz", "4000 Hz", "3500 Hz", "3000 Hz", "2500 Hz", "2000 Hz",
};
static constexpr const char *const halcyra450InputLabels[] = {
    AMP_TR("DAI"), AMP_TR("Front Mic"), AMP_TR("Telecoil"), AMP_TR("Rear Mic"),
    AMP_TR("Hyper Cardioid"), AMP_TR("Front Mic + Telecoil"), AMP_TR("Rear Mic + DAI"),
};
static constexpr const char *const halcyra450RatioLabels[] = {
    "1 : 1", "1.14 : 1", "1.33 : 1", "1.6 : 1", "2.0 : 1", "2.65 : 1", "4.0 : 1",
};
static constexpr const char *const halcyra450ThresholdLabels[] = {
    "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB", "70 dB",
};
static constexpr const char *const halcyra450NoiseReductionLabels[] = {
    AMP_TR("off"), AMP_TR("Low (7 dB)"), AMP_TR("Medium (10 dB)"), AMP_TR("High (13 dB)"),
};
static constexpr const char *const halcyra450VcModeLabels[] = {AMP_TR("No VC"), AMP_TR("Linear VC")};
static constexpr const char *const halcyra450ChannelLabels[] = {AMP_TR("2 Channel"), AMP_TR("4 Channel")};

static constexpr AmpParameterRow rows[] = {
    // 0
    {typeBrisko, "input_mux", AMP_TR("Input Mux"), 0, 0, 14, 1, 1, labelList(briskoInputLabels), 0},
    {typeBrisko, "preamp_gain", AMP_TR("Preamp Gain"), 0, 0, 3, 1, 1, labelList(briskoPreampLabels), 0},
    {typeBrisko, "CA_ratio", AMP_TR("CA Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CB_ratio", AMP_TR("CB Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CC_ratio", AMP_TR("CC Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 5
    {typeBrisko, "CD_ratio", AMP_TR("CD Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CA_threshold", AMP_TR("CA Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CB_threshold", AMP_TR("CB Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CC_threshold", AMP_TR("CC Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CD_threshold", AMP_TR("CD Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    // 10
    {typeBrisko, "time_const", AMP_TR("Comression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeBrisko, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, noiseReductionDbList, 1},
    {typeBrisko, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 15
    {typeBrisko, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 20
    {typeBrisko, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    // 25
    {typeBrisko, "MPO_level", AMP_TR("MPO Level"), 0, 0, 11, 1, 1, labelList(briskoMpoLevelLabels), 0},
    {typeBrisko, "FBC_Enable", AMP_TR("FBC Enable"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeBrisko, "MPO1_level", AMP_TR("MPO 1 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO2_level", AMP_TR("MPO 2 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO3_level", AMP_TR("MPO 3 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    // 30
    {typeBrisko, "MPO4_level", AMP_TR("MPO 4 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO5_level", AMP_TR("MPO 5 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO6_level", AMP_TR("MPO 6 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO7_level", AMP_TR("MPO 7 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "Preamplifier", AMP_TR("Preamplifier"), 21, 18, 27, 3, 1, labelList(briskoPreampLabels), 0},
    // 35
    {typeBrisko, "Noise Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, labelList(briskoNoiseReductionLabels), 0},
    {typeBrisko, "MPO Level", AMP_TR("MPO Level"), 0, -20, 0, 2, 1, labelList(briskoMpoLimitLabels), 0},
    {typeBrisko, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeBrisko, "program_switch_mode", AMP_TR("Program Switch Mode"), 0, 0, 1, 1, 2, labelList(briskoSwitchModeLabels), 0},
    {typeBrisko, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    // 40
    {typeBrisko, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeBrisko, "Dir_Spacing", AMP_TR("Dir Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeBrisko, "VC_Startup", AMP_TR("VC Startup"), 0, 0, 31, 1, 2, labelList(briskoVcStartupLabels), 0},
    {typeBrisko, "Power_On_Delay", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, powerOnDelayList, 1},
    {typeBrisko, "Power_On_Level", AMP_TR("Power On Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    // 45
    {typeBrisko, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeBrisko, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeBrisko, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeBrisko, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeBrisko, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    // 50
    {typeBrisko, "Auto_Tcoil", AMP_TR("Auto Tcoil"), 0, 0, 1, 1, 2, disableEnableList, 0},
    {typeBrisko, "test", AMP_TR("Test"), 0, 0, 0, 1, 2, labelList(briskoTestLabels), 0},
    // 52
    {typeHalcyra, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeHalcyra, "input_mux", AMP_TR("Input Mux"), 0, 0, 5, 1, 1, halcyraInputList, 0},
    {typeHalcyra, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampList, 0},
    // 55
    {typeHalcyra, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampList, 0},
    {typeHalcyra, "CRL", AMP_TR("CRL"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {typeHalcyra, "CRH", AMP_TR("CRH"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {typeHalcyra, "threshold", AMP_TR("Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeHalcyra, "Low_Cut", AMP_TR("Low Cut"), 0, 0, 6, 1, 1, lowCutList, 1},
    // 60
    {typeHalcyra, "High_Cut", AMP_TR("High Cut"), 0, 0, 6, 1, 1, labelList(halcyraHighCutLabels), 1},
    {typeHalcyra, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 65
    {typeHalcyra, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 70
    {typeHalcyra, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeHalcyra, "MPO_level", AMP_TR("MPO_Level"), 0, 0, 6, 1, 1, muoLevelList, 0},
    // 75
    {typeHalcyra, "FB_Notch", AMP_TR("Feedback Notch Filter"), 0, 0, 6, 1, 1, labelList(halcyraNotchLabels), 1},
    {typeHalcyra, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {typeHalcyra, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 1, preampInputList, 0},
    {typeHalcyra, "Mic_Expansion", AMP_TR("Mic Expansion"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeHalcyra, "Threshold", AMP_TR("Threshold"), 50, 45, 75, 5, 2, thresholdList, 0},
    // 80
    {typeHalcyra, "Low Cut", AMP_TR("Low Cut"), 0, 200, 3000, 1, 2, lowCutList, 0},
    {typeHalcyra, "High Cut", AMP_TR("High Cut"), 0, 1250, 8000, 1, 2, highCutList, 0},
    {typeHalcyra, "MPO Level", AMP_TR("MPO Level"), 0, -24, 0, 4, 2, mpoLevelDbList, 0},
    {typeHalcyra, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeHalcyra, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    // 85
    {typeHalcyra, "CoilPGM", AMP_TR("Coil PGM"), 4, 0, 4, 1, 2, coilProgramList, 0},
    {typeHalcyra, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeHalcyra, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeHalcyra, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeHalcyra, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    // 90
    {typeHalcyra, "Low_Batt_Warning", AMP_TR("Low Batteries Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeHalcyra, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeHalcyra, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {typeHalcyra, "TimeConstants", AMP_TR("Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 95
    {typeHalcyra, "TK_MAP", AMP_TR("TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "HC_MAP", AMP_TR("HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "LC_MAP", AMP_TR("LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "MPO_MAP", AMP_TR("MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "FBN_MAP", AMP_TR("FBN Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 100
    {typeHalcyra, "T1_DIR", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "T2_DIR", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "T3_DIR", AMP_TR("T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
    // 104
    {typeHalcyra450, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeHalcyra450, "input_mux", AMP_TR("Input Mux"), 0, 0, 6, 1, 1, labelList(halcyra450InputLabels), 0},
    {typeHalcyra450, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeHalcyra450, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeHalcyra450, "CA_ratio", AMP_TR("Compression Ratio A"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "CB_ratio", AMP_TR("Compression Ratio B"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    // 110
    {typeHalcyra450, "CC_ratio", AMP_TR("Compression Ratio C"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "CD_ratio", AMP_TR("Compression Ratio D"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "threshold", AMP_TR("Compression Threshold"), 0, 0, 6, 1, 1, labelList(halcyra450ThresholdLabels), 0},
    {typeHalcyra450, "Low_Cut", AMP_TR("High Pass Filter"), 0, 0, 6, 1, 1, lowCutList, 1},
    {typeHalcyra450, "High_Cut", AMP_TR("Low Pass Filter"), 0, 0, 6, 1, 1, highCutList, 1},
    // 115
    {typeHalcyra450, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, labelList(halcyra450NoiseReductionLabels), 1},
    {typeHalcyra450, "BEQ1_gain", AMP_TR("Band EQ1 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ2_gain", AMP_TR("Band EQ2 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ3_gain", AMP_TR("Band EQ3 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ4_gain", AMP_TR("Band EQ4 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 120
    {typeHalcyra450, "BEQ5_gain", AMP_TR("Band EQ5 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ6_gain", AMP_TR("Band EQ6 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ7_gain", AMP_TR("Band EQ7 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ8_gain", AMP_TR("Band EQ8 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ9_gain", AMP_TR("Band EQ9 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 125
    {typeHalcyra450, "BEQ10_gain", AMP_TR("Band EQ10 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ11_gain", AMP_TR("Band EQ11 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ12_gain", AMP_TR("Band EQ12 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeHalcyra450, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, mpoLevelDbList, 0},
    // 130
    {typeHalcyra450, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeHalcyra450, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 1, preampInputList, 0},
    {typeHalcyra450, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {typeHalcyra450, "number_of_programs", AMP_TR("Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeHalcyra450, "VC_MAP", AMP_TR("VC Mode"), 0, 0, 1, 1, 2, labelList(halcyra450VcModeLabels), 1},
    // 135
    {typeHalcyra450, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeHalcyra450, "TK_MAP", AMP_TR("TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "HC_MAP", AMP_TR("HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "LC_MAP", AMP_TR("LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "MPO_MAP", AMP_TR("MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 140
    {typeHalcyra450, "T1_DIR", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "T2_DIR", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "T3_DIR", AMP_TR("T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "Channel_Config", AMP_TR("Channel configuration"), 0, 0, 1, 1, 2, labelList(halcyra450ChannelLabels), 0},
    {typeHalcyra450, "CoilPGM", AMP_TR("Coil PGM"), 0, 0, 4, 1, 2, coilProgramList, 0},
    // 145
    {typeHalcyra450, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeHalcyra450, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeHalcyra450, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra450, "Low_Batt_Warning", AMP_TR("Low Batteries Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra450, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    // 150
    {typeHalcyra450, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeHalcyra450, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {typeHalcyra450, "TimeConstants", AMP_TR("Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeHalcyra450, "Mic_Expansion", AMP_TR("Mic Expansion"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeHalcyra450, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
};

const AmpParameterRows briskoHalcyraRows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
