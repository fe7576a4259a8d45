/*
 * Checks the hearing-aid driver library from outside, through its exported functions alone, as a
 * calling program would use it. The fixture makes sure that the library is open and puts a manual
 * clock in place of the real one. Apart from the check of the export list, each test then opens
 * the simulated interface, makes its calls and compares result codes and records read back. The
 * driver keeps its state between calls, so a test's calls build on one another, and Initialize
 * brings the parameters and configuration back to known defaults at the start.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/clock.h"
#include "tarnnrlibrary.h"
#include "tests/drivers/common/driverfacetesting.h"

namespace
{

const std::set<std::string> exportNames = {
    "Initialize",
    "Close",
    "Set_interface_type",
    "Get_interface_type",
    "Set_RL_channel",
    "Get_RL_channel",
    "Get_last_interface_error",
    "Set_platform_id",
    "Connected",
    "Detect",
    "Read",
    "Load",
    "Lock",
    "Audio_on",
    "Mute",
    "Set_active_program",
    "SetProgram",
    "Get_active_program",
    "TestTone",
    "GetEEPROMData",
    "ResetBootStatus",
    "Get_params",
    "Set_params",
    "Get_config",
    "Set_config",
    "SetToTest",
    "AutoFit",
    "Set_VC_Mode",
    "Set_mic_response",
    "Set_mic_response_Int",
    "Set_rec_response",
    "Set_rec_response_Int",
    "Get_FR_array",
    "Get_IntFR_array",
    "SetSystemErrorCallback",
    "SetBatteryStatusCallback",
    "SetPowerOffCallback",
    "SetChannelErrorCallback",
};

class TarnNRExportsTest : public ::testing::Test
{
protected:
    // The library check comes first: if it fails, the test body is skipped and the clock is never
    // installed, yet TearDown still runs and resets it harmlessly.
    void SetUp() override
    {
        ASSERT_TRUE(tarnnrLibrary().isOpen()) << tarnnrLibrary().errorText();
        platform::setClock(&clock);
    }
    // The clock is a member of the fixture and dies with it, so the global pointer must be cleared
    // here or it would dangle into the next test.
    void TearDown() override { platform::setClock(nullptr); }

    // Selects interface type 2 and ear 0 before Initialize. The tests' expected values, such as a
    // matrix gain of 15, rest on the defaults this loads.
    void openSimulation()
    {
        ASSERT_EQ(TARNNR(Set_interface_type)(2), 0);
        ASSERT_EQ(TARNNR(Set_RL_channel)(0), 0);
        ASSERT_EQ(TARNNR(Initialize)(), 0);
    }

    platform::ManualClock clock;
};

TEST_F(TarnNRExportsTest, ExportsExactlyTheDriverFace)
{
    driverfacetesting::expectExactExports(tarnnrLibrary(), TARNNR_LIBRARY, exportNames);
    // This is the mangled name of tarnnr::state(), an internal C++ function: it must not be
    // reachable from outside.
    EXPECT_EQ(tarnnrLibrary().resolve("_ZN6tarnnr5stateEv"), nullptr);
}

TEST_F(TarnNRExportsTest, SimulationAnswersAtOnce)
{
    openSimulation();
    EXPECT_EQ(TARNNR(Connected)(), 0);
    TarnNR_Detect_data detect {};
    // A marker value: Detect has to succeed without writing to this field.
    detect.MANF_ID = 77;
    EXPECT_EQ(TARNNR(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the caller's record stays as it was";
    EXPECT_EQ(TARNNR(Read)(-2), 0);
    EXPECT_EQ(TARNNR(Read)(-1), 0);
    // Checked before the loads, so the sum covers the two reads alone: 2 x 100 ms.
    EXPECT_EQ(clock.sleptMs(), 200u) << "100 ms after each good read";
    EXPECT_EQ(TARNNR(Load)(-1), 0);
    EXPECT_EQ(TARNNR(Load)(-2), 0);
    EXPECT_EQ(TARNNR(Load)(3), 0);
    EXPECT_EQ(TARNNR(Lock)(), 0);
    EXPECT_EQ(TARNNR(Audio_on)(2), 0);
    EXPECT_EQ(TARNNR(Mute)(), 0);
    EXPECT_EQ(TARNNR(TestTone)(3), 0);
    EXPECT_EQ(TARNNR(GetEEPROMData)(), 0);
    EXPECT_EQ(TARNNR(ResetBootStatus)(), 0);
    EXPECT_EQ(TARNNR(Get_last_interface_error)(), 0);
    int16_t program = -1;
    EXPECT_EQ(TARNNR(Get_active_program)(&program), 0);
    // Set by Audio_on(2); the later TestTone(3) leaves it alone.
    EXPECT_EQ(program, 2);
}

TEST_F(TarnNRExportsTest, InitializeLoadsTheFactoryDefaults)
{
    openSimulation();
    TarnNR_Params params {};
    ASSERT_EQ(TARNNR(Get_params)(1, &params), 0);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(params.input_mux[p], 1);
        EXPECT_EQ(params.threshold[p], 6);
        EXPECT_EQ(params.matrix_gain[p], 15);
        EXPECT_EQ(params.BEQ7_gain[p], 12);
        EXPECT_EQ(params.MPO_level[p], 1);
    }
    TarnNR_Config config {};
    ASSERT_EQ(TARNNR(Get_config)(1, &config), 0);
    TarnNR_Config expected {};
    expected.reserved1 = 16;
    // Comparing whole records also catches a default that is not zero in a field no test names.
    EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);
}

TEST_F(TarnNRExportsTest, RangeChecksOfTheRecords)
{
    openSimulation();
    TarnNR_Params params {};
    ASSERT_EQ(TARNNR(Get_params)(1, &params), 0);
    params.matrix_gain[4] = 48;
    params.input_mux[2] = -4;
    EXPECT_EQ(TARNNR(Set_params)(1, &params), 0) << "program 4 is not checked, negatives pass";
    // The record still holds the two values accepted above, so this entry alone causes the
    // refusal.
    params.matrix_gain[3] = 48;
    EXPECT_EQ(TARNNR(Set_params)(1, &params), 3);
    TarnNR_Params stored {};
    TARNNR(Get_params)(1, &stored);
    EXPECT_EQ(stored.matrix_gain[3], 15) << "nothing stored";

    TarnNR_Config config {};
    config.T1_POS = 200;
    EXPECT_EQ(TARNNR(Set_config)(1, &config), 0);
    // One more than 16 unsigned bits can hold; T1_POS keeps its accepted 200.
    config.MANF_reserve_7 = 65536;
    EXPECT_EQ(TARNNR(Set_config)(1, &config), 3);
}

TEST_F(TarnNRExportsTest, FailureCodesOfTheExports)
{
    openSimulation();
    TarnNR_Params params {};
    TarnNR_Config config {};
    TarnNR_Response response {};
    TarnNR_Response_Int responseInt {};
    struct Case {
        const char *what;
        int16_t result;
        int16_t expected;
    };
    // The calls run here, in the order listed, and the loop below only compares their results.
    // Order therefore matters: both response calls at the end run on platform 22. Set_config with
    // version 2 and a null record gives 7, not 3, which shows that the version is checked before
    // the pointer.
    const Case cases[] = {
        { "Get_params version", TARNNR(Get_params)(2, &params), 7 },
        { "Set_params version", TARNNR(Set_params)(0, &params), 7 },
        { "Get_config version", TARNNR(Get_config)(2, &config), 7 },
        { "Set_config version", TARNNR(Set_config)(2, nullptr), 7 },
        { "Get_params null", TARNNR(Get_params)(1, nullptr), 3 },
        { "Set_config null", TARNNR(Set_config)(1, nullptr), 3 },
        { "Detect null", TARNNR(Detect)(nullptr), 3 },
        { "AutoFit null", TARNNR(AutoFit)(1, 0, nullptr), 3 },
        { "Get_FR_array null", TARNNR(Get_FR_array)(50, nullptr), 3 },
        { "Set_RL_channel 2", TARNNR(Set_RL_channel)(2), 3 },
        { "Set_platform_id 17", TARNNR(Set_platform_id)(17), 3 },
        { "Set_platform_id 22", TARNNR(Set_platform_id)(22), 0 },
        { "Set_active_program 5", TARNNR(Set_active_program)(5), 3 },
        { "SetProgram -1", TARNNR(SetProgram)(-1), 3 },
        { "Set_VC_Mode 2", TARNNR(Set_VC_Mode)(2), 3 },
        { "Load page 5", TARNNR(Load)(5), 3 },
        { "Load page -3", TARNNR(Load)(-3), 3 },
        { "Get_FR_array", TARNNR(Get_FR_array)(50, &response), 0 },
        { "Get_IntFR_array", TARNNR(Get_IntFR_array)(50, &responseInt), 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // From here on the interface is closed, and calls that need it answer 4.
    EXPECT_EQ(TARNNR(Close)(), 0);
    EXPECT_EQ(TARNNR(Read)(-1), 4);
    EXPECT_EQ(TARNNR(Load)(-1), 4);
    EXPECT_EQ(TARNNR(Lock)(), 4);
    EXPECT_EQ(TARNNR(Audio_on)(1), 4);
    EXPECT_EQ(TARNNR(Set_active_program)(3), 0) << "its Audio_on fails unseen";
    int16_t program = -1;
    TARNNR(Get_active_program)(&program);
    EXPECT_EQ(program, 3);
}

TEST_F(TarnNRExportsTest, AnInvalidInterfaceTypeStillClosesTheOldOne)
{
    openSimulation();
    EXPECT_EQ(TARNNR(Set_interface_type)(9), 3);
    int16_t type = -1;
    TARNNR(Get_interface_type)(&type);
    // The refused 9 is not stored: the old type is still reported although its interface is
    // closed.
    EXPECT_EQ(type, 2);
    EXPECT_EQ(TARNNR(Read)(-1), 4) << "both ears closed";
}

} // namespace
