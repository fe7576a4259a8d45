/*
 * Checks the 65-point output curve that the model computes for an input level, by changing one
 * parameter at a time and comparing curves. The tests write straight into the shared driver state,
 * computeFrArray reads the selected ear's active program from it, and the result lands in the
 * state's output array. As that state outlives a test, the fixture puts both ears back before each
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drivers/velion6/velion6model.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;

// The left ear as InitializeDriver leaves it: every program at its defaults,
// an empty configuration, flat transducers.
class Velion6ModelTest : public ::testing::Test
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
    }

    std::vector<float> response(int16_t level)
    {
        // Each computation overwrites the same output array, so the curve is copied out; otherwise
        // two curves could not be compared.
        computeFrArray(level);
        return std::vector<float>(state().output.element, state().output.element + 65);
    }
    EarState &ear() { return state().currentEar(); }
};

// About 28.82 + 110 - 21 = 117.82 dB, the ceiling that a channel's output reaches at its default
// limit.
const double limitDb = 20.0 * std::log10(883883.0 / 32000.0) + 110.0 - 21.0;

TEST_F(Velion6ModelTest, DefaultCurves)
{
    const std::vector<float> at50 = response(50);
    const float lowPoints[] = { 101.5f, 101.5f, 101.5f, 101.7f, 102.2f };
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(at50[i], lowPoints[i], 0.05) << "point " << i;
    for (int i = 5; i < 65; ++i)
        EXPECT_NEAR(at50[i], 101.9f, 0.05) << "point " << i;

    const std::vector<float> at40 = response(40);
    for (int i = 0; i < 65; ++i)
        EXPECT_NEAR(at40[i], at50[i] - 10.0f, 1e-3) << "one dB out per dB in, point " << i;
    // Twenty dB more input would lift the 101.9 dB points to 121.9 dB, past the limit of 117.8 dB,
    // so the curve goes flat there.
    const std::vector<float> at70 = response(70);
    for (int i = 0; i < 65; ++i)
        EXPECT_NEAR(at70[i], limitDb, 1e-3) << "at the limit, point " << i;
    EXPECT_NEAR(limitDb, 117.8, 0.05);
}

TEST_F(Velion6ModelTest, OnlyTheDirectionalInputsGetTheSlope)
{
    const std::vector<float> omni = response(50);
    ear().params.input_mux[0] = 7;
    EXPECT_EQ(response(50), omni);
    ear().params.input_mux[0] = 4;
    const std::vector<float> cardioid = response(50);
    EXPECT_LT(cardioid[0], omni[0] - 20.0f) << "low frequencies fall away";
    EXPECT_GT(cardioid[64] - cardioid[0], 20.0f);
    ear().params.input_mux[0] = 6;
    EXPECT_LT(response(50)[30], cardioid[30]) << "a shorter delay, a weaker front response";
}

TEST_F(Velion6ModelTest, CodesBeyondTheTablesActAsTheirLastEntry)
{
    ear().params.C2_Gain[0] = 0;
    const std::vector<float> open = response(50);
    ear().params.C2_Gain[0] = 15;
    EXPECT_EQ(response(50), open) << "channel-gain codes 11 to 20 give 0 dB";

    for (int b = 0; b < 12; ++b)
        (ear().params.*bandRows<Velion6_Params>[b])[0] = 20;
    const std::vector<float> top = response(40);
    ear().params.BEQ6_gain[0] = 27;
    EXPECT_EQ(response(40), top) << "a read band code above 20 counts as 20";
}

TEST_F(Velion6ModelTest, VolumeControlAndOutputLimit)
{
    const std::vector<float> full = response(50);
    ear().config.VC_Enable = 1;
    ear().config.VC_Mode = 1;
    ear().config.VC_DigitalStepSize = 2;
    ear().params.VcPosition = 2;
    const std::vector<float> turned = response(50);
    // Two positions at 3 dB each give the 6 dB.
    EXPECT_NEAR(turned[30], full[30] - 6.0f, 1e-3);
    ear().config.VC_Mode = 0;
    ear().config.VC_AnalogRange = 9;
    // Range 4 has steps of 0.3125 dB, and two positions make 0.625 dB.
    EXPECT_NEAR(response(50)[30], full[30] - 0.625f, 1e-3) << "an unknown range steps as range 4";

    // The volume control goes off so that its attenuation does not mix with the limit under test.
    ear().config.VC_Enable = 0;
    ear().params.C6_MPO[0] = 15;
    const std::vector<float> limited = response(90);
    // Code 15 lowers the limit by 2 x (15 - 1) = 28 dB. Point 60 belongs to channel 6, while point
    // 50 belongs to channel 4 and keeps its own limit.
    EXPECT_NEAR(limited[60], limitDb - 28.0, 1e-3);
    EXPECT_NEAR(limited[50], limitDb, 1e-3);
    ear().params.C6_MPO[0] = 0;
    EXPECT_NEAR(response(90)[60], limitDb + 1.0, 1e-3);
}

TEST_F(Velion6ModelTest, TheActiveProgramOfTheSelectedEar)
{
    const std::vector<float> program0 = response(50);
    ear().params.matrix_gain[2] = 5;
    ear().activeProgram = 2;
    // The rise to 111.9 dB stays below the 117.8 dB limit, so the full 10 dB shows.
    EXPECT_NEAR(response(50)[40], program0[40] + 10.0f, 1e-3);
    state().currentChannel = 1;
    EXPECT_EQ(response(50), program0) << "the other ear at its defaults";
    state().currentChannel = 0;
}

} // namespace
