/*
 * Checks the acoustic model in two stages. modelInputs turns the active program's field values and
 * the configuration into levels, ratios, knees and delays, and responseModel computes a 65-point
 * curve from an ear at a given input level. The curve is then fetched with modelOutput, so each
 * run has to come before the fetch. The tests start from factoryEar and change a few fields,
 * mostly comparing one curve with another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"
#include "factoryear.h"

using namespace brisko;

namespace
{

// Returns the curve by value, so two results can be held and compared although each call runs the
// model again.
drivercommon::FrResponse responseAt(const EarState &ear, int16_t level)
{
    responseModel(ear, level);
    return modelOutput();
}

} // namespace

TEST(BriskoModel, InputsFromTheActiveProgram)
{
    EarState ear = factoryEar();
    ear.params.CB_ratio[0] = 15;
    ear.params.CD_threshold[0] = 2;
    ear.params.BEQ5_gain[0] = 20;
    ear.params.MPO_level[0] = 11;
    ear.config.VC_MAP = 1;
    ear.config.VC_pos = 10;
    ear.config.VC_Range = 2;
    ear.config.Dir_Spacing = 7;
    ear.params.input_mux[0] = 5;
    // A few of the steps can be followed from the fields: band gain 12 gives -16 dB and 20 gives 0
    // dB, which is 2 * field - 40. Threshold 6 gives a knee at 70 and 2 a knee at 50, so a step is
    // 5 dB.
    const ModelInputs in = modelInputs(ear);
    EXPECT_FLOAT_EQ(in.preampDb, 21.0f);
    EXPECT_EQ(in.knee[0], 70);
    EXPECT_EQ(in.knee[3], 50);
    EXPECT_FLOAT_EQ(in.ratio[0], 1.0f) << "ratio field 0: no compression";
    EXPECT_FLOAT_EQ(in.ratio[1], 4.0f);
    EXPECT_FLOAT_EQ(in.matrixDb, -15.0f);
    EXPECT_FLOAT_EQ(in.vcDb, -9.68f);
    EXPECT_FLOAT_EQ(in.bandDb[0], -16.0f);
    EXPECT_FLOAT_EQ(in.bandDb[4], 0.0f);
    EXPECT_FLOAT_EQ(in.limitDb, -20.0f);
    EXPECT_FLOAT_EQ(in.spacing, 0.014f);
    EXPECT_NEAR(in.delay, 0.014 / 342 / std::sqrt(3.0), 1e-9);

    ear.config.VC_Range = 5;
    EXPECT_FLOAT_EQ(modelInputs(ear).vcDb, -16.13f);
    ear.config.VC_MAP = 0;
    EXPECT_FLOAT_EQ(modelInputs(ear).vcDb, 0.0f) << "VC_MAP 0 ignores VC_pos";
    ear.params.input_mux[0] = 11;
    EXPECT_GT(modelInputs(ear).delay, 0.0f);
}

// Every row of the spacing and limit tables: Dir_Spacing 0 to 7 chooses 5 to
// 10, 12 and 14 mm; MPO_level 0 lifts the limit 3 dB, 1 to 11 lower it by
// 2 dB a step from 0.
TEST(BriskoModel, EachSpacingAndLimitStepHasItsValue)
{
    EarState ear = factoryEar();
    const float spacing[8] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
    for (int16_t index = 0; index < 8; ++index) {
        ear.config.Dir_Spacing = index;
        EXPECT_FLOAT_EQ(modelInputs(ear).spacing, spacing[index]) << "spacing " << index;
    }
    for (int16_t step = 0; step < 12; ++step) {
        ear.params.MPO_level[0] = step;
        EXPECT_FLOAT_EQ(modelInputs(ear).limitDb, step == 0 ? 3.0f : -2.0f * (step - 1))
            << "step " << step;
    }
}

TEST(BriskoModel, TableIndicesAreHeldToTheirTables)
{
    EarState ear = factoryEar();
    // Negative values can get this far because the setters do not refuse them, so the indices have
    // to be held at both ends. BEQ2_gain -4 is read as 0, which gives -40 dB.
    ear.params.BEQ2_gain[0] = -4;
    ear.params.MPO_level[0] = -1;
    ear.config.Dir_Spacing = -3;
    ear.activeProgram = 7;
    ear.params.BEQ2_gain[4] = 25;
    const ModelInputs in = modelInputs(ear);
    EXPECT_FLOAT_EQ(in.bandDb[1], 0.0f) << "program 7 is read as program 4, its 25 as 20";
    ear.activeProgram = 0;
    const ModelInputs p0 = modelInputs(ear);
    EXPECT_FLOAT_EQ(p0.bandDb[1], -40.0f);
    EXPECT_FLOAT_EQ(p0.limitDb, 3.0f);
    EXPECT_FLOAT_EQ(p0.spacing, 0.005f);
}

TEST(BriskoModel, LinearBelowTheKneesAndTheLimit)
{
    EarState ear = factoryEar();
    const drivercommon::FrResponse low = responseAt(ear, 30);
    const drivercommon::FrResponse high = responseAt(ear, 40);
    // With nothing compressed or limited, 10 dB more at the input must be 10 dB more at each
    // point.
    for (int i = 0; i < 65; ++i)
        EXPECT_NEAR(high[i] - low[i], 10.0f, 1e-3) << i;
    ear.params.CA_ratio[0] = 15;
    const drivercommon::FrResponse compressed = responseAt(ear, 40);
    EXPECT_NEAR(compressed[30], high[30], 1e-3) << "no channel level above its knee";
}

TEST(BriskoModel, CompressionAndTheLimiter)
{
    EarState ear = factoryEar();
    const drivercommon::FrResponse open = responseAt(ear, 90);
    ear.params.CA_ratio[0] = 15;
    const drivercommon::FrResponse compressed = responseAt(ear, 90);
    // Channel A shapes the low end of the curve and channel D the high end, so point 10 has to
    // drop while point 60 stays.
    EXPECT_LT(compressed[10], open[10] - 1.0f) << "channel A above its knee";
    EXPECT_NEAR(compressed[60], open[60], 0.01f) << "channel D untouched";

    // Level 110 drives the output into the limiter, and MPO_level 11 lowers the limit by 20 dB.
    // The ceiling below comes to about 34.85 - 20 - 21 = -6.15 before the receiver response is
    // added.
    ear.params.matrix_gain[0] = 0;
    ear.params.MPO_level[0] = 11;
    responseModel(ear, 110);
    const drivercommon::FrResponse &out = modelOutput();
    // Unsmoothed ends: the limit plus the receiver.
    const float ceiling = static_cast<float>(20 * std::log10(1767766.0 / 32000.0)) - 20 - 21;
    EXPECT_NEAR(out[0], ceiling + ear.recResponse[0], 1e-3);
    EXPECT_NEAR(out[64], ceiling + ear.recResponse[64], 1e-3);
}

TEST(BriskoModel, DirectionalSlopeOnlyForMuxFourToSix)
{
    EarState ear = factoryEar();
    const drivercommon::FrResponse omni = responseAt(ear, 50);
    // input_mux 10 must give exactly the omni curve, point for point. With 4 the low end falls by
    // more than 20 dB.
    ear.params.input_mux[0] = 10;
    const drivercommon::FrResponse delayedOnly = responseAt(ear, 50);
    EXPECT_EQ(delayedOnly, omni);
    ear.params.input_mux[0] = 4;
    const drivercommon::FrResponse directional = responseAt(ear, 50);
    EXPECT_LT(directional[0], omni[0] - 20.0f);
    // Five octaves at 6 dB make 30 dB of extra slope; the check asks for more than 20.
    EXPECT_GT(directional[64] - directional[0], omni[64] - omni[0] + 20.0f)
        << "6 dB per octave over 5 octaves";
}
