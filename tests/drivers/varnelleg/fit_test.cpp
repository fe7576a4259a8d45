#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "chipcore/fitnumbers.h"
#include "drivers/varnelleg/varnellegdefaults.h"
#include "drivers/varnelleg/varnellegfit.h"
#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace
{

TEST(VarnellEGFitSteps, RatioSteps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, int16_t> cases[] = {
        { 1.0f, 0 },
        { 1.0999f, 0 },
        { 1.1f, 1 },
        { 1.2f, 1 },
        { 1.27f, 2 },
        { 1.5f, 3 },
        { 1.81f, 4 },
        { 2.0f, 4 },
        { 2.2f, 5 },
        { 2.99f, 5 },
        { 3.0f, 6 },
        { 40.0f, 6 },
        { nan, 0 },
        { inf, 6 },
        { -inf, 0 },
        // The single-precision ratio is compared with the exact limit: 1.26f and
        // 1.8f lie just below theirs.
        { 1.26f, 1 },
        { 1.8f, 3 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(varnelleg::crIndex(c.first), c.second) << c.first;
}

TEST(VarnellEGFitSteps, ReservePositions)
{
    struct Case {
        int16_t mode, stepsize;
        int16_t position;
    };
    const Case cases[] = {
        { 0, 0, 10 },
        { 0, 1, 10 },
        { 0, 2, 10 },
        { 0, 3, 16 },
        { 0, 4, 32 },
        { 0, 5, 0 },
        { 1, 1, 5 },
        { 2, 0, 10 },
        { 1, 5, 1 },
        { 1, 6, 0 },
        { 1, -1, 0 },
    };
    for (const Case &c : cases) {
        EG_Config config {};
        config.VC_Mode = c.mode;
        config.VC_Stepsize = c.stepsize;
        EXPECT_EQ(varnelleg::reservePosition(config, 10), c.position)
            << c.mode << " " << c.stepsize;
    }
}

TEST(VarnellEGFitSteps, TargetPreparation)
{
    EG_Target t {};
    const float rising[] = { 30, 25, 20, 15, 10, 12, 14, 16, 18, 0, 0 };
    std::copy(std::begin(rising), std::end(rising), t.sng50);
    EG_Target kept = t;
    varnelleg::prepareTarget(kept, 0);
    EXPECT_EQ(kept.sng50[0], 30.0f);
    EXPECT_EQ(kept.sng50[9], 16.0f);
    EXPECT_EQ(kept.sng50[10], 12.0f);
    varnelleg::prepareTarget(t, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(t.sng50[k], 10.0f) << k;
    t.sng50[3] = std::numeric_limits<float>::quiet_NaN();
    t.sng50[2] = 50;
    varnelleg::prepareTarget(t, 1);
    EXPECT_EQ(t.sng50[2], 50.0f) << "a NaN neighbour changes nothing";
}

// Ear 0 after the factory defaults, flat microphone, a receiver that puts the
// output where a case needs it, and a target of 20 dB gain at 50 dB SPL.
class VarnellEGFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (varnelleg::EarState &e : varnelleg::state().ears)
            e = varnelleg::EarState();
        varnelleg::state().currentChannel = 0;
        varnelleg::setDefaultImages();
        setFlat(0.0f);
        EG_Target &t = ear().target;
        std::fill(std::begin(t.sng50), std::end(t.sng50), 20.0f);
        std::fill(std::begin(t.sng80), std::end(t.sng80), 40.0f);
        t.TK[0] = t.TK[1] = t.TK[2] = t.TK[3] = 50;
        t.SpeechTK = 55;
        t.MPO = 100;
    }

    void setFlat(float recDb)
    {
        std::array<float, 65> values {};
        varnelleg::setMicResponse(0, values.data());
        values.fill(recDb);
        varnelleg::setRecResponse(0, values.data());
    }

    varnelleg::EarState &ear() { return varnelleg::state().ears[0]; }
    int16_t band(int k)
    {
        return (ear().params.*varnelleg::paramFields[varnelleg::firstBandField + k])[0];
    }

    EG_Params fit(int16_t Datversion, int16_t ManID, const EG_Target &target)
    {
        ear().target = target;
        ear().params = varnelleg::state().ears[1].params;
        varnelleg::autofitEngine(Datversion, ManID);
        return ear().params;
    }
};

// The ratio of a target pair is the 30 dB input step over the step between the
// two output levels, gain plus input.
TEST_F(VarnellEGFitTest, EstimatedRatioFromTheOutputStep)
{
    const struct {
        float gainAt80;
        int16_t code;
        const char *what;
    } cases[] = {
        { 20, 0, "equal gains: 1 : 1" },
        { 30, 0, "rising gain: below 1 : 1" },
        { 10, 3, "30 / 20 = 1.5" },
        { 5, 4, "30 / 15 = 2" },
        { -10, 6, "30 / 0: no output step" },
    };
    for (const auto &c : cases) {
        EG_Target target = ear().target;
        target.Use_CR = 0;
        std::fill(std::begin(target.sng80), std::end(target.sng80), c.gainAt80);
        const EG_Params p = fit(1, 0, target);
        EXPECT_EQ(p.CR1[0], c.code) << c.what;
        EXPECT_EQ(p.CR4[0], c.code) << c.what;
    }
}

TEST_F(VarnellEGFitTest, RatiosKneeAndLowCutFromTheTarget)
{
    // Output steps of 15, 20, 25 and 10 dB for the 30 dB between the inputs.
    EG_Target &t = ear().target;
    t.sng80[2] = 5;
    t.sng80[4] = t.sng80[5] = 10;
    t.sng80[6] = t.sng80[7] = 15;
    t.sng80[8] = 0;
    t.TK[0] = 20;
    t.TK[2] = 62;
    ear().config.VC_MAP = 1;
    ear().config.VC_pos = 7;
    ear().activeProgram = 3;
    ear().params.Noise_Reduction[0] = 2;
    ear().params.matrix_gain[1] = 33;
    const EG_Params other = varnelleg::state().ears[1].params;
    varnelleg::autofitEngine(256, 1);
    const EG_Params &p = ear().params;
    EXPECT_EQ(p.CR1[0], 4);
    EXPECT_EQ(p.CR2[0], 3);
    EXPECT_EQ(p.CR3[0], 1);
    EXPECT_EQ(p.CR4[0], 6);
    EXPECT_EQ(p.threshold[0], 3) << "(62 - 45) / 5";
    EXPECT_EQ(ear().target.TK[0], 30) << "raised in the stored target";
    EXPECT_EQ(p.Low_Cut[0], 2);
    EXPECT_EQ(p.High_Cut[0], 0);
    EXPECT_EQ(p.Noise_Reduction[0], 2) << "not a fitted field";
    EXPECT_EQ(p.matrix_gain[1], 33) << "only program 0";
    EXPECT_EQ(ear().activeProgram, 0);
    EXPECT_EQ(ear().config.VC_MAP, 1);
    EXPECT_EQ(ear().config.VC_pos, 7);
    EXPECT_EQ(std::memcmp(&varnelleg::state().ears[1].params, &other, sizeof other), 0);

    ear().target.SpeechTK = 40;
    ear().target.Use_CR = 1;
    const float ratios[] = { 1.0f, 1.3f, 2.5f, 0.0f };
    std::copy(std::begin(ratios), std::end(ratios), ear().target.CR);
    varnelleg::autofitEngine(1, 0);
    EXPECT_EQ(p.threshold[0], 0) << "(40 - 45) / 5, held at 0";
    EXPECT_EQ(p.Low_Cut[0], 0);
    EXPECT_EQ(p.CR1[0], 0);
    EXPECT_EQ(p.CR2[0], 2);
    EXPECT_EQ(p.CR3[0], 5);
    EXPECT_EQ(p.CR4[0], 0);
}

// Far above every target the volume keeps 37 dB, and 4 dB more unless a target
// band lies above 25 dB.
TEST_F(VarnellEGFitTest, VolumeFromTheSoftResponse)
{
    setFlat(200.0f);
    EG_Target t = ear().target;
    t.sng50[5] = 26.0f;
    EXPECT_EQ(fit(1, 0, t).matrix_gain[0], 42);
    t.sng50[5] = 25.9f;
    EXPECT_EQ(fit(1, 0, t).matrix_gain[0], 46);
    setFlat(-200.0f);
    EXPECT_EQ(fit(1, 0, t).matrix_gain[0], 0) << "far below the target";
}

// The volume follows the lowest excess of the soft response over the target
// among target points 3 to 8 (23, 28, 35, 40, 47 and 52), in whole dB, with the
// program at the fit's start (bands at their top, volume 5, no filters, ratios
// or limit). The microphone rises 1 dB a point and stays below the limit, so a
// neighbouring point would give another excess: one point lies 10.5 dB above its
// target, the others 30 dB, so the volume is 5 + 10, 4 dB more for targets no
// higher than 25 dB.
TEST_F(VarnellEGFitTest, VolumeFollowsEachTargetPoint)
{
    const int points[] = { 23, 28, 35, 40, 47, 52 };
    for (int j = 3; j <= 8; ++j) {
        SetUp();
        std::array<float, 65> mic {};
        for (int k = 0; k < 65; ++k)
            mic[k] = -140.0f + k;
        varnelleg::setMicResponse(0, mic.data());
        EG_Params &p = ear().params;
        p = varnelleg::state().ears[1].params;
        p.Low_Cut[0] = p.High_Cut[0] = 0;
        for (int k = 0; k < 12; ++k)
            (p.*varnelleg::paramFields[varnelleg::firstBandField + k])[0] = 15;
        p.matrix_gain[0] = 5;
        p.threshold[0] = 0;
        p.CR1[0] = p.CR2[0] = p.CR3[0] = p.CR4[0] = 0;
        p.MPO_level[0] = 0;
        ear().activeProgram = 0;
        ear().config.VC_MAP = 1;
        ear().config.VC_pos = 0;
        const drivercommon::FrResponse o = varnelleg::responseModel(50, 0);
        ear().config.VC_MAP = 0;
        EG_Target t = ear().target;
        int highest = 0;
        for (int k = 3; k <= 8; ++k) {
            t.sng50[k] = o[points[k - 3]] - 50.0f - (k == j ? 10.5f : 30.0f);
            highest = std::max(highest, static_cast<int>(std::trunc(t.sng50[k])));
        }
        EXPECT_EQ(fit(1, 0, t).matrix_gain[0], highest > 25 ? 15 : 19) << "target point " << j;
    }
}

TEST_F(VarnellEGFitTest, EqualiserTopBandsFollowTheBandsBelow)
{
    for (float high : { 20.0f, 60.0f, -20.0f }) {
        EG_Target t = ear().target;
        t.sng50[8] = high;
        fit(1, 0, t);
        EXPECT_EQ(band(0), std::max(0, band(1) - 1));
        EXPECT_LE(band(10), std::max(0, band(9) - 2)) << high;
        EXPECT_LE(band(11), std::max(0, band(10) - 4)) << high;
        for (int k = 0; k < 12; ++k) {
            EXPECT_GE(band(k), 0);
            EXPECT_LE(band(k), 15);
        }
    }
}

// Datversion 256 takes back the gain of the bands above a channel whose knee
// lies above the target's: (1 - 1/2) * 16 / 4 = 2 steps.
TEST_F(VarnellEGFitTest, KneeCorrectionOfTheUpperBands)
{
    EG_Target t = ear().target;
    t.TK[2] = 62;
    t.TK[3] = 44;
    const EG_Params plain = fit(256, 0, t);
    t.CR[3] = 2.0f;
    t.CR[2] = 4.0f;
    const EG_Params corrected = fit(256, 0, t);
    const int16_t(EG_Params::*const *bands)[varnelleg::programCount]
        = &varnelleg::paramFields[varnelleg::firstBandField];
    for (int k = 0; k < 12; ++k) {
        const int before = (plain.*bands[k])[0];
        const int expected = k >= 7 ? std::max(0, before - 2) : before;
        EXPECT_EQ((corrected.*bands[k])[0], expected) << k;
    }
}

// A target knee above the fitted one gives bands back instead of taking them,
// and a band never rises past its top step, which its four image bits hold.
TEST_F(VarnellEGFitTest, AKneeBelowTheTargetsRaisesNoBandPastItsTop)
{
    EG_Target t = ear().target;
    t.TK[2] = 62; // knee (62 - 45) / 5 = 3, 60 dB
    t.TK[3] = 80;
    const EG_Params plain = fit(256, 0, t);
    t.CR[3] = 2.0f; // (1 - 1 / 2) x (60 - 80) / 4 = -2.5, truncated -2
    const EG_Params corrected = fit(256, 0, t);
    const int16_t(EG_Params::*const *bands)[varnelleg::programCount]
        = &varnelleg::paramFields[varnelleg::firstBandField];
    ASSERT_EQ((plain.*bands[7])[0], 15) << "a top band for the hold to show on";
    for (int k = 0; k < 12; ++k) {
        const int before = (plain.*bands[k])[0];
        const int expected = k >= 7 ? std::min(15, before + 2) : before;
        EXPECT_EQ((corrected.*bands[k])[0], expected) << k;
    }
}

TEST_F(VarnellEGFitTest, OutputLimitFromTheLoudPeak)
{
    // The peak is taken before anything is fitted, from the preset program.
    EG_Params &p = ear().params;
    p.Low_Cut[0] = p.High_Cut[0] = p.threshold[0] = p.MPO_level[0] = 0;
    p.CR1[0] = p.CR2[0] = p.CR3[0] = p.CR4[0] = 0;
    for (int k = 0; k < 12; ++k)
        (p.*varnelleg::paramFields[varnelleg::firstBandField + k])[0] = 15;
    p.matrix_gain[0] = 5;
    ear().activeProgram = 0;
    const drivercommon::FrResponse &o = varnelleg::responseModel(90, 0);
    int peak = fitnumbers::truncToInt16(o[16]);
    for (int k = 17; k <= 52; ++k) {
        if (o[k] > peak)
            peak = fitnumbers::truncToInt16(o[k]);
    }
    EG_Target t = ear().target;
    t.MPO = static_cast<int16_t>(peak - 7);
    EXPECT_EQ(fit(1, 0, t).MPO_level[0], 2);
    t.MPO = static_cast<int16_t>(peak + 20);
    EXPECT_EQ(fit(1, 0, t).MPO_level[0], 0);
    t.MPO = static_cast<int16_t>(peak - 60);
    EXPECT_EQ(fit(1, 0, t).MPO_level[0], 6);
}

} // namespace
