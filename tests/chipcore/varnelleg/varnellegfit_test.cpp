/*
 * Tests the fitting arithmetic of VarnellEGFit alone, with scripted frequency responses in place
 * of a modelled chip. A test sets a target and two response curves, fit() runs the algorithm on
 * the fixture's maps, and the codes left in the program map are compared with figures worked out
 * by hand. As the scripted curves do not react to the codes being chosen, each expected value
 * follows from the distance between curve and target alone. Input level plus target gain is the
 * target output, so a 50 dB curve at 50 meets a gain of 0 exactly.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chipcore/varnelleg/varnellegfit.h"

namespace
{

std::string band(int n)
{
    return "BEQ" + std::to_string(n) + "_gain";
}

EG_Target flatTarget(float gain50, float gain80)
{
    EG_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = gain50;
        t.sng80[k] = gain80;
    }
    // Against the default peak of 110 this gives an MPO_level of (110 - 100) / 4 + 1 = 3.
    t.MPO = 100;
    return t;
}

// Scripted responses: o90 at 90 dB, o50 otherwise; VC_MAP and VC_pos are
// recorded as the fit held them at every evaluation.
class VarnellEGFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        o90.fill(110);
        o50.fill(50);
    }

    void fit(EG_Target &target, int16_t manfId = 0)
    {
        // The fit works on the fixture's own maps and on the caller's target, so its results and
        // its changes to the target are visible after run().
        VarnellEGFit f(config, program, target, platformId, [this](int16_t level) {
            // Recording inside the callback is the way to see the volume-control values in force
            // during the fit, because run() puts others in their place before it returns.
            vcMapSeen.push_back(config["VC_MAP"]);
            vcPosSeen.push_back(config["VC_pos"]);
            // Every level other than 90 gets the same curve, and the pointers stay valid because
            // both arrays belong to the fixture.
            return level == 90 ? o90.data() : o50.data();
        });
        f.run(manfId);
    }

    ParamsMap config;
    ParamsMap program;
    int16_t platformId = 19;
    FrArray o90 {};
    FrArray o50 {};
    // Both records grow with every evaluation and are not emptied by fit(), so a test that fits
    // repeatedly must clear them itself.
    std::vector<int32_t> vcMapSeen;
    std::vector<int32_t> vcPosSeen;
};

TEST_F(VarnellEGFitTest, BandsBelowTheirTargetStayOpenAndTheTopBandsStepDown)
{
    EG_Target t = flatTarget(10, 10); // the response lies 10 dB below every target
    fit(t);
    for (int n : { 2, 3, 4, 5, 6, 7, 8, 9, 10 })
        EXPECT_EQ(program[band(n)], 15) << n;
    // BEQ1 ends one below BEQ2, BEQ11 two below BEQ10 and BEQ12 four below BEQ11, which gives 14,
    // 13 and 9 from bands at 15.
    EXPECT_EQ(program[band(1)], 14);
    EXPECT_EQ(program[band(11)], 13);
    EXPECT_EQ(program[band(12)], 9);
    // Counts the calls of the response callback in one fit, so a change in how often the fit
    // evaluates the curve shows here.
    EXPECT_EQ(vcPosSeen.size(), 13u);
}

TEST_F(VarnellEGFitTest, BandSearchTakesTheFirstOfTwoEqualCandidates)
{
    struct Case {
        float excess;
        int32_t code; // of the bands without a neighbour rule
        int32_t beq8;
    };
    // Each code below 15 takes off 2 dB. An excess of 3 dB is missed by 1 dB with both 14 and 13,
    // and the higher code wins; 29 dB likewise gives 1 and not 0. BEQ8 does not go below 1.
    const Case cases[]
        = { { 3, 14, 14 }, { 10, 10, 10 }, { 29, 1, 1 }, { 30, 0, 1 }, { 45, 0, 1 } };
    for (const Case &c : cases) {
        o50.fill(50 + c.excess);
        EG_Target t = flatTarget(0, 0);
        fit(t);
        for (int n : { 2, 3, 4, 5, 6, 7, 9, 10 })
            EXPECT_EQ(program[band(n)], c.code) << c.excess << " BEQ" << n;
        EXPECT_EQ(program[band(8)], c.beq8) << c.excess;
        // One below its neighbour BEQ2, but never negative: code 0 stays 0.
        EXPECT_EQ(program[band(1)], std::max(c.code - 1, 0)) << c.excess;
    }
}

// Each band is matched at its own point against its own target; BEQ9 takes the
// mean of its errors at points 52 (12 dB) and 54 (8 dB). A 10 dB error gives code
// 10, 20 dB code 5, none code 15.
TEST_F(VarnellEGFitTest, EachBandIsMatchedAtItsPointAgainstItsTarget)
{
    // Targets between two table entries are means: 26 at point 44 lies midway between 24 and 28,
    // and 31.5 at point 54 midway between 32 and 31.
    EG_Target t = flatTarget(0, 0);
    const float gains[11] = { 0, 4, 8, 12, 16, 20, 24, 28, 32, 30, 26 };
    std::copy(gains, gains + 11, t.sng50);
    struct BandPoint {
        int point;
        float target;
        float error;
    };
    const BandPoint points[] = {
        { 16, 8, 10 },
        { 28, 16, 10 },
        { 35, 20, 10 },
        { 40, 24, 10 },
        { 44, 26, 10 },
        { 47, 28, 10 },
        { 50, 30, 10 },
        { 52, 32, 12 },
        { 54, 31.5f, 8 },
        { 55, 31, 0 },
        { 60, 30, 10 },
        { 63, 26, 20 },
    };
    // Every point not listed lies far above its target, so a band matched at a wrong point would
    // fall to the bottom of its range.
    o50.fill(200);
    o50[23] = gains[3] + 50;
    for (const BandPoint &p : points)
        o50[p.point] = p.target + 50 + p.error;
    fit(t);
    // BEQ1 finds 10 by itself and is lowered to one below BEQ2. BEQ11 and BEQ12 keep their own 10
    // and 5, since these already lie far enough below their neighbours.
    const int32_t codes[12] = { 9, 10, 10, 10, 10, 10, 10, 10, 10, 15, 10, 5 };
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(program[band(n)], codes[n - 1]) << "BEQ" << n;
}

TEST_F(VarnellEGFitTest, MatrixGainFromTheClosestTargetAndOutputLimitFromThePeak)
{
    struct Case {
        float excess;
        int32_t matrixGain;
    };
    // The expected gain is 9 plus the whole decibels of distance, whatever its sign: 12.7 either
    // way gives 9 + 12 = 21. At 37 dB this reaches 46, and 80 dB gives no more.
    const Case cases[] = { { 0, 9 }, { 12.7f, 21 }, { -12.7f, 21 }, { 37, 46 }, { 80, 46 } };
    for (const Case &c : cases) {
        o50.fill(50 + c.excess);
        EG_Target t = flatTarget(0, 0);
        fit(t);
        EXPECT_EQ(program["matrix_gain"], c.matrixGain) << c.excess;
    }

    struct Limit {
        int16_t mpo;
        int32_t level;
    };
    // Peak 110 over points 16 to 52: (peak - MPO) / 4 + 1, held to 0..6.
    const Limit limits[] = { { 110, 1 }, { 102, 3 }, { 80, 6 }, { 119, 0 }, { 113, 1 } };
    // The fraction is dropped before the limit is worked out, so this peak counts as 110.
    o90[30] = 110.9f;
    o90[10] = 150; // outside the points the peak is taken over
    for (const Limit &l : limits) {
        EG_Target t = flatTarget(0, 0);
        t.MPO = l.mpo;
        fit(t);
        EXPECT_EQ(program["MPO_level"], l.level) << l.mpo;
    }
}

// Limits are compared in double precision: a float that reads 1.26 lies below.
TEST_F(VarnellEGFitTest, RatioCodes)
{
    struct Case {
        float ratio;
        int32_t code;
    };
    // The ends matter as much as the steps: ratios of 1 and below give 0, infinity gives the top
    // code, and NaN, which compares false with every limit, must end at 0.
    const Case cases[] = {
        { -1, 0 },
        { 1.0f, 0 },
        { 1.1f, 1 },
        { 1.26f, 1 },
        { 1.2601f, 2 },
        { 1.5f, 3 },
        { 1.8f, 3 },
        { 1.8001f, 4 },
        { 2.2f, 5 },
        { 3.0f, 6 },
        { 10, 6 },
        { std::numeric_limits<float>::infinity(), 6 },
        { std::nanf(""), 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(VarnellEGFit::ratioCode(c.ratio), c.code) << c.ratio;
}

TEST_F(VarnellEGFitTest, EstimatedRatiosFollowTheOutputStep)
{
    struct Case {
        float gain50;
        float gain80;
        int32_t code;
    };
    // The ratio is the 30 dB input step over the output step. Gains of 20 and 10 give outputs of
    // 70 and 90, so 30 / 20 = 1.5. Equal outputs divide by zero and count as infinite, and a
    // falling output gives a negative ratio, hence code 0.
    const Case cases[] = {
        { 20, 20, 0 }, // linear: outputs 30 dB apart
        { 20, 10, 3 }, // 20 dB output step: 1.5
        { 20, 5, 4 }, // 15 dB: 2.0
        { 20, -10, 6 }, // equal outputs
        { 20, -20, 0 }, // falling output
    };
    for (const Case &c : cases) {
        EG_Target t = flatTarget(c.gain50, c.gain80);
        t.TK[2] = 70;
        t.SpeechTK = 70;
        fit(t);
        for (const char *key : { "CR1", "CR2", "CR3", "CR4" })
            EXPECT_EQ(program[key], c.code) << c.gain50 << "/" << c.gain80 << " " << key;
        // Stays 0 although SpeechTK is 70, since Use_CR is not set and the ratios are estimated.
        EXPECT_EQ(program["threshold"], 0);
    }
}

TEST_F(VarnellEGFitTest, GivenRatiosSetTheThresholdAndCorrectTheBandsOnPlatforms256And257)
{
    o50.fill(60); // every searched band takes code 10
    EG_Target t = flatTarget(0, 0);
    t.Use_CR = 1;
    const float ratios[4] = { 1.0f, 1.2f, 2.0f, 2.0f };
    std::copy(ratios, ratios + 4, t.CR);
    t.TK[2] = 55;
    t.TK[3] = 35;
    t.SpeechTK = 65;

    struct Case {
        int16_t platform;
        int16_t kneepoint3;
        int32_t threshold;
        std::vector<int32_t> bands; // BEQ1 to BEQ12
    };
    // Platform 19 takes the threshold from SpeechTK, (65 - 45) / 5 = 4, while 256 and 257 take it
    // from TK[2], (55 - 45) / 5 = 2. The factor 0.5 in the correction is 1 - 1 / 2.0. For
    // kneepoint 75 it is (55 - 75) x 0.5 / 4 = -2.5, truncated to -2, so BEQ8 to BEQ12 rise by 2.
    const Case cases[] = {
        { 19, 35, 4, { 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 8, 4 } },
        // t = 55: high correction (55 - 35) x 0.5 / 4 = 2.5, truncated to 2
        { 256, 35, 2, { 9, 10, 10, 10, 10, 10, 10, 8, 8, 8, 6, 2 } },
        // a negative correction raises the codes
        { 257, 75, 2, { 9, 10, 10, 10, 10, 10, 10, 12, 12, 12, 10, 6 } },
    };
    for (const Case &c : cases) {
        platformId = c.platform;
        // Set for each case, because the one target is used for all three fits.
        t.TK[3] = c.kneepoint3;
        fit(t);
        EXPECT_EQ(program["CR1"], 0);
        EXPECT_EQ(program["CR2"], 1);
        EXPECT_EQ(program["CR3"], 4);
        EXPECT_EQ(program["threshold"], c.threshold) << c.platform;
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(program[band(n)], c.bands[n - 1]) << c.platform << " BEQ" << n;
    }
}

TEST_F(VarnellEGFitTest, KneepointsBelow30AreRaisedInTheCopy)
{
    platformId = 256;
    EG_Target t = flatTarget(0, 0);
    t.Use_CR = 1;
    t.CR[2] = 2;
    t.CR[3] = 0; // an infinite correction counts as none
    t.TK[2] = 20;
    t.TK[3] = 10;
    fit(t);
    EXPECT_EQ(t.TK[2], 30);
    EXPECT_EQ(t.TK[3], 30);
    // The raised kneepoint still gives (30 - 45) / 5 = -3, which is held to 0.
    EXPECT_EQ(program["threshold"], 0);
    EXPECT_EQ(program[band(9)], 15);
}

TEST_F(VarnellEGFitTest, VolumeControlReserveDuringTheFit)
{
    struct Case {
        int32_t vcMap;
        int32_t vcMode;
        int32_t stepSize;
        int16_t resGain;
        int32_t position;
    };
    // The same reserve of 15 leads to different positions depending on mode and step size. With
    // VC_MAP 0 the position during the fit is 0, though the map flag still reads 1.
    const Case cases[] = {
        { 1, 0, 2, 15, 16 },
        { 1, 0, 1, 15, 15 },
        { 1, 0, 3, 15, 24 },
        { 1, 0, 4, 15, 48 },
        { 1, 0, 5, 15, 0 },
        { 1, 1, 2, 15, 5 },
        { 1, 2, 0, 15, 15 },
        { 0, 0, 2, 15, 0 },
    };
    for (const Case &c : cases) {
        config = { { "VC_MAP", c.vcMap }, { "VC_Mode", c.vcMode }, { "VC_Stepsize", c.stepSize },
            { "VC_pos", 3 } };
        // Without clearing, the positions of the previous case would be compared with this case's
        // expectation.
        vcPosSeen.clear();
        vcMapSeen.clear();
        EG_Target t = flatTarget(0, 0);
        t.ResGain = c.resGain;
        fit(t);
        for (size_t i = 0; i < vcPosSeen.size(); ++i) {
            EXPECT_EQ(vcPosSeen[i], c.position) << c.vcMode << "/" << c.stepSize;
            EXPECT_EQ(vcMapSeen[i], 1);
        }
        // VC_MAP gets back the caller's value, but VC_pos does not: it started at 3 and is left at
        // 0.
        EXPECT_EQ(config["VC_MAP"], c.vcMap);
        EXPECT_EQ(config["VC_pos"], 0);
    }
}

TEST_F(VarnellEGFitTest, LowCutFromTheManufacturerAndUntouchedKeys)
{
    program = { { "input_mux", 3 }, { "Noise_Reduction", 2 }, { "Time_Constants", 7 },
        { "High_Cut", 5 }, { "Low_Cut", 6 } };
    // Manufacturer 1 comes first, so the 0 expected next shows that Low_Cut is written on every
    // fit and not just left alone for other manufacturers.
    for (int16_t manf : { 1, 0, 2 }) {
        EG_Target t = flatTarget(0, 0);
        fit(t, manf);
        EXPECT_EQ(program["Low_Cut"], manf == 1 ? 2 : 0);
        EXPECT_EQ(program["High_Cut"], 0);
        EXPECT_EQ(program["input_mux"], 3);
        EXPECT_EQ(program["Noise_Reduction"], 2);
        EXPECT_EQ(program["Time_Constants"], 7);
    }
}

} // namespace
