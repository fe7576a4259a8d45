// Catalogue rows of the Brisko, Halcyra and Halcyra450 families, in table
// order: Brisko at 0-51, Halcyra at 52-103, Halcyra450 at 104-154.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

// Builds one constant table that describes the adjustable settings of three amplifier families and
// hands it out as a pointer plus a count. Each row pairs a family number with a key, a
// translatable caption, numeric limits and a list of option texts. Lists used by one family are
// the arrays below, wrapped by labelList(), while lists shared more widely come from labellists.h.
// Everything is constexpr, so the data exists before any run-time code needs it and there is no
// start-up order to respect. The number defined here tags the first block of rows.
static constexpr int typeBrisko = 7;
// Tags the second block. The family numbers run 7, 18, 8 down the table, so the rows are not
// sorted by this field. A search by family has to scan or use the block positions. A binary search
// on the number would miss rows.
static constexpr int typeHalcyra = 18;
// Halcyra450 has its own number and its own full block and inherits nothing from the Halcyra rows.
// A setting found in both, such as VC_Range or Dir_Spacing, is written out twice, so a change
// meant for both families has to be made in both blocks.
static constexpr int typeHalcyra450 = 8;

// The position in the array is the setting's value, so the order is part of the data: in row 0 the
// range 0 to 14 covers these 15 texts, and value 2 shows "DAI". Reordering would give existing
// values a new meaning. QT_TRANSLATE_NOOP only marks a text for extraction and leaves the plain
// source string here. The translation has to be looked up later with the same "AmpParameter"
// context and exactly the same text, so rewording a label also detaches its existing translations.
static constexpr const char *const briskoInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"), QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"), QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir (Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir (SuperCardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir(Hyper Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "LPF Fixed (Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "LPF Fixed (Super Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "LPF Fixed (Hyper Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic + Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + DAI"),
};
// Used by row 25, where values 0 to 11 select one of 12 texts. The first two are words, and from
// position 2 on the text is -2 * (position - 1) dB: position 2 gives "-2 dB" and position 11 gives
// "-20 dB". A number cannot be turned into decibels without allowing for those two leading
// entries. The decibel texts are plain literals because they contain nothing to translate.
static constexpr const char *const briskoMpoLevelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "MUO"), "-2 dB",
    "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB", "-16 dB", "-18 dB", "-20 dB",
};
// Shared by the seven rows MPO1_level to MPO7_level, 27 to 33, so an edit here changes all of them
// at once. The texts are bare digits and so carry no translation mark.
static constexpr const char *const briskoChannelMpoLabels[] = {"0", "2", "4", "6"};
// Belongs to row 35, whose key is "Noise Reduction" with a space. Row 11 has the key
// "Noise_Reduction" and the same caption but takes its texts from noiseReductionDbList, so editing
// this array leaves that row as it was. Values 0 to 3 match the four entries, with 0 meaning off.
static constexpr const char *const briskoNoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Low"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium"), QT_TRANSLATE_NOOP("AmpParameter", "High"),
};
// Belongs to row 36, with the key "MPO Level". Its entries line up one for one with
// briskoMpoLevelLabels, but the first reads "No limiting" instead of "Off" and the figures have no
// dB suffix. Merging the two arrays would therefore change what one of the rows displays.
static constexpr const char *const briskoMpoLimitLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "No limiting"), QT_TRANSLATE_NOOP("AmpParameter", "MUO"),
    "-2", "-4", "-6", "-8", "-10", "-12", "-14", "-16", "-18", "-20",
};
// Used by row 38 with the range 0 to 1: 0 is momentary and 1 is static. The lower-case spelling is
// part of the translation source text, so changing the capitals counts as a new string for Qt's
// translation files.
static constexpr const char *const briskoSwitchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "momentary"), QT_TRANSLATE_NOOP("AmpParameter", "static"),
};
static constexpr const char *const briskoVcStartupLabels[] = {"NOT ACTIVE"};
// Used by row 60 with values 0 to 6. The order is descending, so a higher value means a lower
// cut-off: 0 shows "8000 (Off)", 1 shows "4000" and 6 shows "1250". Only the first entry contains
// a word, so only that one is marked for translation. The Halcyra450 row High_Cut and the Halcyra
// row "High Cut" use highCutList instead and do not follow edits made here.
static constexpr const char *const halcyraHighCutLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "8000 (Off)"), "4000", "3150", "2500", "2000", "1600", "1250",
};
// Used by row 105 with values 0 to 6. The numbering differs from briskoInputLabels: value 0 is DAI
// here but Telecoil there, and value 2 is Telecoil here but DAI there, while 1 and 3 are the front
// and rear microphone in both. An input value therefore has meaning only together with its family
// and must not be carried from one family to another unchanged.
static constexpr const char *const halcyra450InputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"), QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"), QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Hyper Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic + DAI"),
};
// Shared by the four ratio rows 108 to 111, each with the range 0 to 6. The ratios are not evenly
// spaced, so the value is a position and not something to calculate with: 3 shows "1.6 : 1", 4
// shows "2.0 : 1" and 6 shows "4.0 : 1". A new ratio placed in the middle would shift the meaning
// of every value after it.
static constexpr const char *const halcyra450RatioLabels[] = {
    "1 : 1", "1.14 : 1", "1.33 : 1", "1.6 : 1", "2.0 : 1", "2.65 : 1", "4.0 : 1",
};
// Used by row 112. The text follows 40 + 5 * position, so value 0 is 40 dB, value 2 is 50 dB and
// value 6 is 70 dB. The row holds the position, not the decibel figure.
static constexpr const char *const halcyra450ThresholdLabels[] = {
    "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB", "70 dB",
};
// Used by row 115 with values 0 to 3. After "off" the figures rise by 3 dB a step: 7, 10 and 13.
// The figures sit inside the translatable text, so changing one also changes the string that
// translations are matched against.
static constexpr const char *const halcyra450NoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "off"), QT_TRANSLATE_NOOP("AmpParameter", "Low (7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (13 dB)"),
};
// Used by row 134. The other two families have a VC_MAP row with the same 0 to 1 range but show it
// through disabledEnabledList, so only the wording differs for this family.
static constexpr const char *const halcyra450VcModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "No VC"), QT_TRANSLATE_NOOP("AmpParameter", "Linear VC"),
};
// Used by row 143. The value is a position and not the number of channels: 0 selects "2 Channel"
// and 1 selects "4 Channel".
static constexpr const char *const halcyra450ChannelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "2 Channel"), QT_TRANSLATE_NOOP("AmpParameter", "4 Channel"),
};

// The second to fourth numbers of a row are low end, high end and step: 18, 27 and 3 in row 34
// give 18, 21, 24 and 27. Most ranges start at 0 and count list positions, but some use real
// units, such as 45 to 75 by 5 in row 79. Keys repeat between families, so a row is identified by
// family and key together. Compare keys exactly: Halcyra has both "threshold" and "Threshold", and
// both "Low_Cut" and "Low Cut". Inserting a row shifts all later positions and the index comments.
static constexpr AmpParameterRow rows[] = {
    // 0
    {typeBrisko, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 14, 1, 1, labelList(briskoInputLabels), 0},
    {typeBrisko, "preamp_gain", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain"), 0, 0, 3, 1, 1, preamp18List, 0},
    {typeBrisko, "CA_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CA Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CB_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CB Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CC Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 5
    {typeBrisko, "CD_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CD Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {typeBrisko, "CA_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CA Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CB_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CB Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CC Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeBrisko, "CD_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CD Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    // 10
    {typeBrisko, "time_const", QT_TRANSLATE_NOOP("AmpParameter", "Comression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeBrisko, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1, noiseReductionDbList, 1},
    {typeBrisko, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 15
    {typeBrisko, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    // 20
    {typeBrisko, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 20, 1, 1, bandGainList, 0},
    {typeBrisko, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    // 25
    {typeBrisko, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 11, 1, 1, labelList(briskoMpoLevelLabels), 0},
    {typeBrisko, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "FBC Enable"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeBrisko, "MPO1_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 1 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO2_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 2 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO3_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 3 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    // 30
    {typeBrisko, "MPO4_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 4 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO5_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 5 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO6_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 6 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "MPO7_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO 7 Level"), 0, 0, 7, 1, 1, labelList(briskoChannelMpoLabels), 0},
    {typeBrisko, "Preamplifier", QT_TRANSLATE_NOOP("AmpParameter", "Preamplifier"), 21, 18, 27, 3, 1, preamp18List, 0},
    // 35
    {typeBrisko, "Noise Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1, labelList(briskoNoiseReductionLabels), 0},
    {typeBrisko, "MPO Level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, -20, 0, 2, 1, labelList(briskoMpoLimitLabels), 0},
    {typeBrisko, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeBrisko, "program_switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Switch Mode"), 0, 0, 1, 1, 2, labelList(briskoSwitchModeLabels), 0},
    {typeBrisko, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    // 40
    {typeBrisko, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeBrisko, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Dir Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeBrisko, "VC_Startup", QT_TRANSLATE_NOOP("AmpParameter", "VC Startup"), 0, 0, 31, 1, 2, labelList(briskoVcStartupLabels), 0},
    {typeBrisko, "Power_On_Delay", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2, powerOnDelayList, 1},
    {typeBrisko, "Power_On_Level", QT_TRANSLATE_NOOP("AmpParameter", "Power On Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    // 45
    {typeBrisko, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeBrisko, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeBrisko, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeBrisko, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeBrisko, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    // 50
    {typeBrisko, "Auto_Tcoil", QT_TRANSLATE_NOOP("AmpParameter", "Auto Tcoil"), 0, 0, 1, 1, 2, disableEnableList, 0},
    {typeBrisko, "test", QT_TRANSLATE_NOOP("AmpParameter", "Test"), 0, 0, 0, 1, 2, spacedZeroList, 0},
    // 52
    {typeHalcyra, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeHalcyra, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 5, 1, 1, halcyraInputList, 0},
    {typeHalcyra, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1, preampList, 0},
    // 55
    {typeHalcyra, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1, preampList, 0},
    {typeHalcyra, "CRL", QT_TRANSLATE_NOOP("AmpParameter", "CRL"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {typeHalcyra, "CRH", QT_TRANSLATE_NOOP("AmpParameter", "CRH"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {typeHalcyra, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {typeHalcyra, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut"), 0, 0, 6, 1, 1, lowCutList, 1},
    // 60
    {typeHalcyra, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut"), 0, 0, 6, 1, 1, labelList(halcyraHighCutLabels), 1},
    {typeHalcyra, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 65
    {typeHalcyra, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 70
    {typeHalcyra, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {typeHalcyra, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeHalcyra, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO_Level"), 0, 0, 6, 1, 1, muoLevelList, 0},
    // 75
    {typeHalcyra, "FB_Notch", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Notch Filter"), 0, 0, 6, 1, 1, feedbackNotchList, 1},
    {typeHalcyra, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {typeHalcyra, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 1, preampInputList, 0},
    {typeHalcyra, "Mic_Expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeHalcyra, "Threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 50, 45, 75, 5, 2, thresholdList, 0},
    // 80
    {typeHalcyra, "Low Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut"), 0, 200, 3000, 1, 2, lowCutList, 0},
    {typeHalcyra, "High Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut"), 0, 1250, 8000, 1, 2, highCutList, 0},
    {typeHalcyra, "MPO Level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, -24, 0, 4, 2, mpoLevelDbList, 0},
    {typeHalcyra, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeHalcyra, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    // 85
    {typeHalcyra, "CoilPGM", QT_TRANSLATE_NOOP("AmpParameter", "Coil PGM"), 4, 0, 4, 1, 2, coilProgramList, 0},
    {typeHalcyra, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeHalcyra, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeHalcyra, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeHalcyra, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    // 90
    {typeHalcyra, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Batteries Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeHalcyra, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeHalcyra, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {typeHalcyra, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 95
    {typeHalcyra, "TK_MAP", QT_TRANSLATE_NOOP("AmpParameter", "TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "HC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "LC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "MPO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra, "FBN_MAP", QT_TRANSLATE_NOOP("AmpParameter", "FBN Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 100
    {typeHalcyra, "T1_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "T2_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "T3_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0},
    // 104
    {typeHalcyra450, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeHalcyra450, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 6, 1, 1, labelList(halcyra450InputLabels), 0},
    {typeHalcyra450, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeHalcyra450, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeHalcyra450, "CA_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio A"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "CB_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio B"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    // 110
    {typeHalcyra450, "CC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio C"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "CD_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio D"), 0, 0, 6, 1, 1, labelList(halcyra450RatioLabels), 0},
    {typeHalcyra450, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold"), 0, 0, 6, 1, 1, labelList(halcyra450ThresholdLabels), 0},
    {typeHalcyra450, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Pass Filter"), 0, 0, 6, 1, 1, lowCutList, 1},
    {typeHalcyra450, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Pass Filter"), 0, 0, 6, 1, 1, highCutList, 1},
    // 115
    {typeHalcyra450, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1, labelList(halcyra450NoiseReductionLabels), 1},
    {typeHalcyra450, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ1 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ2 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ3 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ4 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 120
    {typeHalcyra450, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ5 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ6 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ7 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ8 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ9 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 125
    {typeHalcyra450, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ10 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ11 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ12 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeHalcyra450, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeHalcyra450, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1, mpoLevelDbList, 0},
    // 130
    {typeHalcyra450, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeHalcyra450, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 1, preampInputList, 0},
    {typeHalcyra450, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {typeHalcyra450, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeHalcyra450, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 1, 1, 2, labelList(halcyra450VcModeLabels), 1},
    // 135
    {typeHalcyra450, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeHalcyra450, "TK_MAP", QT_TRANSLATE_NOOP("AmpParameter", "TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "HC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "LC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {typeHalcyra450, "MPO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 140
    {typeHalcyra450, "T1_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "T2_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "T3_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {typeHalcyra450, "Channel_Config", QT_TRANSLATE_NOOP("AmpParameter", "Channel configuration"), 0, 0, 1, 1, 2, labelList(halcyra450ChannelLabels), 0},
    {typeHalcyra450, "CoilPGM", QT_TRANSLATE_NOOP("AmpParameter", "Coil PGM"), 0, 0, 4, 1, 2, coilProgramList, 0},
    // 145
    {typeHalcyra450, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeHalcyra450, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2, outputModeList, 0},
    {typeHalcyra450, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra450, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Batteries Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeHalcyra450, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    // 150
    {typeHalcyra450, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeHalcyra450, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {typeHalcyra450, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeHalcyra450, "Mic_Expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeHalcyra450, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0},
};

// The count comes from the array itself, so it follows added or removed rows: 52 + 52 + 51 gives
// 155 now. The sizeof division works only because rows is a real array in this scope; on a pointer
// it would give a wrong count. The cast makes the change from size_t to int explicit. The table
// has static storage, so the pointer stays valid for the whole program. In C++ a const object at
// this level is private to its file unless an extern declaration comes first, so other files can
// link to it only with such a declaration in an included header.
const AmpParameterRows briskoHalcyraRows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
