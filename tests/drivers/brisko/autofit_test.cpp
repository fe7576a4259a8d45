#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drivers/brisko/briskofit.h"
#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"
#include "factoryear.h"

using namespace brisko;

namespace
{

Brisko_Target flatTarget(float g50, float g80, int16_t mpo)
{
    Brisko_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = g50;
        t.sng80[k] = g80;
    }
    t.MPO = mpo;
    t.ResGain = 9;
    return t;
}

} // namespace

TEST(BriskoAutofit, FitsProgramZeroOnly)
{
    EarState ear = factoryEar();
    ear.activeProgram = 3;
    ear.params.input_mux[0] = 2;
    ear.config.VC_MAP = 1;
    ear.config.VC_pos = 4;
    ear.target = flatTarget(20, 12, 110);
    const Brisko_Params before = ear.params;
    autofitEngine(ear);
    EXPECT_EQ(ear.activeProgram, 0);
    EXPECT_EQ(ear.config.VC_MAP, 1);
    EXPECT_EQ(ear.config.VC_pos, 4) << "the volume settings end as they were";
    EXPECT_EQ(ear.params.input_mux[0], 2);
    EXPECT_EQ(ear.params.CB_threshold[0], 1);
    EXPECT_EQ(ear.params.Noise_Reduction[0], 0);
    for (int f = 0; f < paramFieldCount; ++f) {
        for (int p = 1; p < programCount; ++p)
            EXPECT_EQ((ear.params.*paramFields[f])[p], (before.*paramFields[f])[p])
                << f << " " << p;
    }
}

TEST(BriskoAutofit, MatrixGainFromTheSmallestExcess)
{
    EarState ear = factoryEar();
    ear.target = flatTarget(0, 0, 100);
    // With every band at 20 and matrix 0, find the target that leaves an excess
    // of exactly -4.5 dB at the lowest point of the table.
    ear.params.matrix_gain[0] = 0;
    for (ParamField band : beqFields)
        (ear.params.*band)[0] = 20;
    for (int16_t *t : { ear.params.CA_threshold, ear.params.CB_threshold, ear.params.CC_threshold,
             ear.params.CD_threshold })
        t[0] = 1;
    ear.config.VC_MAP = 1;
    responseModel(ear, 50);
    const float at4 = modelOutput()[4];
    for (float excess : { -4.5f, -5.5f, 3.2f }) {
        EarState fit = factoryEar();
        fit.target = flatTarget(-200, 0, 100);
        fit.target.sng50[1] = at4 - 50.0f - excess;
        autofitEngine(fit);
        const int expected = std::max(0, static_cast<int>(std::trunc(excess)) + 4);
        EXPECT_EQ(fit.params.matrix_gain[0], expected) << excess;
    }
}

TEST(BriskoAutofit, VolumeControlOffFitsWithoutVolume)
{
    EarState ear = factoryEar();
    ear.config.VC_MAP = 0;
    ear.config.VC_pos = 20;
    ear.target = flatTarget(25, 15, 105);
    autofitEngine(ear);
    EXPECT_EQ(ear.config.VC_MAP, 0);
    EXPECT_EQ(ear.config.VC_pos, 20);
}

TEST(BriskoAutofit, OutputLimitFromTheTargetMpo)
{
    EarState ear = factoryEar();
    ear.target = flatTarget(20, 10, 0);
    autofitEngine(ear);
    responseModel(ear, 90);
    const float *out = modelOutput().data();
    const int m = static_cast<int>((out[28] + out[36] + out[44]) / 3);
    for (int16_t below : { 10, 0, -3, 40 }) {
        EarState again = factoryEar();
        again.target = flatTarget(20, 10, static_cast<int16_t>(m - below));
        autofitEngine(again);
        EXPECT_EQ(again.params.MPO_level[0], std::clamp(below / 2 + 1, 0, 11)) << below;
    }
}

// Whatever the target, the fit leaves values that Set_params accepts and that
// the image can hold.
TEST(BriskoAutofit, NeverLeavesAValueTheSettersRefuse)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<float> gain(-40.0f, 90.0f);
    std::uniform_int_distribution<int> mpo(-50, 200);
    for (int run = 0; run < 40; ++run) {
        EarState ear = factoryEar();
        Brisko_Target t {};
        for (int k = 0; k < 11; ++k) {
            t.sng50[k] = gain(random);
            t.sng80[k] = gain(random);
        }
        t.MPO = static_cast<int16_t>(mpo(random));
        t.ResGain = static_cast<int16_t>(mpo(random));
        ear.target = t;
        autofitEngine(ear);
        EXPECT_EQ(checkParams(ear.params), 0) << run;
        for (int f = 0; f < paramFieldCount; ++f)
            EXPECT_GE((ear.params.*paramFields[f])[0], 0) << "field " << f << " run " << run;
    }
    EarState ear = factoryEar();
    ear.target = flatTarget(NAN, NAN, 0);
    autofitEngine(ear);
    EXPECT_EQ(checkParams(ear.params), 0) << "no level at all";
}
