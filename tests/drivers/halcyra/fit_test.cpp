/*
 * Checks the fitting engine, the reserve position and the model steps on the library's internal
 * state, without going through the exports. SetUp resets the state and the target; fit() then
 * copies the target into the selected ear, runs autofitEngine and returns a copy of the fitted
 * parameters. The ears live in one shared state, so a test that compares two fits calls SetUp
 * again in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drivers/halcyra/halcyradefaults.h"
#include "drivers/halcyra/halcyramodel.h"
#include "drivers/halcyra/halcyraranges.h"
#include "drivers/halcyra/halcyrastate.h"

namespace
{

using halcyra::state;

// The factory state of both ears with the left one selected, and a target the
// factory program overshoots.
class HalcyraFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().currentChannel = 0;
        halcyra::setDefaultImages();
        for (int k = 0; k < 11; ++k) {
            // Both targets rise 1 dB a point, to 30 and 22 dB, and stay 8 dB apart: 30 dB more
            // input gives 22 dB more output, a ratio of about 1.4.
            target.sng50[k] = 20.0f + k;
            target.sng80[k] = 12.0f + k;
        }
        target.MPO = 110;
        target.ResGain = 8;
    }

    halcyra::EarState &ear() { return state().currentEar(); }

    Halcyra_Params fit()
    {
        ear().target = target;
        halcyra::autofitEngine(0);
        return ear().params;
    }

    Halcyra_Target target {};
};

bool sameFields(const Halcyra_Params &a, const Halcyra_Params &b, int program)
{
    for (int k = 0; k < halcyra::paramFieldCount; ++k) {
        if ((a.*halcyra::paramFields[k])[program] != (b.*halcyra::paramFields[k])[program])
            return false;
    }
    return true;
}

TEST_F(HalcyraFitTest, FitsProgramZeroAndLeavesTheRestAsItWas)
{
    Halcyra_Config &c = ear().config;
    c.VC_MAP = 1;
    c.VC_Range = 2;
    c.VC_pos = 5;
    c.FBN_MAP = 3;
    ear().params.FB_Notch[0] = 4;
    ear().params.Mic_Cal[0] = 9;
    ear().activeProgram = 3;
    const Halcyra_Config config = c;
    const Halcyra_Params before = ear().params;

    const Halcyra_Params after = fit();
    EXPECT_EQ(std::memcmp(&ear().config, &config, sizeof config), 0);
    EXPECT_EQ(ear().activeProgram, 0);
    EXPECT_EQ(after.FB_Notch[0], 4);
    EXPECT_EQ(after.Mic_Cal[0], 9);
    EXPECT_EQ(after.input_mux[0], 1);
    for (int p = 1; p < halcyra::programCount; ++p)
        EXPECT_TRUE(sameFields(after, before, p)) << p;
    EXPECT_FALSE(sameFields(after, before, 0)) << "the fit changes program 0";
    // Band 1 follows band 2 one step lower and stops at 0: 12 gives 11, 0 gives 0.
    EXPECT_EQ(after.BEQ1_gain[0], std::max(after.BEQ2_gain[0] - 1, 0));
}

TEST_F(HalcyraFitTest, TheFeedbackNotchIsOffInEveryTrial)
{
    const Halcyra_Params open = fit();
    SetUp();
    ear().params.FB_Notch[0] = 6;
    ear().config.FBN_MAP = 3;
    Halcyra_Params notched = fit();
    EXPECT_EQ(notched.FB_Notch[0], 6);
    // Taken out so that sameFields compares the fitted fields alone; equal results mean the notch
    // of 6 had no part in the trials.
    notched.FB_Notch[0] = 0;
    EXPECT_TRUE(sameFields(notched, open, 0));
    EXPECT_EQ(ear().config.FBN_MAP, 3);
}

TEST_F(HalcyraFitTest, MappedControlsKeepTheirFittingSteps)
{
    Halcyra_Config &c = ear().config;
    c.MPO_MAP = 1;
    c.TK_MAP = 2;
    c.LC_MAP = 3;
    c.HC_MAP = 1;
    const Halcyra_Params p = fit();
    EXPECT_EQ(p.MPO_level[0], 3);
    EXPECT_EQ(p.threshold[0], 3);
    EXPECT_EQ(p.Low_Cut[0], 2);
    EXPECT_EQ(p.High_Cut[0], 2);

    SetUp();
    const Halcyra_Params unmapped = fit();
    EXPECT_EQ(unmapped.threshold[0], 1);
    EXPECT_GE(unmapped.Low_Cut[0], 1);
}

// The output limit is fitted last: from the 90 dB SPL output of the fitted
// program with the limit open.
TEST_F(HalcyraFitTest, OutputLimitComesFromTheFittedProgram)
{
    Halcyra_Params fitted = fit();
    ear().params.MPO_level[0] = 0;
    const drivercommon::FrResponse &o = halcyra::responseModel(90);
    const int mean = static_cast<int>(std::trunc((o[28] + o[36] + o[44]) / 3.0f));
    struct Case {
        int below;
        int16_t level;
    };
    // The first number is how far the target lies under the output. The levels fit 4 dB steps
    // rounded up: 9 needs three, 3 needs one, -4 none, and 40 stops at the last step, 6.
    for (const Case c : { Case { 9, 3 }, Case { 3, 1 }, Case { -4, 0 }, Case { 40, 6 } }) {
        SetUp();
        // Set after SetUp, which puts MPO back to 110.
        target.MPO = static_cast<int16_t>(mean - c.below);
        fitted = fit();
        EXPECT_EQ(fitted.MPO_level[0], c.level) << c.below;
    }
}

TEST_F(HalcyraFitTest, RatiosAreJudgedUpToFourKilohertz)
{
    const Halcyra_Params first = fit();
    SetUp();
    // Points 9 and 10 move by 25 dB in opposite directions without changing either ratio, while
    // points 6 to 8 below do count.
    target.sng80[9] += 25.0f;
    target.sng80[10] -= 25.0f;
    const Halcyra_Params second = fit();
    EXPECT_EQ(second.CRL[0], first.CRL[0]);
    EXPECT_EQ(second.CRH[0], first.CRH[0]);

    SetUp();
    for (int k = 6; k <= 8; ++k)
        target.sng80[k] -= 15.0f;
    EXPECT_GT(fit().CRH[0], first.CRH[0]) << "less gain at 80 dB SPL asks for more compression";
}

TEST(HalcyraReserveTest, ReservePositionByVolumeRange)
{
    struct Case {
        int16_t range;
        int16_t position;
    };
    // Ranges 0 to 2 keep the position, 3 and 4 turn 10 into 16 and 32, and 5 and -1 give 0. With
    // range 4, -7 times 3.2 is -22.4, cut to -22.
    for (const Case c : { Case { 0, 10 }, Case { 1, 10 }, Case { 2, 10 }, Case { 3, 16 },
             Case { 4, 32 }, Case { 5, 0 }, Case { -1, 0 } })
        EXPECT_EQ(halcyra::reservePosition(c.range, 10), c.position) << c.range;
    EXPECT_EQ(halcyra::reservePosition(4, -7), -22)
        << "multiplication first, truncated toward zero";
}

TEST_F(HalcyraFitTest, ModelStepsFollowTheHalcyraRules)
{
    halcyra::EarState &e = ear();
    e.platformId = 16;
    e.config.VC_Range = 0;
    e.config.VC_MAP = 1;
    e.config.VC_pos = 8;
    e.params.FB_Notch[4] = 3;
    e.params.MPO_level[4] = 2;
    // No such program exists; the steps then come from program 4, whose notch and limit are set
    // above.
    e.activeProgram = 7;
    const drivercommon::ModelSteps steps = halcyra::modelSteps(e);
    EXPECT_FLOAT_EQ(steps.vcStepDb, 1.5625f) << "no platform or mode rule";
    EXPECT_EQ(steps.mpoStepDb, 4);
    EXPECT_EQ(steps.fbNotch, 3) << "an unchecked program takes program 4";
    EXPECT_EQ(steps.mpoLevel, 2);
    EXPECT_EQ(steps.vcPos, 8);
}

} // namespace
