/*
 * Checks how the parameter record is converted to and from its two alternative views, Classic and
 * high/low gain. A read record is turned into both views by refreshViewsAfterRead; the get calls
 * hand a view out with any pending conversion warning, and the set calls correct a given view,
 * store it and rebuild the record. The mode, the pending warnings and the high reference level are
 * shared state, so the fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include "drivers/velion6/velion6checks.h"
#include "drivers/velion6/velion6modes.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;

// The left ear with linear programs whose bands sit at 15.
class Velion6ModesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().currentChannel = 0;
        state().highReference = 80;
        state().paramsMode = modeClassic;
        state().classicFromOtherMode = 0;
        state().highLowFromOtherMode = 0;
        ear().params = Velion6_Params {};
        ear().classic = Velion6_ParamsClassic {};
        ear().highLow = Velion6_ParamsHighLowGain {};
        // A zeroed record would have ratio 0 and bands at 0. Ratio 1 makes each channel linear,
        // and bands at 15 lie above 10, the code up to which the high/low view lifts low bands.
        for (int p = 0; p < programCount; ++p) {
            for (int b = 0; b < bandRowCount; ++b)
                (ear().params.*bandRows<Velion6_Params>[b])[p] = 15;
            for (int k = 0; k < channelRowCount; ++k)
                (ear().params.*ratioRows<Velion6_Params>[k])[p] = 1.0f;
        }
    }
    EarState &ear() { return state().currentEar(); }
};

TEST_F(Velion6ModesTest, AReadRatioBeyondTheClassicTableIsReportedOnce)
{
    ear().params.C1_Ratio[0] = 5.0f;
    refreshViewsAfterRead(ear());
    EXPECT_EQ(state().classicFromOtherMode, 90);
    EXPECT_EQ(state().highLowFromOtherMode, 0);
    Velion6_ParamsClassic classic {};
    // The pending 90 comes out as 89 and is cleared by this call, which is why the second call
    // gives 0. Code 15 stands in for the ratio that the table lacks.
    EXPECT_EQ(getClassic(1, &classic), 89);
    EXPECT_EQ(classic.C1_Ratio[0], 15);
    EXPECT_EQ(getClassic(1, &classic), 0);
    EXPECT_FLOAT_EQ(ear().params.C1_Ratio[0], 5.0f) << "the record keeps what was read";

    Velion6_ParamsHighLowGain highLow {};
    EXPECT_EQ(getHighLow(1, &highLow), 0);
    EXPECT_EQ(state().paramsMode, modeHighLowGain);
    EXPECT_EQ(highLow.C1_LowGain[0], 0);
    // With the high reference at 80 dB this is 0.8 x 46 = 36.8 dB, and the even result is -36.
    EXPECT_EQ(highLow.C1_HighGain[0], -36) << "0 - (1 - 1/5) x (80 - 34), made even";
    EXPECT_EQ(getHighLow(0, &highLow), 7);
    EXPECT_EQ(getClassic(2, &classic), 7);
    EXPECT_EQ(state().paramsMode, modeHighLowGain) << "a wrong version changes no mode";
}

TEST_F(Velion6ModesTest, LowBandsLiftIntoTheHighLowView)
{
    ear().params.BEQ1_gain[2] = 7;
    ear().params.BEQ2_gain[2] = 9;
    ear().params.C1_Gain[2] = 1;
    paramsToHighLow(ear());
    const Velion6_ParamsHighLowGain &view = ear().highLow;
    // The channel's lowest band is 3 codes short of 10, so both its bands rise by 3 and the
    // channel gains fall by 2 dB a code to make up for it.
    EXPECT_EQ(view.BEQ1_gain[2], 10);
    EXPECT_EQ(view.BEQ2_gain[2], 12);
    EXPECT_EQ(view.C1_LowGain[2], -8) << "-2 for the channel gain, -6 for the deficit of 3";
    EXPECT_EQ(view.C1_HighGain[2], -8);
    EXPECT_EQ(view.BEQ3_gain[2], 15);
    EXPECT_EQ(view.C2_LowGain[2], 0);
}

TEST_F(Velion6ModesTest, ALinearChannelRoundTripsThroughHighLow)
{
    paramsToHighLow(ear());
    EXPECT_EQ(ear().highLow.C3_HighGain[1], ear().highLow.C3_LowGain[1]);
    ear().highLow.C3_LowGain[1] = -6;
    ear().highLow.C3_HighGain[1] = -6;
    highLowToParams(ear());
    // A channel gain code takes off 2 dB, so -6 dB is code 3; equal low and high gains mean ratio
    // 1.
    EXPECT_EQ(ear().params.C3_Gain[1], 3);
    EXPECT_FLOAT_EQ(ear().params.C3_Ratio[1], 1.0f);
}

TEST_F(Velion6ModesTest, SettingHighLowComputesTheRatios)
{
    Velion6_ParamsHighLowGain given = ear().highLow;
    // The view is still zeroed here, so the bands are given usable codes before it is handed in.
    for (int p = 0; p < programCount; ++p)
        for (int b = 0; b < bandRowCount; ++b)
            (given.*bandRows<Velion6_ParamsHighLowGain>[b])[p] = 12;
    given.C2_TK[0] = 8; // 50 dB
    given.C2_LowGain[0] = -4;
    given.C2_HighGain[0] = -19; // made even: -20, ratio 30 / 14
    EXPECT_EQ(setHighLow(1, &given), 0);
    EXPECT_EQ(given.C2_HighGain[0], -20) << "the caller's record corrected";
    // The input span is 80 - 50 = 30 dB, and the gain drops from -4 to -20 over it, which leaves
    // 30 - 16 = 14 dB of output span.
    EXPECT_FLOAT_EQ(ear().params.C2_Ratio[0], 30.0f / 14.0f);
    EXPECT_FLOAT_EQ(ear().highLow.C2_Ratio[0], 30.0f / 14.0f);
    EXPECT_EQ(ear().params.C2_Gain[0], 2);
    EXPECT_EQ(state().paramsMode, modeHighLowGain);
}

TEST_F(Velion6ModesTest, SettingClassicZeroesTheChannelGains)
{
    ear().params.C4_Gain[3] = 5;
    ear().params.BEQ7_gain[3] = 18;
    paramsToClassic(ear());
    Velion6_ParamsClassic given = ear().classic;
    // BEQ7 belongs to channel 4, whose gain code 5 attenuates by as much as five band codes: 18 -
    // 5 = 13.
    EXPECT_EQ(given.BEQ7_gain[3], 13) << "the band carries the channel's attenuation";
    EXPECT_EQ(setClassic(1, &given), 0);
    EXPECT_EQ(ear().params.C4_Gain[3], 0);
    EXPECT_EQ(ear().params.BEQ7_gain[3], 13);
    paramsToClassic(ear());
    EXPECT_EQ(ear().classic.BEQ7_gain[3], 13) << "the next rebuild gives the same bands";

    given.C1_TK[0] = 4;
    given.C1_ExpTK[0] = 7;
    EXPECT_EQ(setClassic(1, &given), vxExpTkSetOverCompTkError);
    EXPECT_EQ(ear().classic.C1_ExpTK[0], 6) << "stored as corrected";
    // Put back first, so that the band is the one wrong value and its error is what comes back.
    given.C1_ExpTK[0] = 0;
    given.BEQ2_gain[0] = 25;
    EXPECT_EQ(setClassic(1, &given), vxProgramParameterOutOfRange);
    EXPECT_EQ(ear().params.BEQ2_gain[0], 20);
}

} // namespace
