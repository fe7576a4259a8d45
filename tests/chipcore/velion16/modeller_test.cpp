// The sixteen-channel response model.
#include <cmath>

#include "chipcore/velion16/velion16modeller.h"
#include "velion16fixture.h"

namespace
{

// Passed to the model on every call; the output limit in OutputIsLimitedByTheBandsMpo is computed
// from it.
constexpr float saturation = 883883.0f;

// Feeds the model plain maps without a driver, so values are not range-checked and missing names
// count as 0.
class Velion16ModellerTest : public ::testing::Test
{
protected:
    // The active program 0 with the given values; the rest read as 0.
    const float *response(const ParamsMap &program, int level, const ParamsMap &config = {},
        const ParamsMap &status = {})
    {
        // The result of response() points into the model's one array, and the next call overwrites
        // it. Read or copy the points before calling again.
        modeller.setConfigAndParams(config, { { 0, program } });
        modeller.setStatus(status);
        modeller.setInputs(input.data(), receiver.data(), 0, saturation, 24);
        return modeller.getFRArray(level);
    }

    // The map is taken by value and returned, so calls can be nested to fill several families of
    // names in one program.
    static ParamsMap allBands(const std::string &prefix, int32_t value, ParamsMap program = {})
    {
        for (int n = 1; n <= 16; ++n)
            program[prefix + std::to_string(n)] = value;
        return program;
    }

    Velion16Modeller modeller;
    // Zero at every point, so neither array adds to a response until a test changes it.
    FrArray input {};
    FrArray receiver {};
};

TEST_F(Velion16ModellerTest, BelowThresholdsTheResponseFollowsTheGains)
{
    const float *out = response({}, 40);
    EXPECT_EQ(response({}, 40), out) << "one array, overwritten";
    for (int i = 0; i < frPointCount; ++i)
        EXPECT_NEAR(out[i], 40.0f - 40.0f - 7.103f, 0.01f) << "point " << i;

    // Thresholds of 82 dB, ratio 8, 12 dB of preamplification: no band reaches its
    // threshold at 30 dB.
    ParamsMap program = allBands("Comp_Ratio_", 35, allBands("Comp_Threshold_", 31));
    // Matrix_Gain lowers the response: 30 + 12 - 3 - 47.103 gives -8.103 dB below.
    program["Matrix_Gain"] = 3;
    program["Preamp_Gain_1"] = 2;
    program["Preamp_Gain_Digital_1"] = 1;
    FrArray at30;
    const float *out30 = response(program, 30);
    // Copied because the call for 31 dB reuses the array; without the copy both sides of the
    // difference would be the same numbers.
    std::copy(out30, out30 + frPointCount, at30.begin());
    const float *at31 = response(program, 31);
    for (int i = 0; i < frPointCount; ++i) {
        EXPECT_NEAR(at30[i], 30.0f + 6.0f + 6.0f - 3.0f - 40.0f - 7.103f, 0.01f) << "point " << i;
        EXPECT_NEAR(at31[i] - at30[i], 1.0f, 1e-3f) << "point " << i;
    }
}

TEST_F(Velion16ModellerTest, ABandAboveItsThresholdIsCompressed)
{
    // Point 59 follows channel 13 alone: threshold 20 dB, ratio 2.
    ParamsMap program;
    // The stored 20 stands for ratio 2, and the threshold left at 0 stands for 20 dB.
    program["Comp_Ratio_13"] = 20;
    const double bandLevel
        = 20.0 * std::log10(std::pow(10.0, (50 - 74) / 20.0) * 1e6 / 504.7517) + 40 - 20;
    // At ratio 2 half of the excess over the threshold is lost. The band is about 61.9 dB above
    // it, so the point drops by about 31 dB.
    EXPECT_NEAR(response(program, 50)[59], 50.0f - 47.103f - 0.5f * bandLevel, 0.02f);
    EXPECT_NEAR(response(program, 50)[58], 50.0f - 47.103f, 0.02f)
        << "point 58 follows channel 12 alone";
    EXPECT_NEAR(response({}, 50)[59], 50.0f - 47.103f, 0.02f) << "ratio 1 never compresses";
}

TEST_F(Velion16ModellerTest, TheSinglePointBandsOfChannels12And14AreHalved)
{
    // Ratio 2 on channels 12 to 14; points 58, 59 and 60 follow one of them each.
    const ParamsMap program
        = { { "Comp_Ratio_12", 20 }, { "Comp_Ratio_13", 20 }, { "Comp_Ratio_14", 20 } };
    const float *out = response(program, 50);
    // Halving the level takes off 6.02 dB, and at ratio 2 half of that returns as less
    // compression: points 58 and 60 lie 3.01 dB above point 59.
    const double halfOfAHalvedLevel = 20.0 * std::log10(2.0) / 2.0;
    EXPECT_NEAR(out[58] - out[59], halfOfAHalvedLevel, 0.01);
    EXPECT_NEAR(out[60] - out[59], halfOfAHalvedLevel, 0.01);
}

TEST_F(Velion16ModellerTest, VolumeControlGain)
{
    // The reference has the same position with the control disabled, so the differences below are
    // the control's gain alone.
    const float off
        = response({}, 40, { { "VC_Enable", 0 }, { "VC_Mode", 2 } }, { { "VC_Pos", 3 } })[30];
    const struct {
        int32_t mode;
        int32_t stepSize;
        int32_t analogRange;
        // Each gain is for position 3. Step size 1 gives 2 dB a position and step size 5 gives 6
        // dB; in mode 0 the analog range sets it instead, 0.625 dB a position for range 3.
        float gain;
    } cases[] = { { 2, 1, 0, -6.0f }, { 1, 5, 0, -18.0f }, { 0, 0, 3, -1.875f },
        { 0, 0, 0, -4.6875f }, { 0, 0, 9, -0.9375f } };
    for (const auto &c : cases) {
        const ParamsMap config = { { "VC_Enable", 1 }, { "VC_Mode", c.mode },
            { "VC_Step_Size", c.stepSize }, { "VC_Analog_Range", c.analogRange } };
        EXPECT_NEAR(response({}, 40, config, { { "VC_Pos", 3 } })[30] - off, c.gain, 1e-3f)
            << "mode " << c.mode << " range " << c.analogRange;
    }
}

TEST_F(Velion16ModellerTest, DirectionalInputsRiseSixDecibelsAnOctave)
{
    // Twelve points make an octave, and 6.02 dB is a doubling. The rise is checked in two separate
    // octaves so that one steep stretch cannot pass for a slope.
    for (int32_t mux : { 4, 5, 6 }) {
        const float *out = response({ { "Input_Mux", mux } }, 40);
        EXPECT_NEAR(out[12] - out[0], 6.02f, 0.02f) << mux;
        EXPECT_NEAR(out[36] - out[24], 6.02f, 0.02f) << mux;
    }
    const float *plain = response({ { "Input_Mux", 10 } }, 40);
    EXPECT_NEAR(plain[12] - plain[0], 0.0f, 1e-3f);
}

TEST_F(Velion16ModellerTest, OutputIsLimitedByTheBandsMpo)
{
    // High band gains at 110 dB drive every point into the limiter, so the result no longer
    // depends on the gains.
    const ParamsMap loud = allBands("BEQ_Gain_", 20);
    const float *limited = response(allBands("MPO_Threshold_", 1, loud), 110);
    // 118.928 - 111.103 is about 7.8 dB, the limit for threshold value 1. Value 0 lies 1 dB
    // higher, so larger values limit lower.
    const double limit = 20.0 * std::log10(saturation) - 111.103;
    for (int i = 0; i < frPointCount; ++i)
        EXPECT_NEAR(limited[i], limit, 0.01) << "point " << i;
    const float *higher = response(allBands("MPO_Threshold_", 0, loud), 110);
    EXPECT_NEAR(higher[20], limit + 1.0, 0.01);
    // response() hands the array over on every call, so the change takes effect in the next one.
    receiver[20] = 5.0f;
    EXPECT_NEAR(response(allBands("MPO_Threshold_", 1, loud), 110)[20], limit + 5.0, 0.01)
        << "the receiver response adds to the limit";
}

} // namespace
