#include <gtest/gtest.h>

#include <array>

#include "drivers/common/modelsteps.h"
#include "drivers/common/responsemodel.h"

namespace
{

using drivercommon::FrResponse;
using drivercommon::ModelSteps;

// The Halcyra low cut starts at 100 Hz and its band 1 sits 6 dB below its step.
const drivercommon::ModelFamily halcyraFamily = { { 100, 500, 750, 1000, 1500, 2000, 3000 }, -6 };

// The factory program: no compression at 50 dB SPL, the output below the limit.
ModelSteps factorySteps()
{
    ModelSteps steps;
    steps.inputMux = 1;
    steps.preampGain0 = 4;
    steps.threshold = 6;
    steps.beq.fill(12);
    steps.matrixGain = 15;
    steps.mpoLevel = 1;
    return steps;
}

// The model's smoothing, applied to a difference of unsmoothed curves: it is
// linear, so it carries a difference through unchanged in form.
FrResponse smoothed(FrResponse d)
{
    for (int i = 1; i < drivercommon::frPointCount - 1; ++i)
        d[i] = (1.0561f * d[i - 1] + d[i] + 0.9439f * d[i + 1]) / 3.0f;
    return d;
}

class HalcyraModelTest : public ::testing::Test
{
protected:
    void SetUp() override { model.loadDefaults(); }

    FrResponse run(const ModelSteps &steps)
    {
        model.Compute_response(0, steps, 50);
        return model.result();
    }

    drivercommon::ResponseModel model { halcyraFamily };
};

// Notch 3 takes 10 dB out of band 8, which alone makes points 49 to 51 and half
// of point 48.
TEST_F(HalcyraModelTest, FeedbackNotchThreeLowersBandEight)
{
    ModelSteps steps = factorySteps();
    const FrResponse open = run(steps);
    steps.fbNotch = 3;
    const FrResponse notched = run(steps);
    FrResponse step {};
    step[48] = -5.0f;
    step[49] = step[50] = step[51] = -10.0f;
    const FrResponse expected = smoothed(step);
    for (int k = 0; k < drivercommon::frPointCount; ++k)
        EXPECT_NEAR(notched[k] - open[k], expected[k], 2e-3) << k;
}

TEST_F(HalcyraModelTest, NotchStepsBeyondTheTableTakeItsEnds)
{
    ModelSteps steps = factorySteps();
    const FrResponse open = run(steps);
    steps.fbNotch = -3;
    const FrResponse below = run(steps);
    for (int k = 0; k < drivercommon::frPointCount; ++k)
        EXPECT_FLOAT_EQ(below[k], open[k]) << k;
    steps.fbNotch = 6;
    const FrResponse last = run(steps);
    steps.fbNotch = 40;
    const FrResponse beyond = run(steps);
    for (int k = 0; k < drivercommon::frPointCount; ++k)
        EXPECT_FLOAT_EQ(beyond[k], last[k]) << k;
    EXPECT_LT(last[40] - open[40], -5.0f) << "step 6 is band 5";
}

// Low_Cut 0 is a 100 Hz corner here: more of the lowest point passes than at
// 500 Hz (step 1).
TEST_F(HalcyraModelTest, LowCutStepZeroIs100Hz)
{
    ModelSteps steps = factorySteps();
    const FrResponse wide = run(steps);
    steps.lowCut = 1;
    const FrResponse narrow = run(steps);
    EXPECT_GT(wide[0] - narrow[0], 10.0f);
    EXPECT_NEAR(wide[64], narrow[64], 0.05f);
}

} // namespace
