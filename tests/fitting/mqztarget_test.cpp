#include <QByteArray>
#include <gtest/gtest.h>

#include "fitting/mqztarget.h"

namespace
{

MQZAud mqzAudiogram(std::initializer_list<int> thresholds, int level = 100)
{
    MQZAud audiogram {};
    int i = 0;
    for (int value : thresholds)
        audiogram.element[i++] = static_cast<int16_t>(value);
    for (; i < 11; ++i)
        audiogram.element[i] = -15;
    audiogram.element[11] = static_cast<int16_t>(level);
    return audiogram;
}

MQZTargetRecord mqzCompute(const MQZAud &audiogram)
{
    EXPECT_EQ(validateTargetAudiogram(&audiogram), 0);
    MQZTargetRecord target {};
    EXPECT_EQ(computeMqzTarget(audiogram, 0, &target), 0);
    return target;
}

QByteArray bytesOf(const MQZTargetRecord &target)
{
    return QByteArray(reinterpret_cast<const char *>(&target), sizeof(target));
}

class MqzTargetTest : public ::testing::Test
{
};

// What the method gives for no measured point at all, from 125 Hz up.
constexpr float unmeasuredGains[11] = { -20, -16, -6, -3, 1, 0, -1, 0, -2, -17, -32 };

// A gap is filled as if the filled values had been measured there: the targets
// of the audiogram with gaps are those of the audiogram measured everywhere at
// the filled values.
TEST_F(MqzTargetTest, GapsAreFilledByStepsFromTheMeasuredPointBefore)
{
    const int n = -15;
    const struct {
        const char *name;
        MQZAud audiogram;
        std::initializer_list<int> filled;
    } cases[] = {
        { "one point", mqzAudiogram({ n, n, n, n, n, n, 35 }),
            { 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35 } },
        { "250 and 1000 Hz", mqzAudiogram({ n, 20, n, n, 41 }),
            { 20, 20, 27, 34, 41, 41, 41, 41, 41, 41, 41 } },
        { "four points", mqzAudiogram({ n, 20, n, n, 30, n, 45, n, 60 }),
            { 20, 20, 23, 26, 29, 36, 43, 50, 60, 60, 60 } },
        { "adjacent points keep their values", mqzAudiogram({ n, 20, 0, 30, 31 }),
            { 20, 20, 25, 30, 31, 31, 31, 31, 31, 31, 31 } },
    };
    for (const auto &c : cases) {
        const MQZTargetRecord gapped = mqzCompute(c.audiogram);
        const MQZTargetRecord measured = mqzCompute(mqzAudiogram(c.filled));
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(gapped.tar50[i], measured.tar50[i]) << c.name << " at " << i;
            EXPECT_EQ(gapped.tar80[i], measured.tar80[i]) << c.name << " at " << i;
        }
    }
}

TEST_F(MqzTargetTest, NothingMeasuredGivesTheOffsetsAndNoCompression)
{
    for (const MQZAud &audiogram :
        { mqzAudiogram({}), mqzAudiogram({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) }) {
        const MQZTargetRecord target = mqzCompute(audiogram);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(target.tar50[i], unmeasuredGains[i]) << i;
            EXPECT_EQ(target.tar80[i], target.tar50[i]) << i;
        }
        EXPECT_EQ(target.MPO, 115);
        EXPECT_EQ(target.ResGain, 0);
    }
}

// A decibel of threshold is 0.31 dB of gain at its own frequency; at 500, 1000
// and 2000 Hz it adds 0.05 dB more there and at every other frequency.
TEST_F(MqzTargetTest, ThresholdStepsRaiseTheLinearGain)
{
    const std::initializer_list<int> thresholds = { 10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80 };
    const MQZTargetRecord base = mqzCompute(mqzAudiogram(thresholds));
    const struct {
        int index;
        bool inTheSum;
    } cases[] = { { 0, false }, { 3, false }, { 9, false }, { 2, true }, { 4, true }, { 6, true } };
    for (const auto &c : cases) {
        MQZAud raised = mqzAudiogram(thresholds);
        raised.element[c.index] = static_cast<int16_t>(raised.element[c.index] + 10);
        const MQZTargetRecord target = mqzCompute(raised);
        for (int i = 0; i < 11; ++i) {
            const double expected = (i == c.index ? 3.1 : 0.0) + (c.inTheSum ? 0.5 : 0.0);
            EXPECT_NEAR(target.tar50[i] - base.tar50[i], expected, 1e-4)
                << "raised at " << c.index << ", at " << i;
        }
    }
}

// Worked out by hand: 500, 1000 and 2000 Hz sum to 140 dB HL, 7 dB of gain
// everywhere; 125 Hz adds 0.31 x 10 - 20, 8000 Hz 0.31 x 80 - 32.
TEST_F(MqzTargetTest, FullAudiogramAtTheEnds)
{
    const MQZTargetRecord target
        = mqzCompute(mqzAudiogram({ 10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80 }));
    EXPECT_NEAR(target.tar50[0], -9.9, 1e-4);
    EXPECT_NEAR(target.tar50[10], -0.2, 1e-4);
    EXPECT_EQ(target.tar80[0], target.tar50[0]) << "10 dB HL: no allowance";
}

TEST_F(MqzTargetTest, FullAudiogramAt1000Hz)
{
    const MQZTargetRecord target
        = mqzCompute(mqzAudiogram({ 10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80 }));
    EXPECT_EQ(target.tar50[4], 23.5f);
    EXPECT_NEAR(target.tar50[4] - target.tar80[4], 6.90, 0.005);
    EXPECT_NEAR(target.tar80[4], 16.60, 0.005);
}

TEST_F(MqzTargetTest, CompressionAllowanceByThreshold)
{
    const struct {
        int threshold;
        double allowance;
    } cases[]
        = { { 0, 0 }, { 24, 0 }, { 25, 1.3516 }, { 55, 8.4 }, { 110, 16.0345 }, { 120, 17.1111 } };
    for (const auto &c : cases) {
        const MQZTargetRecord target = mqzCompute(mqzAudiogram({ c.threshold }));
        for (int i = 0; i < 11; ++i)
            EXPECT_NEAR(target.tar50[i] - target.tar80[i], c.allowance, 0.005)
                << c.threshold << " at " << i;
    }
}

// The allowance of each threshold row to the last bit: the two ratios, their mean
// and the allowance are each held in single precision as they are formed, and
// nothing between them is.
TEST_F(MqzTargetTest, CompressionAllowanceToTheLastBit)
{
    constexpr float allowances[20] = { 1.35164857f, 3.20338988f, 4.06849337f, 5.43749952f,
        6.47368383f, 6.90184069f, 8.39999962f, 9.05999947f, 9.06000042f, 9.2926836f, 9.85714245f,
        10.4285717f, 10.363636f, 10.7657166f, 10.9999981f, 10.9384594f, 11.3547192f, 16.034483f,
        12.9415236f, 17.1111107f };
    for (int row = 5; row < 25; ++row) {
        const MQZTargetRecord target = mqzCompute(mqzAudiogram({ row * 5 }));
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(target.tar80[i], target.tar50[i] - allowances[row - 5])
                << row * 5 << " dB HL at " << i;
    }
}

TEST_F(MqzTargetTest, MaximumOutputFromTheLevelOrThe1000HzThreshold)
{
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 49)).MPO, 72);
    EXPECT_EQ(mqzCompute(mqzAudiogram({ -15, -15, -15, -15, 40 }, 30)).MPO, (40 + 115) / 2 + 15);
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 50)).MPO, 65);
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 130)).MPO, 145);
}

TEST_F(MqzTargetTest, ReserveGainIsTheOneGiven)
{
    const MQZAud audiogram = mqzAudiogram({ 40, 40, 40 });
    MQZTargetRecord target {};
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(computeMqzTarget(audiogram, 9, &target));
    EXPECT_EQ(target.ResGain, 9);
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(computeMqzTarget(audiogram, 0, &target));
    EXPECT_EQ(target.ResGain, 0);
}

TEST_F(MqzTargetTest, ValidationLimitsAndNoEarlierAudiogramEntersAComputation)
{
    const struct {
        MQZAud audiogram;
        int verdict;
    } cases[] = {
        { mqzAudiogram({ -20, 120 }), 0 },
        { mqzAudiogram({}, 0), 0 },
        { mqzAudiogram({}, 130), 0 },
        { mqzAudiogram({ -21 }), 1 },
        { mqzAudiogram({ 0, 0, 121 }), 1 },
        { mqzAudiogram({}, -1), 1 },
        { mqzAudiogram({}, 131), 1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(validateTargetAudiogram(&c.audiogram), c.verdict);

    const MQZAud first = mqzAudiogram({ 40, 40, 40 });
    const MQZAud second = mqzAudiogram({ 90, 90, 100 }, 60);
    const MQZTargetRecord alone = mqzCompute(second);
    mqzCompute(first);
    const MQZAud rejected = mqzAudiogram({ 90, 90, 121 });
    EXPECT_EQ(validateTargetAudiogram(&rejected), 1);
    EXPECT_EQ(bytesOf(mqzCompute(second)), bytesOf(alone));
    EXPECT_NE(bytesOf(mqzCompute(first)), bytesOf(alone));
}

} // namespace
