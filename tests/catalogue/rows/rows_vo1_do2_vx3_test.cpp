/*
 * Pins down the catalogue rows at positions 621 to 785, four families that lie back to back in one
 * slice. Family borders, unusual ranges and label lists go through the shared helpers, which take
 * catalogue-wide positions and the slice's first position. Display names are compared directly, so
 * that test does the subtraction itself.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = vo1Do2Vx3Rows;
// Subtracted from a catalogue position to get the index in slice.rows: row 649 is index 28. It
// must equal the start of the first family below.
constexpr int slicePosition = 621;

TEST(Vo1Do2Vx3Rows, FamiliesStandAtTheirPositionsWithTheirSplits)
{
    // The starts follow from the sizes: 621 + 50 = 671, 671 + 38 = 709, 709 + 40 = 749, and 749 +
    // 37 = 786 is one past the end, hence 165 rows. A row added to one family changes its size,
    // one half of its split, the later starts and the count.
    const FamilyShape families[] = {
        { 2, 621, 50, "EnvMod", "test", 29, 21, 8, 1 },
        { 5, 671, 38, "EnvMod", "Mic_Cal", 29, 9, 3, 2 },
        { 6, 709, 40, "EnvMod", "Mic_Cal", 29, 11, 3, 5 },
        { 1000, 749, 37, "EnvMod", "Mic_Cal", 29, 8, 3, 2 },
    };
    EXPECT_EQ(slice.count, 165);
    for (const FamilyShape &f : families)
        expectFamily(slice, slicePosition, f);
}

TEST(Vo1Do2Vx3Rows, OnlyTheseRowsHaveAnOtherDefaultOrStep)
{
    // Row 652 is listed with 0 beside 1000 and 7000, the same ends as its seven labels have in the
    // next test.
    const RangeRow ranges[] = {
        { 622, 3, 1, 3, 1 }, // VO1 input_mux
        { 652, 0, 1000, 7000, 1 }, // VO1 Channel Crossover
    };
    expectRanges(slice, slicePosition, ranges);
}

TEST(Vo1Do2Vx3Rows, LabelListsHaveTheirLengthsAndEnds)
{
    // Blanks inside the texts count: row 703 expects " 0 " where row 745 expects "0", and the
    // upper end of the equaliser gains is padded to "  5.0". Trimming the catalogue texts would
    // break these entries.
    const SpotRow spots[] = {
        { 621, "EnvMod", 9, "", "Nature" },
        { 622, "input_mux", 3, "Telecoil", "Front Mic" },
        { 625, "hp_filter_order", 4, "0 dB/Oct", "18 dB/Oct" },
        { 627, "feedback_notch", 7, "Off", "2000 Hz" },
        { 629, "HC_ratio", 7, "1 : 1", "4.0 : 1" },
        { 630, "HC_threshold", 7, "40", "70" },
        { 631, "HC_time_const", 16, "BASIC 3/50 ms",
            "BASIC 400/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms" },
        { 637, "EQ1000_gain", 7, "-10.0", "  5.0" },
        { 646, "EQ6500_gain", 7, "-10.0", "  5.0" },
        { 648, "MPO_level", 7, "No limiting", "-20 dB" },
        { 650, "number_of_programs", 5, "1 Program", "5 Programs" },
        { 652, "Channel Crossover", 7, "1000", "7000" },
        { 662, "MPO_MAP", 5, "0", "4" },
        { 668, "VC_MAP", 3, "No VC", "Non-linear Mode" },
        { 669, "aux1", 2, "switching output", "aux output" },
        { 671, "EnvMod", 9, "None", "Nature" },
        { 672, "input_mux", 7, "Telecoil", "HyperCardioid" },
        { 673, "preamp_gain", 4, "18", "27" },
        { 677, "CD_ratio", 16, "1 : 1", "4 : 1" },
        { 683, "expansion", 4, "Off (20 dB)", "50" },
        { 695, "BEQ12_gain", 16, "-33", "6" },
        { 702, "aux1", 2, "switching output on, aux output off",
            "switching output off, aux output on" },
        { 703, "test", 1, " 0 ", " 0 " },
        { 706, "number_of_programs", 4, "1 Program", "4 Programs" },
        { 708, "Mic_Cal", 32, "0", "-3.1" },
        { 721, "Noise_Reduction", 4, "Off", "High (13 dB)" },
        { 744, "Tone_Level", 4, "60 dB", "78 dB" },
        { 745, "test", 1, "0", "0" },
        { 749, "EnvMod", 9, "", "Nature" },
        { 784, "FB_Filter_Config", 2, "ITE Config", "BTE Config" },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);
}

// Display names that break their family's pattern.
TEST(Vo1Do2Vx3Rows, DisplayNamesThatDiffer)
{
    // clang-format off
    const struct {
        // Catalogue position, not an index. Letter case matters in the names beside it: row 703
        // shows "Test" and row 745 shows "test".
        int position;
        const char *displayName;
    } names[] = {
        {649, "MPO_time_const"},        {652, "Channel Crossover"}, {703, "Test"},
        {707, "FB Filter Configuration"}, {745, "test"},           {747, "FB Filter Config"},
        {762, "Band EQ 1 Gain"},        {763, "BEQ 2 Gain"},        {764, "Band EQ 3 Gain"},
    };
    // clang-format on
    for (const auto &n : names)
        EXPECT_STREQ(slice.rows[n.position - slicePosition].displayName, n.displayName)
            << n.position;
}

} // namespace
