/*
 * Pins down the part of the amplifier catalogue that fills positions 155 to 355. The tests hold
 * the expected values and leave most of the comparing to the helpers expectFamily, expectRanges
 * and expectSpotRow, which receive the slice together with its first position. Expected rows are
 * therefore written with catalogue-wide positions, and a direct look into slice.rows has to
 * subtract slicePosition first.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = velionRows;
// Position of slice.rows[0], so row 156 is index 1 and row 338 is index 183. When rows are added
// ahead of this slice, this number and the positions written in the tests have to move together.
constexpr int slicePosition = 155;

TEST(VelionRows, FamiliesStandAtTheirPositionsWithTheirSplits)
{
    // Each family starts where the one before it ends: 155 + 74 = 229, 229 + 58 = 287, and 287 +
    // 69 = 356 is one past the last row, which gives the count of 201. The two split numbers add
    // up to the family's size, 54 + 20 = 74 for the first.
    const FamilyShape families[] = {
        { 1001, 155, 74, "EnvMod", "VC_StartUp", 54, 20, 8, 12 },
        { 21, 229, 58, "EnvMod", "VC_Pos", 29, 29, 6, 13 },
        { 23, 287, 69, "EnvMod", "VC_Prompt_Mode", 44, 25, 3, 15 },
    };
    EXPECT_EQ(slice.count, 201);
    for (const FamilyShape &f : families)
        expectFamily(slice, slicePosition, f);
}

TEST(VelionRows, OnlyTheseRowsHaveAnotherDefaultOrStep)
{
    const RangeRow ranges[] = {
        { 201, 4, 0, 7, 1 }, // Velion6 preamp_gain0
        { 202, 4, 0, 7, 1 }, // Velion6 preamp_gain1
    };
    expectRanges(slice, slicePosition, ranges);
}

TEST(VelionRows, LabelListsHaveTheirLengthsAndEnds)
{
    // An entry covers the number of labels and the two end texts, so a changed label in the middle
    // goes unnoticed here; that is why two such labels are compared singly below. Row 286 has one
    // label, which is both ends, and row 333 is expected with null ends, not empty texts.
    const SpotRow spots[] = {
        { 156, "input_mux", 15, "Telecoil", "Rear Mic + Telecoil" },
        { 168, "BEQ12_gain", 21, "-40 dB", "0 dB" },
        { 174, "C6_ExpTK", 16, "Off", "58 dB" },
        { 180, "C6_MPO", 12, "Off", "-20 dB" },
        { 186, "C6_Ratio", 16, "1 : 1", "4.0 : 1" },
        { 192, "C6_TK", 16, "34 dB", "64 dB" },
        { 195, "Exp_Release", 8, "30", "3840" },
        { 201, "preamp_gain0", 8, "0 dB", "30 dB" },
        { 208, "TimeConstants6", 9, "Single Time Constants: Fast Release",
            "Tri-mode: Deep Reach (increase lowest volume sounds)" },
        { 213, "Mic_Cal", 32, "0", "-3.1" },
        { 228, "VC_StartUp", 5, "Full Volume", "Minimum Volume" },
        { 241, "BEQ12_gain", 16, "-30 dB", "0 dB" },
        { 245, "C4_ratio", 7, "1 : 1", "4.0 : 1" },
        { 252, "MPO_level", 7, "Max", "-24 dB" },
        { 260, "Dir_Spacing", 8, "5 mm", "14 mm" },
        { 265, "MAP_TK", 3, "Trimmer not mapped", "Mapped to T2" },
        { 285, "VC_Startup", 5, "Full Volume", "Minimum Volume" },
        { 286, "VC_Pos", 1, "0", "0" },
        { 288, "input_mux", 14, "Front Mic", "Front Mic + Noise Generator" },
        { 298, "C8_Ratio", 16, "1 : 1", "4.0 : 1" },
        { 306, "C8_TK", 8, "40 dB", "75 dB" },
        { 314, "C8_MPO", 16, "Off", "-28 dB" },
        { 326, "BEQ12_gain", 21, "-40 dB", "0 dB" },
        { 327, "matrix_gain", 48, "0", "-47" },
        { 328, "Noise_Reduction", 5, "Off", "Highest (-17 dB)" },
        { 333, "VC_pos", 1, nullptr, nullptr },
        { 337, "Tone_Level", 7, "70 dB", "100 dB" },
        { 338, "Noise_Level", 8, "30 dB", "65 dB" },
        { 353, "VC_Digital_Startup", 5, "Full Volume", "Minimum Volume" },
        { 355, "VC_Prompt_Mode", 5, "None", "Voice Prompt Indicates Volume Postition" },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);

    // Velion6 closes its adaptive hypercardioid label with two parentheses.
    EXPECT_STREQ(
        slice.rows[156 - slicePosition].valueLabels.labels[9], "Adaptive Dir (HyperCardioid))");
    // The noise generator's second level is 34 dB, not 35 dB.
    EXPECT_STREQ(slice.rows[338 - slicePosition].valueLabels.labels[1], "34 dB");
}

} // namespace
