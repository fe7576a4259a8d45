/*
 * Checks the corrections made to a program after fitting: raising the matrix gain to the model's
 * ceiling while moving half of the difference into the bands, and rolling off the lowest and
 * highest frequencies. The store stands for the device. A test fills a program with values, runs
 * one correction and then looks at the values, the recorded writes and the log. The device type
 * decides which parameter names are used and whether there is anything to adjust.
 */
#include "fitting/postfitcorrections.h"

#include "tests/fitting/correctionfixture.h"

namespace
{

// The two ceilings differ so that a test can tell which one was used. They are stored as text, so
// the correction has to read them as numbers.
class PostFitCorrectionsTest : public CorrectionTest
{
protected:
    void SetUp() override
    {
        CorrectionTest::SetUp();
        store.ceilings.insert(store.familyAndName, "16");
        store.telecoilCeilings.insert(store.familyAndName, "20");
    }

    // Program 2 of a family with twelve numbered bands at the given gain.
    void numberedBands(int type, int gain, int matrixGain)
    {
        store.type = type;
        for (int band = 1; band <= 12; ++band)
            store.program(corrected).insert(QString("BEQ%1_gain").arg(band), gain);
        store.program(corrected).insert("matrix_gain", matrixGain);
    }

    QStringList ampRecords() { return takeRecords("leftUi--GenericAmp.log"); }
};

TEST_F(PostFitCorrectionsTest, MatrixGainMovesToTheCeilingAndHalfIntoTheBands)
{
    // The ceiling is 16, so the offset is 6 and each band rises by 3, from 5 to 8.
    numberedBands(10, 5, 10);
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    EXPECT_EQ(store.program(corrected).value("matrix_gain"), 16);
    for (int band = 1; band <= 12; ++band)
        EXPECT_EQ(store.program(corrected).value(QString("BEQ%1_gain").arg(band)), 8) << band;
    EXPECT_EQ(ampRecords(),
        QStringList({ "correctZiderAziMatrixGain(2): ceiling: 16, Matrix Gain: 10, offset: 6",
            "adjustAllBeqs(): program 2: 6dB offset equals BEQ adjustment of 3" }));
}

TEST_F(PostFitCorrectionsTest, AnOddOffsetOfOneRewritesTheBandsUnchanged)
{
    numberedBands(23, 5, 15);
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    // An offset of 1 halves to 0 in integer division. The twelve bands are still written with
    // their old value, and the matrix gain follows as the thirteenth and last write.
    EXPECT_EQ(store.writes.size(), 13);
    EXPECT_EQ(store.writes.first(), "2:BEQ1_gain=5");
    EXPECT_EQ(store.writes.last(), "2:matrix_gain=16");
}

TEST_F(PostFitCorrectionsTest, AtOrAboveTheCeilingOnlyTheRecord)
{
    for (int gain : { 16, 30 }) {
        numberedBands(10, 5, gain);
        // Clears what was recorded before, so the check below sees the writes of this correction
        // alone.
        store.forget();
        PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
        EXPECT_TRUE(store.writes.isEmpty());
    }
    // One record per gain: the correction logs its figures but does not go on to adjustAllBeqs.
    EXPECT_EQ(ampRecords().size(), 2);
}

TEST_F(PostFitCorrectionsTest, ATelecoilProgramTakesTheTelecoilCeiling)
{
    numberedBands(10, 5, 10);
    // The ceiling is now 20. The offset is 10, so a band goes from 5 to 10.
    store.telecoilPrograms.insert(corrected);
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    EXPECT_EQ(store.program(corrected).value("matrix_gain"), 20);
    EXPECT_EQ(store.program(corrected).value("BEQ7_gain"), 10);
}

// Without a ceiling (no element, or a text that is no number) the ceiling is 0.
TEST_F(PostFitCorrectionsTest, AModelWithoutACeilingKeepsItsGain)
{
    // A matrix gain of 0 already equals the fallback ceiling, so there is no offset to share out.
    numberedBands(10, 5, 0);
    store.ceilings.insert(store.familyAndName, "high");
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    store.ceilings.clear();
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    EXPECT_TRUE(store.writes.isEmpty());
}

TEST_F(PostFitCorrectionsTest, BandSetsOfTheFamilies)
{
    store.type = 2;
    // Half of 6 is 3. This band would reach 8 and is held at its maximum of 6, with a clamp
    // record, while the other goes from 1 to 4.
    store.program(corrected).insert("EQ1000_gain", 5);
    store.program(corrected).insert("EQ6500_gain", 1);
    PostFitCorrections(store).adjustAllBeqs(corrected, 6);
    EXPECT_EQ(store.program(corrected).value("EQ1000_gain"), 6);
    EXPECT_EQ(store.program(corrected).value("EQ6500_gain"), 4);
    EXPECT_EQ(store.clamps.first(), "ampParamValidate(EQ1000_gain) value = 8; range 0 to 6");
    // This family has ten bands, and the adjustment writes them all, including those the program
    // had no value for.
    EXPECT_EQ(store.writes.size(), 10);

    store.type = 24;
    store.forget();
    PostFitCorrections(store).adjustAllBeqs(corrected, -3);
    // One write for each of the sixteen bands.
    EXPECT_EQ(store.writes.size(), 16);
    EXPECT_EQ(store.writes.last(), "2:BEQ_Gain_16=-3");

    // No bands are adjusted for this type, yet the record with the halved offset is still written.
    store.type = 100;
    store.forget();
    PostFitCorrections(store).adjustAllBeqs(corrected, 4);
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(
        ampRecords().last(), "adjustAllBeqs(): program 2: 4dB offset equals BEQ adjustment of 2");
}

TEST_F(PostFitCorrectionsTest, Velion16UsesItsOwnMatrixGainKey)
{
    store.type = 24;
    // The key differs from the other families by its capitals. The offset is 4, so band 1 goes
    // from 4 to 6, and no key in the other spelling may appear.
    store.program(corrected).insert("Matrix_Gain", 12);
    store.program(corrected).insert("BEQ_Gain_1", 4);
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    EXPECT_EQ(store.program(corrected).value("Matrix_Gain"), 16);
    EXPECT_EQ(store.program(corrected).value("BEQ_Gain_1"), 6);
    EXPECT_FALSE(store.program(corrected).contains("matrix_gain"));
}

// Calder's programs have no matrix gain: none is given, and the bands stay.
TEST_F(PostFitCorrectionsTest, AProgramWithoutAMatrixGainKeepsItsBands)
{
    store.type = 100;
    store.program(corrected).insert("BEQ[0]", -20);
    PostFitCorrections(store).correctZiderAziMatrixGain(corrected);
    EXPECT_TRUE(store.writes.isEmpty());
    // A look at the keys, not just the values, shows that no matrix gain was added.
    EXPECT_EQ(store.program(corrected).keys(), QStringList { "BEQ[0]" });
}

// One family with its program before and after a roll-off. The expected map names the parameters
// to check, so a value it leaves out is not compared.
struct RollOffCase {
    int type;
    QMap<QString, int> start;
    QMap<QString, int> expected;
};

TEST_F(PostFitCorrectionsTest, LowFrequencyRollOff)
{
    // In the families with numbered bands, band 1 goes to 0 and band 2 may reach band 3 less 5,
    // but not less than 0: 12 gives 7, and 4 gives 0. Other families use a filter corner or a low
    // cut instead, and type 100 is left alone.
    const QVector<RollOffCase> cases = {
        { 10, { { "BEQ1_gain", 9 }, { "BEQ3_gain", 4 } },
            { { "BEQ1_gain", 0 }, { "BEQ2_gain", 0 }, { "BEQ3_gain", 4 } } },
        { 1001, { { "BEQ3_gain", 12 } }, { { "BEQ1_gain", 0 }, { "BEQ2_gain", 7 } } },
        { 24, { { "BEQ_Gain_3", 12 } }, { { "BEQ_Gain_1", 0 }, { "BEQ_Gain_2", 7 } } },
        { 2, { { "hp_filter_corner", 5 } },
            { { "hp_filter_corner", 2 }, { "hp_filter_order", 1 } } },
        { 8, {}, { { "Low_Cut", 2 } } },
        { 21, {}, { { "Low_Cut", 2 } } },
        { 100, { { "BEQ[0]", 3 } }, { { "BEQ[0]", 3 } } },
    };
    for (const RollOffCase &c : cases) {
        SCOPED_TRACE(c.type);
        store.type = c.type;
        // Replaces the whole program, so nothing from the previous case remains.
        store.program(corrected) = c.start;
        store.forget();
        PostFitCorrections(store).rollOffLowFrequencies(corrected);
        // The fallback of -99 tells a missing parameter from an expected 0, which a plain lookup
        // in the map would give for both.
        for (auto entry = c.expected.cbegin(); entry != c.expected.cend(); ++entry)
            EXPECT_EQ(store.program(corrected).value(entry.key(), -99), entry.value())
                << entry.key().toStdString();
        if (c.type == 100) {
            EXPECT_TRUE(store.writes.isEmpty());
        }
    }
    EXPECT_TRUE(ampRecords().isEmpty());
}

TEST_F(PostFitCorrectionsTest, HighFrequencyRollOff)
{
    const QMap<QString, int> top
        = { { "BEQ9_gain", 10 }, { "BEQ10_gain", 12 }, { "BEQ11_gain", 9 }, { "BEQ12_gain", 8 } };
    // The band below the top three sets their limits: the same value, then 3 less, then 7 less,
    // and not below 0. From 10 this gives 10, 7 and 3. Bands already under their limit keep their
    // value. Type 2 has two bands to limit and also raises its filter corner to at least 1.
    const QVector<RollOffCase> cases = {
        { 10, top, { { "BEQ10_gain", 10 }, { "BEQ11_gain", 7 }, { "BEQ12_gain", 3 } } },
        { 16, { { "BEQ9_gain", 2 }, { "BEQ10_gain", 1 }, { "BEQ11_gain", 0 }, { "BEQ12_gain", 5 } },
            { { "BEQ10_gain", 1 }, { "BEQ11_gain", 0 }, { "BEQ12_gain", 0 } } },
        { 23,
            { { "BEQ9_gain", 12 }, { "BEQ10_gain", 3 }, { "BEQ11_gain", 2 }, { "BEQ12_gain", 1 } },
            { { "BEQ10_gain", 3 }, { "BEQ11_gain", 2 }, { "BEQ12_gain", 1 } } },
        { 24,
            { { "BEQ_Gain_13", 10 }, { "BEQ_Gain_14", 12 }, { "BEQ_Gain_15", 9 },
                { "BEQ_Gain_16", 8 } },
            { { "BEQ_Gain_14", 10 }, { "BEQ_Gain_15", 7 }, { "BEQ_Gain_16", 3 } } },
        { 2,
            { { "EQ4000_gain", 4 }, { "EQ5000_gain", 6 }, { "EQ6500_gain", 5 },
                { "lp_filter_corner", 0 } },
            { { "EQ5000_gain", 4 }, { "EQ6500_gain", 3 }, { "lp_filter_corner", 1 } } },
        { 2,
            { { "EQ4000_gain", 0 }, { "EQ5000_gain", 2 }, { "EQ6500_gain", 3 },
                { "lp_filter_corner", 3 } },
            { { "EQ5000_gain", 0 }, { "EQ6500_gain", 0 }, { "lp_filter_corner", 3 } } },
        { 8, top, top },
        { 100, top, top },
    };
    for (const RollOffCase &c : cases) {
        SCOPED_TRACE(c.type);
        store.type = c.type;
        store.program(corrected) = c.start;
        store.forget();
        PostFitCorrections(store).rollOffHighFrequencies(corrected);
        for (auto entry = c.expected.cbegin(); entry != c.expected.cend(); ++entry)
            EXPECT_EQ(store.program(corrected).value(entry.key()), entry.value())
                << entry.key().toStdString();
        // The type 23 case keeps its values but still counts as written. Only the two types
        // without a roll-off write nothing.
        EXPECT_EQ(store.writes.isEmpty(), c.type == 8 || c.type == 100);
    }
    const QStringList records = ampRecords();
    // The record is made for each case, even where nothing is written.
    EXPECT_EQ(records.size(), cases.size());
    EXPECT_EQ(records.count("rollOffHighFrequencies(): program 2"), cases.size());
}

TEST_F(PostFitCorrectionsTest, Model146OfManufacturer39RollsOffFurther)
{
    store.type = 10;
    store.program(corrected)
        = { { "BEQ9_gain", 10 }, { "BEQ10_gain", 12 }, { "BEQ11_gain", 9 }, { "BEQ12_gain", 8 } };
    store.manufacturer = 39;
    store.model = 146;
    PostFitCorrections(store).rollOffHighFrequencies(corrected);
    // For this pairing band 12 drops to 0, where the usual limit would leave 3.
    EXPECT_EQ(store.program(corrected).value("BEQ12_gain"), 0);
    // The first roll-off changed the band, so it is set back before the neighbouring model is
    // tried.
    store.program(corrected).insert("BEQ12_gain", 8);
    store.model = 145;
    PostFitCorrections(store).rollOffHighFrequencies(corrected);
    EXPECT_EQ(store.program(corrected).value("BEQ12_gain"), 3);
}

} // namespace
