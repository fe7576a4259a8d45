/*
 * Tests the fitting steps of HalcyraModeller on their own, without driver or instrument.
 * evaluate() computes the response of a chosen program with a separate modeller, and the tests
 * turn it into a target that lies a known distance from the model. fit() then runs the fit, and
 * the settings it picks are compared with those the distance calls for. This works only while
 * startingProgram() and fittedBefore() rebuild the program exactly as the fit has it at the step
 * under test.
 */
#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "chipcore/halcyra/halcyramodeller.h"
#include "halcyrakeys.h"

namespace
{

// Grid points of the target points 2 to 6, which set the matrix gain.
constexpr int matrixPoints[5] = { 16, 23, 28, 35, 40 };
// Grid point of every target point.
constexpr int targetPoints[11] = { 0, 4, 16, 23, 28, 35, 40, 47, 52, 59, 64 };

// The fit must hand most of these values back, so several are nonzero to make a loss visible. Band
// gains and matrix_gain are missing because the fit adds them itself, and threshold 6 differs from
// both values it can put there, 1 and 3.
ParamsMap fittingProgram()
{
    return { { "input_mux", 1 }, { "preamp_gain0", 0 }, { "preamp_gain1", 2 },
        { "Mic_Expansion", 1 }, { "Cal_Input", 1 }, { "Mic_Cal", 9 }, { "FB_Notch", 3 },
        { "threshold", 6 } };
}

ParamsMap fittingConfig()
{
    return { { "VC_MAP", 0 }, { "VC_Range", 0 }, { "LC_MAP", 0 }, { "HC_MAP", 0 }, { "MPO_MAP", 0 },
        { "TK_MAP", 0 }, { "FBN_MAP", 2 } };
}

// Program 0 as the fit sets it up before its first evaluation.
ParamsMap startingProgram(const ParamsMap &config)
{
    ParamsMap p = fittingProgram();
    p["Low_Cut"] = config.at("LC_MAP") ? 2 : 1;
    p["High_Cut"] = config.at("HC_MAP") ? 2 : 0;
    p["MPO_level"] = config.at("MPO_MAP") ? 3 : 0;
    for (int band = 1; band <= 12; ++band)
        p[beq(band)] = 15;
    p["matrix_gain"] = 5;
    p["threshold"] = config.at("TK_MAP") ? 3 : 1;
    // The notch stays at 0 during the fit, though the finished program has its own value back. A
    // test that rebuilds a state within the fit must therefore reset it.
    p["FB_Notch"] = 0;
    p["CRL"] = 0;
    p["CRH"] = 0;
    return p;
}

// Targets are gains, so the wanted output is the input level plus this value: -20 at 50 dB input
// asks for 30 dB. ResGain stays 0 from the initialisation.
Halcyra_Target flatTarget(float gain)
{
    Halcyra_Target t {};
    for (int k = 0; k < 11; ++k)
        t.sng50[k] = t.sng80[k] = gain;
    t.MPO = 100;
    return t;
}

class HalcyraAutoFitTest : public ::testing::Test
{
protected:
    void SetUp() override { mic.fill(-40.0f); }

    // Uses the same inputs as fit(), so both see the same response for the same program. The
    // points are copied out because the array belongs to the local modeller and ends with it.
    FrArray evaluate(const ParamsMap &config, const ParamsMap &program, int16_t level)
    {
        HalcyraModeller m;
        m.setConfigAndParams(config, { { 0, program } });
        m.setInputs(mic.data(), rec.data(), 0, 883883.0f, 16);
        const float *r = m.getFRArray(level);
        FrArray out;
        std::copy(r, r + frPointCount, out.begin());
        return out;
    }

    // The configuration the fit models with: VC_MAP 1 and its VC_pos.
    static ParamsMap fitTimeConfig(ParamsMap config, int32_t vcPos)
    {
        config["VC_MAP"] = 1;
        config["VC_pos"] = vcPos;
        return config;
    }

    // Program 1 holds a single marker value, which shows whether a fit touches other programs. The
    // results replace those of the previous fit.
    void fit(const ParamsMap &config, const Halcyra_Target &target)
    {
        modeller.setConfigAndParams(
            config, { { 0, fittingProgram() }, { 1, { { "matrix_gain", 44 } } } });
        modeller.setInputs(mic.data(), rec.data(), 3, 883883.0f, 16);
        modeller.setTarget(target);
        modeller.autoFit(16, 0);
        fittedConfig = modeller.getConfig();
        fitted = modeller.getParams().at(0);
    }

    // Program 0 as a fit to the target leaves it, with the parameters named,
    // which later steps fit, back at their starting values.
    ParamsMap fittedBefore(const ParamsMap &config, const Halcyra_Target &target,
        std::initializer_list<const char *> laterSteps)
    {
        // Relies on the fixed order of the steps: a step cannot depend on what later ones choose,
        // so putting those back gives the program it saw. The call overwrites fitted and
        // fittedConfig.
        fit(config, target);
        ParamsMap program = fitted;
        const ParamsMap start = startingProgram(config);
        for (const char *name : laterSteps)
            program[name] = start.at(name);
        return program;
    }

    HalcyraModeller modeller;
    FrArray mic {};
    FrArray rec {};
    ParamsMap fittedConfig;
    ParamsMap fitted;
};

// The gain is 5 + the smallest excess by size, without its fraction, - 8, and not below 0. The
// excess 12.7 gives 5 + 12 - 8 = 9, and -10.2 counts as 10 and gives 7. The search starts from 37,
// so with no point nearer the result is 5 + 37 - 8 = 34.
TEST_F(HalcyraAutoFitTest, MatrixGainFollowsTheSmallestExcess)
{
    struct Case {
        float excess[5];
        int32_t matrixGain;
    };
    const Case cases[] = {
        { { 40, 40, 40, 40, 40 }, 34 }, // no point within 37 dB
        { { 36.5f, 40, 40, 40, 40 }, 33 }, { { 40, 12.7f, 40, 40, 40 }, 9 },
        { { -10.2f, 40, 40, 40, 40 }, 7 }, // the excess counts by its size
        { { 40, 40, 40, 40, 3.9f }, 0 }, { { 40, 40, 1.0f, 40, 40 }, 0 }, // 5 + 1 - 8 is below 0
    };
    struct Vc {
        int32_t map;
        int32_t range;
        int16_t resGain;
        int32_t position;
    };
    // The volume-control position the fit models with, from ResGain and VC_Range.
    const Vc vcs[] = { { 0, 3, 10, 0 }, { 1, 3, 10, 16 }, { 1, 0, 4, 4 }, { 1, 2, 15, 16 },
        { 1, 4, 5, 16 }, { 1, 5, 10, 0 } };
    for (const Vc &vc : vcs) {
        ParamsMap config = fittingConfig();
        config["VC_MAP"] = vc.map;
        config["VC_Range"] = vc.range;
        const FrArray r = evaluate(fitTimeConfig(config, vc.position), startingProgram(config), 50);
        for (const Case &c : cases) {
            SCOPED_TRACE(
                testing::Message() << "VC_Range " << vc.range << ", expected " << c.matrixGain);
            Halcyra_Target target = flatTarget(0);
            target.ResGain = vc.resGain;
            // The excess is the model's output minus the wanted one, 50 + sng50, so the target is
            // solved from that. Apart from 1.0, which ends at 0 either way, excesses within 37 dB
            // lie off whole numbers, where float rounding could change the result.
            for (int k = 0; k < 5; ++k)
                target.sng50[k + 2] = r[matrixPoints[k]] - 50.0f - c.excess[k];
            fit(config, target);
            EXPECT_EQ(fitted["matrix_gain"], c.matrixGain);
            EXPECT_EQ(fittedConfig["VC_pos"], 0);
            EXPECT_EQ(fittedConfig["VC_MAP"], vc.map);
        }
    }
}

TEST_F(HalcyraAutoFitTest, BandSearchTakesTheNearestAttenuation)
{
    // Band 12 is searched last among the bands; its target point is read by
    // nothing before, so its excess can be set alone.
    const ParamsMap config = fittingConfig();
    const Halcyra_Target base = flatTarget(-60.0f);
    ParamsMap atSearch = fittedBefore(
        config, base, { "Low_Cut", "High_Cut", "MPO_level", "CRL", "CRH", "FB_Notch" });
    atSearch[beq(12)] = 15;
    // Band 12 is judged at grid point 63 against target point 10, although targetPoints lists 64
    // for that one.
    const float r63 = evaluate(fitTimeConfig(config, 0), atSearch, 50)[63];

    // Gain 15 - n attenuates by 2n dB. An excess of 4.9 is nearest to 4 and gives 13, while 5.1 is
    // nearest to 6 and gives 12. The last candidate is 30 dB, so 60 still ends at 0, and a
    // negative excess stays at 15.
    struct Case {
        float excess;
        int32_t gain;
    };
    // Candidates lie 2 dB apart from 0 dB of attenuation (gain 15) down.
    const Case cases[] = {
        { -3.0f, 15 },
        { 0.9f, 15 },
        { 1.1f, 14 },
        { 4.9f, 13 },
        { 5.1f, 12 },
        { 28.9f, 1 },
        { 29.1f, 0 },
        { 60.0f, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.excess);
        Halcyra_Target target = base;
        target.sng50[10] = r63 - 50.0f - c.excess;
        fit(config, target);
        EXPECT_EQ(fitted[beq(12)], c.gain);
    }
}

// Each excess lies beyond 37 dB, hence the 34, and each searched band runs to its last candidate.
// With 15 candidates band 8 ends at 15 - 14 = 1.
TEST_F(HalcyraAutoFitTest, TargetFarBelowTheModelAttenuatesEveryBand)
{
    fit(fittingConfig(), flatTarget(-200.0f));
    EXPECT_EQ(fitted["matrix_gain"], 34);
    for (int band = 1; band <= 12; ++band)
        EXPECT_EQ(fitted[beq(band)], band == 8 ? 1 : 0) << band; // band 8 has 15 candidates
    EXPECT_GE(fitted["Low_Cut"], 1);
    EXPECT_LE(fitted["Low_Cut"], 6);
    for (const char *name : { "High_Cut", "CRL", "CRH", "MPO_level" }) {
        EXPECT_GE(fitted[name], 0) << name;
        EXPECT_LE(fitted[name], 6) << name;
    }
}

TEST_F(HalcyraAutoFitTest, TargetFarAboveTheModelKeepsEveryBand)
{
    fit(fittingConfig(), flatTarget(100.0f));
    // Band 1 is left out because it is not searched: it ends one below band 2 here, and at 0 when
    // band 2 is 0.
    for (int band = 2; band <= 12; ++band)
        EXPECT_EQ(fitted[beq(band)], 15) << band;
    EXPECT_EQ(fitted[beq(1)], 14) << "band 1 follows band 2";
}

TEST_F(HalcyraAutoFitTest, FitKeepsWhatItDoesNotFit)
{
    fit(fittingConfig(), flatTarget(-20.0f));
    const ParamsMap before = fittingProgram();
    for (const char *name : { "input_mux", "preamp_gain0", "preamp_gain1", "Mic_Expansion",
             "Cal_Input", "Mic_Cal", "FB_Notch" })
        EXPECT_EQ(fitted[name], before.at(name)) << name;
    EXPECT_EQ(fitted["threshold"], 1);
    for (const auto &entry : fittingConfig())
        EXPECT_EQ(fittedConfig[entry.first], entry.second) << entry.first;
    EXPECT_EQ(fittedConfig.at("VC_pos"), 0);
    EXPECT_EQ(modeller.getParams().at(1), (ParamsMap { { "matrix_gain", 44 } }))
        << "other programs untouched";
}

// With its map entry at 1 a parameter is not searched but keeps the fixed value that
// startingProgram() gives it.
TEST_F(HalcyraAutoFitTest, SwitchedFeaturesTakeFixedSettings)
{
    struct Case {
        const char *map;
        const char *parameter;
        int32_t value;
    };
    const Case cases[] = {
        { "LC_MAP", "Low_Cut", 2 },
        { "HC_MAP", "High_Cut", 2 },
        { "MPO_MAP", "MPO_level", 3 },
        { "TK_MAP", "threshold", 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.map);
        ParamsMap config = fittingConfig();
        config[c.map] = 1;
        fit(config, flatTarget(-20.0f));
        EXPECT_EQ(fitted[c.parameter], c.value);
        EXPECT_EQ(fittedConfig[c.map], 1);
    }
}

TEST_F(HalcyraAutoFitTest, OutputLimitFollowsTheMeanOutputAtNinetyDecibels)
{
    const ParamsMap config = fittingConfig();
    const Halcyra_Target base = flatTarget(-20.0f);
    fit(config, base);
    // CRL and CRH keep their fitted values, as the limit is chosen after them; the three set below
    // return to what they were at that step.
    ParamsMap atLimit = fitted;
    atLimit["MPO_level"] = 0;
    atLimit["FB_Notch"] = 0;
    atLimit["threshold"] = 1;
    const FrArray r = evaluate(fitTimeConfig(config, 0), atLimit, 90);
    const int16_t mean = static_cast<int16_t>(static_cast<int32_t>((r[36] + r[28] + r[44]) / 3.0f));

    struct Case {
        int offset;
        int32_t level;
    };
    // The offset is how far the mean output lies above the target MPO. At -10 no limiting is
    // needed, and 40 is more than the levels cover, so the last one, 6, is taken.
    for (const Case c : { Case { 18, 5 }, Case { 2, 1 }, Case { -10, 0 }, Case { 40, 6 } }) {
        SCOPED_TRACE(c.offset);
        Halcyra_Target target = base;
        target.MPO = static_cast<int16_t>(mean - c.offset);
        fit(config, target);
        EXPECT_EQ(fitted["MPO_level"], c.level);
    }
}

TEST_F(HalcyraAutoFitTest, RatioSearchesTakeTheRatioThatMeetsTheTarget)
{
    // The ratios are judged at 80 dB input against sng80, which no earlier step
    // reads: the program as it stands before the ratio searches is that of a fit
    // with any sng80, with both ratios back at 0.
    const ParamsMap config = fittingConfig();
    const Halcyra_Target base = flatTarget(-200.0f);
    const ParamsMap atSearch
        = fittedBefore(config, base, { "MPO_level", "CRL", "CRH", "FB_Notch" });
    const ParamsMap fitConfig = fitTimeConfig(config, 0);
    auto at80 = [&](int32_t low, int32_t high) {
        ParamsMap program = atSearch;
        program["CRL"] = low;
        program["CRH"] = high;
        return evaluate(fitConfig, program, 80);
    };
    // If a ratio hardly moved the response, several ratios would meet the target equally well and
    // the expected picks would prove nothing.
    ASSERT_GT(std::fabs(at80(6, 0)[28] - at80(0, 0)[28]), 1.0f) << "the low channels compress";
    ASSERT_GT(std::fabs(at80(0, 6)[47] - at80(0, 0)[47]), 1.0f) << "the high channels compress";

    struct Case {
        int32_t low;
        int32_t high;
    };
    for (const Case c :
        { Case { 0, 0 }, Case { 1, 6 }, Case { 3, 2 }, Case { 6, 4 }, Case { 4, 0 } }) {
        SCOPED_TRACE(testing::Message() << "CRL " << c.low << ", CRH " << c.high);
        Halcyra_Target target = base;
        // CRL is chosen first, with CRH still 0, and CRH then with the chosen CRL. For CRL 3 and
        // CRH 2 the low points therefore come from at80(3, 0) and the high points from at80(3, 2).
        const FrArray low = at80(c.low, 0);
        for (int k : { 2, 4, 5 })
            target.sng80[k] = low[targetPoints[k]] - 80.0f;
        const FrArray high = at80(c.low, c.high);
        for (int k : { 6, 7, 8 })
            target.sng80[k] = high[targetPoints[k]] - 80.0f;
        fit(config, target);
        EXPECT_EQ(fitted["CRL"], c.low);
        EXPECT_EQ(fitted["CRH"], c.high);
    }
}

TEST_F(HalcyraAutoFitTest, OutputBeyondEveryLevelTakesTheMostLimitingSetting)
{
    // A receiver response far beyond any real one puts the mean output at 90 dB
    // input past the 16-bit range; it asks for the most limiting setting.
    rec.fill(1e38f);
    fit(fittingConfig(), flatTarget(-20.0f));
    EXPECT_EQ(fitted["MPO_level"], 6);
    EXPECT_EQ(fitted["matrix_gain"], 34);
    for (int band = 2; band <= 12; ++band)
        EXPECT_EQ(fitted[beq(band)], 15) << band;
}

} // namespace
