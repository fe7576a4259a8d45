/*
 * Builds one constant table of parameter descriptions for two amp families and exports it together
 * with its row count. Each row joins a family number, a parameter name, a translatable text, a
 * numeric range and the list of texts its values stand for. Label arrays come first; an array
 * needed by several rows is wrapped once in a named LabelList, while one with a single user is
 * wrapped inside its row. The order within a label array is data: the entry at position n is the
 * text for value n, so an entry inserted in the middle shifts the meaning of all later values.
 */
#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

#include <iterator>

// Rows of the Cadmo and Miravo families: eight channels, twelve bands and the
// device settings. Miravo drives the same chip with other inputs and volume
// control; each family holds a second Switch_Tone row for its tone texts.

namespace
{

// Family number in the first field of every Cadmo row. The C1_Ratio rows of the two families, for
// instance, are equal in all other fields, so this number is the only thing that tells them apart,
// and a row given the wrong constant would silently count for the other family.
constexpr int cadmo = 10;
// Family number of the Miravo rows. Every Miravo parameter name also occurs among the Cadmo rows,
// so the two numbers must differ and a lookup by name needs the family as well.
constexpr int miravo = 20;

// Texts for the Cadmo input_mux row, whose range 0 to 13 matches these fourteen entries: 0 is the
// front microphone, 4 is FDM - Cardioid and 13 is the front microphone with the noise generator.
// QT_TRANSLATE_NOOP leaves the plain source text in the array and only marks it for Qt's
// translation tools; the translation itself has to be looked up later with the same "AmpParameter"
// context. The Miravo array below keeps these positions and fills the unused ones with N/A, so
// value 10 is the noise generator in both families.
constexpr const char *const cadmoInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "ADM - Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "ADM - SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "ADM - HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Noise Generator"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Telecoil"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Noise Generator"),
};

// Miravo wires only the front microphone, a second input and the noise generator.
constexpr const char *const miravoInputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "Input 2"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "FDM - HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "Noise Generator"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "N/A"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + Noise Generator"),
};

// Compression knee 40 to 75 dB in 5 dB steps, without unit.
constexpr const char *const cadmoTkLabels[] = { "40", "45", "50", "55", "60", "65", "70", "75" };
// Shared by sixteen rows, C1_TK to C8_TK in both families. The value is a step number and not a
// level: the text is 40 + 5 * value, so 3 reads 55 and the rows' upper bound 7 reads 75.
constexpr LabelList cadmoTkList = labelList(cadmoTkLabels);

// Limiter texts for one channel, sixteen entries for values 0 to 15. The first two are words and
// stand outside the numeric pattern; from value 2 on the text is -2 * (value - 1) dB, so 2 reads
// -2 dB, 5 reads -8 dB and 15 reads -28 dB. Code that computes a level from the value must treat 0
// and 1 apart. The plain dB texts carry no translation mark, so Qt's tools do not collect them.
constexpr const char *const cadmoChannelMpoLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "No limiting"),
    QT_TRANSLATE_NOOP("AmpParameter", "Max undistorted output (MUO)"),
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
    "-22 dB",
    "-24 dB",
    "-26 dB",
    "-28 dB",
};
// Used by the C1_MPO to C8_MPO rows of both families. An edit to the array above therefore changes
// every channel of Cadmo and Miravo at once; if one family is to differ, it needs an array and a
// list of its own.
constexpr LabelList cadmoChannelMpoList = labelList(cadmoChannelMpoLabels);

// Noise reduction texts for values 0 to 4. The depths 7, 10, 13 and 17 dB do not rise in equal
// steps, so they cannot be worked out from the value and have to be read from the list; value 2 is
// Medium (10 dB). The figure is part of the translatable text, so changing it makes a new source
// string that existing translations no longer match.
constexpr const char *const cadmoNoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Low (7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (13 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Highest (17 dB)"),
};
// Serves the Noise_Reduction row of each family. A sixth label would also need the upper bound 4
// raised in both rows, because the bound is written there by hand and not taken from the list.
constexpr LabelList cadmoNoiseReductionList = labelList(cadmoNoiseReductionLabels);

// Eight levels for Noise_Level, values 0 to 7, at 30 + 5 * value dB: 0 reads 30 dB, 4 reads 50 dB
// and 7 reads 65 dB. Unlike the TK texts these include their unit, so a display that adds its own
// would show it twice.
constexpr const char *const cadmoNoiseLevelLabels[] = {
    "30 dB",
    "35 dB",
    "40 dB",
    "45 dB",
    "50 dB",
    "55 dB",
    "60 dB",
    "65 dB",
};
// One list for the Noise_Level rows of Cadmo and Miravo, which agree in range, step and texts.
constexpr LabelList cadmoNoiseLevelList = labelList(cadmoNoiseLevelLabels);

// Power-on level texts for POL values 0 to 3. Value 0 is Mute and not 0 dB; the others are -10 *
// value dB, so 3 reads -30 dB. Mute stands first although it is the quietest setting, so loudness
// does not fall steadily as the value rises.
constexpr const char *const cadmoPowerOnLevelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Mute"),
    "-10 dB",
    "-20 dB",
    "-30 dB",
};
// Named because both POL rows need it. Lists with a single user, such as the input and volume
// control texts, are wrapped by labelList directly inside their row instead.
constexpr LabelList cadmoPowerOnLevelList = labelList(cadmoPowerOnLevelLabels);

// Reference levels for Tone_Reference at 85 + 5 * value dB, values 0 to 3, so 2 reads 95 dB.
constexpr const char *const cadmoToneReferenceLabels[] = { "85 dB", "90 dB", "95 dB", "100 dB" };
// Taken by the Tone_Reference row of each family. The neighbouring Tone_Frequency and Tone_Level
// rows use lists that come in through the headers, so those may have users beyond this table.
constexpr LabelList cadmoToneReferenceList = labelList(cadmoToneReferenceLabels);

// Kinds of volume control for the Cadmo VC_MAP row, values 0 to 3. Miravo has its own array
// because its wording differs and it offers no Rocker: value 3 is valid for Cadmo but lies beyond
// the Miravo bound of 2.
constexpr const char *const cadmoVcLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Analog"),
    QT_TRANSLATE_NOOP("AmpParameter", "Digital"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rocker"),
};

// Volume control texts for the Miravo VC_MAP row, range 0 to 2. Values 1 and 2 stand for analog
// and digital just as in Cadmo and are only worded differently, so the numbers agree as far as
// both families have them. Keep that order if an entry is added.
constexpr const char *const miravoVcLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Analog On"),
    QT_TRANSLATE_NOOP("AmpParameter", "Digital On"),
};

// Single text for the Cadmo VC_Startup row; Miravo has no row of that name. It is not marked for
// translation, so Qt's tools pass over it.
constexpr const char *const cadmoVcStartupLabels[] = { "NOT ACTIVE" };

// The last three end in a blank.
constexpr const char *const cadmoAdSensLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Low"),
    QT_TRANSLATE_NOOP("AmpParameter", "Mid "),
    QT_TRANSLATE_NOOP("AmpParameter", "High "),
    QT_TRANSLATE_NOOP("AmpParameter", "Highest "),
};

// Texts for the Miravo AD_Sens row, which is shown as Acoustic Switch Selection with values 0 to
// 3. Cadmo uses the same parameter name for grades from Low to Highest, so value 2 means Cover and
// Tap here and High there: the name alone does not tell what a value means.
constexpr const char *const miravoAcousticSwitchLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Single Tap"),
    QT_TRANSLATE_NOOP("AmpParameter", "Cover and Tap"),
    QT_TRANSLATE_NOOP("AmpParameter", "Double Tap"),
};

// Texts for the Miravo EnableHPMode row. There the parameter is a sensitivity, 0 Normal and 1
// High, while the Cadmo row of that name takes disabledEnabledList and is shown as Enable HP Mode.
// The parameter name and the shown text are separate fields, so rewording the text leaves the name
// as it is.
constexpr const char *const miravoSensitivityLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Normal"),
    QT_TRANSLATE_NOOP("AmpParameter", "High"),
};

// Full-sentence on/off texts, 0 off and 1 on, for the second Switch_Tone row of each family.
constexpr const char *const cadmoSwitchToneLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Program switch tones off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Program switch tones on"),
};
// Goes into rows 845 and 910. The earlier Switch_Tone rows, 835 and 901, take offOnList instead;
// both kinds cover 0 to 1, and apart from the list only the last field differs, 1 in the earlier
// row and 0 in the later one.
constexpr LabelList cadmoSwitchToneList = labelList(cadmoSwitchToneLabels);

// The two numbers before the step are the lower and upper bound: 0 and 15 for C1_Ratio, 0 and 47
// for matrix_gain. EnvMod alone starts below zero, at -1. The number comments give the running
// number of the row beneath them, so a row inserted in between puts all later ones out of step.
// Cadmo takes 786 to 851, 66 rows, and Miravo 852 to 916, 65 rows, as it lacks VC_Startup. The
// order differs too: VC_pos closes the Cadmo block but follows VC_Range in Miravo, so rows cannot
// be paired by a fixed offset.
constexpr AmpParameterRow rows[] = {
    // 786
    { cadmo, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1,
        1, environmentList, 0 },
    { cadmo, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 13, 1, 1,
        labelList(cadmoInputLabels), 0 },
    { cadmo, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1,
        preampList, 0 },
    { cadmo, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1,
        preampList, 0 },
    // 790
    { cadmo, "C1_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C1 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C2_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C2 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C3_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C3 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C4_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C4 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C5_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C5 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    // 795
    { cadmo, "C6_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C6 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C7_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C7 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C8_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C8 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { cadmo, "C1_TK", QT_TRANSLATE_NOOP("AmpParameter", "C1 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C2_TK", QT_TRANSLATE_NOOP("AmpParameter", "C2 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    // 800
    { cadmo, "C3_TK", QT_TRANSLATE_NOOP("AmpParameter", "C3 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C4_TK", QT_TRANSLATE_NOOP("AmpParameter", "C4 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C5_TK", QT_TRANSLATE_NOOP("AmpParameter", "C5 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C6_TK", QT_TRANSLATE_NOOP("AmpParameter", "C6 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C7_TK", QT_TRANSLATE_NOOP("AmpParameter", "C7 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    // 805
    { cadmo, "C8_TK", QT_TRANSLATE_NOOP("AmpParameter", "C8 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { cadmo, "C1_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C1 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C2_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C2 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C3_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C3 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C4_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C4 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    // 810
    { cadmo, "C5_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C5 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C6_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C6 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C7_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C7 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "C8_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C8 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { cadmo, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    // 815
    { cadmo, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    // 820
    { cadmo, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    // 825
    { cadmo, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { cadmo, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { cadmo, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 4, 1, 1,
        cadmoNoiseReductionList, 1 },
    { cadmo, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Control"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    { cadmo, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1, 1,
        compressionModeList, 1 },
    // 830
    { cadmo, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number Of Programs"), 0, 0, 4,
        1, 2, fiveProgramsList, 0 },
    { cadmo, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1,
        1, 2, offOnList, 1 },
    { cadmo, "Noise_Level", QT_TRANSLATE_NOOP("AmpParameter", "Noise Level"), 0, 0, 7, 1, 2,
        cadmoNoiseLevelList, 1 },
    { cadmo, "POD", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2,
        powerOnDelayList, 1 },
    { cadmo, "POL", QT_TRANSLATE_NOOP("AmpParameter", "Power On Level"), 0, 0, 3, 1, 2,
        cadmoPowerOnLevelList, 1 },
    // 835
    { cadmo, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { cadmo, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2,
        toneFrequencyList, 1 },
    { cadmo, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    { cadmo, "Tone_Reference", QT_TRANSLATE_NOOP("AmpParameter", "Tone Reference"), 0, 0, 3, 1, 2,
        cadmoToneReferenceList, 0 },
    { cadmo, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 3, 1, 2,
        labelList(cadmoVcLabels), 1 },
    // 840
    { cadmo, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList,
        1 },
    { cadmo, "VC_Startup", QT_TRANSLATE_NOOP("AmpParameter", "VC Startup"), 0, 0, 31, 1, 2,
        labelList(cadmoVcStartupLabels), 1 },
    { cadmo, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 1, 1, 2,
        switchModeList, 0 },
    { cadmo, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2,
        spacingList, 0 },
    { cadmo, "AD_Sens", QT_TRANSLATE_NOOP("AmpParameter", "AD Sens"), 0, 0, 3, 1, 2,
        labelList(cadmoAdSensLabels), 0 },
    // 845
    { cadmo, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        cadmoSwitchToneList, 0 },
    { cadmo, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList,
        0 },
    { cadmo, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 2,
        preampInputList, 0 },
    { cadmo, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },
    { cadmo, "EnableHPMode", QT_TRANSLATE_NOOP("AmpParameter", "Enable HP Mode"), 0, 0, 1, 1, 2,
        disabledEnabledList, 0 },
    // 850
    { cadmo, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0 },
    { cadmo, "VC_pos", QT_TRANSLATE_NOOP("AmpParameter", "VC Position"), 0, 0, 31, 1, 2, nullList,
        0 },

    // 852
    { miravo, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1,
        1, environmentList, 0 },
    { miravo, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 13, 1, 1,
        labelList(miravoInputLabels), 0 },
    { miravo, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 0, 0, 7, 1, 1,
        preampList, 0 },
    // 855
    { miravo, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 0, 0, 7, 1, 1,
        preampList, 0 },
    { miravo, "C1_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C1 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C2_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C2 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C3_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C3 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C4_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C4 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    // 860
    { miravo, "C5_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C5 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C6_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C6 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C7_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C7 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C8_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "C8 Ratio"), 0, 0, 15, 1, 1, ratioList,
        0 },
    { miravo, "C1_TK", QT_TRANSLATE_NOOP("AmpParameter", "C1 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    // 865
    { miravo, "C2_TK", QT_TRANSLATE_NOOP("AmpParameter", "C2 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C3_TK", QT_TRANSLATE_NOOP("AmpParameter", "C3 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C4_TK", QT_TRANSLATE_NOOP("AmpParameter", "C4 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C5_TK", QT_TRANSLATE_NOOP("AmpParameter", "C5 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C6_TK", QT_TRANSLATE_NOOP("AmpParameter", "C6 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    // 870
    { miravo, "C7_TK", QT_TRANSLATE_NOOP("AmpParameter", "C7 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C8_TK", QT_TRANSLATE_NOOP("AmpParameter", "C8 TK"), 0, 0, 7, 1, 1, cadmoTkList, 0 },
    { miravo, "C1_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C1 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C2_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C2 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C3_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C3 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    // 875
    { miravo, "C4_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C4 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C5_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C5 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C6_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C6 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C7_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C7 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    { miravo, "C8_MPO", QT_TRANSLATE_NOOP("AmpParameter", "C8 MPO"), 0, 0, 15, 1, 1,
        cadmoChannelMpoList, 0 },
    // 880
    { miravo, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 1 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 2 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 3 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 4 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 5 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    // 885
    { miravo, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 6 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 7 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 8 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 9 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 10 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    // 890
    { miravo, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 11 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ 12 Gain"), 0, 0, 20, 1, 1,
        bandGainList, 0 },
    { miravo, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1,
        matrixList, 0 },
    { miravo, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 4, 1,
        1, cadmoNoiseReductionList, 1 },
    { miravo, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Control"), 0, 0, 1, 1, 1,
        offOnList, 1 },
    // 895
    { miravo, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1, 1,
        compressionModeList, 1 },
    { miravo, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number Of Programs"), 0, 0,
        4, 1, 2, fiveProgramsList, 0 },
    { miravo, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1,
        1, 2, offOnList, 1 },
    { miravo, "Noise_Level", QT_TRANSLATE_NOOP("AmpParameter", "Noise Level"), 0, 0, 7, 1, 2,
        cadmoNoiseLevelList, 1 },
    { miravo, "POD", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2,
        powerOnDelayList, 1 },
    // 900
    { miravo, "POL", QT_TRANSLATE_NOOP("AmpParameter", "Power On Level"), 0, 0, 3, 1, 2,
        cadmoPowerOnLevelList, 1 },
    { miravo, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        offOnList, 1 },
    { miravo, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2,
        toneFrequencyList, 1 },
    { miravo, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2,
        toneLevelList, 1 },
    { miravo, "Tone_Reference", QT_TRANSLATE_NOOP("AmpParameter", "Tone Reference"), 0, 0, 3, 1, 2,
        cadmoToneReferenceList, 0 },
    // 905
    { miravo, "VC_MAP", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 2, 1, 2,
        labelList(miravoVcLabels), 1 },
    { miravo, "VC_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList,
        1 },
    { miravo, "VC_pos", QT_TRANSLATE_NOOP("AmpParameter", "VC Position"), 0, 0, 31, 1, 2, nullList,
        0 },
    { miravo, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 1, 1, 2,
        switchModeList, 0 },
    { miravo, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1,
        2, spacingList, 0 },
    // 910
    { miravo, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2,
        cadmoSwitchToneList, 0 },
    { miravo, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList,
        0 },
    { miravo, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 2,
        preampInputList, 0 },
    { miravo, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 1,
        micCalibrationList, 0 },
    { miravo, "EnableHPMode", QT_TRANSLATE_NOOP("AmpParameter", "Acoustic Switch Sensitivity"), 0,
        0, 1, 1, 2, labelList(miravoSensitivityLabels), 1 },
    // 915
    { miravo, "AD_Sens", QT_TRANSLATE_NOOP("AmpParameter", "Acoustic Switch Selection"), 0, 0, 3, 1,
        2, labelList(miravoAcousticSwitchLabels), 1 },
    { miravo, "test", QT_TRANSLATE_NOOP("AmpParameter", "test"), 0, 0, 0, 1, 2, zeroList, 0 },
};

} // namespace

// Exports the table with its length, 131 rows here. std::size takes the count from the array type
// at compile time, so added or removed rows are counted without an edit. The array has static
// storage and lasts for the whole run. A const at namespace scope has internal linkage unless it
// was declared extern before, so such a declaration must be visible ahead of this line for other
// files to link to the name. A search that stops at the first match of family and name returns the
// Switch_Tone row with offOnList and does not reach the second one, so the row order matters.
const AmpParameterRows cadmoMiravoRows = { rows, int(std::size(rows)) };
