#include "tests/drivers/tarnnr/modelfixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

constexpr int targetPoint[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

TarnNR_Target target(float gain50, float gain80, int16_t mpo = 110, int16_t resGain = 0)
{
    TarnNR_Target t {};
    for (int j = 0; j < 11; ++j) {
        t.sng50[j] = gain50;
        t.sng80[j] = gain80;
    }
    t.MPO = mpo;
    t.ResGain = resGain;
    return t;
}

class TarnnrAutofit : public ModelFixture
{
protected:
    // What holds after any fit from the start state: program 0 active; in it
    // only the fitted fields changed, each inside its range; the other
    // programs and the configuration as they were. The ratio steps and the high
    // cut, searched last, fit their points at least as well as any other step
    // would, with the volume control as the fit had it.
    void expectSoundFit(
        const tarnnr::EarState &start, const TarnNR_Target &t, int16_t fitVolumePosition)
    {
        EXPECT_EQ(ear().activeProgram, 0);
        EXPECT_EQ(std::memcmp(&config(), &start.config, sizeof start.config), 0);
        const TarnNR_Params &p = params();
        TarnNR_Params unfitted = p;
        for (Field TarnNR_Params::*field : fittedFields)
            (unfitted.*field)[0] = (start.params.*field)[0];
        EXPECT_EQ(std::memcmp(&unfitted, &start.params, sizeof unfitted), 0)
            << "only the fitted fields change";
        EXPECT_GE(p.matrix_gain[0], 0);
        EXPECT_LE(p.matrix_gain[0], 47);
        int band = 1;
        for (const int16_t *b : bands(params())) {
            EXPECT_GE(b[0], band == 8 ? 1 : 0) << "band " << band;
            EXPECT_LE(b[0], 15) << "band " << band;
            ++band;
        }
        for (const int16_t step : { p.High_Cut[0], p.CRL[0], p.CRH[0], p.MPO_level[0] }) {
            EXPECT_GE(step, 0);
            EXPECT_LE(step, 6);
        }
        if (start.config.LC_MAP == 0) {
            EXPECT_GE(p.Low_Cut[0], 1);
            EXPECT_LE(p.Low_Cut[0], 6);
        }

        const TarnNR_Config kept = config();
        config().VC_MAP = 1;
        config().VC_pos = fitVolumePosition;
        const float *a = t.sng80;
        expectBestStep(params().CRL, 80, { { 16, a[2] }, { 28, a[4] }, { 35, a[5] } }, "CRL");
        expectBestStep(params().CRH, 80, { { 40, a[6] }, { 47, a[7] }, { 52, a[8] } }, "CRH");
        if (start.config.HC_MAP == 0) {
            const float *b = t.sng50;
            expectBestStep(params().High_Cut, 50,
                { { 40, b[6] }, { 47, b[7] }, { 52, b[8] }, { 59, b[9] } }, "High_Cut");
        }
        config() = kept;
    }

    struct Aim {
        int point;
        float gain;
    };

    // The sum of the squared errors of the points against level + gain.
    double squaredError(int16_t level, std::initializer_list<Aim> aims)
    {
        const TarnNR_Response r = response(level);
        double sum = 0;
        for (const Aim &a : aims) {
            const double e = r.element[a.point] - (a.gain + level);
            sum += e * e;
        }
        return sum;
    }

    // No other step of the field comes strictly nearer the aims than the one it holds.
    void expectBestStep(
        int16_t *field, int16_t level, std::initializer_list<Aim> aims, const char *name)
    {
        const int16_t held = field[0];
        const double heldError = squaredError(level, aims);
        for (int16_t step = 0; step <= 6; ++step) {
            field[0] = step;
            EXPECT_GE(squaredError(level, aims), heldError * (1 - 1e-6))
                << name << " step " << step << " fits better than " << held;
        }
        field[0] = held;
    }

    // The sum of the squared errors against the 50 dB target at points 2 to 8.
    double errorAtFifty(const TarnNR_Response &r, const TarnNR_Target &t)
    {
        double sum = 0;
        for (int j = 2; j <= 8; ++j) {
            const double e = r.element[targetPoint[j]] - (t.sng50[j] + 50);
            sum += e * e;
        }
        return sum;
    }

    using Field = int16_t[5];
    // clang-format off
    static constexpr Field TarnNR_Params::*fittedFields[] = {
        &TarnNR_Params::Low_Cut,    &TarnNR_Params::High_Cut,   &TarnNR_Params::BEQ1_gain,  &TarnNR_Params::BEQ2_gain,
        &TarnNR_Params::BEQ3_gain,  &TarnNR_Params::BEQ4_gain,  &TarnNR_Params::BEQ5_gain,  &TarnNR_Params::BEQ6_gain,
        &TarnNR_Params::BEQ7_gain,  &TarnNR_Params::BEQ8_gain,  &TarnNR_Params::BEQ9_gain,  &TarnNR_Params::BEQ10_gain,
        &TarnNR_Params::BEQ11_gain, &TarnNR_Params::BEQ12_gain, &TarnNR_Params::matrix_gain, &TarnNR_Params::threshold,
        &TarnNR_Params::CRL,        &TarnNR_Params::CRH,        &TarnNR_Params::MPO_level,
    };
    // clang-format on

    // The response the fit meets before its first band: every band open, low cut
    // 1, threshold 1, ratios 1, the given matrix gain and limit step.
    TarnNR_Response presetResponse(int16_t matrix, int16_t mpoLevel, int level)
    {
        const tarnnr::EarState start = ear();
        for (int16_t *band : bands(params()))
            band[0] = 15;
        params().Low_Cut[0] = 1;
        params().High_Cut[0] = 0;
        params().threshold[0] = 1;
        params().CRL[0] = 0;
        params().CRH[0] = 0;
        params().matrix_gain[0] = matrix;
        params().MPO_level[0] = mpoLevel;
        ear().activeProgram = 0;
        const TarnNR_Response r = response(static_cast<int16_t>(level));
        ear() = start;
        return r;
    }

    static TarnNR_Params fit(const TarnNR_Target &t)
    {
        EXPECT_EQ(tarnnr::autoFit(&t), 0);
        return params();
    }
};

// Characteristic targets on both platforms. A target within the instrument's
// reach ends nearer at 50 dB than the fit's start (every band open, matrix gain
// 5); one far above the response cannot be reached.
TEST_F(TarnnrAutofit, CharacteristicTargetsEndInASoundFit)
{
    struct Case {
        const char *name;
        TarnNR_Target t;
        bool withinReach;
        bool vcMapped;
    };
    TarnNR_Target sloping = target(0, 0);
    TarnNR_Target compressive = target(0, 0, 115);
    TarnNR_Target steep = target(0, 0, 100);
    TarnNR_Target topRising = target(15, 10);
    topRising.sng50[9] = 55.0f;
    topRising.sng80[9] = 45.0f;
    for (int j = 0; j < 11; ++j) {
        sloping.sng50[j] = 5.0f + 4.0f * j;
        sloping.sng80[j] = 2.0f + 3.5f * j;
        compressive.sng50[j] = 25.0f + (j > 5 ? 5.0f : 0.0f);
        compressive.sng80[j] = 10.0f + (j > 5 ? 2.0f : 0.0f);
        steep.sng50[j] = j < 6 ? 2.0f : 45.0f;
        steep.sng80[j] = j < 6 ? 0.0f : 38.0f;
    }
    const Case cases[] = {
        { "flat", target(20, 20), true, false },
        { "linear low gain", target(8, 8), true, false },
        { "sloping", sloping, true, false },
        { "compressive", compressive, true, false },
        { "steep high-frequency loss", steep, true, false },
        { "rising at the top", topRising, true, false },
        { "low maximum output", target(30, 20, 60), true, false },
        { "very low maximum output", target(30, 20, -200), true, false },
        { "very high maximum output", target(30, 20, 200), true, false },
        { "far below the response", target(-40, -40), true, false },
        { "far above the response", target(90, 90), false, false },
        { "reserve gain with the volume control mapped", target(25, 15, 110, 12), true, true },
    };
    for (const Case &c : cases) {
        for (int16_t platform : { 16, 22 }) {
            SCOPED_TRACE(testing::Message() << c.name << ", platform " << platform);
            SetUp();
            ear().platformId = platform;
            // Range 3 turns a reserve gain of 12 dB into 32 x 12 / 20 = 19 steps,
            // 32 x 12 / 16 = 24 on platform 22.
            int16_t fitVolumePosition = 0;
            if (c.vcMapped) {
                config().VC_MAP = 1;
                config().VC_Range = 3;
                config().VC_pos = 7;
                fitVolumePosition = platform == 22 ? 24 : 19;
            }
            const tarnnr::EarState start = ear();
            const double startError = errorAtFifty(presetResponse(5, 0, 50), c.t);
            ASSERT_EQ(tarnnr::autoFit(&c.t), 0);
            expectSoundFit(start, c.t, fitVolumePosition);
            EXPECT_EQ(errorAtFifty(response(50), c.t) < startError, c.withinReach);
        }
    }
}

TEST_F(TarnnrAutofit, MappedControlsKeepTheirFittingSteps)
{
    config().LC_MAP = 1;
    config().HC_MAP = 2;
    config().MPO_MAP = 3;
    config().TK_MAP = 1;
    params().High_Cut[0] = 5;
    ear().activeProgram = 3;
    const TarnNR_Config before = config();
    const TarnNR_Params start = params();
    const tarnnr::EarState startState = ear();
    const TarnNR_Params p = fit(target(20, 15));
    EXPECT_EQ(p.Low_Cut[0], 2);
    EXPECT_EQ(p.High_Cut[0], 2);
    EXPECT_EQ(p.MPO_level[0], 3);
    EXPECT_EQ(p.threshold[0], 3);
    EXPECT_EQ(ear().activeProgram, 0);
    EXPECT_EQ(std::memcmp(&before, &config(), sizeof before), 0);
    // Fields the fit does not set, and the other programs, stay.
    for (int p4 = 1; p4 < 5; ++p4) {
        EXPECT_EQ(p.Low_Cut[p4], start.Low_Cut[p4]);
        EXPECT_EQ(p.matrix_gain[p4], start.matrix_gain[p4]);
        EXPECT_EQ(p.BEQ5_gain[p4], start.BEQ5_gain[p4]);
    }
    EXPECT_EQ(p.input_mux[0], start.input_mux[0]);
    EXPECT_EQ(p.preamp_gain0[0], start.preamp_gain0[0]);
    EXPECT_EQ(p.Noise_Reduction[0], start.Noise_Reduction[0]);
    expectSoundFit(startState, target(20, 15), 0);
}

// The low cut is searched at 50 dB input, before the ratios (still 0 then).
// Here the limit (step 3, the high cut at 2, both mapped) clips point 28 at the
// lower low-cut steps, so a step's error depends on the input level: step 3
// comes nearest the targets at 50 dB, step 4 would at 49 dB.
TEST_F(TarnnrAutofit, TheLowCutIsTheBestStepAtFiftyDecibelsWhereTheLimitClips)
{
    config().MPO_MAP = 1;
    config().HC_MAP = 1;
    TarnNR_Target t = target(40, 30);
    for (int j = 0; j < 5; ++j) {
        t.sng50[j] = 46;
        t.sng80[j] = 36;
    }
    const tarnnr::EarState start = ear();
    ASSERT_EQ(tarnnr::autoFit(&t), 0);
    EXPECT_EQ(params().Low_Cut[0], 3);
    expectSoundFit(start, t, 0);

    const TarnNR_Params fitted = params();
    params().CRL[0] = 0;
    params().CRH[0] = 0;
    const auto lowCutError = [&](int16_t step, int16_t level) {
        params().Low_Cut[0] = step;
        const float *b = t.sng50;
        return squaredError(level, { { 16, b[2] }, { 28, b[4] }, { 40, b[6] } });
    };
    for (int16_t step = 1; step <= 6; ++step) {
        if (step != 3) {
            EXPECT_GT(lowCutError(step, 50), lowCutError(3, 50)) << "step " << step;
        }
    }
    EXPECT_LT(lowCutError(4, 49), lowCutError(3, 49));
    params().Low_Cut[0] = 1;
    EXPECT_NEAR(response(50).element[28], response(49).element[28], 0.05) << "clipped";
    EXPECT_NEAR(response(50).element[16] - response(49).element[16], 1.0, 0.05) << "not clipped";
    params() = fitted;
}

TEST_F(TarnnrAutofit, UnmappedControlsAreSearched)
{
    const TarnNR_Params p = fit(target(20, 15));
    EXPECT_EQ(p.threshold[0], 1);
    EXPECT_GE(p.Low_Cut[0], 1);
    EXPECT_LE(p.Low_Cut[0], 6);
    EXPECT_LE(p.MPO_level[0], 6);
}

// The bands only cut: a response below the target leaves them open, one far
// above cuts them fully, band 8 by at most 28 dB.
TEST_F(TarnnrAutofit, BandsOnlyAttenuate)
{
    TarnNR_Params open = fit(target(90, 90));
    int k = 1;
    for (const int16_t *band : bands(open)) {
        EXPECT_EQ(band[0], k == 1 ? 14 : 15) << "band " << k;
        ++k;
    }
    SetUp();
    const TarnNR_Params cut = fit(target(-60, -60));
    EXPECT_EQ(cut.BEQ8_gain[0], 1);
    EXPECT_EQ(cut.BEQ2_gain[0], 0);
    EXPECT_EQ(cut.BEQ1_gain[0], 0);
    EXPECT_EQ(cut.BEQ12_gain[0], 0);
}

// A response exactly 3 dB above the target at 500 Hz lies as near a 2 dB cut as
// a 4 dB one; the first wins.
TEST_F(TarnnrAutofit, TiedBandSearchTakesTheSmallerCut)
{
    config().MPO_MAP = 1;
    // Target point 3 half a decibel under the response sets the matrix gain to 0.
    const TarnNR_Response before = presetResponse(5, 3, 50);
    TarnNR_Target t = target(-100, 0);
    t.sng50[3] = before.element[23] - 50.0f - 0.5f;
    // Within one binade the target and the sum the fit forms are exact.
    const float fr16 = presetResponse(0, 3, 50).element[16];
    ASSERT_GE(fr16, 64.0f);
    ASSERT_LT(fr16, 128.0f);
    t.sng50[2] = fr16 - 53.0f;
    ASSERT_EQ(fr16 - (t.sng50[2] + 50.0f), 3.0f);
    const TarnNR_Params p = fit(t);
    EXPECT_EQ(p.matrix_gain[0], 0);
    EXPECT_EQ(p.BEQ2_gain[0], 14);
    EXPECT_EQ(p.BEQ1_gain[0], 13);
}

// Each band's search on its own: every other target value lies 90 dB above
// the response, so the other bands stay open, and the matrix gain follows the
// band's point when it is one of target points 2 to 6 (5 + its distance - 8, at
// least 0) or else takes its widest start, 34. The band then cuts, in 2 dB
// steps, the excess of its point over its target that is left. The limit step
// is mapped (3) and the preamplifier at 0 dB keeps the response below it.
TEST_F(TarnnrAutofit, EachBandCutsTheExcessLeftAtItsPoint)
{
    struct Case {
        int band;
        int j; // its target point
        int point; // its response point
        int16_t matrix; // the matrix gain of the band's search
        float distance; // of the response over the target before the matrix gain
        int16_t step;
    };
    const Case cases[] = {
        // 13.1 dB: matrix gain 10, 5 dB down, 8.1 dB left: 8 dB cut.
        { 3, 4, 28, 5, 13.1f, 11 },
        // 0.6 dB: matrix gain 0, 5 dB up, 5.6 dB left: 6 dB cut.
        { 4, 5, 35, 5, 0.6f, 12 },
        // 2.2 dB: matrix gain 0, 5 dB up, 7.2 dB left: 8 dB cut.
        { 5, 6, 40, 5, 2.2f, 11 },
        // 9 dB lies as near 8 dB as 10 dB: the smaller cut.
        { 7, 7, 47, 34, 9.0f, 11 },
        { 11, 9, 60, 34, 5.2f, 12 },
        // More than the band has: all of its 30 dB.
        { 12, 10, 63, 34, 40.0f, 0 },
    };
    for (const Case &c : cases) {
        SetUp();
        config().MPO_MAP = 1;
        params().preamp_gain0[0] = 0;
        const TarnNR_Response r = presetResponse(c.matrix, 3, 50);
        TarnNR_Target t = target(0, 0);
        for (int j = 0; j < 11; ++j)
            t.sng50[j] = r.element[targetPoint[j]] - 50.0f + 90.0f;
        t.sng50[c.j] = r.element[c.point] - 50.0f - c.distance;
        const TarnNR_Params p = fit(t);
        EXPECT_EQ(
            p.matrix_gain[0], c.j <= 6 ? std::max(5 + static_cast<int>(c.distance) - 8, 0) : 34)
            << c.band;
        int band = 1;
        for (const int16_t *b : bands(params())) {
            const int16_t open = band == 1 ? 14 : 15;
            EXPECT_EQ(b[0], band == c.band ? c.step : open)
                << "band " << band << " in the search of band " << c.band;
            ++band;
        }
    }
}

// Band 9 cuts the mean excess of points 52 and 54, the latter against the value
// a quarter of the way from target point 8 to target point 9: here 6.4 and
// 9.6 dB, a mean of 8 dB. The bands before it stay open as above.
TEST_F(TarnnrAutofit, BandNineCutsTheMeanExcessOfItsTwoPoints)
{
    config().MPO_MAP = 1;
    params().preamp_gain0[0] = 0;
    const TarnNR_Response r = presetResponse(34, 3, 50);
    TarnNR_Target t = target(0, 0);
    for (int j = 0; j < 11; ++j)
        t.sng50[j] = r.element[targetPoint[j]] - 50.0f + 90.0f;
    t.sng50[8] = r.element[52] - 50.0f - 6.4f;
    const float atPoint54 = r.element[54] - 50.0f - 9.6f;
    t.sng50[9] = t.sng50[8] + 4 * (atPoint54 - t.sng50[8]);
    const TarnNR_Params p = fit(t);
    EXPECT_EQ(p.BEQ9_gain[0], 11);
    int band = 1;
    for (const int16_t *b : bands(params())) {
        if (band < 9) {
            EXPECT_EQ(b[0], band == 1 ? 14 : 15) << "band " << band;
        }
        ++band;
    }
}

TEST_F(TarnnrAutofit, MatrixGainFollowsTheNearestTargetPoint)
{
    config().MPO_MAP = 1;
    const TarnNR_Response r = presetResponse(5, 3, 50);
    struct Case {
        int j;
        float distance;
        int16_t matrix;
    };
    // Only the nearest distance counts, on either side of the target.
    const Case cases[]
        = { { 4, 5.7f, 2 }, { 2, -5.7f, 2 }, { 6, 12.2f, 9 }, { 3, 2.9f, 0 }, { 5, 44.0f, 34 } };
    for (const Case &c : cases) {
        SetUp();
        config().MPO_MAP = 1;
        TarnNR_Target t = target(0, 0);
        for (int j = 2; j <= 6; ++j)
            t.sng50[j] = r.element[targetPoint[j]] - 50.0f + (j == c.j ? -c.distance : 60.0f);
        EXPECT_EQ(fit(t).matrix_gain[0], c.matrix)
            << "point " << c.j << " at " << c.distance << " dB";
    }
}

TEST_F(TarnnrAutofit, OutputLimitStepsDownToTheTargetMaximum)
{
    struct Case {
        int16_t platform;
        int above; // dB of the mean output at 90 dB SPL above the target maximum
        int16_t mpoLevel;
    };
    const Case cases[]
        = { { 16, 9, 3 }, { 22, 9, 4 }, { 16, 3, 1 }, { 22, 2, 1 }, { 16, -5, 0 }, { 16, 40, 6 } };
    for (const Case &c : cases) {
        SetUp();
        ear().platformId = c.platform;
        const TarnNR_Response r = presetResponse(5, 0, 90);
        const int m = static_cast<int>((r.element[28] + r.element[36] + r.element[44]) / 3.0f);
        const TarnNR_Target t = target(20, 15, static_cast<int16_t>(m - c.above));
        EXPECT_EQ(fit(t).MPO_level[0], c.mpoLevel)
            << "platform " << c.platform << ", " << c.above << " dB";
    }
}

// The fit runs with the volume control at the reserve position the target's
// reserve gain gives, so two configurations with the same attenuation fit alike,
// and the position goes back afterwards.
TEST_F(TarnnrAutofit, ReserveGainSetsTheVolumePositionOfTheFit)
{
    struct Setup {
        int16_t platform;
        int16_t mode;
        int16_t vcMap;
        int16_t range;
        int16_t resGain;
    };
    const auto fitWith = [&](const Setup &s) {
        SetUp();
        ear().platformId = s.platform;
        ear().vcMode = s.mode;
        config().VC_MAP = s.vcMap;
        config().VC_Range = s.range;
        config().VC_pos = 3;
        TarnNR_Params p = fit(target(-10, -15, 110, s.resGain));
        EXPECT_EQ(config().VC_pos, 3);
        EXPECT_EQ(config().VC_MAP, s.vcMap);
        return p;
    };
    const auto same = [](const TarnNR_Params &a, const TarnNR_Params &b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    // No attenuation: control unmapped, or a range without a reserve rule.
    const TarnNR_Params none = fitWith({ 16, 0, 0, 0, 0 });
    EXPECT_TRUE(same(none, fitWith({ 16, 0, 0, 2, 10 })));
    EXPECT_TRUE(same(none, fitWith({ 16, 0, 1, 7, 10 })));
    EXPECT_TRUE(same(none, fitWith({ 16, 0, 1, -1, 10 })));
    // 9.375 dB: 32 x 10 / 30 = 10 steps of 0.9375 dB, or 6 of 1.5625 dB.
    const TarnNR_Params vc9 = fitWith({ 16, 0, 1, 2, 10 });
    EXPECT_FALSE(same(none, vc9));
    EXPECT_TRUE(same(vc9, fitWith({ 16, 0, 1, 0, 6 })));
    // 10 dB: in mode 1, 10 / 2 = 5 steps of 2 dB, or 8 steps of 1.25 dB.
    const TarnNR_Params vc10 = fitWith({ 16, 1, 1, 2, 10 });
    EXPECT_FALSE(same(vc9, vc10));
    EXPECT_TRUE(same(vc10, fitWith({ 16, 0, 1, 1, 8 })));
    // 5 dB: 32 x 5 / 10 = 16 steps of 0.3125 dB, or 4 of 1.25 dB.
    EXPECT_TRUE(same(fitWith({ 16, 0, 1, 4, 5 }), fitWith({ 16, 0, 1, 1, 4 })));
    // Platform 22: 32 x 10 / 16 = 20 steps of 0.5 dB, or 10 of 1 dB.
    EXPECT_TRUE(same(fitWith({ 22, 0, 1, 3, 10 }), fitWith({ 22, 0, 1, 1, 10 })));
    // Platform 22: 32 x 5 / 8 = 20 steps of 0.25 dB is 5 dB, like 4 x 1.25 dB.
    EXPECT_TRUE(same(fitWith({ 22, 0, 1, 4, 5 }), fitWith({ 22, 0, 1, 0, 4 })));
}

// Any target values are used as they come: with no number to compare (a target
// without numbers, or a silent microphone), no band is cut, no filter or ratio
// moves, and the matrix gain takes its widest start.
TEST_F(TarnnrAutofit, NothingToCompareLeavesEveryStepAtItsStart)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto expectStart = [](const TarnNR_Params &p, int16_t mpoLevel) {
        EXPECT_EQ(p.matrix_gain[0], 34);
        EXPECT_EQ(p.BEQ1_gain[0], 14);
        EXPECT_EQ(p.BEQ12_gain[0], 15);
        EXPECT_EQ(p.Low_Cut[0], 1);
        EXPECT_EQ(p.High_Cut[0], 0);
        EXPECT_EQ(p.CRL[0], 0);
        EXPECT_EQ(p.CRH[0], 0);
        EXPECT_EQ(p.MPO_level[0], mpoLevel);
    };
    const TarnNR_Response r = presetResponse(5, 0, 90);
    const int m = static_cast<int>((r.element[28] + r.element[36] + r.element[44]) / 3.0f);
    expectStart(fit(target(nan, nan, static_cast<int16_t>(m - 9))), 3);

    SetUp();
    TarnNR_Response mic;
    setFlat(mic.element, -1000.0f);
    tarnnr::setMicResponse(&mic);
    expectStart(fit(target(20, 15)), 0);
}

TEST_F(TarnnrAutofit, TargetIsKeptPerEar)
{
    const TarnNR_Target left = target(20, 15);
    tarnnr::autoFit(&left);
    const TarnNR_Params leftFit = params();
    tarnnr::state().currentChannel = 1;
    const TarnNR_Target right = target(-5, -5);
    tarnnr::autoFit(&right);
    tarnnr::state().currentChannel = 0;
    EXPECT_EQ(std::memcmp(&leftFit, &params(), sizeof leftFit), 0);
}

} // namespace
