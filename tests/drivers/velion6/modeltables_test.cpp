#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "drivers/velion6/velion6model.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;

constexpr int points = 65;
constexpr int16_t level = 60;
// The microphone gives 100 µV at every point and the receiver undoes the output
// reference, so that a point's output is its gain curve in dB:
// 20 log10(100 / 32000) = -50.103 dB.
constexpr float micDb = 74.0f - level - 80.0f;
constexpr float recDb = 21.0f - 58.0f + 50.103f;
constexpr float outside = 0.000001f;

using Codes = std::array<int16_t, 12>;
using Six = std::array<int16_t, 6>;

// The channel of each band and the point ranges of each channel.
constexpr int bandChannel[12] = { 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5 };
constexpr int channelFirst[7] = { 0, 24, 38, 46, 51, 57, 65 };

int channelOf(int point)
{
    int k = 0;
    while (point >= channelFirst[k + 1])
        ++k;
    return k;
}

// The weight of band b at every point.
std::array<std::array<float, points>, 12> bandShapes()
{
    struct Weight {
        int first;
        int last;
        float weight;
    };
    // clang-format off
    const std::vector<Weight> listed[12] = {
        { {0, 0, 0.65f}, {1, 1, 0.6f}, {2, 2, 0.55f}, {3, 3, 0.53f}, {4, 4, 0.5f}, {5, 5, 0.4f},
          {6, 6, 0.3f}, {7, 7, 0.25f}, {8, 8, 0.2f}, {9, 9, 0.15f}, {10, 10, 0.1f}, {11, 11, 0.05f} },
        { {0, 0, 0.3f}, {1, 1, 0.35f}, {2, 2, 0.4f}, {3, 3, 0.45f}, {4, 4, 0.53f}, {5, 5, 0.6f},
          {6, 6, 0.7f}, {7, 7, 0.75f}, {8, 8, 0.8f}, {9, 9, 0.85f}, {10, 10, 0.9f}, {11, 11, 0.95f},
          {12, 20, 1.0f}, {21, 21, 0.95f}, {22, 22, 0.85f}, {23, 23, 0.5f}, {24, 24, 0.25f},
          {25, 25, 0.1f} },
        { {21, 21, 0.05f}, {22, 22, 0.15f}, {23, 23, 0.5f}, {24, 24, 0.75f}, {25, 25, 0.9f},
          {26, 30, 1.0f}, {31, 31, 0.9f}, {32, 32, 0.5f}, {33, 33, 0.1f} },
        { {31, 31, 0.1f}, {32, 32, 0.5f}, {33, 33, 0.9f}, {34, 36, 1.0f}, {37, 37, 0.9f},
          {38, 38, 0.5f}, {39, 39, 0.1f} },
        { {37, 37, 0.1f}, {38, 38, 0.5f}, {39, 39, 0.9f}, {40, 40, 1.0f}, {41, 41, 0.95f},
          {42, 42, 0.5f}, {43, 43, 0.05f} },
        { {41, 41, 0.05f}, {42, 42, 0.5f}, {43, 43, 0.95f}, {44, 45, 1.0f}, {46, 46, 0.5f} },
        { {46, 46, 0.5f}, {47, 47, 1.0f}, {48, 48, 0.5f} },
        { {48, 48, 0.5f}, {49, 50, 1.0f}, {51, 51, 0.5f} },
        { {51, 51, 0.5f}, {52, 54, 1.0f}, {55, 55, 0.5f} },
        { {55, 55, 0.5f}, {56, 58, 1.0f} },
        { {59, 61, 1.0f} },
        { {62, 64, 1.0f} },
    };
    // clang-format on
    std::array<std::array<float, points>, 12> shapes {};
    for (int b = 0; b < 12; ++b) {
        shapes[b].fill(outside);
        for (const Weight &w : listed[b])
            for (int i = w.first; i <= w.last; ++i)
                shapes[b][i] = w.weight;
    }
    return shapes;
}

// The gain curve in dB of band codes and channel gain codes 0 to 10.
std::array<float, points> gainCurve(const Codes &bands, const Six &channelGains)
{
    const auto shapes = bandShapes();
    std::array<float, points> q {};
    for (int i = 0; i < points; ++i) {
        float h = 0;
        for (int b = 0; b < 12; ++b) {
            const float g = -40.0f + 2.0f * bands[b] - 2.0f * channelGains[bandChannel[b]];
            h += std::pow(10.0f, g / 20) * shapes[b][i];
        }
        q[i] = 20 * std::log10(h);
    }
    return q;
}

// The left ear with the microphone and receiver above, no preamplifier and no
// matrix attenuation; the thresholds keep every channel linear.
class Velion6ModelTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (EarState &e : state().ears) {
            e.config = Velion6_Config {};
            e.activeProgram = 0;
            e.params.VcPosition = 0;
            for (int p = 0; p < programCount; ++p)
                e.params.Exp_Ratio[p] = 0;
        }
        initModelState();
        state().currentChannel = 0;
        for (int k = 0; k < points; ++k) {
            ear().mic.element[k] = micDb;
            ear().rec.element[k] = recDb;
        }
        params().preamp_gain0[0] = 0;
        params().matrix_gain[0] = 0;
    }

    static EarState &ear() { return state().currentEar(); }
    static Params &params() { return ear().params; }

    static void setBands(const Codes &codes)
    {
        for (int b = 0; b < 12; ++b)
            (params().*bandRows<Params>[b])[0] = codes[b];
    }
    static void setChannels(ShortRow<Params> const (&rows)[6], const Six &codes)
    {
        for (int k = 0; k < 6; ++k)
            (params().*rows[k])[0] = codes[k];
    }

    static std::array<float, points> response(int16_t input = level)
    {
        computeFrArray(input);
        std::array<float, points> r {};
        std::copy(state().output.element, state().output.element + points, r.begin());
        return r;
    }
};

// Every point's gain is the sum of the bands through their shapes, each band
// raised or lowered by its channel's gain, for codes that differ from band to
// band and channel to channel.
TEST_F(Velion6ModelTables, EveryPointTakesTheBandsThroughTheirShapes)
{
    struct Case {
        Codes bands;
        Six channelGains;
    };
    const Case cases[] = {
        { { 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }, { 0, 0, 0, 0, 0, 0 } },
        { { 20, 2, 18, 4, 16, 6, 14, 8, 12, 10, 19, 3 }, { 0, 0, 0, 0, 0, 0 } },
        { { 3, 20, 5, 17, 7, 15, 9, 13, 11, 20, 1, 18 }, { 1, 2, 3, 4, 5, 6 } },
        { { 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }, { 10, 1, 8, 3, 6, 5 } },
    };
    for (const Case &c : cases) {
        SetUp();
        setBands(c.bands);
        setChannels(gainRows<Params>, c.channelGains);
        const std::array<float, points> r = response();
        const std::array<float, points> q = gainCurve(c.bands, c.channelGains);
        for (int i = 0; i < points; ++i)
            EXPECT_NEAR(r[i], q[i], 0.01) << "point " << i << ", bands from " << c.bands[0]
                                          << ", gains from " << c.channelGains[0];
    }
}

// Driven past every limit, each point stands at the limit of its channel: the
// saturation, 883883 µV (28.824 dB re 32000 µV), lowered 2 dB a code from code
// 1, and raised 1 dB at code 0. The channels here take codes 1 to 6.
TEST_F(Velion6ModelTables, EachPointStandsAtTheLimitOfItsChannel)
{
    const Six codes[] = { { 1, 2, 3, 4, 5, 6 }, { 6, 0, 5, 15, 2, 1 } };
    for (const Six &mpo : codes) {
        setChannels(mpoRows<Params>, mpo);
        const std::array<float, points> r = response(200);
        for (int i = 0; i < points; ++i) {
            const int code = mpo[channelOf(i)];
            const float limit = code == 0 ? 1.0f : -2.0f * (code - 1);
            EXPECT_NEAR(r[i], 28.824f + limit + recDb - 21.0f, 0.01)
                << "point " << i << ", code " << code;
        }
    }
}

// Below its expansion threshold a channel's gain falls by the slope per dB. The
// microphone's 100 µV give every channel the level 20 log10(100 / 159.6277) =
// -4.062 dB, so an expansion threshold of 48 dB (code 10) leaves e = 30 - 48 -
// 4.062 = -22.062 dB, times the slope of Exp_Ratio.
TEST_F(Velion6ModelTables, EachExpansionCodeHasItsSlope)
{
    const std::array<float, points> open = response();
    setChannels(expTkRows<Params>, { 10, 10, 10, 10, 10, 10 });
    const float slopes[5] = { 1.25f, 1.5f, 1.75f, 2.0f, 2.0f };
    for (int16_t code = 0; code < 5; ++code) {
        params().Exp_Ratio[0] = code;
        const std::array<float, points> r = response();
        for (int i : { 0, 30, 42, 48, 53, 64 })
            EXPECT_NEAR(r[i] - open[i], -22.062f * slopes[code], 0.01)
                << "code " << code << ", point " << i;
    }
}

// With the microphone 20 dB quieter every channel's level is -24.062 dB and
// the output 20 dB lower; the expansion threshold is 20 dB at code 0 and
// 28 + 2 x code above: e = 30 - threshold - 24.062, times the slope 1.25.
TEST_F(Velion6ModelTables, EachExpansionThresholdCodeHasItsLevel)
{
    for (float &m : ear().mic.element)
        m -= 20.0f;
    setBands({ 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 });
    const std::array<float, points> q
        = gainCurve({ 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }, { 0, 0, 0, 0, 0, 0 });
    struct Case {
        int16_t code;
        float e;
    };
    const Case cases[] = { { 0, -14.062f }, { 1, -24.062f }, { 5, -32.062f } };
    for (const Case &c : cases) {
        setChannels(expTkRows<Params>, { c.code, c.code, c.code, c.code, c.code, c.code });
        const std::array<float, points> r = response();
        for (int i : { 0, 30, 42, 48, 53, 64 })
            EXPECT_NEAR(r[i], q[i] - 20.0f + 1.25f * c.e, 0.01)
                << "code " << c.code << ", point " << i;
    }
}

// Each channel hears its own points: with the microphone loud at one point, only
// its channel compresses (threshold 34 dB, ratio 4), which cuts that channel's
// bands alone, each by the same amount; each band shows at a point of its own.
TEST_F(Velion6ModelTables, EachChannelHearsItsPoints)
{
    struct Case {
        int point;
        int channel;
    };
    const Case cases[] = { { 23, 0 }, { 24, 1 }, { 37, 1 }, { 38, 2 }, { 45, 2 }, { 46, 3 },
        { 50, 3 }, { 51, 4 }, { 56, 4 }, { 57, 5 } };
    const int bandPoint[12] = { 0, 15, 28, 35, 40, 44, 47, 49, 53, 58, 60, 63 };
    for (const Case &c : cases) {
        SetUp();
        ear().mic.element[c.point] = micDb + 80.0f;
        const std::array<float, points> linear = response();
        for (int k = 0; k < 6; ++k)
            (params().*ratioRows<Params>[k])[0] = 4.0f;
        const std::array<float, points> compressed = response();
        float channelCut = 0;
        for (int b = 0; b < 12; ++b) {
            const float cut = linear[bandPoint[b]] - compressed[bandPoint[b]];
            if (bandChannel[b] != c.channel) {
                EXPECT_NEAR(cut, 0.0f, 0.05) << "point " << c.point << ", band " << b + 1;
                continue;
            }
            if (channelCut == 0)
                channelCut = cut;
            EXPECT_GT(cut, 5.0f) << "point " << c.point << ", band " << b + 1;
            EXPECT_NEAR(cut, channelCut, 0.3) << "point " << c.point << ", band " << b + 1;
        }
    }
}

// Selectors 4, 5 and 6 add 20 log10(6.283 f (d / 342 + tau)) to the microphone,
// tau being d / 342, d / 342 / sqrt 3 and d / 342 / 3, with the port spacing d
// that Dir_Spacing chooses; selector 0 has the same preamplifier without it.
// The microphone 40 dB louder keeps every channel above its expansion
// threshold, the matrix 30 dB down every point below its limit.
TEST_F(Velion6ModelTables, EachPortSpacingAndSelectorSetsTheDirectionalTerm)
{
    for (float &m : ear().mic.element)
        m += 40.0f;
    params().matrix_gain[0] = 30;
    const double spacing[8] = { 0.005, 0.006, 0.007, 0.008, 0.009, 0.010, 0.012, 0.014 };
    const double delay[3] = { 1.0, 1.0 / std::sqrt(3.0), 1.0 / 3.0 };
    // Point 12 lies at 198.425 x 2 = 396.85 Hz.
    const double f = 396.85;
    const std::array<float, points> omni = response();
    for (int16_t index = 0; index < 8; ++index) {
        ear().config.Dir_Spacing = index;
        for (int16_t mux = 4; mux <= 6; ++mux) {
            params().input_mux[0] = mux;
            const double travel = spacing[index] / 342.0;
            const double term = 20 * std::log10(6.283 * f * (travel + travel * delay[mux - 4]));
            EXPECT_NEAR(response()[12] - omni[12], term, 0.01)
                << "spacing " << index << ", selector " << mux;
        }
    }
}

// The analogue volume control takes VcPosition steps of its range's size; a
// range past the table counts as range 4.
TEST_F(Velion6ModelTables, EachAnalogueRangeHasItsStepSize)
{
    const std::array<float, points> open = response();
    const float step[6] = { 1.5625f, 1.25f, 0.9375f, 0.625f, 0.3125f, 0.3125f };
    for (int16_t range = 0; range < 6; ++range) {
        ear().config.VC_Enable = 1;
        ear().config.VC_Mode = 0;
        ear().config.VC_AnalogRange = range;
        params().VcPosition = 8;
        EXPECT_NEAR(response()[30] - open[30], -8 * step[range], 0.01) << "range " << range;
    }
}

} // namespace
