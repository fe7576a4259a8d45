/*
 * Runs CadmoTargetFit, the fit with a ratio and an output limit for each channel, against the
 * scripted responses of FitHarness. Besides the codes in h.program the tests look at the target
 * itself, because the fit adjusts its sng50 values before matching the bands. Most tests start
 * from a flat target of 0 dB that the response at 50 dB meets exactly, and move one input away
 * from it. Where a rule differs from CadmoFit, the expected codes show by how much.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "chipcore/cadmo/cadmotargetfit.h"
#include "fitharness.h"

namespace
{

Cadmo_Target2 flatTarget(float gain50)
{
    // SpeechTK and ResGain stay zero, so by default the fit takes the lower thresholds.
    Cadmo_Target2 t {};
    for (float &g : t.sng50)
        g = gain50;
    for (float &r : t.CR)
        r = 1.0f;
    for (int16_t &m : t.MPO)
        m = 100;
    return t;
}

class CadmoTargetFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        h.o90.fill(110);
        h.setO50Excess(0, 0);
    }

    // The target is taken by reference and changed by the run, so a test that fits twice with one
    // target starts the second fit from the adjusted values.
    void fit(Cadmo_Target2 &target, int16_t earmold = 0)
    {
        CadmoFitSteps steps = h.steps();
        CadmoTargetFit(steps, target, earmold).run();
    }

    FitHarness h;
};

// The cap acts only when the 6 kHz target is above the one at 4 kHz: 25 and 30 become 25 and 23,
// and 8 kHz goes to 19. With both at 25 nothing changes, even though 8 kHz asks for 40.
TEST_F(CadmoTargetFitTest, HighTargetsAreCappedBelow4kHz)
{
    struct Case {
        float at4k;
        float at6k;
        float at8k;
        float want6k;
        float want8k;
    };
    const Case cases[] = { { 25, 30, 40, 23, 19 }, { 25, 25, 40, 25, 40 }, { 25, 20, 10, 20, 10 } };
    for (const Case &c : cases) {
        Cadmo_Target2 t = flatTarget(0);
        t.sng50[8] = c.at4k;
        t.sng50[9] = c.at6k;
        t.sng50[10] = c.at8k;
        fit(t);
        EXPECT_FLOAT_EQ(t.sng50[9], c.want6k);
        EXPECT_FLOAT_EQ(t.sng50[10], c.want8k);
    }
}

// With earmold 1, index 0 comes down from 20 to the 18 of index 1, and index 3 from 30 to the 28
// of index 4. Index 2 keeps its 25, and the other earmold values leave the list alone.
TEST_F(CadmoTargetFitTest, EarmoldOneLevelsTheLowTargets)
{
    const float lows[5] = { 20, 18, 25, 30, 28 };
    struct Case {
        int16_t earmold;
        float want[5];
    };
    const Case cases[] = { { 1, { 18, 18, 25, 28, 28 } }, { 2, { 20, 18, 25, 30, 28 } },
        { 0, { 20, 18, 25, 30, 28 } } };
    for (const Case &c : cases) {
        Cadmo_Target2 t = flatTarget(0);
        std::copy(lows, lows + 5, t.sng50);
        fit(t, c.earmold);
        for (int k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(t.sng50[k], c.want[k]) << "earmold " << c.earmold << " index " << k;
    }
}

// From a response of 110 dB the first channel gets (110 - 100) / 2 = 5 and the last (110 - 86) / 2
// = 12.
TEST_F(CadmoTargetFitTest, EachChannelHasItsOwnOutputLimit)
{
    Cadmo_Target2 t = flatTarget(0);
    for (int k = 0; k < 8; ++k)
        t.MPO[k] = static_cast<int16_t>(100 - 2 * k);
    fit(t);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(h.program[key("C", k + 1, "_MPO")], 5 + k) << "C" << k + 1;
}

TEST_F(CadmoTargetFitTest, EarmoldTakesTheLowChannelsAndBandsOutOfTheSearch)
{
    Cadmo_Target2 t = flatTarget(0);
    // By their own limits C1 would reach code 15 and C2 code 1. With earmold 2 both take the code
    // of C3, (110 - 96) / 2 = 7.
    t.MPO[0] = 60;
    t.MPO[1] = 130;
    t.MPO[2] = 96;
    h.setO50Excess(0, 30);
    fit(t, 2);
    EXPECT_EQ(h.program["C3_MPO"], 7);
    EXPECT_EQ(h.program["C1_MPO"], 7);
    EXPECT_EQ(h.program["C2_MPO"], 7);
    EXPECT_EQ(h.program["BEQ1_gain"], 18);
    EXPECT_EQ(h.program["BEQ2_gain"], 18);
    // The other bands are searched (15 codes of cut) and set one code louder.
    EXPECT_EQ(h.program["BEQ3_gain"], 6);
}

// BEQ10 matches 12 and is set to 13. BEQ11 matches 16 but is held two codes below that, at 11, and
// BEQ12, whose match is 20, is held two below BEQ11, at 9.
TEST_F(CadmoTargetFitTest, BandsAreOneCodeLouderAndTheTopBandsStepDown)
{
    h.o50[56] = 50 + 16; // BEQ10 matches code 12
    h.o50[59] = 50 + 8; // BEQ11 matches code 16
    Cadmo_Target2 t = flatTarget(0);
    h.program["BEQ12_gain"] = 5;
    fit(t);
    EXPECT_EQ(h.program["BEQ1_gain"], 20); // no adjustment
    EXPECT_EQ(h.program["BEQ2_gain"], 20); // 20 + 1 held to 20
    EXPECT_EQ(h.program["BEQ10_gain"], 13);
    EXPECT_EQ(h.program["BEQ11_gain"], 11);
    EXPECT_EQ(h.program["BEQ12_gain"], 9);
}

// The bands are matched at the points and targets of the first fit, then set one
// code louder; BEQ1 keeps its match, and the matches of the top two lie below
// their caps (BEQ11 two codes under BEQ10's 16, BEQ12 two under BEQ11's 10).
TEST_F(CadmoTargetFitTest, EachBandIsMatchedAtItsPointAgainstItsTarget)
{
    Cadmo_Target2 t = flatTarget(0);
    h.setBandTargets(t.sng50);
    fit(t);
    const int32_t codes[12] = { 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 10, 5 };
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(h.program[key("BEQ", n, "_gain")], codes[n - 1]) << "BEQ" << n;
}

// The code is the truncated distance minus 8 plus 5: 10.5 gives 10 - 3 = 7, and 2.5 gives -1, held
// to 0. The distance of 45 ends at the same 34 as 37.
TEST_F(CadmoTargetFitTest, OverallAttenuationFromTheClosestTargetUpTo4kHz)
{
    struct Case {
        float excess;
        int32_t matrixGain;
    };
    // Start value 5, offset 8.
    const Case cases[] = { { 37, 34 }, { -45, 34 }, { 2.5f, 0 }, { 10.5f, 7 } };
    for (const Case &c : cases) {
        h.setO50Excess(0, c.excess);
        Cadmo_Target2 t = flatTarget(0);
        fit(t);
        EXPECT_EQ(h.program["matrix_gain"], c.matrixGain) << c.excess;
    }
}

// The threshold table is chosen by SpeechTK being exactly 60: both 59 and 65 give codes one lower
// in every channel.
TEST_F(CadmoTargetFitTest, RatiosAndThresholdsFromTheTarget)
{
    Cadmo_Target2 t = flatTarget(0);
    t.CR[4] = 2.0f;
    t.CR[5] = 4.0f;
    t.CR[6] = 1.0f;
    t.SpeechTK = 60;
    fit(t);
    EXPECT_EQ(h.program["C5_Ratio"], 10);
    EXPECT_EQ(h.program["C6_Ratio"], 15);
    EXPECT_EQ(h.program["C7_Ratio"], 0);
    const int32_t high[8] = { 4, 4, 3, 3, 2, 2, 1, 1 };
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(h.program[key("C", k + 1, "_TK")], high[k]);

    for (int16_t speech : { 59, 65 }) {
        t.SpeechTK = speech;
        fit(t);
        const int32_t low[8] = { 3, 3, 2, 2, 1, 1, 0, 0 };
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(h.program[key("C", k + 1, "_TK")], low[k]) << speech;
    }
}

TEST_F(CadmoTargetFitTest, VolumeControlPresetUsesTheSameDivisorsOnEveryPlatform)
{
    for (int16_t platform : { 10, 14 }) {
        h = FitHarness();
        h.platformId = platform;
        // CadmoFit would preset 20 on platform 14; here both platforms get 32 x 15 / 30 = 16. The
        // map value 2 and position 3 must be back afterwards.
        h.config["VC_MAP"] = 2;
        h.config["VC_Range"] = 2;
        h.mda["VC_pos"] = 3;
        Cadmo_Target2 t = flatTarget(0);
        t.ResGain = 15;
        fit(t);
        ASSERT_FALSE(h.vcPosSeen.empty());
        EXPECT_EQ(h.vcPosSeen.front(), 16) << platform;
        EXPECT_EQ(h.config["VC_MAP"], 2);
        EXPECT_EQ(h.mda["VC_pos"], 3);
    }
}

} // namespace
