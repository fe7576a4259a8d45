#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

namespace
{

using Response = std::array<float, 65>;
using Targets = std::array<float, 11>;

// The 50 dB response of program 0 at the fit's starting settings with the
// matrix gain given and the volume control at 0, as the fit's searches see it.
Response startingResponse(int16_t matrixGain)
{
    EarState ear = factoryEar();
    Brisko_Params &p = ear.params;
    p.Noise_Reduction[0] = 0;
    p.MPO_level[0] = 1;
    for (ParamField band : beqFields)
        (p.*band)[0] = 20;
    p.matrix_gain[0] = matrixGain;
    for (int16_t *t : { p.CA_threshold, p.CB_threshold, p.CC_threshold, p.CD_threshold })
        t[0] = 1;
    ear.config.VC_MAP = 1;
    ear.config.VC_pos = 0;
    responseModel(ear, 50);
    Response out {};
    std::copy(modelOutput().begin(), modelOutput().end(), out.begin());
    return out;
}

// The 50 dB target gains that put band's excess over the response o at e dB,
// each band as it reads its targets; the targets it does not read stay far
// below.
Targets bandTargets(int band, const Response &o, float e)
{
    Targets t;
    t.fill(-200.0f);
    const auto at = [&o, e](int point) { return o[point] - 50 - e; };
    switch (band) {
    case 1:
        t[1] = at(4);
        break;
    case 2:
        t[2] = at(16);
        break;
    case 3:
        t[4] = at(28);
        break;
    case 4:
        t[5] = at(35);
        break;
    case 5:
        t[6] = at(40);
        break;
    case 6: // the mean of targets 6 and 7
        t[6] = at(44) + 3;
        t[7] = at(44) - 3;
        break;
    case 7:
        t[7] = at(47);
        break;
    case 8: // the mean of targets 7 and 8
        t[7] = at(50) + 3;
        t[8] = at(50) - 3;
        break;
    case 9: // the mean of the excess at 52 over target 8 and at 54 over a quarter on to 9
        t[8] = (at(52) + at(54) + 20) / 2;
        t[9] = t[8] - 80;
        break;
    case 10: // half way from target 8 to 9
        t[8] = at(57) + 3;
        t[9] = at(57) - 3;
        break;
    case 11:
        t[9] = at(60);
        break;
    case 12:
        t[10] = at(63);
        break;
    }
    return t;
}

} // namespace

// Each band on its own: all bands are searched in one run after the matrix
// gain, and the targets a band reads put its point a whole number of 2 dB steps
// above the response, so that it lands on the setting that many below 20.
// Target 3, read by the matrix gain alone, lies half a dB below the response of
// the start, so that the matrix gain is 0 + 4 whatever the band.
TEST(BriskoAutofit, EachBandLandsOnItsSetting)
{
    const Response start = startingResponse(0);
    const Response searched = startingResponse(4);
    for (int band = 1; band <= bandCount; ++band) {
        for (int steps : { 3, 7 }) {
            EarState ear = factoryEar();
            ear.config.VC_MAP = 0;
            const Targets t = bandTargets(band, searched, 2.0f * steps);
            std::copy(t.begin(), t.end(), ear.target.sng50);
            ear.target.sng50[3] = start[23] - 50 - 0.5f;
            std::fill(std::begin(ear.target.sng80), std::end(ear.target.sng80), 0.0f);
            ear.target.MPO = 100;
            autofitEngine(ear);
            ASSERT_EQ(ear.params.matrix_gain[0], 4) << "band " << band;
            EXPECT_EQ((ear.params.*beqFields[band - 1])[0], 20 - steps)
                << "band " << band << " " << 2 * steps << " dB above its target";
        }
    }
}
