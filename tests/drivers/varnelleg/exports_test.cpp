/*
 * Checks the exported names of the VarnellEG library and the behaviour of its calls without an
 * instrument. Most tests open interface type 2, the simulation, change a record through a setter
 * and read it back through storedParams, storedConfig or storedMda to see what the library kept.
 * Setters answer 0 when nothing was changed, 100 plus a field code after a clamp, and small codes
 * such as 3 and 7 for refused arguments or versions. The records live in the library and not in
 * the fixture, so a test should open the simulation before it relies on their values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "drivers/common/writeguard.h"
#include "platform/clock.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "varnelleglibrary.h"

namespace
{

const std::set<std::string> varnellegExports = {
    "Initialize",
    "Close",
    "Connected",
    "Read",
    "Load",
    "Lock",
    "Audio_on",
    "Detect",
    "Get_params",
    "Set_params",
    "Get_config",
    "Set_config",
    "Get_MDA",
    "Set_MDA",
    "Set_RL_channel",
    "Get_RL_channel",
    "Get_interface_type",
    "Set_interface_type",
    "Get_last_interface_error",
    "Get_active_program",
    "Set_active_program",
    "SetProgram",
    "Get_FR_array",
    "Get_IntFR_array",
    "Set_mic_response",
    "Set_mic_response_Int",
    "Set_rec_response",
    "Set_rec_response_Int",
    "Set_rec_Saturation",
    "SetToTest",
    "AutoFit",
    "Set_platform_id",
    "Mute",
    "TestTone",
    "GetEEPROMData",
    "SetSystemErrorCallback",
    "SetBatteryStatusCallback",
    "SetPowerOffCallback",
    "SetChannelErrorCallback",
};

void noSystemError() { }

// The manual clock makes waits countable without spending real time. TearDown takes it out again
// because the clock is a member and ends with the fixture.
class VarnellEGExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnellegLibrary().isOpen()) << varnellegLibrary().errorText();
        platform::setClock(&clock);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // Interface type 2 opens without hardware. The left side is selected, which decides where
    // calls without a side argument act.
    void openSimulation()
    {
        ASSERT_EQ(VEG(Set_interface_type)(2), 0);
        ASSERT_EQ(VEG(Initialize)(), 0);
        ASSERT_EQ(VEG(Set_RL_channel)(0), 0);
    }

    // Reads the library's own copy with record version 1. A failed call is reported, and the
    // zeroed record is returned all the same.
    EG_Params storedParams()
    {
        EG_Params params {};
        EXPECT_EQ(VEG(Get_params)(1, &params), 0);
        return params;
    }
    EG_Config storedConfig()
    {
        EG_Config config {};
        EXPECT_EQ(VEG(Get_config)(1, &config), 0);
        return config;
    }
    EG_MDA storedMda()
    {
        EG_MDA mda {};
        EXPECT_EQ(VEG(Get_MDA)(1, &mda), 0);
        return mda;
    }

    platform::ManualClock clock;
};

// First in the process: nothing has selected an interface yet.
// Without an interface type nothing opens, as in every library face; the
// defaults are in place all the same.
TEST_F(VarnellEGExportsTest, WithoutAnInterfaceTypeTheDefaultsAreInPlace)
{
    EXPECT_EQ(VEG(Initialize)(), 1);
    EXPECT_EQ(storedParams().matrix_gain[0], 15);
}

TEST_F(VarnellEGExportsTest, ExportsExactlyTheDriverFace)
{
    // A name entered twice would vanish in the set; the count brings that to light.
    EXPECT_EQ(varnellegExports.size(), 39u);
    driverfacetesting::expectExactExports(varnellegLibrary(), VARNELLEG_LIBRARY, varnellegExports);
}

// A clamped field is reported as 100 plus its code, apart from the error codes.
TEST_F(VarnellEGExportsTest, SetParamsClampsStoresAndNamesTheLastField)
{
    openSimulation();
    EG_Params params = storedParams();
    params.matrix_gain[9] = 48;
    // Version 2 is refused with 7 before anything is clamped or stored, so both the copy and the
    // library's record must be unchanged.
    EG_Params copy = params;
    EXPECT_EQ(VEG(Set_params)(2, &copy), 7);
    EXPECT_EQ(copy.matrix_gain[9], 48) << "the caller's record as it was";
    EXPECT_EQ(storedParams().matrix_gain[9], 0);

    // Matrix gain has code 24 and an upper limit of 47: the result is 124, and the limited value
    // goes both to the caller's record and to the stored one.
    EXPECT_EQ(VEG(Set_params)(1, &params), 124);
    EXPECT_EQ(params.matrix_gain[9], 47);
    EXPECT_EQ(storedParams().matrix_gain[9], 47);

    params.Noise_Reduction[2] = 4;
    EXPECT_EQ(VEG(Set_params)(1, &params), 111);
    EXPECT_EQ(storedParams().Noise_Reduction[2], 3);

    // The last clamp names the result. Program 0 is handled first and program 1 after it, so code
    // 7 wins; with the fields in the outer loop code 8 would come last and give 108.
    params.CR4[1] = 9; // program 1, code 7
    params.threshold[0] = -2; // program 0, code 8
    EXPECT_EQ(VEG(Set_params)(1, &params), 107) << "programs outer, fields inner";
    EXPECT_EQ(params.threshold[0], 0);
    EXPECT_EQ(params.CR4[1], 6);
    // The previous call wrote the limited values back into params, so the same record now passes
    // without a clamp.
    EXPECT_EQ(VEG(Set_params)(1, &params), 0);
    EXPECT_EQ(VEG(Set_params)(1, nullptr), 3);
}

TEST_F(VarnellEGExportsTest, SetConfigClampsFromAboveOnly)
{
    openSimulation();
    EG_Config config = storedConfig();
    EXPECT_EQ(VEG(Set_config)(0, &config), 7);
    // TKCal has code 15 and an upper limit of 31.
    config.TKCal = 40;
    EXPECT_EQ(VEG(Set_config)(1, &config), 115);
    EXPECT_EQ(config.TKCal, 31);
    EXPECT_EQ(storedConfig().TKCal, 31);
    // Negative values are neither raised nor reported. They stay in the stored configuration, and
    // the response below is computed with them.
    config.VC_pos = -5;
    config.VC_Stepsize = -1;
    EXPECT_EQ(VEG(Set_config)(1, &config), 0);
    EXPECT_EQ(storedConfig().VC_pos, -5);
    EG_Response response {};
    EXPECT_EQ(VEG(Get_FR_array)(60, &response, 0), 0) << "a negative step size divides nothing";
}

TEST_F(VarnellEGExportsTest, SetMdaKeepsTheInstrumentsIdentity)
{
    openSimulation();
    const EG_MDA before = storedMda();
    // Starts from the stored record, so each difference found later comes from the fields set
    // here.
    EG_MDA mda = before;
    mda.Platform_ID = 7;
    mda.AlgVer_Major = 9;
    mda.MANF_ID = 12;
    mda.reserved1 = 13;
    mda.reserved2 = 14;
    // More than sixteen bits can hold; it is stored as it is, with no clamp and a return of 0.
    mda.MANF_reserve_3 = 100000;
    mda.test = 1;
    EXPECT_EQ(VEG(Set_MDA)(0, &mda), 0) << "the version is not checked";
    EG_MDA stored = storedMda();
    EXPECT_EQ(stored.Platform_ID, before.Platform_ID);
    EXPECT_EQ(stored.AlgVer_Major, before.AlgVer_Major);
    EXPECT_EQ(stored.MANF_ID, before.MANF_ID);
    EXPECT_EQ(stored.reserved1, before.reserved1);
    EXPECT_EQ(stored.reserved2, before.reserved2);
    EXPECT_EQ(stored.MANF_reserve_3, 100000);
    EXPECT_EQ(stored.test, 0);

    // With the guard value MANF_ID and the two reserved fields become writable, while Platform_ID
    // still keeps the instrument's value. The guard itself is stored as 0, so the next call needs
    // it again.
    mda.test = drivercommon::manufacturingWriteGuard;
    EXPECT_EQ(VEG(Set_MDA)(1, &mda), 0);
    stored = storedMda();
    EXPECT_EQ(stored.MANF_ID, 12);
    EXPECT_EQ(stored.reserved1, 13);
    EXPECT_EQ(stored.reserved2, 14);
    EXPECT_EQ(stored.Platform_ID, before.Platform_ID);
    EXPECT_EQ(stored.test, 0);
    // Unlike Set_MDA, the getter does check the version.
    EXPECT_EQ(VEG(Get_MDA)(0, &stored), 7);
}

TEST_F(VarnellEGExportsTest, ArgumentChecks)
{
    openSimulation();
    EXPECT_EQ(VEG(Set_platform_id)(18), 3);
    EXPECT_EQ(VEG(Set_platform_id)(19), 0);
    // There are ten programs, 0 to 9. The refused calls after the accepted 9 must leave it active,
    // which the read-back below confirms.
    EXPECT_EQ(VEG(Set_active_program)(10), 3);
    EXPECT_EQ(VEG(Set_active_program)(9), 0);
    EXPECT_EQ(VEG(Audio_on)(10), 3) << "a program beyond the records is never stored";
    EXPECT_EQ(VEG(SetProgram)(-1), 3);
    // Preset to a value outside the range, so a getter that wrote nothing would be noticed.
    int16_t program = -1;
    VEG(Get_active_program)(&program);
    EXPECT_EQ(program, 9);
    EXPECT_EQ(VEG(Load)(-2), 3);
    EXPECT_EQ(VEG(Lock)(2), 3);
    EXPECT_EQ(VEG(Set_RL_channel)(2), 3);
    EG_Response response {};
    EG_Response_Int tenths {};
    EXPECT_EQ(VEG(Get_FR_array)(60, &response, 2), 3);
    EXPECT_EQ(VEG(Get_IntFR_array)(60, &tenths, -1), 3);
    EXPECT_EQ(VEG(Set_mic_response)(&response, 2), 3);
    EXPECT_EQ(VEG(Set_rec_response_Int)(nullptr, 0), 3);
    EXPECT_EQ(VEG(Detect)(nullptr), 3);
    EXPECT_EQ(VEG(AutoFit)(1, 0, nullptr), 3);

    // An unknown type is refused and the old type 2 stays selected, but the interface is closed on
    // the way. Read then answers 4 until Initialize is called again, so this check stands last.
    EXPECT_EQ(VEG(Set_interface_type)(9), 3);
    int16_t type = -1;
    VEG(Get_interface_type)(&type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(VEG(Read)(0), 4) << "the open interface was closed";
}

TEST_F(VarnellEGExportsTest, SimulationExchangesNothing)
{
    openSimulation();
    EXPECT_EQ(VEG(Connected)(), 0);
    EG_MDA detect {};
    // A marker that shows whether Detect touches the record.
    detect.MANF_ID = 77;
    EXPECT_EQ(VEG(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the record is not written";
    EXPECT_EQ(VEG(Read)(1), 0);
    EXPECT_EQ(VEG(Audio_on)(3), 0);
    EXPECT_EQ(VEG(Mute)(), 0);
    // The sum over the whole test, opening included: the one Read accounts for all of it, and the
    // other commands wait for nothing.
    EXPECT_EQ(clock.sleptMs(), 100u) << "after the read";
}

TEST_F(VarnellEGExportsTest, ResponsesPerSide)
{
    openSimulation();
    EG_Response flat {};
    EG_Response raised {};
    for (float &v : raised.element)
        v = 6.0f;
    // Both sides share the same parameters, so the 6 dB added to the right receiver response must
    // appear unchanged as the difference between the two results.
    ASSERT_EQ(VEG(Set_rec_response)(&flat, 0), 0);
    ASSERT_EQ(VEG(Set_rec_response)(&raised, 1), 0);
    EG_Response left {}, right {};
    ASSERT_EQ(VEG(Get_FR_array)(60, &left, 0), 0);
    ASSERT_EQ(VEG(Get_FR_array)(60, &right, 1), 0);
    EXPECT_NEAR(right.element[64] - left.element[64], 6.0f, 1e-4);

    // 60 tenths are 6.0 dB, so the left side now matches the raised right side.
    EG_Response_Int tenths {};
    for (int16_t &v : tenths.element)
        v = 60;
    ASSERT_EQ(VEG(Set_rec_response_Int)(&tenths, 0), 0);
    EG_Response_Int out {};
    ASSERT_EQ(VEG(Get_IntFR_array)(60, &out, 0), 0);
    // The integer form is cut towards zero and not rounded: 12.37 would become 123 and -12.37
    // would become -123.
    EXPECT_EQ(out.element[64], static_cast<int16_t>(std::trunc(right.element[64] * 10.0)));

    ASSERT_EQ(VEG(Set_rec_Saturation)(0), 0);
    ASSERT_EQ(VEG(Get_IntFR_array)(60, &out, 0), 0);
    // -9990 is -999.0 in tenths and marks a point without a value.
    EXPECT_EQ(out.element[64], -9990) << "no output is no value";
    ASSERT_EQ(VEG(Get_IntFR_array)(60, &out, 1), 0);
    EXPECT_NE(out.element[64], -9990) << "the other ear keeps its saturation";
}

TEST_F(VarnellEGExportsTest, SetToTestAndAutoFitStayInTheLibrary)
{
    openSimulation();
    EG_Config config = storedConfig();
    // A value set beforehand shows that SetToTest leaves VC_Mode alone while it changes other
    // configuration fields.
    config.VC_Mode = 2;
    ASSERT_EQ(VEG(Set_config)(1, &config), 0);
    ASSERT_EQ(VEG(SetToTest)(0, 0), 0);
    const EG_Params params = storedParams();
    // The test values must reach all ten programs and not just the active one.
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(params.preamp_gain0[p], 4);
        EXPECT_EQ(params.BEQ7_gain[p], 15);
        EXPECT_EQ(params.FBC_Enable[p], 1);
    }
    config = storedConfig();
    EXPECT_EQ(config.VC_Mode, 2);
    EXPECT_EQ(config.number_of_programs, 3);
    EXPECT_EQ(config.CoilPGM, 4);

    // Gains of 20 dB at 50 dB and 0 dB at 80 dB give outputs of 70 and 80 dB. An input rise of 30
    // dB over an output rise of 10 dB is a ratio of 3 to 1, which selects step 6 for CR1.
    EG_Target target {};
    for (float &g : target.sng50)
        g = 20;
    for (float &g : target.sng80)
        g = 0;
    target.SpeechTK = 60;
    // Program 4 is made active first, so that the 0 read back afterwards must come from AutoFit.
    ASSERT_EQ(VEG(SetProgram)(4), 0);
    EXPECT_EQ(VEG(AutoFit)(1, 1, &target), 0);
    int16_t program = -1;
    VEG(Get_active_program)(&program);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(storedParams().Low_Cut[0], 2);
    EXPECT_EQ(storedParams().threshold[0], 3);
    EXPECT_EQ(storedParams().CR1[0], 6) << "30 dB in over 10 dB out";
    EXPECT_EQ(target.sng50[9], 20.0f) << "the caller's target is not changed";
}

TEST_F(VarnellEGExportsTest, CallbackSettersHandTheCallbackOn)
{
    // The setter returns the callback it was just given, not the one before: returning the
    // previous one would give the function's address on the second call. That call also leaves the
    // library without a pointer into this test.
    EXPECT_EQ(VEG(SetSystemErrorCallback)(noSystemError), &noSystemError);
    EXPECT_EQ(VEG(SetSystemErrorCallback)(nullptr), nullptr);
}

} // namespace
