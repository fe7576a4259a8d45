// Catalogue rows of the Velion6, Velion4 and Velion8 families, in table order:
// Velion6 at 155-228, Velion4 at 229-286, Velion8 at 287-355.

#include "catalogue/catalogue_rows.h"
#include "catalogue/labellists.h"

// Describes the adjustable parameters of three amp families as one constant table and exposes it
// as a single table-plus-count object. Each row ties a family number to a parameter identifier, a
// display label, a group of small integers and a list of value labels. Label lists used by these
// families alone are defined here and wrapped by labelList(), while the remaining lists come from
// the headers. The table is built at compile time, so nothing has to be called or initialised
// first. The link to keep intact is between a row's upper number and the length and order of its
// label list.
static constexpr int typeVelion6 = 1001;
// Tags the 58 rows that follow the Velion6 block. The three family numbers run 1001, 21, 23 in
// table order, so the table is not sorted by them and a binary search on the family number would
// fail.
static constexpr int typeVelion4 = 21;
// Tags the last 69 rows. Identifiers repeat across families, for example EnvMod, input_mux and
// Mic_Cal, so a row is identified by family number and identifier together. The spelling also
// varies by family: the power-on delay is Power_On_Delay in the first two but POD here, and
// C1_ratio in Velion4 is C1_Ratio here. Copying an identifier from one family to another can
// therefore name a parameter that the other does not have.
static constexpr int typeVelion8 = 23;

// Shared by the Cal_Input rows of Velion6 and Velion4; Velion8 takes preampInputList for the same
// identifier. QT_TRANSLATE_NOOP leaves the plain literal in the array and merely marks it for Qt's
// lupdate tool under the AmpParameter context. The displayed text is translated only when a later
// lookup uses that same context and source text, so rewording a literal here detaches it from its
// existing translations.
static constexpr const char *const applyMicCalLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Apply Mic Cal to front mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Apply Mic Cal to rear mic"),
};
// Serves Output_Mode in Velion6 and Out_Mode in Velion4, both with the range 0 to 1. The position
// carries the meaning: 0 selects the text with the output on, and 1 the text with the aux on.
// Swapping the two strings would still compile but would reverse what the user reads for a stored
// value.
static constexpr const char *const outputOnOffLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Output On, Aux Off"),
    QT_TRANSLATE_NOOP("AmpParameter", "Output Off, Aux On"),
};
// Used by the Power_On_Delay rows of Velion6 and Velion4. The first entry names a minimum rather
// than a number; after that the delay is five seconds times the position, so position 3 reads 15
// sec. The Velion8 row POD has the same 0 to 3 range but uses the separate minimumDelayList, so an
// edit here does not reach it.
static constexpr const char *const minimumDelayLowerLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Minimum delay"), QT_TRANSLATE_NOOP("AmpParameter", "5 sec"),
    QT_TRANSLATE_NOOP("AmpParameter", "10 sec"), QT_TRANSLATE_NOOP("AmpParameter", "15 sec"),
};
// Three modes for the Switch_Mode rows of Velion6 and Velion4, matching their upper number of 2.
// Velion8 has its own list, which agrees at positions 0 and 1 but differs at position 2, so the
// two lists cannot be merged without changing a label.
static constexpr const char *const rockerSwitchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Momentary"), QT_TRANSLATE_NOOP("AmpParameter", "Static"),
    QT_TRANSLATE_NOOP("AmpParameter", "Multifunction Rocker Control"),
};
// Belongs to the VC_Mode rows of Velion6 and Velion4, whose numbers run from 0 to 2. The Velion8
// row of the same name runs to 3 and uses pushbuttonVcModeList, so a mode number should be turned
// into text through the row of its own family.
static constexpr const char *const vcControlModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Analog Control"),
    QT_TRANSLATE_NOOP("AmpParameter", "Digital Control"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rocker Control"),
};
// Fifteen inputs for the Velion6 input_mux row, positions 0 to 14. The first four are single
// sources, then come three groups of three directional patterns (fixed, adaptive, filtered fixed),
// each in the order cardioid, supercardioid, hypercardioid, and last the two mixes. Filtered fixed
// supercardioid is thus 10 + 1 = 11. Inserting an input anywhere but at the end would shift the
// text of all the later ones.
static constexpr const char *const velion6InputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"), QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"), QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed Cardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed SuperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir (Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir (SuperCardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Adaptive Dir (HyperCardioid))"),
    QT_TRANSLATE_NOOP("AmpParameter", "Filtered Fixed Dir (Cardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Filtered Fixed Dir (SuperCardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Filtered Fixed Dir (HyperCardioid)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic + Telecoil"),
};
// Position 0 switches expansion off; from position 1 the threshold is 28 + 2 × position dB, so 1
// gives 30 dB and 15 gives 58 dB. The six rows C1_ExpTK to C6_ExpTK share this list. Only the word
// Off is marked for translation, as the dB texts are plain literals that lupdate does not collect.
static constexpr const char *const velion6ExpansionThresholdLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), "30 dB", "32 dB", "34 dB", "36 dB", "38 dB", "40 dB",
    "42 dB", "44 dB", "46 dB", "48 dB", "50 dB", "52 dB", "54 dB", "56 dB", "58 dB",
};
// The sixteen ratios are evenly spaced in their inverse, not in the ratio itself: each step lowers
// the output slope by 0.05, so the ratio is 1 / (1 - 0.05 × position), rounded. Position 4 gives 1
// / 0.80 = 1.25 and position 15 gives 1 / 0.25 = 4.0. This explains the widening gaps near the
// end. The rows C1_Ratio to C6_Ratio use it with an upper number of 15.
static constexpr const char *const velion6RatioLabels[] = {
    "1 : 1", "1.05 : 1", "1.11 : 1", "1.18 : 1", "1.25 : 1", "1.33 : 1", "1.43 : 1", "1.54 : 1",
    "1.67 : 1", "1.82 : 1", "2.0 : 1", "2.22 : 1", "2.5 : 1", "2.86 : 1", "3.33 : 1", "4.0 : 1",
};
// Compression thresholds rise by 2 dB from 34 dB, so position 15 is 34 + 30 = 64 dB. Unlike the
// expansion thresholds above there is no Off entry, which puts the same text at different
// positions: 40 dB is position 3 here but position 6 there. The two lists have the same length, so
// using the wrong one would not show up as a range mismatch.
static constexpr const char *const velion6ThresholdLabels[] = {
    "34 dB", "36 dB", "38 dB", "40 dB", "42 dB", "44 dB", "46 dB", "48 dB", "50 dB", "52 dB",
    "54 dB", "56 dB", "58 dB", "60 dB", "62 dB", "64 dB",
};
// Each entry doubles the one before, 3 × 2^position, from 3 at position 0 to 384 at position 7.
// The strings carry no unit, so any unit has to be supplied by whatever displays them. Used by the
// Exp_Attack row, whose upper number is 7.
static constexpr const char *const velion6ExpansionAttackLabels[] = {
    "3", "6", "12", "24", "48", "96", "192", "384",
};
// The larger figure stands on the right here, the reverse of the compression ratios, because
// expansion changes the output by more than the input. The right-hand figure is 1.25 + 0.25 ×
// position, giving 2.0 at position 3. Exp_Ratio is a single row, so there is one ratio for the
// family rather than one per channel.
static constexpr const char *const velion6ExpansionRatioLabels[] = {
    "1 : 1.25", "1 : 1.50", "1 : 1.75", "1 : 2.0",
};
// Doubles at each step like the attack list, and each entry is ten times the attack entry at the
// same position: 30 against 3 at position 0, 3840 against 384 at position 7. Attack and release
// have separate rows, Exp_Attack and Exp_Release, so the table does not tie the two choices
// together.
static constexpr const char *const velion6ExpansionReleaseLabels[] = {
    "30", "60", "120", "240", "480", "960", "1920", "3840",
};
// Four unitless texts for the MPO_Attack row, range 0 to 3. The steps are not a strict doubling,
// since 2 is followed by 5, so a value has to be looked up by position and cannot be computed from
// it.
static constexpr const char *const velion6MpoAttackLabels[] = {"2", "5", "10", "20"};
// Goes with the MPO_Release row and does double at each step, 30 × 2^position, ending at 240 for
// position 3. These are the first four entries of the expansion release list, but the shorter
// length matters, because it matches this row's upper number of 3.
static constexpr const char *const velion6MpoReleaseLabels[] = {"30", "60", "120", "240"};
// Position 0 turns the reduction off, and positions 1 to 3 go from 7 to 13 dB in steps of 3. The
// Velion6 texts give the amount without a sign, where the other two families write it as a
// negative figure. Those are different source strings and so need separate translations, even
// though the amounts agree.
static constexpr const char *const velion6NoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Low (7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (13 dB)"),
};
// Seven ratios for the four Velion4 channels, C1_ratio to C4_ratio, with an upper number of 6. The
// scale is coarser than the sixteen-step ones of the other families, so equal positions do not
// mean equal ratios: position 4 is 2.0 : 1 here but 1.25 : 1 in Velion6 and Velion8. A setting
// carried between families must be matched by ratio, not by position.
static constexpr const char *const velion4RatioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.14 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.6 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.0 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.56 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "4.0 : 1"),
};
// The cutoff falls as the position rises, from 8000 Hz at 0, where the filter counts as off, to
// 1250 Hz at 6. A higher number therefore removes more treble. The row's identifier is High_Cut
// while its display label is Low Pass Filter; both describe the same filter, which cuts the highs
// and passes the lows.
static constexpr const char *const velion4HighCutLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "8000 Hz (off)"),
    QT_TRANSLATE_NOOP("AmpParameter", "4000 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "3150 Hz"),
    QT_TRANSLATE_NOOP("AmpParameter", "2500 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "2000 Hz"),
    QT_TRANSLATE_NOOP("AmpParameter", "1600 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "1250 Hz"),
};
// Seven inputs, positions 0 to 6. The first four agree with the Velion6 list, but after that the
// numbering parts: Fixed HyperCardioid is 4 here and 6 there, and Front Mic + DAI is 5 here and 13
// there. A stored input_mux number therefore has to be read with the family it belongs to.
static constexpr const char *const velion4InputLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Telecoil"), QT_TRANSLATE_NOOP("AmpParameter", "Front Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "DAI"), QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic"),
    QT_TRANSLATE_NOOP("AmpParameter", "Fixed HyperCardioid"),
    QT_TRANSLATE_NOOP("AmpParameter", "Front Mic + DAI"),
    QT_TRANSLATE_NOOP("AmpParameter", "Rear Mic + Telecoil"),
};
// Cutoffs rise with the position, from 200 Hz at 0 to 3000 Hz at 6, the opposite direction to the
// high-cut list, so in both lists a higher number filters more. The steps are uneven (300, 250,
// 250, 500, 500, 1000), so the frequency must come from the list. The row is identified as Low_Cut
// and shown as High Pass Filter.
static constexpr const char *const velion4LowCutLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "200 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "500 Hz"),
    QT_TRANSLATE_NOOP("AmpParameter", "750 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "1000 Hz"),
    QT_TRANSLATE_NOOP("AmpParameter", "1500 Hz"), QT_TRANSLATE_NOOP("AmpParameter", "2000 Hz"),
    QT_TRANSLATE_NOOP("AmpParameter", "3000 Hz"),
};
// The level below maximum is 4 dB per position, so position 3 reads -12 dB and position 6 reads
// -24 dB. There is no Off entry, unlike the Velion8 list, where position 0 means Off and Max sits
// at 1. One MPO_level row covers the whole Velion4 family, while the other two have a row per
// channel.
static constexpr const char *const velion4MpoLevelLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Max"), QT_TRANSLATE_NOOP("AmpParameter", "-4 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "-8 dB"), QT_TRANSLATE_NOOP("AmpParameter", "-12 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "-16 dB"), QT_TRANSLATE_NOOP("AmpParameter", "-20 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "-24 dB"),
};
// Same four stages as in Velion6, with the amount written as a negative gain. It matches the first
// four entries of the Velion8 list, which adds a fifth stage, so the upper number is 3 here and 4
// there.
static constexpr const char *const velion4NoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Low (-7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (-10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (-13 dB)"),
};
// Thresholds rise by 5 dB from 40 dB, so position 6 is 40 + 30 = 70 dB. The single row named
// threshold uses the list, whereas Velion6 and Velion8 set a threshold per channel in their C1_TK
// and following rows.
static constexpr const char *const velion4ThresholdLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "40 dB"), QT_TRANSLATE_NOOP("AmpParameter", "45 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "50 dB"), QT_TRANSLATE_NOOP("AmpParameter", "55 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "60 dB"), QT_TRANSLATE_NOOP("AmpParameter", "65 dB"),
    QT_TRANSLATE_NOOP("AmpParameter", "70 dB"),
};
// Shared by the four rows MAP_HC, MAP_LC, MAP_MPO and MAP_TK, each running from 0 to 2. Position 0
// means no trimmer, so the trimmer number equals the position: 1 is T1 and 2 is T2. The table does
// not stop two rows from choosing the same trimmer.
static constexpr const char *const velion4TrimmerMapLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Trimmer not mapped"),
    QT_TRANSLATE_NOOP("AmpParameter", "Mapped to T1"),
    QT_TRANSLATE_NOOP("AmpParameter", "Mapped to T2"),
};
// Used by T1_DIR and T2_DIR, one row for each trimmer named in the mapping list above. Forward is
// position 0 and Reverse is position 1, which fits their 0 to 1 range.
static constexpr const char *const velion4DirectionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Forward"), QT_TRANSLATE_NOOP("AmpParameter", "Reverse"),
};
static constexpr const char *const velion4VcPosLabels[] = {QT_TRANSLATE_NOOP("AmpParameter", "0")};
// Holds the same sixteen ratios at the same positions as the Velion6 list, but with two
// differences in the text: all the entries are marked for translation, and position 12 is spelled
// 2.50 : 1 instead of 2.5 : 1. Code that compares or translates these labels would see those
// spellings as different strings. The eight rows C1_Ratio to C8_Ratio use it.
static constexpr const char *const velion8RatioLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "1 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.05 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.11 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.18 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.25 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.33 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.43 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.54 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "1.67 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "1.82 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.0 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.22 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "2.50 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "2.86 : 1"),
    QT_TRANSLATE_NOOP("AmpParameter", "3.33 : 1"), QT_TRANSLATE_NOOP("AmpParameter", "4.0 : 1"),
};
// Follows the 5 dB steps of Velion4 with one more entry, ending at 40 + 35 = 75 dB for position 7,
// hence the upper number of 7 in C1_TK to C8_TK. These literals are not marked for translation,
// although the Velion4 copies of the same texts are.
static constexpr const char *const velion8ThresholdLabels[] = {
    "40 dB", "45 dB", "50 dB", "55 dB", "60 dB", "65 dB", "70 dB", "75 dB",
};
// Two special entries come first: 0 is Off and 1 is Max. From position 2 the level is -2 ×
// (position - 1) dB, so 2 gives -2 dB and 15 gives -28 dB. Off and Max are opposite ends in effect
// but neighbours in number, so the list cannot be treated as one steady scale. Only these two
// words are marked for translation.
static constexpr const char *const velion8MpoLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Max"), "-2 dB",
    "-4 dB", "-6 dB", "-8 dB", "-10 dB", "-12 dB", "-14 dB", "-16 dB", "-18 dB", "-20 dB", "-22 dB",
    "-24 dB", "-26 dB", "-28 dB",
};
// Five stages, positions 0 to 4, for the Velion8 Noise_Reduction row. The last step is 4 dB, from
// -13 to -17, where the earlier ones are 3 dB. Position 4 has no counterpart in the other two
// families, whose rows stop at 3.
static constexpr const char *const velion8NoiseReductionLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Off"), QT_TRANSLATE_NOOP("AmpParameter", "Low (-7 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Medium (-10 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "High (-13 dB)"),
    QT_TRANSLATE_NOOP("AmpParameter", "Highest (-17 dB)"),
};
// Chosen by the Velion8 Switch_Mode row, range 0 to 2. It differs from the rocker list of the
// other families in its last entry, which names a multi-function PB in place of the rocker
// control.
static constexpr const char *const velion8SwitchModeLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "Momentary"), QT_TRANSLATE_NOOP("AmpParameter", "Static"),
    QT_TRANSLATE_NOOP("AmpParameter", "Multi-Function PB"),
};
// Five choices for VC_Prompt_Mode, the last row of the table, with an upper number of 4. They are
// whole alternatives and not flags to be combined: beeps and voice prompts each appear in several
// entries, so a feature cannot be tested by looking at a single bit of the position.
static constexpr const char *const velion8VcPromptLabels[] = {
    QT_TRANSLATE_NOOP("AmpParameter", "None"),
    QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Beeps"),
    QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Voice Prompts"),
    QT_TRANSLATE_NOOP("AmpParameter", "Beeps Indicate Program Every Press"),
    QT_TRANSLATE_NOOP("AmpParameter", "Voice Prompt Indicates Volume Postition"),
};

// Element 0 is table row 155, so a row's index is its number minus 155: Velion4 starts at 74,
// Velion8 at 132, and row 355 is element 200. Inserting a row shifts the numbers in the comments
// after it. For labels listed in full, the sixth value is the last position, so 16 labels go with
// 15. The fifth is 0 except in the EnvMod rows, where it is -1. The eighth changes from 1 to 2
// within each family, but Time_Constants in Velion4 keeps 1 among the 2s. Being constexpr, the
// table needs constant initialisers, including the labelList() results.
static constexpr AmpParameterRow rows[] = {
    // 155
    {typeVelion6, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion6, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Mux"), 0, 0, 14, 1, 1, labelList(velion6InputLabels), 0},
    {typeVelion6, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 160
    {typeVelion6, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 165
    {typeVelion6, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion6, "C1_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch1"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    // 170
    {typeVelion6, "C2_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch2"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C3_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch3"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C4_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch4"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C5_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch5"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    {typeVelion6, "C6_ExpTK", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Threshold Ch6"), 0, 0, 15, 1, 1, labelList(velion6ExpansionThresholdLabels), 0},
    // 175
    {typeVelion6, "C1_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch1"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C2_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch2"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C3_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch3"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C4_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch4"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C5_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch5"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    // 180
    {typeVelion6, "C6_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch6"), 0, 0, 11, 1, 1, mpoOffMaxList, 0},
    {typeVelion6, "C1_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch1"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C2_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch2"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C3_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch3"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C4_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch4"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    // 185
    {typeVelion6, "C5_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch5"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C6_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch6"), 0, 0, 15, 1, 1, labelList(velion6RatioLabels), 0},
    {typeVelion6, "C1_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch1"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C2_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch2"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C3_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch3"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    // 190
    {typeVelion6, "C4_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch4"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C5_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch5"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "C6_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch6"), 0, 0, 15, 1, 1, labelList(velion6ThresholdLabels), 0},
    {typeVelion6, "Exp_Attack", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Attack"), 0, 0, 7, 1, 1, labelList(velion6ExpansionAttackLabels), 0},
    {typeVelion6, "Exp_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Ratio"), 0, 0, 3, 1, 1, labelList(velion6ExpansionRatioLabels), 0},
    // 195
    {typeVelion6, "Exp_Release", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Release"), 0, 0, 7, 1, 1, labelList(velion6ExpansionReleaseLabels), 0},
    {typeVelion6, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1, disabledEnabledList, 1},
    {typeVelion6, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion6, "MPO_Attack", QT_TRANSLATE_NOOP("AmpParameter", "MPO Attack"), 0, 0, 3, 1, 1, labelList(velion6MpoAttackLabels), 0},
    {typeVelion6, "MPO_Release", QT_TRANSLATE_NOOP("AmpParameter", "MPO Release"), 0, 0, 3, 1, 1, labelList(velion6MpoReleaseLabels), 0},
    // 200
    {typeVelion6, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1, labelList(velion6NoiseReductionLabels), 1},
    {typeVelion6, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 0"), 4, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeVelion6, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "Preamp Gain 1"), 4, 0, 7, 1, 1, preampDbPlainList, 0},
    {typeVelion6, "TimeConstants1", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch1"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants2", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch2"), 0, 0, 8, 1, 1, compressionModeList, 1},
    // 205
    {typeVelion6, "TimeConstants3", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch3"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants4", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch4"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants5", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch5"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "TimeConstants6", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode Ch6"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion6, "Auto_Telecoil_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Auto Telecoil"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 210
    {typeVelion6, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 2, labelList(applyMicCalLabels), 0},
    {typeVelion6, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Spacing"), 0, 0, 7, 1, 2, spacingList, 0},
    {typeVelion6, "Low_Battery_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion6, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    // 215
    {typeVelion6, "Output_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Output Mode"), 0, 0, 1, 1, 2, labelList(outputOnOffLabels), 0},
    {typeVelion6, "Power_On_Delay", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2, labelList(minimumDelayLowerLabels), 1},
    {typeVelion6, "Power_On_Level", QT_TRANSLATE_NOOP("AmpParameter", "Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion6, "Program_Beep_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Program Change Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "Program_StartUp", QT_TRANSLATE_NOOP("AmpParameter", "Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    // 220
    {typeVelion6, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 2, 1, 2, labelList(rockerSwitchModeLabels), 0},
    {typeVelion6, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion6, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeVelion6, "VC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion6, "VC_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 2, 1, 2, labelList(vcControlModeLabels), 0},
    // 225
    {typeVelion6, "VC_AnalogRange", QT_TRANSLATE_NOOP("AmpParameter", "VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion6, "VC_DigitalStepSize", QT_TRANSLATE_NOOP("AmpParameter", "VC Digital Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    {typeVelion6, "VC_DigitalNumSteps", QT_TRANSLATE_NOOP("AmpParameter", "VC Digital Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion6, "VC_StartUp", QT_TRANSLATE_NOOP("AmpParameter", "VC Digital Start Up Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    // 229
    {typeVelion4, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion4, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ1 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ2 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ3 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ4 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ5 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 235
    {typeVelion4, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ6 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ7 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ8 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ9 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ10 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    // 240
    {typeVelion4, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ11 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ12 Gain"), 0, 0, 15, 1, 1, bandGain30DbList, 0},
    {typeVelion4, "C1_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch1"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "C2_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch2"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "C3_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch3"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    // 245
    {typeVelion4, "C4_ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch4"), 0, 0, 6, 1, 1, labelList(velion4RatioLabels), 0},
    {typeVelion4, "Expansion_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Expansion Enable"), 0, 0, 1, 1, 1, disableEnableList, 1},
    {typeVelion4, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    {typeVelion4, "High_Cut", QT_TRANSLATE_NOOP("AmpParameter", "Low Pass Filter"), 0, 0, 6, 1, 1, labelList(velion4HighCutLabels), 1},
    {typeVelion4, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Multiplexer"), 0, 0, 6, 1, 1, labelList(velion4InputLabels), 0},
    // 250
    {typeVelion4, "Low_Cut", QT_TRANSLATE_NOOP("AmpParameter", "High Pass Filter"), 0, 0, 6, 1, 1, labelList(velion4LowCutLabels), 1},
    {typeVelion4, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion4, "MPO_level", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level"), 0, 0, 6, 1, 1, labelList(velion4MpoLevelLabels), 0},
    {typeVelion4, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 3, 1, 1, labelList(velion4NoiseReductionLabels), 1},
    {typeVelion4, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "preamp_gain0"), 0, 0, 7, 1, 1, preampDbList, 0},
    // 255
    {typeVelion4, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "preamp_gain1"), 0, 0, 7, 1, 1, preampDbList, 0},
    {typeVelion4, "threshold", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold"), 0, 0, 6, 1, 1, labelList(velion4ThresholdLabels), 0},
    {typeVelion4, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "Auto Telecoil Enable"), 0, 0, 1, 1, 2, disableEnableList, 0},
    {typeVelion4, "Auto_Save", QT_TRANSLATE_NOOP("AmpParameter", "Auto Save"), 0, 0, 1, 1, 2, disableEnableList, 1},
    {typeVelion4, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 2, labelList(applyMicCalLabels), 0},
    // 260
    {typeVelion4, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    {typeVelion4, "Low_Batt_Warning", QT_TRANSLATE_NOOP("AmpParameter", "Low Battery Warning"), 0, 0, 1, 1, 2, offOnList, 0},
    {typeVelion4, "MAP_HC", QT_TRANSLATE_NOOP("AmpParameter", "MAP_HC"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "MAP_LC", QT_TRANSLATE_NOOP("AmpParameter", "MAP_LC"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "MAP_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MAP_MPO"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    // 265
    {typeVelion4, "MAP_TK", QT_TRANSLATE_NOOP("AmpParameter", "MAP_TK"), 0, 0, 2, 1, 2, labelList(velion4TrimmerMapLabels), 0},
    {typeVelion4, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion4, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion4, "Power_On_Level", QT_TRANSLATE_NOOP("AmpParameter", "Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion4, "Power_On_Delay", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2, labelList(minimumDelayLowerLabels), 1},
    // 270
    {typeVelion4, "Program_StartUp", QT_TRANSLATE_NOOP("AmpParameter", "Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion4, "Out_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Output Mode"), 0, 0, 1, 1, 2, labelList(outputOnOffLabels), 0},
    {typeVelion4, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 2, 1, 2, labelList(rockerSwitchModeLabels), 0},
    {typeVelion4, "Switch_Tone", QT_TRANSLATE_NOOP("AmpParameter", "Switch Tone"), 0, 0, 1, 1, 2, offOnList, 1},
    {typeVelion4, "T1_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T1 Direction"), 0, 0, 1, 1, 2, labelList(velion4DirectionLabels), 0},
    // 275
    {typeVelion4, "T2_DIR", QT_TRANSLATE_NOOP("AmpParameter", "T2 Direction"), 0, 0, 1, 1, 2, labelList(velion4DirectionLabels), 0},
    {typeVelion4, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion4, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Tone Level"), 0, 0, 3, 1, 2, toneLevelList, 1},
    {typeVelion4, "Time_Constants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode (All Programs)"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion4, "VC_AnalogRange", QT_TRANSLATE_NOOP("AmpParameter", "VC Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    // 280
    {typeVelion4, "VC_Beep_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Volume Change Beeps"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion4, "VC_DigitalNumSteps", QT_TRANSLATE_NOOP("AmpParameter", "VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion4, "VC_DigitalStepSize", QT_TRANSLATE_NOOP("AmpParameter", "VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    {typeVelion4, "VC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "VC Enable"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion4, "VC_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 2, 1, 2, labelList(vcControlModeLabels), 0},
    // 285
    {typeVelion4, "VC_Startup", QT_TRANSLATE_NOOP("AmpParameter", "VC Start Up Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    {typeVelion4, "VC_Pos", QT_TRANSLATE_NOOP("AmpParameter", "VC Position"), 0, 0, 31, 1, 2, labelList(velion4VcPosLabels), 0},
    // 287
    {typeVelion8, "EnvMod", QT_TRANSLATE_NOOP("AmpParameter", "Environmental Adjustment"), 0, -1, 7, 1, 1, environmentList, 0},
    {typeVelion8, "input_mux", QT_TRANSLATE_NOOP("AmpParameter", "Input Multiplexer"), 0, 0, 13, 1, 1, noiseGeneratorInputList, 0},
    {typeVelion8, "preamp_gain0", QT_TRANSLATE_NOOP("AmpParameter", "preamp_gain0"), 0, 0, 7, 1, 1, preampDbList, 0},
    // 290
    {typeVelion8, "preamp_gain1", QT_TRANSLATE_NOOP("AmpParameter", "preamp_gain1"), 0, 0, 7, 1, 1, preampDbList, 0},
    {typeVelion8, "C1_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch1"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C2_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch2"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C3_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch3"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C4_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch4"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    // 295
    {typeVelion8, "C5_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch5"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C6_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch6"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C7_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch7"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C8_Ratio", QT_TRANSLATE_NOOP("AmpParameter", "Compression Ratio Ch8"), 0, 0, 15, 1, 1, labelList(velion8RatioLabels), 0},
    {typeVelion8, "C1_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch1"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    // 300
    {typeVelion8, "C2_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch2"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C3_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch3"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C4_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch4"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C5_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch5"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C6_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch6"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    // 305
    {typeVelion8, "C7_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch7"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C8_TK", QT_TRANSLATE_NOOP("AmpParameter", "Compression Threshold Ch8"), 0, 0, 7, 1, 1, labelList(velion8ThresholdLabels), 0},
    {typeVelion8, "C1_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch1"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C2_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch2"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C3_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch3"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    // 310
    {typeVelion8, "C4_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch4"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C5_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch5"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C6_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch6"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C7_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch7"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    {typeVelion8, "C8_MPO", QT_TRANSLATE_NOOP("AmpParameter", "MPO Level Ch8"), 0, 0, 15, 1, 1, labelList(velion8MpoLabels), 0},
    // 315
    {typeVelion8, "BEQ1_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ1 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ2_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ2 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ3_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ3 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ4_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ4 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ5_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ5 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 320
    {typeVelion8, "BEQ6_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ6 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ7_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ7 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ8_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ8 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ9_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ9 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ10_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ10 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    // 325
    {typeVelion8, "BEQ11_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ11 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "BEQ12_gain", QT_TRANSLATE_NOOP("AmpParameter", "Band EQ12 Gain"), 0, 0, 20, 1, 1, bandGain40DbList, 0},
    {typeVelion8, "matrix_gain", QT_TRANSLATE_NOOP("AmpParameter", "Matrix Gain"), 0, 0, 47, 1, 1, matrixList, 0},
    {typeVelion8, "Noise_Reduction", QT_TRANSLATE_NOOP("AmpParameter", "Noise Reduction"), 0, 0, 4, 1, 1, labelList(velion8NoiseReductionLabels), 1},
    {typeVelion8, "FBC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Feedback Management"), 0, 0, 1, 1, 1, offOnList, 1},
    // 330
    {typeVelion8, "TimeConstants", QT_TRANSLATE_NOOP("AmpParameter", "Compression Mode"), 0, 0, 8, 1, 1, compressionModeList, 1},
    {typeVelion8, "number_of_programs", QT_TRANSLATE_NOOP("AmpParameter", "Number of programs"), 0, 0, 4, 1, 2, fiveProgramsList, 0},
    {typeVelion8, "Switch_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Switch Mode"), 0, 0, 2, 1, 2, labelList(velion8SwitchModeLabels), 0},
    {typeVelion8, "VC_pos", QT_TRANSLATE_NOOP("AmpParameter", "VC Position"), 0, 0, 31, 1, 2, nullList, 0},
    {typeVelion8, "Dir_Spacing", QT_TRANSLATE_NOOP("AmpParameter", "Directional Mic Spacing"), 0, 0, 7, 1, 2, spacedSpacingList, 0},
    // 335
    {typeVelion8, "AD_Sens", QT_TRANSLATE_NOOP("AmpParameter", "AD sensitivity setting"), 0, 0, 3, 1, 2, adSensitivityList, 0},
    {typeVelion8, "Tone_Frequency", QT_TRANSLATE_NOOP("AmpParameter", "Tone Frequency"), 0, 0, 3, 1, 2, toneFrequencyList, 1},
    {typeVelion8, "Tone_Level", QT_TRANSLATE_NOOP("AmpParameter", "Prompt Level"), 0, 0, 6, 1, 2, promptLevelList, 1},
    {typeVelion8, "Noise_Level", QT_TRANSLATE_NOOP("AmpParameter", "Noise Generator Level"), 0, 0, 7, 1, 2, noiseGeneratorLevelList, 1},
    {typeVelion8, "ATC", QT_TRANSLATE_NOOP("AmpParameter", "ATC"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 340
    {typeVelion8, "POD", QT_TRANSLATE_NOOP("AmpParameter", "Power On Delay"), 0, 0, 3, 1, 2, minimumDelayList, 1},
    {typeVelion8, "POL", QT_TRANSLATE_NOOP("AmpParameter", "Power On Volume Level"), 0, 0, 3, 1, 2, powerOnVolumeList, 1},
    {typeVelion8, "Cal_Input", QT_TRANSLATE_NOOP("AmpParameter", "Cal Input"), 0, 0, 1, 1, 2, preampInputList, 0},
    {typeVelion8, "Mic_Cal", QT_TRANSLATE_NOOP("AmpParameter", "Mic Cal"), 0, 0, 31, 1, 2, micCalibrationList, 0},
    {typeVelion8, "EnableHPMode", QT_TRANSLATE_NOOP("AmpParameter", "Enable HP Mode"), 0, 0, 1, 1, 2, disabledEnabledList, 0},
    // 345
    {typeVelion8, "AutoSave_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Auto Save VC and Program"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    {typeVelion8, "Program_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Program Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion8, "Warning_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "Warning Prompt Mode"), 0, 0, 2, 1, 2, promptModeList, 1},
    {typeVelion8, "PGM_Startup", QT_TRANSLATE_NOOP("AmpParameter", "Power On Program"), 0, 0, 3, 1, 2, powerOnProgramList, 1},
    {typeVelion8, "VC_Enable", QT_TRANSLATE_NOOP("AmpParameter", "Volume Control"), 0, 0, 1, 1, 2, disabledEnabledList, 1},
    // 350
    {typeVelion8, "VC_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Mode"), 0, 0, 3, 1, 2, pushbuttonVcModeList, 0},
    {typeVelion8, "VC_Analog_Range", QT_TRANSLATE_NOOP("AmpParameter", "VC Analog Range"), 0, 0, 4, 1, 2, vcRangeList, 1},
    {typeVelion8, "VC_Digital_Numsteps", QT_TRANSLATE_NOOP("AmpParameter", "VC Number of Steps"), 0, 0, 1, 1, 2, vcNumStepsList, 1},
    {typeVelion8, "VC_Digital_Startup", QT_TRANSLATE_NOOP("AmpParameter", "VC Power On Position"), 0, 0, 31, 1, 2, vcStartUpList, 1},
    {typeVelion8, "VC_Digital_Stepsize", QT_TRANSLATE_NOOP("AmpParameter", "VC Step Size"), 0, 0, 5, 1, 2, vcStepSizeList, 1},
    // 355
    {typeVelion8, "VC_Prompt_Mode", QT_TRANSLATE_NOOP("AmpParameter", "VC Prompt Mode"), 0, 0, 4, 1, 2, labelList(velion8VcPromptLabels), 1},
};

// Pairs the table with its element count, here 201, which follows by itself when rows are added or
// removed. The division works because rows is still an array at this point; applied to a pointer
// it would give a wrong count. The cast makes the conversion from size_t to int explicit. The
// table is static to this file, so other files reach it through this object, and since a
// namespace-scope const is internal by default, that needs an extern declaration seen beforehand.
const AmpParameterRows velionRows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
