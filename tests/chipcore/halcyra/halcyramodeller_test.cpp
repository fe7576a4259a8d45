/*
 * Checks the gain curve that HalcyraModeller computes from a program, a configuration, a
 * microphone and a receiver curve and a level. Tests take quietProgram(), in which output follows
 * input decibel for decibel, change a setting and compare the curves from response() through
 * expectShift(). One test works out the whole curve on its own instead. The test of the
 * attenuation rows first takes the smoothing out with unsmoothed(), because a smoothed point also
 * carries its neighbours' changes.
 */
#include "chipcore/halcyra/halcyramodeller.h"

#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace
{

constexpr float tolerance = 1e-3f;

std::string beq(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

// A program that neither compresses nor reaches the output limit at moderate
// input levels: flat bands, no preamplifier gain, 30 dB of matrix attenuation.
ParamsMap quietProgram()
{
    ParamsMap p = { { "input_mux", 1 }, { "preamp_gain0", 0 }, { "preamp_gain1", 0 },
        { "threshold", 6 }, { "CRL", 0 }, { "CRH", 0 }, { "matrix_gain", 30 }, { "MPO_level", 0 },
        { "Low_Cut", 0 }, { "High_Cut", 0 }, { "FB_Notch", 0 } };
    // Code 15 is 0 dB and a step is 2 dB, so code 12 puts a band at -6 dB. At level 50 a flat band
    // then gives 50 - 30 - 6 - 7.1 = 6.9 dB, just under the output limit of 7.8 dB, so a test that
    // expects exact shifts can't go much louder with this program.
    for (int band = 1; band <= 12; ++band)
        p[beq(band)] = 12;
    return p;
}

// Both input curves are all zeros, so microphone and receiver add 0 dB. GoogleTest builds a new
// fixture for each test, so no setting passes from one test to another.
class HalcyraModellerTest : public ::testing::Test
{
protected:
    FrArray response(const ParamsMap &program, int16_t level, const ParamsMap &config = {})
    {
        modeller.setConfigAndParams(config, { { 0, program } });
        modeller.setInputs(mic.data(), rec.data(), 0, 883883.0f, 16);
        const float *r = modeller.getFRArray(level);
        // The next getFRArray() overwrites the modeller's array, so a test that compares two
        // curves needs a copy of the first.
        FrArray out;
        std::copy(r, r + frPointCount, out.begin());
        return out;
    }

    // Both ends of the range are included, and a negative shift means that the second curve lies
    // lower. EXPECT_NEAR lets the loop go on, so a failure lists each point that is off.
    void expectShift(const FrArray &from, const FrArray &to, float shift, int first = 0,
        int last = frPointCount - 1)
    {
        for (int i = first; i <= last; ++i)
            EXPECT_NEAR(to[i] - from[i], shift, tolerance) << "point " << i;
    }

    HalcyraModeller modeller;
    FrArray mic {};
    FrArray rec {};
};

// The model in decibels, below the limit and without compression:
// L + mic + rec + preamp + matrix + vc + D + high-pass - 7.103, then smoothed.
TEST_F(HalcyraModellerTest, FlatResponseFollowsTheModelInDecibels)
{
    ParamsMap program = quietProgram();
    for (int band = 1; band <= 12; ++band)
        program[beq(band)] = 15;
    program["Low_Cut"] = 3; // 1000 Hz
    const FrArray r = response(program, 40);

    // Band 1 sits at -6 dB, every other band at 0 dB; the low-frequency curve
    // mixes two bands with fixed offsets.
    const double offsetA[12] = { -2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20 };
    const double offsetB[12] = { -13, -11, -9, -7, -6, -5, -3.75, -3, -2.25, -1.5, -0.75, 0 };
    const double mixA[6] = { 0, -2, -4, -6, -10, -20 };
    const double mixB[6] = { -20, -17, -14, -6, -3, -1.5 };
    const double highA[4] = { 0, -1.5, -6, -20 };
    const double highB[4] = { -20, -14, -6, 0 };
    // Two bands add as amplitudes, not as decibels. At point 0 band 1 gives -2 - 6 = -8 dB and
    // band 2 gives -13 dB: 0.398 + 0.224 = 0.622, or -4.1 dB.
    auto db = [](double a, double b) {
        return 20 * std::log10(std::pow(10, a / 20) + std::pow(10, b / 20));
    };
    double expected[frPointCount];
    const double wc = 2 * 1000 * 3.14159;
    for (int i = 0; i < frPointCount; ++i) {
        double d = 0;
        if (i < 12)
            d = db(offsetA[i] - 6, offsetB[i]);
        else if (i >= 20 && i < 26)
            d = db(mixA[i - 20], mixB[i - 20]);
        else if (i >= 29 && i < 33)
            d = db(highA[i - 29], highB[i - 29]);
        // Twelve points make an octave from 198.425 Hz. Point 28 falls on 1000 Hz, the corner,
        // where the high-pass term is -3.01 dB.
        const double w = 198.425 * std::pow(2.0, i / 12.0) * 6.28318;
        const double highPass
            = 20 * std::log10(w * w / std::sqrt(std::pow(w, 4) + std::pow(wc, 4)));
        expected[i] = 40 - 30 + d + highPass - 74 + 120 + 58 - 20 * std::log10(32000.0) - 21;
    }
    // The loop must run upward in place: point i takes the already smoothed point before it and
    // the still unsmoothed one after it. The weights 1.0561, 1 and 0.9439 add up to 3, so a flat
    // stretch keeps its level. Both end points stay as they are.
    for (int i = 1; i < frPointCount - 1; ++i)
        expected[i] = (expected[i - 1] * 1.0561 + expected[i] + expected[i + 1] * 0.9439) / 3;
    for (int i = 0; i < frPointCount; ++i)
        EXPECT_NEAR(r[i], expected[i], 0.01) << "point " << i;
}

TEST_F(HalcyraModellerTest, SameArrayIsReturnedAndOverwritten)
{
    modeller.setConfigAndParams({}, { { 0, quietProgram() } });
    modeller.setInputs(mic.data(), rec.data(), 0, 883883.0f, 16);
    float *first = modeller.getFRArray(40);
    const float before = first[30];
    float *second = modeller.getFRArray(50);
    EXPECT_EQ(first, second);
    EXPECT_NEAR(second[30] - before, 10.0f, tolerance);
}

TEST_F(HalcyraModellerTest, MissingNamesAreModelledAsZeroAndAdded)
{
    // No program is given, yet program 2, the one chosen in setInputs(), must exist afterwards.
    // The lookups with at() throw on an absent name, so they check that a name was added as well
    // as its value.
    modeller.setConfigAndParams({}, {});
    modeller.setInputs(mic.data(), rec.data(), 2, 883883.0f, 16);
    modeller.getFRArray(40);
    const ProgramsMap programs = modeller.getParams();
    ASSERT_EQ(programs.count(2), 1u);
    for (const char *name : { "Low_Cut", "High_Cut", "FB_Notch", "input_mux", "preamp_gain0",
             "threshold", "CRL", "CRH", "matrix_gain", "BEQ1_gain", "BEQ12_gain", "MPO_level" })
        EXPECT_EQ(programs.at(2).at(name), 0) << name;
    EXPECT_EQ(modeller.getConfig().at("VC_MAP"), 0);
    EXPECT_EQ(modeller.getConfig().count("VC_pos"), 0u) << "read only when VC_MAP is 1";
}

TEST_F(HalcyraModellerTest, UncompressedOutputFollowsInputDecibelForDecibel)
{
    const FrArray low = response(quietProgram(), 40);
    expectShift(low, response(quietProgram(), 41), 1.0f);
    expectShift(low, response(quietProgram(), 50), 10.0f);
}

TEST_F(HalcyraModellerTest, CompressedChannelsGrowByTheirRatio)
{
    // Threshold 45 dB; ratio 2.0 on the low channels, whose bands make points
    // 0 to 36 (point 37 is smoothed with the first point of channel 3).
    ParamsMap program = quietProgram();
    program["threshold"] = 0;
    program["CRL"] = 4;
    const FrArray low = response(program, 20);
    const FrArray high = response(program, 30);
    // Ratio 2.0 turns 10 dB more input into 5 dB more output. Points 37 to 51 are left out because
    // the smoothing passes 1.0561 / 3, about 0.35, of a point's deviation on to the next, so the 5
    // dB difference fades out over several points.
    expectShift(low, high, 5.0f, 0, 36);
    expectShift(low, high, 10.0f, 52, 64);
}

TEST_F(HalcyraModellerTest, GainSettingsShiftTheWholeCurve)
{
    struct Case {
        const char *name;
        const char *where;
        int32_t value;
        float shift;
    };
    const Case cases[] = {
        { "matrix_gain", "program", 36, -6.0f }, { "preamp_gain0", "program", 3, 18.0f },
        { "preamp_gain1", "program", 3, 0.0f }, // input 1 takes the first preamplifier
        { "VC_pos", "config", 32, -30.0f }, // VC_Range 2: 0.9375 dB per step
    };
    const ParamsMap config = { { "VC_MAP", 1 }, { "VC_Range", 2 }, { "VC_pos", 0 } };
    const FrArray base = response(quietProgram(), 30, config);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ParamsMap program = quietProgram();
        // Both maps are copied afresh for each case, so that a curve differs from the base in one
        // setting only.
        ParamsMap changedConfig = config;
        (std::string(c.where) == "config" ? changedConfig : program)[c.name] = c.value;
        expectShift(base, response(program, 30, changedConfig), c.shift);
    }
}

TEST_F(HalcyraModellerTest, VolumeControlStepDependsOnRange)
{
    const float steps[] = { -1.5625f, -1.25f, -0.9375f, -0.625f, -0.3125f, -0.3125f };
    // VC_Range is missing here and so counts as 0, but at VC_pos 0 the range has no effect, so one
    // base serves all six ranges. For range 2 the shift is 8 x -0.9375 = -7.5 dB.
    const FrArray base = response(quietProgram(), 30, { { "VC_MAP", 1 }, { "VC_pos", 0 } });
    for (int range = 0; range < 6; ++range) {
        SCOPED_TRACE(range);
        const ParamsMap config = { { "VC_MAP", 1 }, { "VC_Range", range }, { "VC_pos", 8 } };
        expectShift(base, response(quietProgram(), 30, config), 8 * steps[range]);
    }
    const ParamsMap off = { { "VC_MAP", 0 }, { "VC_Range", 0 }, { "VC_pos", 8 } };
    expectShift(base, response(quietProgram(), 30, off), 0.0f);
}

TEST_F(HalcyraModellerTest, InputMuxChoosesThePreamplifier)
{
    const int32_t muxes[] = { 0, 1, 2, 3, 4, 5 };
    const float firstGain[] = { 18, 18, 0, 0, 18, 18 };
    ParamsMap reference = quietProgram();
    const FrArray base = response(reference, 30);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(muxes[k]);
        ParamsMap program = quietProgram();
        program["input_mux"] = muxes[k];
        // The two preamplifiers get different gains, so the shift tells which one the input uses:
        // 18 dB for the first, 0 dB for the second.
        program["preamp_gain0"] = 3;
        program["preamp_gain1"] = 0;
        expectShift(base, response(program, 30), firstGain[k]);
    }
}

TEST_F(HalcyraModellerTest, NotchTouchesItsBandOnly)
{
    ParamsMap program = quietProgram();
    const FrArray plain = response(program, 30);
    program["FB_Notch"] = 1; // band 10: points 56 to 58 before smoothing
    const FrArray notched = response(program, 30);
    // Point 55 already moves, by -10 x 0.9439 / 3 = -3.1 dB, because its smoothing takes in the
    // unsmoothed point 56. Point 54 is therefore the last one that stays the same.
    expectShift(plain, notched, 0.0f, 0, 54);
    EXPECT_LT(notched[57], plain[57] - 5.0f);
}

// The response before smoothing, recovered from the smoothed one: points 0 and
// 64 are kept as they are, and each point in between was smoothed from the
// smoothed point before it and the unsmoothed point after it.
FrArray unsmoothed(const FrArray &smoothed)
{
    FrArray raw = smoothed;
    // Solves the smoothing formula for the unsmoothed point i. It has to run downward, because it
    // needs the unsmoothed point i + 1, and the last point is known from the start.
    for (int i = frPointCount - 2; i >= 1; --i)
        raw[i] = static_cast<float>(
            3.0 * smoothed[i] - 1.0561 * smoothed[i - 1] - 0.9439 * raw[i + 1]);
    return raw;
}

TEST_F(HalcyraModellerTest, HighCutAndNotchRowsAttenuateTheirBands)
{
    // Attenuation in dB of bands 1 to 12 by each row.
    typedef std::array<float, 12> Bands;
    struct Case {
        const char *name;
        int32_t row;
        Bands attenuation;
    };
    const Case cases[] = {
        { "High_Cut", 1, { 0, 0, 0, 0, 0, 0, 0, 0, -0.66f, -2, -3.2f, -4.1f } },
        { "High_Cut", 2, { 0, 0, 0, 0, 0, 0, 0, -3, -5, -7, -9, -10.5f } },
        { "High_Cut", 3, { 0, 0, 0, 0, 0, 0, -4, -7, -9, -11, -13, -14.5f } },
        { "High_Cut", 4, { 0, 0, 0, 0, 0, -5, -8, -11, -13, -15, -17, -18.5f } },
        { "High_Cut", 5, { 0, 0, 0, 0, -5, -9, -12, -15, -17, -19, -21, -22.5f } },
        { "High_Cut", 6, { 0, 0, 0, -4, -9, -13, -16, -19, -21, -23, -25, -26.5f } },
        { "FB_Notch", 1, { 0, 0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0 } },
        { "FB_Notch", 2, { 0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0 } },
        { "FB_Notch", 3, { 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0 } },
        { "FB_Notch", 4, { 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0 } },
        { "FB_Notch", 5, { 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0 } },
        { "FB_Notch", 6, { 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, 0 } },
    };
    // The points each band alone sets, and the points halfway to the next band;
    // the steps into bands 9 to 12 carry the lower band unchanged.
    struct Span {
        int first;
        int last;
        int band;
        int next;
    };
    // clang-format off
    const Span spans[] = {
        {12, 19, 2, 2},  {26, 28, 3, 3},  {33, 37, 4, 4},   {38, 38, 4, 5},   {39, 41, 5, 5},
        {42, 42, 5, 6},  {43, 44, 6, 6},  {45, 45, 6, 7},   {46, 47, 7, 7},   {48, 48, 7, 8},
        {49, 51, 8, 8},  {52, 55, 9, 9},  {56, 58, 10, 10}, {59, 61, 11, 11}, {62, 64, 12, 12},
    };
    // clang-format on
    const FrArray plain = unsmoothed(response(quietProgram(), 30));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.row);
        ParamsMap program = quietProgram();
        program[c.name] = c.row;
        const FrArray shaped = unsmoothed(response(program, 30));
        for (const Span &span : spans) {
            // Point 48 lies between bands 7 and 8, so High_Cut row 2 gives (0 - 3) / 2 = -1.5 dB
            // there. Where next equals band, the mean is that band's own attenuation. Points that
            // add two bands through their skirts are not in the spans, since a mean doesn't
            // describe them.
            const float shift = (c.attenuation[span.band - 1] + c.attenuation[span.next - 1]) / 2;
            for (int i = span.first; i <= span.last; ++i)
                EXPECT_NEAR(shaped[i] - plain[i], shift, 2e-3f) << "point " << i;
        }
    }
}

TEST_F(HalcyraModellerTest, OutputIsClippedAtTheLimit)
{
    // Every point clipped: 20 log10(883883 / 32000) - 21 + MPO offset, which the
    // smoothing keeps as it is.
    struct Case {
        int32_t mpoLevel;
        float offset;
    };
    for (const Case c :
        { Case { 0, 0.0f }, Case { 3, -12.0f }, Case { 6, -24.0f }, Case { 7, -24.0f } }) {
        ParamsMap program = quietProgram();
        program["matrix_gain"] = 0;
        program["MPO_level"] = c.mpoLevel;
        // Level 120 without matrix attenuation drives each point far past the limit, so the band
        // gains and the low cut no longer show in the curve.
        const FrArray r = response(program, 120);
        for (int i = 0; i < frPointCount; ++i)
            ASSERT_NEAR(r[i], 7.8249f + c.offset, tolerance)
                << "MPO_level " << c.mpoLevel << " point " << i;
    }
}

TEST_F(HalcyraModellerTest, ValuesOutsideTheTablesTakeTheNearestEntry)
{
    // Compressing and below the limit, so that every setting shows.
    ParamsMap program = quietProgram();
    // With 47 dB of attenuation a flat band stays at 60 - 47 - 6 - 7.1 = -0.1 dB at most. Clipping
    // would make both curves equal whatever the settings did. The copy below must come after this
    // line, so that both programs share it.
    program["matrix_gain"] = 47;
    ParamsMap clamped = program;
    program["Low_Cut"] = 7;
    clamped["Low_Cut"] = 6;
    program["High_Cut"] = 7;
    clamped["High_Cut"] = 6;
    program["CRL"] = 7;
    clamped["CRL"] = 6;
    const FrArray a = response(program, 60);
    const FrArray b = response(clamped, 60);
    expectShift(a, b, 0.0f);
}

} // namespace
