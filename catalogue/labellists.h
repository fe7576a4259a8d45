#ifndef CATALOGUE_LABELLISTS_H
#define CATALOGUE_LABELLISTS_H

#include "catalogue/ampparameterrow.h"

// Value-label lists that rows of several families share, each held once.
// Constant expressions, so every row table that uses them stays constant data.

// (lists are added below this line, one block per list)

// Compression modes, fast to deep reach.
inline constexpr const char *const compressionModeLabels[] = {
    AMP_TR("Single Time Constants: Fast Release"),
    AMP_TR("Single Time Constants: Moderate Release"),
    AMP_TR("Single Time Constants: Slow Release"),
    AMP_TR("Dual Time Constants: Fast Release"),
    AMP_TR("Dual Time Constants: Moderate Release"),
    AMP_TR("Dual Time Constants: Slow Release"),
    AMP_TR("Tri-mode: Shallow Reach"),
    AMP_TR("*** Tri-mode: Moderate Reach (increase lower volume sounds)"),
    AMP_TR("Tri-mode: Deep Reach (increase lowest volume sounds)"),
};
inline constexpr LabelList compressionModeList = labelList(compressionModeLabels);

// Environments for the range -1..7; -1 (no environment) has an empty label.
inline constexpr const char *const environmentLabels[] = {
    "",
    AMP_TR("AutoFit"),
    AMP_TR("Low Noise"),
    AMP_TR("Moderate Noise"),
    AMP_TR("High Noise"),
    AMP_TR("Car Noise"),
    AMP_TR("Music"),
    AMP_TR("Church"),
    AMP_TR("Nature"),
};
inline constexpr LabelList environmentList = labelList(environmentLabels);

// Matrix gain: value v reads minus v.
inline constexpr const char *const matrixLabels[] = {
    "0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11",
    "-12", "-13", "-14", "-15", "-16", "-17", "-18", "-19", "-20", "-21", "-22", "-23",
    "-24", "-25", "-26", "-27", "-28", "-29", "-30", "-31", "-32", "-33", "-34", "-35",
    "-36", "-37", "-38", "-39", "-40", "-41", "-42", "-43", "-44", "-45", "-46", "-47",
};
inline constexpr LabelList matrixList = labelList(matrixLabels);

// Microphone calibration: value v reads minus v tenths of a dB.
inline constexpr const char *const micCalibrationLabels[] = {
    "0", "-0.1", "-0.2", "-0.3", "-0.4", "-0.5", "-0.6", "-0.7",
    "-0.8", "-0.9", "-1.0", "-1.1", "-1.2", "-1.3", "-1.4", "-1.5",
    "-1.6", "-1.7", "-1.8", "-1.9", "-2.0", "-2.1", "-2.2", "-2.3",
    "-2.4", "-2.5", "-2.6", "-2.7", "-2.8", "-2.9", "-3.0", "-3.1",
};
inline constexpr LabelList micCalibrationList = labelList(micCalibrationLabels);

inline constexpr const char *const fiveProgramsLabels[] = {
    AMP_TR("1 Program"),
    AMP_TR("2 Programs"),
    AMP_TR("3 Programs"),
    AMP_TR("4 Programs"),
    AMP_TR("5 Programs"),
};
inline constexpr LabelList fiveProgramsList = labelList(fiveProgramsLabels);

inline constexpr const char *const vcRangeLabels[] = {
    AMP_TR("Maximum (50 dB)"),
    AMP_TR("Wide (40 dB)"),
    AMP_TR("Medium (30 dB)"),
    AMP_TR("Moderate (20 dB)"),
    AMP_TR("Minimum (10 dB)"),
};
inline constexpr LabelList vcRangeList = labelList(vcRangeLabels);

// Directional microphone spacing.
inline constexpr const char *const spacingLabels[] = {
    AMP_TR("5mm"), AMP_TR("6mm"), AMP_TR("7mm"), AMP_TR("8mm"),
    AMP_TR("9mm"), AMP_TR("10mm"), AMP_TR("12mm"), AMP_TR("14mm"),
};
inline constexpr LabelList spacingList = labelList(spacingLabels);

inline constexpr const char *const coilProgramLabels[] = {
    AMP_TR("Program 1"), AMP_TR("Program 2"), AMP_TR("Program 3"), AMP_TR("Program 4"), AMP_TR("Program 5"),
};
inline constexpr LabelList coilProgramList = labelList(coilProgramLabels);

inline constexpr const char *const outputModeLabels[] = {AMP_TR("switching output"), AMP_TR("aux output")};
inline constexpr LabelList outputModeList = labelList(outputModeLabels);

inline constexpr const char *const toneFrequencyLabels[] = {"500 Hz", "1000 Hz", "1500 Hz", "2000 Hz"};
inline constexpr LabelList toneFrequencyList = labelList(toneFrequencyLabels);

inline constexpr const char *const toneLevelLabels[] = {"60 dB", "66 dB", "72 dB", "78 dB"};
inline constexpr LabelList toneLevelList = labelList(toneLevelLabels);

inline constexpr const char *const offOnLabels[] = {AMP_TR("Off"), AMP_TR("On")};
inline constexpr LabelList offOnList = labelList(offOnLabels);

inline constexpr const char *const disabledEnabledLabels[] = {AMP_TR("Disabled"), AMP_TR("Enabled")};
inline constexpr LabelList disabledEnabledList = labelList(disabledEnabledLabels);

inline constexpr const char *const preampInputLabels[] = {AMP_TR("Preamp 0"), AMP_TR("Preamp 1")};
inline constexpr LabelList preampInputList = labelList(preampInputLabels);

// Input selections of the Halcyra and Tarn chips, DAI first.
inline constexpr const char *const halcyraInputLabels[] = {
    AMP_TR("DAI"), AMP_TR("Front Mic"), AMP_TR("Telecoil"), AMP_TR("Rear Mic"),
    AMP_TR("Front Mic + Telecoil"), AMP_TR("Rear Mic + DAI"),
};
inline constexpr LabelList halcyraInputList = labelList(halcyraInputLabels);

// Preamplifier gains 0 dB, then 12 dB to 30 dB in 3 dB steps, without unit.
inline constexpr const char *const preampLabels[] = {"0", "12", "15", "18", "21", "24", "27", "30"};
inline constexpr LabelList preampList = labelList(preampLabels);

// Seven compression ratios of the two-channel chips.
inline constexpr const char *const shortRatioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.14 : 1"), AMP_TR("1.33 : 1"), AMP_TR("1.6 : 1"),
    AMP_TR("2 : 1"), AMP_TR("2.65 : 1"), AMP_TR("4 : 1"),
};
inline constexpr LabelList shortRatioList = labelList(shortRatioLabels);

// Sixteen compression ratios: label i is 1 / (1 - 0.05 i) : 1.
inline constexpr const char *const ratioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.05 : 1"), AMP_TR("1.11 : 1"), AMP_TR("1.18 : 1"),
    AMP_TR("1.25 : 1"), AMP_TR("1.33 : 1"), AMP_TR("1.43 : 1"), AMP_TR("1.54 : 1"),
    AMP_TR("1.67 : 1"), AMP_TR("1.82 : 1"), AMP_TR("2 : 1"), AMP_TR("2.22 : 1"),
    AMP_TR("2.5 : 1"), AMP_TR("2.86 : 1"), AMP_TR("3.33 : 1"), AMP_TR("4 : 1"),
};
inline constexpr LabelList ratioList = labelList(ratioLabels);

// Compression threshold 45 to 75 dB in 5 dB steps, without unit.
inline constexpr const char *const thresholdLabels[] = {"45", "50", "55", "60", "65", "70", "75"};
inline constexpr LabelList thresholdList = labelList(thresholdLabels);

// Band gains -40 to 0 in steps of 2.
inline constexpr const char *const bandGainLabels[] = {
    "-40", "-38", "-36", "-34", "-32", "-30", "-28", "-26", "-24", "-22", "-20",
    "-18", "-16", "-14", "-12", "-10", "-8", "-6", "-4", "-2", "0",
};
inline constexpr LabelList bandGainList = labelList(bandGainLabels);

// Band gains -30 to -2 in steps of 2, the top step written "-0".
inline constexpr const char *const bandGainMinusZeroLabels[] = {
    "-30", "-28", "-26", "-24", "-22", "-20", "-18", "-16",
    "-14", "-12", "-10", "-8", "-6", "-4", "-2", "-0",
};
inline constexpr LabelList bandGainMinusZeroList = labelList(bandGainMinusZeroLabels);

// Output limit: the undistorted maximum, then -4 dB to -24 dB in 4 dB steps.
inline constexpr const char *const muoLevelLabels[] = {
    AMP_TR("Max undistorted output (MUO)"), "-4 dB", "-8 dB", "-12 dB", "-16 dB", "-20 dB", "-24 dB",
};
inline constexpr LabelList muoLevelList = labelList(muoLevelLabels);

// Output limit in dB, 0 down to -24 in steps of 4.
inline constexpr const char *const mpoLevelDbLabels[] = {"0", "-4", "-8", "-12", "-16", "-20", "-24"};
inline constexpr LabelList mpoLevelDbList = labelList(mpoLevelDbLabels);

// Low-cut corner frequencies in Hz, without unit.
inline constexpr const char *const lowCutLabels[] = {"200", "500", "750", "1000", "1500", "2000", "3000"};
inline constexpr LabelList lowCutList = labelList(lowCutLabels);

// High-cut corner frequencies in Hz, without unit, 8000 (off) first.
inline constexpr const char *const highCutLabels[] = {"8000", "4000", "3150", "2500", "2000", "1600", "1250"};
inline constexpr LabelList highCutList = labelList(highCutLabels);

inline constexpr const char *const lowCutHzLabels[] = {
    "200 Hz", "500 Hz", "750 Hz", "1000 Hz", "1500 Hz", "2000 Hz", "3000 Hz",
};
inline constexpr LabelList lowCutHzList = labelList(lowCutHzLabels);

inline constexpr const char *const highCutHzLabels[] = {
    AMP_TR("Off"), "4000 Hz", "3150 Hz", "2500 Hz", "2000 Hz", "1600 Hz", "1250 Hz",
};
inline constexpr LabelList highCutHzList = labelList(highCutHzLabels);

// Noise reduction depths; the first label ends in a blank.
inline constexpr const char *const noiseReductionDbLabels[] = {
    AMP_TR("Off "), AMP_TR("Low (7 dB)"), AMP_TR("Medium (10 dB)"), AMP_TR("High (13 dB)"),
};
inline constexpr LabelList noiseReductionDbList = labelList(noiseReductionDbLabels);

inline constexpr const char *const outputSwitchLabels[] = {
    AMP_TR("switching output on, aux output off"), AMP_TR("switching output off, aux output on"),
};
inline constexpr LabelList outputSwitchList = labelList(outputSwitchLabels);

inline constexpr const char *const switchModeLabels[] = {AMP_TR("Momentary"), AMP_TR("Static")};
inline constexpr LabelList switchModeList = labelList(switchModeLabels);

inline constexpr const char *const powerOnDelayLabels[] = {
    AMP_TR("3 sec"), AMP_TR("5 sec"), AMP_TR("10 sec"), AMP_TR("15 sec"),
};
inline constexpr LabelList powerOnDelayList = labelList(powerOnDelayLabels);

// Trimmer assignment: trimmer 0 to 3.
inline constexpr const char *const trimmerMapLabels[] = {"0", "1", "2", "3"};
inline constexpr LabelList trimmerMapList = labelList(trimmerMapLabels);

// Trimmer turning direction.
inline constexpr const char *const trimmerDirectionLabels[] = {"0", "1"};
inline constexpr LabelList trimmerDirectionList = labelList(trimmerDirectionLabels);

// The single label of a test row.
inline constexpr const char *const zeroLabels[] = {"0"};
inline constexpr LabelList zeroList = labelList(zeroLabels);

inline constexpr const char *const disableEnableLabels[] = {AMP_TR("Disable"), AMP_TR("Enable")};
inline constexpr LabelList disableEnableList = labelList(disableEnableLabels);

inline constexpr const char *const vcStartUpLabels[] = {
    AMP_TR("Full Volume"), AMP_TR("3/4 Volume"), AMP_TR("Half Volume"), AMP_TR("1/4 Volume"),
    AMP_TR("Minimum Volume"),
};
inline constexpr LabelList vcStartUpList = labelList(vcStartUpLabels);

inline constexpr const char *const powerOnVolumeLabels[] = {
    AMP_TR("Mute (-60 dB)"), "-30 dB", "-20 dB", "-10 dB",
};
inline constexpr LabelList powerOnVolumeList = labelList(powerOnVolumeLabels);

inline constexpr const char *const preampDbLabels[] = {
    AMP_TR("0 dB"), AMP_TR("12 dB"), AMP_TR("15 dB"), AMP_TR("18 dB"), AMP_TR("21 dB"),
    AMP_TR("24 dB"), AMP_TR("27 dB"), AMP_TR("30 dB"),
};
inline constexpr LabelList preampDbList = labelList(preampDbLabels);

// The same texts, not offered for translation.
inline constexpr const char *const preampDbPlainLabels[] = {
    "0 dB", "12 dB", "15 dB", "18 dB", "21 dB", "24 dB", "27 dB", "30 dB",
};
inline constexpr LabelList preampDbPlainList = labelList(preampDbPlainLabels);

inline constexpr const char *const spacedSpacingLabels[] = {
    AMP_TR("5 mm"), AMP_TR("6 mm"), AMP_TR("7 mm"), AMP_TR("8 mm"), AMP_TR("9 mm"), AMP_TR("10 mm"),
    AMP_TR("12 mm"), AMP_TR("14 mm"),
};
inline constexpr LabelList spacedSpacingList = labelList(spacedSpacingLabels);

inline constexpr const char *const powerOnProgramLabels[] = {"1", "2", "3", "4"};
inline constexpr LabelList powerOnProgramList = labelList(powerOnProgramLabels);

inline constexpr const char *const vcNumStepsLabels[] = {"5", "10"};
inline constexpr LabelList vcNumStepsList = labelList(vcNumStepsLabels);

inline constexpr const char *const vcStepSizeLabels[] = {"1 dB", "2 dB", "3 dB", "4 dB", "5 dB", "6 dB"};
inline constexpr LabelList vcStepSizeList = labelList(vcStepSizeLabels);

inline constexpr const char *const promptModeLabels[] = {
    AMP_TR("None"), AMP_TR("Tones"), AMP_TR("Voice Prompts"),
};
inline constexpr LabelList promptModeList = labelList(promptModeLabels);

inline constexpr const char *const pushbuttonVcModeLabels[] = {
    AMP_TR("Analog VC"), AMP_TR("Digital VC"), AMP_TR("Rocker VC"), AMP_TR("Single PB VC"),
};
inline constexpr LabelList pushbuttonVcModeList = labelList(pushbuttonVcModeLabels);

inline constexpr const char *const adSensitivityLabels[] = {
    AMP_TR("Low"), AMP_TR("Mid"), AMP_TR("High"), AMP_TR("Highest"),
};
inline constexpr LabelList adSensitivityList = labelList(adSensitivityLabels);

inline constexpr const char *const promptLevelLabels[] = {
    "70 dB", "75 dB", "80 dB", "85 dB", "90 dB", "95 dB", "100 dB",
};
inline constexpr LabelList promptLevelList = labelList(promptLevelLabels);

// The second step is 34 dB, not 35 dB.
inline constexpr const char *const noiseGeneratorLevelLabels[] = {
    "30 dB", "34 dB", "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB",
};
inline constexpr LabelList noiseGeneratorLevelList = labelList(noiseGeneratorLevelLabels);

inline constexpr const char *const minimumDelayLabels[] = {
    AMP_TR("Minimum Delay"), AMP_TR("5 sec"), AMP_TR("10 sec"), AMP_TR("15 sec"),
};
inline constexpr LabelList minimumDelayList = labelList(minimumDelayLabels);

// Inputs of the families with a noise generator.
inline constexpr const char *const noiseGeneratorInputLabels[] = {
    AMP_TR("Front Mic"),
    AMP_TR("DAI"),
    AMP_TR("Telecoil"),
    AMP_TR("Rear Mic"),
    AMP_TR("Fixed Cardioid"),
    AMP_TR("Fixed SuperCardioid"),
    AMP_TR("Fixed HyperCardioid"),
    AMP_TR("Adaptive Cardioid"),
    AMP_TR("Adaptive SuperCardioid"),
    AMP_TR("Adaptive HyperCardioid"),
    AMP_TR("Noise Generator"),
    AMP_TR("Front Mic + Telecoil"),
    AMP_TR("Front Mic + DAI"),
    AMP_TR("Front Mic + Noise Generator"),
};
inline constexpr LabelList noiseGeneratorInputList = labelList(noiseGeneratorInputLabels);

// Band gain, -40 dB to 0 dB in steps of 2 dB.
inline constexpr const char *const bandGain40DbLabels[] = {
    "-40 dB", "-38 dB", "-36 dB", "-34 dB", "-32 dB", "-30 dB", "-28 dB", "-26 dB", "-24 dB",
    "-22 dB", "-20 dB", "-18 dB", "-16 dB", "-14 dB", "-12 dB", "-10 dB", "-8 dB", "-6 dB", "-4 dB",
    "-2 dB", "0 dB",
};
inline constexpr LabelList bandGain40DbList = labelList(bandGain40DbLabels);

// Band gain, -30 dB to 0 dB in steps of 2 dB.
inline constexpr const char *const bandGain30DbLabels[] = {
    "-30 dB", "-28 dB", "-26 dB", "-24 dB", "-22 dB", "-20 dB", "-18 dB", "-16 dB", "-14 dB",
    "-12 dB", "-10 dB", "-8 dB", "-6 dB", "-4 dB", "-2 dB", "0 dB",
};
inline constexpr LabelList bandGain30DbList = labelList(bandGain30DbLabels);

inline constexpr const char *const mpoOffMaxLabels[] = {
    AMP_TR("Off"), AMP_TR("Max"), "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB",
    "-16 dB", "-18 dB", "-20 dB",
};
inline constexpr LabelList mpoOffMaxList = labelList(mpoOffMaxLabels);

// One null label: every value of the row reads as empty text.
inline constexpr const char *const nullLabels[] = {nullptr};
inline constexpr LabelList nullList = labelList(nullLabels);

// Preamplifier gains 18 to 27 dB in 3 dB steps, without unit.
inline constexpr const char *const preamp18Labels[] = {"18", "21", "24", "27"};
inline constexpr LabelList preamp18List = labelList(preamp18Labels);

// The single label of a test row, a zero with a blank on each side.
inline constexpr const char *const spacedZeroLabels[] = {" 0 "};
inline constexpr LabelList spacedZeroList = labelList(spacedZeroLabels);

// Feedback notch frequencies, off first, then 4500 Hz down to 2000 Hz.
inline constexpr const char *const feedbackNotchLabels[] = {
    AMP_TR("Off"), "4500 Hz", "4000 Hz", "3500 Hz", "3000 Hz", "2500 Hz", "2000 Hz",
};
inline constexpr LabelList feedbackNotchList = labelList(feedbackNotchLabels);

// Noise reduction depths 0, 7, 10 and 13 dB.
inline constexpr const char *const noiseReductionLabels[] = {
    AMP_TR("Off"), AMP_TR("Low (7 dB)"), AMP_TR("Medium (10 dB)"), AMP_TR("High (13 dB)"),
};
inline constexpr LabelList noiseReductionList = labelList(noiseReductionLabels);

#endif
