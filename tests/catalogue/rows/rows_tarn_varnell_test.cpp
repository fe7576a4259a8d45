/*
 * Compares the slice for positions 475 to 620 with expected runs of rows, ranges and label ends,
 * using the shared checks in familycheck.h. Two of the families are not stored in one piece here,
 * so the first test works on runs of neighbouring rows instead of whole families. The last test
 * looks at single labels inside lists, which the check of the ends does not reach.
 */
#include "catalogue/catalogue_rows.h"
#include "familycheck.h"

namespace
{

const AmpParameterRows &slice = tarnVarnellRows;
constexpr int slicePosition = 475;

// TarnNR has 53 rows (29 / 24, printed 5 / 7): 52 at 526 and its second
// CoilPGM at 617. VarnellEG has 42 (28 / 14, printed 5 / 7): 39 at 578 and
// three at 618.
TEST(TarnVarnellRows, FamiliesStandAtTheirPositionsWithTheirSplits)
{
    // expectFamily wants the same family code on every row of its span, so a split family needs
    // one entry per run. The runs follow each other without a gap: 51 + 52 + 39 + 1 + 3 = 146.
    const FamilyShape runs[] = {
        { 9, 475, 51, "EnvMod", "T3_DIR", 27, 24, 4, 7 },
        { 16, 526, 52, "EnvMod", "T3_DIR", 29, 23, 5, 7 },
        { 19, 578, 39, "EnvMod", "ATC", 28, 11, 5, 7 },
        { 16, 617, 1, "CoilPGM", "CoilPGM", 0, 1, 0, 0 },
        { 19, 618, 3, "test", "VC_pos", 0, 3, 0, 0 },
    };
    EXPECT_EQ(slice.count, 146);
    for (const FamilyShape &f : runs)
        expectFamily(slice, slicePosition, f);
}

TEST(TarnVarnellRows, OnlyTheseRowsHaveAnOtherDefaultOrStep)
{
    // The two TarnNR CoilPGM rows share the default 4 but not the upper limit: 0 to 4 goes with
    // five labels at 560, 0 to 6 with seven at 617.
    const RangeRow ranges[] = {
        { 502, 50, 45, 75, 5 }, // Tarn Threshold
        { 505, 0, -24, 0, 4 }, // Tarn MPO Level
        { 508, 4, 0, 4, 1 }, // Tarn CoilPGM
        { 553, 0, -24, 0, 4 }, // TarnNR MPO Level
        { 555, 50, 45, 75, 5 }, // TarnNR Threshold
        { 560, 4, 0, 4, 1 }, // TarnNR CoilPGM
        { 617, 4, 0, 6, 1 }, // TarnNR second CoilPGM
    };
    expectRanges(slice, slicePosition, ranges);
}

TEST(TarnVarnellRows, LabelListsHaveTheirLengthsAndEnds)
{
    // Similar rows differ in small ways that must stay: the threshold labels carry "dB" at 481 but
    // not at 532. Where a range is listed above, the count follows from it: 505 runs from -24 to 0
    // by 4, so it has seven labels.
    const SpotRow spots[] = {
        { 475, "EnvMod", 9, "", "Nature" },
        { 476, "input_mux", 6, "DAI", "Rear Mic + DAI" },
        { 477, "preamp_gain0", 8, "0 dB", "30 dB" },
        { 481, "threshold", 7, "45 dB", "75 dB" },
        { 483, "High_Cut", 7, "Off", "1250 Hz" },
        { 484, "BEQ1_gain", 16, "-30", "-0" },
        { 496, "matrix_gain", 48, "0", "-47" },
        { 497, "MPO_level", 7, "Max undistorted output (MUO)", "-24 dB" },
        { 499, "Mic_Cal", 32, "0", "-3.1" },
        { 500, "Cal_Input", 2, "Preamp 0", "Preamp 1" },
        { 504, "High Cut", 7, "8000", "1250" },
        { 505, "MPO Level", 7, "0", "-24" },
        { 510, "OutMode", 2, "switching output on, aux output off",
            "switching output off, aux output on" },
        { 516, "TimeConstants", 9, "Single Time Constants: Fast Release",
            "Tri-mode: Deep Reach (increase lowest volume sounds)" },
        { 532, "threshold", 7, "45", "75" },
        { 535, "Noise_Reduction", 4, "Off ", "High (13 dB)" },
        { 560, "CoilPGM", 5, "Jump to Program 1", "Jump to Program 5" },
        { 570, "test", 1, "0", "0" },
        { 608, "VC_Mode", 3, "Analog Control", "Multifunction Rocker Control (Digital)" },
        { 609, "VC_Stepsize", 5, "1 dB", "5 dB" },
        { 612, "Switch_Tone", 2, "Off", "On" },
        { 617, "CoilPGM", 7, "Jump to Program 1", "Jump to Program 7" },
        { 619, "TKCal", 32, "0", "-15" },
        { 620, "VC_pos", 1, nullptr, nullptr },
    };
    for (const SpotRow &s : spots)
        expectSpotRow(slice, slicePosition, s);
}

// Tarn spells its 4 kHz corner "HZ"; TarnNR and VarnellEG do not.
TEST(TarnVarnellRows, HighCutSpellingsDiffer)
{
    // The comparison is case-sensitive. Label 1 is the second of the list, so the spot row for
    // 483, which compares only "Off" and "1250 Hz", would not notice a changed spelling.
    EXPECT_STREQ(slice.rows[483 - slicePosition].valueLabels.labels[1], "4000 HZ");
    EXPECT_STREQ(slice.rows[534 - slicePosition].valueLabels.labels[1], "4000 Hz");
    EXPECT_STREQ(slice.rows[588 - slicePosition].valueLabels.labels[1], "4000 Hz");
}

} // namespace
