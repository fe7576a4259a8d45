/*
 * Compares the catalogue slice for positions 0 to 154 with tables of expected values written out
 * here. The tests go from coarse to fine: family blocks, then defaults and steps, then the ends of
 * chosen label lists. The checks themselves are in familycheck.h and turn a table position into a
 * row index by subtracting slicePosition.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = briskoHalcyraRows;
constexpr int slicePosition = 0;

TEST(BriskoHalcyraRows, FamiliesStandAtTheirPositionsWithTheirSplits)
{
    // The blocks join without a gap: 52 + 52 + 51 rows make 155, and the class 1 and class 2
    // counts add up to each block's size, as in 37 + 15 = 52.
    const FamilyShape families[] = {
        { 7, 0, 52, "input_mux", "test", 37, 15, 3, 8 },
        { 18, 52, 52, "EnvMod", "test", 28, 24, 5, 6 },
        { 8, 104, 51, "EnvMod", "test", 30, 21, 5, 7 },
    };
    EXPECT_EQ(slice.count, 155);
    for (const FamilyShape &f : families)
        expectFamily(slice, slicePosition, f);
}

TEST(BriskoHalcyraRows, OnlyTheseRowsHaveAnotherDefaultOrStep)
{
    // The default is a value within the range, not an index: position 34 allows 18, 21, 24 and 27
    // and starts at 21. Position 85 is listed for its default alone.
    const RangeRow ranges[] = {
        { 34, 21, 18, 27, 3 }, // Brisko Preamplifier
        { 36, 0, -20, 0, 2 }, // Brisko MPO Level
        { 79, 50, 45, 75, 5 }, // Halcyra Threshold
        { 82, 0, -24, 0, 4 }, // Halcyra MPO Level
        { 85, 4, 0, 4, 1 }, // Halcyra CoilPGM
    };
    expectRanges(slice, slicePosition, ranges);
}

TEST(BriskoHalcyraRows, LabelListsHaveTheirLengthsAndEnds)
{
    // Texts must match to the last space, as in "Off " and " 0 ". The empty first label at
    // position 52 is a real text; a null one would read "<null>" and fail.
    const SpotRow spots[] = {
        { 0, "input_mux", 15, "Telecoil", "Front Mic + DAI" },
        { 11, "Noise_Reduction", 4, "Off ", "High (13 dB)" },
        { 24, "matrix_gain", 48, "0", "-47" },
        { 25, "MPO_level", 12, "Off", "-20 dB" },
        { 33, "MPO7_level", 4, "0", "6" },
        { 35, "Noise Reduction", 4, "Off", "High" },
        { 36, "MPO Level", 12, "No limiting", "-20" },
        { 42, "VC_Startup", 1, "NOT ACTIVE", "NOT ACTIVE" },
        { 51, "test", 1, " 0 ", " 0 " },
        { 52, "EnvMod", 9, "", "Nature" },
        { 60, "High_Cut", 7, "8000 (Off)", "1250" },
        { 72, "BEQ12_gain", 16, "-30", "-0" },
        { 75, "FB_Notch", 7, "Off", "2000 Hz" },
        { 76, "Mic_Cal", 32, "0", "-3.1" },
        { 80, "Low Cut", 7, "200", "3000" },
        { 81, "High Cut", 7, "8000", "1250" },
        { 82, "MPO Level", 7, "0", "-24" },
        { 94, "TimeConstants", 9, "Single Time Constants: Fast Release",
            "Tri-mode: Deep Reach (increase lowest volume sounds)" },
        { 99, "FBN_MAP", 4, "0", "3" },
        { 105, "input_mux", 7, "DAI", "Rear Mic + DAI" },
        { 112, "threshold", 7, "40 dB", "70 dB" },
        { 127, "BEQ12_gain", 16, "-30 dB", "0 dB" },
        { 144, "CoilPGM", 5, "Program 1", "Program 5" },
        { 154, "test", 1, "0", "0" },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);
}

} // namespace
