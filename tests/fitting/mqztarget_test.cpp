#include <QByteArray>
#include <gtest/gtest.h>

#include "fitting/mqztarget.h"

namespace {

constexpr int mqzOffsets[11] = {-20, -16, -6, -3, 1, 0, -1, 0, -2, -17, -32};

MQZAud mqzAudiogram(std::initializer_list<int> thresholds, int level = 100)
{
    MQZAud audiogram{};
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
    MQZTargetRecord target{};
    EXPECT_EQ(computeMqzTarget(&target), 0);
    return target;
}

// tar50 of filled thresholds, as the linear formula gives it.
std::vector<float> linearGains(const std::vector<int> &filled)
{
    const int sum = filled[2] + filled[4] + filled[6];
    std::vector<float> gains;
    for (int i = 0; i < 11; ++i)
        gains.push_back(static_cast<float>(0.05 * sum + 0.31 * filled[i] + mqzOffsets[i]));
    return gains;
}

class MqzTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMqzTargetStateForTest();
    }
};

struct FillCase {
    const char *name;
    MQZAud audiogram;
    std::vector<int> filled;
};

TEST_F(MqzTargetTest, GapsAreFilledByStepsFromTheMeasuredPointBefore)
{
    const int n = -15;
    const FillCase cases[] = {
        {"nothing measured", mqzAudiogram({}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zero is not measured", mqzAudiogram({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one point", mqzAudiogram({n, n, n, n, n, n, 35}), {35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35}},
        {"250 and 1000 Hz", mqzAudiogram({n, 20, n, n, 41}), {20, 20, 27, 34, 41, 41, 41, 41, 41, 41, 41}},
        {"four points", mqzAudiogram({n, 20, n, n, 30, n, 45, n, 60}), {20, 20, 23, 26, 29, 36, 43, 50, 60, 60, 60}},
        {"adjacent points keep their values", mqzAudiogram({n, 20, 0, 30, 31}),
         {20, 20, 25, 30, 31, 31, 31, 31, 31, 31, 31}},
    };
    for (const FillCase &c : cases) {
        const MQZTargetRecord target = mqzCompute(c.audiogram);
        const std::vector<float> expected = linearGains(c.filled);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(target.tar50[i], expected[i]) << c.name << " at " << i;
    }
}

TEST_F(MqzTargetTest, NothingMeasuredGivesTheOffsetsAndNoCompression)
{
    const MQZTargetRecord target = mqzCompute(mqzAudiogram({}));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(target.tar50[i], static_cast<float>(mqzOffsets[i])) << i;
        EXPECT_EQ(target.tar80[i], target.tar50[i]) << i;
    }
    EXPECT_EQ(target.MPO, 115);
    EXPECT_EQ(target.ResGain, 0);
}

TEST_F(MqzTargetTest, FullAudiogramAt1000Hz)
{
    const MQZTargetRecord target = mqzCompute(mqzAudiogram({10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80}));
    EXPECT_EQ(target.tar50[4], 23.5f);
    EXPECT_NEAR(target.tar50[4] - target.tar80[4], 6.90, 0.005);
    EXPECT_NEAR(target.tar80[4], 16.60, 0.005);
}

TEST_F(MqzTargetTest, CompressionAllowanceByThreshold)
{
    const struct {
        int threshold;
        double allowance;
    } cases[] = {{0, 0}, {24, 0}, {25, 1.3516}, {55, 8.4}, {110, 16.0345}, {120, 17.1111}};
    for (const auto &c : cases) {
        const MQZTargetRecord target = mqzCompute(mqzAudiogram({c.threshold}));
        for (int i = 0; i < 11; ++i)
            EXPECT_NEAR(target.tar50[i] - target.tar80[i], c.allowance, 0.005) << c.threshold << " at " << i;
    }
}

TEST_F(MqzTargetTest, MaximumOutputFromTheLevelOrThe1000HzThreshold)
{
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 49)).MPO, 72);
    EXPECT_EQ(mqzCompute(mqzAudiogram({-15, -15, -15, -15, 40}, 30)).MPO, (40 + 115) / 2 + 15);
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 50)).MPO, 65);
    EXPECT_EQ(mqzCompute(mqzAudiogram({}, 130)).MPO, 145);
}

TEST_F(MqzTargetTest, ReserveGainIsTheLastOption)
{
    MQZTargetRecord target{};
    computeMqzTarget(&target);
    EXPECT_EQ(target.ResGain, 0);
    setMqzTargetOption(6);
    setMqzTargetOption(9);
    computeMqzTarget(&target);
    EXPECT_EQ(target.ResGain, 9);
}

TEST_F(MqzTargetTest, ValidationLimitsAndARejectionKeepsThePreviousAudiogram)
{
    const struct {
        MQZAud audiogram;
        int verdict;
    } cases[] = {
        {mqzAudiogram({-20, 120}), 0}, {mqzAudiogram({}, 0), 0},     {mqzAudiogram({}, 130), 0},
        {mqzAudiogram({-21}), 1},      {mqzAudiogram({0, 0, 121}), 1}, {mqzAudiogram({}, -1), 1},
        {mqzAudiogram({}, 131), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(validateTargetAudiogram(&c.audiogram), c.verdict);

    const MQZTargetRecord accepted = mqzCompute(mqzAudiogram({40, 40, 40}));
    const MQZAud rejected = mqzAudiogram({90, 90, 121});
    EXPECT_EQ(validateTargetAudiogram(&rejected), 1);
    MQZTargetRecord after{};
    computeMqzTarget(&after);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&after), sizeof(after)),
              QByteArray(reinterpret_cast<const char *>(&accepted), sizeof(accepted)));
}

} // namespace
