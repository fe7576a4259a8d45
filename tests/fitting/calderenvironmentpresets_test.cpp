/*
 * Checks the correction for amplifier type 100 by its end values and by the order of its writes.
 * Each case changes one value of a shared fitted program, runs one environment code through the
 * fixture and compares that value afterwards. End values can't show a step that overshoots and is
 * then pulled back, so the second test reads the recorded writes instead.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class CalderEnvironmentPresetsTest : public CorrectionTest
{
};

// The number the fixture puts into the store's type, which selects this family's recipe.
constexpr int calder = 100;

QString band(int index)
{
    return QString("BEQ[%1]").arg(index);
}

QString ratio(int index)
{
    return QString("CR2[%1]").arg(index);
}

// A fitted Calder program: no catalogue range applies to any of it.
QMap<QString, int> calderProgram()
{
    // Map keys are case sensitive, and this family spells its feedback switch FBC_ENABLED where
    // the others use FBC_Enable.
    QMap<QString, int> program = { { "FBC_ENABLED", 0 }, { "ENR_Enable", 0 }, { "ENR_Config", 2 } };
    for (int index = 0; index < 32; ++index)
        program.insert(band(index), -20);
    // Channels count from 0 here, so the last one is CR2[7]; the channel families count from 1.
    for (int index = 0; index < 8; ++index) {
        program.insert(QString("CT2[%1]").arg(index), 5);
        program.insert(ratio(index), 6);
    }
    return program;
}

TEST_F(CalderEnvironmentPresetsTest, IndexedBandsAndChannels)
{
    const QMap<QString, int> fitted = calderProgram();
    // Code 7 shows step and limit together: -40 goes down 6 to -46, -44 lands exactly on -50, and
    // -45 would reach -51 but ends at -50. Cases with equal numbers, such as band 6 in code 1, pin
    // down where a recipe stops.
    expectCases({
        oneValue(calder, 1, fitted, band(0), -48, -50),
        oneValue(calder, 1, fitted, band(3), -20, -22),
        oneValue(calder, 1, fitted, band(6), -20, -20),
        oneValue(calder, 1, fitted, band(18), -20, -22),
        oneValue(calder, 1, fitted, band(19), -20, -20),
        oneValue(calder, 1, fitted, band(26), -20, -24),
        oneValue(calder, 1, fitted, band(27), -20, -20),
        oneValue(calder, 1, fitted, band(30), -20, -26),
        oneValue(calder, 1, fitted, band(31), -20, -20),
        oneValue(calder, 1, fitted, "ENR_Config", 0, 1),
        oneValue(calder, 2, fitted, ratio(0), 14, 15),
        oneValue(calder, 2, fitted, ratio(1), 5, 10),
        oneValue(calder, 2, fitted, ratio(2), 5, 5),
        oneValue(calder, 2, fitted, band(5), -20, -22),
        oneValue(calder, 2, fitted, "CT2[6]", 5, 2),
        oneValue(calder, 2, fitted, "CT2[2]", 5, 5),
        oneValue(calder, 2, fitted, "ENR_Config", 0, 2),
        oneValue(calder, 3, fitted, band(0), -20, -27),
        oneValue(calder, 3, fitted, ratio(1), 0, 15),
        oneValue(calder, 3, fitted, ratio(7), 14, 15),
        oneValue(calder, 3, fitted, ratio(3), 7, 9),
        oneValue(calder, 3, fitted, ratio(4), 5, 10),
        oneValue(calder, 3, fitted, "ENR_Enable", 0, 1),
        oneValue(calder, 3, fitted, "ENR_Config", 0, 3),
        oneValue(calder, 4, fitted, ratio(1), 0, 13),
        oneValue(calder, 4, fitted, ratio(5), 1, 0),
        oneValue(calder, 4, fitted, ratio(6), 3, 10),
        oneValue(calder, 4, fitted, "CT2[2]", 5, 2),
        oneValue(calder, 4, fitted, "ENR_Enable", 0, 0),
        oneValue(calder, 4, fitted, "ENR_Config", 0, 0),
        oneValue(calder, 5, fitted, ratio(0), 8, 4),
        oneValue(calder, 5, fitted, ratio(3), 9, 5),
        oneValue(calder, 5, fitted, ratio(7), 0, 0),
        oneValue(calder, 5, fitted, band(0), -20, -20),
        oneValue(calder, 7, fitted, band(0), -45, -50),
        oneValue(calder, 7, fitted, band(0), -44, -50),
        oneValue(calder, 7, fitted, band(0), -40, -46),
        oneValue(calder, 7, fitted, ratio(4), 3, 0),
    });
}

// A step beyond its limit writes twice; noise reduction is configured under
// the program's own key.
TEST_F(CalderEnvironmentPresetsTest, LimitedStepsWriteTwice)
{
    QMap<QString, int> program = calderProgram();
    program.insert(band(0), -48);
    correct(calder, 1, program);
    // The brackets are escaped because a plain [0] in a pattern is a character class and would
    // match BEQ0 instead.
    EXPECT_EQ(correctedWrites().filter(QRegularExpression("^BEQ\\[0\\]")),
        QStringList({ "BEQ[0]=-52", "BEQ[0]=-50" }));
    EXPECT_FALSE(store.program(corrected).contains("ENR_config"));
    EXPECT_EQ(correctedWrites().first(), "FBC_ENABLED=1");

    // Lowering 0 by 4 writes -4 first, and the lower limit then writes 0.
    program.insert(ratio(0), 0);
    correct(calder, 5, program);
    EXPECT_EQ(correctedWrites().filter(QRegularExpression("^CR2\\[0\\]")),
        QStringList({ "CR2[0]=-4", "CR2[0]=0" }));
}

} // namespace
