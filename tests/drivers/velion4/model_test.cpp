/*
 * Drives the loaded library through its exported functions: a test changes parameters,
 * configuration or transducer data, then computes a response curve or runs the autofit and reads
 * the result back. The setters must run before the computation, since a curve reflects the
 * settings in force when it is requested. Curves that must be identical are compared byte for
 * byte, others within a tolerance in dB or by an inequality. The autofit tests read the chosen
 * table indices from element 0 of the parameter arrays, which is program 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "simulationtest.h"

namespace
{

// The response model and the fit of the left ear.
class Velion4ModelTest : public Velion4SimulationTest
{
protected:
    // The status is checked with EXPECT because ASSERT does not compile in a function that returns
    // a value. After a failed call the test goes on with whatever the zeroed structure holds.
    Velion4_Response response(int16_t level)
    {
        Velion4_Response r {};
        EXPECT_EQ(VELION4(Get_FR_array)(level, &r), 0);
        return r;
    }

    Velion4_Params params()
    {
        Velion4_Params p {};
        EXPECT_EQ(VELION4(Get_params)(1, &p), 0);
        return p;
    }

    Velion4_Config config()
    {
        Velion4_Config c {};
        EXPECT_EQ(VELION4(Get_config)(1, &c), 0);
        return c;
    }
};

TEST_F(Velion4ModelTest, DefaultCurvesRightAfterInitialisation)
{
    struct Case {
        int16_t level;
        float expected[6]; // points 0, 12, 28, 40, 52, 64
    };
    // At 90 dB the middle points stand at the output limit.
    const Case cases[] = {
        { 50, { 83.152f, 99.151f, 97.683f, 97.094f, 92.157f, 56.397f } },
        { 90, { 110.025f, 115.145f, 111.415f, 109.996f, 102.129f, 70.525f } },
    };
    const int points[] = { 0, 12, 28, 40, 52, 64 };
    for (const Case &c : cases) {
        const Velion4_Response r = response(c.level);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(r.element[points[i]], c.expected[i], 0.005)
                << c.level << " dB, point " << points[i];
    }
    const Velion4_Params p = params();
    EXPECT_EQ(p.BEQ7_gain[3], 12);
    EXPECT_EQ(p.threshold[0], 6);
    EXPECT_EQ(p.matrix_gain[4], 15);
    EXPECT_EQ(p.MPO_level[2], 1);
    EXPECT_EQ(p.input_mux[1], 1);
    EXPECT_EQ(p.preamp_gain1[0], 4);
}

TEST_F(Velion4ModelTest, OutputLimitAndSmoothing)
{
    // Far above the limit every point before smoothing is the limit; point 0 is not smoothed.
    const Velion4_Response r = response(130);
    // The saturation of 883883 relative to 32000 is 28.825 dB; the default MPO_level of 1 takes
    // off 4 dB, which leaves a limit of 24.825 dB. Point 0 then comes to 24.825 + 96.2 + 10 - 21 =
    // 110.025 dB, the value expected at 90 dB above.
    const float limit = 20 * std::log10(883883.0f * std::pow(10.0f, -4 / 20.0f) / 32000);
    EXPECT_NEAR(r.element[0], limit + 96.2f + 10 - 21, 0.001);
    EXPECT_NEAR(r.element[64], limit + 56.7f + 10 - 21, 0.001);
    // Smoothing weighs the already smoothed lower neighbour by 1.0561, the point itself by 1 and
    // the upper neighbour by 0.9439, which add up to 3. Here 110.025, 110.525 and 111.025 dB give
    // about 110.506 dB.
    EXPECT_NEAR(r.element[1],
        (1.0561f * r.element[0] + limit + 96.7f - 11 + 0.9439f * (limit + 97.2f - 11)) / 3, 0.001);
}

TEST_F(Velion4ModelTest, LinearRatiosIgnoreTheThreshold)
{
    Velion4_Params p = params();
    const Velion4_Response tk6 = response(70);
    // With linear ratios the knee has no effect on the gain, so moving it from index 6 to index 0
    // in every program must leave the curve identical to the last bit.
    for (int16_t &t : p.threshold)
        t = 0;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    const Velion4_Response tk0 = response(70);
    EXPECT_EQ(std::memcmp(&tk6, &tk0, sizeof tk0), 0);
    // Ratio index 6 is the steepest, and threshold index 0 puts the knee at its lowest. Point 33
    // takes its gain from a band of channel 2; point 0 takes its gain from the bands of channel 1
    // and is not smoothed, so the cut cannot spread to it.
    p.C2_ratio[0] = 6;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    const Velion4_Response compressed = response(70);
    EXPECT_LT(compressed.element[33], tk0.element[33] - 1)
        << "channel 2 compresses above its threshold";
    EXPECT_NEAR(compressed.element[0], tk0.element[0], 0.05) << "channel 1 is left alone";
}

TEST_F(Velion4ModelTest, DirectionalTermOnlyForSelectorFour)
{
    Velion4_Params p = params();
    Velion4_Config c = config();
    c.Dir_Spacing = 5;
    ASSERT_EQ(VELION4(Set_config)(1, &c), 0);
    const Velion4_Response omni = response(50);
    p.input_mux[0] = 4;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    const Velion4_Response directional = response(50);
    // 20 log10(2 pi f (d / c) (4 / 3)) at 1 kHz for 10 mm; the output limit is far away.
    const float term = 20 * std::log10(1000 * 6.283f * 0.010f / 342.0f * 4 / 3);
    // The term is about -12.2 dB. Point 28 is 1 kHz on a grid of twelve points per octave from
    // 198.425 Hz; the tolerance of 0.3 dB leaves room for the smoothing over neighbouring points.
    EXPECT_NEAR(directional.element[28] - omni.element[28], term, 0.3);
    // Points 16 and 40 lie two octaves apart, so the term should rise by 12 dB between them; the
    // check asks for more than 10.
    EXPECT_LT(
        directional.element[16] - omni.element[16], directional.element[40] - omni.element[40] - 10)
        << "6 dB per octave";
}

TEST_F(Velion4ModelTest, SelectorSixHasNoPreamplifierGain)
{
    Velion4_Params p = params();
    for (int16_t &g : p.preamp_gain0)
        g = 0;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    const Velion4_Response noGain = response(40);
    for (int16_t &g : p.preamp_gain0)
        g = 7;
    p.input_mux[0] = 6;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    // This result is dropped on purpose: the compared curve then follows another one with the same
    // selector, so anything carried over between computations would show.
    response(40);
    const Velion4_Response six = response(40);
    EXPECT_EQ(std::memcmp(&six, &noGain, sizeof six), 0)
        << "the same curve, whatever was computed before";
}

TEST_F(Velion4ModelTest, TrimmerMappingTakesThePosition)
{
    // High cut mapped to trimmer 1, direction 1, position 2: row 4.
    Velion4_Params p = params();
    for (int16_t &h : p.High_Cut)
        h = 4;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    const Velion4_Response own = response(50);
    for (int16_t &h : p.High_Cut)
        h = 0;
    ASSERT_EQ(VELION4(Set_params)(1, &p), 0);
    Velion4_Config c = config();
    c.MAP_HC = 1;
    c.T1_DIR = 1;
    c.T1_POS = 2;
    ASSERT_EQ(VELION4(Set_config)(1, &c), 0);
    const Velion4_Response mapped = response(50);
    EXPECT_EQ(std::memcmp(&own, &mapped, sizeof own), 0);
}

TEST_F(Velion4ModelTest, EachEarKeepsItsTransducersAndTheOutputIsShared)
{
    Velion4_Response flat {};
    for (float &v : flat.element)
        v = 100;
    // Taken before the right ear is selected; the later left curve must equal it although the
    // right ear's data and output were written in between.
    const Velion4_Response left = response(50);
    ASSERT_EQ(VELION4(Set_RL_channel)(1), 0);
    ASSERT_EQ(VELION4(Set_rec_response)(&flat), 0);
    EXPECT_EQ(VELION4(SetRec_Saturation)(0.0f), 3)
        << "a level whose logarithm is minus infinity is refused";
    EXPECT_EQ(VELION4(SetRec_Saturation)(-1.0f), 3);
    const Velion4_Response right = response(50);
    EXPECT_NE(std::memcmp(&left, &right, sizeof left), 0);
    ASSERT_EQ(VELION4(Set_RL_channel)(0), 0);
    const Velion4_Response again = response(50);
    EXPECT_EQ(std::memcmp(&left, &again, sizeof left), 0);
    for (float v : right.element)
        EXPECT_TRUE(std::isfinite(v));
}

// The fit of program 0 against two targets; the expected indices were worked out
// by hand from the model for these targets.
Velion4_Target compressiveTarget()
{
    // Fields not set here stay zero, so useCR is 0 and the fit derives its ratios from the two
    // curves. From 50 to 80 dB the gain falls by 5 to 9 dB, so the output rises by 25 to 21 dB,
    // and 30 dB of input over that gives ratios between 1.2 and 1.43.
    Velion4_Target t {};
    const float sng50[11] = { 10, 12, 15, 20, 25, 28, 30, 32, 30, 25, 20 };
    const float sng80[11] = { 5, 6, 8, 12, 16, 19, 22, 24, 22, 18, 14 };
    std::memcpy(t.sng50, sng50, sizeof sng50);
    std::memcpy(t.sng80, sng80, sizeof sng80);
    t.TK = 52;
    t.MPO = 110;
    return t;
}

TEST_F(Velion4ModelTest, AutofitDerivesRatiosFromBothTargets)
{
    Velion4_Params before = params();
    // Two markers the fit must leave alone: one in a field it does not set, one in a program other
    // than 0.
    before.Noise_Reduction[0] = 2;
    before.MPO_level[3] = 5;
    ASSERT_EQ(VELION4(SetProgram)(0), 0);
    ASSERT_EQ(VELION4(Set_params)(1, &before), 0);
    Velion4_Target t = compressiveTarget();
    ASSERT_EQ(VELION4(AutoFit)(0, 0, &t), 0);
    const Velion4_Params p = params();
    const int16_t bands[12] = { 2, 3, 9, 11, 12, 11, 12, 13, 14, 15, 15, 15 };
    const int16_t *fitted[12]
        = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
              p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(fitted[b][0], bands[b]) << "band " << b + 1;
    EXPECT_EQ(p.threshold[0], 2);
    EXPECT_EQ(p.MPO_level[0], 2);
    EXPECT_EQ(p.matrix_gain[0], 31);
    EXPECT_EQ(p.Low_Cut[0], 0);
    EXPECT_EQ(p.High_Cut[0], 0);
    for (const int16_t *ratio : { p.C1_ratio, p.C2_ratio, p.C3_ratio, p.C4_ratio })
        EXPECT_EQ(ratio[0], 2);
    EXPECT_EQ(p.Noise_Reduction[0], 2) << "left as it was";
    for (int prog = 1; prog < 5; ++prog)
        EXPECT_EQ(std::memcmp(&p.BEQ1_gain[prog], &before.BEQ1_gain[prog], sizeof(int16_t)), 0);
    EXPECT_EQ(p.MPO_level[3], 5) << "programs 1 to 4 are untouched";
}

TEST_F(Velion4ModelTest, AutofitWithGivenRatiosAndACeiling)
{
    Velion4_Target t = compressiveTarget();
    // These gains lie below the 80 dB ones at every element, which by derivation would give ratio
    // 1.0 and index 0 throughout. The nonzero ratio indices expected below can therefore come only
    // from CR.
    const float sng50[11] = { 2, 3, 4, 6, 8, 10, 12, 14, 12, 10, 8 };
    std::memcpy(t.sng50, sng50, sizeof sng50);
    const float cr[4] = { 1.2f, 1.5f, 2.3f, 3.5f };
    std::memcpy(t.CR, cr, sizeof cr);
    t.useCR = 1;
    t.TK = 47;
    t.MPO = 100;
    t.isNL2 = 1;
    // The ceiling has to be in place before AutoFit runs. The refused 48 is followed by an
    // accepted 40, and the fit ends at 40.
    EXPECT_EQ(VELION4(Set_Autofit_Matrix_gain_ceiling)(48), 3);
    ASSERT_EQ(VELION4(Set_Autofit_Matrix_gain_ceiling)(40), 0);
    ASSERT_EQ(VELION4(AutoFit)(0, 0, &t), 0);
    const Velion4_Params p = params();
    const int16_t bands[12] = { 2, 3, 5, 7, 7, 7, 7, 9, 11, 14, 15, 15 };
    const int16_t *fitted[12]
        = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
              p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(fitted[b][0], bands[b]) << "band " << b + 1;
    EXPECT_EQ(p.matrix_gain[0], 40) << "raised to the ceiling";
    EXPECT_EQ(p.threshold[0], 1) << "TK 47 lies nearer 45 than 50";
    EXPECT_EQ(p.MPO_level[0], 4);
    EXPECT_EQ(p.Low_Cut[0], 1) << "the low-cut search starts at 1";
    // The nearest candidates: 1.2 goes to 1.14, 1.5 to 1.6, 2.3 to 2.0 and 3.5 to 4.0.
    const int16_t ratios[4] = { 1, 3, 4, 6 };
    const int16_t *fittedRatios[4] = { p.C1_ratio, p.C2_ratio, p.C3_ratio, p.C4_ratio };
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_EQ(fittedRatios[ch][0], ratios[ch]) << "channel " << ch + 1;
}

TEST_F(Velion4ModelTest, AutofitKeepsTheTrimmerMappingsAndTheVolumeControl)
{
    Velion4_Config c = config();
    c.MAP_MPO = 1;
    c.MAP_LC = 2;
    c.VC_Pos = 7;
    c.number_of_programs = 3;
    ASSERT_EQ(VELION4(Set_config)(1, &c), 0);
    // A program other than 0 is active when the fit starts, so the last check shows that AutoFit
    // makes program 0 active.
    ASSERT_EQ(VELION4(SetProgram)(2), 0);
    Velion4_Target t = compressiveTarget();
    t.ResGain = 10;
    ASSERT_EQ(VELION4(AutoFit)(0, 0, &t), 0);
    const Velion4_Params p = params();
    EXPECT_EQ(p.MPO_level[0], 3);
    EXPECT_GE(p.Low_Cut[0], 1)
        << "the search starts at 3 and only a strictly better cut replaces it";
    const Velion4_Config after = config();
    EXPECT_EQ(after.MAP_MPO, 1);
    EXPECT_EQ(after.MAP_LC, 2);
    EXPECT_EQ(after.VC_Pos, 7);
    EXPECT_EQ(after.VC_Enable, 0);
    int16_t active = -1;
    ASSERT_EQ(VELION4(Get_active_program)(&active), 0);
    EXPECT_EQ(active, 0);
}

TEST_F(Velion4ModelTest, AutofitRatioAndThresholdIndices)
{
    // Channel 1 takes target elements 1 and 2; the others stay linear.
    struct Case {
        int16_t useCR;
        float cr;
        float gain80; // the 80 dB target of elements 1 and 2, against a 50 dB target of 20
        int16_t tk;
        int16_t ratio;
        int16_t threshold;
    };
    // A derived ratio is 30 dB of input over the rise in output, 30 + gain80 - 20. With -10 the
    // rise is 0; with 30 / 2.3 - 10, about 3.04, it is 13.04 dB, hence 2.3. Knees outside the
    // candidates take the end ones: 30 gives index 0 and 72 gives index 6.
    const Case cases[] = {
        { 0, 0, 20, 40, 0, 0 }, // equal gains: ratio 1.0
        { 0, 0, 25, 30, 0, 0 }, // more gain at 80 dB
        { 0, 0, -10, 72, 6, 6 }, // equal outputs: an infinite ratio
        { 0, 0, 30.0f / 2.3f - 10, 47, 5, 1 }, // 2.3: 2.56 is nearer than 2.0
        { 1, 2.3f, 20, 45, 4, 1 }, // 2.3: 2.0 is nearer than 2.65
    };
    for (const Case &c : cases) {
        Velion4_Target t {};
        for (int i = 0; i < 11; ++i) {
            t.sng50[i] = 20;
            t.sng80[i] = 20;
            t.CR[i % 4] = 1;
        }
        t.sng80[1] = t.sng80[2] = c.gain80;
        t.CR[0] = c.cr;
        t.useCR = c.useCR;
        t.TK = c.tk;
        ASSERT_EQ(VELION4(AutoFit)(0, 0, &t), 0);
        const Velion4_Params p = params();
        EXPECT_EQ(p.C1_ratio[0], c.ratio) << c.gain80 << " " << c.cr;
        EXPECT_EQ(p.C2_ratio[0], 0);
        EXPECT_EQ(p.threshold[0], c.threshold) << c.tk;
        EXPECT_GE(p.BEQ8_gain[0], 1) << "band 8 never goes below index 1";
    }
}

// The given knee and ratios take the nearest of their candidates: knees 40 to
// 70 dB in 5 dB steps (the knee is a whole number of dB), ratios 1.0, 1.14,
// 1.33, 1.6, 2.0, 2.65 and 4.0. Just below the middle between two candidates the
// lower one is taken, just above it the upper one.
TEST_F(Velion4ModelTest, AutofitTakesTheNearestKneeAndRatioCandidates)
{
    const float knees[7] = { 40, 45, 50, 55, 60, 65, 70 };
    const float ratios[7] = { 1.0f, 1.14f, 1.33f, 1.6f, 2.0f, 2.65f, 4.0f };
    const auto fitWith = [&](float tk, float cr) {
        Velion4_Target t {};
        for (int i = 0; i < 11; ++i) {
            t.sng50[i] = 20;
            t.sng80[i] = 20;
        }
        for (float &r : t.CR)
            r = cr;
        t.useCR = 1;
        t.TK = tk;
        EXPECT_EQ(VELION4(AutoFit)(0, 0, &t), 0);
        return params();
    };
    for (int i = 0; i + 1 < 7; ++i) {
        const float kneeMiddle = (knees[i] + knees[i + 1]) / 2;
        const float ratioMiddle = (ratios[i] + ratios[i + 1]) / 2;
        // Half a dB keeps the knee a whole number: the first middle, 42.5, is tried at 42 and 43,
        // which take indices 0 and 1. The first ratio middle, 1.07, is tried at 1.067 and 1.073.
        Velion4_Params below = fitWith(kneeMiddle - 0.5f, ratioMiddle - 0.003f);
        EXPECT_EQ(below.threshold[0], i) << "knee " << kneeMiddle - 0.5f;
        EXPECT_EQ(below.C3_ratio[0], i) << "ratio " << ratioMiddle - 0.003f;
        Velion4_Params above = fitWith(kneeMiddle + 0.5f, ratioMiddle + 0.003f);
        EXPECT_EQ(above.threshold[0], i + 1) << "knee " << kneeMiddle + 0.5f;
        EXPECT_EQ(above.C3_ratio[0], i + 1) << "ratio " << ratioMiddle + 0.003f;
    }
}

} // namespace
