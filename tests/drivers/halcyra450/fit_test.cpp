/*
 * Runs the autofit engine and the response model on the driver's shared state and checks the
 * fitted steps. The fixture resets both ears and fills a target record; fit() copies that target
 * into the current ear, runs the engine and hands back the fitted parameters. Tests that need a
 * known error first measure the preset state with presetOutput() and set the target relative to
 * it. Because the state is global, a test with several fits calls SetUp() again or puts back a
 * saved ear between them. The last test repeats the searches by brute force on the same model and
 * compares the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "drivers/halcyra450/halcyra450defaults.h"
#include "drivers/halcyra450/halcyra450fit.h"
#include "drivers/halcyra450/halcyra450model.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace
{

using halcyra450::EarState;
using halcyra450::state;

// A target gain this far below the model's output gives an error too large for any band step, so a
// band left at it cannot be the nearest one. A test then sets just the bands it is about.
constexpr float missed = -1000.0f;

class Halcyra450FitTest : public ::testing::Test
{
protected:
    // Also called in the middle of tests, so it has to undo whatever a fit or a test left in the
    // shared state and in target.
    void SetUp() override
    {
        halcyra450::setDefaultImages();
        state().currentChannel = 0;
        for (int k = 0; k < 11; ++k) {
            target.sng50[k] = missed;
            target.sng80[k] = missed;
        }
        target.MPO = 0;
    }

    // Returns a reference into the shared state, so writes through it are seen by the engine and
    // the model. It follows currentChannel, which SetUp puts to 0.
    EarState &ear() { return state().currentEar(); }

    // The steps of program 0 before the first model run of the fit.
    void presetProgram0()
    {
        Halcyra450_Params &p = ear().params;
        p.Low_Cut[0] = 1;
        p.High_Cut[0] = 0;
        p.MPO_level[0] = 0;
        int16_t *bands[]
            = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
                  p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
        for (int16_t *band : bands)
            band[0] = 15;
        p.matrix_gain[0] = 5;
        p.threshold[0] = 1;
        p.CA_ratio[0] = p.CB_ratio[0] = p.CC_ratio[0] = p.CD_ratio[0] = 0;
        // The model takes no program argument and computes the active program, so the preset
        // values above count only once program 0 is active.
        ear().activeProgram = 0;
    }

    // The point's output at 50 dB SPL in the state the fit starts from.
    float presetOutput(int point)
    {
        // The whole ear is saved and put back, so that measuring does not change the state the
        // next fit starts from.
        const EarState saved = ear();
        presetProgram0();
        const float output = halcyra450::responseModel(50)[point];
        ear() = saved;
        return output;
    }

    // Returns a copy, so a result stays valid when a later fit or a test edits the ear. The ear
    // itself is left in its fitted state, which some tests go on to use.
    Halcyra450_Params fit()
    {
        ear().target = target;
        halcyra450::autofitEngine(0);
        return ear().params;
    }

    Halcyra450_Target target {};
};

TEST(Halcyra450Equaliser, StepSearchOfTheBands)
{
    struct Case {
        float error;
        int last;
        int16_t step;
    };
    // The rows agree with a cut of 2 dB for each step below 15: an error of 8.5 leaves 0.5 after
    // four cuts, step 11. On a tie the higher step stays, so 3 gives 14, not 13. The remainder
    // must be under 100: 129 leaves 99 at step 0, while 130 leaves 100 and returns the third
    // argument, 9. With last at 14 there are 14 cuts at most, so step 0 is out of reach. NAN
    // compares false with everything and also returns 9.
    const Case cases[] = {
        { 3.0f, 15, 14 },
        { 1.0f, 15, 15 },
        { -20.0f, 15, 15 },
        { 29.5f, 15, 0 },
        { 129.0f, 15, 0 },
        { 130.0f, 15, 9 },
        { -100.0f, 15, 9 },
        { 27.5f, 14, 1 },
        { 127.5f, 14, 1 },
        { 128.0f, 14, 9 },
        { NAN, 15, 9 },
        { 8.5f, 15, 11 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(halcyra450::equaliserStep(c.error, c.last, 9), c.step)
            << c.error << " " << c.last;
}

TEST(Halcyra450Equaliser, ReservePositionByVolumeRange)
{
    struct Case {
        int16_t range;
        int16_t reserve;
        int16_t position;
    };
    // The results agree with 32 positions spread over 50, 40, 30, 20 and 10 dB for ranges 0 to 4,
    // with the fraction dropped towards zero. Range 2 gives 10 * 32 / 30 = 10.67, so 10, and range
    // 0 with -10 gives -6.4, so -6. A range outside 0 to 4 gives 0.
    for (const Case c :
        { Case { 0, 10, 6 }, Case { 1, 10, 8 }, Case { 2, 10, 10 }, Case { 3, 10, 16 },
            Case { 4, 10, 32 }, Case { 5, 10, 0 }, Case { -1, 10, 0 }, Case { 0, -10, -6 } })
        EXPECT_EQ(halcyra450::reservePosition(c.range, c.reserve), c.position) << c.range;
}

TEST_F(Halcyra450FitTest, VolumeFromTheNearestOfBandsTwoToSix)
{
    EXPECT_EQ(fit().matrix_gain[0], 34) << "every band 37 dB or more away";

    SetUp();
    // The output less the 50 dB input is the preset gain at point 28, so band 4 starts with an
    // error of 0.
    target.sng50[4] = presetOutput(28) - 50;
    EXPECT_EQ(fit().matrix_gain[0], 0) << "one band on target";

    SetUp();
    // Band 2 starts 14.5 dB above its target. The three results here agree with the error less 3,
    // cut to a whole number and held between 0 and 34: 14.5 gives 11, and an error of 0 gives 0.
    target.sng50[2] = presetOutput(16) - 50 - 14.5f;
    const Halcyra450_Params fitted = fit();
    EXPECT_EQ(fitted.matrix_gain[0], 11);
    EXPECT_EQ(fitted.BEQ1_gain[0], fitted.BEQ2_gain[0] - 1);
}

TEST_F(Halcyra450FitTest, TheGainCeilingMovesVolumeIntoTheEqualiser)
{
    target.sng50[2] = presetOutput(16) - 50 - 14.5f;
    const EarState start = ear();
    const Halcyra450_Params free = fit();
    ASSERT_EQ(free.matrix_gain[0], 11);

    // The first fit changed the parameters, so the second must start from the saved ear for the
    // two results to be comparable.
    ear() = start;
    ear().gainCeiling[0] = 20;
    const Halcyra450_Params capped = fit();
    EXPECT_EQ(capped.matrix_gain[0], 20);
    // The volume goes from 11 to 20. Those 9 dB are made up in equaliser steps of 2 dB, which
    // gives 4 whole steps, and a band stops at its top step of 15.
    EXPECT_EQ(capped.BEQ1_gain[0], std::min(free.BEQ1_gain[0] + 4, 15));
    EXPECT_EQ(capped.BEQ2_gain[0], std::min(free.BEQ2_gain[0] + 4, 15));
    EXPECT_EQ(capped.BEQ12_gain[0], 15);

    ear() = start;
    ear().gainCeiling[0] = 8;
    EXPECT_EQ(fit().matrix_gain[0], 11) << "a fitted gain above the ceiling stays";
}

TEST_F(Halcyra450FitTest, MappedControlsKeepTheirPresets)
{
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = 25;
        target.sng80[k] = 10;
    }
    Halcyra450_Config &config = ear().config;
    config.LC_MAP = 1;
    config.HC_MAP = 2;
    config.MPO_MAP = 3;
    config.TK_MAP = 4;
    config.VC_MAP = 1;
    config.VC_Pos = 7;
    ear().activeProgram = 3;
    // The comparison further down covers the whole record, so any configuration field that a fit
    // changes and does not put back makes the test fail.
    const Halcyra450_Config before = config;
    const Halcyra450_Params fitted = fit();
    EXPECT_EQ(fitted.Low_Cut[0], 2);
    EXPECT_EQ(fitted.High_Cut[0], 2);
    EXPECT_EQ(fitted.MPO_level[0], 0);
    EXPECT_EQ(fitted.threshold[0], 3);
    EXPECT_EQ(ear().activeProgram, 0);
    EXPECT_EQ(std::memcmp(&before, &ear().config, sizeof before), 0);

    // SetUp clears the maps, and with TK_MAP at 0 the threshold stays at the unmapped preset of 1
    // instead of 3.
    SetUp();
    EXPECT_EQ(fit().threshold[0], 1);
}

TEST_F(Halcyra450FitTest, OutputLimitFromTheMeanAt90)
{
    // With the limit mapped the fit leaves MPO_level at 0, so the mean below is that of the
    // response before a limit is chosen.
    ear().config.MPO_MAP = 1;
    const EarState start = ear();
    fit();
    const drivercommon::FrResponse &o = halcyra450::responseModel(90);
    // The cast drops the fraction, so the offsets below count in whole dB from this number.
    const int mean = static_cast<int>((o[28] + o[36] + o[44]) / 3.0);
    struct Case {
        int offset;
        int16_t level;
    };
    for (const Case c :
        { Case { 3, 1 }, Case { 4, 0 }, Case { -30, 6 }, Case { 0, 1 }, Case { -8, 3 } }) {
        ear() = start;
        // The saved ear still has the limit mapped, so the map must be cleared after the restore
        // or no level would be searched.
        ear().config.MPO_MAP = 0;
        target.MPO = static_cast<int16_t>(mean + c.offset);
        EXPECT_EQ(fit().MPO_level[0], c.level) << c.offset;
    }
}

TEST_F(Halcyra450FitTest, ModelInputsStayInsideTheirTables)
{
    Halcyra450_Params &p = ear().params;
    // Program 4 is made active because the model reads the active program; the fields below are
    // therefore set at index 4.
    ear().activeProgram = 4;
    const drivercommon::FrResponse limited = halcyra450::responseModel(60);
    p.High_Cut[4] = 7;
    p.MPO_level[4] = 40;
    p.BEQ5_gain[4] = -3;
    p.Low_Cut[4] = 9;
    p.CB_ratio[4] = 12;
    const drivercommon::FrResponse beyond = halcyra450::responseModel(60);
    // The nearest valid end for each value set above. Both responses must be equal at all 65
    // points, which shows that the model holds its inputs to 0 to 6 or to 0 before looking them
    // up.
    p.High_Cut[4] = 6;
    p.MPO_level[4] = 6;
    p.BEQ5_gain[4] = 0;
    p.Low_Cut[4] = 6;
    p.CB_ratio[4] = 6;
    const drivercommon::FrResponse ends = halcyra450::responseModel(60);
    for (int i = 0; i < 65; ++i) {
        EXPECT_TRUE(std::isfinite(beyond[i]));
        EXPECT_EQ(beyond[i], ends[i]) << i;
    }
    // Without this the test would also pass if the model ignored these fields.
    EXPECT_NE(limited[40], ends[40]);
}

TEST_F(Halcyra450FitTest, VolumeControlOffsetOnlyWhenMapped)
{
    Halcyra450_Config &c = ear().config;
    const drivercommon::FrResponse neutral = halcyra450::responseModel(50);
    // A map value of 2 does not switch the volume control on, so position 31 must make no
    // difference.
    c.VC_MAP = 2;
    c.VC_Pos = 31;
    const drivercommon::FrResponse unmapped = halcyra450::responseModel(50);
    c.VC_MAP = 1;
    c.VC_Range = 0;
    // Position 32 is the full travel of range 0, hence the drop of exactly 50 dB expected at each
    // point.
    c.VC_Pos = 32;
    const drivercommon::FrResponse turned = halcyra450::responseModel(50);
    for (int i = 0; i < 65; ++i) {
        EXPECT_EQ(unmapped[i], neutral[i]);
        EXPECT_NEAR(turned[i], neutral[i] - 50.0f, 1e-3) << i;
    }
}

TEST_F(Halcyra450FitTest, AnUnknownInputKeepsThePreviousPreamplifier)
{
    Halcyra450_Params &p = ear().params;
    // Input 6 must match the run with input 1 just before it. Two preamplifier settings are tried,
    // so that one fixed fallback gain is not enough to pass.
    for (int16_t preamp : { 7, 0 }) {
        p.input_mux[0] = 1;
        p.preamp_gain0[0] = preamp;
        const drivercommon::FrResponse known = halcyra450::responseModel(50);
        p.input_mux[0] = 6;
        const drivercommon::FrResponse unknown = halcyra450::responseModel(50);
        EXPECT_EQ(known[30], unknown[30]) << preamp;
    }
}

struct Aim {
    int point;
    // Index into sng50 or sng80, while point is an index into the 65 points of the response.
    int band; // of the target
};

// The first of the start step and steps 1 to 6 with the least squared error of
// the points against their targets plus the level, on the model as it stands.
int16_t bestStep(int16_t &field, int16_t start, int16_t level, const float *targets,
    std::initializer_list<Aim> aims)
{
    const int16_t held = field;
    const auto cost = [&](int16_t step) {
        // The field is a reference into the ear's own parameters, so writing it changes what the
        // next model run computes.
        field = step;
        const drivercommon::FrResponse &o = halcyra450::responseModel(level);
        double sum = 0;
        for (const Aim &a : aims) {
            const double d = o[a.point] - (targets[a.band] + level);
            sum += d * d;
        }
        return sum;
    };
    double best = cost(start);
    int16_t kept = start;
    for (int16_t step = 1; step <= 6; ++step) {
        const double c = cost(step);
        // The strict comparison keeps the earlier step on a tie, and the start step, being costed
        // first, wins over all the others.
        if (c < best) {
            best = c;
            kept = step;
        }
    }
    // The caller decides which step to put in, so the field goes back to the value it had on
    // entry.
    field = held;
    return kept;
}

// Each filter and ratio search keeps the step that brings its own points
// nearest their targets, in the state the fit had when it searched: the low
// cut (points 16, 28 and 40 at 50 dB) before the high cut, the ratios and the
// limit; the high cut (40, 47, 52, 59) before the ratios; the ratios of
// channels A to D (16; 28 and 35; 40 and 47; 52 and 59, at 80 dB) in turn.
// Targets that differ from band to band, in 120 shapes (a fixed sequence of
// slopes, dips and peaks), bring steps near each other, so that each point
// counts; the steepest low ends call for the last low-cut step.
TEST_F(Halcyra450FitTest, EachSearchKeepsTheStepNearestItsPoints)
{
    for (int n = 0; n < 120; ++n) {
        SetUp();
        for (int k = 0; k < 11; ++k) {
            const float wave = 9.0f * std::sin(0.7f * k * (n % 7 + 1) + n);
            // Every fourth shape climbs 7 dB per band from -60, so before the offset and the wave
            // it runs from -60 to 10; the others climb 2.5 per band from 0 to 25.
            const float slope = (n % 4 == 0 ? 7.0f : 2.5f) * k - (n % 4 == 0 ? 60.0f : 0.0f);
            target.sng50[k] = 20.0f + slope + wave;
            // The 80 dB targets lie 9 to 15 dB below those at 50 dB.
            target.sng80[k] = target.sng50[k] - 12.0f + 3.0f * std::cos(1.3f * k + n);
        }
        target.MPO = 110;
        const Halcyra450_Params fitted = fit();
        const float *t50 = target.sng50;
        const float *t80 = target.sng80;
        Halcyra450_Params &p = ear().params;
        // The ear still holds the finished fit. The fields searched after the low cut go back to
        // their starting values, while volume and equaliser stay as fitted.
        p.CA_ratio[0] = p.CB_ratio[0] = p.CC_ratio[0] = p.CD_ratio[0] = 0;
        p.MPO_level[0] = 0;
        p.High_Cut[0] = 0;
        EXPECT_EQ(fitted.Low_Cut[0],
            bestStep(p.Low_Cut[0], 1, 50, t50, { { 16, 2 }, { 28, 4 }, { 40, 6 } }))
            << "shape " << n;
        // Each fitted step goes in before the next search is repeated, because the engine had it
        // in place when it made that search.
        p.Low_Cut[0] = fitted.Low_Cut[0];
        EXPECT_EQ(fitted.High_Cut[0],
            bestStep(p.High_Cut[0], 0, 50, t50, { { 40, 6 }, { 47, 7 }, { 52, 8 }, { 59, 9 } }))
            << "shape " << n;
        p.High_Cut[0] = fitted.High_Cut[0];
        EXPECT_EQ(fitted.CA_ratio[0], bestStep(p.CA_ratio[0], 0, 80, t80, { { 16, 2 } }))
            << "shape " << n;
        p.CA_ratio[0] = fitted.CA_ratio[0];
        EXPECT_EQ(fitted.CB_ratio[0], bestStep(p.CB_ratio[0], 0, 80, t80, { { 28, 4 }, { 35, 5 } }))
            << "shape " << n;
        p.CB_ratio[0] = fitted.CB_ratio[0];
        EXPECT_EQ(fitted.CC_ratio[0], bestStep(p.CC_ratio[0], 0, 80, t80, { { 40, 6 }, { 47, 7 } }))
            << "shape " << n;
        p.CC_ratio[0] = fitted.CC_ratio[0];
        EXPECT_EQ(fitted.CD_ratio[0], bestStep(p.CD_ratio[0], 0, 80, t80, { { 52, 8 }, { 59, 9 } }))
            << "shape " << n;
    }
}

} // namespace
