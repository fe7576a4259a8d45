// Catalogue rows of the sixteen-channel Velion16 family, at table positions
// 356-474.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

static constexpr int typeVelion16 = 24;

static constexpr const char *const velion16MpoTimeLabels[] = {
    AMP_TR("2 ms"), AMP_TR("5 ms"), AMP_TR("10 ms"), AMP_TR("20 ms"),
};
static constexpr const char *const velion16PreampLabels[] = {
    AMP_TR("0 dB"), AMP_TR("3 dB"), AMP_TR("6 dB"), AMP_TR("9 dB"), AMP_TR("12 dB"),
    AMP_TR("15 dB"), AMP_TR("18 dB"), AMP_TR("21 dB"), AMP_TR("24 dB"), AMP_TR("27 dB"),
    AMP_TR("30 dB"), AMP_TR("33 dB"), AMP_TR("36 dB"),
};
static constexpr const char *const velion16DigitalPreampLabels[] = {
    AMP_TR("0 dB"), AMP_TR("6 dB"), AMP_TR("12 dB"), AMP_TR("18 dB"),
};
static constexpr const char *const velion16NoiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low"), AMP_TR("Medium"), AMP_TR("High"), AMP_TR("Max"),
};
static constexpr const char *const velion16FeedbackLabels[] = {
    AMP_TR("Off"), AMP_TR("Normal"), AMP_TR("Agressive"),
};
// Value v above 0 reads the ratio 40 / (40 - v) with two decimals.
static constexpr const char *const velion16RatioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.03 : 1"), AMP_TR("1.05 : 1"), AMP_TR("1.08 : 1"), AMP_TR("1.11 : 1"),
    AMP_TR("1.14 : 1"), AMP_TR("1.18 : 1"), AMP_TR("1.21 : 1"), AMP_TR("1.25 : 1"),
    AMP_TR("1.29 : 1"), AMP_TR("1.33 : 1"), AMP_TR("1.38 : 1"), AMP_TR("1.43 : 1"),
    AMP_TR("1.48 : 1"), AMP_TR("1.54 : 1"), AMP_TR("1.60 : 1"), AMP_TR("1.67 : 1"),
    AMP_TR("1.74 : 1"), AMP_TR("1.82 : 1"), AMP_TR("1.90 : 1"), AMP_TR("2.00 : 1"),
    AMP_TR("2.11 : 1"), AMP_TR("2.22 : 1"), AMP_TR("2.35 : 1"), AMP_TR("2.50 : 1"),
    AMP_TR("2.67 : 1"), AMP_TR("2.86 : 1"), AMP_TR("3.08 : 1"), AMP_TR("3.33 : 1"),
    AMP_TR("3.64 : 1"), AMP_TR("4.00 : 1"), AMP_TR("4.44 : 1"), AMP_TR("5.00 : 1"),
    AMP_TR("5.71 : 1"), AMP_TR("6.67 : 1"), AMP_TR("8.00 : 1"),
};
static constexpr const char *const velion16ThresholdLabels[] = {
    "20 dB", "22 dB", "24 dB", "26 dB", "28 dB", "30 dB", "32 dB", "34 dB", "36 dB", "38 dB",
    "40 dB", "42 dB", "44 dB", "46 dB", "48 dB", "50 dB", "52 dB", "54 dB", "56 dB", "58 dB",
    "60 dB", "62 dB", "64 dB", "66 dB", "68 dB", "70 dB", "72 dB", "74 dB", "76 dB", "78 dB",
    "80 dB", "82 dB",
};
static constexpr const char *const velion16SwitchModeLabels[] = {
    AMP_TR("Momentary"), AMP_TR("Static"), AMP_TR("Multi-Function PB"), AMP_TR("Pulsegate"),
};
static constexpr const char *const velion16VcPromptLabels[] = {
    AMP_TR("None"), AMP_TR("Press Tones with Min & Max Tones"),
    AMP_TR("Press Tones with Min & Max Voice Prompts"),
};
// Only the first four of the 32 values carry a label.
static constexpr const char *const velion16PowerOnVcLabels[] = {AMP_TR("Max"), "-1 dB", "-2 dB", "-3 dB"};
static constexpr const char *const velion16MicCalInputLabels[] = {
    AMP_TR("Apply cal to front mic"), AMP_TR("Apply cal to rear mic"),
};
// "On" comes first: value 0 reads "On", value 1 "Off".
static constexpr const char *const velion16AutoTelecoilLabels[] = {AMP_TR("On"), AMP_TR("Off")};
static constexpr const char *const velion16PulsegateModeLabels[] = {
    AMP_TR("Single Tap"), AMP_TR("Double Tap"),
};
static constexpr const char *const velion16PulsegateSensitivityLabels[] = {AMP_TR("Normal"), AMP_TR("High")};

static constexpr AmpParameterRow rows[] = {
    // 356
    {typeVelion16, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion16, "Input_Mux", AMP_TR("Input Multiplexer"), 0, 0, 13, 1, 1, noiseGeneratorInputList, 0},
    {typeVelion16, "Preamp_Gain_1", AMP_TR("Preamp_Gain_1"), 0, 0, 12, 1, 1, labelList(velion16PreampLabels), 0},
    {typeVelion16, "Preamp_Gain_2", AMP_TR("Preamp_Gain_2"), 0, 0, 12, 1, 1, labelList(velion16PreampLabels), 0},
    // 360
    {typeVelion16, "Preamp_Gain_Digital_1", AMP_TR("Preamp_Gain_Digital_1"), 0, 0, 3, 1, 1, labelList(velion16DigitalPreampLabels), 0},
    {typeVelion16, "Preamp_Gain_Digital_2", AMP_TR("Preamp_Gain_Digital_2"), 0, 0, 3, 1, 1, labelList(velion16DigitalPreampLabels), 0},
    {typeVelion16, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 4, 1, 1, labelList(velion16NoiseReductionLabels), 0},
    {typeVelion16, "Low_Level_Expansion", AMP_TR("Low Level Expansion"), 0, 0, 1, 1, 1, offOnList, 0},
    {typeVelion16, "Feedback_Canceller", AMP_TR("Feedback Canceller"), 0, 0, 2, 1, 1, labelList(velion16FeedbackLabels), 0},
    // 365
    {typeVelion16, "Matrix_Gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion16, "BEQ_Gain_1", AMP_TR("Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_2", AMP_TR("Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_3", AMP_TR("Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_4", AMP_TR("Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 370
    {typeVelion16, "BEQ_Gain_5", AMP_TR("Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_6", AMP_TR("Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_7", AMP_TR("Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_8", AMP_TR("Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_9", AMP_TR("Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 375
    {typeVelion16, "BEQ_Gain_10", AMP_TR("Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_11", AMP_TR("Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_12", AMP_TR("Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_13", AMP_TR("Band EQ13 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_14", AMP_TR("Band EQ14 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 380
    {typeVelion16, "BEQ_Gain_15", AMP_TR("Band EQ15 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_16", AMP_TR("Band EQ16 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "Comp_Ratio_1", AMP_TR("Compression Ratio Ch1"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_2", AMP_TR("Compression Ratio Ch2"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_3", AMP_TR("Compression Ratio Ch3"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 385
    {typeVelion16, "Comp_Ratio_4", AMP_TR("Compression Ratio Ch4"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_5", AMP_TR("Compression Ratio Ch5"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_6", AMP_TR("Compression Ratio Ch6"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_7", AMP_TR("Compression Ratio Ch7"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_8", AMP_TR("Compression Ratio Ch8"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 390
    {typeVelion16, "Comp_Ratio_9", AMP_TR("Compression Ratio Ch9"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_10", AMP_TR("Compression Ratio Ch10"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_11", AMP_TR("Compression Ratio Ch11"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_12", AMP_TR("Compression Ratio Ch12"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_13", AMP_TR("Compression Ratio Ch13"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 395
    {typeVelion16, "Comp_Ratio_14", AMP_TR("Compression Ratio Ch14"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_15", AMP_TR("Compression Ratio Ch15"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_16", AMP_TR("Compression Ratio Ch16"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Threshold_1", AMP_TR("Compression Threshold Ch1"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_2", AMP_TR("Compression Threshold Ch2"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 400
    {typeVelion16, "Comp_Threshold_3", AMP_TR("Compression Threshold Ch3"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_4", AMP_TR("Compression Threshold Ch4"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_5", AMP_TR("Compression Threshold Ch5"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_6", AMP_TR("Compression Threshold Ch6"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_7", AMP_TR("Compression Threshold Ch7"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 405
    {typeVelion16, "Comp_Threshold_8", AMP_TR("Compression Threshold Ch8"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_9", AMP_TR("Compression Threshold Ch9"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_10", AMP_TR("Compression Threshold Ch10"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_11", AMP_TR("Compression Threshold Ch11"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_12", AMP_TR("Compression Threshold Ch12"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 410
    {typeVelion16, "Comp_Threshold_13", AMP_TR("Compression Threshold Ch13"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_14", AMP_TR("Compression Threshold Ch14"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_15", AMP_TR("Compression Threshold Ch15"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_16", AMP_TR("Compression Threshold Ch16"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "MPO_Threshold_1", AMP_TR("MPO Level Ch1"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 415
    {typeVelion16, "MPO_Threshold_2", AMP_TR("MPO Level Ch2"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_3", AMP_TR("MPO Level Ch3"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_4", AMP_TR("MPO Level Ch4"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_5", AMP_TR("MPO Level Ch5"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_6", AMP_TR("MPO Level Ch6"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 420
    {typeVelion16, "MPO_Threshold_7", AMP_TR("MPO Level Ch7"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_8", AMP_TR("MPO Level Ch8"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_9", AMP_TR("MPO Level Ch9"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_10", AMP_TR("MPO Level Ch10"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_11", AMP_TR("MPO Level Ch11"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 425
    {typeVelion16, "MPO_Threshold_12", AMP_TR("MPO Level Ch12"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_13", AMP_TR("MPO Level Ch13"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_14", AMP_TR("MPO Level Ch14"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_15", AMP_TR("MPO Level Ch15"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_16", AMP_TR("MPO Level Ch16"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 430
    {typeVelion16, "Comp_Time_Consts_1", AMP_TR("Compression Mode Ch1"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_2", AMP_TR("Compression Mode Ch2"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_3", AMP_TR("Compression Mode Ch3"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_4", AMP_TR("Compression Mode Ch4"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_5", AMP_TR("Compression Mode Ch5"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 435
    {typeVelion16, "Comp_Time_Consts_6", AMP_TR("Compression Mode Ch6"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_7", AMP_TR("Compression Mode Ch7"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_8", AMP_TR("Compression Mode Ch8"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_9", AMP_TR("Compression Mode Ch9"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_10", AMP_TR("Compression Mode Ch10"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 440
    {typeVelion16, "Comp_Time_Consts_11", AMP_TR("Compression Mode Ch11"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_12", AMP_TR("Compression Mode Ch12"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_13", AMP_TR("Compression Mode Ch13"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_14", AMP_TR("Compression Mode Ch14"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_15", AMP_TR("Compression Mode Ch15"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 445
    {typeVelion16, "Comp_Time_Consts_16", AMP_TR("Compression Mode Ch16"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "MPO_Attack", AMP_TR("Maximum Power Output Attack"), 0, 0, 3, 1, 1, labelList(velion16MpoTimeLabels), 1},
    {typeVelion16, "MPO_Release", AMP_TR("Maximum Power Output Release"), 0, 0, 3, 1, 1, labelList(velion16MpoTimeLabels), 1},
    {typeVelion16, "Num_Programs", AMP_TR("Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion16, "Switch_Mode", AMP_TR("Switch Mode"), 0, 0, 3, 1, 2, labelList(velion16SwitchModeLabels), 0},
    // 450
    {typeVelion16, "VC_Mode", AMP_TR("VC Mode"), 0, 0, 3, 1, 2, pushbuttonVcModeList, 0},
    {typeVelion16, "VC_Enable", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion16, "Auto_Save", AMP_TR("Auto Save VC and Program"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeVelion16, "Program_Prompt_Mode", AMP_TR("Program Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion16, "Warning_Prompt_Mode", AMP_TR("Warning Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    // 455
    {typeVelion16, "VC_Prompt_Mode", AMP_TR("VC Prompt Mode"), 0, 0, 2, 1, 2, labelList(velion16VcPromptLabels), 1},
    {typeVelion16, "Power_On_VC", AMP_TR("Power On Volume Level"), 0, 0, 31, 1, 2, labelList(velion16PowerOnVcLabels), 1},
    {typeVelion16, "Power_On_Program", AMP_TR("Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion16, "VC_Num_Steps", AMP_TR("VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion16, "VC_Step_Size", AMP_TR("VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    // 460
    {typeVelion16, "VC_Analog_Range", AMP_TR("VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion16, "Prompt_Level", AMP_TR("Prompt Level"), 0, 0, 6, 1, 2, promptLevelList, 1},
    {typeVelion16, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion16, "Dir_Spacing", AMP_TR("Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    {typeVelion16, "Dir_Mic_Cal", AMP_TR("DIR Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    // 465
    {typeVelion16, "Dir_Mic_Cal_Input", AMP_TR("DIR Mic Cal Input"), 0, 0, 1, 1, 2, labelList(velion16MicCalInputLabels), 0},
    {typeVelion16, "ADir_Sensitivity", AMP_TR("AD sensitivity setting"), 0, 0, 3, 1, 2, adSensitivityList, 0},
    {typeVelion16, "Auto_Telecoil", AMP_TR("ATC"), 0, 0, 1, 1, 2, labelList(velion16AutoTelecoilLabels), 0},
    {typeVelion16, "Pulsegate_Mode", AMP_TR("Pulsegate Mode"), 0, 0, 1, 1, 2, labelList(velion16PulsegateModeLabels), 0},
    {typeVelion16, "Pulsegate_Sensitivity", AMP_TR("Pulsegate Sensitivity"), 0, 0, 1, 1, 2, labelList(velion16PulsegateSensitivityLabels), 0},
    // 470
    {typeVelion16, "Power_On_Level", AMP_TR("Power On Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 0},
    {typeVelion16, "Power_On_Delay", AMP_TR("Power On Delay"), 0, 0, 3, 1, 2, minimumDelayList, 1},
    {typeVelion16, "Noise_Level", AMP_TR("Noise Generator Level"), 0, 0, 7, 1, 2, noiseGeneratorLevelList, 1},
    {typeVelion16, "High_Power_Mode", AMP_TR("High Power Mode"), 0, 0, 1, 1, 2, offOnList, 0},
    {typeVelion16, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
};

const AmpParameterRows velion16Rows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
