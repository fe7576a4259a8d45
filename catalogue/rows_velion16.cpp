// Catalogue rows of the sixteen-channel Velion16 family, at table positions
// 356-474.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

// Defines the 119 constant rows that describe every parameter of one amplifier family, together
// with the label arrays only this family needs. Each row starts with the type number below and
// joins an internal name, a display name, a value range and a list of value texts. Value texts
// come either from a local array wrapped by labelList or from a shared list that the included
// headers supply. The arrays stand first because the row table refers to them, and the table
// stands before the object that hands it out with its length. Everything is fixed at compile time,
// so no set-up call is needed before the rows are read.
static constexpr int typeVelion16 = 24;

// Both MPO_Attack and MPO_Release use this list, so an edit here changes the two settings
// together. A value is an index from 0, and the times don't grow by a fixed step: value 1 reads "5
// ms", value 2 reads "10 ms" and value 3 reads "20 ms". The time therefore has to be looked up and
// can't be computed from the value. QT_TRANSLATE_NOOP leaves the literal as it is and only marks
// it for extraction, so the text is still untranslated here and must be looked up later under the
// same context, "AmpParameter".
static constexpr const char *const velion16MpoTimeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "2 ms"), QT_TRANSLATE_NOOP("AmpParameter", "5 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "10 ms"), QT_TRANSLATE_NOOP("AmpParameter", "20 ms"),
};
// Value v reads 3 * v dB: value 4 gives "12 dB", and the last value, 12, gives "36 dB". The
// thirteen entries match the range 0 to 12 in the rows Preamp_Gain_1 and Preamp_Gain_2, which
// share this array. Adding or removing a gain step means changing the upper limit in both rows as
// well, since nothing in this table derives the limit from the array length.
static constexpr const char *const velion16PreampLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "0 dB"), QT_TRANSLATE_NOOP("AmpParameter", "3 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "6 dB"), QT_TRANSLATE_NOOP("AmpParameter", "9 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "12 dB"), QT_TRANSLATE_NOOP("AmpParameter", "15 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "18 dB"), QT_TRANSLATE_NOOP("AmpParameter", "21 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "24 dB"), QT_TRANSLATE_NOOP("AmpParameter", "27 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "30 dB"), QT_TRANSLATE_NOOP("AmpParameter", "33 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "36 dB"),
};
// Steps are 6 dB here against 3 dB in velion16PreampLabels, so the two lists can't be swapped even
// though their texts overlap: value 2 reads "12 dB" in this list and "6 dB" in the other. The four
// entries fit the range 0 to 3 of the two Preamp_Gain_Digital rows. Qt identifies a message by
// context and source text, so "0 dB", "6 dB", "12 dB" and "18 dB" share their translation entries
// with the other list.
static constexpr const char *const velion16DigitalPreampLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "0 dB"), QT_TRANSLATE_NOOP("AmpParameter", "6 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "12 dB"), QT_TRANSLATE_NOOP("AmpParameter", "18 dB"),
};
// Five strengths in rising order for the range 0 to 4 of the Noise_Reduction row, with value 0
// switching the function off and value 4 reading "Max". The order is the meaning: putting a new
// level between "Low" and "Medium" would make every value from 2 upward read one step lower than
// before. "Max" also appears in velion16PowerOnVcLabels, where it belongs to value 0, and both
// places share one translation in the "AmpParameter" context, so the translated word has to suit
// both.
static constexpr const char *const velion16NoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Low"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium"), QT_TRANSLATE_NOOP("AmpParameter", "High"),
    QT_TRANSLATE_NOOP("AmpParameter", "Max"),
};
// Three entries cover the range 0 to 2 of the Feedback_Canceller row, with value 0 as the off
// state and value 1 as "Normal". The literal is also the lookup key for its translation, so
// changing any text here, even by one letter, cuts it off from entries already made in the
// translation files until those are updated too. The same holds for the other marked texts in
// these arrays and in the rows.
static constexpr const char *const velion16FeedbackLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Normal"),
    QT_TRANSLATE_NOOP("AmpParameter", "Agressive"),
};
// Value v above 0 reads the ratio 40 / (40 - v) with two decimals.
static constexpr const char *const velion16RatioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.03 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.05 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.08 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.11 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.14 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.18 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.21 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.25 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.29 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.38 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.43 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.48 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.54 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.60 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.67 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.74 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.82 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.90 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.00 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.11 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.22 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.35 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.50 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.67 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.86 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "3.08 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "3.33 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "3.64 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "4.00 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "4.44 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "5.00 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "5.71 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "6.67 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "8.00 : 1"),
};
// Value v reads 20 + 2 * v dB, so value 0 is "20 dB", value 15 is "50 dB" and value 31 is "82 dB".
// Going the other way, 46 dB is value (46 - 20) / 2 = 13. All sixteen Comp_Threshold rows share
// these 32 entries and each repeats the upper limit 31, so a change in length has to be carried
// into all sixteen. These are plain literals without the translation macro, so Qt's extraction
// tool doesn't collect them from this array.
static constexpr const char *const velion16ThresholdLabels[] = {
    "20 dB", "22 dB", "24 dB", "26 dB", "28 dB", "30 dB", "32 dB", "34 dB", "36 dB", "38 dB",
    "40 dB", "42 dB", "44 dB", "46 dB", "48 dB", "50 dB", "52 dB", "54 dB", "56 dB", "58 dB",
    "60 dB", "62 dB", "64 dB", "66 dB", "68 dB", "70 dB", "72 dB", "74 dB", "76 dB", "78 dB",
    "80 dB", "82 dB",
};
// Indexes the Switch_Mode row, whose range 0 to 3 matches the four entries: value 0 is
// "Momentary", value 1 "Static", value 2 "Multi-Function PB" and value 3 "Pulsegate". New modes
// belong at the end, together with a higher limit in the row, because an entry placed earlier
// would change what the values after it mean. The settings named after the last mode,
// Pulsegate_Mode and Pulsegate_Sensitivity, are rows of their own at positions 468 and 469.
static constexpr const char *const velion16SwitchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Momentary"), QT_TRANSLATE_NOOP("AmpParameter", "Static"),
    QT_TRANSLATE_NOOP("AmpParameter", "Multi-Function PB"),
    QT_TRANSLATE_NOOP("AmpParameter", "Pulsegate"),
};
// VC_Prompt_Mode needs its own texts although its range, 0 to 2, is the same as that of
// Program_Prompt_Mode and Warning_Prompt_Mode, which both take promptModeList. Values 1 and 2 both
// announce a press with tones and differ only at the ends of the range: value 1 marks minimum and
// maximum with tones, value 2 with voice prompts. Pointing this row at the shared list would lose
// that distinction in the displayed text.
static constexpr const char *const velion16VcPromptLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "None"),
    QT_TRANSLATE_NOOP("AmpParameter", "Press Tones with Min & Max Tones"),
    QT_TRANSLATE_NOOP("AmpParameter", "Press Tones with Min & Max Voice Prompts"),
};
// Only the first four of the 32 values carry a label.
static constexpr const char *const velion16PowerOnVcLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Max"), "-1 dB", "-2 dB", "-3 dB",
};
// Names the microphone for the Dir_Mic_Cal_Input row at position 465: value 0 is the front one,
// value 1 the rear one. The amount is held apart from this choice, in the Dir_Mic_Cal row just
// before it, which runs from 0 to 31 and takes its texts from micCalibrationList. Reversing the
// two entries would leave the values as they are but show the calibration against the opposite
// microphone.
static constexpr const char *const velion16MicCalInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Apply cal to front mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Apply cal to rear mic"),
};
// "On" comes first: value 0 reads "On", value 1 "Off".
static constexpr const char *const velion16AutoTelecoilLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "On"), QT_TRANSLATE_NOOP("AmpParameter", "Off"),
};
// The value is an index and not the number of taps: value 0 reads "Single Tap" and value 1 reads
// "Double Tap". Code that needs a tap count from this setting has to add one. The two entries fill
// the range 0 to 1 of the Pulsegate_Mode row.
static constexpr const char *const velion16PulsegateModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Single Tap"),
    QT_TRANSLATE_NOOP("AmpParameter", "Double Tap"),
};
// Neither value means off: value 0 is "Normal" and value 1 is "High". The word "Normal" thus sits
// at a different index than in velion16FeedbackLabels, where it is value 1, so a value says
// nothing without the list of its own row. Both words share their translation with the lists that
// use them above.
static constexpr const char *const velion16PulsegateSensitivityLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Normal"), QT_TRANSLATE_NOOP("AmpParameter", "High"),
};

// Fields are filled by position, so their order must follow AmpParameterRow. Row order matters as
// well: the number comments give the table position of the row below them, and an inserted row
// moves all later ones. Per-channel settings lie in unbroken blocks of sixteen, so channel n has
// its gain at 365 + n, ratio at 381 + n, threshold at 397 + n, MPO level at 413 + n and mode at
// 429 + n; the ratio of channel 5 is at 386. The sixth field is the highest value, usually label
// count minus one. Only EnvMod starts at -1.
static constexpr AmpParameterRow rows[] = {
    // 356
    {typeVelion16, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion16, "Input_Mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Multiplexer"), 0, 0, 13, 1, 1, noiseGeneratorInputList, 0},
    {typeVelion16, "Preamp_Gain_1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp_Gain_1"), 0, 0, 12, 1, 1, labelList(velion16PreampLabels), 0},
    {typeVelion16, "Preamp_Gain_2", QT_TRANSLATE_NOOP("AmpParameter", "Preamp_Gain_2"), 0, 0, 12, 1, 1, labelList(velion16PreampLabels), 0},
    // 360
    {typeVelion16, "Preamp_Gain_Digital_1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp_Gain_Digital_1"), 0, 0, 3, 1, 1, labelList(velion16DigitalPreampLabels), 0},
    {typeVelion16, "Preamp_Gain_Digital_2", QT_TRANSLATE_NOOP("AmpParameter", "Preamp_Gain_Digital_2"), 0, 0, 3, 1, 1, labelList(velion16DigitalPreampLabels), 0},
    {typeVelion16, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 4, 1, 1, labelList(velion16NoiseReductionLabels), 0},
    {typeVelion16, "Low_Level_Expansion", QT_TRANSLATE_NOOP("AmpParameter", "Low Level Expansion"), 0, 0, 1, 1, 1, offOnList, 0},
    {typeVelion16, "Feedback_Canceller", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Canceller"), 0, 0, 2, 1, 1, labelList(velion16FeedbackLabels), 0},
    // 365
    {typeVelion16, "Matrix_Gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion16, "BEQ_Gain_1", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_2", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_3", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_4", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 370
    {typeVelion16, "BEQ_Gain_5", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_6", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_7", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_8", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_9", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 375
    {typeVelion16, "BEQ_Gain_10", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_11", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_12", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_13", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ13 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_14", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ14 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 380
    {typeVelion16, "BEQ_Gain_15", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ15 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "BEQ_Gain_16", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ16 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion16, "Comp_Ratio_1", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch1"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_2", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch2"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_3", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch3"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 385
    {typeVelion16, "Comp_Ratio_4", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch4"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_5", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch5"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_6", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch6"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_7", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch7"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_8", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch8"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 390
    {typeVelion16, "Comp_Ratio_9", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch9"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_10", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch10"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_11", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch11"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_12", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch12"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_13", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch13"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    // 395
    {typeVelion16, "Comp_Ratio_14", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch14"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_15", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch15"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Ratio_16", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch16"), 0, 0, 35, 1, 1, labelList(velion16RatioLabels), 0},
    {typeVelion16, "Comp_Threshold_1", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch1"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_2", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch2"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 400
    {typeVelion16, "Comp_Threshold_3", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch3"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_4", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch4"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_5", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch5"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_6", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch6"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_7", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch7"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 405
    {typeVelion16, "Comp_Threshold_8", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch8"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_9", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch9"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_10", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch10"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_11", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch11"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_12", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch12"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    // 410
    {typeVelion16, "Comp_Threshold_13", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch13"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_14", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch14"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_15", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch15"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "Comp_Threshold_16", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch16"), 0, 0, 31, 1, 1, labelList(velion16ThresholdLabels), 0},
    {typeVelion16, "MPO_Threshold_1", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch1"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 415
    {typeVelion16, "MPO_Threshold_2", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch2"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_3", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch3"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_4", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch4"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_5", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch5"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_6", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch6"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 420
    {typeVelion16, "MPO_Threshold_7", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch7"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_8", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch8"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_9", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch9"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_10", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch10"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_11", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch11"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 425
    {typeVelion16, "MPO_Threshold_12", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch12"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_13", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch13"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_14", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch14"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_15", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch15"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion16, "MPO_Threshold_16", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch16"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 430
    {typeVelion16, "Comp_Time_Consts_1", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch1"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_2", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch2"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_3", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch3"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_4", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch4"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_5", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch5"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 435
    {typeVelion16, "Comp_Time_Consts_6", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch6"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_7", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch7"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_8", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch8"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_9", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch9"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_10", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch10"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 440
    {typeVelion16, "Comp_Time_Consts_11", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch11"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_12", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch12"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_13", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch13"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_14", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch14"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "Comp_Time_Consts_15", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch15"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 445
    {typeVelion16, "Comp_Time_Consts_16", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch16"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion16, "MPO_Attack", QT_TRANSLATE_NOOP("AmpParameter", "Maximum Power Output Attack"), 0, 0, 3, 1, 1, labelList(velion16MpoTimeLabels), 1},
    {typeVelion16, "MPO_Release", QT_TRANSLATE_NOOP("AmpParameter", "Maximum Power Output Release"), 0, 0, 3, 1, 1, labelList(velion16MpoTimeLabels), 1},
    {typeVelion16, "Num_Programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion16, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 3, 1, 2, labelList(velion16SwitchModeLabels), 0},
    // 450
    {typeVelion16, "VC_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 3, 1, 2, pushbuttonVcModeList, 0},
    {typeVelion16, "VC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion16, "Auto_Save", QT_TRANSLATE_NOOP("AmpParameter", "Auto Save VC and Program"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeVelion16, "Program_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion16, "Warning_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Warning Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    // 455
    {typeVelion16, "VC_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Prompt Mode"), 0, 0, 2, 1, 2, labelList(velion16VcPromptLabels), 1},
    {typeVelion16, "Power_On_VC", QT_TRANSLATE_NOOP("AmpParameter", "Power On Volume Level"), 0, 0, 31, 1, 2, labelList(velion16PowerOnVcLabels), 1},
    {typeVelion16, "Power_On_Program", QT_TRANSLATE_NOOP("AmpParameter", "Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion16, "VC_Num_Steps", QT_TRANSLATE_NOOP("AmpParameter", "VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion16, "VC_Step_Size", QT_TRANSLATE_NOOP("AmpParameter", "VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    // 460
    {typeVelion16, "VC_Analog_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion16, "Prompt_Level", QT_TRANSLATE_NOOP("AmpParameter", "Prompt Level"), 0, 0, 6, 1, 2, promptLevelList, 1},
    {typeVelion16, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion16, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    {typeVelion16, "Dir_Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "DIR Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    // 465
    {typeVelion16, "Dir_Mic_Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "DIR Mic Cal Input"), 0, 0, 1, 1, 2, labelList(velion16MicCalInputLabels), 0},
    {typeVelion16, "ADir_Sensitivity", QT_TRANSLATE_NOOP("AmpParameter", "AD sensitivity setting"), 0, 0, 3, 1, 2, adSensitivityList, 0},
    {typeVelion16, "Auto_Telecoil", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, labelList(velion16AutoTelecoilLabels), 0},
    {typeVelion16, "Pulsegate_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Pulsegate Mode"), 0, 0, 1, 1, 2, labelList(velion16PulsegateModeLabels), 0},
    {typeVelion16, "Pulsegate_Sensitivity", QT_TRANSLATE_NOOP("AmpParameter", "Pulsegate Sensitivity"), 0, 0, 1, 1, 2, labelList(velion16PulsegateSensitivityLabels), 0},
    // 470
    {typeVelion16, "Power_On_Level", QT_TRANSLATE_NOOP("AmpParameter", "Power On Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 0},
    {typeVelion16, "Power_On_Delay", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2, minimumDelayList, 1},
    {typeVelion16, "Noise_Level", QT_TRANSLATE_NOOP("AmpParameter", "Noise Generator Level"), 0, 0, 7, 1, 2, noiseGeneratorLevelList, 1},
    {typeVelion16, "High_Power_Mode", QT_TRANSLATE_NOOP("AmpParameter", "High Power Mode"), 0, 0, 1, 1, 2, offOnList, 0},
    {typeVelion16, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0},
};

// Pairs the table with its row count, so readers of this object needn't know the array's length.
// The count is the size of the whole array divided by the size of one row, here 474 - 356 + 1 =
// 119, and it follows by itself when rows are added or removed; the position comments do not. The
// division works because rows is a real array in this scope; on a pointer it would give a wrong
// count. Since sizeof yields an unsigned size_t, the cast makes the change to int explicit. The
// array has static storage and stays valid for the whole run.
const AmpParameterRows velion16Rows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
