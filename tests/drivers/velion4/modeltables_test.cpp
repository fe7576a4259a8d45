#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "drivers/velion4/velion4model.h"
#include "drivers/velion4/velion4state.h"

namespace
{

constexpr int points = 65;
constexpr int16_t level = 60;
// The microphone hears 100 µV at every point, the receiver undoes the output
// reference, so that a point's output is its gain curve plus its low cut:
// 20 log10(100 / 32000) = -50.103 dB.
constexpr float micDb = 74.0f - level - 80.0f;
constexpr float recDb = 21.0f - 58.0f + 50.103f;

using Gains = std::array<int16_t, 12>;

// The left ear with no preamplifier (selector 6), no matrix attenuation, the
// microphone and receiver above, and the given band steps.
class Velion4ModelTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velion4::state().currentChannel = 0;
        velion4::initModelState();
        velion4::EarState &e = ear();
        for (int k = 0; k < points; ++k) {
            e.mic.element[k] = micDb;
            e.rec.element[k] = recDb;
        }
        params().input_mux[0] = 6;
        params().matrix_gain[0] = 0;
        params().threshold[0] = 0;
        params().MPO_level[0] = 0;
        setBands({ 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 });
    }

    static velion4::EarState &ear() { return velion4::state().currentEar(); }
    static Velion4_Params &params() { return ear().params; }

    static void setBands(const Gains &steps)
    {
        Velion4_Params &p = params();
        int16_t *bands[]
            = { p.BEQ1_gain, p.BEQ2_gain, p.BEQ3_gain, p.BEQ4_gain, p.BEQ5_gain, p.BEQ6_gain,
                  p.BEQ7_gain, p.BEQ8_gain, p.BEQ9_gain, p.BEQ10_gain, p.BEQ11_gain, p.BEQ12_gain };
        for (int b = 0; b < 12; ++b)
            bands[b][0] = steps[b];
    }

    // The output before the smoothing: the smoothing runs upward in place and
    // keeps both ends, so it is undone from the top down.
    static std::array<float, points> unsmoothed(int16_t input = level)
    {
        velion4::computeFrArray(input);
        const float *s = velion4::state().output.element;
        std::array<float, points> fr {};
        fr[points - 1] = s[points - 1];
        fr[0] = s[0];
        for (int k = points - 2; k >= 1; --k)
            fr[k] = 3 * s[k] - 1.0561f * s[k - 1] - 0.9439f * fr[k + 1];
        return fr;
    }

    // The second-order low cut at corner hz, in dB, on the grid from 198.425 Hz.
    static std::array<float, points> lowCut(float hz)
    {
        std::array<float, points> db {};
        float f = 198.425f;
        const float wc = 2 * 3.14159f * hz;
        for (int k = 0; k < points; ++k, f *= std::pow(2.0f, 1.0f / 12)) {
            const float w = 2 * 3.14159f * f;
            db[k] = 20 * std::log10(w * w / std::sqrt(w * w * w * w + wc * wc * wc * wc));
        }
        return db;
    }
};

float sumDb(float a, float b)
{
    return 20 * std::log10(std::pow(10.0f, a / 20) + std::pow(10.0f, b / 20));
}

// The gain curve of band gains g (dB, band 1 first): points 0 to 32 add two
// bands through their skirts, or take one; points 33 to 64 take one band or
// the mean of two neighbours.
std::array<float, points> gainCurve(const std::array<float, 12> &g)
{
    struct Skirt {
        int first;
        float firstShift;
        int second;
        float secondShift;
    };
    // clang-format off
    const Skirt skirts[33] = {
        {1, -2, 2, -13},     {1, -3, 2, -11},    {1, -4, 2, -9},     {1, -5, 2, -7},   {1, -6, 2, -6},
        {1, -7, 2, -5},      {1, -8, 2, -4},     {1, -10, 2, -3},    {1, -12, 2, -2},  {1, -14, 2, -1},
        {1, -17, 2, -0.75f}, {1, -20, 2, 0},     {2, 0, 0, 0},       {2, 0, 0, 0},     {2, 0, 0, 0},
        {2, 0, 0, 0},        {2, 0, 0, 0},       {2, 0, 0, 0},       {2, 0, 0, 0},     {2, 0, 0, 0},
        {2, -0.5f, 3, -20},  {2, -1, 3, -16.5f}, {2, -3, 3, -12.5f}, {2, -5, 3, -5},   {2, -10, 3, -3},
        {2, -20, 3, -1.25f}, {3, 0.25f, 0, 0},   {3, 0, 0, 0},       {3, 0, 0, 0},     {3, -0.25f, 4, -20},
        {3, -1.75f, 4, -14}, {3, -7, 4, -6},     {3, -20, 4, 0},
    };
    const int high[32][2] = {
        {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 5}, {5, 0}, {5, 0}, {5, 0}, {5, 6}, {6, 0},
        {6, 0}, {6, 7}, {7, 0}, {7, 0}, {7, 8}, {8, 0}, {8, 0}, {8, 0}, {9, 0}, {9, 0}, {9, 0},
        {9, 0}, {10, 0}, {10, 0}, {10, 0}, {11, 0}, {11, 0}, {11, 0}, {12, 0}, {12, 0}, {12, 0},
    };
    // clang-format on
    std::array<float, points> q {};
    for (int k = 0; k < 33; ++k) {
        const Skirt &s = skirts[k];
        const float a = g[s.first - 1] + s.firstShift;
        q[k] = s.second ? sumDb(a, g[s.second - 1] + s.secondShift) : a;
    }
    for (int k = 33; k < points; ++k) {
        const int *b = high[k - 33];
        q[k] = b[1] ? (g[b[0] - 1] + g[b[1] - 1]) / 2 : g[b[0] - 1];
    }
    return q;
}

// Band step s gives -30 + 2 s dB; band 1 sits 12 dB lower.
std::array<float, 12> bandDb(const Gains &steps)
{
    std::array<float, 12> g {};
    for (int b = 0; b < 12; ++b)
        g[b] = -30.0f + 2.0f * steps[b];
    g[0] -= 12;
    return g;
}

// Every point of the curve, for band steps that differ from band to band, in
// both directions, so that each skirt value and each band of a point shows.
TEST_F(Velion4ModelTables, EveryPointTakesItsBandsThroughItsSkirt)
{
    const Gains patterns[] = {
        { 15, 3, 14, 4, 13, 5, 12, 6, 11, 7, 10, 8 },
        { 2, 15, 4, 13, 6, 11, 8, 9, 10, 7, 12, 5 },
        { 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 },
    };
    const std::array<float, points> cut = lowCut(200);
    for (const Gains &steps : patterns) {
        setBands(steps);
        const std::array<float, points> fr = unsmoothed();
        const std::array<float, points> q = gainCurve(bandDb(steps));
        for (int k = 0; k < points; ++k)
            EXPECT_NEAR(fr[k] - cut[k], q[k], 0.01) << "point " << k << ", bands " << steps[0];
    }
}

// Low_Cut steps 0 to 6 set the corner of the second-order high pass.
TEST_F(Velion4ModelTables, EachLowCutStepHasItsCorner)
{
    const float hz[7] = { 200, 500, 750, 1000, 1500, 2000, 3000 };
    const std::array<float, points> q
        = gainCurve(bandDb(Gains { 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 }));
    for (int16_t step = 0; step < 7; ++step) {
        params().Low_Cut[0] = step;
        const std::array<float, points> fr = unsmoothed();
        const std::array<float, points> cut = lowCut(hz[step]);
        for (int k : { 0, 8, 16, 24, 32 })
            EXPECT_NEAR(fr[k] - q[k], cut[k], 0.01) << "step " << step << ", point " << k;
    }
}

// The output limit: the saturation, 883883 µV, lowered 4 dB a step, shows where
// the input drives point 40 past it: 20 log10(883883 / 32000) = 28.824 dB above
// the receiver's level less its offset.
TEST_F(Velion4ModelTables, EachLimitStepLowersTheLimitByFourDecibels)
{
    for (int16_t step = 0; step < 7; ++step) {
        params().MPO_level[0] = step;
        const std::array<float, points> fr = unsmoothed(130);
        EXPECT_NEAR(fr[40], 28.824f + recDb - 21.0f - 4.0f * step, 0.01) << "step " << step;
    }
}

// The analogue volume control lowers the output by VC_Pos steps of the range's
// size; a range past the table takes 0.3125 dB.
TEST_F(Velion4ModelTables, EachAnalogueRangeHasItsStepSize)
{
    const std::array<float, points> open = unsmoothed();
    const float step[6] = { 1.5625f, 1.25f, 0.9375f, 0.625f, 0.3125f, 0.3125f };
    for (int16_t range = 0; range < 6; ++range) {
        Velion4_Config &c = ear().config;
        c.VC_Enable = 1;
        c.VC_Mode = 0;
        c.VC_AnalogRange = range;
        c.VC_Pos = 8;
        EXPECT_NEAR(unsmoothed()[30] - open[30], -8 * step[range], 0.01) << "range " << range;
    }
}

// Selector 4 adds the directional term 20 log10(2 pi f x 4/3 x spacing / 342) to
// the microphone, with the port spacing that Dir_Spacing chooses; selector 5
// has the same preamplifier (here 0 dB) without it.
TEST_F(Velion4ModelTables, EachPortSpacingSetsTheDirectionalTerm)
{
    const float spacing[8] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
    // Point 36 lies at 198.425 x 2^3 = 1587.4 Hz.
    const float f = 1587.4f;
    params().preamp_gain0[0] = 0;
    for (int16_t index = 0; index < 8; ++index) {
        ear().config.Dir_Spacing = index;
        params().input_mux[0] = 5;
        const float omni = unsmoothed()[36];
        params().input_mux[0] = 4;
        const float directional = unsmoothed()[36];
        const float term = 20 * std::log10(f * 6.283f * spacing[index] / 342.0f * 4.0f / 3.0f);
        EXPECT_NEAR(directional - omni, term, 0.01) << "spacing " << index;
    }
}

// Each compression channel hears its own points and compresses its own bands:
// with the microphone loud at one point only, only that point's channel
// compresses, and its ratio 4 cuts its bands alone, each by the same amount.
// Each band shows at a point of its own (band 1 beside band 2 at point 0).
TEST_F(Velion4ModelTables, EachChannelHearsItsPointsAndCutsItsBands)
{
    struct Case {
        int point;
        int channel;
    };
    const Case cases[] = { { 23, 1 }, { 24, 2 }, { 38, 2 }, { 39, 3 }, { 51, 3 }, { 52, 4 } };
    const int bandPoint[12] = { 0, 15, 27, 35, 40, 44, 46, 50, 53, 57, 60, 63 };
    const int bandChannel[12] = { 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4 };
    for (const Case &c : cases) {
        SetUp();
        ear().mic.element[c.point] = micDb + 120.0f;
        const std::array<float, points> linear = unsmoothed();
        Velion4_Params &p = params();
        p.C1_ratio[0] = p.C2_ratio[0] = p.C3_ratio[0] = p.C4_ratio[0] = 6;
        const std::array<float, points> compressed = unsmoothed();
        float channelCut = 0;
        for (int b = 0; b < 12; ++b) {
            const float cut = linear[bandPoint[b]] - compressed[bandPoint[b]];
            if (bandChannel[b] != c.channel) {
                EXPECT_NEAR(cut, 0.0f, 0.01) << "point " << c.point << ", band " << b + 1;
                continue;
            }
            if (channelCut == 0)
                channelCut = cut;
            EXPECT_GT(cut, 5.0f) << "point " << c.point << ", band " << b + 1;
            EXPECT_NEAR(cut, channelCut, 0.01) << "point " << c.point << ", band " << b + 1;
        }
    }
}

// A point counts a millionth (-120 dB) in the channels it does not belong to:
// with point 30 (channel 2) driven so hard that its channel lies far above the
// knee and the others, everywhere else silent, 120 dB lower still above it, the
// ratio 4 cuts the other channels' bands by 0.75 x 120 = 90 dB less.
TEST_F(Velion4ModelTables, APointCountsAMillionthInTheOtherChannels)
{
    for (float &m : ear().mic.element)
        m = -200.0f;
    ear().mic.element[30] = 112.0f;
    const std::array<float, points> linear = unsmoothed();
    Velion4_Params &p = params();
    p.C1_ratio[0] = p.C2_ratio[0] = p.C3_ratio[0] = p.C4_ratio[0] = 6;
    const std::array<float, points> compressed = unsmoothed();
    const float own = linear[35] - compressed[35];
    ASSERT_GT(own, 95.0f);
    for (int k : { 15, 44, 57 })
        EXPECT_NEAR(linear[k] - compressed[k], own - 90.0f, 0.05) << "point " << k;
}

} // namespace
