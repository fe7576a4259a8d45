#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drivers/velion6/velion6checks.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;
using Messages = std::vector<std::pair<std::string, std::string>>;

Messages takeMessages()
{
    Messages out;
    char name[21];
    char description[101];
    while (state().errors.pop(name, description))
        out.emplace_back(name, description);
    return out;
}

// Records that pass every check, to break one field at a time.
class Velion6ChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().highReference = 80;
        state().expTkViolation = false;
        for (int p = 0; p < programCount; ++p) {
            for (int b = 0; b < bandRowCount; ++b)
                (highLow.*bandRows<Velion6_ParamsHighLowGain>[b])[p] = 10;
        }
    }

    Velion6_Config config {};
    Velion6_ParamsClassic classic {};
    Velion6_ParamsHighLowGain highLow {};
};

TEST_F(Velion6ChecksTest, ConfigurationFieldsAndTheStartUpPosition)
{
    ASSERT_EQ(checkV6Config(config), 0);
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 3;
    config.VC_StartUp = 25;
    config.Dir_Spacing = 9;
    config.Mic_Cal = -1;
    EXPECT_EQ(checkV6Config(config), 91);
    EXPECT_EQ(config.VC_StartUp, 20);
    EXPECT_EQ(config.Dir_Spacing, 7);
    EXPECT_EQ(config.Mic_Cal, 0);
    EXPECT_EQ(takeMessages(),
        (Messages { { "Dir_Spacing", "set too high" }, { "Mic_Cal", "set too low" },
            { "VC_StartUp", "set too high for current VC settings" } }));
    config.VC_Mode = 0;
    config.VC_StartUp = 31;
    EXPECT_EQ(checkV6Config(config), 0) << "the analog control reaches 31";
}

TEST_F(Velion6ChecksTest, ClassicExpansionBelowCompression)
{
    classic.C2_ExpTK[0] = -1;
    classic.C1_TK[3] = 4;
    classic.C1_ExpTK[3] = 7;
    classic.C1_TK[4] = 4;
    classic.C1_ExpTK[4] = 6;
    classic.C3_TK[4] = 12;
    classic.C3_ExpTK[4] = 15;
    classic.C1_Ratio[2] = 16;
    EXPECT_EQ(checkV6Classic(classic), 90);
    EXPECT_TRUE(state().expTkViolation);
    EXPECT_EQ(classic.C2_ExpTK[0], 0);
    EXPECT_EQ(classic.C1_ExpTK[0], 0);
    EXPECT_EQ(classic.C1_ExpTK[3], 6);
    EXPECT_EQ(classic.C1_ExpTK[4], 6) << "one below the compression level is allowed";
    EXPECT_EQ(classic.C3_ExpTK[4], 14);
    EXPECT_EQ(classic.C1_Ratio[2], 15);
    EXPECT_EQ(takeMessages(),
        (Messages { { "C2_ExpTK", "set too low" }, { "C1_Ratio", "set too high" },
            { "C1_ExpTK", "set above C1 comp thresh" },
            { "C3_ExpTK", "set above C3 comp thresh" } }));

    Velion6_ParamsClassic quiet {};
    quiet.C5_TK[1] = 0;
    quiet.C5_ExpTK[1] = 0;
    quiet.BEQ5_gain[1] = 9;
    state().expTkViolation = false;
    EXPECT_EQ(checkV6Classic(quiet), 0);
    EXPECT_FALSE(state().expTkViolation);
}

TEST_F(Velion6ChecksTest, HighLowGainRules)
{
    highLow.C1_LowGain[0] = -21;
    highLow.C1_HighGain[0] = -20;
    highLow.C2_TK[0] = 0;
    highLow.C2_HighGain[0] = -42;
    highLow.C3_HighGain[0] = 2;
    highLow.C4_HighGain[0] = -7;
    highLow.BEQ5_gain[0] = 9;
    EXPECT_EQ(checkV6HighLow(highLow), 102) << "the last failed test decides";
    EXPECT_EQ(highLow.C1_LowGain[0], -20);
    EXPECT_EQ(highLow.C2_HighGainMin[0], -40);
    EXPECT_EQ(highLow.C2_HighGain[0], -40);
    EXPECT_EQ(highLow.C3_HighGain[0], 0);
    EXPECT_EQ(highLow.C4_HighGain[0], -8) << "made even without a message";
    EXPECT_EQ(highLow.BEQ5_gain[0], 10);
    EXPECT_EQ(takeMessages(),
        (Messages { { "BEQ5_gain", "set too low" }, { "C1_LowGain", "must be an even value" },
            { "C1_LowGain", "set too low" }, { "C2_HighGain", "set too low" },
            { "C3_HighGain", "can't be set higher than C3_LowGain" } }));
}

TEST_F(Velion6ChecksTest, HighLowResultIsTheLastFailure)
{
    highLow.C1_HighGain[0] = 4;
    highLow.matrix_gain[4] = 50;
    EXPECT_EQ(checkV6HighLow(highLow), 90);
    EXPECT_EQ(highLow.matrix_gain[4], 47);

    Velion6_ParamsHighLowGain low = highLow;
    low.matrix_gain[4] = 0;
    low.C1_HighGain[0] = -60;
    EXPECT_EQ(checkV6HighLow(low), 101);
}

TEST_F(Velion6ChecksTest, EachCheckEmptiesTheQueueFirst)
{
    config.Tone_Level = 4;
    checkV6Config(config);
    EXPECT_EQ(checkV6Classic(classic), 0);
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
