// Catalogue rows of the Velion6, Velion4 and Velion8 families, in table order:
// Velion6 at 155-228, Velion4 at 229-286, Velion8 at 287-355.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

static constexpr int typeVelion6 = 1001;
static constexpr int typeVelion4 = 21;
static constexpr int typeVelion8 = 23;

static constexpr const char *const applyMicCalLabels[] = {
    AMP_TR("Apply Mic Cal to front mic"), AMP_TR("Apply Mic Cal to rear mic"),
};
static constexpr const char *const outputOnOffLabels[] = {
    AMP_TR("Output On, Aux Off"), AMP_TR("Output Off, Aux On"),
};
static constexpr const char *const minimumDelayLowerLabels[] = {
    AMP_TR("Minimum delay"), AMP_TR("5 sec"), AMP_TR("10 sec"), AMP_TR("15 sec"),
};
static constexpr const char *const rockerSwitchModeLabels[] = {
    AMP_TR("Momentary"), AMP_TR("Static"), AMP_TR("Multifunction Rocker Control"),
};
static constexpr const char *const vcControlModeLabels[] = {
    AMP_TR("Analog Control"), AMP_TR("Digital Control"), AMP_TR("Rocker Control"),
};
static constexpr const char *const velion6InputLabels[] = {
    AMP_TR("Telecoil"), AMP_TR("Front Mic"), AMP_TR("DAI"), AMP_TR("Rear Mic"),
    AMP_TR("Fixed Cardioid"), AMP_TR("Fixed SuperCardioid"), AMP_TR("Fixed HyperCardioid"),
    AMP_TR("Adaptive Dir (Cardioid)"), AMP_TR("Adaptive Dir (SuperCardioid)"),
    AMP_TR("Adaptive Dir (HyperCardioid))"), AMP_TR("Filtered Fixed Dir (Cardioid)"),
    AMP_TR("Filtered Fixed Dir (SuperCardioid)"), AMP_TR("Filtered Fixed Dir (HyperCardioid)"),
    AMP_TR("Front Mic + DAI"), AMP_TR("Rear Mic + Telecoil"),
};
static constexpr const char *const velion6ExpansionThresholdLabels[] = {
    AMP_TR("Off"), "30 dB", "32 dB", "34 dB", "36 dB", "38 dB", "40 dB", "42 dB", "44 dB", "46 dB",
    "48 dB", "50 dB", "52 dB", "54 dB", "56 dB", "58 dB",
};
static constexpr const char *const velion6RatioLabels[] = {
    "1 : 1", "1.05 : 1", "1.11 : 1", "1.18 : 1", "1.25 : 1", "1.33 : 1", "1.43 : 1", "1.54 : 1",
    "1.67 : 1", "1.82 : 1", "2.0 : 1", "2.22 : 1", "2.5 : 1", "2.86 : 1", "3.33 : 1", "4.0 : 1",
};
static constexpr const char *const velion6ThresholdLabels[] = {
    "34 dB", "36 dB", "38 dB", "40 dB", "42 dB", "44 dB", "46 dB", "48 dB", "50 dB", "52 dB",
    "54 dB", "56 dB", "58 dB", "60 dB", "62 dB", "64 dB",
};
static constexpr const char *const velion6ExpansionAttackLabels[] = {
    "3", "6", "12", "24", "48", "96", "192", "384",
};
static constexpr const char *const velion6ExpansionRatioLabels[] = {
    "1 : 1.25", "1 : 1.50", "1 : 1.75", "1 : 2.0",
};
static constexpr const char *const velion6ExpansionReleaseLabels[] = {
    "30", "60", "120", "240", "480", "960", "1920", "3840",
};
static constexpr const char *const velion6MpoAttackLabels[] = {"2", "5", "10", "20"};
static constexpr const char *const velion6MpoReleaseLabels[] = {"30", "60", "120", "240"};
static constexpr const char *const velion6NoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low (7 dB)"), AMP_TR("Medium (10 dB)"), AMP_TR("High (13 dB)"),
};
static constexpr const char *const velion4RatioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.14 : 1"), AMP_TR("1.33 : 1"), AMP_TR("1.6 : 1"), AMP_TR("2.0 : 1"),
    AMP_TR("2.56 : 1"), AMP_TR("4.0 : 1"),
};
static constexpr const char *const velion4HighCutLabels[] = {
    AMP_TR("8000 Hz (off)"), AMP_TR("4000 Hz"), AMP_TR("3150 Hz"), AMP_TR("2500 Hz"),
    AMP_TR("2000 Hz"), AMP_TR("1600 Hz"), AMP_TR("1250 Hz"),
};
static constexpr const char *const velion4InputLabels[] = {
    AMP_TR("Telecoil"), AMP_TR("Front Mic"), AMP_TR("DAI"), AMP_TR("Rear Mic"),
    AMP_TR("Fixed HyperCardioid"), AMP_TR("Front Mic + DAI"), AMP_TR("Rear Mic + Telecoil"),
};
static constexpr const char *const velion4LowCutLabels[] = {
    AMP_TR("200 Hz"), AMP_TR("500 Hz"), AMP_TR("750 Hz"), AMP_TR("1000 Hz"), AMP_TR("1500 Hz"),
    AMP_TR("2000 Hz"), AMP_TR("3000 Hz"),
};
static constexpr const char *const velion4MpoLevelLabels[] = {
    AMP_TR("Max"), AMP_TR("-4 dB"), AMP_TR("-8 dB"), AMP_TR("-12 dB"), AMP_TR("-16 dB"),
    AMP_TR("-20 dB"), AMP_TR("-24 dB"),
};
static constexpr const char *const velion4NoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low (-7 dB)"), AMP_TR("Medium (-10 dB)"), AMP_TR("High (-13 dB)"),
};
static constexpr const char *const velion4ThresholdLabels[] = {
    AMP_TR("40 dB"), AMP_TR("45 dB"), AMP_TR("50 dB"), AMP_TR("55 dB"), AMP_TR("60 dB"),
    AMP_TR("65 dB"), AMP_TR("70 dB"),
};
static constexpr const char *const velion4TrimmerMapLabels[] = {
    AMP_TR("Trimmer not mapped"), AMP_TR("Mapped to T1"), AMP_TR("Mapped to T2"),
};
static constexpr const char *const velion4DirectionLabels[] = {AMP_TR("Forward"), AMP_TR("Reverse")};
static constexpr const char *const velion4VcPosLabels[] = {AMP_TR("0")};
static constexpr const char *const velion8RatioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.05 : 1"), AMP_TR("1.11 : 1"), AMP_TR("1.18 : 1"), AMP_TR("1.25 : 1"),
    AMP_TR("1.33 : 1"), AMP_TR("1.43 : 1"), AMP_TR("1.54 : 1"), AMP_TR("1.67 : 1"),
    AMP_TR("1.82 : 1"), AMP_TR("2.0 : 1"), AMP_TR("2.22 : 1"), AMP_TR("2.50 : 1"),
    AMP_TR("2.86 : 1"), AMP_TR("3.33 : 1"), AMP_TR("4.0 : 1"),
};
static constexpr const char *const velion8ThresholdLabels[] = {
    "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB", "70 dB", "75 dB",
};
static constexpr const char *const velion8MpoLabels[] = {
    AMP_TR("Off"), AMP_TR("Max"), "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB",
    "-16 dB", "-18 dB", "-20 dB", "-22 dB", "-24 dB", "-26 dB", "-28 dB",
};
static constexpr const char *const velion8NoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low (-7 dB)"), AMP_TR("Medium (-10 dB)"), AMP_TR("High (-13 dB)"),
    AMP_TR("Highest (-17 dB)"),
};
static constexpr const char *const velion8SwitchModeLabels[] = {
    AMP_TR("Momentary"), AMP_TR("Static"), AMP_TR("Multi-Function PB"),
};
static constexpr const char *const velion8VcPromptLabels[] = {
    AMP_TR("None"), AMP_TR("Press Beeps with Min & Max Beeps"),
    AMP_TR("Press Beeps with Min & Max Voice Prompts"),
    AMP_TR("Beeps Indicate Program Every Press"), AMP_TR("Voice Prompt Indicates Volume Postition"),
};

static constexpr AmpParameterRow rows[] = {
    // 155
    {typeVelion6, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion6, "input_mux", AMP_TR("Input Mux"), 0, 0, 14, 1, 1, labelList(velion6InputLabels), 0},
    {typeVelion6, "BEQ1_gain", AMP_TR("Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ2_gain", AMP_TR("Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ3_gain", AMP_TR("Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 160
    {typeVelion6, "BEQ4_gain", AMP_TR("Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ5_gain", AMP_TR("Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ6_gain", AMP_TR("Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ7_gain", AMP_TR("Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ8_gain", AMP_TR("Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 165
    {typeVelion6, "BEQ9_gain", AMP_TR("Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ10_gain", AMP_TR("Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ11_gain", AMP_TR("Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ12_gain", AMP_TR("Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "C1_ExpTK", AMP_TR("Expansion Threshold Ch1"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    // 170
    {typeVelion6, "C2_ExpTK", AMP_TR("Expansion Threshold Ch2"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C3_ExpTK", AMP_TR("Expansion Threshold Ch3"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C4_ExpTK", AMP_TR("Expansion Threshold Ch4"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C5_ExpTK", AMP_TR("Expansion Threshold Ch5"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C6_ExpTK", AMP_TR("Expansion Threshold Ch6"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    // 175
    {typeVelion6, "C1_MPO", AMP_TR("MPO Level Ch1"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C2_MPO", AMP_TR("MPO Level Ch2"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C3_MPO", AMP_TR("MPO Level Ch3"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C4_MPO", AMP_TR("MPO Level Ch4"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C5_MPO", AMP_TR("MPO Level Ch5"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 180
    {typeVelion6, "C6_MPO", AMP_TR("MPO Level Ch6"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C1_Ratio", AMP_TR("Compression Ratio Ch1"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C2_Ratio", AMP_TR("Compression Ratio Ch2"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C3_Ratio", AMP_TR("Compression Ratio Ch3"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C4_Ratio", AMP_TR("Compression Ratio Ch4"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    // 185
    {typeVelion6, "C5_Ratio", AMP_TR("Compression Ratio Ch5"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C6_Ratio", AMP_TR("Compression Ratio Ch6"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C1_TK", AMP_TR("Compression Threshold Ch1"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C2_TK", AMP_TR("Compression Threshold Ch2"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C3_TK", AMP_TR("Compression Threshold Ch3"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    // 190
    {typeVelion6, "C4_TK", AMP_TR("Compression Threshold Ch4"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C5_TK", AMP_TR("Compression Threshold Ch5"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C6_TK", AMP_TR("Compression Threshold Ch6"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "Exp_Attack", AMP_TR("Expansion Attack"), 0, 0, 7, 1, 1, labelList(velion6ExpansionAttackLabels), 0},
    {typeVelion6, "Exp_Ratio", AMP_TR("Expansion Ratio"), 0, 0, 3, 1, 1, labelList(velion6ExpansionRatioLabels), 0},
    // 195
    {typeVelion6, "Exp_Release", AMP_TR("Expansion Release"), 0, 0, 7, 1, 1, labelList(velion6ExpansionReleaseLabels), 0},
    {typeVelion6, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, disabledEnabledList, 1},
    {typeVelion6, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion6, "MPO_Attack", AMP_TR("MPO Attack"), 0, 0, 3, 1, 1, labelList(velion6MpoAttackLabels), 0},
    {typeVelion6, "MPO_Release", AMP_TR("MPO Release"), 0, 0, 3, 1, 1, labelList(velion6MpoReleaseLabels), 0},
    // 200
    {typeVelion6, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, labelList(velion6NoiseReductionLabels), 1},
    {typeVelion6, "preamp_gain0", AMP_TR("Preamp Gain 0"), 4, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeVelion6, "preamp_gain1", AMP_TR("Preamp Gain 1"), 4, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeVelion6, "TimeConstants1", AMP_TR("Compression Mode Ch1"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants2", AMP_TR("Compression Mode Ch2"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 205
    {typeVelion6, "TimeConstants3", AMP_TR("Compression Mode Ch3"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants4", AMP_TR("Compression Mode Ch4"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants5", AMP_TR("Compression Mode Ch5"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants6", AMP_TR("Compression Mode Ch6"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "Auto_Telecoil_Enable", AMP_TR("Auto Telecoil"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 210
    {typeVelion6, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 2, labelList(applyMicCalLabels), 0},
    {typeVelion6, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeVelion6, "Low_Battery_Warning", AMP_TR("Low Battery Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion6, "number_of_programs", AMP_TR("Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    // 215
    {typeVelion6, "Output_Mode", AMP_TR("Output Mode"), 0, 0, 1, 1, 2, labelList(outputOnOffLabels), 0},
    {typeVelion6, "Power_On_Delay", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, labelList(minimumDelayLowerLabels), 1},
    {typeVelion6, "Power_On_Level", AMP_TR("Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion6, "Program_Beep_Enable", AMP_TR("Program Change Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "Program_StartUp", AMP_TR("Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    // 220
    {typeVelion6, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 2, 1, 2, labelList(rockerSwitchModeLabels), 0},
    {typeVelion6, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion6, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeVelion6, "VC_Enable", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "VC_Mode", AMP_TR("VC Mode"), 0, 0, 2, 1, 2, labelList(vcControlModeLabels), 0},
    // 225
    {typeVelion6, "VC_AnalogRange", AMP_TR("VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion6, "VC_DigitalStepSize", AMP_TR("VC Digital Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    {typeVelion6, "VC_DigitalNumSteps", AMP_TR("VC Digital Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion6, "VC_StartUp", AMP_TR("VC Digital Start Up Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    // 229
    {typeVelion4, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion4, "BEQ1_gain", AMP_TR("Band EQ1 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ2_gain", AMP_TR("Band EQ2 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ3_gain", AMP_TR("Band EQ3 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ4_gain", AMP_TR("Band EQ4 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ5_gain", AMP_TR("Band EQ5 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 235
    {typeVelion4, "BEQ6_gain", AMP_TR("Band EQ6 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ7_gain", AMP_TR("Band EQ7 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ8_gain", AMP_TR("Band EQ8 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ9_gain", AMP_TR("Band EQ9 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ10_gain", AMP_TR("Band EQ10 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 240
    {typeVelion4, "BEQ11_gain", AMP_TR("Band EQ11 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ12_gain", AMP_TR("Band EQ12 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "C1_ratio", AMP_TR("Compression Ratio Ch1"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "C2_ratio", AMP_TR("Compression Ratio Ch2"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "C3_ratio", AMP_TR("Compression Ratio Ch3"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    // 245
    {typeVelion4, "C4_ratio", AMP_TR("Compression Ratio Ch4"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "Expansion_Enable", AMP_TR("Expansion Enable"), 0, 0, 1, 1, 1, disableEnableList, 1},
    {typeVelion4, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeVelion4, "High_Cut", AMP_TR("Low Pass Filter"), 0, 0, 6, 1, 1, labelList(velion4HighCutLabels), 1},
    {typeVelion4, "input_mux", AMP_TR("Input Multiplexer"), 0, 0, 6, 1, 1, labelList(velion4InputLabels), 0},
    // 250
    {typeVelion4, "Low_Cut", AMP_TR("High Pass Filter"), 0, 0, 6, 1, 1, labelList(velion4LowCutLabels), 1},
    {typeVelion4, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion4, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, labelList(velion4MpoLevelLabels), 0},
    {typeVelion4, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, labelList(velion4NoiseReductionLabels), 1},
    {typeVelion4, "preamp_gain0", AMP_TR("preamp_gain0"), 0, 0, 7, 1, 1, preampDbList, 0},
    // 255
    {typeVelion4, "preamp_gain1", AMP_TR("preamp_gain1"), 0, 0, 7, 1, 1, preampDbList, 0},
    {typeVelion4, "threshold", AMP_TR("Compression Threshold"), 0, 0, 6, 1, 1, labelList(velion4ThresholdLabels), 0},
    {typeVelion4, "ATC", AMP_TR("Auto Telecoil Enable"), 0, 0, 1, 1, 2, disableEnableList, 0},
    {typeVelion4, "Auto_Save", AMP_TR("Auto Save"), 0, 0, 1, 1, 2, disableEnableList, 1},
    {typeVelion4, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 2, labelList(applyMicCalLabels), 0},
    // 260
    {typeVelion4, "Dir_Spacing", AMP_TR("Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    {typeVelion4, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 0},
    {typeVelion4, "MAP_HC", AMP_TR("MAP_HC"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "MAP_LC", AMP_TR("MAP_LC"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "MAP_MPO", AMP_TR("MAP_MPO"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    // 265
    {typeVelion4, "MAP_TK", AMP_TR("MAP_TK"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion4, "number_of_programs", AMP_TR("Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion4, "Power_On_Level", AMP_TR("Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion4, "Power_On_Delay", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, labelList(minimumDelayLowerLabels), 1},
    // 270
    {typeVelion4, "Program_StartUp", AMP_TR("Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion4, "Out_Mode", AMP_TR("Output Mode"), 0, 0, 1, 1, 2, labelList(outputOnOffLabels), 0},
    {typeVelion4, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 2, 1, 2, labelList(rockerSwitchModeLabels), 0},
    {typeVelion4, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeVelion4, "T1_DIR", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, labelList(velion4DirectionLabels), 0},
    // 275
    {typeVelion4, "T2_DIR", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, labelList(velion4DirectionLabels), 0},
    {typeVelion4, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion4, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeVelion4, "Time_Constants", AMP_TR("Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion4, "VC_AnalogRange", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    // 280
    {typeVelion4, "VC_Beep_Enable", AMP_TR("Volume Change Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion4, "VC_DigitalNumSteps", AMP_TR("VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion4, "VC_DigitalStepSize", AMP_TR("VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    {typeVelion4, "VC_Enable", AMP_TR("VC Enable"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion4, "VC_Mode", AMP_TR("VC Mode"), 0, 0, 2, 1, 2, labelList(vcControlModeLabels), 0},
    // 285
    {typeVelion4, "VC_Startup", AMP_TR("VC Start Up Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    {typeVelion4, "VC_Pos", AMP_TR("VC Position"), 0, 0, 31, 1, 2, labelList(velion4VcPosLabels), 0},
    // 287
    {typeVelion8, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion8, "input_mux", AMP_TR("Input Multiplexer"), 0, 0, 13, 1, 1, noiseGeneratorInputList, 0},
    {typeVelion8, "preamp_gain0", AMP_TR("preamp_gain0"), 0, 0, 7, 1, 1, preampDbList, 0},
    // 290
    {typeVelion8, "preamp_gain1", AMP_TR("preamp_gain1"), 0, 0, 7, 1, 1, preampDbList, 0},
    {typeVelion8, "C1_Ratio", AMP_TR("Compression Ratio Ch1"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C2_Ratio", AMP_TR("Compression Ratio Ch2"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C3_Ratio", AMP_TR("Compression Ratio Ch3"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C4_Ratio", AMP_TR("Compression Ratio Ch4"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    // 295
    {typeVelion8, "C5_Ratio", AMP_TR("Compression Ratio Ch5"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C6_Ratio", AMP_TR("Compression Ratio Ch6"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C7_Ratio", AMP_TR("Compression Ratio Ch7"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C8_Ratio", AMP_TR("Compression Ratio Ch8"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C1_TK", AMP_TR("Compression Threshold Ch1"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    // 300
    {typeVelion8, "C2_TK", AMP_TR("Compression Threshold Ch2"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C3_TK", AMP_TR("Compression Threshold Ch3"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C4_TK", AMP_TR("Compression Threshold Ch4"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C5_TK", AMP_TR("Compression Threshold Ch5"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C6_TK", AMP_TR("Compression Threshold Ch6"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    // 305
    {typeVelion8, "C7_TK", AMP_TR("Compression Threshold Ch7"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C8_TK", AMP_TR("Compression Threshold Ch8"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C1_MPO", AMP_TR("MPO Level Ch1"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C2_MPO", AMP_TR("MPO Level Ch2"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C3_MPO", AMP_TR("MPO Level Ch3"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    // 310
    {typeVelion8, "C4_MPO", AMP_TR("MPO Level Ch4"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C5_MPO", AMP_TR("MPO Level Ch5"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C6_MPO", AMP_TR("MPO Level Ch6"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C7_MPO", AMP_TR("MPO Level Ch7"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C8_MPO", AMP_TR("MPO Level Ch8"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    // 315
    {typeVelion8, "BEQ1_gain", AMP_TR("Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ2_gain", AMP_TR("Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ3_gain", AMP_TR("Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ4_gain", AMP_TR("Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ5_gain", AMP_TR("Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 320
    {typeVelion8, "BEQ6_gain", AMP_TR("Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ7_gain", AMP_TR("Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ8_gain", AMP_TR("Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ9_gain", AMP_TR("Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ10_gain", AMP_TR("Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 325
    {typeVelion8, "BEQ11_gain", AMP_TR("Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ12_gain", AMP_TR("Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion8, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 4, 1, 1, labelList(velion8NoiseReductionLabels), 1},
    {typeVelion8, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    // 330
    {typeVelion8, "TimeConstants", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion8, "number_of_programs", AMP_TR("Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion8, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 2, 1, 2, labelList(velion8SwitchModeLabels), 0},
    {typeVelion8, "VC_pos", AMP_TR("VC Position"), 0, 0, 31, 1, 2, nullList, 0},
    {typeVelion8, "Dir_Spacing", AMP_TR("Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    // 335
    {typeVelion8, "AD_Sens", AMP_TR("AD sensitivity setting"), 0, 0, 3, 1, 2, adSensitivityList, 0},
    {typeVelion8, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion8, "Tone_Level", AMP_TR("Prompt Level"), 0, 0, 6, 1, 2, promptLevelList, 1},
    {typeVelion8, "Noise_Level", AMP_TR("Noise Generator Level"), 0, 0, 7, 1, 2, noiseGeneratorLevelList, 1},
    {typeVelion8, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 340
    {typeVelion8, "POD", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, minimumDelayList, 1},
    {typeVelion8, "POL", AMP_TR("Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion8, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 1, 1, 2, preampInputList, 0},
    {typeVelion8, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion8, "EnableHPMode", AMP_TR("Enable HP Mode"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 345
    {typeVelion8, "AutoSave_Enable", AMP_TR("Auto Save VC and Program"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion8, "Program_Prompt_Mode", AMP_TR("Program Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion8, "Warning_Prompt_Mode", AMP_TR("Warning Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion8, "PGM_Startup", AMP_TR("Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion8, "VC_Enable", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    // 350
    {typeVelion8, "VC_Mode", AMP_TR("VC Mode"), 0, 0, 3, 1, 2, pushbuttonVcModeList, 0},
    {typeVelion8, "VC_Analog_Range", AMP_TR("VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion8, "VC_Digital_Numsteps", AMP_TR("VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion8, "VC_Digital_Startup", AMP_TR("VC Power On Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    {typeVelion8, "VC_Digital_Stepsize", AMP_TR("VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    // 355
    {typeVelion8, "VC_Prompt_Mode", AMP_TR("VC Prompt Mode"), 0, 0, 4, 1, 2, labelList(velion8VcPromptLabels), 1},
};

const AmpParameterRows velionRows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
