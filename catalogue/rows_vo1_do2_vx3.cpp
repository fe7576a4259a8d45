/*
 * Builds one constant table of adjustable amplifier parameters for four chip families and exports
 * it as a pointer and a row count. The data flows one way: arrays of label strings are wrapped
 * into label lists, the lists are placed in table rows, and a single object at the end publishes
 * the rows. Apart from labelList and std::size, which are applied to constants, nothing here
 * computes or changes state. Label order matters throughout, because a row holds a numeric range
 * while its list holds only texts, so the two are tied together by position. Several lists serve
 * more than one family, so an edit to one list can reach rows in every block.
 */
#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the VO1, DO2, VX3 and DO2 special families. VO1 has two channels
// (HC and LC) and ten equaliser bands named by frequency; the other three
// share a four-channel, twelve-band layout.

namespace
{

// These family ids fill the first field of each row and are the only thing in a row that tells
// which family it belongs to. Parameter names such as "EnvMod" or "matrix_gain" recur in every
// family, so a name identifies a parameter only together with its id.
constexpr int vo1 = 2;
// Many rows of this family look the same as those of the two families below, but they are written
// out in full for each id. A change to one family's row therefore does not carry over to the
// others.
constexpr int do2 = 5;
// Compared with do2, this family has a "Noise_Reduction" row where do2 has "expansion", has no
// "aux1", and adds "Low_Batt_Warning", "Tone_Frequency" and "Tone_Level". That takes it from 38
// rows to 40.
constexpr int vx3 = 6;
// This is an id of its own, not a flag combined with do2, so the special family needs a complete
// set of rows under this number. It has the parameter names of do2 except "aux1", in a partly
// different order, which gives 37 rows.
constexpr int do2Special = 1000;

// The row that uses these labels runs from 1 to 3, not from 0, so the first label goes with the
// lower bound: 1 is Telecoil, 2 is DAI and 3 is Front Mic. The order differs from vxInputLabels,
// where Front Mic comes before DAI, so the two arrays cannot be swapped for one another.
constexpr const char *const vo1InputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
};

// Four labels for the range 0 to 3, each position adding 6 dB per octave, so position 2 reads 12
// dB/Oct. The texts are plain literals without QT_TRANSLATE_NOOP, so they are not marked here for
// translation. The array is used by one row only and is wrapped by labelList directly in that row.
constexpr const char *const vo1LowCutSlopeLabels[] = {
    "0 dB/Oct",
    "6 dB/Oct",
    "12 dB/Oct",
    "18 dB/Oct",
};

// The steps are 500 up to 3500 and then jump to 7000, so a label cannot be worked out from its
// position by one formula: position 5 is 3500 and position 6 is 7000.
constexpr const char *const vo1CrossoverLabels[] = {
    "1000",
    "1500",
    "2000",
    "2500",
    "3000",
    "3500",
    "7000",
};
// Two VO1 rows share this list. "channel_crossover" has the range 0 to 6, which matches the seven
// positions, while "Channel Crossover" has the bounds 1000 and 7000, which equal the first and
// last label texts. Matching the range to the number of labels therefore describes the first row
// and not the second. The two names differ only in case and in the underscore, so take care to
// edit the intended one.
constexpr LabelList vo1CrossoverList = labelList(vo1CrossoverLabels);

// The ratios rise with position but not in even steps, so the texts have to be listed: position 3
// is 1.6 : 1 and position 6 is 4.0 : 1. QT_TRANSLATE_NOOP leaves the literal as it is and only
// marks it for Qt's translation tools under the context "AmpParameter". The translation itself has
// to be looked up at run time with that same context and the same source text, so rewording a
// label also detaches its existing translations.
constexpr const char *const vo1RatioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.14 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.6 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.0 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.65 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "4.0 : 1"),
};
// Used by both the HC and the LC ratio row, so the two channels offer the same seven choices for
// the range 0 to 6. A different set for one channel would need its own list.
constexpr LabelList vo1RatioList = labelList(vo1RatioLabels);

// Compression threshold 40 to 70 dB in 5 dB steps, without unit.
constexpr const char *const vxThresholdLabels[] = { "40", "45", "50", "55", "60", "65", "70" };
// Serves all four families, VO1 included despite the prefix: two rows there and four in each of
// the others, fourteen in all, each with the range 0 to 6. The label at position n is 40 + 5n, so
// position 3 reads 55. Adding or removing an entry means changing the upper bound in all fourteen
// rows.
constexpr LabelList vxThresholdList = labelList(vxThresholdLabels);

// Attack/release times of the basic, fast and reach compressors.
constexpr const char *const vo1TimeConstantLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 3/50 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 3/120 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 3/300 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 3/800 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 50/300 ms - FAST 3/50 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/800 ms - FAST 3/100 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/2000 ms - FAST 3/100 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/600 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/600 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/15000 ms - FAST 3/100 ms - REACH 24 dB/600 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "Reserved"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 400/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "Reserved"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms"),
    QT_TRANSLATE_NOOP("AmpParameter", "BASIC 400/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms"),
};
// Sixteen labels for the range 0 to 15 of the HC and LC time constant rows. The two "Reserved"
// entries at positions 10 and 13 must stay, since they hold places in the sequence: without the
// first one, every later text would move down by one and stand against the wrong value.
constexpr LabelList vo1TimeConstantList = labelList(vo1TimeConstantLabels);

// Off takes position 0 and the levels follow, so position 1 is 40 dB and position 3 is 50 dB. Only
// "Off" is marked for translation; the levels are a number and a unit.
constexpr const char *const vo1ExpansionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    "40 dB",
    "45 dB",
    "50 dB",
};
// Shared by the HC and LC expansion rows, both with the range 0 to 3. The other families use
// vxExpansionList instead, whose texts are worded differently.
constexpr LabelList vo1ExpansionList = labelList(vo1ExpansionLabels);

// Equaliser gain -10 to 5 dB in 2.5 dB steps, right-aligned in five characters.
constexpr const char *const vo1EqLabels[] = {
    "-10.0",
    " -7.5",
    " -5.0",
    " -2.5",
    "  0.0",
    "  2.5",
    "  5.0",
};
// Used by the ten VO1 equaliser rows, each with the range 0 to 6. The label at position n is -10 +
// 2.5n dB, so no gain is position 4 and not position 0, which stands for -10.0. The leading spaces
// are part of the strings and matter to code that compares or parses them.
constexpr LabelList vo1EqList = labelList(vo1EqLabels);

// The first two entries are words and the numeric levels start at position 2 with -4 dB, going
// down 4 dB at a time to -20 dB at position 6. From position 2 on, the level is -4(n - 1), so
// position 4 gives -12 dB; the formula does not cover the first two positions.
constexpr const char *const vxMpoLevelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "No limiting"),
    QT_TRANSLATE_NOOP("AmpParameter", "Max undistorted output (MUO)"),
    "-4 dB",
    "-8 dB",
    "-12 dB",
    "-16 dB",
    "-20 dB",
};
// Each of the four families has one "MPO_level" row with this list and the range 0 to 6, so a
// change to the labels affects VO1 as well as the other three.
constexpr LabelList vxMpoLevelList = labelList(vxMpoLevelLabels);

// The second entry fills position 1 because the row's range is 0 to 1. Dropping it would leave the
// value 1 without a label unless the upper bound were lowered too.
constexpr const char *const vo1MpoTimeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "40 msec"),
    QT_TRANSLATE_NOOP("AmpParameter", "not used"),
};

// Position 0 is the momentary switch and position 1 the static one. Swapping the entries would
// reverse what is shown for a value without any compile error.
constexpr const char *const vxProgramSwitchLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "momentary (pushbutton)"),
    QT_TRANSLATE_NOOP("AmpParameter", "static (toggle/slide/paddle switch)"),
};
// Used by the "program_switch_mode" row of all four families, each with the range 0 to 1.
constexpr LabelList vxProgramSwitchList = labelList(vxProgramSwitchLabels);

// The labels are the digits of their own positions, so value and text agree for the range 0 to 4.
// They carry no translation mark, as there is nothing to translate.
constexpr const char *const vo1TrimmerMapLabels[] = { "0", "1", "2", "3", "4" };
// Shared by the ten VO1 rows whose names end in "_MAP" and whose range is 0 to 4. "VC_MAP" has the
// same ending but a range of 0 to 2, and takes its texts from vo1VcLabels.
constexpr LabelList vo1TrimmerMapList = labelList(vo1TrimmerMapLabels);

// Three choices for the range 0 to 2 of VO1's "VC_MAP". The other families have a row of the same
// name with only two choices, so the value 1 reads "Linear mode" here and "VC Enabled" there; a
// value has to be read together with its family id.
constexpr const char *const vo1VcLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "No VC"),
    QT_TRANSLATE_NOOP("AmpParameter", "Linear mode"),
    QT_TRANSLATE_NOOP("AmpParameter", "Non-linear Mode"),
};

// DO2 names the "no environment" value instead of leaving it empty.
constexpr const char *const do2EnvironmentLabels[] = {
    "None",
    QT_TRANSLATE_NOOP("AmpParameter", "AutoFit"),
    QT_TRANSLATE_NOOP("AmpParameter", "Low Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Moderate Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "High Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Car Noise"),
    QT_TRANSLATE_NOOP("AmpParameter", "Music"),
    QT_TRANSLATE_NOOP("AmpParameter", "Church"),
    QT_TRANSLATE_NOOP("AmpParameter", "Nature"),
};

// Seven labels for the range 0 to 6, starting at 0, unlike VO1's input row, which starts at 1.
// Telecoil is therefore 0 here and 1 in VO1, and Front Mic is 1 here and 3 in VO1.
constexpr const char *const vxInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "HyperCardioid"),
};
// Used by the "input_mux" rows of do2, vx3 and do2Special, so a new input has to suit all three,
// and the upper bound 6 has to be raised in each of their rows.
constexpr LabelList vxInputList = labelList(vxInputLabels);

// Position 0 is the off state and its text also names a level of 20 dB; the next positions read
// 40, 45 and 50 with no unit. Unlike in vo1ExpansionLabels, the plain numbers are marked for
// translation here as well.
constexpr const char *const vxExpansionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off (20 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "40"),
    QT_TRANSLATE_NOOP("AmpParameter", "45"),
    QT_TRANSLATE_NOOP("AmpParameter", "50"),
};
// Used by the "expansion" rows of do2 and do2Special, with the range 0 to 3. vx3 has no such row.
constexpr LabelList vxExpansionList = labelList(vxExpansionLabels);

// Band gains of the VX chips, in dB.
constexpr const char *const vxBandGainLabels[] = {
    "-33",
    "-29",
    "-25",
    "-21",
    "-18",
    "-15",
    "-12",
    "-10",
    "-8",
    "-6",
    "-4",
    "-2",
    "0",
    "2",
    "4",
    "6",
};
// Used by the twelve band rows of do2, vx3 and do2Special, thirty-six in all, each with the range
// 0 to 15. The steps are uneven: 4 dB from -33 to -21, 3 dB down to -12 and 2 dB from there to 6.
// Gains must therefore be looked up by position, not calculated: position 3 is -21, position 6 is
// -12, and 0 dB is position 12.
constexpr LabelList vxBandGainList = labelList(vxBandGainLabels);

// The disabled state comes first so that it stands at position 0 of the range 0 to 1.
constexpr const char *const vxVcLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "VC Disabled"),
    QT_TRANSLATE_NOOP("AmpParameter", "VC Enabled"),
};
// Used by the "VC_MAP" rows of do2, vx3 and do2Special; VO1 has its own three labels.
constexpr LabelList vxVcList = labelList(vxVcLabels);

// The text is one ahead of the position: position 0 reads "1 Program" and position 3 reads "4
// Programs". Code that needs the actual number of programs from a position has to add one.
constexpr const char *const vxFourProgramsLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 Program"),
    QT_TRANSLATE_NOOP("AmpParameter", "2 Programs"),
    QT_TRANSLATE_NOOP("AmpParameter", "3 Programs"),
    QT_TRANSLATE_NOOP("AmpParameter", "4 Programs"),
};
// Used by the "number_of_programs" rows of do2, vx3 and do2Special, with the range 0 to 3. VO1's
// row takes a different list, fiveProgramsList, with the same range.
constexpr LabelList vxFourProgramsList = labelList(vxFourProgramsLabels);

// Two choices for the range 0 to 1, with ITE at position 0 and BTE at position 1.
constexpr const char *const vxFilterConfigLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "ITE Config"),
    QT_TRANSLATE_NOOP("AmpParameter", "BTE Config"),
};
// Used by the "FB_Filter_Config" rows of do2, vx3 and do2Special. VO1 has no row of that name.
constexpr LabelList vxFilterConfigList = labelList(vxFilterConfigLabels);

// Rows stand in one block per family: 50 for vo1, 38 for do2, 40 for vx3 and 37 for do2Special,
// 165 in total. The numbers in the comments run on from row to row and are not stored, so an
// inserted row shifts all later ones. A range of -1 to 7, as in "EnvMod", has nine values and
// needs nine labels, the first standing for -1. The number just before the list is 1 or 2 and does
// not split a block cleanly: "Mic_Cal" has 1 but follows rows that have 2.
constexpr AmpParameterRow rows[] = {
    // 621
    { vo1, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1,
        environmentList, 0 },
    { vo1, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 3, 1, 3, 1, 1,
        labelList(vo1InputLabels), 0 },
    { vo1, "preamp_gain", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain"), 0, 0, 7, 1, 1,
        preampList, 0 },
    { vo1, "hp_filter_corner", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut Corner"), 0, 0, 6, 1, 1,
        lowCutHzList, 1 },
    // 625
    { vo1, "hp_filter_order", QT_TRANSLATE_NOOP("AmpParameter", "Low Cut Slope"), 0, 0, 3, 1, 1,
        labelList(vo1LowCutSlopeLabels), 1 },
    { vo1, "lp_filter_corner", QT_TRANSLATE_NOOP("AmpParameter", "High Cut Corner"), 0, 0, 6, 1, 1,
        highCutHzList, 1 },
    { vo1, "feedback_notch", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Notch"), 0, 0, 6, 1, 1,
        feedbackNotchList, 1 },
    { vo1, "channel_crossover", QT_TRANSLATE_NOOP("AmpParameter", "Channel Crossover"), 0, 0, 6, 1,
        1, vo1CrossoverList, 0 },
    { vo1, "HC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "HC Ratio"), 0, 0, 6, 1, 1, vo1RatioList,
        0 },
    // 630
    { vo1, "HC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "HC Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { vo1, "HC_time_const", QT_TRANSLATE_NOOP("AmpParameter", "HC Time Constant"), 0, 0, 15, 1, 1,
        vo1TimeConstantList, 1 },
    { vo1, "HC_expansion", QT_TRANSLATE_NOOP("AmpParameter", "HC Expansion"), 0, 0, 3, 1, 1,
        vo1ExpansionList, 1 },
    { vo1, "LC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "LC Ratio"), 0, 0, 6, 1, 1, vo1RatioList,
        0 },
    { vo1, "LC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "LC Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    // 635
    { vo1, "LC_time_const", QT_TRANSLATE_NOOP("AmpParameter", "LC Time Constant"), 0, 0, 15, 1, 1,
        vo1TimeConstantList, 1 },
    { vo1, "LC_expansion", QT_TRANSLATE_NOOP("AmpParameter", "LC Expansion"), 0, 0, 3, 1, 1,
        vo1ExpansionList, 1 },
    { vo1, "EQ1000_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 1000 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ1500_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 1500 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ2000_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 2000 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    // 640
    { vo1, "EQ2500_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 2500 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ3000_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 3000 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ3500_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 3500 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ4000_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 4000 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ4500_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 4500 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    // 645
    { vo1, "EQ5000_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 5000 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "EQ6500_gain", QT_TRANSLATE_NOOP("AmpParameter", "EQ 6500 Gain"), 0, 0, 6, 1, 1,
        vo1EqList, 0 },
    { vo1, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { vo1, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        vxMpoLevelList, 0 },
    { vo1, "MPO_time_const", QT_TRANSLATE_NOOP("AmpParameter", "MPO_time_const"), 0, 0, 1, 1, 1,
        labelList(vo1MpoTimeLabels), 0 },
    // 650
    { vo1, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 3,
        1, 2, fiveProgramsList, 0 },
    { vo1, "program_switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Switch Mode"), 0, 0, 1,
        1, 2, vxProgramSwitchList, 0 },
    { vo1, "Channel Crossover", QT_TRANSLATE_NOOP("AmpParameter", "Channel Crossover"), 0, 1000,
        7000, 1, 2, vo1CrossoverList, 0 },
    { vo1, "HPFO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HPFO Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "HPFC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HPFC Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    // 655
    { vo1, "LPF_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LPF Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "FBN_MAP", QT_TRANSLATE_NOOP("AmpParameter", "FBN Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "HCTH_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HCTH Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "LCTH_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LCTH Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "HCR_MAP", QT_TRANSLATE_NOOP("AmpParameter", "HCR Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    // 660
    { vo1, "LCR_MAP", QT_TRANSLATE_NOOP("AmpParameter", "LCR Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "TG_MAP", QT_TRANSLATE_NOOP("AmpParameter", "TG Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "MPO_MAP", QT_TRANSLATE_NOOP("AmpParameter", "MPO Trimmer Map"), 0, 0, 4, 1, 2,
        vo1TrimmerMapList, 0 },
    { vo1, "trim_dir_1", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { vo1, "trim_dir_2", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    // 665
    { vo1, "trim_dir_3", QT_TRANSLATE_NOOP("AmpParameter", "T3 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { vo1, "trim_dir_4", QT_TRANSLATE_NOOP("AmpParameter", "T4 Direction"), 0, 0, 1, 1, 2,
        trimmerDirectionList, 0 },
    { vo1, "switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 1, 1, 2,
        switchModeList, 0 },
    { vo1, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 2, 1, 2,
        labelList(vo1VcLabels), 1 },
    { vo1, "aux1", QT_TRANSLATE_NOOP("AmpParameter", "Aux 1"), 0, 0, 2, 1, 2, outputModeList, 0 },
    // 670
    { vo1, "test", QT_TRANSLATE_NOOP("AmpParameter", "Test"), 0, 0, 0, 1, 2, zeroList, 0 },

    // 671
    { do2, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1,
        labelList(do2EnvironmentLabels), 0 },
    { do2, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 6, 1, 1, vxInputList,
        0 },
    { do2, "preamp_gain", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain"), 0, 0, 3, 1, 1,
        preamp18List, 0 },
    { do2, "CA_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CA Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    // 675
    { do2, "CB_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CB Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { do2, "CC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CC Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { do2, "CD_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CD Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { do2, "CA_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CA Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2, "CB_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CB Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    // 680
    { do2, "CC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CC Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2, "CD_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CD Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2, "time_const", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1, 1,
        compressionModeList, 1 },
    { do2, "expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 3, 1, 1,
        vxExpansionList, 1 },
    { do2, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 685
    { do2, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 690
    { do2, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 695
    { do2, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { do2, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        vxMpoLevelList, 0 },
    { do2, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Control"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    { do2, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, vxVcList,
        1 },
    // 700
    { do2, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2,
        spacingList, 0 },
    { do2, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2,
        outputSwitchList, 0 },
    { do2, "aux1", QT_TRANSLATE_NOOP("AmpParameter", "Aux 1"), 0, 0, 1, 1, 2, outputSwitchList, 0 },
    { do2, "test", QT_TRANSLATE_NOOP("AmpParameter", "Test"), 0, 0, 1, 1, 2, spacedZeroList, 0 },
    { do2, "program_switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Switch Mode"), 0, 0, 1,
        1, 2, vxProgramSwitchList, 0 },
    // 705
    { do2, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { do2, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 3,
        1, 2, vxFourProgramsList, 0 },
    { do2, "FB_Filter_Config", QT_TRANSLATE_NOOP("AmpParameter", "FB Filter Configuration"), 0, 0,
        1, 1, 2, vxFilterConfigList, 0 },
    { do2, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },

    // 709
    { vx3, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1,
        environmentList, 0 },
    // 710
    { vx3, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 6, 1, 1, vxInputList,
        0 },
    { vx3, "preamp_gain", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain"), 0, 0, 3, 1, 1,
        preamp18List, 0 },
    { vx3, "CA_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CA Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { vx3, "CB_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CB Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { vx3, "CC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CC Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    // 715
    { vx3, "CD_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CD Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { vx3, "CA_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CA Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { vx3, "CB_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CB Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { vx3, "CC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CC Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { vx3, "CD_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CD Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    // 720
    { vx3, "time_const", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1, 1,
        compressionModeList, 1 },
    { vx3, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1,
        noiseReductionList, 1 },
    { vx3, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 725
    { vx3, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 730
    { vx3, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { vx3, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    // 735
    { vx3, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        vxMpoLevelList, 0 },
    { vx3, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Control"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    { vx3, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0, 0, 3,
        1, 2, vxFourProgramsList, 0 },
    { vx3, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, vxVcList,
        1 },
    { vx3, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2,
        spacingList, 0 },
    // 740
    { vx3, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2,
        outputSwitchList, 0 },
    { vx3, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { vx3, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1, 1,
        2, offOnList, 1 },
    { vx3, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2,
        toneFrequencyList, 1 },
    { vx3, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    // 745
    { vx3, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0 },
    { vx3, "program_switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Switch Mode"), 0, 0, 1,
        1, 2, vxProgramSwitchList, 0 },
    { vx3, "FB_Filter_Config", QT_TRANSLATE_NOOP("AmpParameter", "FB Filter Config"), 0, 0, 1, 1, 2,
        vxFilterConfigList, 0 },
    { vx3, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },

    // 749
    { do2Special, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7,
        1, 1, environmentList, 0 },
    // 750
    { do2Special, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 6, 1, 1,
        vxInputList, 0 },
    { do2Special, "preamp_gain", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain"), 0, 0, 3, 1, 1,
        preamp18List, 0 },
    { do2Special, "CA_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CA Ratio"), 0, 0, 15, 1, 1,
        ratioList, 0 },
    { do2Special, "CB_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CB Ratio"), 0, 0, 15, 1, 1,
        ratioList, 0 },
    { do2Special, "CC_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CC Ratio"), 0, 0, 15, 1, 1,
        ratioList, 0 },
    // 755
    { do2Special, "CD_ratio", QT_TRANSLATE_NOOP("AmpParameter", "CD Ratio"), 0, 0, 15, 1, 1,
        ratioList, 0 },
    { do2Special, "CA_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CA Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2Special, "CB_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CB Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2Special, "CC_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CC Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    { do2Special, "CD_threshold", QT_TRANSLATE_NOOP("AmpParameter", "CD Threshold"), 0, 0, 6, 1, 1,
        vxThresholdList, 0 },
    // 760
    { do2Special, "time_const", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1,
        1, compressionModeList, 1 },
    { do2Special, "expansion", QT_TRANSLATE_NOOP("AmpParameter", "Mic Expansion"), 0, 0, 3, 1, 1,
        vxExpansionList, 1 },
    { do2Special, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "BEQ 2 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 765
    { do2Special, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    // 770
    { do2Special, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 15, 1, 1,
        vxBandGainList, 0 },
    { do2Special, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 15, 1,
        1, vxBandGainList, 0 },
    { do2Special, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 15, 1,
        1, vxBandGainList, 0 },
    { do2Special, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 15, 1,
        1, vxBandGainList, 0 },
    { do2Special, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    // 775
    { do2Special, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1,
        vxMpoLevelList, 0 },
    { do2Special, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Control"), 0, 0, 1, 1,
        1, offOnList, 1 },
    { do2Special, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of Programs"), 0,
        0, 3, 1, 2, vxFourProgramsList, 0 },
    { do2Special, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2,
        vxVcList, 1 },
    { do2Special, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7,
        1, 2, spacingList, 0 },
    // 780
    { do2Special, "OutMode", QT_TRANSLATE_NOOP("AmpParameter", "Out Mode"), 0, 0, 1, 1, 2,
        outputSwitchList, 0 },
    { do2Special, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { do2Special, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0 },
    { do2Special, "program_switch_mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Switch Mode"),
        0, 0, 1, 1, 2, vxProgramSwitchList, 0 },
    { do2Special, "FB_Filter_Config", QT_TRANSLATE_NOOP("AmpParameter", "FB Filter Config"), 0, 0,
        1, 1, 2, vxFilterConfigList, 0 },
    // 785
    { do2Special, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },
};

} // namespace

// The table itself is local to this file, so this object is how other code reaches it. It holds a
// pointer to the rows, not a copy, and the pointer stays valid for the whole run because the array
// has static storage. The count comes from the array type, so added or removed rows are picked up
// without a second edit; at present it is 165. A const object at namespace scope is local to its
// file unless an extern declaration is seen first, so such a declaration must be visible above for
// other files to link to it.
const AmpParameterRows vo1Do2Vx3Rows = { rows, int(std::size(rows)) };
