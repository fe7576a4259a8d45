/*
 * Tests the first Velion8 fit, from its step helpers called directly up to whole runs of
 * autofitEngine on the left ear. A test derives gain targets from startingResponse, runs fit() and
 * reads the steps written to program 0. A target left at missed moves no search, so one band can
 * be put at a known distance and its search followed alone. The volume is fitted before the bands,
 * so targets for band searches are taken from the response at matrix gain 38, which the volume
 * gets when no band is near.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "drivers/velion8/velion8fit.h"
#include "fittesting.h"

namespace
{

using velion8::EarState;
using velion8::state;
using velion8fittesting::missed;
using velion8fittesting::startingResponse;

class Velion8FitTest : public ::testing::Test
{
protected:
    // Tests with several cases call this again between them, because a fit leaves its steps in the
    // ear. It also clears MPO and ResGain, so a case must set those afterwards.
    void SetUp() override
    {
        velion8fittesting::resetLeftEar();
        velion8fittesting::fillTargets(target.sng50, target.sng80);
        target.MPO = 0;
        target.ResGain = 0;
    }

    EarState &ear() { return state().currentEar(); }

    // Copies target into the ear just before the run, so a test changes target and not the ear's
    // own copy. The parameters come back by value and outlast a later SetUp.
    Velion8_Params fit()
    {
        ear().target = target;
        velion8::autofitEngine(0);
        return ear().params;
    }

    Velion8_Target target {};
};

// Modes 0 and 4 divide the gain by the step of the analog range, modes 1 to 3 by the digital step
// size plus one, and the fraction is dropped: 17 at step size 5 is 17 / 6 = 2.83, position 2.
// Range 4 has 0.3125 dB steps, so 10 gives 32, while 32767 would overflow and is held at 32767.
TEST(Velion8FitSteps, ReservePositionByModeAndRange)
{
    struct Case {
        int16_t mode;
        int16_t range;
        int16_t stepsize;
        int16_t resGain;
        int16_t position;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 10, 10}, {0, 1, 0, 10, 10},  {0, 2, 0, 10, 10},  {0, 3, 0, 10, 16},      {0, 4, 0, 10, 32},
        {0, 5, 0, 10, 0},  {0, -1, 0, 10, 0},  {4, 3, 0, 10, 16},  {1, 0, 2, 10, 3},       {2, 4, 0, 10, 10},
        {3, 0, 5, 17, 2},  {3, 0, -1, 10, 10}, {1, 0, -4, 10, 10}, {0, 4, 0, -10, -32},    {0, 4, 0, 32767, 32767},
    };
    // clang-format on
    for (const Case &c : cases) {
        Velion8_Config config {};
        config.VC_Mode = c.mode;
        config.VC_Analog_Range = c.range;
        config.VC_Digital_Stepsize = c.stepsize;
        EXPECT_EQ(velion8::fitsteps::reservePosition(config, c.resGain), c.position)
            << "mode " << c.mode << " range " << c.range << " stepsize " << c.stepsize;
    }
}

// Candidate n lowers the band by 2n dB and stands for step 20 - n. The nearest wins and a tie goes
// to the lower n: 3.0 lies between 2 and 4 and gives 19. A distance of 100 dB or more, or NaN,
// gives -1: with 21 candidates the last is 40 dB, so 139.9 still finds step 0 and 140.0 finds
// none.
TEST(Velion8FitSteps, EqualiserStepSearch)
{
    struct Case {
        float error;
        int candidates;
        int16_t step;
    };
    // clang-format off
    const Case cases[] = {
        {3.0f, 21, 19},    {1.0f, 21, 20},  {0.5f, 21, 20},  {-20.0f, 21, 20}, {39.5f, 21, 0},
        {139.9f, 21, 0},   {140.0f, 21, -1}, {-99.5f, 21, 20}, {-100.0f, 21, -1}, {37.5f, 20, 1},
        {137.9f, 20, 1},   {138.0f, 20, -1}, {NAN, 21, -1},   {INFINITY, 21, -1}, {8.5f, 21, 16},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(velion8::fitsteps::equaliserStep(c.error, c.candidates), c.step)
            << c.error << " " << c.candidates;
}

TEST_F(Velion8FitTest, VolumeFromTheNearestOfBandsTwoToSeven)
{
    EXPECT_EQ(fit().matrix_gain[0], 38) << "every band 37 dB or more away";

    SetUp();
    target.sng50[4] = startingResponse().element[28] - 50;
    EXPECT_EQ(fit().matrix_gain[0], 1) << "band 4 on target";

    // The matrix gain is the whole decibels of the smallest distance plus one: 14.5 gives 14 + 1 =
    // 15, and a band on target gives 1.
    SetUp();
    target.sng50[7] = startingResponse().element[47] - 50 - 14.5f;
    EXPECT_EQ(fit().matrix_gain[0], 15);

    SetUp();
    target.sng50[8] = startingResponse().element[52] - 50;
    target.sng50[1] = startingResponse().element[4] - 50;
    EXPECT_EQ(fit().matrix_gain[0], 38) << "bands 1 and 8 do not count";
}

TEST_F(Velion8FitTest, RatiosFromTheTargetsOfEachChannelsBand)
{
    // Channel c takes band 1, 2, 4, 5, 6, 7, 8, 9; 30 / (80 dB output - 50 dB output).
    struct Case {
        int band;
        float rise; // sng80 - sng50
        int16_t step;
    };
    // The ratio is 30 / (30 + rise), so a rise of -15 gives 30 / 15 = 2, step 10, and a rise of 10
    // gives 0.75, which stays at step 0. The position in this list is the channel.
    const Case cases[] = {
        { 1, -30.0f, 15 }, // zero denominator
        { 2, 30.0f / 1.03f - 30.0f, 0 },
        { 4, 30.0f / 1.05f - 30.0f, 1 },
        { 5, -15.0f, 10 },
        { 6, 10.0f, 0 }, // a ratio below 1
        { 7, NAN, 15 },
        { 8, -22.0f, 15 },
        { 9, -20.0f, 14 },
    };
    for (const Case &c : cases) {
        target.sng50[c.band] = missed;
        target.sng80[c.band] = missed + c.rise;
    }
    const Velion8_Params p = fit();
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ((p.*velion8::fields::ratio[c])[0], cases[c].step) << "channel " << c + 1;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ((p.*velion8::fields::knee[c])[0], 2) << "the knees keep their preset";
}

// The single-precision 1.04 lies below the double threshold 1.04.
TEST_F(Velion8FitTest, TheFloatNearestOnePointZeroFourIsStepZero)
{
    // This makes the 50 dB output 0, so the ratio depends on sng80 alone.
    target.sng50[1] = -50.0f;
    float sng80 = 30.0f / 1.04f - 80.0f;
    // Rounding can keep the first estimate from giving exactly 1.04f, so the search starts 32
    // floats below it and climbs until the quotient matches. The assertion after it stops the test
    // if no float does.
    for (int i = 0; i < 32; ++i)
        sng80 = std::nextafter(sng80, -INFINITY);
    for (int tries = 0; tries < 64 && 30.0f / (sng80 + 80.0f) != 1.04f; ++tries)
        sng80 = std::nextafter(sng80, INFINITY);
    ASSERT_EQ(30.0f / ((sng80 + 80.0f) - (target.sng50[1] + 50.0f)), 1.04f);
    target.sng80[1] = sng80;
    EXPECT_EQ(fit().C1_Ratio[0], 0);
}

TEST_F(Velion8FitTest, OutputLimitsFromTheNinetyDbResponse)
{
    // Every point of the starting steps stands at the limit, 117.82 dB, at 90 dB.
    struct Case {
        int16_t mpo;
        int16_t step;
    };
    // The step is the whole part of half the excess over MPO, held between 1 and 15: for 100 it is
    // 17.82 / 2 = 8.91, step 8, and for 113 it is 2.41, step 2.
    for (const Case c : { Case { 77, 15 }, Case { 114, 1 }, Case { 100, 8 }, Case { 113, 2 },
             Case { 130, 1 }, Case { -200, 15 } }) {
        SetUp();
        target.MPO = c.mpo;
        const Velion8_Params p = fit();
        for (int ch = 0; ch < 8; ++ch)
            EXPECT_EQ((p.*velion8::fields::mpo[ch])[0], c.step)
                << "MPO " << c.mpo << " channel " << ch + 1;
    }
}

TEST_F(Velion8FitTest, BandOneFollowsBandTwo)
{
    Velion8_Params p = fit();
    EXPECT_EQ(p.BEQ2_gain[0], 20) << "no candidate near enough keeps the preset";
    EXPECT_EQ(p.BEQ1_gain[0], 19);
    EXPECT_EQ(p.BEQ12_gain[0], 20);

    // The band search sees the volume the fit has set: 38.
    SetUp();
    // An error of 50 dB is past the last candidate, 40 dB, but within reach, so band 2 takes step
    // 0. Band 1, normally one step lower, stops at 0 too.
    target.sng50[2] = startingResponse(0, 38).element[16] - 50 - 50;
    p = fit();
    EXPECT_EQ(p.BEQ2_gain[0], 0);
    EXPECT_EQ(p.BEQ1_gain[0], 0);

    SetUp();
    target.sng50[2] = startingResponse(0, 38).element[16] - 50 - 5;
    EXPECT_EQ(fit().BEQ2_gain[0], 18) << "5 dB lies midway between candidates 2 and 3";
}

TEST_F(Velion8FitTest, BandEightHasNoZeroCandidate)
{
    const float level = startingResponse(0, 38).element[50];
    // With equal targets, the mean of the two is the same level. At 45 dB the nearest of band 8's
    // 20 candidates is the last, 38 dB, which is step 1.
    target.sng50[7] = target.sng50[8] = level - 50 - 45;
    const Velion8_Params p = fit();
    EXPECT_EQ(p.BEQ8_gain[0], 1);
    EXPECT_EQ(p.BEQ7_gain[0], 0) << "its neighbour goes down to 0";
}

TEST_F(Velion8FitTest, TheFitRunsAtTheReservePositionAndRestoresTheConfiguration)
{
    Velion8_Config &config = ear().config;
    config.VC_Enable = 1;
    config.VC_Mode = 0;
    config.VC_Analog_Range = 3;
    // Differs from the reserve position of 17, so a fit that left its own position behind would
    // fail the comparison below.
    config.VC_pos = 7;
    target.ResGain = 11; // 17 positions of 0.625 dB
    target.sng50[4] = startingResponse(17).element[28] - 50;
    const Velion8_Config before = config;
    const Velion8_Params otherPrograms = ear().params;
    const EarState right = state().ears[1];

    const Velion8_Params p = fit();
    EXPECT_EQ(p.matrix_gain[0], 1);
    EXPECT_EQ(std::memcmp(&before, &ear().config, sizeof before), 0);
    EXPECT_EQ(ear().activeProgram, 0);
    for (int program = 1; program < 5; ++program) {
        EXPECT_EQ(p.BEQ5_gain[program], otherPrograms.BEQ5_gain[program]);
        EXPECT_EQ(p.matrix_gain[program], otherPrograms.matrix_gain[program]);
        EXPECT_EQ(p.C3_MPO[program], otherPrograms.C3_MPO[program]);
    }
    EXPECT_EQ(p.FBC_Enable[0], 1) << "fields the fit does not set";
    EXPECT_EQ(p.preamp_gain0[0], 4);
    EXPECT_EQ(std::memcmp(&right.params, &state().ears[1].params, sizeof right.params), 0);

    SetUp();
    config.VC_Enable = 0;
    config.VC_Analog_Range = 3;
    target.ResGain = 11;
    // The target still belongs to position 17, which is 10.625 dB from position 0, so the volume
    // becomes 10 + 1 = 11.
    target.sng50[4] = startingResponse(17).element[28] - 50;
    EXPECT_EQ(fit().matrix_gain[0], 11) << "with the volume control off the fit runs at position 0";
    EXPECT_EQ(ear().config.VC_Enable, 0);
}

} // namespace
