#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the Tarn, TarnNR and VarnellEG families. The three chips share most
// parameter shapes; a second TarnNR coil-program row, with seven programs,
// stands among the VarnellEG rows.

namespace {

constexpr int tarn = 9;
constexpr int tarnNr = 16;
constexpr int varnellEg = 19;

constexpr const char *const tarnThresholdDbLabels[] = {
    "45 dB", "50 dB", "55 dB", "60 dB", "65 dB", "70 dB", "75 dB",
};

constexpr const char *const tarnHighCutLabels[] = {
    AMP_TR("Off"), "4000 HZ", "3150 Hz", "2500 Hz", "2000 Hz", "1600 Hz", "1250 Hz",
};

constexpr const char *const tarnCoilProgramLabels[] = {
    AMP_TR("Jump to Program 1"), AMP_TR("Jump to Program 2"), AMP_TR("Jump to Program 3"),
    AMP_TR("Jump to Program 4"), AMP_TR("Jump to Program 5"),
};
constexpr LabelList tarnCoilProgramList = labelList(tarnCoilProgramLabels);

constexpr const char *const tarnNrCoilProgramLabels[] = {
    AMP_TR("Jump to Program 1"), AMP_TR("Jump to Program 2"), AMP_TR("Jump to Program 3"),
    AMP_TR("Jump to Program 4"), AMP_TR("Jump to Program 5"), AMP_TR("Jump to Program 6"),
    AMP_TR("Jump to Program 7"),
};

constexpr const char *const varnellVcModeLabels[] = {
    AMP_TR("Analog Control"), AMP_TR("Digital Control"),
    AMP_TR("Multifunction Rocker Control (Digital)"),
};

constexpr const char *const varnellVcStepsizeLabels[] = {"1 dB", "2 dB", "3 dB", "4 dB", "5 dB"};

constexpr const char *const varnellVcNumStepsLabels[] = {AMP_TR("5"), AMP_TR("10")};

constexpr const char *const varnellSwitchModeLabels[] = {
    AMP_TR("Momentary"), AMP_TR("Static"), AMP_TR("Multifunction Rocker Control (Digital)"),
};

// Time-constant calibration: 0 to 15 count up, 16 to 31 count down from 0.
constexpr const char *const varnellTkCalLabels[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
    "0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11", "-12", "-13", "-14", "-15",
};

constexpr AmpParameterRow rows[] = {
    // 475
    {tarn, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {tarn, "input_mux", AMP_TR("Input Mux"), 0, 0, 5, 1, 1, halcyraInputList, 0},
    {tarn, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {tarn, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {tarn, "CRL", AMP_TR("CRL"), 0, 0, 6, 1, 1, shortRatioList, 0},
    // 480
    {tarn, "CRH", AMP_TR("CRH"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {tarn, "threshold", AMP_TR("Threshold"), 0, 0, 6, 1, 1, labelList(tarnThresholdDbLabels), 0},
    {tarn, "Low_Cut", AMP_TR("Low Cut Corner Frequency"), 0, 0, 6, 1, 1, lowCutHzList, 1},
    {tarn, "High_Cut", AMP_TR("High Cut Corner Frequency"), 0, 0, 6, 1, 1, labelList(tarnHighCutLabels), 1},
    {tarn, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 485
    {tarn, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 490
    {tarn, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 495
    {tarn, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarn, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {tarn, "MPO_level", AMP_TR("MPO_Level"), 0, 0, 6, 1, 1, muoLevelList, 0},
    {tarn, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {tarn, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    // 500
    {tarn, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 2, 1, 1, preampInputList, 0},
    {tarn, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {tarn, "Threshold", AMP_TR("Threshold"), 50, 45, 75, 5, 2, thresholdList, 0},
    {tarn, "Low Cut", AMP_TR("Low Cut"), 0, 200, 3000, 1, 2, lowCutList, 0},
    {tarn, "High Cut", AMP_TR("High Cut"), 0, 1250, 8000, 1, 2, highCutList, 0},
    // 505
    {tarn, "MPO Level", AMP_TR("MPO Level"), 0, -24, 0, 4, 2, mpoLevelDbList, 0},
    {tarn, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {tarn, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {tarn, "CoilPGM", AMP_TR("Coil PGM"), 4, 0, 4, 1, 2, tarnCoilProgramList, 0},
    {tarn, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    // 510
    {tarn, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {tarn, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {tarn, "Low_Batt_Warning", AMP_TR("Low Batteries Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {tarn, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {tarn, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    // 515
    {tarn, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {tarn, "TimeConstants", AMP_TR("Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {tarn, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
    {tarn, "Mic_Expansion", AMP_TR("Mic Expansion"), 0, 0, 1, 1, 2, offOnList, 1},
    {tarn, "TK_MAP", AMP_TR("TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 520
    {tarn, "HC_MAP", AMP_TR("HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarn, "LC_MAP", AMP_TR("LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarn, "MPO_MAP", AMP_TR("MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarn, "T1_DIR", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {tarn, "T2_DIR", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    // 525
    {tarn, "T3_DIR", AMP_TR("T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},

    // 526
    {tarnNr, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {tarnNr, "input_mux", AMP_TR("Input Mux"), 0, 0, 5, 1, 1, halcyraInputList, 0},
    {tarnNr, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {tarnNr, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    // 530
    {tarnNr, "CRL", AMP_TR("CRL"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {tarnNr, "CRH", AMP_TR("CRH"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {tarnNr, "threshold", AMP_TR("Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {tarnNr, "Low_Cut", AMP_TR("Low Cut Corner Frequency"), 0, 0, 6, 1, 1, lowCutHzList, 1},
    {tarnNr, "High_Cut", AMP_TR("High Cut Corner Frequency"), 0, 0, 6, 1, 1, highCutHzList, 1},
    // 535
    {tarnNr, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, noiseReductionDbList, 1},
    {tarnNr, "BEQ1_gain", AMP_TR("BEQ 1 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ2_gain", AMP_TR("BEQ 2 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ3_gain", AMP_TR("BEQ 3 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ4_gain", AMP_TR("BEQ 4 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 540
    {tarnNr, "BEQ5_gain", AMP_TR("BEQ 5 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ6_gain", AMP_TR("BEQ 6 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ7_gain", AMP_TR("BEQ 7 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ8_gain", AMP_TR("BEQ 8 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ9_gain", AMP_TR("BEQ 9 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 545
    {tarnNr, "BEQ10_gain", AMP_TR("BEQ 10 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ11_gain", AMP_TR("BEQ 11 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "BEQ12_gain", AMP_TR("BEQ 12 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {tarnNr, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {tarnNr, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, muoLevelList, 0},
    // 550
    {tarnNr, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {tarnNr, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
    {tarnNr, "Cal_Input", AMP_TR("Cal Input"), 0, 0, 2, 1, 1, preampInputList, 0},
    {tarnNr, "MPO Level", AMP_TR("MPO Level"), 0, -24, 0, 4, 1, mpoLevelDbList, 0},
    {tarnNr, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    // 555
    {tarnNr, "Threshold", AMP_TR("Threshold"), 50, 45, 75, 5, 2, thresholdList, 0},
    {tarnNr, "Low Cut", AMP_TR("Low Cut"), 0, 200, 3000, 1, 2, lowCutList, 0},
    {tarnNr, "High Cut", AMP_TR("High Cut"), 0, 1250, 8000, 1, 2, highCutList, 0},
    {tarnNr, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {tarnNr, "VC_Range", AMP_TR("VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    // 560
    {tarnNr, "CoilPGM", AMP_TR("Coil PGM"), 4, 0, 4, 1, 2, tarnCoilProgramList, 0},
    {tarnNr, "Dir_Spacing", AMP_TR("Dir Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {tarnNr, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {tarnNr, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {tarnNr, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    // 565
    {tarnNr, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {tarnNr, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {tarnNr, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    {tarnNr, "Mic_Expansion", AMP_TR("Mic Expansion"), 0, 0, 1, 1, 2, offOnList, 1},
    {tarnNr, "TimeConstants", AMP_TR("Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 570
    {tarnNr, "test", AMP_TR("Test"), 0, 0, 9, 1, 2, zeroList, 0},
    {tarnNr, "TK_MAP", AMP_TR("TK Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarnNr, "HC_MAP", AMP_TR("HC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarnNr, "LC_MAP", AMP_TR("LC Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    {tarnNr, "MPO_MAP", AMP_TR("MPO Trimmer Map"), 0, 0, 3, 1, 2, trimmerMapList, 0},
    // 575
    {tarnNr, "T1_DIR", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {tarnNr, "T2_DIR", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {tarnNr, "T3_DIR", AMP_TR("T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},

    // 578
    {varnellEg, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {varnellEg, "input_mux", AMP_TR("Input Mux"), 0, 0, 5, 1, 1, halcyraInputList, 0},
    // 580
    {varnellEg, "preamp_gain0", AMP_TR("Preamp Gain 0"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {varnellEg, "preamp_gain1", AMP_TR("Preamp Gain 1"), 0, 0, 7, 1, 1, preampDbPlainList, 0},
    {varnellEg, "CR1", AMP_TR("CR1"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {varnellEg, "CR2", AMP_TR("CR2"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {varnellEg, "CR3", AMP_TR("CR3"), 0, 0, 6, 1, 1, shortRatioList, 0},
    // 585
    {varnellEg, "CR4", AMP_TR("CR4"), 0, 0, 6, 1, 1, shortRatioList, 0},
    {varnellEg, "threshold", AMP_TR("Threshold"), 0, 0, 6, 1, 1, thresholdList, 0},
    {varnellEg, "Low_Cut", AMP_TR("Low Cut Corner Frequency"), 0, 0, 6, 1, 1, lowCutHzList, 1},
    {varnellEg, "High_Cut", AMP_TR("High Cut Corner Frequency"), 0, 0, 6, 1, 1, highCutHzList, 1},
    {varnellEg, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, noiseReductionDbList, 1},
    // 590
    {varnellEg, "BEQ1_gain", AMP_TR("BEQ 1 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ2_gain", AMP_TR("BEQ 2 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ3_gain", AMP_TR("BEQ 3 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ4_gain", AMP_TR("BEQ 4 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ5_gain", AMP_TR("BEQ 5 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 595
    {varnellEg, "BEQ6_gain", AMP_TR("BEQ 6 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ7_gain", AMP_TR("BEQ 7 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ8_gain", AMP_TR("BEQ 8 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ9_gain", AMP_TR("BEQ 9 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ10_gain", AMP_TR("BEQ 10 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    // 600
    {varnellEg, "BEQ11_gain", AMP_TR("BEQ 11 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "BEQ12_gain", AMP_TR("BEQ 12 Gain"), 0, 0, 15, 1, 1, bandGainMinusZeroList, 0},
    {varnellEg, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {varnellEg, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, muoLevelList, 0},
    {varnellEg, "FBC_Enable", AMP_TR("Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    // 605
    {varnellEg, "Time_Constants", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {varnellEg, "number_of_programs", AMP_TR("Number Of Programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {varnellEg, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {varnellEg, "VC_Mode", AMP_TR("VC Mode"), 0, 0, 2, 1, 2, labelList(varnellVcModeLabels), 0},
    {varnellEg, "VC_Stepsize", AMP_TR("VC Stepsize"), 0, 0, 4, 1, 2, labelList(varnellVcStepsizeLabels), 1},
    // 610
    {varnellEg, "VC_NumSteps", AMP_TR("VC Number of steps"), 0, 0, 1, 1, 2, labelList(varnellVcNumStepsLabels), 1},
    {varnellEg, "SW_Mode", AMP_TR("Switch Mode"), 0, 0, 2, 1, 2, labelList(varnellSwitchModeLabels), 0},
    {varnellEg, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 2, 1, 2, offOnList, 1},
    {varnellEg, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {varnellEg, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    // 615
    {varnellEg, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {varnellEg, "ATC", AMP_TR("ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 617: the second TarnNR coil-program row
    {tarnNr, "CoilPGM", AMP_TR("Coil PGM"), 4, 0, 6, 1, 2, labelList(tarnNrCoilProgramLabels), 0},
    {varnellEg, "test", AMP_TR("Test"), 0, 0, 0, 1, 2, zeroList, 0},
    {varnellEg, "TKCal", AMP_TR("Time Constants"), 0, 0, 31, 1, 2, labelList(varnellTkCalLabels), 0},
    // 620
    {varnellEg, "VC_pos", AMP_TR("VC Position"), 0, 0, 31, 1, 2, nullList, 0},
};

} // namespace

const AmpParameterRows tarnVarnellRows = {rows, int(std::size(rows))};
