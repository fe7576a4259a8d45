/*
 * Pins environment correction for type 2, where the low cut is an order and a corner that are
 * corrected together. The main table therefore starts from whole programs and lists several
 * expected values per case, plus the clamps the store reports. The later tests remove the order to
 * see which steps still work, and run codes from -1 to 9 to see which parameters get written.
 */
#include "tests/fitting/correctionfixture.h"

namespace
{

class Vo1EnvironmentCorrectionTest : public CorrectionTest
{
};

constexpr int vo1 = 2;

// A fitted VO1 program with the low cut, high cut and compression given.
QMap<QString, int> vo1Program(
    int order, int corner, int highCut = 3, int lcRatio = 2, int hcRatio = 2, int crossover = 2)
{
    return { { "hp_filter_order", order }, { "hp_filter_corner", corner },
        { "lp_filter_corner", highCut }, { "LC_threshold", 1 }, { "LC_ratio", lcRatio },
        { "HC_ratio", hcRatio }, { "channel_crossover", crossover } };
}

TEST_F(Vo1EnvironmentCorrectionTest, EnvironmentsShapeFiltersAndCompression)
{
    // Order and corner can't be predicted separately. Under code 2, order 1 with corner 3 keeps
    // its order and moves the corner to 6, while order 1 with corner 4 becomes order 2 with corner
    // 5.
    const QString order = "hp_filter_order";
    const QString corner = "hp_filter_corner";
    // Under code 1 the high cut goes from 0 to 2 and from 5 to 6, and stays at 6. Code 5 takes 2
    // and stops at 0: 6 becomes 4 and 1 becomes 0.
    const QString highCut = "lp_filter_corner";
    // Fields run type, code, start program, expected values, clamp messages. The clamp list
    // separates two ways of ending at 6: under code 2, LC_ratio 5 gains 2 and the store cuts 7
    // back with a message, while LC_ratio 6 stays put without one. For codes 5 and 7 the rows fit
    // one pattern for both ratios: one lower, at most 3 and at least 0, so HC_ratio 5 becomes 3
    // and 1 becomes 0. channel_crossover jumps under code 3 (0 to 6) and code 4 (5 to 0).
    expectCases({
        { vo1, 1, vo1Program(0, 0, 0, 2),
            { { order, 1 }, { corner, 2 }, { "LC_threshold", 3 }, { "LC_ratio", 3 },
                { highCut, 2 } },
            {} },
        { vo1, 1, vo1Program(1, 5, 5), { { order, 2 }, { corner, 5 }, { highCut, 6 } }, {} },
        { vo1, 1, vo1Program(1, 2, 6), { { order, 1 }, { corner, 4 }, { highCut, 6 } }, {} },
        { vo1, 1, vo1Program(2, 3), { { order, 2 }, { corner, 4 } }, {} },
        { vo1, 1, vo1Program(3, 6), { { order, 3 }, { corner, 6 } },
            { "ampParamValidate(hp_filter_corner) value = 7; range 0 to 6" } },
        { vo1, 1, vo1Program(1, 1, 3, 6), { { "LC_ratio", 6 } },
            { "ampParamValidate(LC_ratio) value = 7; range 0 to 6" } },
        { vo1, 2, vo1Program(1, 4, 3, 5, 2, 6),
            { { order, 2 }, { corner, 5 }, { "LC_ratio", 6 }, { "channel_crossover", 6 },
                { "LC_threshold", 3 } },
            { "ampParamValidate(LC_ratio) value = 7; range 0 to 6" } },
        { vo1, 2, vo1Program(1, 3, 3, 6, 2, 5),
            { { order, 1 }, { corner, 6 }, { "LC_ratio", 6 }, { "channel_crossover", 6 } }, {} },
        { vo1, 2, vo1Program(0, 3), { { order, 1 }, { corner, 5 } }, {} },
        { vo1, 2, vo1Program(2, 5), { { order, 3 }, { corner, 5 } }, {} },
        { vo1, 2, vo1Program(2, 2, 3, 4, 2, 1),
            { { order, 2 }, { corner, 4 }, { "LC_ratio", 6 }, { "channel_crossover", 2 } }, {} },
        { vo1, 3, vo1Program(3, 5, 3, 4, 2, 0),
            { { order, 3 }, { corner, 6 }, { "LC_ratio", 6 }, { "channel_crossover", 6 } }, {} },
        { vo1, 3, vo1Program(2, 0, 3, 5),
            { { order, 3 }, { corner, 5 }, { "LC_ratio", 5 }, { "LC_threshold", 3 } }, {} },
        { vo1, 3, vo1Program(3, 2), { { order, 3 }, { corner, 4 } }, {} },
        { vo1, 4, vo1Program(2, 6, 3, 3, 2, 5),
            { { order, 3 }, { corner, 2 }, { "channel_crossover", 0 }, { "LC_ratio", 4 } }, {} },
        { vo1, 4, vo1Program(3, 3, 3, 5),
            { { order, 3 }, { corner, 5 }, { "LC_ratio", 6 }, { "LC_threshold", 1 } }, {} },
        { vo1, 4, vo1Program(3, 4, 3, 6), { { corner, 6 }, { "LC_ratio", 6 } },
            { "ampParamValidate(LC_ratio) value = 7; range 0 to 6" } },
        { vo1, 5, vo1Program(1, 2, 1, 2, 5),
            { { order, 1 }, { corner, 2 }, { highCut, 0 }, { "HC_ratio", 3 }, { "LC_ratio", 1 } },
            {} },
        { vo1, 5, vo1Program(1, 5, 6, 0, 0),
            { { corner, 3 }, { highCut, 4 }, { "HC_ratio", 0 }, { "LC_ratio", 0 } }, {} },
        { vo1, 5, vo1Program(3, 5, 3, 3, 1),
            { { order, 1 }, { corner, 5 }, { highCut, 1 }, { "HC_ratio", 0 }, { "LC_ratio", 2 } },
            {} },
        { vo1, 7, vo1Program(3, 4), { { order, 1 }, { corner, 6 } }, {} },
        { vo1, 7, vo1Program(0, 0, 2, 6, 4),
            { { order, 1 }, { corner, 2 }, { highCut, 0 }, { "HC_ratio", 3 }, { "LC_ratio", 3 } },
            {} },
    });
}

// An absent slope (read as -2) leaves the first two low-cut steps without
// effect; the corner limit still reads the corner.
TEST_F(Vo1EnvironmentCorrectionTest, AnAbsentSlopeStopsTheLowCutSteps)
{
    QMap<QString, int> program = vo1Program(0, 2);
    // The 0 passed above is discarded here; the key has to be missing for the slope to read as -2.
    program.remove("hp_filter_order");
    correct(vo1, 1, program);
    EXPECT_FALSE(store.program(corrected).contains("hp_filter_order"));
    // With order 1, the table above moves this same corner from 2 to 4 under code 1.
    EXPECT_EQ(store.program(corrected).value("hp_filter_corner"), 2);
}

// Church, AutoFit, None and codes outside 1 to 7 read and write nothing; each
// parameter is written only by the environments that name it.
TEST_F(Vo1EnvironmentCorrectionTest, EachParameterBelongsToItsEnvironments)
{
    const QMap<QString, QVector<int>> writers = { { "LC_threshold", { 1, 2, 3 } },
        { "HC_ratio", { 5, 7 } }, { "channel_crossover", { 2, 3, 4 } } };
    for (int code = -1; code <= 9; ++code) {
        // The empty-log checks rely on correct() starting with fresh logs: code 6 runs right after
        // code 5, which does write.
        correct(vo1, code, vo1Program(1, 2));
        if (code == 0 || code == 6 || code < 0 || code > 7) {
            EXPECT_TRUE(store.reads.isEmpty()) << code;
            EXPECT_TRUE(store.writes.isEmpty()) << code;
        }
        const QString writes = store.writes.join(' ');
        // Comparing two booleans catches both a missing write and an unwanted one. The "=" ties
        // the match to a whole parameter name followed by its value.
        for (auto writer = writers.cbegin(); writer != writers.cend(); ++writer)
            EXPECT_EQ(writes.contains(writer.key() + "="), writer.value().contains(code))
                << writer.key().toStdString() << " code " << code;
    }
}

} // namespace
