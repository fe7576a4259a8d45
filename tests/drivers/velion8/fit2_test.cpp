#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "drivers/velion8/velion8fit.h"
#include "drivers/velion8/velion8fit2.h"
#include "fittesting.h"

namespace
{

using velion8::EarState;
using velion8::state;
using velion8fittesting::startingResponse;

class Velion8Fit2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velion8fittesting::resetLeftEar();
        target = Velion8_Target2 {};
        velion8fittesting::fillTargets(target.sng50, target.sng80);
    }

    EarState &ear() { return state().currentEar(); }

    Velion8_Params fit(int16_t earmold = 0)
    {
        ear().target2 = target;
        velion8::autofit2Engine(earmold);
        return ear().params;
    }

    // Band 2 on target: the volume distance is 0 and, the gain being above
    // 25 dB, the matrix gain stays at its starting 5.
    void bandTwoOnTarget() { target.sng50[2] = startingResponse().element[16] - 50; }

    static std::vector<int16_t> channels(
        const Velion8_Params &p, const velion8::ProgramField (&list)[8])
    {
        std::vector<int16_t> steps;
        for (velion8::ProgramField field : list)
            steps.push_back((p.*field)[0]);
        return steps;
    }

    Velion8_Target2 target {};
};

TEST(Velion8Fit2Steps, RatioIndex)
{
    struct Case {
        float ratio;
        int16_t step;
    };
    const Case cases[] = {
        { 1.0f, 0 },
        { 1.04f, 0 },
        { 1.05f, 1 },
        { 1.11f, 2 },
        { 2.0f, 10 },
        { 2.49f, 11 },
        { 3.99f, 14 },
        { 4.0f, 15 },
        { 100.0f, 15 },
        { 0.0f, 0 },
        { -2.0f, 0 },
        { NAN, 15 },
        { INFINITY, 15 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(velion8::ratioIndex(c.ratio), c.step) << c.ratio;
}

TEST(Velion8Fit2Steps, TkIndex)
{
    struct Case {
        int level;
        int16_t step;
    };
    const Case cases[] = {
        { -5, 0 },
        { 42, 0 },
        { 43, 1 },
        { 47, 1 },
        { 48, 2 },
        { 52, 2 },
        { 53, 3 },
        { 57, 3 },
        { 58, 4 },
        { 62, 4 },
        { 63, 5 },
        { 67, 5 },
        { 68, 6 },
        { 72, 6 },
        { 73, 7 },
        { 32768, 7 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(velion8::tkIndex(c.level), c.step) << c.level;
}

TEST(Velion8Fit2Steps, TargetAdjustmentOfTheExport)
{
    struct Case {
        int16_t earmold;
        float in[11];
        float out[11];
    };
    const Case cases[] = {
        { 0, { 30, 20, 25, 10, 15, 0, 0, 0, 10, 20, 30 },
            { 30, 20, 25, 10, 15, 0, 0, 0, 10, 8, 4 } },
        { 0, { 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 30 }, { 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 30 } },
        { 1, { 30, 20, 25, 10, 15, 0, 0, 0, 10, 5, 30 },
            { 10, 10, 10, 10, 15, 0, 0, 0, 10, 5, 30 } },
        { 1, { 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0 }, { 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0 } },
        { 2, { 30, 20, 25, 10, 15, 0, 0, 0, 10, 5, 30 },
            { 30, 20, 25, 10, 15, 0, 0, 0, 10, 5, 30 } },
    };
    for (const Case &c : cases) {
        Velion8_Target2 t {};
        std::copy(std::begin(c.in), std::end(c.in), t.sng50);
        t.Use_CR = 7;
        velion8::adjustTarget2(t, c.earmold);
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(t.sng50[k], c.out[k]) << "earmold " << c.earmold << " band " << k;
        EXPECT_EQ(t.Use_CR, 7);
    }
}

TEST_F(Velion8Fit2Test, KneesFromTheSpeechKnee)
{
    struct Case {
        int16_t speechTk;
        std::vector<int16_t> knees;
    };
    const Case cases[] = {
        { -65, { 5, 5, 5, 5, 5, 5, 5, 5 } },
        { -42, { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { -32768, { 7, 7, 7, 7, 7, 7, 7, 7 } },
        { 60, { 4, 4, 3, 3, 2, 2, 1, 1 } },
        { 0, { 3, 3, 2, 2, 1, 1, 0, 0 } },
        { 65, { 3, 3, 2, 2, 1, 1, 0, 0 } },
    };
    for (const Case &c : cases) {
        SetUp();
        target.SpeechTK = c.speechTk;
        EXPECT_EQ(channels(fit(), velion8::fields::knee), c.knees) << c.speechTk;
    }
}

TEST_F(Velion8Fit2Test, RatiosFromTheCallerOrFromTheTargets)
{
    const float cr[8] = { 1.05f, 1.04f, 4.0f, 3.99f, 0.0f, -2.0f, NAN, 2.0f };
    std::copy(std::begin(cr), std::end(cr), target.CR);
    target.sng80[1] = target.sng50[1] - 30; // would give 15
    target.Use_CR = 1;
    EXPECT_EQ(channels(fit(), velion8::fields::ratio),
        (std::vector<int16_t> { 1, 0, 15, 14, 0, 0, 15, 10 }));

    target.Use_CR = 0;
    EXPECT_EQ(channels(fit(), velion8::fields::ratio),
        (std::vector<int16_t> { 15, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST_F(Velion8Fit2Test, VolumeRuleByTheLoudestTarget)
{
    struct Case {
        int band;
        float gain;
        int16_t matrixGain;
    };
    // Band 1 is not one of the volume's bands, so the distance stays 37.
    const Case cases[] = { { 1, 25.9f, 38 }, { 1, 26.0f, 42 }, { 0, 100.0f, 38 }, { 9, 100.0f, 38 },
        { 10, 100.0f, 38 } };
    for (const Case &c : cases) {
        SetUp();
        target.sng50[c.band] = c.gain;
        EXPECT_EQ(fit().matrix_gain[0], c.matrixGain) << "band " << c.band << " at " << c.gain;
    }

    SetUp();
    target.sng50[8] = startingResponse().element[52] - 50;
    EXPECT_EQ(fit().matrix_gain[0], 5) << "band 8 counts here";
}

TEST_F(Velion8Fit2Test, EarmoldChannelsOneAndTwoTakeChannelThreesLimit)
{
    // At 90 dB every point of the starting steps is at its 117.82 dB limit.
    const int16_t mpo[8] = { 77, 114, 100, 113, 130, 77, 114, 100 };
    std::copy(std::begin(mpo), std::end(mpo), target.MPO);
    EXPECT_EQ(channels(fit(0), velion8::fields::mpo),
        (std::vector<int16_t> { 15, 1, 8, 2, 1, 15, 1, 8 }));
    for (int16_t earmold : { 1, 2, -1 }) {
        SetUp();
        std::copy(std::begin(mpo), std::end(mpo), target.MPO);
        EXPECT_EQ(channels(fit(earmold), velion8::fields::mpo),
            (std::vector<int16_t> { 8, 8, 8, 2, 1, 15, 1, 8 }))
            << "earmold " << earmold;
    }
}

TEST_F(Velion8Fit2Test, LowBandsOfBothModes)
{
    struct Case {
        int16_t earmold;
        float bandThreeError;
        int16_t beq1;
        int16_t beq2;
        int16_t beq3;
    };
    // The open mode searches band 2 (on target), band 1 (missed) and band 3;
    // the earmold mode searches band 3 only and steps down from it.
    const Case cases[] = {
        { 0, 34, 20, 20, 3 },
        { 1, 34, 0, 1, 3 },
        { 1, 38, 0, 0, 1 },
        { 2, 30, 1, 3, 5 },
        { 1, 1, 16, 18, 20 },
    };
    for (const Case &c : cases) {
        SetUp();
        bandTwoOnTarget();
        target.sng50[4] = startingResponse().element[28] - 50 - c.bandThreeError;
        const Velion8_Params p = fit(c.earmold);
        EXPECT_EQ(p.BEQ3_gain[0], c.beq3)
            << "earmold " << c.earmold << " error " << c.bandThreeError;
        EXPECT_EQ(p.BEQ2_gain[0], c.beq2)
            << "earmold " << c.earmold << " error " << c.bandThreeError;
        EXPECT_EQ(p.BEQ1_gain[0], c.beq1)
            << "earmold " << c.earmold << " error " << c.bandThreeError;
    }
}

TEST_F(Velion8Fit2Test, TopBandsStayTwoBelowTheBandBefore)
{
    struct Case {
        float bandTenError;
        float bandElevenError;
        int16_t beq10;
        int16_t beq11;
        int16_t beq12;
    };
    // Band 11 alone would find 18 and band 12, missed, would keep 20.
    const Case cases[] = { { 10, 4, 15, 13, 11 }, { 38, 4, 1, 0, 0 }, { 0, 4, 20, 18, 16 } };
    for (const Case &c : cases) {
        SetUp();
        bandTwoOnTarget();
        const Velion8_Response start = startingResponse();
        target.sng50[9] = start.element[59] - 50 - c.bandElevenError;
        target.sng50[8] = 2 * (start.element[56] - 50 - c.bandTenError) - target.sng50[9];
        const Velion8_Params p = fit();
        EXPECT_EQ(p.BEQ10_gain[0], c.beq10) << c.bandTenError;
        EXPECT_EQ(p.BEQ11_gain[0], c.beq11) << c.bandTenError;
        EXPECT_EQ(p.BEQ12_gain[0], c.beq12) << c.bandTenError;
    }

    // The first fit has no such limit.
    SetUp();
    Velion8_Target first {};
    velion8fittesting::fillTargets(first.sng50, first.sng80);
    const Velion8_Response start = startingResponse();
    first.sng50[2] = start.element[16] - 50;
    first.sng50[9] = start.element[59] - 50 - 4;
    first.sng50[8] = 2 * (start.element[56] - 50 - 10) - first.sng50[9];
    ear().target = first;
    velion8::autofitEngine(0);
    EXPECT_GT(ear().params.BEQ11_gain[0], ear().params.BEQ10_gain[0] - 2);
    EXPECT_EQ(ear().params.BEQ12_gain[0], 20);
}

// Each band's search on its own: the targets it reads put its point a whole
// number of 2 dB steps above the response it sees, so that it lands on the
// step that many below 20. The bands before it are on target or missed and keep
// their 20, so every search sees the starting response. Target 3, read by the
// volume alone, lies on the response: the volume distance is 0 and, that
// target being above 25 dB, the matrix gain stays at 5. A band whose target is
// the mean of two reads the first of them on target for the band searched
// before it (bands 5, 7 and 9). Band 11, held two steps below band 10, is at 18
// when band 12 is searched.
TEST_F(Velion8Fit2Test, EachBandsSearchLandsOnItsStep)
{
    struct Case {
        int band;
        int point;
        int index; // the target the band reads, or the second of its mean
        int meanWith; // the first target of the mean, or -1
        int meanWithPoint;
    };
    const Case cases[] = {
        { 1, 0, 0, -1, 0 },
        { 2, 16, 2, -1, 0 },
        { 3, 28, 4, -1, 0 },
        { 4, 35, 5, -1, 0 },
        { 5, 40, 6, -1, 0 },
        { 6, 44, 7, 6, 40 },
        { 7, 47, 7, -1, 0 },
        { 8, 50, 8, 7, 47 },
        { 9, 52, 8, -1, 0 },
        { 10, 56, 9, 8, 52 },
        { 11, 59, 9, -1, 0 },
        { 12, 63, 10, -1, 0 },
    };
    const Velion8_Response start = startingResponse();
    ASSERT_GT(start.element[23] - 50, 25.0f);
    const Velion8_Response bandElevenHeld = startingResponse(0, 5, { { 11, 18 } });
    for (const Case &c : cases) {
        const Velion8_Response &seen = c.band == 12 ? bandElevenHeld : start;
        for (int steps : { 4, 7 }) {
            SetUp();
            target.sng50[3] = start.element[23] - 50;
            const float wanted = seen.element[c.point] - 50 - 2.0f * steps;
            if (c.meanWith < 0) {
                target.sng50[c.index] = wanted;
            } else {
                target.sng50[c.meanWith] = start.element[c.meanWithPoint] - 50;
                target.sng50[c.index] = 2 * wanted - target.sng50[c.meanWith];
            }
            const Velion8_Params p = fit();
            EXPECT_EQ(p.matrix_gain[0], 5) << "band " << c.band;
            EXPECT_EQ((p.*velion8::fields::band[c.band - 1])[0], 20 - steps)
                << "band " << c.band << " " << 2 * steps << " dB above its target";
        }
    }
}

TEST_F(Velion8Fit2Test, RestoresTheConfigurationAndSetsProgramZero)
{
    Velion8_Config &config = ear().config;
    config.VC_Enable = 1;
    config.VC_Mode = 2;
    config.VC_Digital_Stepsize = 1;
    config.VC_pos = 3;
    target.ResGain = 9; // position 4, 8 dB
    target.sng50[5] = startingResponse(4).element[35] - 50;
    const Velion8_Config before = config;
    const Velion8_Params p = fit(1);
    EXPECT_EQ(p.matrix_gain[0], 5)
        << "band 5 on target at the reserve position, a target above 25 dB";
    EXPECT_EQ(std::memcmp(&before, &ear().config, sizeof before), 0);
    EXPECT_EQ(ear().activeProgram, 0);
    EXPECT_EQ(p.TimeConstants[0], 7);
    EXPECT_EQ(p.matrix_gain[2], 15);
}

} // namespace
