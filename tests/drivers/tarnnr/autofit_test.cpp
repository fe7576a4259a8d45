#include "tests/drivers/tarnnr/modelfixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int targetPoint[11] = {0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64};

TarnNR_Target target(float gain50, float gain80, int16_t mpo = 110, int16_t resGain = 0)
{
    TarnNR_Target t{};
    for (int j = 0; j < 11; ++j) {
        t.sng50[j] = gain50;
        t.sng80[j] = gain80;
    }
    t.MPO = mpo;
    t.ResGain = resGain;
    return t;
}

// The fit as its description reads, step by step on the images, with the
// library's response as the model.
class ReferenceFit {
public:
    ReferenceFit(tarnnr::EarState &ear, const TarnNR_Target &target)
        : E(ear), P(ear.params), C(ear.config), T(target)
    {
    }

    void run()
    {
        E.activeProgram = 0;
        const TarnNR_Config saved = C;
        C.VC_MAP = 1;
        C.VC_pos = saved.VC_MAP == 0 ? 0 : reservePosition(saved.VC_Range);
        C.LC_MAP = 0;
        P.Low_Cut[0] = saved.LC_MAP == 0 ? 1 : 2;
        C.HC_MAP = 0;
        P.High_Cut[0] = saved.HC_MAP == 0 ? 0 : 2;
        C.MPO_MAP = 0;
        P.MPO_level[0] = saved.MPO_MAP == 0 ? 0 : 3;
        for (int16_t *band : bands(P))
            band[0] = 15;
        P.matrix_gain[0] = 5;
        C.TK_MAP = 0;
        P.threshold[0] = saved.TK_MAP == 0 ? 1 : 3;
        P.CRL[0] = 0;
        P.CRH[0] = 0;
        if (saved.MPO_MAP == 0)
            outputLimit();
        matrixGain();
        equaliser();
        if (saved.LC_MAP == 0)
            search(P.Low_Cut, 50, {{16, T.sng50[2]}, {28, T.sng50[4]}, {40, T.sng50[6]}});
        if (saved.HC_MAP == 0)
            search(P.High_Cut, 50, {{40, T.sng50[6]}, {47, T.sng50[7]}, {52, T.sng50[8]}, {59, T.sng50[9]}});
        search(P.CRL, 80, {{16, T.sng80[2]}, {28, T.sng80[4]}, {35, T.sng80[5]}});
        search(P.CRH, 80, {{40, T.sng80[6]}, {47, T.sng80[7]}, {52, T.sng80[8]}});
        C.VC_MAP = saved.VC_MAP;
        C.VC_pos = saved.VC_pos;
        C.LC_MAP = saved.LC_MAP;
        C.HC_MAP = saved.HC_MAP;
        C.MPO_MAP = saved.MPO_MAP;
        C.TK_MAP = saved.TK_MAP;
    }

private:
    struct Aim {
        int point;
        float t;
    };

    int16_t reservePosition(int16_t range) const
    {
        const int R = T.ResGain;
        if (E.vcMode == 1)
            return static_cast<int16_t>(range == 0 || range == 1 ? R / 3 : range >= 2 && range <= 4 ? R / 2 : 0);
        const bool p22 = E.platformId == 22;
        switch (range) {
        case 0:
        case 1:
            return static_cast<int16_t>(R);
        case 2:
            return static_cast<int16_t>(32 * R / (p22 ? 24 : 30));
        case 3:
            return static_cast<int16_t>(32 * R / (p22 ? 16 : 20));
        case 4:
            return static_cast<int16_t>(32 * R / (p22 ? 8 : 10));
        default:
            return 0;
        }
    }

    TarnNR_Response at(int level) const
    {
        TarnNR_Response r{};
        tarnnr::getFrArray(static_cast<int16_t>(level), &r);
        return r;
    }

    static float err(const TarnNR_Response &fr, int point, float t, int level)
    {
        return fr.element[point] - (t + static_cast<float>(level));
    }

    void outputLimit()
    {
        const TarnNR_Response fr = at(90);
        const int m = static_cast<int>((fr.element[28] + fr.element[36] + fr.element[44]) / 3.0f);
        const int level = (m - T.MPO) / (E.platformId == 22 ? 3 : 4) + 1;
        P.MPO_level[0] = static_cast<int16_t>(std::clamp(level, 0, 6));
    }

    void matrixGain()
    {
        const TarnNR_Response fr = at(50);
        float d = 37;
        for (int j = 2; j <= 6; ++j) {
            const float e = std::fabs(err(fr, targetPoint[j], T.sng50[j], 50));
            if (e < d)
                d = std::trunc(e);
        }
        const int g = P.matrix_gain[0] + static_cast<int>(d) - 8;
        P.matrix_gain[0] = static_cast<int16_t>(g <= 0 ? 0 : std::min(g, 47));
    }

    void band(int16_t *field, float e, int lastS)
    {
        float best = 100;
        for (int s = 0; s <= lastS; ++s) {
            if (std::fabs(2 * s - e) < best) {
                best = std::fabs(2 * s - e);
                field[0] = static_cast<int16_t>(15 - s);
            }
        }
    }

    void equaliser()
    {
        const float *t = T.sng50;
        const auto one = [&](int16_t *field, int point, float target, int lastS = 15) {
            band(field, err(at(50), point, target, 50), lastS);
        };
        one(P.BEQ2_gain, 16, t[2]);
        P.BEQ1_gain[0] = static_cast<int16_t>(std::max(P.BEQ2_gain[0] - 1, 0));
        one(P.BEQ3_gain, 28, t[4]);
        one(P.BEQ4_gain, 35, t[5]);
        one(P.BEQ5_gain, 40, t[6]);
        one(P.BEQ6_gain, 44, (t[6] + t[7]) / 2);
        one(P.BEQ7_gain, 47, t[7]);
        one(P.BEQ8_gain, 50, (t[7] + t[8]) / 2, 14);
        const TarnNR_Response fr = at(50);
        band(P.BEQ9_gain, (err(fr, 52, t[8], 50) + err(fr, 54, t[8] + (t[9] - t[8]) / 4, 50)) / 2, 15);
        one(P.BEQ10_gain, 55, t[8] + (t[9] - t[8]) / 2);
        one(P.BEQ11_gain, 60, t[9]);
        one(P.BEQ12_gain, 63, t[10]);
    }

    float squaredSum(int level, std::initializer_list<Aim> aims) const
    {
        const TarnNR_Response fr = at(level);
        double sum = 0;
        for (const Aim &a : aims) {
            const float e = err(fr, a.point, a.t, level);
            sum += e * e;
        }
        return static_cast<float>(sum);
    }

    void search(int16_t *field, int level, std::initializer_list<Aim> aims)
    {
        float best = squaredSum(level, aims);
        int16_t kept = field[0];
        for (int16_t s = 1; s <= 6; ++s) {
            field[0] = s;
            const float e = squaredSum(level, aims);
            if (e < best) {
                best = e;
                kept = s;
            }
        }
        field[0] = kept;
    }

    tarnnr::EarState &E;
    TarnNR_Params &P;
    TarnNR_Config &C;
    const TarnNR_Target &T;
};

class TarnnrAutofit : public ModelFixture {
protected:
    // The library's fit and the reference from the same start end in the same
    // images, with program 0 active.
    void expectReferenceFit(const TarnNR_Target &t)
    {
        const tarnnr::EarState start = ear();
        ASSERT_EQ(tarnnr::autoFit(&t), 0);
        const tarnnr::EarState fitted = ear();
        ear() = start;
        ReferenceFit(ear(), t).run();
        EXPECT_EQ(fitted.activeProgram, 0);
        EXPECT_EQ(std::memcmp(&fitted.params, &ear().params, sizeof fitted.params), 0);
        EXPECT_EQ(std::memcmp(&fitted.config, &start.config, sizeof fitted.config), 0);
        for (int p = 0; p < 5; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(ear().params.Low_Cut[p], fitted.params.Low_Cut[p]);
            EXPECT_EQ(ear().params.matrix_gain[p], fitted.params.matrix_gain[p]);
            EXPECT_EQ(ear().params.MPO_level[p], fitted.params.MPO_level[p]);
        }
    }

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

TEST_F(TarnnrAutofit, CharacteristicTargetsFollowTheReference)
{
    struct Case {
        const char *name;
        TarnNR_Target t;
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
        {"flat", target(20, 20), false},
        {"linear low gain", target(8, 8), false},
        {"sloping", sloping, false},
        {"compressive", compressive, false},
        {"steep high-frequency loss", steep, false},
        {"rising at the top", topRising, false},
        {"low maximum output", target(30, 20, 60), false},
        {"very low maximum output", target(30, 20, -200), false},
        {"very high maximum output", target(30, 20, 200), false},
        {"far below the response", target(-40, -40), false},
        {"far above the response", target(90, 90), false},
        {"reserve gain with the volume control mapped", target(25, 15, 110, 12), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t platform : {16, 22}) {
            SetUp();
            ear().platformId = platform;
            if (c.vcMapped) {
                config().VC_MAP = 1;
                config().VC_Range = 3;
                config().VC_pos = 7;
            }
            expectReferenceFit(c.t);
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
    expectReferenceFit(target(20, 15));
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
    const Case cases[] = {{4, 5.7f, 2}, {2, -5.7f, 2}, {6, 12.2f, 9}, {3, 2.9f, 0}, {5, 44.0f, 34}};
    for (const Case &c : cases) {
        SetUp();
        config().MPO_MAP = 1;
        TarnNR_Target t = target(0, 0);
        for (int j = 2; j <= 6; ++j)
            t.sng50[j] = r.element[targetPoint[j]] - 50.0f + (j == c.j ? -c.distance : 60.0f);
        EXPECT_EQ(fit(t).matrix_gain[0], c.matrix) << "point " << c.j << " at " << c.distance << " dB";
    }
}

TEST_F(TarnnrAutofit, OutputLimitStepsDownToTheTargetMaximum)
{
    struct Case {
        int16_t platform;
        int above; // dB of the mean output at 90 dB SPL above the target maximum
        int16_t mpoLevel;
    };
    const Case cases[] = {{16, 9, 3}, {22, 9, 4}, {16, 3, 1}, {22, 2, 1}, {16, -5, 0}, {16, 40, 6}};
    for (const Case &c : cases) {
        SetUp();
        ear().platformId = c.platform;
        const TarnNR_Response r = presetResponse(5, 0, 90);
        const int m = static_cast<int>((r.element[28] + r.element[36] + r.element[44]) / 3.0f);
        const TarnNR_Target t = target(20, 15, static_cast<int16_t>(m - c.above));
        EXPECT_EQ(fit(t).MPO_level[0], c.mpoLevel) << "platform " << c.platform << ", " << c.above << " dB";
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
    const auto same = [](const TarnNR_Params &a, const TarnNR_Params &b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // No attenuation: control unmapped, or a range without a reserve rule.
    const TarnNR_Params none = fitWith({16, 0, 0, 0, 0});
    EXPECT_TRUE(same(none, fitWith({16, 0, 0, 2, 10})));
    EXPECT_TRUE(same(none, fitWith({16, 0, 1, 7, 10})));
    EXPECT_TRUE(same(none, fitWith({16, 0, 1, -1, 10})));
    // 9.375 dB: 32 x 10 / 30 = 10 steps of 0.9375 dB, or 6 of 1.5625 dB.
    const TarnNR_Params vc9 = fitWith({16, 0, 1, 2, 10});
    EXPECT_FALSE(same(none, vc9));
    EXPECT_TRUE(same(vc9, fitWith({16, 0, 1, 0, 6})));
    // 10 dB: in mode 1, 10 / 2 = 5 steps of 2 dB, or 8 steps of 1.25 dB.
    const TarnNR_Params vc10 = fitWith({16, 1, 1, 2, 10});
    EXPECT_FALSE(same(vc9, vc10));
    EXPECT_TRUE(same(vc10, fitWith({16, 0, 1, 1, 8})));
    // 5 dB: 32 x 5 / 10 = 16 steps of 0.3125 dB, or 4 of 1.25 dB.
    EXPECT_TRUE(same(fitWith({16, 0, 1, 4, 5}), fitWith({16, 0, 1, 1, 4})));
    // Platform 22: 32 x 10 / 16 = 20 steps of 0.5 dB, or 10 of 1 dB.
    EXPECT_TRUE(same(fitWith({22, 0, 1, 3, 10}), fitWith({22, 0, 1, 1, 10})));
    // Platform 22: 32 x 5 / 8 = 20 steps of 0.25 dB is 5 dB, like 4 x 1.25 dB.
    EXPECT_TRUE(same(fitWith({22, 0, 1, 4, 5}), fitWith({22, 0, 1, 0, 4})));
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
