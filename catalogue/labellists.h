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

#endif
