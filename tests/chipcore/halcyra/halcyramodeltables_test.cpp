#include "chipcore/halcyra/halcyramodeller.h"

#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace halcyratables
{

constexpr int points = frPointCount;
constexpr int16_t level = 60;
// The microphone gives 100 µV at every point and the receiver undoes the output
// reference, so that a point's output is its gain curve plus its low cut:
// 20 log10(100 / 32000) = -50.103 dB.
constexpr float micDb = 74.0f - level - 80.0f;
constexpr float recDb = 21.0f - 58.0f + 50.103f;

using Codes = std::array<int, 12>;

std::string beq(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

float sumDb(float a, float b)
{
    return 20 * std::log10(std::pow(10.0f, a / 20) + std::pow(10.0f, b / 20));
}

// The gain curve of band gains g (dB, band 1 first): points 0 to 32 add the
// bands that reach them through their skirts, points 33 to 64 take a band or
// the mean of two neighbours.
std::array<float, points> gainCurve(const std::array<float, 12> &g)
{
    const float skirt1[12] = { -2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20 };
    const float skirt2[26] = { -13, -11, -9, -7, -6, -5, -3.75f, -3, -2.25f, -1.5f, -0.75f, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, -2, -4, -6, -10, -20 };
    const float skirt3[13] = { -20, -17, -14, -6, -3, -1.5f, 0, 0, 0, 0, -1.5f, -6, -20 };
    const float skirt4[4] = { -20, -14, -6, 0 };
    const int high[32][2] = { { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 5 }, { 5, 5 },
        { 5, 5 }, { 5, 5 }, { 5, 6 }, { 6, 6 }, { 6, 6 }, { 6, 7 }, { 7, 7 }, { 7, 7 }, { 7, 8 },
        { 8, 8 }, { 8, 8 }, { 8, 8 }, { 9, 9 }, { 9, 9 }, { 9, 9 }, { 9, 9 }, { 10, 10 },
        { 10, 10 }, { 10, 10 }, { 11, 11 }, { 11, 11 }, { 11, 11 }, { 12, 12 }, { 12, 12 },
        { 12, 12 } };
    std::array<float, points> q {};
    for (int k = 0; k <= 32; ++k) {
        if (k <= 11)
            q[k] = sumDb(g[0] + skirt1[k], g[1] + skirt2[k]);
        else if (k <= 19)
            q[k] = g[1] + skirt2[k];
        else if (k <= 25)
            q[k] = sumDb(g[1] + skirt2[k], g[2] + skirt3[k - 20]);
        else if (k <= 28)
            q[k] = g[2] + skirt3[k - 20];
        else
            q[k] = sumDb(g[2] + skirt3[k - 20], g[3] + skirt4[k - 29]);
    }
    for (int k = 33; k < points; ++k) {
        const float a = g[high[k - 33][0] - 1];
        q[k] = a - (a - g[high[k - 33][1] - 1]) / 2;
    }
    return q;
}

// Band code c gives -30 + 2 c dB; band 1 sits 6 dB lower.
std::array<float, 12> bandDb(const Codes &codes)
{
    std::array<float, 12> g {};
    for (int b = 0; b < 12; ++b)
        g[b] = -30.0f + 2.0f * codes[b];
    g[0] -= 6;
    return g;
}

// The second-order low cut at corner hz, in dB, on the grid from 198.425 Hz.
std::array<float, points> lowCut(float hz)
{
    std::array<float, points> db {};
    float f = 198.425f;
    const double wc = 2 * hz * 3.14159;
    for (int k = 0; k < points; ++k, f *= static_cast<float>(std::pow(2.0, 1.0 / 12.0))) {
        const double w = f * 6.28318;
        db[k] = static_cast<float>(
            20 * std::log10(w * w / std::sqrt(std::pow(w, 4) + std::pow(wc, 4))));
    }
    return db;
}

// Without preamplifier gain, matrix attenuation, volume control or
// compression, with the microphone and receiver above.
class HalcyraModelTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mic.fill(micDb);
        rec.fill(recDb);
        program = { { "input_mux", 1 }, { "preamp_gain0", 0 }, { "preamp_gain1", 0 },
            { "threshold", 6 }, { "CRL", 0 }, { "CRH", 0 }, { "matrix_gain", 0 },
            { "MPO_level", 0 }, { "Low_Cut", 0 }, { "High_Cut", 0 }, { "FB_Notch", 0 } };
        setBands({ 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 });
    }

    void setBands(const Codes &codes)
    {
        for (int b = 0; b < 12; ++b)
            program[beq(b + 1)] = codes[b];
    }

    // The output before the smoothing, which runs upward in place and keeps both
    // ends, undone from the top down.
    std::array<float, points> unsmoothed()
    {
        modeller.setConfigAndParams({}, { { 0, program } });
        modeller.setInputs(mic.data(), rec.data(), 0, 883883.0f, 16);
        const float *s = modeller.getFRArray(level);
        std::array<float, points> fr {};
        fr[points - 1] = s[points - 1];
        fr[0] = s[0];
        for (int k = points - 2; k >= 1; --k)
            fr[k] = static_cast<float>(3.0 * s[k] - 1.0561 * s[k - 1] - 0.9439 * fr[k + 1]);
        return fr;
    }

    HalcyraModeller modeller;
    ParamsMap program;
    FrArray mic {};
    FrArray rec {};
};

// Every point of the curve, for band codes that differ from band to band, in
// both directions, so that each skirt value and each band of a point shows.
TEST_F(HalcyraModelTables, EveryPointTakesItsBandsThroughItsSkirt)
{
    const Codes patterns[] = {
        { 15, 3, 14, 4, 13, 5, 12, 6, 11, 7, 10, 8 },
        { 2, 15, 4, 13, 6, 11, 8, 9, 10, 7, 12, 5 },
        { 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 },
    };
    const std::array<float, points> cut = lowCut(100);
    for (const Codes &codes : patterns) {
        setBands(codes);
        const std::array<float, points> fr = unsmoothed();
        const std::array<float, points> q = gainCurve(bandDb(codes));
        for (int k = 0; k < points; ++k)
            EXPECT_NEAR(fr[k] - cut[k], q[k], 0.01) << "point " << k << ", band 1 at " << codes[0];
    }
}

// Low_Cut steps 0 to 6 set the corner of the second-order high pass.
TEST_F(HalcyraModelTables, EachLowCutStepHasItsCorner)
{
    const float hz[7] = { 100, 500, 750, 1000, 1500, 2000, 3000 };
    const std::array<float, points> q
        = gainCurve(bandDb({ 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 }));
    for (int step = 0; step < 7; ++step) {
        program["Low_Cut"] = step;
        const std::array<float, points> fr = unsmoothed();
        const std::array<float, points> cut = lowCut(hz[step]);
        for (int k : { 0, 8, 16, 24, 32 })
            EXPECT_NEAR(fr[k] - q[k], cut[k], 0.01) << "step " << step << ", point " << k;
    }
}

// Each compression channel hears its own points and compresses its own bands:
// with the microphone loud at one point only, only that point's channel
// compresses, and its ratio 4 cuts its bands alone, each by the same amount.
// Each band shows at a point of its own (band 1 beside band 2 at point 0).
TEST_F(HalcyraModelTables, EachChannelHearsItsPointsAndCutsItsBands)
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
        program["threshold"] = 0;
        mic[c.point] = micDb + 120.0f;
        const std::array<float, points> linear = unsmoothed();
        program["CRL"] = 6;
        program["CRH"] = 6;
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
TEST_F(HalcyraModelTables, APointCountsAMillionthInTheOtherChannels)
{
    program["threshold"] = 0;
    mic.fill(-200.0f);
    mic[30] = 112.0f;
    const std::array<float, points> linear = unsmoothed();
    program["CRL"] = 6;
    program["CRH"] = 6;
    const std::array<float, points> compressed = unsmoothed();
    const float own = linear[35] - compressed[35];
    ASSERT_GT(own, 95.0f);
    for (int k : { 15, 44, 57 })
        EXPECT_NEAR(linear[k] - compressed[k], own - 90.0f, 0.05) << "point " << k;
}

} // namespace halcyratables
