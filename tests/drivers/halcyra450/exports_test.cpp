/*
 * Checks the exported calls of the library on the simulation interface, which opens but exchanges
 * nothing, so the tests see stored state and status codes rather than frames. openSimulation
 * selects the interface and the channel and then initialises, which loads the defaults that later
 * reads of the records start from. A test typically stores something, provokes a refusal with a
 * bad argument and reads the state back to show that the refusal left it alone. The statuses met
 * most are 3 for a refused argument, 1 for a missing exchange and 4 for a library that is not
 * open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "drivers/common/writeguard.h"
#include "halcyra450library.h"
#include "platform/clock.h"
#include "tests/drivers/common/driverfacetesting.h"

namespace
{

// The comparison is exact in both directions, so an export added to or removed from the library
// needs the same change here.
const std::set<std::string> exportNames = {
    "InitializeDriver",
    "Close",
    "Read",
    "Load",
    "Lock",
    "Audio_on",
    "Mute",
    "Connected",
    "Detect",
    "Get_params",
    "Set_params",
    "Get_config",
    "Set_config",
    "Set_active_program",
    "Get_active_program",
    "SetProgram",
    "Set_RL_channel",
    "Get_RL_channel",
    "Set_interface_type",
    "Get_FR_array",
    "Set_mic_response",
    "Set_rec_response",
    "Get_Autofit_Matrix_gain_ceiling",
    "Set_Autofit_Matrix_gain_ceiling",
    "Set_platform_id",
    "AutoFit",
};

class Halcyra450ExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the set-up at once if the library did not load, since the other steps call into
        // it.
        ASSERT_TRUE(halcyra450Library().isOpen()) << halcyra450Library().errorText();
        platform::setClock(&clock);
    }
    // The clock is a member of the fixture and ends with it, so the platform must let go of it
    // here.
    void TearDown() override { platform::setClock(nullptr); }

    // The interface type comes first because setting it closes the library; InitializeDriver has
    // to follow it.
    void openSimulation()
    {
        ASSERT_EQ(H450(Set_interface_type)(2), 0);
        ASSERT_EQ(H450(Set_RL_channel)(0), 0);
        ASSERT_EQ(H450(InitializeDriver)(), 0);
    }

    Halcyra450_Params storedParams()
    {
        Halcyra450_Params params {};
        EXPECT_EQ(H450(Get_params)(1, &params), 0);
        return params;
    }
    Halcyra450_Config storedConfig()
    {
        Halcyra450_Config config {};
        EXPECT_EQ(H450(Get_config)(1, &config), 0);
        return config;
    }

    platform::ManualClock clock;
};

TEST_F(Halcyra450ExportsTest, ExportsExactlyTheDriverFace)
{
    driverfacetesting::expectExactExports(halcyra450Library(), HALCYRA450_LIBRARY, exportNames);
}

TEST_F(Halcyra450ExportsTest, SimulationOpensButHasNoExchange)
{
    openSimulation();
    EXPECT_EQ(H450(Read)(), 0);
    EXPECT_EQ(clock.sleptMs(), 0u) << "nothing was read";
    // Status 1 shows that an exchange was attempted. With nothing to send, an update would have
    // had no need of one.
    EXPECT_EQ(H450(Load)(-2), 1) << "the defaults differ from the empty shadow";
    EXPECT_EQ(H450(Load)(-1), 1);
    EXPECT_EQ(H450(Lock)(), 1);
    EXPECT_EQ(H450(Audio_on)(2), 1);
    EXPECT_EQ(H450(Mute)(), 1);
    EXPECT_EQ(H450(Connected)(), 1);
    Halcyra450_Detect_data detect {};
    EXPECT_EQ(H450(Detect)(&detect), 1);
    int16_t program = -1;
    EXPECT_EQ(H450(Get_active_program)(&program), 0);
    // Audio_on stored program 2 before its exchange failed.
    EXPECT_EQ(program, 2);
}

TEST_F(Halcyra450ExportsTest, InitializeLoadsTheFactoryDefaultsOfBothEars)
{
    openSimulation();
    // Ends on channel 0, so the left ear is selected again after the loop.
    for (int16_t ear : { 1, 0 }) {
        ASSERT_EQ(H450(Set_RL_channel)(ear), 0);
        const Halcyra450_Params params = storedParams();
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(params.input_mux[p], 1);
            EXPECT_EQ(params.preamp_gain1[p], 4);
            EXPECT_EQ(params.threshold[p], 6);
            EXPECT_EQ(params.BEQ12_gain[p], 12);
            EXPECT_EQ(params.matrix_gain[p], 15);
            EXPECT_EQ(params.MPO_level[p], 1);
            EXPECT_EQ(params.CD_ratio[p], 0);
            EXPECT_EQ(params.Mic_Cal[p], 0);
        }
        // Comparing whole records covers the fields not named here: apart from reserved1, the
        // default configuration is 0 throughout.
        Halcyra450_Config expected {};
        expected.reserved1 = 6;
        const Halcyra450_Config config = storedConfig();
        EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);
    }
}

TEST_F(Halcyra450ExportsTest, SetParamsChecksProgramsZeroToThree)
{
    openSimulation();
    Halcyra450_Params params = storedParams();
    // The first argument must be 1; other values are refused with 7, whatever the record holds.
    EXPECT_EQ(H450(Set_params)(2, &params), 7);
    // Both values are out of range in a checked program, as the refusal of 7 in program 0 below
    // shows for High_Cut.
    params.High_Cut[4] = 7;
    params.matrix_gain[4] = 60;
    params.input_mux[2] = -4;
    EXPECT_EQ(H450(Set_params)(1, &params), 0) << "program 4 is not checked, negatives pass";
    EXPECT_EQ(storedParams().High_Cut[4], 7);
    params.High_Cut[0] = 7;
    EXPECT_EQ(H450(Set_params)(1, &params), 3);
    // Takes away the first offence, so that the next refusal rests on Mic_Cal, where 32 is one too
    // many.
    params.High_Cut[0] = 6;
    params.Mic_Cal[3] = 32;
    EXPECT_EQ(H450(Set_params)(1, &params), 3);
    // The stored value is still the default 0, neither the refused 7 nor the 6 sent along with the
    // bad Mic_Cal.
    EXPECT_EQ(storedParams().High_Cut[0], 0) << "nothing stored";
}

TEST_F(Halcyra450ExportsTest, SetConfigKeepsTheManufacturingWords)
{
    openSimulation();
    Halcyra450_Config config = storedConfig();
    EXPECT_EQ(H450(Set_config)(0, &config), 7);
    // Each refused value is replaced by the largest accepted one before the next is tried, so a
    // refusal has a single cause: 4 then 3 for the programs, 101 then 100 for the trimmer.
    config.number_of_programs = 4;
    EXPECT_EQ(H450(Set_config)(1, &config), 3);
    config.number_of_programs = 3;
    config.T2_POS = 101;
    EXPECT_EQ(H450(Set_config)(1, &config), 3);
    config.T2_POS = 100;
    // More than 16 bits can hold, and stored as it is.
    config.MANF_reserve_3 = 100000;
    config.reserved1 = 11;
    config.reserved2 = 12;
    config.reserved3 = 13;
    config.reserved4 = 14;
    config.test = 1;
    ASSERT_EQ(H450(Set_config)(1, &config), 0);
    Halcyra450_Config stored = storedConfig();
    EXPECT_EQ(stored.MANF_reserve_3, 100000);
    EXPECT_EQ(stored.T2_POS, 100);
    // The call succeeds although these words differ from the stored ones: it keeps the old values,
    // 6 and zeros, without reporting it.
    EXPECT_EQ(stored.reserved1, 6);
    EXPECT_EQ(stored.reserved2, 0);
    EXPECT_EQ(stored.reserved3, 0);
    EXPECT_EQ(stored.reserved4, 0);
    EXPECT_EQ(stored.test, 0);

    // The guard value in test opens reserved3 alone. It acts for this call and is not stored, so
    // test still reads 0 afterwards.
    config.test = drivercommon::manufacturingWriteGuard;
    ASSERT_EQ(H450(Set_config)(1, &config), 0);
    stored = storedConfig();
    EXPECT_EQ(stored.reserved3, 13) << "the write guard lets reserved3 through";
    EXPECT_EQ(stored.reserved1, 6);
    EXPECT_EQ(stored.reserved2, 0);
    EXPECT_EQ(stored.reserved4, 0);
    EXPECT_EQ(stored.test, 0);
}

TEST_F(Halcyra450ExportsTest, ArgumentChecksLeaveTheStateAsItWas)
{
    openSimulation();
    EXPECT_EQ(H450(Load)(0), 3) << "only all blocks or the changed ones";
    EXPECT_EQ(H450(Load)(4), 3);
    EXPECT_EQ(H450(Set_active_program)(5), 3);
    EXPECT_EQ(H450(SetProgram)(-1), 3);
    // A valid program between the refused ones gives the later read something to find: 4 shows
    // that Audio_on(5) stored nothing.
    EXPECT_EQ(H450(SetProgram)(4), 0);
    EXPECT_EQ(H450(Audio_on)(5), 3) << "a program beyond the records is never stored";
    int16_t program = -1;
    H450(Get_active_program)(&program);
    EXPECT_EQ(program, 4);
    EXPECT_EQ(H450(Set_RL_channel)(2), 3);
    int16_t channel = -1;
    H450(Get_RL_channel)(&channel);
    EXPECT_EQ(channel, 0);
    EXPECT_EQ(H450(Set_platform_id)(18), 3);
    EXPECT_EQ(H450(Set_platform_id)(8), 0);
    // One above and one below the accepted range, which ends at 47.
    for (int16_t bad : { 48, -1 })
        EXPECT_EQ(H450(Set_Autofit_Matrix_gain_ceiling)(bad), 3);
    EXPECT_EQ(H450(Set_Autofit_Matrix_gain_ceiling)(47), 0);
    int16_t ceiling = 0;
    H450(Get_Autofit_Matrix_gain_ceiling)(&ceiling);
    EXPECT_EQ(ceiling, 47);
    EXPECT_EQ(H450(Get_params)(1, nullptr), 3);
    EXPECT_EQ(H450(Detect)(nullptr), 3);
}

TEST_F(Halcyra450ExportsTest, InterfaceTypeChangesCloseFirst)
{
    openSimulation();
    EXPECT_EQ(H450(Set_interface_type)(7), 3);
    // Status 4 shows that the library was closed before the type was looked at, so a refused type
    // still costs the caller the open session.
    EXPECT_EQ(H450(Read)(), 4) << "closed although the type was refused";
    ASSERT_EQ(H450(Set_interface_type)(2), 0);
    ASSERT_EQ(H450(InitializeDriver)(), 0);
    // The type itself is accepted; it is InitializeDriver that fails, and the library stays
    // closed.
    EXPECT_EQ(H450(Set_interface_type)(4), 0);
    EXPECT_EQ(H450(InitializeDriver)(), 1) << "no QR2 transport";
    EXPECT_EQ(H450(Read)(), 4);
}

TEST_F(Halcyra450ExportsTest, ResponsesAndTheFitWorkWithoutAnInstrument)
{
    openSimulation();
    Halcyra450_Response flat {};
    // The microphone response is set before the first curve is taken, so the receiver response is
    // the one thing that changes between the two curves.
    for (float &v : flat.element)
        v = -50.0f;
    ASSERT_EQ(H450(Set_mic_response)(&flat), 0);
    Halcyra450_Response before {};
    ASSERT_EQ(H450(Get_FR_array)(60, &before), 0);
    for (float &v : flat.element)
        v = 90.0f;
    ASSERT_EQ(H450(Set_rec_response)(&flat), 0);
    Halcyra450_Response after {};
    ASSERT_EQ(H450(Get_FR_array)(60, &after), 0);
    EXPECT_NE(before.element[30], after.element[30]);

    Halcyra450_Target target {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = 20;
        target.sng80[k] = 10;
    }
    target.MPO = 110;
    const Halcyra450_Config config = storedConfig();
    // Moves away from program 0, so that finding 0 after the fit shows that AutoFit selected it.
    H450(SetProgram)(3);
    ASSERT_EQ(H450(AutoFit)(1, 0, &target), 0);
    int16_t program = -1;
    H450(Get_active_program)(&program);
    EXPECT_EQ(program, 0);
    const Halcyra450_Config afterFit = storedConfig();
    // The fit may change the parameters, but the configuration must stay the same byte for byte.
    EXPECT_EQ(std::memcmp(&config, &afterFit, sizeof config), 0);
}

} // namespace
