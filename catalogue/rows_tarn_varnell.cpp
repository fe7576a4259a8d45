/*
 * Describes the settings of three related amp families in one constant array and exports it with
 * its length. In Tarn and TarnNR several quantities appear twice under nearly equal names:
 * threshold, Low_Cut, High_Cut and MPO_level count steps from 0 to 6, while Threshold, Low Cut,
 * High Cut and MPO Level give their bounds in real units. Names must therefore be compared
 * exactly, with case, blanks and underscores. The first field of a row tells its family, not the
 * block it stands in. Label arrays precede the table; the one used by two rows gets a named
 * LabelList, the others are wrapped in place.
 */
#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the Tarn, TarnNR and VarnellEG families. The three chips share most
// parameter shapes; a second TarnNR coil-program row, with seven programs,
// stands among the VarnellEG rows.

namespace
{

// Family number of the Tarn rows, 475 to 525. Every parameter name of this family also occurs in
// TarnNR, which adds Noise_Reduction, so a name without this number does not identify a row. The
// same name can have another range: Cal_Input runs to 2 here and to 1 in TarnNR.
constexpr int tarn = 9;
// Family number of the TarnNR rows, which are 526 to 577 and in addition 617, inside the VarnellEG
// block. Code that took a family to be one unbroken run of rows would miss that last one, so the
// rows of a family have to be gathered by testing this field over the whole table.
constexpr int tarnNr = 16;
// Family number of the VarnellEG rows, 578 to 620 without 617. This family has its own spelling
// for some parameters: CR1 to CR4 where the other two have CRL and CRH, and Time_Constants with an
// underscore where they have TimeConstants. It also has only the step-number form of threshold,
// cuts and MPO_level, so a search for Threshold under this number finds nothing.
constexpr int varnellEg = 19;

// Threshold texts with their unit, used only by the Tarn threshold row; the rows of that name in
// the other two families take thresholdList. The text is 45 + 5 * value dB, so value 1 reads 50 dB
// and the upper bound 6 reads 75 dB. The Tarn row Threshold covers the same span in dB directly,
// from 45 to 75 in steps of 5, which gives the same seven settings: (75 - 45) / 5 + 1. A change to
// one form needs the matching change in the other.
constexpr const char *const tarnThresholdDbLabels[] = {
    "45 dB",
    "50 dB",
    "55 dB",
    "60 dB",
    "65 dB",
    "70 dB",
    "75 dB",
};

// Corner frequencies for the Tarn High_Cut row, values 0 to 6. Value 0 switches the cut off and
// each further value lowers the corner, so 1 cuts least and 6, at 1250 Hz, cuts most. The spacing
// is uneven, 850 Hz between values 1 and 2 but 350 Hz between 5 and 6, so a value can only be
// turned into a frequency through the list. TarnNR and VarnellEG use highCutHzList for their
// High_Cut rows and are not touched by a change here.
constexpr const char *const tarnHighCutLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    "4000 HZ",
    "3150 Hz",
    "2500 Hz",
    "2000 Hz",
    "1600 Hz",
    "1250 Hz",
};

// Target programs for the CoilPGM rows with range 0 to 4. Values count from zero and texts from
// one, so value n reads program n + 1. The 4 that these rows carry ahead of their bounds thus
// stands for Jump to Program 5, the last entry, and would come to mean another program if an entry
// were put in front of it.
constexpr const char *const tarnCoilProgramLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 2"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 3"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 4"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 5"),
};
// Used by the CoilPGM row of Tarn and by the first one of TarnNR, rows 508 and 560. The second
// TarnNR row wraps the longer array below instead. Lengthening this list for TarnNR would alter
// Tarn too, and it would not widen the range, since the upper bound 4 is written out in both rows.
constexpr LabelList tarnCoilProgramList = labelList(tarnCoilProgramLabels);

// Seven target programs for row 617, the second CoilPGM row of TarnNR, with range 0 to 6. The
// first five texts equal those of tarnCoilProgramLabels at the same positions, so a value from 0
// to 4 means the same under either row, while 5 and 6 lie within this range only. Equal source
// texts in the same context are one message to Qt, so the repeated entries need no second
// translation as long as both arrays are worded alike.
constexpr const char *const tarnNrCoilProgramLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 2"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 3"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 4"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 5"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 6"),
    QT_TRANSLATE_NOOP("AmpParameter", "Jump to Program 7"),
};

// Texts for the VarnellEG VC_Mode row, values 0 to 2. In this family the kind of volume control is
// a setting apart from VC_MAP, which only runs from 0 to 1 with disabledEnabledList. The table
// holds them as independent rows and does not express that one depends on the other. The last text
// recurs at the same position, 2, in the switch mode array below.
constexpr const char *const varnellVcModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Analog Control"),
    QT_TRANSLATE_NOOP("AmpParameter", "Digital Control"),
    QT_TRANSLATE_NOOP("AmpParameter", "Multifunction Rocker Control (Digital)"),
};

// Step width of the volume control for VC_Stepsize, at value + 1 dB: 0 reads 1 dB and the upper
// bound 4 reads 5 dB. The value is one less than the figure shown, so handing the shown figure
// back as a value would pick the next larger step, and 5 would fall outside the range.
constexpr const char *const varnellVcStepsizeLabels[] = { "1 dB", "2 dB", "3 dB", "4 dB", "5 dB" };

// Texts for VC_NumSteps, where 0 reads 5 and 1 reads 10. The value is a position and not the count
// itself, so it must go through the list before it is used as a number of steps. Both entries are
// marked for translation although they are digits, unlike the step widths above, so they turn up
// in the translation files and a changed figure counts as a new source text.
constexpr const char *const varnellVcNumStepsLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "5"),
    QT_TRANSLATE_NOOP("AmpParameter", "10"),
};

// Texts for the SW_Mode row, values 0 to 2. The third text is letter for letter the one in the
// volume control mode array and shares its translation, so rewording it in one place only would
// split it into two messages. Rocker control is value 2 in both settings, but they are separate
// rows with separate values, and nothing in the table keeps them in step.
constexpr const char *const varnellSwitchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Momentary"),
    QT_TRANSLATE_NOOP("AmpParameter", "Static"),
    QT_TRANSLATE_NOOP("AmpParameter", "Multifunction Rocker Control (Digital)"),
};

// Time-constant calibration: 0 to 15 count up, 16 to 31 count down from 0.
constexpr const char *const varnellTkCalLabels[] = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "11",
    "12",
    "13",
    "14",
    "15",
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
};

// Where a row has real units, the step counts: MPO Level runs from -24 to 0 by 4, which gives 24 /
// 4 + 1 = 7 settings, as many as MPO_level has with 0 to 6. The number just before the list can
// differ for one name, 2 for MPO Level in Tarn but 1 in TarnNR, so it should not be copied blindly
// between families. In the TKCal row value 20 reads -4, and both 0 and 16 read 0, so a value
// cannot be recovered from its text. The number comments run from 475 to 620 and give the row
// beneath them.
constexpr AmpParameterRow rows[] = {
    // 475
    { tarn, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1,
        environmentList, 0 },
    { tarn, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 5, 1, 1,
        halcyraInputList, 0 },
    { tarn, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    { tarn, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    { tarn, "CRL", QT_TRANSLATE_NOOP("AmpParameter", "CRL"), 0, 0, 6, 1, 1, shortRatioList, 0 },
    // 480
    { tarn, "CRH", QT_TRANSLATE_NOOP("AmpParameter", "CRH"), 0, 0, 6, 1, 1, shortRatioList, 0 },
    { tarn, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 0, 0, 6, 1, 1,
        labelList(tarnThresholdDbLabels), 0 },
    { tarn, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut Corner Frequency"), 0, 0, 6, 1, 1,
        lowCutHzList, 1 },
    { tarn, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut Corner Frequency"), 0, 0, 6, 1,
        1, labelList(tarnHighCutLabels), 1 },
    { tarn, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 485
    { tarn, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 490
    { tarn, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 495
    { tarn, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarn, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { tarn, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO_Level"), 0, 0, 6, 1, 1,
        muoLevelList, 0 },
    { tarn, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    { tarn, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },
    // 500
    { tarn, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 2, 1, 1,
        preampInputList, 0 },
    { tarn, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 4,
        1, 2, fiveProgramsList, 0 },
    { tarn, "Threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 50, 45, 75, 5, 2,
        thresholdList, 0 },
    { tarn, "Low Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut"), 0, 200, 3000, 1, 2, lowCutList,
        0 },
    { tarn, "High Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut"), 0, 1250, 8000, 1, 2,
        highCutList, 0 },
    // 505
    { tarn, "MPO Level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, -24, 0, 4, 2,
        mpoLevelDbList, 0 },
    { tarn, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2,
        disabledEnabledList, 1 },
    { tarn, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList,
        1 },
    { tarn, "CoilPGM", QT_TRANSLATE_NOOP("AmpParameter", "Coil PGM"), 4, 0, 4, 1, 2,
        tarnCoilProgramList, 0 },
    { tarn, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2,
        spacingList, 0 },
    // 510
    { tarn, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2,
        outputSwitchList, 0 },
    { tarn, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { tarn, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Batteries Warning"), 0, 0, 1,
        1, 2, offOnList, 1 },
    { tarn, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2,
        toneFrequencyList, 1 },
    { tarn, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    // 515
    { tarn, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList,
        0 },
    { tarn, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode (All Programs)"),
        0, 0, 8, 1, 1, compressionModeList, 1 },
    { tarn, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0 },
    { tarn, "Mic_Expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { tarn, "TK_MAP", QT_TRANSLATE_NOOP("AmpParameter", "TK Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    // 520
    { tarn, "HC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HC Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarn, "LC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LC Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarn, "MPO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "MPO Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarn, "T1_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { tarn, "T2_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    // 525
    { tarn, "T3_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T3 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },

    // 526
    { tarnNr, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1,
        1, environmentList, 0 },
    { tarnNr, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 5, 1, 1,
        halcyraInputList, 0 },
    { tarnNr, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    { tarnNr, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    // 530
    { tarnNr, "CRL", QT_TRANSLATE_NOOP("AmpParameter", "CRL"), 0, 0, 6, 1, 1, shortRatioList, 0 },
    { tarnNr, "CRH", QT_TRANSLATE_NOOP("AmpParameter", "CRH"), 0, 0, 6, 1, 1, shortRatioList, 0 },
    { tarnNr, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 0, 0, 6, 1, 1,
        thresholdList, 0 },
    { tarnNr, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut Corner Frequency"), 0, 0, 6, 1,
        1, lowCutHzList, 1 },
    { tarnNr, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut Corner Frequency"), 0, 0, 6,
        1, 1, highCutHzList, 1 },
    // 535
    { tarnNr, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1,
        1, noiseReductionDbList, 1 },
    { tarnNr, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 1 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 2 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 3 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 4 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 540
    { tarnNr, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 5 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 6 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 7 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 8 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 9 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 545
    { tarnNr, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 10 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 11 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 12 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { tarnNr, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { tarnNr, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        muoLevelList, 0 },
    // 550
    { tarnNr, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    { tarnNr, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },
    // The TarnNR library takes preamplifier 0 or 1 only and refuses the whole
    // record for 2, so the row keeps to its range rather than the wider 0..2 of
    // the Tarn row.
    { tarnNr, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 1,
        preampInputList, 0 },
    { tarnNr, "MPO Level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, -24, 0, 4, 1,
        mpoLevelDbList, 0 },
    { tarnNr, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0,
        4, 1, 2, fiveProgramsList, 0 },
    // 555
    { tarnNr, "Threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 50, 45, 75, 5, 2,
        thresholdList, 0 },
    { tarnNr, "Low Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut"), 0, 200, 3000, 1, 2,
        lowCutList, 0 },
    { tarnNr, "High Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut"), 0, 1250, 8000, 1, 2,
        highCutList, 0 },
    { tarnNr, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2,
        disabledEnabledList, 1 },
    { tarnNr, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList,
        1 },
    // 560
    { tarnNr, "CoilPGM", QT_TRANSLATE_NOOP("AmpParameter", "Coil PGM"), 4, 0, 4, 1, 2,
        tarnCoilProgramList, 0 },
    { tarnNr, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Dir Spacing"), 0, 0, 7, 1, 2,
        spacingList, 0 },
    { tarnNr, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2,
        outputSwitchList, 0 },
    { tarnNr, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { tarnNr, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1,
        1, 2, offOnList, 1 },
    // 565
    { tarnNr, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2,
        toneFrequencyList, 1 },
    { tarnNr, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    { tarnNr, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList,
        0 },
    { tarnNr, "Mic_Expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { tarnNr, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode (All Programs)"),
        0, 0, 8, 1, 1, compressionModeList, 1 },
    // 570
    { tarnNr, "test", QT_TRANSLATE_NOOP("AmpParameter", "Test"), 0, 0, 9, 1, 2, zeroList, 0 },
    { tarnNr, "TK_MAP", QT_TRANSLATE_NOOP("AmpParameter", "TK Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarnNr, "HC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HC Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarnNr, "LC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LC Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    { tarnNr, "MPO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "MPO Trimmer Map"), 0, 0, 3, 1, 2,
        trimmerMapList, 0 },
    // 575
    { tarnNr, "T1_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { tarnNr, "T2_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { tarnNr, "T3_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T3 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },

    // 578
    { varnellEg, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7,
        1, 1, environmentList, 0 },
    { varnellEg, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 5, 1, 1,
        halcyraInputList, 0 },
    // 580
    { varnellEg, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    { varnellEg, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1,
        preampDbPlainList, 0 },
    { varnellEg, "CR1", QT_TRANSLATE_NOOP("AmpParameter", "CR1"), 0, 0, 6, 1, 1, shortRatioList,
        0 },
    { varnellEg, "CR2", QT_TRANSLATE_NOOP("AmpParameter", "CR2"), 0, 0, 6, 1, 1, shortRatioList,
        0 },
    { varnellEg, "CR3", QT_TRANSLATE_NOOP("AmpParameter", "CR3"), 0, 0, 6, 1, 1, shortRatioList,
        0 },
    // 585
    { varnellEg, "CR4", QT_TRANSLATE_NOOP("AmpParameter", "CR4"), 0, 0, 6, 1, 1, shortRatioList,
        0 },
    { varnellEg, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Threshold"), 0, 0, 6, 1, 1,
        thresholdList, 0 },
    { varnellEg, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut Corner Frequency"), 0, 0, 6,
        1, 1, lowCutHzList, 1 },
    { varnellEg, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Cut Corner Frequency"), 0, 0,
        6, 1, 1, highCutHzList, 1 },
    { varnellEg, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3,
        1, 1, noiseReductionDbList, 1 },
    // 590
    { varnellEg, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 1 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 2 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 3 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 4 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 5 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 595
    { varnellEg, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 6 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 7 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 8 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 9 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 10 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    // 600
    { varnellEg, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 11 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 12 Gain"), 0, 0, 15, 1, 1,
        bandGainMinusZeroList, 0 },
    { varnellEg, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { varnellEg, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        muoLevelList, 0 },
    { varnellEg, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1,
        1, offOnList, 1 },
    // 605
    { varnellEg, "Time_Constants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8,
        1, 1, compressionModeList, 1 },
    { varnellEg, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number Of Programs"), 0,
        0, 4, 1, 2, fiveProgramsList, 0 },
    { varnellEg, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2,
        disabledEnabledList, 1 },
    { varnellEg, "VC_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 2, 1, 2,
        labelList(varnellVcModeLabels), 0 },
    { varnellEg, "VC_Stepsize", QT_TRANSLATE_NOOP("AmpParameter", "VC Stepsize"), 0, 0, 4, 1, 2,
        labelList(varnellVcStepsizeLabels), 1 },
    // 610
    { varnellEg, "VC_NumSteps", QT_TRANSLATE_NOOP("AmpParameter", "VC Number of steps"), 0, 0, 1, 1,
        2, labelList(varnellVcNumStepsLabels), 1 },
    { varnellEg, "SW_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 2, 1, 2,
        labelList(varnellSwitchModeLabels), 0 },
    { varnellEg, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 2, 1, 2,
        offOnList, 1 },
    { varnellEg, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0,
        1, 1, 2, offOnList, 1 },
    { varnellEg, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1,
        2, toneFrequencyList, 1 },
    // 615
    { varnellEg, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    { varnellEg, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2,
        disabledEnabledList, 0 },
    // 617: the second TarnNR coil-program row
    { tarnNr, "CoilPGM", QT_TRANSLATE_NOOP("AmpParameter", "Coil PGM"), 4, 0, 6, 1, 2,
        labelList(tarnNrCoilProgramLabels), 0 },
    { varnellEg, "test", QT_TRANSLATE_NOOP("AmpParameter", "Test"), 0, 0, 0, 1, 2, zeroList, 0 },
    { varnellEg, "TKCal", QT_TRANSLATE_NOOP("AmpParameter", "Time Constants"), 0, 0, 31, 1, 2,
        labelList(varnellTkCalLabels), 0 },
    // 620
    { varnellEg, "VC_pos", QT_TRANSLATE_NOOP("AmpParameter", "VC Position"), 0, 0, 31, 1, 2,
        nullList, 0 },
};

} // namespace

// Exports all 146 rows with their length, which std::size derives from the array so that it
// follows any added row. The array itself sits in the unnamed namespace, so its plain name rows
// cannot clash with an array of the same name in another source file; only this object is meant to
// be reached from outside, and for that it must have been declared extern before this line. Row
// order carries meaning for CoilPGM of TarnNR: a search that stops at the first match gets row 560
// with five programs, one that lets later rows win gets row 617 with seven.
const AmpParameterRows tarnVarnellRows = { rows, int(std::size(rows)) };
