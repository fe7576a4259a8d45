#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the VO1, DO2, VX3 and DO2 special families. VO1 has two channels
// (HC and LC) and ten equaliser bands named by frequency; the other three
// share a four-channel, twelve-band layout.

namespace {

constexpr int vo1 = 2;
constexpr int do2 = 5;
constexpr int vx3 = 6;
constexpr int do2Special = 1000;

constexpr const char *const vo1InputLabels[] = {AMP_TR("Telecoil"), AMP_TR("DAI"), AMP_TR("Front Mic")};

constexpr const char *const vo1LowCutSlopeLabels[] = {"0 dB/Oct", "6 dB/Oct", "12 dB/Oct", "18 dB/Oct"};

constexpr const char *const vo1CrossoverLabels[] = {"1000", "1500", "2000", "2500", "3000", "3500", "7000"};
constexpr LabelList vo1CrossoverList = labelList(vo1CrossoverLabels);

constexpr const char *const vo1RatioLabels[] = {
    AMP_TR("1 : 1"), AMP_TR("1.14 : 1"), AMP_TR("1.33 : 1"), AMP_TR("1.6 : 1"),
    AMP_TR("2.0 : 1"), AMP_TR("2.65 : 1"), AMP_TR("4.0 : 1"),
};
constexpr LabelList vo1RatioList = labelList(vo1RatioLabels);

// Compression threshold 40 to 70 dB in 5 dB steps, without unit.
constexpr const char *const vxThresholdLabels[] = {"40", "45", "50", "55", "60", "65", "70"};
constexpr LabelList vxThresholdList = labelList(vxThresholdLabels);

// Attack/release times of the basic, fast and reach compressors.
constexpr const char *const vo1TimeConstantLabels[] = {
    AMP_TR("BASIC 3/50 ms"),
    AMP_TR("BASIC 3/120 ms"),
    AMP_TR("BASIC 3/300 ms"),
    AMP_TR("BASIC 3/800 ms"),
    AMP_TR("BASIC 50/300 ms - FAST 3/50 ms"),
    AMP_TR("BASIC 100/800 ms - FAST 3/100 ms"),
    AMP_TR("BASIC 100/2000 ms - FAST 3/100 ms"),
    AMP_TR("BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/600 ms"),
    AMP_TR("BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/600 ms"),
    AMP_TR("BASIC 100/15000 ms - FAST 3/100 ms - REACH 24 dB/600 ms"),
    AMP_TR("Reserved"),
    AMP_TR("BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms"),
    AMP_TR("BASIC 400/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms"),
    AMP_TR("Reserved"),
    AMP_TR("BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms"),
    AMP_TR("BASIC 400/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms"),
};
constexpr LabelList vo1TimeConstantList = labelList(vo1TimeConstantLabels);

constexpr const char *const vo1ExpansionLabels[] = {AMP_TR("Off"), "40 dB", "45 dB", "50 dB"};
constexpr LabelList vo1ExpansionList = labelList(vo1ExpansionLabels);

// Equaliser gain -10 to 5 dB in 2.5 dB steps, right-aligned in five characters.
constexpr const char *const vo1EqLabels[] = {"-10.0", " -7.5", " -5.0", " -2.5", "  0.0", "  2.5", "  5.0"};
constexpr LabelList vo1EqList = labelList(vo1EqLabels);

constexpr const char *const vxMpoLevelLabels[] = {
    AMP_TR("No limiting"), AMP_TR("Max undistorted output (MUO)"),
    "-4 dB", "-8 dB", "-12 dB", "-16 dB", "-20 dB",
};
constexpr LabelList vxMpoLevelList = labelList(vxMpoLevelLabels);

constexpr const char *const vo1MpoTimeLabels[] = {AMP_TR("40 msec"), AMP_TR("not used")};

constexpr const char *const vxProgramSwitchLabels[] = {
    AMP_TR("momentary (pushbutton)"), AMP_TR("static (toggle/slide/paddle switch)"),
};
constexpr LabelList vxProgramSwitchList = labelList(vxProgramSwitchLabels);

constexpr const char *const vo1TrimmerMapLabels[] = {"0", "1", "2", "3", "4"};
constexpr LabelList vo1TrimmerMapList = labelList(vo1TrimmerMapLabels);

constexpr const char *const vo1VcLabels[] = {AMP_TR("No VC"), AMP_TR("Linear mode"), AMP_TR("Non-linear Mode")};

// DO2 names the "no environment" value instead of leaving it empty.
constexpr const char *const do2EnvironmentLabels[] = {
    "None", AMP_TR("AutoFit"), AMP_TR("Low Noise"), AMP_TR("Moderate Noise"), AMP_TR("High Noise"),
    AMP_TR("Car Noise"), AMP_TR("Music"), AMP_TR("Church"), AMP_TR("Nature"),
};

constexpr const char *const vxInputLabels[] = {
    AMP_TR("Telecoil"), AMP_TR("Front Mic"), AMP_TR("DAI"), AMP_TR("Rear Mic"),
    AMP_TR("Cardioid"), AMP_TR("SuperCardioid"), AMP_TR("HyperCardioid"),
};
constexpr LabelList vxInputList = labelList(vxInputLabels);

constexpr const char *const vxExpansionLabels[] = {AMP_TR("Off (20 dB)"), AMP_TR("40"), AMP_TR("45"), AMP_TR("50")};
constexpr LabelList vxExpansionList = labelList(vxExpansionLabels);

// Band gains of the VX chips, in dB.
constexpr const char *const vxBandGainLabels[] = {
    "-33", "-29", "-25", "-21", "-18", "-15", "-12", "-10", "-8", "-6", "-4", "-2", "0", "2", "4", "6",
};
constexpr LabelList vxBandGainList = labelList(vxBandGainLabels);

constexpr const char *const vxVcLabels[] = {AMP_TR("VC Disabled"), AMP_TR("VC Enabled")};
constexpr LabelList vxVcList = labelList(vxVcLabels);

constexpr const char *const vxFourProgramsLabels[] = {
    AMP_TR("1 Program"), AMP_TR("2 Programs"), AMP_TR("3 Programs"), AMP_TR("4 Programs"),
};
constexpr LabelList vxFourProgramsList = labelList(vxFourProgramsLabels);

constexpr const char *const vxFilterConfigLabels[] = {AMP_TR("ITE Config"), AMP_TR("BTE Config")};
constexpr LabelList vxFilterConfigList = labelList(vxFilterConfigLabels);

constexpr AmpParameterRow rows[] = {
    // 621
    {vo1, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {vo1, "input_mux", AMP_TR("Input Mux"), 3, 1, 3, 1, 1, labelList(vo1InputLabels), 0},
    {vo1, "preamp_gain", AMP_TR("Preamp Gain"), 0, 0, 7, 1, 1, preampList, 0},
    {vo1, "hp_filter_corner", AMP_TR("Low Cut Corner"), 0, 0, 6, 1, 1, lowCutHzList, 1},
    // 625
    {vo1, "hp_filter_order", AMP_TR("Low Cut Slope"), 0, 0, 3, 1, 1, labelList(vo1LowCutSlopeLabels), 1},
    {vo1, "lp_filter_corner", AMP_TR("High Cut Corner"), 0, 0, 6, 1, 1, highCutHzList, 1},
    {vo1, "feedback_notch", AMP_TR("Feedback Notch"), 0, 0, 6, 1, 1, feedbackNotchList, 1},
    {vo1, "channel_crossover", AMP_TR("Channel Crossover"), 0, 0, 6, 1, 1, vo1CrossoverList, 0},
    {vo1, "HC_ratio", AMP_TR("HC Ratio"), 0, 0, 6, 1, 1, vo1RatioList, 0},
    // 630
    {vo1, "HC_threshold", AMP_TR("HC Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {vo1, "HC_time_const", AMP_TR("HC Time Constant"), 0, 0, 15, 1, 1, vo1TimeConstantList, 1},
    {vo1, "HC_expansion", AMP_TR("HC Expansion"), 0, 0, 3, 1, 1, vo1ExpansionList, 1},
    {vo1, "LC_ratio", AMP_TR("LC Ratio"), 0, 0, 6, 1, 1, vo1RatioList, 0},
    {vo1, "LC_threshold", AMP_TR("LC Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    // 635
    {vo1, "LC_time_const", AMP_TR("LC Time Constant"), 0, 0, 15, 1, 1, vo1TimeConstantList, 1},
    {vo1, "LC_expansion", AMP_TR("LC Expansion"), 0, 0, 3, 1, 1, vo1ExpansionList, 1},
    {vo1, "EQ1000_gain", AMP_TR("EQ 1000 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ1500_gain", AMP_TR("EQ 1500 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ2000_gain", AMP_TR("EQ 2000 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    // 640
    {vo1, "EQ2500_gain", AMP_TR("EQ 2500 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ3000_gain", AMP_TR("EQ 3000 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ3500_gain", AMP_TR("EQ 3500 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ4000_gain", AMP_TR("EQ 4000 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ4500_gain", AMP_TR("EQ 4500 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    // 645
    {vo1, "EQ5000_gain", AMP_TR("EQ 5000 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "EQ6500_gain", AMP_TR("EQ 6500 Gain"), 0, 0, 6, 1, 1, vo1EqList, 0},
    {vo1, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {vo1, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, vxMpoLevelList, 0},
    {vo1, "MPO_time_const", AMP_TR("MPO_time_const"), 0, 0, 1, 1, 1, labelList(vo1MpoTimeLabels), 0},
    // 650
    {vo1, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 3, 1, 2, fiveProgramsList, 0},
    {vo1, "program_switch_mode", AMP_TR("Program Switch Mode"), 0, 0, 1, 1, 2, vxProgramSwitchList, 0},
    {vo1, "Channel Crossover", AMP_TR("Channel Crossover"), 0, 1000, 7000, 1, 2, vo1CrossoverList, 0},
    {vo1, "HPFO_MAP", AMP_TR("HPFO Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "HPFC_MAP", AMP_TR("HPFC Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    // 655
    {vo1, "LPF_MAP", AMP_TR("LPF Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "FBN_MAP", AMP_TR("FBN Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "HCTH_MAP", AMP_TR("HCTH Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "LCTH_MAP", AMP_TR("LCTH Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "HCR_MAP", AMP_TR("HCR Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    // 660
    {vo1, "LCR_MAP", AMP_TR("LCR Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "TG_MAP", AMP_TR("TG Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "MPO_MAP", AMP_TR("MPO Trimmer Map"), 0, 0, 4, 1, 2, vo1TrimmerMapList, 0},
    {vo1, "trim_dir_1", AMP_TR("T1 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {vo1, "trim_dir_2", AMP_TR("T2 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    // 665
    {vo1, "trim_dir_3", AMP_TR("T3 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {vo1, "trim_dir_4", AMP_TR("T4 Direction"), 0, 0, 1, 1, 2, trimmerDirectionList, 0},
    {vo1, "switch_mode", AMP_TR("Switch Mode"), 0, 0, 1, 1, 2, switchModeList, 0},
    {vo1, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 2, 1, 2, labelList(vo1VcLabels), 1},
    {vo1, "aux1", AMP_TR("Aux 1"), 0, 0, 2, 1, 2, outputModeList, 0},
    // 670
    {vo1, "test", AMP_TR("Test"), 0, 0, 0, 1, 2, zeroList, 0},

    // 671
    {do2, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, labelList(do2EnvironmentLabels), 0},
    {do2, "input_mux", AMP_TR("Input Mux"), 0, 0, 6, 1, 1, vxInputList, 0},
    {do2, "preamp_gain", AMP_TR("Preamp Gain"), 0, 0, 3, 1, 1, preamp18List, 0},
    {do2, "CA_ratio", AMP_TR("CA Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 675
    {do2, "CB_ratio", AMP_TR("CB Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2, "CC_ratio", AMP_TR("CC Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2, "CD_ratio", AMP_TR("CD Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2, "CA_threshold", AMP_TR("CA Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2, "CB_threshold", AMP_TR("CB Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    // 680
    {do2, "CC_threshold", AMP_TR("CC Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2, "CD_threshold", AMP_TR("CD Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2, "time_const", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {do2, "expansion", AMP_TR("Mic Expansion"), 0, 0, 3, 1, 1, vxExpansionList, 1},
    {do2, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 685
    {do2, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 690
    {do2, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 695
    {do2, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {do2, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, vxMpoLevelList, 0},
    {do2, "FBC_Enable", AMP_TR("Feedback Control"), 0, 0, 1, 1, 1, offOnList, 1},
    {do2, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, vxVcList, 1},
    // 700
    {do2, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {do2, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {do2, "aux1", AMP_TR("Aux 1"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {do2, "test", AMP_TR("Test"), 0, 0, 1, 1, 2, spacedZeroList, 0},
    {do2, "program_switch_mode", AMP_TR("Program Switch Mode"), 0, 0, 1, 1, 2, vxProgramSwitchList, 0},
    // 705
    {do2, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {do2, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 3, 1, 2, vxFourProgramsList, 0},
    {do2, "FB_Filter_Config", AMP_TR("FB Filter Configuration"), 0, 0, 1, 1, 2, vxFilterConfigList, 0},
    {do2, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},

    // 709
    {vx3, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    // 710
    {vx3, "input_mux", AMP_TR("Input Mux"), 0, 0, 6, 1, 1, vxInputList, 0},
    {vx3, "preamp_gain", AMP_TR("Preamp Gain"), 0, 0, 3, 1, 1, preamp18List, 0},
    {vx3, "CA_ratio", AMP_TR("CA Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {vx3, "CB_ratio", AMP_TR("CB Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {vx3, "CC_ratio", AMP_TR("CC Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 715
    {vx3, "CD_ratio", AMP_TR("CD Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {vx3, "CA_threshold", AMP_TR("CA Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {vx3, "CB_threshold", AMP_TR("CB Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {vx3, "CC_threshold", AMP_TR("CC Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {vx3, "CD_threshold", AMP_TR("CD Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    // 720
    {vx3, "time_const", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {vx3, "Noise_Reduction", AMP_TR("Noise Reduction"), 0, 0, 3, 1, 1, noiseReductionList, 1},
    {vx3, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ2_gain", AMP_TR("Band EQ 2 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 725
    {vx3, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 730
    {vx3, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {vx3, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    // 735
    {vx3, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, vxMpoLevelList, 0},
    {vx3, "FBC_Enable", AMP_TR("Feedback Control"), 0, 0, 1, 1, 1, offOnList, 1},
    {vx3, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 3, 1, 2, vxFourProgramsList, 0},
    {vx3, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, vxVcList, 1},
    {vx3, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    // 740
    {vx3, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {vx3, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {vx3, "Low_Batt_Warning", AMP_TR("Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 1},
    {vx3, "Tone_Frequency", AMP_TR("Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {vx3, "Tone_Level", AMP_TR("Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    // 745
    {vx3, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
    {vx3, "program_switch_mode", AMP_TR("Program Switch Mode"), 0, 0, 1, 1, 2, vxProgramSwitchList, 0},
    {vx3, "FB_Filter_Config", AMP_TR("FB Filter Config"), 0, 0, 1, 1, 2, vxFilterConfigList, 0},
    {vx3, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},

    // 749
    {do2Special, "EnvMod", AMP_TR("Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    // 750
    {do2Special, "input_mux", AMP_TR("Input Mux"), 0, 0, 6, 1, 1, vxInputList, 0},
    {do2Special, "preamp_gain", AMP_TR("Preamp Gain"), 0, 0, 3, 1, 1, preamp18List, 0},
    {do2Special, "CA_ratio", AMP_TR("CA Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2Special, "CB_ratio", AMP_TR("CB Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2Special, "CC_ratio", AMP_TR("CC Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    // 755
    {do2Special, "CD_ratio", AMP_TR("CD Ratio"), 0, 0, 15, 1, 1, ratioList, 0},
    {do2Special, "CA_threshold", AMP_TR("CA Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2Special, "CB_threshold", AMP_TR("CB Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2Special, "CC_threshold", AMP_TR("CC Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    {do2Special, "CD_threshold", AMP_TR("CD Threshold"), 0, 0, 6, 1, 1, vxThresholdList, 0},
    // 760
    {do2Special, "time_const", AMP_TR("Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {do2Special, "expansion", AMP_TR("Mic Expansion"), 0, 0, 3, 1, 1, vxExpansionList, 1},
    {do2Special, "BEQ1_gain", AMP_TR("Band EQ 1 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ2_gain", AMP_TR("BEQ 2 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ3_gain", AMP_TR("Band EQ 3 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 765
    {do2Special, "BEQ4_gain", AMP_TR("Band EQ 4 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ5_gain", AMP_TR("Band EQ 5 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ6_gain", AMP_TR("Band EQ 6 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ7_gain", AMP_TR("Band EQ 7 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ8_gain", AMP_TR("Band EQ 8 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    // 770
    {do2Special, "BEQ9_gain", AMP_TR("Band EQ 9 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ10_gain", AMP_TR("Band EQ 10 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ11_gain", AMP_TR("Band EQ 11 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "BEQ12_gain", AMP_TR("Band EQ 12 Gain"), 0, 0, 15, 1, 1, vxBandGainList, 0},
    {do2Special, "matrix_gain", AMP_TR("Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    // 775
    {do2Special, "MPO_level", AMP_TR("MPO Level"), 0, 0, 6, 1, 1, vxMpoLevelList, 0},
    {do2Special, "FBC_Enable", AMP_TR("Feedback Control"), 0, 0, 1, 1, 1, offOnList, 1},
    {do2Special, "number_of_programs", AMP_TR("Number of Programs"), 0, 0, 3, 1, 2, vxFourProgramsList, 0},
    {do2Special, "VC_MAP", AMP_TR("Volume Control"), 0, 0, 1, 1, 2, vxVcList, 1},
    {do2Special, "Dir_Spacing", AMP_TR("Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    // 780
    {do2Special, "OutMode", AMP_TR("Out Mode"), 0, 0, 1, 1, 2, outputSwitchList, 0},
    {do2Special, "Switch_Tone", AMP_TR("Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {do2Special, "test", AMP_TR("test"), 0, 0, 0, 1, 2, zeroList, 0},
    {do2Special, "program_switch_mode", AMP_TR("Program Switch Mode"), 0, 0, 1, 1, 2, vxProgramSwitchList, 0},
    {do2Special, "FB_Filter_Config", AMP_TR("FB Filter Config"), 0, 0, 1, 1, 2, vxFilterConfigList, 0},
    // 785
    {do2Special, "Mic_Cal", AMP_TR("Mic Cal"), 0, 0, 31, 1, 1, micCalibrationList, 0},
};

} // namespace

const AmpParameterRows vo1Do2Vx3Rows = {rows, int(std::size(rows))};
