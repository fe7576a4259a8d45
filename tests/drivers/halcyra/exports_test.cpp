/*
 * Drives the driver library through its exports, bound by name, and checks result codes, stored
 * records and modelled responses. The fixture checks that the library is open and puts a manual
 * clock in place; all but the export list test then call openSimulation, which picks interface
 * type 2 and the left ear and initializes. Later calls act on the ear last chosen with
 * Set_RL_channel, so the order of calls matters wherever a test changes ears. Four results are
 * pinned: 0 for success, 3 for a refused argument, 4 for a closed interface, 7 for a wrong record
 * version.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "drivers/common/writeguard.h"
#include "halcyralibrary.h"
#include "platform/clock.h"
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

class HalcyraExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no export is called through
        // a library that did not open.
        ASSERT_TRUE(halcyraLibrary().isOpen()) << halcyraLibrary().errorText();
        platform::setClock(&clock);
    }
    // Runs before the fixture and its clock are destroyed, so the platform is not left with a
    // pointer to a dead clock.
    void TearDown() override { platform::setClock(nullptr); }

    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    void openSimulation()
    {
        ASSERT_EQ(HALCYRA(Set_interface_type)(2), 0);
        ASSERT_EQ(HALCYRA(Set_RL_channel)(0), 0);
        ASSERT_EQ(HALCYRA(Initialize)(), 0);
    }

    platform::ManualClock clock;
};

TEST_F(HalcyraExportsTest, ExportsExactlyTheDriverFace)
{
    ASSERT_EQ(exportNames.size(), 37u);
    driverfacetesting::expectExactExports(halcyraLibrary(), HALCYRA_LIBRARY, exportNames);
    // This is the C++ name of halcyra::state, which must stay hidden: callers reach the state
    // through the exports alone.
    EXPECT_EQ(halcyraLibrary().resolve("_ZN7halcyra5stateEv"), nullptr);
}

TEST_F(HalcyraExportsTest, SimulationAnswersAtOnce)
{
    openSimulation();
    EXPECT_EQ(HALCYRA(Connected)(), 0);
    Halcyra_Detect_data detect {};
    detect.MANF_ID = 77;
    EXPECT_EQ(HALCYRA(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the caller's record stays as it was";
    // Pages -2 and 0 are two good reads, 2 x 100 ms. The clock has counted since SetUp, so a total
    // of 200 also shows that Initialize, Connected and Detect did not sleep.
    EXPECT_EQ(HALCYRA(Read)(-2), 0);
    EXPECT_EQ(HALCYRA(Read)(0), 0);
    EXPECT_EQ(clock.sleptMs(), 200u) << "100 ms after each good read";
    EXPECT_EQ(HALCYRA(Load)(-1), 0);
    EXPECT_EQ(HALCYRA(Load)(-2), 0);
    EXPECT_EQ(HALCYRA(Load)(4), 0);
    EXPECT_EQ(HALCYRA(Lock)(), 0);
    EXPECT_EQ(HALCYRA(Audio_on)(2), 0);
    EXPECT_EQ(HALCYRA(Mute)(), 0);
    EXPECT_EQ(HALCYRA(TestTone)(3), 0);
    EXPECT_EQ(HALCYRA(GetEEPROMData)(), 0);
    EXPECT_EQ(HALCYRA(ResetBootStatus)(), 0);
    EXPECT_EQ(HALCYRA(Get_last_interface_error)(), 0);
    // Starts at -1 so that a call which writes nothing is caught. The 2 expected below is the
    // argument of Audio_on above; TestTone(3) does not change it.
    int16_t program = -1;
    EXPECT_EQ(HALCYRA(Get_active_program)(&program), 0);
    EXPECT_EQ(program, 2);
}

// Initialize sets the default images of both ears over whatever they held:
// every program's fields but Low_Cut, High_Cut, Cal_Input and Mic_Cal, which
// keep their values.
TEST_F(HalcyraExportsTest, InitializeLoadsTheFactoryDefaultsIntoAllFivePrograms)
{
    using Field = int16_t(Halcyra_Params::*)[5];
    const struct {
        const char *name;
        Field field;
        int16_t value;
    } defaults[] = {
        { "input_mux", &Halcyra_Params::input_mux, 1 },
        { "preamp_gain0", &Halcyra_Params::preamp_gain0, 4 },
        { "preamp_gain1", &Halcyra_Params::preamp_gain1, 4 },
        { "CRL", &Halcyra_Params::CRL, 0 },
        { "CRH", &Halcyra_Params::CRH, 0 },
        { "threshold", &Halcyra_Params::threshold, 6 },
        { "Mic_Expansion", &Halcyra_Params::Mic_Expansion, 0 },
        { "FB_Notch", &Halcyra_Params::FB_Notch, 0 },
        { "BEQ1_gain", &Halcyra_Params::BEQ1_gain, 12 },
        { "BEQ2_gain", &Halcyra_Params::BEQ2_gain, 12 },
        { "BEQ3_gain", &Halcyra_Params::BEQ3_gain, 12 },
        { "BEQ4_gain", &Halcyra_Params::BEQ4_gain, 12 },
        { "BEQ5_gain", &Halcyra_Params::BEQ5_gain, 12 },
        { "BEQ6_gain", &Halcyra_Params::BEQ6_gain, 12 },
        { "BEQ7_gain", &Halcyra_Params::BEQ7_gain, 12 },
        { "BEQ8_gain", &Halcyra_Params::BEQ8_gain, 12 },
        { "BEQ9_gain", &Halcyra_Params::BEQ9_gain, 12 },
        { "BEQ10_gain", &Halcyra_Params::BEQ10_gain, 12 },
        { "BEQ11_gain", &Halcyra_Params::BEQ11_gain, 12 },
        { "BEQ12_gain", &Halcyra_Params::BEQ12_gain, 12 },
        { "matrix_gain", &Halcyra_Params::matrix_gain, 15 },
        { "MPO_level", &Halcyra_Params::MPO_level, 1 },
    };
    const Field kept[] = { &Halcyra_Params::Low_Cut, &Halcyra_Params::High_Cut,
        &Halcyra_Params::Cal_Input, &Halcyra_Params::Mic_Cal };
    openSimulation();
    // The calls take the library's version 1 and work on the ear of the channel.
    for (int16_t ear : { 0, 1 }) {
        ASSERT_EQ(HALCYRA(Set_RL_channel)(ear), 0);
        Halcyra_Params changed {};
        ASSERT_EQ(HALCYRA(Get_params)(1, &changed), 0);
        for (int p = 0; p < 5; ++p) {
            // Gives each field a value unlike its default, 0 where that is 1 and otherwise 1, so
            // 12 becomes 1 and input_mux 1 becomes 0. Both pass the range checks of Set_params.
            for (const auto &d : defaults)
                (changed.*d.field)[p] = d.value == 1 ? 0 : 1;
            for (Field field : kept)
                (changed.*field)[p] = 1;
        }
        ASSERT_EQ(HALCYRA(Set_params)(1, &changed), 0);
    }
    // The right ear is the selected one here, yet both ears must come back with the defaults:
    // Initialize does not stop at the current channel.
    ASSERT_EQ(HALCYRA(Initialize)(), 0);
    Halcyra_Params params {};
    // Runs backwards to end on the left ear, which the config and SetToTest checks below then work
    // on.
    for (int16_t ear : { 1, 0 }) {
        ASSERT_EQ(HALCYRA(Set_RL_channel)(ear), 0);
        ASSERT_EQ(HALCYRA(Get_params)(1, &params), 0);
        for (int p = 0; p < 5; ++p) {
            for (const auto &d : defaults)
                EXPECT_EQ((params.*d.field)[p], d.value) << d.name << " " << p << " of ear " << ear;
            for (Field field : kept)
                EXPECT_EQ((params.*field)[p], 1) << p << " of ear " << ear;
        }
    }
    Halcyra_Config config {};
    ASSERT_EQ(HALCYRA(Get_config)(1, &config), 0);
    Halcyra_Config expected {};
    expected.reserved1 = 18;
    EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);

    // SetToTest puts its own values over the defaults, sampled here in programs 3, 0 and 2: 15
    // becomes 12, 12 becomes 15 and 6 becomes 1.
    HALCYRA(SetToTest)(1, 0);
    ASSERT_EQ(HALCYRA(Get_params)(1, &params), 0);
    EXPECT_EQ(params.matrix_gain[3], 12);
    EXPECT_EQ(params.BEQ1_gain[0], 15);
    EXPECT_EQ(params.threshold[2], 1);
    EXPECT_EQ(params.matrix_gain[4], 15) << "program 4 keeps its values";
}

TEST_F(HalcyraExportsTest, RangeChecksOfTheRecords)
{
    openSimulation();
    Halcyra_Params params {};
    ASSERT_EQ(HALCYRA(Get_params)(1, &params), 0);
    // One above the top matrix gain of 47. It passes in program 4 and is refused in program 0
    // further down.
    params.matrix_gain[4] = 48;
    params.input_mux[2] = -4;
    EXPECT_EQ(HALCYRA(Set_params)(1, &params), 0) << "program 4 is not checked, negatives pass";
    params.matrix_gain[0] = 48;
    EXPECT_EQ(HALCYRA(Set_params)(1, &params), 3);
    Halcyra_Params stored {};
    HALCYRA(Get_params)(1, &stored);
    EXPECT_EQ(stored.matrix_gain[0], 15) << "nothing stored";
    EXPECT_EQ(stored.matrix_gain[4], 48);

    Halcyra_Config config {};
    config.T1_POS = 200;
    config.MANF_reserve_3 = 65535;
    EXPECT_EQ(HALCYRA(Set_config)(1, &config), 0);
    config.MANF_reserve_3 = 65536;
    EXPECT_EQ(HALCYRA(Set_config)(1, &config), 3);
    config.MANF_reserve_3 = 0;
    config.TimeConstants = 16;
    EXPECT_EQ(HALCYRA(Set_config)(1, &config), 3);
    // Just the upper limit of 15 counts: 16 is refused but -16 passes, as the negative input_mux
    // did above.
    config.TimeConstants = -16;
    EXPECT_EQ(HALCYRA(Set_config)(1, &config), 0);
}

TEST_F(HalcyraExportsTest, WriteGuardLetsTheManufacturingWordsThrough)
{
    openSimulation();
    Halcyra_Config config {};
    config.reserved1 = 5;
    config.reserved2 = 6;
    config.reserved3 = 7;
    config.reserved4 = 99;
    config.MANF_ID = 12;
    ASSERT_EQ(HALCYRA(Set_config)(1, &config), 0);
    Halcyra_Config stored {};
    HALCYRA(Get_config)(1, &stored);
    // Without the guard value reserved1 to reserved3 keep their stored 18, 0 and 0 and the call
    // still returns 0; reserved4 and MANF_ID are written all the same.
    EXPECT_EQ(stored.reserved1, 18);
    EXPECT_EQ(stored.reserved2, 0);
    EXPECT_EQ(stored.reserved3, 0);
    EXPECT_EQ(stored.reserved4, 99);
    EXPECT_EQ(stored.MANF_ID, 12);

    // With this value in test the three words are stored. The field itself reads back as 0, so a
    // record that is fetched and set again does not carry the guard value along.
    config.test = drivercommon::manufacturingWriteGuard;
    ASSERT_EQ(HALCYRA(Set_config)(1, &config), 0);
    HALCYRA(Get_config)(1, &stored);
    EXPECT_EQ(stored.reserved1, 5);
    EXPECT_EQ(stored.reserved2, 6);
    EXPECT_EQ(stored.reserved3, 7);
    EXPECT_EQ(stored.test, 0);
}

TEST_F(HalcyraExportsTest, FailureCodesOfTheExports)
{
    openSimulation();
    Halcyra_Params params {};
    Halcyra_Config config {};
    Halcyra_Response response {};
    Halcyra_Response_Int responseInt {};
    struct Case {
        const char *what;
        int16_t result;
        int16_t expected;
    };
    // The calls run in list order while the array is built, before the first check. Set_config
    // with version 2 and a null record gives 7, so the version is judged before the pointer. Load
    // refuses -3 and 5, just beyond the -2 and 4 accepted in SimulationAnswersAtOnce.
    const Case cases[] = {
        { "Get_params version", HALCYRA(Get_params)(2, &params), 7 },
        { "Set_params version", HALCYRA(Set_params)(0, &params), 7 },
        { "Get_config version", HALCYRA(Get_config)(2, &config), 7 },
        { "Set_config version", HALCYRA(Set_config)(2, nullptr), 7 },
        { "Get_params null", HALCYRA(Get_params)(1, nullptr), 3 },
        { "Set_config null", HALCYRA(Set_config)(1, nullptr), 3 },
        { "Detect null", HALCYRA(Detect)(nullptr), 3 },
        { "AutoFit null", HALCYRA(AutoFit)(1, 0, nullptr), 3 },
        { "Get_FR_array null", HALCYRA(Get_FR_array)(50, nullptr), 3 },
        { "Set_mic_response null", HALCYRA(Set_mic_response)(nullptr), 3 },
        { "Get_RL_channel null", HALCYRA(Get_RL_channel)(nullptr), 3 },
        { "Set_RL_channel 2", HALCYRA(Set_RL_channel)(2), 3 },
        { "Set_platform_id 18", HALCYRA(Set_platform_id)(18), 3 },
        { "Set_platform_id 9", HALCYRA(Set_platform_id)(9), 3 },
        { "Set_platform_id 16", HALCYRA(Set_platform_id)(16), 0 },
        { "Set_active_program 5", HALCYRA(Set_active_program)(5), 3 },
        { "SetProgram -1", HALCYRA(SetProgram)(-1), 3 },
        { "SetProgram 4", HALCYRA(SetProgram)(4), 0 },
        { "Load page 5", HALCYRA(Load)(5), 3 },
        { "Load page -3", HALCYRA(Load)(-3), 3 },
        { "Get_FR_array", HALCYRA(Get_FR_array)(50, &response), 0 },
        { "Get_IntFR_array", HALCYRA(Get_IntFR_array)(50, &responseInt), 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    EXPECT_EQ(HALCYRA(Close)(), 0);
    EXPECT_EQ(HALCYRA(Read)(-2), 4);
    EXPECT_EQ(HALCYRA(Load)(-1), 4);
    EXPECT_EQ(HALCYRA(Lock)(), 4);
    EXPECT_EQ(HALCYRA(Audio_on)(1), 4);
    EXPECT_EQ(HALCYRA(Set_active_program)(3), 0) << "its Audio_on fails unseen";
    int16_t program = -1;
    HALCYRA(Get_active_program)(&program);
    EXPECT_EQ(program, 3);
}

TEST_F(HalcyraExportsTest, AnInvalidInterfaceTypeStillClosesTheOldOne)
{
    openSimulation();
    // Set_interface_type closes the open interface even when it refuses the number, so type 2 is
    // still reported while a read gives 4.
    EXPECT_EQ(HALCYRA(Set_interface_type)(9), 3);
    int16_t type = -1;
    HALCYRA(Get_interface_type)(&type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(HALCYRA(Read)(-1), 4) << "both ears closed";
}

// Responses through the face: integer forms in tenths, both ears apart, the
// microphone response gone after the next Initialize.
TEST_F(HalcyraExportsTest, ResponsesPerEarInFloatAndTenths)
{
    openSimulation();
    Halcyra_Response factory {};
    ASSERT_EQ(HALCYRA(Get_FR_array)(60, &factory), 0);
    Halcyra_Response_Int tenths {};
    ASSERT_EQ(HALCYRA(Get_IntFR_array)(60, &tenths), 0);
    // The factor is a double and the cast cuts toward zero: 4.56 gives 45 and -4.56 gives -45,
    // where rounding would give 46 and -46.
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(tenths.element[i], static_cast<int16_t>(factory.element[i] * 10.0)) << i;

    Halcyra_Response mic {};
    for (float &v : mic.element)
        v = -45.0f;
    ASSERT_EQ(HALCYRA(Set_RL_channel)(1), 0);
    ASSERT_EQ(HALCYRA(Set_mic_response)(&mic), 0);
    Halcyra_Response right {};
    HALCYRA(Get_FR_array)(60, &right);
    ASSERT_EQ(HALCYRA(Set_RL_channel)(0), 0);
    Halcyra_Response left {};
    HALCYRA(Get_FR_array)(60, &left);
    EXPECT_EQ(std::memcmp(&left, &factory, sizeof left), 0) << "the left ear keeps its microphone";
    EXPECT_GT(right.element[64], left.element[64]);
    Halcyra_Response_Int micTenths {};
    for (int16_t &v : micTenths.element)
        v = -450;
    // The left ear is still selected, so it receives in tenths the curve the right ear got as
    // floats, and the two responses must match byte for byte.
    ASSERT_EQ(HALCYRA(Set_mic_response_Int)(&micTenths), 0);
    Halcyra_Response fromTenths {};
    HALCYRA(Get_FR_array)(60, &fromTenths);
    EXPECT_EQ(std::memcmp(&fromTenths, &right, sizeof right), 0) << "-450 tenths are -45 dB";

    // Both ears hold the flat curve by now; the right one is compared with the factory response
    // taken from the left ear at the start.
    HALCYRA(Set_RL_channel)(1);
    ASSERT_EQ(HALCYRA(Initialize)(), 0);
    HALCYRA(Get_FR_array)(60, &right);
    EXPECT_EQ(std::memcmp(&right, &factory, sizeof right), 0) << "Initialize restores the default";
    HALCYRA(Set_RL_channel)(0);
}

} // namespace
