/*
 * Feeds known microphone, receiver and parameter data to CadmoModeller and compares its response
 * with values computed here from the signal chain. The fixture owns the maps and arrays; a test
 * edits them and calls run(), which hands everything to the model again and returns the response
 * at one input level. Most tests measure the difference between two runs, so that a single stage,
 * such as volume control, directional term or compression, shows alone. The last two let the model
 * fit itself and then examine the fitted program.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "chipcore/cadmo/cadmomodeller.h"

namespace
{

constexpr float micLevel = -60.0f;
// Over the output reference of 32000 this is 20 log10(883883 / 32000) = 28.8 dB, the level from
// which the output limits are counted.
constexpr float saturation = 883883.0f;
// The weight a band still has at a point outside its shape.
constexpr float floorWeight = 0.000001f;

// Internal linkage keeps this apart from the key() that fitharness.cpp defines for the same test
// folder.
std::string key(const char *prefix, int n, const char *suffix)
{
    return prefix + std::to_string(n) + suffix;
}

// A flat program: every band at 0 dB, no compression, limits 1 dB above the
// receiver saturation, no matrix attenuation, no preamplifier gain.
ParamsMap flatProgram()
{
    ParamsMap p;
    for (int n = 1; n <= 12; ++n)
        p[key("BEQ", n, "_gain")] = 20;
    for (int k = 1; k <= 8; ++k) {
        // Threshold codes step by 5 dB from 40 dB SPL, so 2 stands for 50 dB SPL.
        p[key("C", k, "_TK")] = 2;
        p[key("C", k, "_Ratio")] = 0;
        p[key("C", k, "_MPO")] = 0;
    }
    p["matrix_gain"] = 0;
    p["preamp_gain0"] = 0;
    p["input_mux"] = 0;
    return p;
}

class CadmoModellerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The receiver response falls by 0.25 dB a point, so a value taken from a neighbouring
        // point misses the 1e-3 tolerance.
        mic.fill(micLevel);
        for (int i = 0; i < frPointCount; ++i)
            rec[i] = 100.0f - 0.25f * i;
        for (int p = 0; p < 5; ++p)
            programs[p] = flatProgram();
        config["VC_MAP"] = 0;
        mda["Dir_Spacing"] = 0;
    }

    // Hands the maps and inputs to the model as the driver does.
    void feed(int16_t platform = 10, int16_t activeProgram = 0)
    {
        model.setConfigAndParams(config, programs);
        model.setMda(mda);
        model.setInputs(mic.data(), rec.data(), activeProgram, saturation, platform);
    }

    // Feeds the fixture's current maps before evaluating, so an edit to them takes effect at the
    // next run. The pointer leads to a buffer that the next run overwrites: read or copy the
    // values first.
    const float *run(int16_t level, int16_t platform = 10)
    {
        feed(platform);
        return model.getFRArray(level);
    }

    // The output with neither compression nor limit: the drive through the sum
    // of the band weights at the point, fixed gain 58 dB, output reference 32000.
    float linearOutput(int point, double bandSum, int16_t level) const
    {
        // At 50 dB the exponent is (-60 - 74 + 50) / 20 = -4.2, a drive of 63.1 or 36 dB. Point 13
        // with a band sum of 1 then gives 36 + 58 - 90.1 + 96.75 - 21 = 79.65 dB.
        const double drive = std::pow(10.0, (micLevel - 74 + level) / 20.0) * 1000000.0;
        return static_cast<float>(
            20 * std::log10(drive * bandSum) + 58 - 20 * std::log10(32000.0) + rec[point] - 21);
    }

    FrArray mic {};
    FrArray rec {};
    ParamsMap config;
    ParamsMap mda;
    ProgramsMap programs;
    CadmoModeller model;
};

TEST_F(CadmoModellerTest, LinearResponseIsTheDriveThroughTheBandShapes)
{
    struct Case {
        int point;
        double bandSum; // weights of the bands at the point, the floor of the others
    };
    const Case cases[] = {
        { 0, 0.65 + 0.3 + 10 * floorWeight },
        { 13, 1.0 + 11 * floorWeight },
        { 38, 0.5 + 0.5 + 10 * floorWeight },
        { 47, 0.95 + 11 * floorWeight }, // BEQ6 only through its floor weight
        { 48, 0.05 + 1.0 + 10 * floorWeight },
        { 64, 1.0 + 11 * floorWeight },
    };
    // These values must be checked before the second run below, which writes to the same buffer.
    const float *out = run(50);
    for (const Case &c : cases)
        EXPECT_NEAR(out[c.point], linearOutput(c.point, c.bandSum, 50), 1e-3) << c.point;

    // A cut of 40 dB in BEQ6 reaches point 48 through its 0.05, point 47 hardly.
    programs[0]["BEQ6_gain"] = 0;
    const float *cut = run(50);
    // Code 0 scales the band by 0.01, so its 0.05 at point 48 becomes 0.0005.
    EXPECT_NEAR(cut[48], linearOutput(48, 0.0005 + 1.0 + 10 * floorWeight, 50), 1e-3);
    EXPECT_NEAR(cut[47], linearOutput(47, 0.95 + 10 * floorWeight + 0.01 * floorWeight, 50), 1e-3);
    EXPECT_EQ(cut, out);
}

// The first two rows put position 8 on a 30 dB range: 8 x 30 / 40 = 6 dB on platform 14 and 8 x 30
// / 32 = 7.5 dB on platform 10. The last row has VC_MAP 0, which leaves the position without
// effect.
TEST_F(CadmoModellerTest, VolumeControlAttenuation)
{
    struct Case {
        int16_t platform;
        int32_t vcMap;
        int32_t range;
        int32_t vcMode; // -1: not in the MDA map
        int32_t position;
        float attenuation;
    };
    const Case cases[] = {
        { 14, 1, 2, -1, 8, -6.0f },
        { 10, 1, 2, -1, 8, -7.5f },
        { 14, 3, 1, -1, 4, -12.0f },
        { 14, 3, 6, -1, 4, -8.0f },
        { 14, 2, 7, -1, 4, -1.0f },
        { 10, 1, 0, 3, 2, -6.0f },
        { 10, 1, 9, 0, 4, -1.25f },
        { 10, 0, 2, 3, 8, 0.0f },
    };
    // VC_MAP is still 0 here. The rows for platform 14 are measured against this platform 10 run
    // too, so the two must agree when nothing is attenuated.
    const float quiet = run(50, 10)[30];
    for (const Case &c : cases) {
        config["VC_MAP"] = c.vcMap;
        config["VC_Range"] = c.range;
        // A mode set by the row before would otherwise stay in the map for rows that need it
        // absent.
        mda.erase("VC_Mode");
        if (c.vcMode >= 0)
            mda["VC_Mode"] = c.vcMode;
        mda["VC_pos"] = c.position;
        EXPECT_NEAR(run(50, c.platform)[30] - quiet, c.attenuation, 1e-3)
            << "platform " << c.platform << " map " << c.vcMap << " range " << c.range;
    }
}

TEST_F(CadmoModellerTest, MissingKeysReadAsZeroAndAreAdded)
{
    // Without VC_MAP the volume control counts as off, so position 8 must not attenuate. The
    // model's own copy of the configuration then holds the key with the value 0.
    config.clear();
    mda["VC_pos"] = 8;
    const float *out = run(50);
    EXPECT_NEAR(out[13], linearOutput(13, 1.0 + 11 * floorWeight, 50), 1e-3);
    const ParamsMap copy = model.getConfig();
    ASSERT_EQ(copy.count("VC_MAP"), 1u);
    EXPECT_EQ(copy.at("VC_MAP"), 0);
}

TEST_F(CadmoModellerTest, DirectionalTermOnlyOnPlatform10)
{
    const FrArray f = Modeller::frequencies();
    const double d = 0.005 / 342;
    struct Case {
        int32_t selector;
        int16_t platform;
        double tauOverD; // 0: no directional term
    };
    const Case cases[] = {
        { 4, 10, 1.0 },
        { 5, 10, 1 / std::sqrt(3.0) },
        { 6, 10, 1.0 / 3 },
        { 5, 14, 0 },
        { 8, 10, 0 },
        { 8, 14, 0 },
        { 7, 10, 0 },
    };
    // The reference has to be copied, because later runs reuse the buffer it came from.
    FrArray omni;
    const float *out = run(50);
    std::copy(out, out + frPointCount, omni.begin());
    for (const Case &c : cases) {
        programs[0]["input_mux"] = c.selector;
        out = run(50, c.platform);
        for (int i : { 0, 20, 40, 64 }) {
            // For selector 4 at a frequency of 1000 the factor is 6.283 x 1000 x 0.005 / 342 x 2 =
            // 0.184, a change of -14.7 dB.
            const double slope
                = c.tauOverD == 0 ? 0 : 20 * std::log10(6.283 * f[i] * d * (1 + c.tauOverD));
            EXPECT_NEAR(out[i] - omni[i], slope, 2e-3)
                << c.selector << "/" << c.platform << " @" << i;
        }
    }
}

// Code 1 limits at the saturation level, each further code lowers the limit by 2 dB (code 15: -28
// dB), and code 0 lies 1 dB above saturation. Points 2, 5 and 22, and 23 fall to C1, C2 and C3. At
// 110 dB the unlimited output would be about 63.9 dB over the reference, so the limit alone
// decides the result.
TEST_F(CadmoModellerTest, OutputLimitsActOnTheirOwnPointRanges)
{
    const double saturationDb = 20 * std::log10(saturation / 32000.0);
    programs[0]["C1_MPO"] = 1;
    programs[0]["C2_MPO"] = 15;
    const float *out = run(110);
    EXPECT_NEAR(out[2], saturationDb + rec[2] - 21, 1e-3);
    EXPECT_NEAR(out[5], saturationDb - 28 + rec[5] - 21, 1e-3);
    EXPECT_NEAR(out[22], saturationDb - 28 + rec[22] - 21, 1e-3);
    EXPECT_NEAR(out[23], saturationDb + 1 + rec[23] - 21, 1e-3);

    programs[0]["C1_MPO"] = 0;
    EXPECT_NEAR(run(110)[2], saturationDb + 1 + rec[2] - 21, 1e-3);
}

TEST_F(CadmoModellerTest, CompressionAboveThresholdFollowsTheRatio)
{
    struct Case {
        int32_t ratioCode;
        double growth; // output growth for 10 dB more input
    };
    const Case cases[] = { { 0, 10 }, { 10, 5 }, { 15, 2.5 } };
    // Without this attenuation the output at 80 dB would be about 33.9 dB over the reference,
    // above the 29.8 dB limit, and the growth would be lost. The channel level at 80 dB is only
    // 1.94 dB above its threshold, so a lower starting level would mix in uncompressed growth.
    programs[0]["matrix_gain"] = 47;
    for (const Case &c : cases) {
        programs[0]["C2_Ratio"] = c.ratioCode;
        const float at80 = run(80)[15];
        const float at90 = run(90)[15];
        EXPECT_NEAR(at90 - at80, c.growth, 1e-3) << c.ratioCode;
    }
}

// A channel measures the drive through its window, divided by the window's point
// count, against 504.7517 microvolts plus 40 dB less its threshold, and takes
// (1 - 1 / ratio) of the level above. Points 15 and 63 hear only BEQ2 (C2) and
// BEQ12 (C8) above the floor weights.
TEST_F(CadmoModellerTest, CompressionGainFromTheChannelLevel)
{
    struct Case {
        int channel;
        int point;
        int16_t level;
        int32_t thresholdCode;
        int32_t ratioCode;
        double gain;
    };
    const Case cases[] = {
        { 2, 15, 90, 2, 10, -5.96923 }, // 11.94 dB above 50 dB SPL at ratio 2
        { 2, 15, 90, 6, 10, 0 }, // below its 70 dB SPL threshold
        { 2, 15, 70, 0, 15, -1.45385 }, { 8, 63, 90, 2, 5, -2.98463 },
        { 8, 63, 80, 1, 15, -5.20390 }, { 8, 63, 70, 0, 0, 0 }, // ratio 1 never compresses
    };
    // The third row in numbers: 20 dB less input than the first puts the level at 41.94 dB SPL,
    // 1.94 dB above the 40 dB threshold of code 0, and ratio 4 takes 3/4 of that, 1.45 dB.
    programs[0]["matrix_gain"] = 47;
    for (const Case &c : cases) {
        const std::string tk = key("C", c.channel, "_TK");
        const std::string ratio = key("C", c.channel, "_Ratio");
        programs[0][tk] = c.thresholdCode;
        programs[0][ratio] = 0;
        const float linear = run(c.level)[c.point];
        programs[0][ratio] = c.ratioCode;
        EXPECT_NEAR(run(c.level)[c.point] - linear, c.gain, 2e-3)
            << "C" << c.channel << " at " << c.level;
        // The rows use different channels, so the settings of one must not remain for the next.
        programs[0] = flatProgram();
        programs[0]["matrix_gain"] = 47;
    }
}

TEST_F(CadmoModellerTest, AutoFitChangesOnlyProgramZero)
{
    programs[2]["BEQ3_gain"] = 7;
    programs[0]["input_mux"] = 3;
    config["VC_MAP"] = 1;
    config["VC_Range"] = 2;
    mda["VC_pos"] = 9;
    Cadmo_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 10 + 2 * k;
        t.sng80[k] = 2 + k;
    }
    t.MPO = 110;
    t.ResGain = 10;
    // Program 3 is active when the fit starts; the fit makes program 0 active and writes there.
    feed(10, 3);
    model.setTarget(t);
    model.autoFit(10, 5);

    EXPECT_EQ(model.activeProgram(), 0);
    const ProgramsMap fitted = model.getParams();
    for (int p = 1; p < 5; ++p)
        EXPECT_EQ(fitted.at(p), programs[p]) << p;
    EXPECT_EQ(model.getConfig().at("VC_MAP"), 1);
    const ParamsMap &p0 = fitted.at(0);
    EXPECT_EQ(p0.at("input_mux"), 3);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_GE(p0.at(key("BEQ", n, "_gain")), 0);
        EXPECT_LE(p0.at(key("BEQ", n, "_gain")), 20);
    }
    for (int k = 1; k <= 8; ++k) {
        EXPECT_GE(p0.at(key("C", k, "_MPO")), 1);
        EXPECT_LE(p0.at(key("C", k, "_MPO")), 15);
        EXPECT_EQ(p0.at(key("C", k, "_TK")), 2);
    }
}

TEST_F(CadmoModellerTest, AutoFitMeetsTheMidFrequencyTargets)
{
    mic.fill(-52.0f);
    rec.fill(108.0f);
    const float gains[11] = { 15, 18, 22, 25, 28, 30, 32, 34, 33, 30, 25 };
    Cadmo_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = gains[k];
        t.sng80[k] = gains[k] - 8;
    }
    t.MPO = 115;
    feed();
    model.setTarget(t);
    model.autoFit(10, 1);

    // run() hands the fixture's programs to the model, so without this copy the fitted program
    // would be replaced by the flat one.
    programs = model.getParams();
    const float *out = run(50);
    // The response point at which each of the eleven targets applies. The outermost targets are
    // left out of the check.
    const int points[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };
    for (int k = 2; k <= 7; ++k)
        EXPECT_NEAR(out[points[k]], gains[k] + 50, 1.5) << "point " << points[k];
    // An 8 dB drop over 30 dB of input: ratio 30 / 22 = 1.36, code 5.
    EXPECT_EQ(programs[0]["C4_Ratio"], 5);
}

} // namespace
