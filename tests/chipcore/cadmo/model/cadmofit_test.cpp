/*
 * Runs CadmoFit against scripted responses and checks the codes it leaves in the program map. A
 * test sets the responses at 50 and 90 dB through FitHarness, builds a Cadmo_Target and calls
 * fit(), which makes new steps over the harness's maps; the results are then read back from those
 * maps. The scripted responses do not react to the codes being written, so each expected code can
 * be worked out by hand from the distance between response and target.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "chipcore/cadmo/cadmofit.h"
#include "fitharness.h"

namespace
{

Cadmo_Target flatTarget(float gain50, float gain80)
{
    // The braces zero what is not set here, ResGain included, so a test of the volume control
    // preset must set ResGain itself.
    Cadmo_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = gain50;
        t.sng80[k] = gain80;
    }
    t.MPO = 100;
    return t;
}

class CadmoFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With these values the response at 50 dB is 20 + 50 = 70 dB, which meets flatTarget(20,
        // 20) exactly; a test then moves one quantity away from that state.
        h.o90.fill(110);
        h.setO50Excess(20, 0);
    }

    void fit(const Cadmo_Target &target)
    {
        CadmoFitSteps steps = h.steps();
        CadmoFit(steps, target).run();
    }

    FitHarness h;
};

// The halved distance loses its fraction: (111 - 100) / 2 = 5.5 gives 5. An MPO of 112 gives -1,
// raised to 1, and 70 gives 20, lowered to 15. The single MPO of the target serves all eight
// channels.
TEST_F(CadmoFitTest, OutputLimitsFollowTheResponseAt90dB)
{
    struct Case {
        float o90;
        int16_t mpo;
        int32_t code;
    };
    // (s - M) / 2, held to 1..15.
    const Case cases[] = { { 110, 100, 5 }, { 110, 112, 1 }, { 110, 70, 15 }, { 110.9f, 100, 5 },
        { 111, 100, 5 } };
    for (const Case &c : cases) {
        h.o90.fill(c.o90);
        Cadmo_Target t = flatTarget(20, 20);
        t.MPO = c.mpo;
        fit(t);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(h.program[key("C", k, "_MPO")], c.code) << c.o90 << " " << c.mpo << " C" << k;
    }
}

// The sign of the difference does not count: 12.7 and -12.7 both give 12 + 1 = 13. Distances
// beyond 37 dB end at the same 38 as 37 itself.
TEST_F(CadmoFitTest, OverallAttenuationFromTheClosestTarget)
{
    struct Case {
        float excess;
        int32_t matrixGain;
    };
    // Start value 5, offset 4: the closest difference truncated, plus 1.
    const Case cases[]
        = { { 37, 38 }, { 50, 38 }, { -40, 38 }, { 12.7f, 13 }, { -12.7f, 13 }, { 0, 1 } };
    for (const Case &c : cases) {
        h.setO50Excess(20, c.excess);
        fit(flatTarget(20, 20));
        EXPECT_EQ(h.program["matrix_gain"], c.matrixGain) << c.excess;
    }
}

// Each code below 20 cuts 2 dB, so 10 dB of excess takes five steps and gives 15. At 3 dB of
// excess, code 19 leaves the band 1 dB above its target and code 18 leaves it 1 dB below.
TEST_F(CadmoFitTest, BandSearchKeepsTheHigherCodeOnATie)
{
    struct Case {
        float excess;
        int32_t code; // of every band but BEQ8
        int32_t beq8;
    };
    const Case cases[] = {
        { 3, 19, 19 }, // 2 and 4 dB of cut are as close: the smaller cut wins
        { -5, 20, 20 }, // below the target: no cut
        { 10, 15, 15 },
        { 40, 0, 1 }, // BEQ8 never takes the deepest cut
        { 60, 0, 1 },
    };
    for (const Case &c : cases) {
        h.setO50Excess(20, c.excess);
        fit(flatTarget(20, 20));
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(h.program[key("BEQ", n, "_gain")], n == 8 ? c.beq8 : c.code)
                << c.excess << " BEQ" << n;
    }
}

// Each band is matched at its own point against its own target: 10 dB above gives
// code 15, 20 dB code 10, 30 dB code 5.
TEST_F(CadmoFitTest, EachBandIsMatchedAtItsPointAgainstItsTarget)
{
    Cadmo_Target t = flatTarget(0, 0);
    h.setBandTargets(t.sng50);
    fit(t);
    const int32_t codes[12] = { 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 10, 5 };
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(h.program[key("BEQ", n, "_gain")], codes[n - 1]) << "BEQ" << n;
}

// The outputs compared are 50 + gain50 and 80 + gain80, and the ratio is the 30 dB input step
// divided by the output step. Gains of 20 and 5 give 70 and 85 dB, so 30 / 15 = 2 and code 10.
TEST_F(CadmoFitTest, RatiosFromTheSlopeBetweenTheTargets)
{
    struct Case {
        float gain50;
        float gain80;
        int32_t code;
    };
    const Case cases[] = {
        { 20, 20, 0 }, // outputs 30 dB apart: slope 1
        { 20, 5, 10 }, // 15 dB output step: slope 2
        { 20, -10, 15 }, // equal outputs: infinite slope
        { 20, -30, 0 }, // falling output: negative slope
        { 20, 12.5f, 5 }, // slope 30 / 22.5 = 1.33
    };
    for (const Case &c : cases) {
        fit(flatTarget(c.gain50, c.gain80));
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(h.program[key("C", k, "_Ratio")], c.code)
                << c.gain50 << "/" << c.gain80 << " C" << k;
    }
}

// As a double, 1.04f lies just under 1.04 and 1.08f just over 1.08, so the rows at the class edges
// depend on the precision of the comparison. NaN compares false with every bound and is expected
// in the top class, like infinity.
TEST_F(CadmoFitTest, RatioClassesCompareInDoublePrecision)
{
    struct Case {
        float ratio;
        int32_t code;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        { -2.0f, 0 },
        { 1.0f, 0 },
        { 1.04f, 0 },
        { 1.0401f, 1 },
        { 1.08f, 2 },
        { 1.5f, 7 },
        { 2.0f, 10 },
        { 2.1f, 10 },
        { 2.1001f, 11 },
        { 3.0f, 14 },
        { 3.6f, 14 },
        { 3.6001f, 15 },
        { 4.0f, 15 },
        { inf, 15 },
        { std::nanf(""), 15 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CadmoFitSteps::ratioClass(c.ratio), c.code) << c.ratio;
}

TEST_F(CadmoFitTest, VolumeControlIsPresetForTheFitAndRestored)
{
    struct Case {
        int16_t platform;
        int32_t vcMap;
        int32_t range;
        int16_t resGain;
        int32_t presetSeen;
    };
    const Case cases[] = {
        { 10, 1, 2, 15, 16 }, // 32 x 15 / 30
        { 10, 1, 3, 15, 24 }, { 10, 1, 4, 15, 48 }, { 10, 1, 1, 15, 15 }, { 10, 1, 5, 15, 0 },
        { 10, 1, -1, 15, 0 }, { 14, 1, 2, 15, 20 }, { 14, 1, 3, 15, 30 }, { 14, 1, 4, 15, 60 },
        { 10, 0, 2, 15, 0 }, // volume control off: no preset
    };
    for (const Case &c : cases) {
        // The seen lists grow with every evaluation, so each case needs a new harness for its
        // count of 14 to hold.
        h = FitHarness();
        h.platformId = c.platform;
        h.config["VC_MAP"] = c.vcMap;
        h.config["VC_Range"] = c.range;
        h.mda["VC_pos"] = 7;
        // Platform 14 scales by 40 where platform 10 uses 32: 40 x 15 / 30 = 20 against 16.
        Cadmo_Target t = flatTarget(20, 20);
        t.ResGain = c.resGain;
        fit(t);
        ASSERT_EQ(h.vcPosSeen.size(), 14u);
        for (size_t i = 0; i < h.vcPosSeen.size(); ++i) {
            EXPECT_EQ(h.vcPosSeen[i], c.presetSeen) << c.platform << " range " << c.range;
            // VC_MAP reads 1 during the fit even in the case that starts with 0; there the
            // position is held at 0 instead.
            EXPECT_EQ(h.vcMapSeen[i], 1);
        }
        EXPECT_EQ(h.config["VC_MAP"], c.vcMap);
        EXPECT_EQ(h.mda["VC_pos"], 7);
    }
}

TEST_F(CadmoFitTest, ThresholdsStayAtTheirStartValue)
{
    // Both values differ from the start values, so the checks fail if the fit keeps what the
    // program held before.
    h.program["C3_TK"] = 6;
    h.program["BEQ12_gain"] = 5;
    fit(flatTarget(20, 20));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(h.program[key("C", k, "_TK")], 2);
    EXPECT_EQ(h.program["BEQ12_gain"], 20);
}

} // namespace
