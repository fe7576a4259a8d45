#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "drivers/varnelleg/varnellegdefaults.h"
#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace
{

using varnelleg::EarState;

constexpr int lastPoint = 64;

void resetEars()
{
    for (EarState &e : varnelleg::state().ears)
        e = EarState();
    varnelleg::state().currentChannel = 0;
}

// Ear 0 with flat microphone and receiver, no band cut, no compression at low
// levels, no volume control: the output follows the input after the low cut.
class VarnellEGModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetEars();
        varnelleg::setDefaultImages();
        const std::array<float, 65> flat {};
        varnelleg::setMicResponse(0, flat.data());
        varnelleg::setRecResponse(0, flat.data());
        EG_Params &p = ear().params;
        for (int f = 0; f < varnelleg::paramFieldCount; ++f)
            (p.*varnelleg::paramFields[f])[0] = 0;
        p.input_mux[0] = 1;
        p.threshold[0] = 6;
        for (int k = 0; k < 12; ++k)
            (p.*varnelleg::paramFields[varnelleg::firstBandField + k])[0] = 15;
    }

    EarState &ear() { return varnelleg::state().ears[0]; }
    float top(int16_t level) { return varnelleg::responseModel(level, 0)[lastPoint]; }
};

// The last point is not smoothed: 20 log10(y / 32000) + 58 - 21 with y the drive
// after the second-order low cut at 200 Hz.
TEST_F(VarnellEGModelTest, FlatSettingsGiveTheLowCutDriveAtTheTop)
{
    const double pi = 3.14159;
    const double f = 198.425 * std::pow(2.0, 64 / 12.0);
    const double w = 2 * pi * f;
    const double wc = 2 * pi * 200;
    const double x = std::pow(10.0, -74 / 20.0) * 1e6;
    const double y = w * w * x / std::sqrt(std::pow(w, 4) + std::pow(wc, 4));
    EXPECT_NEAR(top(0), 20 * std::log10(y / 32000) + 58 - 21, 0.01);
}

TEST_F(VarnellEGModelTest, VolumeControlOffsets)
{
    const float base = top(0);
    EG_Config &c = ear().config;
    struct Case {
        int16_t mode, stepsize, numSteps, pos;
        float offset;
        int16_t posAfter;
    };
    const Case cases[] = {
        { 1, 2, 0, 4, -12.0f, 4 }, // 3 dB steps, five positions
        { 1, 2, 0, 6, 0.0f, 0 }, // beyond the highest position: reset
        { 1, 1, 1, 5, -10.0f, 5 }, // the fit's reserve of 10 dB
        { 1, -1, 1, 5, -5.0f, 5 }, // a step size beyond the table: 1 dB
        { 0, 0, 0, 10, -15.625f, 10 },
        { 0, 3, 0, 8, -5.0f, 8 },
        { 0, 9, 0, 8, -2.5f, 8 },
        // Every step of the fixed mode: 1.5625, 1.25, 0.9375, 0.625, then 0.3125.
        { 0, 1, 0, 8, -10.0f, 8 },
        { 0, 2, 0, 8, -7.5f, 8 },
        { 0, 4, 0, 8, -2.5f, 8 },
        // Every highest position: 5, 10, 15, 20 and 25 by VC_NumSteps, else 30.
        { 1, 0, 1, 10, -10.0f, 10 },
        { 1, 0, 1, 11, 0.0f, 0 },
        { 1, 0, 2, 15, -15.0f, 15 },
        { 1, 0, 2, 16, 0.0f, 0 },
        { 1, 0, 3, 20, -20.0f, 20 },
        { 1, 0, 3, 21, 0.0f, 0 },
        { 1, 0, 4, 25, -25.0f, 25 },
        { 1, 0, 4, 26, 0.0f, 0 },
        { 1, 0, 5, 30, -30.0f, 30 },
        { 1, 0, 5, 31, 0.0f, 0 },
        // Step sizes 1 to 6 dB by VC_Stepsize 0 to 5.
        { 1, 5, 1, 2, -12.0f, 2 },
        { 1, 6, 1, 2, -2.0f, 2 },
    };
    for (const Case &k : cases) {
        c.VC_MAP = 1;
        c.VC_Mode = k.mode;
        c.VC_Stepsize = k.stepsize;
        c.VC_NumSteps = k.numSteps;
        c.VC_pos = k.pos;
        EXPECT_NEAR(top(0) - base, k.offset, 1e-3) << k.mode << " " << k.stepsize << " " << k.pos;
        EXPECT_EQ(c.VC_pos, k.posAfter);
    }
    c.VC_MAP = 2;
    c.VC_pos = 40;
    EXPECT_NEAR(top(0), base, 1e-4) << "only VC_MAP 1 maps the control";
    EXPECT_EQ(c.VC_pos, 40);
}

// Algorithm 1.2 compresses channel 4 from 13 dB below the common knee.
TEST_F(VarnellEGModelTest, AlgorithmOneTwoSpreadsTheKnees)
{
    EG_Params &p = ear().params;
    p.threshold[0] = 0;
    p.matrix_gain[0] = 40; // keeps the output below the limiter
    int16_t level = 0;
    for (int16_t l = 0; l <= 100; ++l) {
        p.CR4[0] = 0;
        const float open = top(l);
        p.CR4[0] = 6;
        if (std::fabs(top(l) - open) > 1e-4f)
            break;
        level = l;
    }
    ASSERT_GT(level, 0);
    ASSERT_LT(level, 100);
    p.CR4[0] = 6;
    const float common = top(level);
    ear().mda.AlgVer_Major = 1;
    ear().mda.AlgVer_Minor = 2;
    EXPECT_LT(top(level) - common, -9.0f) << "about 13 dB over the knee at 4:1";
    ear().mda.AlgVer_Minor = 3;
    EXPECT_FLOAT_EQ(top(level), common);
}

// Algorithm 1.2 moves the knee of each channel by its own offset: 2, -2, -8
// and -13 dB, so each channel starts compressing that much later or earlier.
TEST_F(VarnellEGModelTest, AlgorithmOneTwoMovesEachKneeByItsOffset)
{
    EG_Params &p = ear().params;
    p.threshold[0] = 0;
    p.matrix_gain[0] = 40; // keeps the output below the limiter
    const varnelleg::ParamField ratios[]
        = { &EG_Params::CR1, &EG_Params::CR2, &EG_Params::CR3, &EG_Params::CR4 };
    // The highest input level at which the channel's ratio changes no point.
    const auto linearUpTo = [&](int c) {
        int16_t level = -1;
        for (int16_t l = 0; l <= 120; ++l) {
            (p.*ratios[c])[0] = 0;
            const drivercommon::FrResponse open = varnelleg::responseModel(l, 0);
            (p.*ratios[c])[0] = 6;
            const drivercommon::FrResponse compressed = varnelleg::responseModel(l, 0);
            (p.*ratios[c])[0] = 0;
            for (int k = 0; k <= lastPoint; ++k) {
                if (std::fabs(compressed[k] - open[k]) > 1e-4f)
                    return level;
            }
            level = l;
        }
        return level;
    };
    const int offsets[4] = { 2, -2, -8, -13 };
    for (int c = 0; c < 4; ++c) {
        ear().mda.AlgVer_Major = 0;
        ear().mda.AlgVer_Minor = 0;
        const int16_t common = linearUpTo(c);
        ASSERT_GE(common + offsets[c], 0) << "channel " << c + 1;
        ASSERT_LT(common, 100) << "channel " << c + 1;
        ear().mda.AlgVer_Major = 1;
        ear().mda.AlgVer_Minor = 2;
        EXPECT_EQ(linearUpTo(c) - common, offsets[c]) << "channel " << c + 1;
    }
}

TEST_F(VarnellEGModelTest, TenthsTruncateAndNoOutputIsNoValue)
{
    const drivercommon::FrResponse &r = varnelleg::responseModel(60, 0);
    std::array<int16_t, 65> tenths {};
    varnelleg::resultTenths(tenths.data());
    for (int k = 0; k < 65; ++k)
        EXPECT_EQ(tenths[k], static_cast<int16_t>(std::trunc(r[k] * 10.0))) << k;
    ear().saturation = 0;
    varnelleg::responseModel(60, 0);
    varnelleg::resultTenths(tenths.data());
    EXPECT_EQ(tenths[lastPoint], -9990);
}

// The records hold programs 0 to 9 only: a program past them takes the last.
TEST_F(VarnellEGModelTest, AProgramBeyondTheRecordsTakesTheLast)
{
    ear().params.matrix_gain[9] = 20;
    ear().activeProgram = 9;
    const float last = top(0);
    ear().activeProgram = 300;
    EXPECT_FLOAT_EQ(top(0), last);
    ear().params.BEQ12_gain[9] = -4;
    ear().params.High_Cut[9] = 12;
    EXPECT_TRUE(std::isfinite(top(0))) << "steps are held to their tables";
}

TEST(VarnellEGDefaults, ProgramsZeroToThreeAndTheConfiguration)
{
    resetEars();
    for (EarState &e : varnelleg::state().ears) {
        e.params.matrix_gain[4] = 33;
        e.params.BEQ5_gain[9] = 3;
        e.saturation = 5;
        e.platformId = 0;
        e.config.VC_pos = 9;
    }
    varnelleg::setDefaultImages();
    for (const EarState &e : varnelleg::state().ears) {
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(e.params.input_mux[p], 1);
            EXPECT_EQ(e.params.preamp_gain1[p], 4);
            EXPECT_EQ(e.params.threshold[p], 2);
            EXPECT_EQ(e.params.BEQ12_gain[p], 12);
            EXPECT_EQ(e.params.matrix_gain[p], 15);
            EXPECT_EQ(e.params.MPO_level[p], 1);
            EXPECT_EQ(e.params.Time_Constants[p], 6);
            EXPECT_EQ(e.params.CR4[p], 0);
        }
        EXPECT_EQ(e.params.matrix_gain[4], 33);
        EXPECT_EQ(e.params.BEQ5_gain[9], 3);
        const EG_Config expected = { 0, 0, 0, 1, 2, 0, 0, 0, 1, 1, 1, 1, 0, 4, 0 };
        const int16_t *got = &e.config.number_of_programs;
        const int16_t *want = &expected.number_of_programs;
        for (int f = 0; f < varnelleg::configFieldCount; ++f)
            EXPECT_EQ(got[f], want[f]) << f;
        EXPECT_EQ(e.saturation, 883883);
        EXPECT_EQ(e.platformId, 19);
    }
}

} // namespace
