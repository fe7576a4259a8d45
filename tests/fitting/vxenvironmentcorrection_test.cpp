/*
 * Pins environment correction for types 5, 1000, 6 and 7, which have four compressors, CA to CD,
 * each with a threshold and a ratio. Rules common to the four types run in one loop, and the
 * results that depend on the type have their own table. The remaining tests correct a program
 * through correct() and inspect the store, for absent parameters and for the exact sequence of
 * writes.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class VxEnvironmentCorrectionTest : public CorrectionTest
{
};

QMap<QString, int> fourCompressors()
{
    QMap<QString, int> program = { { "FBC_Enable", 0 }, { "matrix_gain", 20 }, { "expansion", 0 },
        { "Noise_Reduction", 0 } };
    for (int band = 1; band <= 12; ++band)
        program.insert(QString("BEQ%1_gain").arg(band), 10);
    // All four ratios start at 6 and all thresholds at 4, so differences between compressors after
    // a correction come from the rules.
    for (const char *compressor : { "CA", "CB", "CC", "CD" }) {
        program.insert(QString("%1_threshold").arg(compressor), 4);
        program.insert(QString("%1_ratio").arg(compressor), 6);
    }
    return program;
}

// DO2 (both codes), VX3 and Brisko share the table.
TEST_F(VxEnvironmentCorrectionTest, SharedRules)
{
    for (int type : { 5, 1000, 6, 7 }) {
        const QMap<QString, int> fitted = fourCompressors();
        // The highest threshold the capping rules leave: 6 drops to 1 for type 7 and to 2 for the
        // others. The case that starts at 1 holds for both caps, because a cap doesn't raise a
        // value.
        const int cap = type == 7 ? 1 : 2;
        // Under code 2, CA_ratio and CD_ratio gain 2 but end no lower than 10: 0 and 8 both give
        // 10, 9 gives 11 and 13 gives 15. CB_ratio is left alone there, yet code 3 sets it to 15
        // and code 4 takes 2 from it. Under code 1 the outer bands fall by different amounts, 4
        // for BEQ1_gain and 6 for BEQ12_gain, so 8 in BEQ12_gain becomes 2.
        expectCases({
            oneValue(type, 1, fitted, "BEQ1_gain", 0, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 4, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 5, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 6, 2),
            oneValue(type, 1, fitted, "BEQ12_gain", 8, 2),
            oneValue(type, 1, fitted, "BEQ3_gain", 8, 8),
            oneValue(type, 1, fitted, "CA_threshold", 6, 6),
            oneValue(type, 2, fitted, "CA_threshold", 6, cap),
            oneValue(type, 2, fitted, "CD_threshold", 1, 1),
            oneValue(type, 2, fitted, "CB_threshold", 6, 6),
            oneValue(type, 2, fitted, "CA_ratio", 0, 10),
            oneValue(type, 2, fitted, "CA_ratio", 8, 10),
            oneValue(type, 2, fitted, "CD_ratio", 9, 11),
            oneValue(type, 2, fitted, "CD_ratio", 12, 14),
            oneValue(type, 2, fitted, "CD_ratio", 13, 15),
            oneValue(type, 2, fitted, "CB_ratio", 3, 3),
            oneValue(type, 3, fitted, "CA_ratio", 2, 15),
            oneValue(type, 3, fitted, "CB_ratio", 15, 15),
            oneValue(type, 3, fitted, "CC_threshold", 6, 6),
            oneValue(type, 3, fitted, "BEQ2_gain", 10, 5),
            oneValue(type, 4, fitted, "CB_ratio", 2, 0),
            oneValue(type, 4, fitted, "CC_ratio", 9, 7),
            oneValue(type, 4, fitted, "CC_threshold", 6, cap),
            oneValue(type, 4, fitted, "CD_ratio", 4, 10),
            oneValue(type, 4, fitted, "BEQ1_gain", 10, 4),
            oneValue(type, 5, fitted, "CA_ratio", 4, 0),
            oneValue(type, 5, fitted, "CD_ratio", 5, 1),
            oneValue(type, 5, fitted, "matrix_gain", 25, 29),
            oneValue(type, 5, fitted, "matrix_gain", 26, 26),
            oneValue(type, 7, fitted, "CC_ratio", 15, 11),
            oneValue(type, 7, fitted, "BEQ1_gain", 7, 1),
            oneValue(type, 7, fitted, "BEQ1_gain", 9, 3),
        });
    }
}

TEST_F(VxEnvironmentCorrectionTest, FamilyDifferences)
{
    const QMap<QString, int> fitted = fourCompressors();
    // Under code 1, type 5 sets expansion to 2, while types 6 and 7 use Noise_Reduction, whose
    // value follows the code: 2 for codes 1 and 2, 3 for code 3, 1 for code 4. Under code 3 the
    // bands split differently: BEQ1_gain loses 6 for type 5 but 5 for type 6, and BEQ12_gain loses
    // 5 for type 6 but 6 for type 7.
    expectCases({
        oneValue(5, 1, fitted, "expansion", 0, 2),
        oneValue(1000, 1, fitted, "Noise_Reduction", 0, 0),
        oneValue(5, 2, fitted, "expansion", 0, 0),
        oneValue(6, 1, fitted, "Noise_Reduction", 0, 2),
        oneValue(6, 2, fitted, "Noise_Reduction", 0, 2),
        oneValue(7, 3, fitted, "Noise_Reduction", 0, 3),
        oneValue(7, 4, fitted, "Noise_Reduction", 1, 1),
        oneValue(6, 1, fitted, "expansion", 0, 0),
        oneValue(5, 3, fitted, "BEQ1_gain", 10, 4),
        oneValue(6, 3, fitted, "BEQ1_gain", 10, 5),
        oneValue(6, 3, fitted, "BEQ12_gain", 10, 5),
        oneValue(7, 3, fitted, "BEQ12_gain", 10, 4),
        oneValue(7, 1, fitted, "BEQ1_gain", 20, 16),
    });
}

// Absent parameters read as -2 and go through their rules; a cap leaves them
// absent.
TEST_F(VxEnvironmentCorrectionTest, AbsentParametersTakeTheRulesResults)
{
    correct(6, 2, {});
    const QMap<QString, int> &program = store.program(corrected);
    EXPECT_EQ(program.value("BEQ9_gain"), 1);
    EXPECT_EQ(program.value("CA_ratio"), 10);
    // Needs contains(), since value() would give 0 for an absent threshold as well as for a stored
    // 0.
    EXPECT_FALSE(program.contains("CA_threshold"));
    correct(5, 5, {});
    // -2 + 4 = 2: an absent gain is treated as an ordinary number.
    EXPECT_EQ(store.program(corrected).value("matrix_gain"), 2);
    EXPECT_EQ(store.program(corrected).value("CB_ratio"), 0);
    // CB_ratio would reach -2 - 4 = -6, so the rule itself must stop at 0; otherwise the store
    // would have logged a clamp.
    EXPECT_TRUE(store.clamps.isEmpty());
}

// Music and nature take the four ratios first.
TEST_F(VxEnvironmentCorrectionTest, NatureOrder)
{
    correct(7, 7, fourCompressors());
    // The whole list is compared, so an extra write fails as well. The ratios go from 6 to 2 and
    // BEQ1_gain from 10 to 4; the thresholds and the other bands aren't written.
    EXPECT_EQ(correctedWrites(),
        QStringList({ "FBC_Enable=1", "CA_ratio=2", "CB_ratio=2", "CC_ratio=2", "CD_ratio=2",
            "BEQ1_gain=4" }));
}

} // namespace
