/*
 * Holds the texts that catalogue rows show for raw values, as compile-time arrays each paired with
 * a LabelList carrying its address and length. A row points to a LabelList, buildAmpParameters
 * turns the entries into strings, and the look-ups pick entry (value - min) / step. Position is
 * therefore the meaning: inserting, removing or reordering an entry shifts the texts of other raw
 * values in every row that uses the list. A text marked for translation is also its own
 * translation key, so rewording it loses the existing translations.
 */
#ifndef CATALOGUE_LABELLISTS_H
#define CATALOGUE_LABELLISTS_H

#include "catalogue/ampparameterrow.h"

// Value-label lists that rows of several families share, each held once.
// Constant expressions, so every row table that uses them stays constant data.

// (lists are added below this line, one block per list)

// Compression modes, fast to deep reach.
inline constexpr const char *const compressionModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Single Time Constants: Fast Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Single Time Constants: Moderate Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Single Time Constants: Slow Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Dual Time Constants: Fast Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Dual Time Constants: Moderate Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Dual Time Constants: Slow Release"),
    QT_TRANSLATE_NOOP("AmpParameter", "Tri-mode: Shallow Reach"),
    QT_TRANSLATE_NOOP(
        "AmpParameter", "*** Tri-mode: Moderate Reach (increase lower volume sounds)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Tri-mode: Deep Reach (increase lowest volume sounds)"),
};
// labelList takes the length, here 9, from the array's type, so a new label needs no count
// changed. A row's max has to agree: with min 0 and step 1, value 8 is the last with a text and 9
// reads as empty. The asterisks at index 7 are part of the text and its translation key.
inline constexpr LabelList compressionModeList = labelList(compressionModeLabels);

// Environments for the range -1..7; -1 (no environment) has an empty label.
inline constexpr const char *const environmentLabels[] = {
    "",
    QT_TRANSLATE_NOOP("AmpParameter", "AutoFit"),
    QT_TRANSLATE_NOOP("AmpParameter", "Low Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Moderate Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "High Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Car Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Music"),
    QT_TRANSLATE_NOOP("AmpParameter", "Church"),
    QT_TRANSLATE_NOOP("AmpParameter", "Nature"),
};
// With min -1 and step 1, value -1 gives index 0, the empty label, and value 0 gives index 1,
// "AutoFit". Dropping the empty entry would shift every environment by one.
inline constexpr LabelList environmentList = labelList(environmentLabels);

// Matrix gain: value v reads minus v.
inline constexpr const char *const matrixLabels[] = {
    "0",
    "-1",
    "-2",
    "-3",
    "-4",
    "-5",
    "-6",
    "-7",
    "-8",
    "-9",
    "-10",
    "-11",
    "-12",
    "-13",
    "-14",
    "-15",
    "-16",
    "-17",
    "-18",
    "-19",
    "-20",
    "-21",
    "-22",
    "-23",
    "-24",
    "-25",
    "-26",
    "-27",
    "-28",
    "-29",
    "-30",
    "-31",
    "-32",
    "-33",
    "-34",
    "-35",
    "-36",
    "-37",
    "-38",
    "-39",
    "-40",
    "-41",
    "-42",
    "-43",
    "-44",
    "-45",
    "-46",
    "-47",
};
// Holds 48 labels, for 0 to 47 with min 0 and step 1. A larger raw value means less gain, so a
// limit on gain is a lower bound on the value.
inline constexpr LabelList matrixList = labelList(matrixLabels);

// Microphone calibration: value v reads minus v tenths of a dB.
inline constexpr const char *const micCalibrationLabels[] = {
    "0",
    "-0.1",
    "-0.2",
    "-0.3",
    "-0.4",
    "-0.5",
    "-0.6",
    "-0.7",
    "-0.8",
    "-0.9",
    "-1.0",
    "-1.1",
    "-1.2",
    "-1.3",
    "-1.4",
    "-1.5",
    "-1.6",
    "-1.7",
    "-1.8",
    "-1.9",
    "-2.0",
    "-2.1",
    "-2.2",
    "-2.3",
    "-2.4",
    "-2.5",
    "-2.6",
    "-2.7",
    "-2.8",
    "-2.9",
    "-3.0",
    "-3.1",
};
// Holds 32 labels, for 0 to 31 with min 0 and step 1: value 15 reads "-1.5".
inline constexpr LabelList micCalibrationList = labelList(micCalibrationLabels);

// The texts count from one and the positions from zero: index 0 is "1 Program", index 4 "5
// Programs".
inline constexpr const char *const fiveProgramsLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 Program"),
    QT_TRANSLATE_NOOP("AmpParameter", "2 Programs"),
    QT_TRANSLATE_NOOP("AmpParameter", "3 Programs"),
    QT_TRANSLATE_NOOP("AmpParameter", "4 Programs"),
    QT_TRANSLATE_NOOP("AmpParameter", "5 Programs"),
};
inline constexpr LabelList fiveProgramsList = labelList(fiveProgramsLabels);

// Runs from the widest range to the narrowest: label i stands for 50 - 10 * i dB, so index 3 is 20
// dB.
inline constexpr const char *const vcRangeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Maximum (50 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Wide (40 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (30 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Moderate (20 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Minimum (10 dB)"),
};
inline constexpr LabelList vcRangeList = labelList(vcRangeLabels);

// Directional microphone spacing.
inline constexpr const char *const spacingLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "5mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "6mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "7mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "8mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "9mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "10mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "12mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "14mm"),
};
// The spacing cannot be computed from the index: 0 to 5 run from 5 to 10 mm in single steps, but 6
// is 12 mm and 7 is 14 mm.
inline constexpr LabelList spacingList = labelList(spacingLabels);

// Program numbers are one above their position: index 0 is "Program 1".
inline constexpr const char *const coilProgramLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Program 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "Program 2"),
    QT_TRANSLATE_NOOP("AmpParameter", "Program 3"),
    QT_TRANSLATE_NOOP("AmpParameter", "Program 4"),
    QT_TRANSLATE_NOOP("AmpParameter", "Program 5"),
};
inline constexpr LabelList coilProgramList = labelList(coilProgramLabels);

inline constexpr const char *const outputModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "switching output"),
    QT_TRANSLATE_NOOP("AmpParameter", "aux output"),
};
// Label searches are case-sensitive, so "aux output" is found at index 1 but "Aux output" gives
// -1.
inline constexpr LabelList outputModeList = labelList(outputModeLabels);

// Label i is 500 * (i + 1) Hz: index 2 reads "1500 Hz". Being bare literals, these are not
// collected by lupdate, and a text without a translation is shown as it stands.
inline constexpr const char *const toneFrequencyLabels[] = {
    "500 Hz",
    "1000 Hz",
    "1500 Hz",
    "2000 Hz",
};
inline constexpr LabelList toneFrequencyList = labelList(toneFrequencyLabels);

// Label i is 60 + 6 * i dB, so index 3 reads "78 dB".
inline constexpr const char *const toneLevelLabels[] = { "60 dB", "66 dB", "72 dB", "78 dB" };
inline constexpr LabelList toneLevelList = labelList(toneLevelLabels);

// Off comes first, so with min 0 and step 1 the raw value works like a boolean.
inline constexpr const char *const offOnLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "On"),
};
inline constexpr LabelList offOnList = labelList(offOnLabels);

// Same order as offOnLabels but other texts. disableEnableLabels differs again by the missing
// final "d", and a search for "Disabled" there gives -1.
inline constexpr const char *const disabledEnabledLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Disabled"),
    QT_TRANSLATE_NOOP("AmpParameter", "Enabled"),
};
inline constexpr LabelList disabledEnabledList = labelList(disabledEnabledLabels);

// The number in the text equals the position.
inline constexpr const char *const preampInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Preamp 0"),
    QT_TRANSLATE_NOOP("AmpParameter", "Preamp 1"),
};
inline constexpr LabelList preampInputList = labelList(preampInputLabels);

// Input selections of the Halcyra and Tarn chips, DAI first.
inline constexpr const char *const halcyraInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic + DAI"),
};
// Positions differ from noiseGeneratorInputList: index 1 is the front microphone here and DAI
// there, so a raw input value cannot be carried from one list to the other.
inline constexpr LabelList halcyraInputList = labelList(halcyraInputLabels);

// Preamplifier gains 0 dB, then 12 dB to 30 dB in 3 dB steps, without unit.
inline constexpr const char *const preampLabels[]
    = { "0", "12", "15", "18", "21", "24", "27", "30" };
// After the jump from 0 to 12, label i is 9 + 3 * i: index 1 reads "12" and index 7 "30".
inline constexpr LabelList preampList = labelList(preampLabels);

// Seven compression ratios of the two-channel chips.
inline constexpr const char *const shortRatioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.14 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.6 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.65 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "4 : 1"),
};
// Label i is about 1 / (1 - i / 8): index 3 gives 1 / 0.625 = 1.6 and index 6 gives 1 / 0.25 = 4.
inline constexpr LabelList shortRatioList = labelList(shortRatioLabels);

// Sixteen compression ratios: label i is 1 / (1 - 0.05 i) : 1.
inline constexpr const char *const ratioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.05 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.11 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.18 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.25 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.43 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.54 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.67 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.82 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.22 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.5 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.86 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "3.33 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "4 : 1"),
};
// Index 7 gives 1 / 0.65, written as 1.54, and index 15 gives 1 / 0.25 = 4. Equal ratios sit
// elsewhere in shortRatioList: "1.33 : 1" is index 5 here and 2 there.
inline constexpr LabelList ratioList = labelList(ratioLabels);

// Compression threshold 45 to 75 dB in 5 dB steps, without unit.
inline constexpr const char *const thresholdLabels[] = { "45", "50", "55", "60", "65", "70", "75" };
// Label i is 45 + 5 * i, so index 6 reads "75".
inline constexpr LabelList thresholdList = labelList(thresholdLabels);

// Band gains -40 to 0 in steps of 2.
inline constexpr const char *const bandGainLabels[] = {
    "-40",
    "-38",
    "-36",
    "-34",
    "-32",
    "-30",
    "-28",
    "-26",
    "-24",
    "-22",
    "-20",
    "-18",
    "-16",
    "-14",
    "-12",
    "-10",
    "-8",
    "-6",
    "-4",
    "-2",
    "0",
};
// Label i is -40 + 2 * i, which makes 21 entries: index 14 reads "-12" and index 20 "0".
inline constexpr LabelList bandGainList = labelList(bandGainLabels);

// Band gains -30 to -2 in steps of 2, the top step written "-0".
inline constexpr const char *const bandGainMinusZeroLabels[] = {
    "-30",
    "-28",
    "-26",
    "-24",
    "-22",
    "-20",
    "-18",
    "-16",
    "-14",
    "-12",
    "-10",
    "-8",
    "-6",
    "-4",
    "-2",
    "-0",
};
// Label i is -30 + 2 * i up to index 14; index 15 is "-0", so a search for "0" finds nothing in
// this list.
inline constexpr LabelList bandGainMinusZeroList = labelList(bandGainMinusZeroLabels);

// Output limit: the undistorted maximum, then -4 dB to -24 dB in 4 dB steps.
inline constexpr const char *const muoLevelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Max undistorted output (MUO)"),
    "-4 dB",
    "-8 dB",
    "-12 dB",
    "-16 dB",
    "-20 dB",
    "-24 dB",
};
// Index 0 stands where 0 dB would be; from there label i is -4 * i dB, so index 3 reads "-12 dB".
inline constexpr LabelList muoLevelList = labelList(muoLevelLabels);

// Output limit in dB, 0 down to -24 in steps of 4.
inline constexpr const char *const mpoLevelDbLabels[] = {
    "0",
    "-4",
    "-8",
    "-12",
    "-16",
    "-20",
    "-24",
};
// The same 4 dB steps as muoLevelList at the same positions, with a plain "0" first and no unit in
// the text.
inline constexpr LabelList mpoLevelDbList = labelList(mpoLevelDbLabels);

// Low-cut corner frequencies in Hz, without unit.
inline constexpr const char *const lowCutLabels[] = {
    "200",
    "500",
    "750",
    "1000",
    "1500",
    "2000",
    "3000",
};
// The steps are uneven, so a frequency has to be read from the list: index 2 is 750 and index 3 is
// 1000.
inline constexpr LabelList lowCutList = labelList(lowCutLabels);

// High-cut corner frequencies in Hz, without unit, 8000 (off) first.
inline constexpr const char *const highCutLabels[] = {
    "8000",
    "4000",
    "3150",
    "2500",
    "2000",
    "1600",
    "1250",
};
// Frequencies fall as the index rises, the reverse of lowCutList; in both lists a higher raw value
// therefore leaves a narrower band.
inline constexpr LabelList highCutList = labelList(highCutLabels);

// Matches lowCutLabels position by position, with the unit added to the text.
inline constexpr const char *const lowCutHzLabels[] = {
    "200 Hz",
    "500 Hz",
    "750 Hz",
    "1000 Hz",
    "1500 Hz",
    "2000 Hz",
    "3000 Hz",
};
inline constexpr LabelList lowCutHzList = labelList(lowCutHzLabels);

// Matches highCutLabels by position, except that index 0 reads "Off" in place of 8000.
inline constexpr const char *const highCutHzLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    "4000 Hz",
    "3150 Hz",
    "2500 Hz",
    "2000 Hz",
    "1600 Hz",
    "1250 Hz",
};
inline constexpr LabelList highCutHzList = labelList(highCutHzLabels);

// Noise reduction depths; the first label ends in a blank.
inline constexpr const char *const noiseReductionDbLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off "),
    QT_TRANSLATE_NOOP("AmpParameter", "Low (7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (13 dB)"),
};
// The blank belongs to the text and its translation key: a search for "Off" without it gives -1
// here, but 0 in noiseReductionList.
inline constexpr LabelList noiseReductionDbList = labelList(noiseReductionDbLabels);

// One raw value describes both outputs, and each label has exactly one of them on. The order
// agrees with outputModeLabels: switching output first, aux output second.
inline constexpr const char *const outputSwitchLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "switching output on, aux output off"),
    QT_TRANSLATE_NOOP("AmpParameter", "switching output off, aux output on"),
};
inline constexpr LabelList outputSwitchList = labelList(outputSwitchLabels);

// Momentary is index 0 and static index 1; swapping them would reverse the meaning shown for
// stored settings.
inline constexpr const char *const switchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Momentary"),
    QT_TRANSLATE_NOOP("AmpParameter", "Static"),
};
inline constexpr LabelList switchModeList = labelList(switchModeLabels);

// Positions 1 to 3 read the same as in minimumDelayLabels; index 0 is "3 sec" here and "Minimum
// Delay" there.
inline constexpr const char *const powerOnDelayLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "3 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "5 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "10 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "15 sec"),
};
inline constexpr LabelList powerOnDelayList = labelList(powerOnDelayLabels);

// Trimmer assignment: trimmer 0 to 3.
inline constexpr const char *const trimmerMapLabels[] = { "0", "1", "2", "3" };
// With min 0 and step 1 the text is the raw value itself.
inline constexpr LabelList trimmerMapList = labelList(trimmerMapLabels);

// Trimmer turning direction.
inline constexpr const char *const trimmerDirectionLabels[] = { "0", "1" };
// The text gives the direction as a bare 0 or 1.
inline constexpr LabelList trimmerDirectionList = labelList(trimmerDirectionLabels);

// The single label of a test row.
inline constexpr const char *const zeroLabels[] = { "0" };
// With a single entry, any index other than 0 reads as empty text.
inline constexpr LabelList zeroList = labelList(zeroLabels);

// Verb forms, kept apart from the "Disabled" and "Enabled" texts because each spelling is a
// translation key of its own.
inline constexpr const char *const disableEnableLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Disable"),
    QT_TRANSLATE_NOOP("AmpParameter", "Enable"),
};
inline constexpr LabelList disableEnableList = labelList(disableEnableLabels);

// Runs from loudest to quietest: index 0 is full volume, and a higher raw value starts lower.
inline constexpr const char *const vcStartUpLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Full Volume"),
    QT_TRANSLATE_NOOP("AmpParameter", "3/4 Volume"),
    QT_TRANSLATE_NOOP("AmpParameter", "Half Volume"),
    QT_TRANSLATE_NOOP("AmpParameter", "1/4 Volume"),
    QT_TRANSLATE_NOOP("AmpParameter", "Minimum Volume"),
};
inline constexpr LabelList vcStartUpList = labelList(vcStartUpLabels);

// Runs the other way from vcStartUpLabels: index 0 is mute, and each further step is louder, up to
// "-10 dB" at index 3.
inline constexpr const char *const powerOnVolumeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Mute (-60 dB)"),
    "-30 dB",
    "-20 dB",
    "-10 dB",
};
inline constexpr LabelList powerOnVolumeList = labelList(powerOnVolumeLabels);

// The same gains as preampLabels at the same positions, with the unit: index 3 is "18" there and
// "18 dB" here.
inline constexpr const char *const preampDbLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "0 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "12 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "15 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "18 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "21 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "24 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "27 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "30 dB"),
};
inline constexpr LabelList preampDbList = labelList(preampDbLabels);

// The same texts, not offered for translation.
inline constexpr const char *const preampDbPlainLabels[] = {
    "0 dB",
    "12 dB",
    "15 dB",
    "18 dB",
    "21 dB",
    "24 dB",
    "27 dB",
    "30 dB",
};
// Translations are found by context and source text, so one made for a preampDbLabels entry
// applies to the equal text here too.
inline constexpr LabelList preampDbPlainList = labelList(preampDbPlainLabels);

// The same distances and order as spacingLabels, but with a blank before the unit: "5 mm" and
// "5mm" are different translation keys and do not match each other in a label search.
inline constexpr const char *const spacedSpacingLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "5 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "6 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "7 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "8 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "9 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "10 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "12 mm"),
    QT_TRANSLATE_NOOP("AmpParameter", "14 mm"),
};
inline constexpr LabelList spacedSpacingList = labelList(spacedSpacingLabels);

// The text is one above the position: index 0 reads "1".
inline constexpr const char *const powerOnProgramLabels[] = { "1", "2", "3", "4" };
inline constexpr LabelList powerOnProgramList = labelList(powerOnProgramLabels);

// The texts are numbers of steps, not raw values: index 1 reads "10".
inline constexpr const char *const vcNumStepsLabels[] = { "5", "10" };
inline constexpr LabelList vcNumStepsList = labelList(vcNumStepsLabels);

// Label i is i + 1 dB, so index 0 reads "1 dB" and index 5 "6 dB".
inline constexpr const char *const vcStepSizeLabels[] = {
    "1 dB",
    "2 dB",
    "3 dB",
    "4 dB",
    "5 dB",
    "6 dB",
};
inline constexpr LabelList vcStepSizeList = labelList(vcStepSizeLabels);

// Index 0 means no prompt; tones and voice prompts follow at 1 and 2.
inline constexpr const char *const promptModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "None"),
    QT_TRANSLATE_NOOP("AmpParameter", "Tones"),
    QT_TRANSLATE_NOOP("AmpParameter", "Voice Prompts"),
};
inline constexpr LabelList promptModeList = labelList(promptModeLabels);

// The kinds have no natural scale, so the order is purely the raw coding; a new kind keeps the
// others valid only when added at the end.
inline constexpr const char *const pushbuttonVcModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Analog VC"),
    QT_TRANSLATE_NOOP("AmpParameter", "Digital VC"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rocker VC"),
    QT_TRANSLATE_NOOP("AmpParameter", "Single PB VC"),
};
inline constexpr LabelList pushbuttonVcModeList = labelList(pushbuttonVcModeLabels);

// Sensitivity rises with the index, from "Low" at 0 to "Highest" at 3.
inline constexpr const char *const adSensitivityLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Low"),
    QT_TRANSLATE_NOOP("AmpParameter", "Mid"),
    QT_TRANSLATE_NOOP("AmpParameter", "High"),
    QT_TRANSLATE_NOOP("AmpParameter", "Highest"),
};
inline constexpr LabelList adSensitivityList = labelList(adSensitivityLabels);

// Label i is 70 + 5 * i dB, so index 6 reads "100 dB".
inline constexpr const char *const promptLevelLabels[] = {
    "70 dB",
    "75 dB",
    "80 dB",
    "85 dB",
    "90 dB",
    "95 dB",
    "100 dB",
};
inline constexpr LabelList promptLevelList = labelList(promptLevelLabels);

// The second step is 34 dB, not 35 dB.
inline constexpr const char *const noiseGeneratorLevelLabels[] = {
    "30 dB",
    "34 dB",
    "40 dB",
    "45 dB",
    "50 dB",
    "55 dB",
    "60 dB",
    "65 dB",
};
// Apart from index 1, label i is 30 + 5 * i dB: index 2 reads "40 dB" and index 7 "65 dB".
inline constexpr LabelList noiseGeneratorLevelList = labelList(noiseGeneratorLevelLabels);

// Index 0 names no time; the later entries are 5, 10 and 15 seconds.
inline constexpr const char *const minimumDelayLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Minimum Delay"),
    QT_TRANSLATE_NOOP("AmpParameter", "5 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "10 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "15 sec"),
};
inline constexpr LabelList minimumDelayList = labelList(minimumDelayLabels);

// Inputs of the families with a noise generator.
inline constexpr const char *const noiseGeneratorInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Noise Generator"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Noise Generator"),
};
// Positions fall into groups: 0 to 3 single inputs, 4 to 6 fixed patterns, 7 to 9 adaptive
// patterns, 10 the generator, 11 to 13 mixes with the front microphone.
inline constexpr LabelList noiseGeneratorInputList = labelList(noiseGeneratorInputLabels);

// Band gain, -40 dB to 0 dB in steps of 2 dB.
inline constexpr const char *const bandGain40DbLabels[] = {
    "-40 dB",
    "-38 dB",
    "-36 dB",
    "-34 dB",
    "-32 dB",
    "-30 dB",
    "-28 dB",
    "-26 dB",
    "-24 dB",
    "-22 dB",
    "-20 dB",
    "-18 dB",
    "-16 dB",
    "-14 dB",
    "-12 dB",
    "-10 dB",
    "-8 dB",
    "-6 dB",
    "-4 dB",
    "-2 dB",
    "0 dB",
};
// Gives the same gain as bandGainList at each of its 21 positions, with the unit added.
inline constexpr LabelList bandGain40DbList = labelList(bandGain40DbLabels);

// Band gain, -30 dB to 0 dB in steps of 2 dB.
inline constexpr const char *const bandGain30DbLabels[] = {
    "-30 dB",
    "-28 dB",
    "-26 dB",
    "-24 dB",
    "-22 dB",
    "-20 dB",
    "-18 dB",
    "-16 dB",
    "-14 dB",
    "-12 dB",
    "-10 dB",
    "-8 dB",
    "-6 dB",
    "-4 dB",
    "-2 dB",
    "0 dB",
};
// Starts 10 dB higher than bandGain40DbList, so equal gains sit five positions lower: "-20 dB" is
// index 5 here and 10 there.
inline constexpr LabelList bandGain30DbList = labelList(bandGain30DbLabels);

// Two words come before the numbers, so from index 2 on label i is -2 * (i - 1) dB: index 2 reads
// "-2 dB" and index 11 "-20 dB".
inline constexpr const char *const mpoOffMaxLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Max"),
    "-2 dB",
    "-4 dB",
    "-6 dB",
    "-8 dB",
    "-10 dB",
    "-12 dB",
    "-14 dB",
    "-16 dB",
    "-18 dB",
    "-20 dB",
};
inline constexpr LabelList mpoOffMaxList = labelList(mpoOffMaxLabels);

// One null label: every value of the row reads as empty text.
inline constexpr const char *const nullLabels[] = { nullptr };
// C++ has no arrays of length zero, so labelList cannot make an empty list; the null entry becomes
// a null string, which translated() returns as it is.
inline constexpr LabelList nullList = labelList(nullLabels);

// Preamplifier gains 18 to 27 dB in 3 dB steps, without unit.
inline constexpr const char *const preamp18Labels[] = { "18", "21", "24", "27" };
// Label i is 18 + 3 * i. The same gains are at positions 3 to 6 of preampList, so the two cannot
// be swapped without changing a row's min.
inline constexpr LabelList preamp18List = labelList(preamp18Labels);

// The single label of a test row, a zero with a blank on each side.
inline constexpr const char *const spacedZeroLabels[] = { " 0 " };
// The blanks count in a label search: "0" is found in zeroList but gives -1 here.
inline constexpr LabelList spacedZeroList = labelList(spacedZeroLabels);

// Feedback notch frequencies, off first, then 4500 Hz down to 2000 Hz.
inline constexpr const char *const feedbackNotchLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    "4500 Hz",
    "4000 Hz",
    "3500 Hz",
    "3000 Hz",
    "2500 Hz",
    "2000 Hz",
};
// From index 1 on, label i is 5000 - 500 * i Hz: index 1 reads "4500 Hz" and index 6 "2000 Hz".
inline constexpr LabelList feedbackNotchList = labelList(feedbackNotchLabels);

// Noise reduction depths 0, 7, 10 and 13 dB.
inline constexpr const char *const noiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Low (7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (13 dB)"),
};
// Depth is not proportional to the index: the first step adds 7 dB, each later one 3 dB. Apart
// from the first text, the entries equal those of noiseReductionDbList.
inline constexpr LabelList noiseReductionList = labelList(noiseReductionLabels);

#endif
