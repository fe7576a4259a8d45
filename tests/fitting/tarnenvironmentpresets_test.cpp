/*
 * Pins what environment correction does to types 18, 9 and 16. A table case starts from the
 * twoRatios program, gives one parameter a start value, applies one environment code and compares
 * the value that parameter ends at, together with the range clamps the store reports. The other
 * tests call correct(), which corrects a given program once, and then read the shared store.
 * Further corrections in the same test build on what the store already holds.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class TarnEnvironmentPresetsTest : public CorrectionTest
{
};

QMap<QString, int> twoRatios()
{
    QMap<QString, int> program = { { "FBC_Enable", 0 }, { "threshold", 3 }, { "CRL", 3 },
        { "CRH", 3 }, { "High_Cut", 1 }, { "matrix_gain", 20 } };
    for (int band = 1; band <= 12; ++band)
        program.insert(QString("BEQ%1_gain").arg(band), 10);
    return program;
}

// Logged when a rule writes 7 to CRH, as 5 + 2 does under code 3; the store then keeps 6.
QString crhClamp()
{
    return "ampParamValidate(CRH) value = 7; range 0 to 6";
}

// Halcyra, Tarn and TarnNR run one table.
TEST_F(TarnEnvironmentPresetsTest, SharedTable)
{
    for (int type : { 18, 9, 16 }) {
        const QMap<QString, int> fitted = twoRatios();
        // Arguments run type, code, program, parameter, start, result. BEQ1_gain loses 4 under
        // code 1 and 6 under code 7 but stops at 1, so under code 1 both 4 and 5 end at 1 while 6
        // ends at 2. Under code 3, CRH goes to 4 from 0 and 3 alike, gains 2 from 4 and 5, and
        // stays at 6. Code 4 takes 2 from CRH at 3 and above yet lifts 2 to 4. matrix_gain gains 4
        // from 25 but is left alone at 26.
        expectCases({
            oneValue(type, 1, fitted, "BEQ1_gain", 0, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 4, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 5, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 6, 2),
            oneValue(type, 1, fitted, "BEQ1_gain", 15, 11),
            oneValue(type, 1, fitted, "BEQ3_gain", 15, 15),
            oneValue(type, 1, fitted, "High_Cut", 0, 1),
            oneValue(type, 1, fitted, "High_Cut", 2, 3),
            oneValue(type, 1, fitted, "High_Cut", 6, 3),
            oneValue(type, 1, fitted, "CRL", 5, 6),
            oneValue(type, 1, fitted, "CRL", 6, 6),
            oneValue(type, 1, fitted, "threshold", 0, 1),
            oneValue(type, 2, fitted, "threshold", 5, 1),
            oneValue(type, 2, fitted, "BEQ3_gain", 15, 13),
            oneValue(type, 2, fitted, "CRH", 0, 0),
            oneValue(type, 3, fitted, "CRH", 0, 4),
            oneValue(type, 3, fitted, "CRH", 3, 4),
            oneValue(type, 3, fitted, "CRH", 4, 6),
            oneValue(type, 3, fitted, "CRH", 5, 6, { crhClamp() }),
            oneValue(type, 3, fitted, "CRH", 6, 6),
            oneValue(type, 3, fitted, "threshold", 0, 0),
            oneValue(type, 3, fitted, "threshold", 1, 1),
            oneValue(type, 3, fitted, "threshold", 4, 1),
            oneValue(type, 3, fitted, "CRL", 0, 6),
            oneValue(type, 3, fitted, "High_Cut", 0, 0),
            oneValue(type, 4, fitted, "CRH", 2, 4),
            oneValue(type, 4, fitted, "CRH", 3, 1),
            oneValue(type, 4, fitted, "CRH", 4, 2),
            oneValue(type, 4, fitted, "CRH", 6, 4),
            oneValue(type, 5, fitted, "CRL", 2, 0),
            oneValue(type, 5, fitted, "CRL", 3, 1),
            oneValue(type, 5, fitted, "matrix_gain", 0, 4),
            oneValue(type, 5, fitted, "matrix_gain", 25, 29),
            oneValue(type, 5, fitted, "matrix_gain", 26, 26),
            oneValue(type, 7, fitted, "BEQ1_gain", 7, 1),
            oneValue(type, 7, fitted, "BEQ1_gain", 8, 2),
            oneValue(type, 7, fitted, "CRH", 6, 4),
        });
    }
}

TEST_F(TarnEnvironmentPresetsTest, OnlyTarnFamiliesSwitchFeedbackOn)
{
    for (int type : { 18, 9, 16 }) {
        correct(type, 5, twoRatios());
        // twoRatios starts FBC_Enable at 0, so a 1 can only come from the correction; type 18
        // keeps the 0.
        EXPECT_EQ(store.program(corrected).value("FBC_Enable"), type == 18 ? 0 : 1) << type;
    }
}

// Absent parameters read as -2: the additions write -1, which the store raises
// to 0; a cap writes nothing.
TEST_F(TarnEnvironmentPresetsTest, AbsentParametersTakeTheRulesResults)
{
    correct(9, 1, {});
    // -2 + 1 gives the -1 in both messages, and the comparison also fixes their order.
    EXPECT_EQ(store.clamps,
        QStringList({ "ampParamValidate(CRL) value = -1; range 0 to 6",
            "ampParamValidate(High_Cut) value = -1; range 0 to 6" }));
    // value() returns 0 for a missing key too, so the clamp list above is what proves that CRL was
    // written.
    EXPECT_EQ(store.program(corrected).value("CRL"), 0);
    EXPECT_EQ(store.program(corrected).value("threshold"), 1);
    correct(9, 3, {});
    // The first correction left threshold at 1, so its absence here also depends on correct()
    // replacing the earlier program.
    EXPECT_FALSE(store.program(corrected).contains("threshold"));
    EXPECT_EQ(store.program(corrected).value("CRH"), 4);
    EXPECT_EQ(store.program(corrected).value("BEQ2_gain"), 1);
}

TEST_F(TarnEnvironmentPresetsTest, RepeatedCorrectionsAddUp)
{
    QMap<QString, int> program = twoRatios();
    program.insert("BEQ1_gain", 15);
    correct(16, 1, program);
    // Each pass takes 4: 15 becomes 11 in correct() and 7 here. The EnvironmentCorrection object
    // is new each time, so the running value lives in the store.
    EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(corrected, 1);
    EXPECT_EQ(store.program(corrected).value("BEQ1_gain"), 7);
    EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(corrected, 1);
    // 7 drops to 3, and 3 - 4 would fall to -1, so the floor of 1 decides the last pass.
    EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(corrected, 1);
    EXPECT_EQ(store.program(corrected).value("BEQ1_gain"), 1);
}

} // namespace
