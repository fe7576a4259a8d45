/*
 * Checks how far one shift of a band gain or compression ratio moves a stored value, and where the
 * limits of each family stop it. Each table row holds a member, its arguments, a start value and
 * the expected outcome. The shift helper puts the start value into the store, runs the member
 * through a pointer and leaves the recorded reads and writes for the test to compare. Since the
 * store is shared by the cases of a test, its programs and records have to be cleared before each
 * run.
 */
#include "fitting/bandstepcorrections.h"

#include "tests/fitting/correctionfixture.h"

namespace
{

using Step = void (BandStepCorrections::*)(int, int, int);

// One shift on program 2: the value before (absent: not in the map), the writes
// it makes in order, and the value after.
struct StepCase {
    // The member's name, used only to label a failure; the STEP macro fills it together with the
    // pointer after it.
    const char *member;
    Step step;
    int type;
    int channel;
    int amount;
    QString key;
    int start;
    // The order and the number of writes count, since some members write a value beyond the limit
    // first and then correct it.
    QStringList writes;
    int after;
};

// Marks a row whose key is left out of the map, so -2 cannot serve as a real start value. The
// expected results fit a missing key counting as -2: C1_Ratio raised by 4 ends at 2, and CR2[7]
// raised by 2 ends at 0.
constexpr int absent = -2;

class BandStepCorrectionsTest : public CorrectionTest
{
protected:
    void shift(const StepCase &c)
    {
        store.type = c.type;
        for (int p = 0; p < 5; ++p)
            store.program(p).clear();
        if (c.start != absent)
            store.program(corrected).insert(c.key, c.start);
        // Drops what was recorded so far, so the lists hold only what the step itself does.
        store.forget();
        BandStepCorrections steps(store);
        (steps.*c.step)(c.channel, c.amount, corrected);
    }
};

// Expands to two values, the first two fields of StepCase, so the label and the pointer cannot
// name different members.
#define STEP(member) #member, &BandStepCorrections::member

TEST_F(BandStepCorrectionsTest, ShiftsHoldTheirLimits)
{
    // Most families write once, with the limit already applied: a Cadmo gain of 6 less 4 gives 2,
    // but 3 less 4 gives -1 and is written as 1. The Calder members write the plain result and
    // then, if it is out of range, the limit: -45 less 7 is written as -52 and then as -50. Ratios
    // stop at 0 and 15. Channels count from 1, except for Calder, which counts from 0.
    const QVector<StepCase> cases = {
        { STEP(decreaseBeqGainCadmo), 10, 1, 4, "BEQ1_gain", 3, { "BEQ1_gain=1" }, 1 },
        { STEP(decreaseBeqGainCadmo), 10, 1, 4, "BEQ1_gain", 5, { "BEQ1_gain=1" }, 1 },
        { STEP(decreaseBeqGainCadmo), 10, 1, 4, "BEQ1_gain", 6, { "BEQ1_gain=2" }, 2 },
        { STEP(decreaseBeqGainCadmo), 20, 1, 4, "BEQ1_gain", 0, { "BEQ1_gain=1" }, 1 },
        { STEP(decreaseBeqGainCadmo), 10, 12, 6, "BEQ12_gain", 20, { "BEQ12_gain=14" }, 14 },
        { STEP(decreaseCompRatioCadmo), 10, 2, 4, "C2_Ratio", 4, { "C2_Ratio=0" }, 0 },
        { STEP(decreaseCompRatioCadmo), 10, 2, 4, "C2_Ratio", 9, { "C2_Ratio=5" }, 5 },
        { STEP(increaseCompRatioCadmo), 10, 8, 2, "C8_Ratio", 13, { "C8_Ratio=15" }, 15 },
        { STEP(increaseCompRatioCadmo), 10, 8, 2, "C8_Ratio", 14, { "C8_Ratio=15" }, 15 },
        { STEP(increaseCompRatioCadmo), 10, 8, 2, "C8_Ratio", 12, { "C8_Ratio=14" }, 14 },
        { STEP(decreaseBeqGainVelion8), 23, 9, 2, "BEQ9_gain", absent, { "BEQ9_gain=1" }, 1 },
        { STEP(decreaseCompRatioVelion8), 23, 8, 4, "C8_Ratio", absent, { "C8_Ratio=0" }, 0 },
        { STEP(increaseCompRatioVelion8), 23, 1, 4, "C1_Ratio", absent, { "C1_Ratio=2" }, 2 },
        { STEP(decreaseBeqGainVelion6), 1001, 12, 6, "BEQ12_gain", 7, { "BEQ12_gain=1" }, 1 },
        { STEP(decreaseCompRatioVelion6), 1001, 6, 4, "C6_Ratio", 15, { "C6_Ratio=11" }, 11 },
        { STEP(increaseCompRatioVelion6), 1001, 6, 2, "C6_Ratio", 14, { "C6_Ratio=15" }, 15 },
        { STEP(decreaseBeqGainVelion16), 24, 16, 6, "BEQ_Gain_16", 10, { "BEQ_Gain_16=4" }, 4 },
        { STEP(decreaseCompRatioVelion16), 24, 16, 4, "Comp_Ratio_16", 30, { "Comp_Ratio_16=26" },
            26 },
        { STEP(increaseCompRatioVelion16), 24, 3, 2, "Comp_Ratio_3", 20, { "Comp_Ratio_3=15" },
            15 },
        { STEP(decreaseBeqGainCalder), 100, 4, 7, "BEQ[4]", -45, { "BEQ[4]=-52", "BEQ[4]=-50" },
            -50 },
        { STEP(decreaseBeqGainCalder), 100, 4, 7, "BEQ[4]", -40, { "BEQ[4]=-47" }, -47 },
        { STEP(decreaseBeqGainCalder), 100, 31, 2, "BEQ[31]", -60, { "BEQ[31]=-62", "BEQ[31]=-50" },
            -50 },
        { STEP(decreaseCompRatioCalder), 100, 0, 4, "CR2[0]", 5, { "CR2[0]=1" }, 1 },
        { STEP(decreaseCompRatioCalder), 100, 0, 4, "CR2[0]", 3, { "CR2[0]=-1", "CR2[0]=0" }, 0 },
        { STEP(decreaseCompRatioCalder), 100, 7, 4, "CR2[7]", 8, { "CR2[7]=4" }, 4 },
        { STEP(increaseCompRatioCalder), 100, 7, 2, "CR2[7]", 14, { "CR2[7]=16", "CR2[7]=15" },
            15 },
        { STEP(increaseCompRatioCalder), 100, 7, 2, "CR2[7]", absent, { "CR2[7]=0" }, 0 },
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(QString("%1(%2, %3) from %4")
                         .arg(c.member)
                         .arg(c.channel)
                         .arg(c.amount)
                         .arg(c.start)
                         .toStdString());
        shift(c);
        EXPECT_EQ(correctedWrites(), c.writes);
        // A missing key would also read as 0 here, so for rows that end at 0 it is the list of
        // writes that proves the value was stored.
        EXPECT_EQ(store.program(corrected).value(c.key), c.after);
        EXPECT_TRUE(store.clamps.isEmpty()) << store.clamps.join('\n').toStdString();
    }
}

TEST_F(BandStepCorrectionsTest, NumbersOutsideTheRangeTouchNothing)
{
    // The channels lie just outside what the first table uses: gains end at 12 for Cadmo, ratios
    // at 8 for Cadmo and 6 for Velion6, and Velion16 ends at 16. The key and the expected value
    // play no part in this test.
    const QVector<StepCase> cases = {
        { STEP(decreaseBeqGainCadmo), 10, 0, 4, "", 0, {}, 0 },
        { STEP(decreaseBeqGainCadmo), 10, 13, 4, "", 0, {}, 0 },
        { STEP(decreaseBeqGainCadmo), 10, -1, 4, "", 0, {}, 0 },
        { STEP(decreaseCompRatioCadmo), 10, 9, 4, "", 0, {}, 0 },
        { STEP(increaseCompRatioCadmo), 10, 9, 2, "", 0, {}, 0 },
        { STEP(decreaseCompRatioVelion8), 23, 0, 4, "", 0, {}, 0 },
        { STEP(decreaseCompRatioVelion6), 1001, 7, 4, "", 0, {}, 0 },
        { STEP(increaseCompRatioVelion6), 1001, 7, 2, "", 0, {}, 0 },
        { STEP(decreaseBeqGainVelion16), 24, 0, 4, "", 0, {}, 0 },
        { STEP(decreaseCompRatioVelion16), 24, 17, 4, "", 0, {}, 0 },
        { STEP(increaseCompRatioVelion16), 24, 0, 2, "", 0, {}, 0 },
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(QString("%1(%2)").arg(c.member).arg(c.channel).toStdString());
        shift(c);
        // With no read either, the channel must have been turned down before the store was asked
        // for anything.
        EXPECT_TRUE(store.reads.isEmpty());
        EXPECT_TRUE(store.writes.isEmpty());
    }
}

// The Velion16 ceiling lies below the parameter's range, so a raise lowers a
// high ratio; the Calder family has no catalogue range, so only the member's
// limit holds.
TEST_F(BandStepCorrectionsTest, LimitsAreTheMembersOwn)
{
    // The sum would be 37, but the ceiling of 15 is applied before the single write, so the raise
    // ends 20 below the start.
    shift({ STEP(increaseCompRatioVelion16), 24, 16, 2, "Comp_Ratio_16", 35, { "Comp_Ratio_16=15" },
        15 });
    EXPECT_EQ(store.program(corrected).value("Comp_Ratio_16"), 15);
    // The expected fields stay empty because shift does not look at them; the check follows by
    // hand. 60 plus 7 is stored as 67 first, and the second write brings it down to 15.
    shift({ STEP(increaseCompRatioCalder), 100, 3, 7, "CR2[3]", 60, {}, 0 });
    EXPECT_EQ(correctedWrites(), QStringList({ "CR2[3]=67", "CR2[3]=15" }));
}

} // namespace
