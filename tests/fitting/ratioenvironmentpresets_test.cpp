/*
 * Checks how the environment presets numbered 1 to 5 and 7 correct an already fitted program in
 * three families that name their ratios differently. A table row puts one input value into a base
 * program and gives the value expected after the correction, with the clamp record where the store
 * has to cut the result back to its range. Rules common to the families run as one table over all
 * three types, while threshold and upper-ratio rules have rows per family. The last test starts
 * from an empty program instead.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class RatioEnvironmentPresetsTest : public CorrectionTest
{
};

constexpr int varnellEG = 19;
constexpr int halcyra450 = 8;
constexpr int velion4 = 21;

// The order matters: the tests address a ratio by position, r[0] to r[3], whatever the family
// calls it. Any type other than the first two gets the Velion names.
QStringList ratioNames(int type)
{
    if (type == varnellEG)
        return { "CR1", "CR2", "CR3", "CR4" };
    if (type == halcyra450)
        return { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" };
    return { "C1_ratio", "C2_ratio", "C3_ratio", "C4_ratio" };
}

// Ratios start at 3 and bands at 10, and a row then replaces one key, so the result depends on
// that key alone as long as the rule reads no other.
QMap<QString, int> fourRatios(int type)
{
    QMap<QString, int> program
        = { { "FBC_Enable", 0 }, { "threshold", 3 }, { "High_Cut", 1 }, { "matrix_gain", 20 } };
    for (int band = 1; band <= 12; ++band)
        program.insert(QString("BEQ%1_gain").arg(band), 10);
    for (const QString &name : ratioNames(type))
        program.insert(name, 3);
    return program;
}

// The value is fixed at 7 because the clamped rows all raise a ratio of 5 by two, one above the
// top of the range.
QString clampOf(const QString &name)
{
    return QString("ampParamValidate(%1) value = 7; range 0 to 6").arg(name);
}

// The rules every family shares, on its own ratio names.
TEST_F(RatioEnvironmentPresetsTest, SharedRules)
{
    // Preset 1 takes 4 off band 1 but stops at 1 (15 gives 11, 5 gives 1), and preset 7 takes off
    // 6 with the same floor (8 gives 2). The first ratio rises by two, so 5 becomes 7 and is
    // clamped, while 6 stays as it is. Matrix gain rises by 4 up to 25 (25 gives 29), but 26 is
    // left alone.
    for (int type : { varnellEG, halcyra450, velion4 }) {
        const QMap<QString, int> fitted = fourRatios(type);
        const QStringList r = ratioNames(type);
        expectCases({
            oneValue(type, 1, fitted, "BEQ1_gain", 0, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 4, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 5, 1),
            oneValue(type, 1, fitted, "BEQ1_gain", 6, 2),
            oneValue(type, 1, fitted, "BEQ1_gain", 15, 11),
            oneValue(type, 1, fitted, r[0], 4, 6),
            oneValue(type, 1, fitted, r[0], 5, 6, { clampOf(r[0]) }),
            oneValue(type, 1, fitted, r[0], 6, 6),
            oneValue(type, 1, fitted, r[1], 5, 6),
            oneValue(type, 1, fitted, r[2], 5, 5),
            oneValue(type, 1, fitted, "High_Cut", 0, 1),
            oneValue(type, 1, fitted, "High_Cut", 2, 3),
            oneValue(type, 1, fitted, "High_Cut", 3, 3),
            oneValue(type, 1, fitted, "High_Cut", 6, 3),
            oneValue(type, 2, fitted, r[1], 3, 4),
            oneValue(type, 2, fitted, r[1], 4, 4),
            oneValue(type, 2, fitted, r[0], 5, 6),
            oneValue(type, 3, fitted, r[0], 0, 6),
            oneValue(type, 3, fitted, r[1], 6, 5),
            oneValue(type, 4, fitted, r[0], 2, 6),
            oneValue(type, 4, fitted, "BEQ3_gain", 10, 7),
            oneValue(type, 5, fitted, r[3], 2, 0),
            oneValue(type, 5, fitted, r[2], 3, 1),
            oneValue(type, 5, fitted, r[0], 6, 4),
            oneValue(type, 5, fitted, "matrix_gain", 0, 4),
            oneValue(type, 5, fitted, "matrix_gain", 25, 29),
            oneValue(type, 5, fitted, "matrix_gain", 26, 26),
            oneValue(type, 7, fitted, r[1], 1, 0),
            oneValue(type, 7, fitted, r[3], 5, 3),
            oneValue(type, 7, fitted, "BEQ1_gain", 7, 1),
            oneValue(type, 7, fitted, "BEQ1_gain", 8, 2),
        });
    }
}

TEST_F(RatioEnvironmentPresetsTest, ThresholdRules)
{
    // Some presets set the threshold and others only cap it. Preset 1 turns Velion4's 0 into 2, a
    // set value; preset 2 leaves Halcyra450's 0 but lowers its 4 to 1, a cap.
    expectCases({
        oneValue(varnellEG, 1, fourRatios(varnellEG), "threshold", 0, 1),
        oneValue(halcyra450, 1, fourRatios(halcyra450), "threshold", 5, 1),
        oneValue(velion4, 1, fourRatios(velion4), "threshold", 0, 2),
        oneValue(velion4, 1, fourRatios(velion4), "threshold", 1, 2),
        oneValue(varnellEG, 2, fourRatios(varnellEG), "threshold", 0, 1),
        oneValue(halcyra450, 2, fourRatios(halcyra450), "threshold", 0, 0),
        oneValue(halcyra450, 2, fourRatios(halcyra450), "threshold", 4, 1),
        oneValue(velion4, 2, fourRatios(velion4), "threshold", 2, 2),
        oneValue(velion4, 2, fourRatios(velion4), "threshold", 5, 2),
        oneValue(varnellEG, 3, fourRatios(varnellEG), "threshold", 4, 1),
        oneValue(varnellEG, 3, fourRatios(varnellEG), "threshold", 0, 0),
        oneValue(velion4, 3, fourRatios(velion4), "threshold", 5, 2),
        oneValue(velion4, 4, fourRatios(velion4), "threshold", 1, 1),
    });
}

TEST_F(RatioEnvironmentPresetsTest, HighRatiosInHighAndCarNoise)
{
    const QMap<QString, int> v = fourRatios(varnellEG);
    const QMap<QString, int> h = fourRatios(halcyra450);
    const QMap<QString, int> f = fourRatios(velion4);
    QVector<PresetCase> cases;
    // Presets 3 and 4 agree on these rows: CR4 gains two up to 3 and then is held at 5 or 6, while
    // the third ratio moves for VarnellEG only.
    for (int code : { 3, 4 }) {
        cases << oneValue(varnellEG, code, v, "CR3", 0, 1)
              << oneValue(varnellEG, code, v, "CR3", 5, 6)
              << oneValue(varnellEG, code, v, "CR3", 6, 6)
              << oneValue(varnellEG, code, v, "CR4", 2, 4)
              << oneValue(varnellEG, code, v, "CR4", 3, 5)
              << oneValue(varnellEG, code, v, "CR4", 4, 5)
              << oneValue(varnellEG, code, v, "CR4", 5, 6)
              << oneValue(varnellEG, code, v, "CR4", 6, 6)
              << oneValue(halcyra450, code, h, "CC_ratio", 5, 5)
              << oneValue(velion4, code, f, "C3_ratio", 1, 1);
    }
    // The two presets part here. Halcyra450's 4 goes up to 6 under preset 3 but down to 2 under
    // preset 4. The turning point of preset 4 also differs by family: 3 becomes 4 for Halcyra450
    // and 1 for Velion4.
    cases << oneValue(halcyra450, 3, h, "CD_ratio", 3, 4)
          << oneValue(halcyra450, 3, h, "CD_ratio", 4, 6)
          << oneValue(halcyra450, 3, h, "CD_ratio", 5, 6, { clampOf("CD_ratio") })
          << oneValue(halcyra450, 3, h, "CD_ratio", 6, 6)
          << oneValue(velion4, 3, f, "C4_ratio", 0, 4)
          << oneValue(velion4, 3, f, "C4_ratio", 5, 6, { clampOf("C4_ratio") })
          << oneValue(halcyra450, 4, h, "CD_ratio", 3, 4)
          << oneValue(halcyra450, 4, h, "CD_ratio", 4, 2)
          << oneValue(halcyra450, 4, h, "CD_ratio", 5, 3)
          << oneValue(halcyra450, 4, h, "CD_ratio", 6, 4)
          << oneValue(velion4, 4, f, "C4_ratio", 2, 4) << oneValue(velion4, 4, f, "C4_ratio", 3, 1)
          << oneValue(velion4, 4, f, "C4_ratio", 4, 2) << oneValue(velion4, 4, f, "C4_ratio", 6, 4);
    expectCases(cases);
}

// Absent parameters read as -2: the raises by one write -1, which the store
// raises to 0; the raise by two writes 0.
TEST_F(RatioEnvironmentPresetsTest, AbsentParametersTakeTheRulesResults)
{
    correct(varnellEG, 3, {});
    EXPECT_EQ(store.clamps, QStringList({ "ampParamValidate(CR3) value = -1; range 0 to 6" }));
    // The fourth ratio has a lower bound of 4 here, so the absent value ends at 4 without a clamp.
    EXPECT_EQ(store.program(corrected).value("CR4"), 4);
    // A cap writes nothing when the value is already below it, so the absent key is not created.
    EXPECT_FALSE(store.program(corrected).contains("threshold"));
    correct(velion4, 1, {});
    EXPECT_EQ(store.program(corrected).value("C1_ratio"), 0);
    EXPECT_EQ(store.clamps,
        QStringList({ "ampParamValidate(C2_ratio) value = -1; range 0 to 6",
            "ampParamValidate(High_Cut) value = -1; range 0 to 6" }));
}

} // namespace
