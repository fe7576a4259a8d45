#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "simulationtest.h"

namespace
{

typedef std::vector<std::pair<std::string, std::string>> Messages;

// The range checks in simulation on the left ear, whose stored records are the
// ones a check puts back.
class Velion4ChecksTest : public Velion4SimulationTest
{
protected:
    Messages messages()
    {
        Messages all;
        while (VELION4(haveAnyParamErrors)()) {
            char name[21];
            char description[101];
            EXPECT_EQ(VELION4(GetNextParamError)(name, description), 0);
            all.emplace_back(name, description);
        }
        return all;
    }

    Velion4_Config storedConfig()
    {
        Velion4_Config c {};
        EXPECT_EQ(VELION4(Get_config)(1, &c), 0);
        return c;
    }

    void storeConfig(Velion4_Config c) { ASSERT_EQ(VELION4(Set_config)(1, &c), 0); }
};

TEST_F(Velion4ChecksTest, AParameterOutOfRangeGetsTheStoredValueBack)
{
    Velion4_Params p {};
    ASSERT_EQ(VELION4(Get_params)(1, &p), 0);
    p.preamp_gain1[2] = -1;
    p.BEQ3_gain[4] = 16;
    p.matrix_gain[0] = 47;
    EXPECT_EQ(VELION4(Set_params)(1, &p), 90);
    EXPECT_EQ(p.preamp_gain1[2], 4) << "the caller's record is corrected in place";
    Velion4_Params stored {};
    ASSERT_EQ(VELION4(Get_params)(1, &stored), 0);
    EXPECT_EQ(stored.preamp_gain1[2], 4);
    EXPECT_EQ(stored.BEQ3_gain[4], 12);
    EXPECT_EQ(stored.matrix_gain[0], 47);
    EXPECT_EQ(messages(),
        (Messages { { "preamp_gain1", "set too low" }, { "BEQ3_gain", "set too high" } }))
        << "programs in order, each walked field by field";
    EXPECT_EQ(VELION4(Set_params)(1, &stored), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Velion4ChecksTest, TrimmerRule)
{
    struct Case {
        int16_t hc, lc, mpo, tk, storedHc;
        Messages expected;
    };
    const Case cases[] = {
        { 1, 1, 0, 0, 0, { { "MAP_HC", "mapped to same trimmer as MAP_LC" } } },
        { 1, 0, 1, 1, 2,
            { { "MAP_HC", "mapped to same trimmer as MAP_MPO" },
                { "MAP_MPO", "mapped to same trimmer as MAP_TK" } } },
        { 0, 0, 0, 0, 0, {} },
        { 1, 2, 0, 0, 0, {} },
    };
    for (const Case &c : cases) {
        Velion4_Config stored {};
        stored.MAP_HC = c.storedHc;
        storeConfig(stored);
        Velion4_Config config {};
        config.MAP_HC = c.hc;
        config.MAP_LC = c.lc;
        config.MAP_MPO = c.mpo;
        config.MAP_TK = c.tk;
        EXPECT_EQ(VELION4(Set_config)(1, &config), c.expected.empty() ? 0 : 103);
        EXPECT_EQ(messages(), c.expected);
        if (c.expected.empty())
            continue;
        EXPECT_EQ(config.MAP_HC, c.storedHc) << "every marked map gets its stored value";
        EXPECT_EQ(config.MAP_LC, 0);
        EXPECT_EQ(config.MAP_MPO, 0);
        EXPECT_EQ(config.MAP_TK, 0);
    }
}

TEST_F(Velion4ChecksTest, ALaterRangeFailureDecidesTheResult)
{
    Velion4_Config config {};
    config.MAP_HC = 1;
    config.MAP_LC = 1;
    config.Tone_Level = 4;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(messages(),
        (Messages {
            { "MAP_HC", "mapped to same trimmer as MAP_LC" }, { "Tone_Level", "set too high" } }));
}

TEST_F(Velion4ChecksTest, StartUpProgramMustExist)
{
    for (int16_t storedStartUp : { 2, 1 }) {
        Velion4_Config stored {};
        stored.number_of_programs = 3;
        stored.Program_StartUp = storedStartUp;
        storeConfig(stored);
        Velion4_Config config {};
        config.number_of_programs = 1;
        config.Program_StartUp = 3;
        EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
        EXPECT_EQ(config.Program_StartUp, storedStartUp == 2 ? 0 : 1);
        EXPECT_EQ(messages(), (Messages { { "Program_StartUp", "set too high" } }));
    }
}

TEST_F(Velion4ChecksTest, VolumeControlBounds)
{
    Velion4_Config config {};
    config.VC_Startup = 31;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 0);
    config.VC_Startup = 32;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(config.VC_Startup, 31);
    EXPECT_EQ(messages(), (Messages { { "VC_Startup", "set too high" } }));

    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 2;
    config.VC_Startup = 15;
    config.VC_Pos = 16;
    config.T2_POS = 7;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91) << "in simulation the positions are checked";
    EXPECT_EQ(
        messages(), (Messages { { "T2_POS", "set too high" }, { "VC_Pos", "set too high" } }));
    EXPECT_EQ(storedConfig().VC_Pos, 0);
}

TEST_F(Velion4ChecksTest, AnInstrumentReportsItsOwnPositions)
{
    ASSERT_EQ(VELION4(Set_interface_type)(5), 0) << "held, not opened";
    Velion4_Config config {};
    config.T1_POS = 9;
    config.VC_Pos = 200;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 0);
    EXPECT_EQ(config.T1_POS, 0) << "overwritten without a message";
    EXPECT_EQ(config.VC_Pos, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Velion4ChecksTest, QueueEmptiesOnInitialisationAndOnEachStore)
{
    Velion4_Config config {};
    config.ATC = 2;
    config.Auto_Save = -3;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    config.ATC = 5;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 1);
    ASSERT_EQ(VELION4(InitializeDriver)(), 0);
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 0);
    config.ATC = 5;
    config.Auto_Save = -3;
    EXPECT_EQ(VELION4(Set_config)(1, &config), 91);
    EXPECT_EQ(messages(), (Messages { { "ATC", "set too high" }, { "Auto_Save", "set too low" } }));
    char name[21] = "x";
    char description[101] = "y";
    EXPECT_EQ(VELION4(GetNextParamError)(name, description), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(description, "");
}

} // namespace
