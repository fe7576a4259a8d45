/*
 * Tests the fit of program 0 to a hearing target by working directly on the driver's global state.
 * A test changes the target, the configuration or the parameters of the current ear, runs fit()
 * and reads the fitted rows back through the collecting helpers. fit() has two stages:
 * fitProgramZero derives the values, then settleFittedParams passes them through the view of the
 * chosen mode, which can round them. Because the state is global, SetUp restores what the fit
 * depends on, and tests that go through several cases call it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "drivers/velion6/velion6fit.h"
#include "drivers/velion6/velion6helpers.h"
#include "drivers/velion6/velion6model.h"
#include "drivers/velion6/velion6modes.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;
using Params = Velion6_Params;

// A mild sloping loss: 80 dB input gets 10 dB less gain than 50 dB.
Velion6_Target slopingTarget()
{
    Velion6_Target t {};
    const float gains[11] = { 20, 20, 22, 25, 28, 30, 32, 30, 28, 25, 20 };
    for (int j = 0; j < 11; ++j) {
        t.sng50[j] = gains[j];
        t.sng80[j] = gains[j] - 10.0f;
    }
    // MPO is the output level that the limit codes aim at. ResGain is the reserve for the volume
    // control and counts only while that control is enabled.
    t.MPO = 110;
    t.ResGain = 10;
    return t;
}

class Velion6FitTest : public ::testing::Test
{
protected:
    // The state outlives a test, so whatever an earlier one changed is put back here. Channel 0
    // matters for the helpers below: they read ears[0], while ear() is the current ear, and both
    // must be the same one. A gain ceiling of 0 leaves the fitted matrix gain as it is.
    void SetUp() override
    {
        state().currentChannel = 0;
        state().paramsMode = modeClassic;
        state().highReference = 80;
        for (EarState &e : state().ears) {
            e.config = Velion6_Config {};
            e.gainCeiling = 0;
            e.activeProgram = 0;
        }
        initModelState();
        ear().target = slopingTarget();
    }
    EarState &ear() { return state().currentEar(); }

    // The mode has to be set first, as both stages go by it: Classic snaps ratios to its table,
    // the other mode expresses them as even gains.
    void fit(int16_t mode)
    {
        state().paramsMode = mode;
        fitProgramZero(ear());
        settleFittedParams(ear());
    }
    // The collecting helpers take index 0 of each row, since the fit works on program 0.
    std::vector<int16_t> bands() const
    {
        std::vector<int16_t> out;
        for (int b = 0; b < bandRowCount; ++b)
            out.push_back((state().ears[0].params.*bandRows<Params>[b])[0]);
        return out;
    }
    std::vector<float> ratios() const
    {
        std::vector<float> out;
        for (int k = 0; k < channelRowCount; ++k)
            out.push_back((state().ears[0].params.*ratioRows<Params>[k])[0]);
        return out;
    }
    std::vector<int16_t> mpos() const
    {
        std::vector<int16_t> out;
        for (int k = 0; k < channelRowCount; ++k)
            out.push_back((state().ears[0].params.*mpoRows<Params>[k])[0]);
        return out;
    }
};

// Starts from values that the fit has to put aside while it runs the model, then checks that they
// return. The active program is the exception and ends at 0.
TEST_F(Velion6FitTest, ClassicFitOfASlopingLoss)
{
    ear().params.C3_ExpTK[0] = 5;
    ear().params.VcPosition = 4;
    ear().config.VC_Enable = 1;
    ear().config.VC_Mode = 1;
    ear().config.VC_DigitalStepSize = 1;
    ear().activeProgram = 3;
    fit(modeClassic);
    const Params &r = ear().params;
    EXPECT_EQ(bands(), (std::vector<int16_t> { 12, 13, 16, 17, 18, 17, 17, 16, 15, 15, 14, 12 }));
    // 34 is the gain without a reserve. A step size of 1 means 2 dB, so the 10 dB reserve takes
    // five steps and leaves 34 - 10 = 24.
    EXPECT_EQ(r.matrix_gain[0], 24);
    EXPECT_EQ(ratios(), (std::vector<float> { 1.54f, 1.54f, 1.54f, 1.54f, 1.54f, 1.54f }))
        << "1.5 snapped to the Classic table";
    EXPECT_EQ(mpos(), (std::vector<int16_t> { 3, 3, 3, 3, 3, 3 }))
        << "A = 117 at the limit, (117 - 110) / 2";
    for (int k = 0; k < channelRowCount; ++k) {
        EXPECT_EQ((r.*tkRows<Params>[k])[0], 8);
        EXPECT_EQ((r.*gainRows<Params>[k])[0], 0);
    }
    EXPECT_EQ(r.C3_ExpTK[0], 5) << "expansion thresholds come back";
    EXPECT_EQ(r.VcPosition, 4);
    EXPECT_EQ(ear().config.VC_Enable, 1);
    EXPECT_EQ(ear().activeProgram, 0);
}

// The digital controls, the second one the rocker, take the reserve gain in
// whole steps of their step size. Every model run of the fit turns the volume
// down by those steps, and the matrix gain, taken from the distance between the
// response and the nearest target point, follows it dB for dB.
TEST_F(Velion6FitTest, EachDigitalControlTakesTheReserveInWholeSteps)
{
    struct Case {
        int16_t mode;
        int16_t stepSize; // a step of stepSize + 1 dB
        int16_t reserve;
        int position;
    };
    // The position is the reserve divided by the step, without the remainder: 13 dB in 6 dB steps
    // gives 2 and lowers the gain by 12, and 3 dB in 4 dB steps gives 0.
    const Case cases[] = {
        { 1, 1, 10, 5 },
        { 2, 1, 10, 5 },
        { 1, 2, 10, 3 },
        { 2, 2, 10, 3 },
        { 2, 0, 7, 7 },
        { 1, 5, 13, 2 },
        { 2, 5, 13, 2 },
        { 2, 3, 3, 0 },
    };
    // The same fit with the control off gives the gain from which each case is measured.
    ear().config.VC_Enable = 0;
    fit(modeClassic);
    const int fullVolume = ear().params.matrix_gain[0];
    for (const Case &c : cases) {
        // Starts each case afresh, so that neither the parameters fitted before nor the previous
        // control settings carry over.
        SetUp();
        ear().params.VcPosition = 4;
        ear().config.VC_Enable = 1;
        ear().config.VC_Mode = c.mode;
        ear().config.VC_DigitalStepSize = c.stepSize;
        ear().target.ResGain = c.reserve;
        fit(modeClassic);
        EXPECT_EQ(ear().params.matrix_gain[0], fullVolume - c.position * (c.stepSize + 1))
            << "mode " << c.mode << ", step size " << c.stepSize << ", reserve " << c.reserve
            << ": position " << c.position;
        EXPECT_EQ(ear().params.VcPosition, 4);
    }
}

TEST_F(Velion6FitTest, HighLowFitKeepsTheTargetRatios)
{
    // A ratio of 1.5 needs 30 - 30 / 1.5 = 10 dB less gain at the high reference. As -10 is
    // already even, the rounding in the view changes nothing and 1.5 survives.
    fit(modeHighLowGain);
    EXPECT_EQ(ratios(), (std::vector<float> { 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f }));
    EXPECT_EQ(bands(), (std::vector<int16_t> { 12, 13, 16, 17, 18, 17, 17, 16, 15, 15, 14, 12 }));
    EXPECT_EQ(ear().params.matrix_gain[0], 34) << "no volume reserve without the control";
    EXPECT_EQ(ear().highLow.C1_HighGain[0], -10) << "a third of the 30 dB from 50 to 80";
    EXPECT_EQ(ear().highLow.C1_LowGain[0], 0);
}

// Runs the two stages separately, because the limits of the first would otherwise be hidden by the
// rounding of the second.
TEST_F(Velion6FitTest, RatiosAtTheEdges)
{
    Velion6_Target &t = ear().target;
    t.sng80[1] = t.sng50[1] - 30.0f; // C1: equal outputs, an infinite quotient
    t.sng80[2] = t.sng50[2] - 30.0f;
    // With 5 dB more gain at 80 than at 50, the output grows by 35 dB for 30 dB of input. The
    // quotient 30 / 35 is below 1 and is held at 1, a linear channel.
    t.sng80[4] = t.sng50[4] + 5.0f; // C2: more output at 50 than at 80
    t.sng80[5] = t.sng50[5] + 5.0f;
    t.sng80[6] = t.sng50[6] - 28.0f; // C3: ratio 15
    state().paramsMode = modeHighLowGain;
    fitProgramZero(ear());
    // 8 is the upper limit in this mode, for the infinite quotient of C1 as well as for the 15 of
    // C3.
    EXPECT_FLOAT_EQ(ratios()[0], 8.0f);
    EXPECT_FLOAT_EQ(ratios()[1], 1.0f);
    EXPECT_FLOAT_EQ(ratios()[2], 8.0f);
    settleFittedParams(ear());
    EXPECT_FLOAT_EQ(ratios()[0], 7.5f) << "through the view's even gains: 30 / (30 - 26)";
    state().paramsMode = modeClassic;
    fitProgramZero(ear());
    EXPECT_FLOAT_EQ(ratios()[0], 4.0f) << "the strongest Classic ratio, not none";
    EXPECT_FLOAT_EQ(ratios()[1], 1.0f);
    EXPECT_FLOAT_EQ(ratios()[2], 4.0f);
    settleFittedParams(ear());
    EXPECT_FLOAT_EQ(ratios()[0], 4.0f);
}

// Each code stands for 2 dB from the 117 dB output down to the target, rounded down and kept from
// 1 to 11. For 96 dB that is 21 / 2 = 10; for 90 dB it would be 13 and stops at 11; for 140 dB it
// would be negative and stays at 1.
TEST_F(Velion6FitTest, OutputLimitCodes)
{
    ear().target.MPO = 90;
    fit(modeClassic);
    EXPECT_EQ(mpos(), (std::vector<int16_t> { 11, 11, 11, 11, 11, 11 }))
        << "22 dB and more over the target";
    ear().target.MPO = 140;
    fit(modeClassic);
    EXPECT_EQ(mpos(), (std::vector<int16_t> { 1, 1, 1, 1, 1, 1 }));
    ear().target.MPO = 114;
    fit(modeClassic);
    EXPECT_EQ(mpos(), (std::vector<int16_t> { 1, 1, 1, 1, 1, 1 })) << "(117 - 114) / 2";
    ear().target.MPO = 96;
    fit(modeClassic);
    EXPECT_EQ(mpos(), (std::vector<int16_t> { 10, 10, 10, 10, 10, 10 }));
}

TEST_F(Velion6FitTest, BandsFollowTheTargets)
{
    Velion6_Target &t = ear().target;
    const float gains[11] = { 40, 40, 40, 45, 50, 50, 50, 50, 50, 50, 50 };
    for (int j = 0; j < 11; ++j)
        t.sng50[j] = gains[j] - 20.0f;
    t.sng50[7] = -20.0f; // 3 kHz far below: BEQ7 turned down hard
    fit(modeClassic);
    const std::vector<int16_t> b = bands();
    // The maximum covers a BEQ2 of 0, below which no code exists.
    EXPECT_EQ(b[0], std::max(b[1] - 1, 0)) << "BEQ1 follows BEQ2 one code lower";
    EXPECT_LT(b[6], b[4]);
    EXPECT_LT(b[1], b[4]) << "less gain asked at 500 Hz than at 2 kHz";
}

// Two neighbouring targets far below the rest pull BEQ7 and BEQ8 as low as they go. BEQ7 reaches
// code 0, but the search for BEQ8 ends at 1.
TEST_F(Velion6FitTest, TheEighthBandStopsOneStepShort)
{
    Velion6_Target &t = ear().target;
    for (int j = 0; j < 11; ++j)
        t.sng50[j] = 40.0f;
    t.sng50[7] = -40.0f;
    t.sng50[8] = -40.0f;
    fit(modeClassic);
    EXPECT_EQ(bands()[7], 1) << "its 40 dB step is not searched";
    EXPECT_EQ(bands()[6], 0);
}

// The matrix gain follows the target point nearest the response of the start
// (bands 20, channel gains 0, knees 8, ratios 1, limits 1, matrix 5) among
// target points 2 to 7 at 16, 23, 28, 35, 40 and 47: 5 + the whole dB of that
// distance - 4. The microphone rises 1 dB a point (and stays below every limit),
// so that a neighbouring point would give another distance. Here one point lies
// 10.5 dB above its target and the others 30 dB below theirs: 5 + 10 - 4 = 11.
TEST_F(Velion6FitTest, MatrixGainFollowsEachTargetPoint)
{
    const int points[] = { 16, 23, 28, 35, 40, 47 };
    for (int j = 2; j <= 7; ++j) {
        SetUp();
        for (int k = 0; k < 65; ++k)
            ear().mic.element[k] = -100.0f + k;
        // Rebuilds by hand the start that the fit uses, so that the response computed below is the
        // one from which the fit measures its distances.
        Params &r = ear().params;
        for (int b = 0; b < bandRowCount; ++b)
            (r.*bandRows<Params>[b])[0] = 20;
        for (int k = 0; k < channelRowCount; ++k) {
            (r.*gainRows<Params>[k])[0] = 0;
            (r.*tkRows<Params>[k])[0] = 8;
            (r.*expTkRows<Params>[k])[0] = 0;
            (r.*ratioRows<Params>[k])[0] = 1.0f;
            (r.*mpoRows<Params>[k])[0] = 1;
        }
        r.matrix_gain[0] = 5;
        r.VcPosition = 0;
        ear().activeProgram = 0;
        computeFrArray(50);
        // The targets must be derived from this output before fit() runs, because the model runs
        // of the fit write to the same array. Subtracting 50 turns an output level into a gain for
        // 50 dB input.
        const float *out = state().output.element;
        Velion6_Target &t = ear().target;
        for (int i = 2; i <= 7; ++i)
            t.sng50[i] = out[points[i - 2]] - 50.0f + (i == j ? -10.5f : 30.0f);
        fit(modeClassic);
        EXPECT_EQ(ear().params.matrix_gain[0], 11) << "target point " << j;
    }
}

// A ceiling above the fitted gain raises the matrix gain to it: from 34 to 39. Half the
// difference, rounded down, goes to the bands, so BEQ1 moves from 12 to 14 and BEQ5 from 18 to its
// highest code 20.
TEST_F(Velion6FitTest, MatrixGainCeiling)
{
    fit(modeClassic);
    const std::vector<int16_t> free = bands();
    ASSERT_EQ(ear().params.matrix_gain[0], 34);
    ear().gainCeiling = 34;
    fit(modeClassic);
    EXPECT_EQ(bands(), free) << "a ceiling the fit reaches changes nothing";
    ear().gainCeiling = 39;
    fit(modeClassic);
    EXPECT_EQ(ear().params.matrix_gain[0], 39);
    for (int b = 0; b < bandRowCount; ++b)
        EXPECT_EQ(bands()[b], std::min(free[b] + 2, 20))
            << "a difference of 5 lifts each band by 2";
}

// Uses mode 0, where the reserve of 5 dB is taken exactly instead of in whole digital steps. The
// caller's volume position, 7, must come back whether the control is on or off.
TEST_F(Velion6FitTest, VolumeReserveOnlyWithTheControlOn)
{
    ear().params.VcPosition = 7;
    ear().config.VC_Enable = 0;
    fit(modeClassic);
    const int16_t fullVolume = ear().params.matrix_gain[0];
    EXPECT_EQ(ear().params.VcPosition, 7);
    EXPECT_EQ(ear().config.VC_Enable, 0);
    ear().config.VC_Enable = 1;
    ear().config.VC_AnalogRange = 4;
    ear().target.ResGain = 5;
    fit(modeClassic);
    EXPECT_EQ(ear().params.VcPosition, 7);
    EXPECT_EQ(ear().params.matrix_gain[0], fullVolume - 5)
        << "the reserve turned the volume down by 5 dB";
}

} // namespace
