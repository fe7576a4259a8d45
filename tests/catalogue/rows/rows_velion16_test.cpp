/*
 * Compares the slice for positions 356 to 474, a single family, with expected counts, keys and
 * labels. The block and label checks come from familycheck.h; the tests for defaults and for the
 * channel series read the rows directly. Positions are those of the whole table, so slicePosition
 * is subtracted before a row is indexed.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = velion16Rows;
constexpr int slicePosition = 356;

TEST(Velion16Rows, FamilyStandsAtItsPositionsWithItsSplits)
{
    EXPECT_EQ(slice.count, 119);
    // The two calls together fix the order: the first counts 92 class 1 and 27 class 2 rows, the
    // second finds all 92 in front, which leaves the last 27 positions to class 2.
    expectFamily(slice, slicePosition, { 24, 356, 119, "EnvMod", "test", 92, 27, 18, 14 });
    // The fitting rows come first, then the configuration rows.
    expectFamily(slice, slicePosition, { 24, 356, 92, "EnvMod", "MPO_Release", 92, 0, 18, 0 });
}

TEST(Velion16Rows, EveryRowHasDefaultZeroAndStepOne)
{
    // No row needs an exception here, so a plain loop does; it does not compare the limits.
    for (int i = 0; i < slice.count; ++i) {
        EXPECT_EQ(slice.rows[i].defaultValue, 0) << slice.rows[i].key;
        EXPECT_EQ(slice.rows[i].step, 1) << slice.rows[i].key;
    }
}

TEST(Velion16Rows, ChannelSeriesRunFromOneToSixteen)
{
    // The series lie back to back, 16 positions apart, from 366 to 445. Only the first and last
    // key of a series are compared, the last one 15 rows after the first: 366 + 15 = 381 is
    // BEQ_Gain_16.
    const struct {
        int first;
        const char *firstKey;
        const char *lastKey;
    } series[] = {
        { 366, "BEQ_Gain_1", "BEQ_Gain_16" },
        { 382, "Comp_Ratio_1", "Comp_Ratio_16" },
        { 398, "Comp_Threshold_1", "Comp_Threshold_16" },
        { 414, "MPO_Threshold_1", "MPO_Threshold_16" },
        { 430, "Comp_Time_Consts_1", "Comp_Time_Consts_16" },
    };
    for (const auto &s : series) {
        EXPECT_STREQ(slice.rows[s.first - slicePosition].key, s.firstKey);
        EXPECT_STREQ(slice.rows[s.first + 15 - slicePosition].key, s.lastKey);
    }
}

TEST(Velion16Rows, LabelListsHaveTheirLengthsAndEnds)
{
    const SpotRow spots[] = {
        { 356, "EnvMod", 9, "", "Nature" },
        { 357, "Input_Mux", 14, "Front Mic", "Front Mic + Noise Generator" },
        { 359, "Preamp_Gain_2", 13, "0 dB", "36 dB" },
        { 361, "Preamp_Gain_Digital_2", 4, "0 dB", "18 dB" },
        { 364, "Feedback_Canceller", 3, "Off", "Agressive" },
        { 365, "Matrix_Gain", 48, "0", "-47" },
        { 381, "BEQ_Gain_16", 21, "-40 dB", "0 dB" },
        { 397, "Comp_Ratio_16", 36, "1 : 1", "8.00 : 1" },
        { 404, "Comp_Threshold_7", 32, "20 dB", "82 dB" },
        { 429, "MPO_Threshold_16", 12, "Off", "-20 dB" },
        { 445, "Comp_Time_Consts_16", 9, "Single Time Constants: Fast Release",
            "Tri-mode: Deep Reach (increase lowest volume sounds)" },
        { 447, "MPO_Release", 4, "2 ms", "20 ms" },
        { 448, "Num_Programs", 5, "1 Program", "5 Programs" },
        { 456, "Power_On_VC", 4, "Max", "-3 dB" },
        { 464, "Dir_Mic_Cal", 32, "0", "-3.1" },
        { 467, "Auto_Telecoil", 2, "On", "Off" },
        { 472, "Noise_Level", 8, "30 dB", "65 dB" },
        { 474, "test", 1, "0", "0" },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);

    // Labels from the middle of lists, where a wrong step would show although both ends are right.
    const AmpParameterRow &ratio = slice.rows[382 - slicePosition];
    EXPECT_STREQ(ratio.valueLabels.labels[1], "1.03 : 1");
    EXPECT_STREQ(ratio.valueLabels.labels[20], "2.00 : 1");
    // Thresholds rise by 2 dB from 20 dB, so label 3 is 20 + 3 * 2 = 26.
    EXPECT_STREQ(slice.rows[404 - slicePosition].valueLabels.labels[3], "26 dB");
    // Label 10 in steps of 0.1 is -1.0, with its decimal kept.
    EXPECT_STREQ(slice.rows[464 - slicePosition].valueLabels.labels[10], "-1.0");
}

} // namespace
