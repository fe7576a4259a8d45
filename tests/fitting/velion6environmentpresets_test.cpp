/*
 * Pins environment correction for type 1001, whose program has a TK and a ratio for each of six
 * channels. Single-parameter cases are collected into one list, partly by loops, and checked
 * together by expectCases. The other tests look at what single results can't show: the order of
 * writes, the effect of a second pass over the same stored program, and rules that meet absent
 * parameters.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class Velion6EnvironmentPresetsTest : public CorrectionTest
{
};

constexpr int velion6 = 1001;

// Gives the tests start values that the rules move visibly: under code 2, for example, C1_TK drops
// from 10 to 8 and C1_Ratio climbs from 6 to 10.
QMap<QString, int> sixChannels()
{
    QMap<QString, int> program
        = { { "FBC_Enable", 0 }, { "Noise_Reduction", 2 }, { "matrix_gain", 20 } };
    for (int band = 1; band <= 12; ++band)
        program.insert(QString("BEQ%1_gain").arg(band), 12);
    for (int channel = 1; channel <= 6; ++channel) {
        program.insert(QString("C%1_TK").arg(channel), 10);
        program.insert(QString("C%1_Ratio").arg(channel), 6);
    }
    return program;
}

TEST_F(Velion6EnvironmentPresetsTest, BandsThresholdsAndRatios)
{
    const QMap<QString, int> fitted = sixChannels();
    // Channels differ within one code: under code 2, C1_TK and C6_TK are capped at 8 while C2_TK
    // keeps 12. Under code 4, C2_Ratio to C4_Ratio lose 2, but C5_Ratio ends at 10 from 6 and at 9
    // from 7, so a higher start can give a lower result. Bands differ too: under code 1, BEQ1_gain
    // loses 4 (20 to 16) and BEQ12_gain loses 6 (20 to 14).
    QVector<PresetCase> cases = {
        oneValue(velion6, 1, fitted, "BEQ1_gain", 20, 16),
        oneValue(velion6, 1, fitted, "BEQ1_gain", 5, 1),
        oneValue(velion6, 1, fitted, "BEQ1_gain", 0, 1),
        oneValue(velion6, 1, fitted, "BEQ3_gain", 5, 5),
        oneValue(velion6, 1, fitted, "BEQ12_gain", 20, 14),
        oneValue(velion6, 1, fitted, "Noise_Reduction", 3, 1),
        oneValue(velion6, 1, fitted, "C1_TK", 12, 12),
        oneValue(velion6, 2, fitted, "C1_TK", 12, 8),
        oneValue(velion6, 2, fitted, "C1_TK", 8, 8),
        oneValue(velion6, 2, fitted, "C2_TK", 12, 12),
        oneValue(velion6, 2, fitted, "C6_TK", 15, 8),
        oneValue(velion6, 2, fitted, "C2_Ratio", 3, 3),
        oneValue(velion6, 2, fitted, "Noise_Reduction", 0, 2),
        oneValue(velion6, 3, fitted, "C1_Ratio", 0, 15),
        oneValue(velion6, 3, fitted, "C2_Ratio", 3, 10),
        oneValue(velion6, 3, fitted, "C4_Ratio", 8, 10),
        oneValue(velion6, 3, fitted, "C6_Ratio", 9, 9),
        oneValue(velion6, 3, fitted, "C4_TK", 9, 8),
        oneValue(velion6, 3, fitted, "Noise_Reduction", 0, 3),
        oneValue(velion6, 4, fitted, "C2_Ratio", 2, 0),
        oneValue(velion6, 4, fitted, "C3_Ratio", 3, 1),
        oneValue(velion6, 4, fitted, "C4_Ratio", 12, 10),
        oneValue(velion6, 4, fitted, "C5_Ratio", 6, 10),
        oneValue(velion6, 4, fitted, "C5_Ratio", 7, 9),
        oneValue(velion6, 4, fitted, "C6_Ratio", 14, 15),
        oneValue(velion6, 4, fitted, "C1_Ratio", 2, 15),
        oneValue(velion6, 4, fitted, "Noise_Reduction", 1, 1),
        oneValue(velion6, 5, fitted, "matrix_gain", 25, 29),
        oneValue(velion6, 5, fitted, "matrix_gain", 26, 26),
        oneValue(velion6, 7, fitted, "BEQ1_gain", 7, 1),
        oneValue(velion6, 7, fitted, "BEQ1_gain", 20, 14),
    };
    // C1_Ratio takes two steps under code 2. A start of 6 is first raised to 8 and then gains 2,
    // giving 10; 7 misses the raise and ends at 9. From 8 upwards only the addition counts,
    // limited to 15, so 13 and 15 both end at 15.
    for (int start : { 0, 6, 7, 8, 9, 13, 15 })
        cases << oneValue(velion6, 2, fitted, "C1_Ratio", start,
            start <= 6 || start == 8 ? 10 : std::min(start + 2, 15));
    // Codes 5 and 7 take 4 from the ratio of every channel, which adds 2 x 6 x 3 = 36 cases.
    for (int code : { 5, 7 })
        for (int channel = 1; channel <= 6; ++channel) {
            const QString name = QString("C%1_Ratio").arg(channel);
            cases << oneValue(velion6, code, fitted, name, 4, 0)
                  << oneValue(velion6, code, fitted, name, 5, 1)
                  << oneValue(velion6, code, fitted, name, 15, 11);
        }
    expectCases(cases);
}

TEST_F(Velion6EnvironmentPresetsTest, ModerateNoiseOrder)
{
    correct(velion6, 2, sixChannels());
    // mid(8) drops the first eight writes, so their order isn't checked here. Each ratio is
    // written twice, 6 to 8 and then 8 to 10, and both channels finish the first step before
    // either starts the second.
    EXPECT_EQ(correctedWrites().mid(8),
        QStringList({ "C1_TK=8", "C6_TK=8", "C1_Ratio=8", "C6_Ratio=8", "C1_Ratio=10",
            "C6_Ratio=10", "Noise_Reduction=2" }));
}

TEST_F(Velion6EnvironmentPresetsTest, RepeatedHighNoiseNeverGoesBelowTheFloor)
{
    correct(velion6, 3, sixChannels());
    // Works on the stored result of the first pass. BEQ2_gain loses 10 over both passes, from 12
    // to 2, while BEQ1_gain ends on the floor of 1.
    EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(corrected, 3);
    EXPECT_EQ(store.program(corrected).value("BEQ1_gain"), 1);
    EXPECT_EQ(store.program(corrected).value("BEQ2_gain"), 2);
}

// Absent parameters read as -2; the caps write nothing.
TEST_F(Velion6EnvironmentPresetsTest, AbsentParametersTakeTheRulesResults)
{
    correct(velion6, 4, {});
    const QMap<QString, int> &program = store.program(corrected);
    EXPECT_FALSE(program.contains("C1_TK"));
    // A missing key would also read as 0 here. Since the clamp list stays empty, the rules
    // themselves keep their results in range, without help from the store.
    EXPECT_EQ(program.value("C2_Ratio"), 0);
    EXPECT_EQ(program.value("C5_Ratio"), 10);
    // The first step turns the absent ratio into a written 0; the second step then writes 10.
    EXPECT_EQ(correctedWrites().filter("C5_Ratio"), QStringList({ "C5_Ratio=0", "C5_Ratio=10" }));
    EXPECT_TRUE(store.clamps.isEmpty());
}

} // namespace
