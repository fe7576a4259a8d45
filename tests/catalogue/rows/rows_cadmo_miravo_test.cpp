/*
 * Compares the slice for positions 786 to 916 with expected family blocks, ranges and label ends,
 * using the shared checks in familycheck.h. A last test sets the input labels of the two families
 * side by side, entry by entry, because checking only the ends of a list would miss differences in
 * its middle.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = cadmoMiravoRows;
constexpr int slicePosition = 786;

TEST(CadmoMiravoRows, FamiliesStandAtTheirPositionsWithTheirSplits)
{
    // 66 rows from 786 end just before 852, and 65 more end at 916, which gives the 131 rows of
    // the slice.
    const FamilyShape families[] = {
        { 10, 786, 66, "EnvMod", "VC_pos", 45, 21, 3, 10 },
        { 20, 852, 65, "EnvMod", "test", 45, 20, 3, 11 },
    };
    EXPECT_EQ(slice.count, 131);
    for (const FamilyShape &f : families)
        expectFamily(slice, slicePosition, f);
}

// Every row has default 0 and step 1; the two EnvMod rows start below 0.
TEST(CadmoMiravoRows, DefaultsAndStepsAreTheUsualOnes)
{
    // Their default and step are the usual 0 and 1; they are listed so that their limits are
    // checked too. From -1 to 7 there are nine values, as many as the EnvMod labels below.
    const RangeRow ranges[] = {
        { 786, 0, -1, 7, 1 },
        { 852, 0, -1, 7, 1 },
    };
    expectRanges(slice, slicePosition, ranges);
}

TEST(CadmoMiravoRows, LabelListsHaveTheirLengthsAndEnds)
{
    // Some keys occur twice in one family, such as Switch_Tone at 835 and 845, so rows are picked
    // by position. A nullptr pair with count 1 asks for a single label that is null, not empty.
    const SpotRow spots[] = {
        { 786, "EnvMod", 9, "", "Nature" },
        { 787, "input_mux", 14, "Front Mic", "Front Mic + Noise Generator" },
        { 789, "preamp_gain1", 8, "0", "30" },
        { 797, "C8_Ratio", 16, "1 : 1", "4 : 1" },
        { 798, "C1_TK", 8, "40", "75" },
        { 806, "C1_MPO", 16, "No limiting", "-28 dB" },
        { 825, "BEQ12_gain", 21, "-40", "0" },
        { 826, "matrix_gain", 48, "0", "-47" },
        { 827, "Noise_Reduction", 5, "Off", "Highest (17 dB)" },
        { 832, "Noise_Level", 8, "30 dB", "65 dB" },
        { 833, "POD", 4, "3 sec", "15 sec" },
        { 834, "POL", 4, "Mute", "-30 dB" },
        { 835, "Switch_Tone", 2, "Off", "On" },
        { 838, "Tone_Reference", 4, "85 dB", "100 dB" },
        { 839, "VC_MAP", 4, "Off", "Rocker" },
        { 841, "VC_Startup", 1, "NOT ACTIVE", "NOT ACTIVE" },
        { 844, "AD_Sens", 4, "Low", "Highest " },
        { 845, "Switch_Tone", 2, "Program switch tones off", "Program switch tones on" },
        { 848, "Mic_Cal", 32, "0", "-3.1" },
        { 851, "VC_pos", 1, nullptr, nullptr },
        { 853, "input_mux", 14, "Front Mic", "Front Mic + Noise Generator" },
        { 905, "VC_MAP", 3, "Off", "Digital On" },
        { 907, "VC_pos", 1, nullptr, nullptr },
        { 910, "Switch_Tone", 2, "Program switch tones off", "Program switch tones on" },
        { 914, "EnableHPMode", 2, "Normal", "High" },
        { 915, "AD_Sens", 4, "Off", "Double Tap" },
        { 916, "test", 1, "0", "0" },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);
}

// Miravo's inputs: only the front microphone, input 2 and the noise generator
// paths are wired; every other entry reads "N/A".
TEST(CadmoMiravoRows, MiravoInputsOtherThanCadmo)
{
    const LabelList &cadmo = slice.rows[787 - slicePosition].valueLabels;
    const LabelList &miravo = slice.rows[853 - slicePosition].valueLabels;
    // 14 is the label count that the spot rows at 787 and 853 expect. The loop does not check it
    // again, so both lists must be at least that long.
    for (int i = 0; i < 14; ++i) {
        // Seven entries read "N/A", entry 3 has its own text, and the other six (0, 4, 5, 6, 10
        // and 13) must equal Cadmo's.
        const bool notWired = i == 1 || i == 2 || (i >= 7 && i <= 9) || i == 11 || i == 12;
        if (notWired)
            EXPECT_STREQ(miravo.labels[i], "N/A") << i;
        else if (i == 3)
            EXPECT_STREQ(miravo.labels[i], "Input 2");
        else
            EXPECT_STREQ(miravo.labels[i], cadmo.labels[i]) << i;
    }
    // Entry 2 is "N/A" for Miravo, so this shows that the two lists really differ there.
    EXPECT_STREQ(cadmo.labels[2], "Telecoil");
    EXPECT_STREQ(slice.rows[844 - slicePosition].valueLabels.labels[1], "Mid ");
}

} // namespace
