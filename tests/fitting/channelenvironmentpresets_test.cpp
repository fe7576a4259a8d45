/*
 * Checks the corrections of the families whose parameters are numbered from 1: three types that
 * share one eight-channel recipe, and type 24 with sixteen bands. Tables of single-value cases
 * cover steps, limits and parameters that must stay as they are. Separate tests read the recorded
 * writes where the order of steps matters but the end value would hide it, and one starts from an
 * empty program to see what absent parameters become.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class ChannelEnvironmentPresetsTest : public CorrectionTest
{
};

// A fitted program of twelve bands and eight channels.
QMap<QString, int> eightChannels()
{
    // The gain key is matrix_gain here and Matrix_Gain in the sixteen-band program. A key with the
    // wrong case would be a different parameter and would read as absent.
    QMap<QString, int> program
        = { { "FBC_Enable", 0 }, { "Noise_Reduction", 1 }, { "matrix_gain", 20 } };
    for (int band = 1; band <= 12; ++band)
        program.insert(QString("BEQ%1_gain").arg(band), 10);
    for (int channel = 1; channel <= 8; ++channel) {
        program.insert(QString("C%1_TK").arg(channel), 5);
        program.insert(QString("C%1_Ratio").arg(channel), 6);
    }
    return program;
}

// Bands, thresholds and ratios all run from 1 to 16 in this family, so one loop fills them. There
// is deliberately no FBC_Enable key, which lets the last check of the Velion16 test see it appear.
QMap<QString, int> sixteenBands()
{
    QMap<QString, int> program
        = { { "Noise_Reduction", 1 }, { "Matrix_Gain", 20 }, { "Feedback_Canceller", 0 } };
    for (int band = 1; band <= 16; ++band) {
        program.insert(QString("BEQ_Gain_%1").arg(band), 10);
        program.insert(QString("Comp_Threshold_%1").arg(band), 9);
        program.insert(QString("Comp_Ratio_%1").arg(band), 12);
    }
    return program;
}

// Cadmo, Miravo and Velion8 run one recipe.
TEST_F(ChannelEnvironmentPresetsTest, EightChannelFamilies)
{
    // The same table runs for each type, so a change to the recipe of one of them alone fails
    // here.
    for (int type : { 10, 20, 23 }) {
        const QMap<QString, int> fitted = eightChannels();
        // In code 2 a ratio first gains 2, up to 15, and is then lifted to 10 if it is still 8 or
        // less. So 5 becomes 7 and then 10, while 7 becomes 9 and stays there, below the result of
        // a lower start. 14 would become 16 and is held at 15. In code 7 a band loses 6 but stops
        // at 1: 8 gives 2, and both 7 and 6 give 1. Matrix gain in code 5 rises by 4 from 25 to
        // 29, but a start of 26 is left alone.
        expectCases({
            oneValue(type, 1, fitted, "BEQ12_gain", 7, 1),
            oneValue(type, 1, fitted, "BEQ12_gain", 8, 2),
            oneValue(type, 1, fitted, "BEQ1_gain", 0, 1),
            oneValue(type, 1, fitted, "BEQ3_gain", 0, 0),
            oneValue(type, 1, fitted, "Noise_Reduction", 4, 2),
            oneValue(type, 2, fitted, "C1_Ratio", 5, 10),
            oneValue(type, 2, fitted, "C2_Ratio", 0, 10),
            oneValue(type, 2, fitted, "C7_Ratio", 7, 9),
            oneValue(type, 2, fitted, "C8_Ratio", 8, 10),
            oneValue(type, 2, fitted, "C8_Ratio", 9, 11),
            oneValue(type, 2, fitted, "C1_Ratio", 12, 14),
            oneValue(type, 2, fitted, "C2_Ratio", 14, 15),
            oneValue(type, 2, fitted, "C3_Ratio", 3, 3),
            oneValue(type, 2, fitted, "C1_TK", 7, 2),
            oneValue(type, 2, fitted, "C3_TK", 7, 7),
            oneValue(type, 2, fitted, "BEQ3_gain", 3, 1),
            oneValue(type, 2, fitted, "BEQ4_gain", 3, 3),
            oneValue(type, 3, fitted, "C1_Ratio", 0, 15),
            oneValue(type, 3, fitted, "C2_Ratio", 3, 15),
            oneValue(type, 3, fitted, "C3_Ratio", 0, 10),
            oneValue(type, 3, fitted, "C6_Ratio", 13, 15),
            oneValue(type, 3, fitted, "C5_TK", 7, 2),
            oneValue(type, 3, fitted, "C5_TK", 1, 1),
            oneValue(type, 3, fitted, "Noise_Reduction", 0, 3),
            oneValue(type, 4, fitted, "C1_Ratio", 3, 15),
            oneValue(type, 4, fitted, "C2_Ratio", 0, 13),
            oneValue(type, 4, fitted, "C3_Ratio", 1, 0),
            oneValue(type, 4, fitted, "C6_Ratio", 5, 3),
            oneValue(type, 4, fitted, "C7_Ratio", 3, 10),
            oneValue(type, 4, fitted, "C8_Ratio", 12, 14),
            oneValue(type, 4, fitted, "Noise_Reduction", 4, 4),
            oneValue(type, 5, fitted, "C4_Ratio", 4, 0),
            oneValue(type, 5, fitted, "C8_Ratio", 5, 1),
            oneValue(type, 5, fitted, "matrix_gain", 25, 29),
            oneValue(type, 5, fitted, "matrix_gain", 26, 26),
            oneValue(type, 5, fitted, "BEQ1_gain", 3, 3),
            oneValue(type, 7, fitted, "BEQ1_gain", 6, 1),
            oneValue(type, 7, fitted, "BEQ1_gain", 7, 1),
            oneValue(type, 7, fitted, "BEQ1_gain", 8, 2),
            oneValue(type, 7, fitted, "BEQ1_gain", 12, 6),
            oneValue(type, 7, fitted, "C1_Ratio", 2, 0),
            oneValue(type, 7, fitted, "matrix_gain", 20, 20),
        });
    }
}

TEST_F(ChannelEnvironmentPresetsTest, CarNoiseSetsTheSecondRatioBeforeLoweringIt)
{
    // The ratio starts at 6, is set to 15 and then loses 2. The end value 13 alone could not tell
    // this from a single write.
    correct(23, 4, eightChannels());
    const QStringList writes = correctedWrites().filter("C2_Ratio");
    EXPECT_EQ(writes, QStringList({ "C2_Ratio=15", "C2_Ratio=13" }));
}

// In moderate noise every ratio is raised before any is lifted.
TEST_F(ChannelEnvironmentPresetsTest, ModerateNoiseRaisesAllBeforeLifting)
{
    // All ratios start at 6, so the first pass writes 8 and the second 10. Handling each channel
    // completely before the next would end in the same values; only the list of writes shows the
    // two passes.
    correct(10, 2, eightChannels());
    EXPECT_EQ(correctedWrites().filter("_Ratio"),
        QStringList({ "C1_Ratio=8", "C2_Ratio=8", "C7_Ratio=8", "C8_Ratio=8", "C1_Ratio=10",
            "C2_Ratio=10", "C7_Ratio=10", "C8_Ratio=10" }));
}

// Absent parameters read as -2 and go through their rules.
TEST_F(ChannelEnvironmentPresetsTest, AbsentParametersTakeTheRulesResults)
{
    // An empty start makes every parameter absent. The ratio goes from -2 to 0 with the step of 2,
    // and then to 10 with the lift.
    correct(10, 2, {});
    const QMap<QString, int> &program = store.program(corrected);
    EXPECT_EQ(program.value("BEQ1_gain"), 1);
    EXPECT_EQ(program.value("C1_Ratio"), 10);
    // The threshold rule only lowers values above 2. An absent one reads as -2, so nothing is
    // written and the key stays absent.
    EXPECT_FALSE(program.contains("C1_TK"));
    EXPECT_EQ(correctedWrites().filter("C1_Ratio"), QStringList({ "C1_Ratio=0", "C1_Ratio=10" }));
    correct(10, 5, {});
    // The gain rule adds 4 to the -2 that stands for an absent value, which gives 2.
    EXPECT_EQ(store.program(corrected).value("matrix_gain"), 2);
    EXPECT_EQ(store.program(corrected).value("C3_Ratio"), 0);
    EXPECT_TRUE(store.clamps.isEmpty());
}

TEST_F(ChannelEnvironmentPresetsTest, Velion16)
{
    const QMap<QString, int> fitted = sixteenBands();
    // Limits also act on starts beyond them: in code 2 a ratio of 20 comes down to 15. Channels
    // outside a recipe keep even high values, as ratio 16 does at 30 in code 3. The step of 4 in
    // codes 5 and 7 takes 30 to 26 and 35 to 31.
    expectCases({
        oneValue(24, 1, fitted, "BEQ_Gain_16", 10, 4),
        oneValue(24, 1, fitted, "BEQ_Gain_12", 10, 10),
        oneValue(24, 1, fitted, "Noise_Reduction", 0, 2),
        oneValue(24, 2, fitted, "BEQ_Gain_13", 10, 8),
        oneValue(24, 2, fitted, "BEQ_Gain_14", 10, 6),
        oneValue(24, 2, fitted, "BEQ_Gain_4", 10, 10),
        oneValue(24, 2, fitted, "Comp_Ratio_1", 20, 15),
        oneValue(24, 2, fitted, "Comp_Ratio_16", 5, 10),
        oneValue(24, 2, fitted, "Comp_Ratio_8", 5, 5),
        oneValue(24, 2, fitted, "Comp_Threshold_15", 9, 2),
        oneValue(24, 2, fitted, "Comp_Threshold_7", 9, 9),
        oneValue(24, 3, fitted, "Comp_Threshold_9", 3, 2),
        oneValue(24, 3, fitted, "Comp_Threshold_16", 2, 2),
        oneValue(24, 3, fitted, "Comp_Ratio_8", 3, 10),
        oneValue(24, 3, fitted, "Comp_Ratio_9", 3, 3),
        oneValue(24, 3, fitted, "Comp_Ratio_16", 30, 30),
        oneValue(24, 4, fitted, "Comp_Ratio_2", 30, 13),
        oneValue(24, 4, fitted, "Comp_Ratio_7", 3, 10),
        oneValue(24, 4, fitted, "Comp_Ratio_10", 30, 30),
        oneValue(24, 4, fitted, "Comp_Threshold_12", 31, 2),
        oneValue(24, 5, fitted, "Comp_Ratio_3", 30, 26),
        oneValue(24, 5, fitted, "Comp_Ratio_16", 4, 0),
        oneValue(24, 5, fitted, "Matrix_Gain", 25, 29),
        oneValue(24, 7, fitted, "BEQ_Gain_1", 8, 2),
        oneValue(24, 7, fitted, "Comp_Ratio_11", 35, 31),
    });
    // The fitted program has no FBC_Enable, so a value of 1 can only come from the correction. The
    // family's own feedback key must keep its 0.
    correct(24, 1, fitted);
    EXPECT_EQ(store.program(corrected).value("FBC_Enable"), 1);
    EXPECT_EQ(store.program(corrected).value("Feedback_Canceller"), 0);
}

} // namespace
