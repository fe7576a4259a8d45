#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chipcore/varnelleg/varnellegmodeller.h"

namespace
{

constexpr float micLevel = -60.0f;
constexpr float saturation = 883883.0f;

// A flat program: bands at 0 dB, no compression, no limit below the receiver
// saturation, a 200 Hz low cut, matrix attenuation 47 dB so that nothing limits.
ParamsMap flatProgram()
{
    ParamsMap p;
    for (int n = 1; n <= 12; ++n)
        p["BEQ" + std::to_string(n) + "_gain"] = 15;
    for (const char *key : { "CR1", "CR2", "CR3", "CR4", "threshold", "Low_Cut", "High_Cut",
             "MPO_level", "input_mux", "preamp_gain0", "preamp_gain1" })
        p[key] = 0;
    p["matrix_gain"] = 47;
    return p;
}

class VarnellEGModellerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mic.fill(micLevel);
        for (int i = 0; i < frPointCount; ++i)
            rec[i] = 100.0f + 2.0f * (i % 3);
        for (int p = 0; p < 10; ++p)
            programs[p] = flatProgram();
        config["VC_MAP"] = 0;
    }

    const float *run(int16_t level, int16_t platform = 19, int16_t active = 0)
    {
        model.setConfigAndParams(config, programs);
        model.setInputs(mic.data(), rec.data(), active, saturation, platform);
        return model.getFRArray(level);
    }

    // The unsmoothed output where one band of gain bandDb alone shapes the curve,
    // with no compression and no limit.
    float linearOutput(int point, int16_t level, float bandDb, float cornerHz = 200) const
    {
        const double w = Modeller::frequencies()[point] * 6.28318;
        const double wc = 2 * cornerHz * 3.14159;
        const double lowCut = w * w / std::sqrt(w * w * w * w + wc * wc * wc * wc);
        const double drive = std::pow(10.0, (micLevel - 74 + level) / 20.0) * 1e6 * lowCut;
        return static_cast<float>(
            20 * std::log10(drive) - 47 + 58 + bandDb - 20 * std::log10(32000.0) + rec[point] - 21);
    }

    FrArray mic {};
    FrArray rec {};
    ParamsMap config;
    ProgramsMap programs;
    VarnellEGModeller model;
};

TEST_F(VarnellEGModellerTest, LinearResponseIsSmoothedFromTheLowEnd)
{
    const float *out = run(50);
    // Points 12 to 19 take band 2 alone; each point is smoothed with the point
    // below as already smoothed and the raw point above.
    float previous = out[12];
    for (int i = 13; i <= 18; ++i) {
        const double sum
            = previous * 1.0561 + linearOutput(i, 50, 0) + linearOutput(i + 1, 50, 0) * 0.9439;
        EXPECT_NEAR(out[i], sum / 3, 2e-3) << i;
        previous = out[i];
    }
    // The end points are not smoothed.
    EXPECT_NEAR(out[64], linearOutput(64, 50, 0), 1e-3);

    programs[0]["Low_Cut"] = 4;
    EXPECT_NEAR(run(50)[64], linearOutput(64, 50, 0, 1500), 1e-3);
    // Code 7 comes only from an instrument image and acts as the last corner.
    programs[0]["Low_Cut"] = 7;
    EXPECT_NEAR(run(50)[64], linearOutput(64, 50, 0, 3000), 1e-3);
    EXPECT_EQ(run(50), out);
}

// Point 0 is never smoothed: it blends band 1, which sits 12 dB down, 2 dB lower
// again, with band 2 13 dB lower.
TEST_F(VarnellEGModellerTest, LowestPointBlendsTheTwoLowBands)
{
    const double blended
        = 20 * std::log10(std::pow(10.0, (-12 - 2) / 20.0) + std::pow(10.0, -13 / 20.0));
    EXPECT_NEAR(run(50)[0], linearOutput(0, 50, static_cast<float>(blended)), 1e-3);
    programs[0]["BEQ1_gain"] = 10; // 10 dB down
    const double lowered
        = 20 * std::log10(std::pow(10.0, (-22 - 2) / 20.0) + std::pow(10.0, -13 / 20.0));
    EXPECT_NEAR(run(50)[0], linearOutput(0, 50, static_cast<float>(lowered)), 1e-3);
}

TEST_F(VarnellEGModellerTest, HighCutRowsLowerTheTopBandOnly)
{
    struct Case {
        int32_t row;
        float band12;
    };
    // Row 7 can only come from an instrument image and acts as row 6.
    const Case cases[] = { { 0, 0 }, { 1, -4.1f }, { 2, -10.5f }, { 3, -14.5f }, { 4, -18.5f },
        { 5, -22.5f }, { 6, -26.5f }, { 7, -26.5f } };
    const float open0 = run(50)[0];
    const float open64 = run(50)[64];
    for (const Case &c : cases) {
        programs[0]["High_Cut"] = c.row;
        const float *out = run(50);
        EXPECT_NEAR(out[64] - open64, c.band12, 1e-3) << c.row;
        EXPECT_NEAR(out[0], open0, 1e-4) << c.row;
    }
}

TEST_F(VarnellEGModellerTest, CompressionFollowsTheRatioAboveThreshold)
{
    struct Case {
        int32_t code;
        double ratio;
    };
    const Case cases[] = { { 0, 1.0 }, { 1, 1.14 }, { 2, 1.33 }, { 3, 1.6 }, { 4, 2.0 },
        { 5, 2.65 }, { 6, 4.0 }, { 7, 4.0 } };
    for (const Case &c : cases) {
        programs[0]["CR4"] = c.code;
        const double growth = run(90)[64] - run(80)[64];
        EXPECT_NEAR(growth, 10 / c.ratio, 2e-3) << c.code;
    }
}

TEST_F(VarnellEGModellerTest, Platform258OffsetsTheChannelThresholds)
{
    for (const char *key : { "CR1", "CR4" })
        programs[0][key] = 6; // ratio 4: each dB above threshold takes 0.75 dB away
    const float *plain = run(85);
    const float low = plain[0];
    const float high = plain[64];
    const float *offset = run(85, 258);
    EXPECT_NEAR(offset[0] - low, 2 * 0.75, 2e-3); // threshold + 2
    EXPECT_NEAR(offset[64] - high, -13 * 0.75, 2e-3); // threshold - 13
}

TEST_F(VarnellEGModellerTest, VolumeControlGain)
{
    struct Case {
        int32_t vcMap;
        int32_t mode;
        int32_t stepSize;
        int32_t numSteps;
        int32_t position;
        float gain;
        int32_t positionAfter;
    };
    const Case cases[] = {
        { 1, 0, 2, 0, 8, -7.5f, 8 },
        { 1, 0, 7, 0, 4, -1.25f, 4 },
        { 1, 1, 3, 1, 2, -8, 2 },
        { 1, 1, 0, 9, 30, -30, 30 },
        { 1, 1, 5, 4, 25, -150, 25 },
        { 1, 1, 1, 0, 6, 0, 0 }, // beyond the largest position: back to 0
        { 0, 0, 2, 0, 8, 0, 8 },
        { 2, 0, 2, 0, 8, 0, 8 },
    };
    const float quiet = run(50)[64];
    for (const Case &c : cases) {
        config = { { "VC_MAP", c.vcMap }, { "VC_Mode", c.mode }, { "VC_Stepsize", c.stepSize },
            { "VC_NumSteps", c.numSteps }, { "VC_pos", c.position } };
        EXPECT_NEAR(run(50)[64] - quiet, c.gain, 1e-3)
            << c.mode << "/" << c.stepSize << "/" << c.position;
        EXPECT_EQ(model.getConfig().at("VC_pos"), c.positionAfter);
    }
}

TEST_F(VarnellEGModellerTest, OutputLimitStepsDownByFourDecibels)
{
    const double saturationDb = 20 * std::log10(saturation / 32000.0);
    programs[0]["matrix_gain"] = 0;
    for (int32_t code = 0; code <= 7; ++code) {
        programs[0]["MPO_level"] = code;
        const int step = code < 7 ? code : 6;
        EXPECT_NEAR(run(110)[64], saturationDb - 4 * step + rec[64] - 21, 1e-3) << code;
    }
}

TEST_F(VarnellEGModellerTest, InputSelectorChoosesThePreamplifier)
{
    programs[0]["preamp_gain0"] = 2; // 15 dB
    programs[0]["preamp_gain1"] = 5; // 24 dB
    struct Case {
        int32_t selector;
        float gain;
    };
    // A selector above 5 keeps the gain of the evaluation before.
    const Case cases[]
        = { { 0, 15 }, { 2, 24 }, { 6, 24 }, { 5, 15 }, { 7, 15 }, { 3, 24 }, { 1, 15 } };
    for (const Case &c : cases) {
        programs[0]["input_mux"] = c.selector;
        EXPECT_NEAR(run(50)[64], linearOutput(64, 50, c.gain), 1e-3) << c.selector;
    }
}

TEST_F(VarnellEGModellerTest, AutoFitWorksOnProgramZeroAndKeepsTheActiveProgram)
{
    programs[3]["BEQ5_gain"] = 2;
    EG_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 25;
        t.sng80[k] = 15;
    }
    t.MPO = 110;
    run(50, 19, 3);
    model.setTarget(t);
    model.autoFit(19, 1);

    EXPECT_EQ(model.activeProgram(), 3);
    const ProgramsMap fitted = model.getParams();
    for (int p = 1; p < 10; ++p)
        EXPECT_EQ(fitted.at(p), programs[p]) << p;
    EXPECT_EQ(fitted.at(0).at("Low_Cut"), 2);
    EXPECT_EQ(fitted.at(0).at("CR1"), 3); // 30 / 20 = 1.5
    EXPECT_EQ(model.getConfig().at("VC_MAP"), 0);
    EXPECT_EQ(model.getConfig().at("VC_pos"), 0);
}

} // namespace
