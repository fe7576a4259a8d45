/*
 * Checks the driver through the functions that its shared library exports, each called by name
 * through VELION6. The fixture installs a manual clock and closes the driver after each test;
 * open() picks an interface type, initialises the driver and selects channel 0. The tests then
 * judge return codes, the records that the library fills and the time slept on the clock.
 * Parameters, passcode, flags and the active program stay in the library between calls, so the
 * order of the calls inside a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "drivers/velion6/velion6fields.h"
#include "platform/clock.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "velion6library.h"

namespace
{

// Compared as a whole set with the symbols that the library defines, so a missing export and an
// extra one both fail. The order of the entries does not matter. A new export has to be entered
// here too.
const std::set<std::string> exportNames = {
    "InitializeDriver",
    "Close",
    "Set_interface_type",
    "Get_interface_type",
    "Get_last_interface_error",
    "Set_extension",
    "Set_RL_channel",
    "Get_RL_channel",
    "Set_platform_id",
    "Connected",
    "Detect",
    "Read",
    "Load",
    "Lock",
    "ReadParams",
    "ReadConfig",
    "ReadMDA",
    "LoadParams",
    "LoadParamUpdates",
    "LoadConfig",
    "LoadMDA",
    "LockParams",
    "LockConfig",
    "LockMDA",
    "Audio_on",
    "Set_active_program",
    "SetProgram",
    "Get_active_program",
    "Set_Active_VC_Position",
    "Mute",
    "TestTone",
    "GetEEPROMData",
    "SetValidationMode",
    "PlayValidationTone",
    "Get_config",
    "Set_config",
    "Get_Auto_Save_Flag",
    "Set_Auto_Save_Flag",
    "Get_HighLow_HighReference",
    "Set_HighLow_HighReference",
    "Get_paramsClassic",
    "Get_paramsHighLowGain",
    "Set_paramsClassic",
    "Set_paramsHighLowGain",
    "Get_MDA",
    "Set_MDA",
    "Set_PassCode",
    "AutoFit",
    "SetToTest",
    "Get_Autofit_Matrix_gain_ceiling",
    "Set_Autofit_Matrix_gain_ceiling",
    "Set_mic_response",
    "Set_rec_response",
    "SetRec_Saturation",
    "Get_FR_array",
    "haveAnyParamErrors",
    "GetNextParamError",
    "getParameterNames",
    "SetSystemErrorCallback",
    "SetBatteryStatusCallback",
    "SetPowerOffCallback",
    "SetChannelErrorCallback",
};

int powerOffs = 0;
// Gives the callback test a function whose address it can recognise when the setter returns it.
void countPowerOff(int32_t)
{
    ++powerOffs;
}

class Velion6ExportsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no export is called through a
    // library that did not open. The clock goes in before the body, so that the waits of simulated
    // reads are counted on it.
    void SetUp() override
    {
        ASSERT_TRUE(velion6Library().isOpen()) << velion6Library().errorText();
        platform::setClock(&clock);
    }
    // Close comes first, while the clock is still installed. The clock is a member of the fixture
    // and dies with it, so the pointer to it has to be withdrawn here.
    void TearDown() override
    {
        VELION6(Close)();
        platform::setClock(nullptr);
    }

    // The interface type has to be chosen before InitializeDriver, which opens the link for that
    // type. Channel 0 is selected last, so that a test which changed ears does not decide where
    // the next one starts.
    void open(int16_t type)
    {
        ASSERT_EQ(VELION6(Set_interface_type)(type), 0);
        ASSERT_EQ(VELION6(InitializeDriver)(), 0);
        ASSERT_EQ(VELION6(Set_RL_channel)(0), 0);
    }

    platform::ManualClock clock;
};

TEST_F(Velion6ExportsTest, ExportsExactlyTheDriverFace)
{
    EXPECT_EQ(driverfacetesting::definedDynamicSymbols(VELION6_LIBRARY), exportNames);
    // Asks the loader as well as the symbol table: a name outside the set must not resolve.
    EXPECT_EQ(velion6Library().resolve("AutoFit2"), nullptr);
}

// Another caller may ask for a response before InitializeDriver: each ear has
// its default transducers and the saturation 883883 from the library's load.
TEST_F(Velion6ExportsTest, AResponseIsModelledFromTheLoadOn)
{
    Velion6_Response loaded {};
    ASSERT_EQ(VELION6(Get_FR_array)(50, &loaded), 0);
    for (int k = 0; k < 65; ++k)
        ASSERT_TRUE(std::isfinite(loaded.element[k])) << "point " << k << ": " << loaded.element[k];
    // Sets explicitly the value that the load should have left. The second response then has to
    // equal the first bit for bit, which memcmp checks; a tolerance could hide a slightly
    // different start value.
    ASSERT_EQ(VELION6(SetRec_Saturation)(883883.0f), 0);
    Velion6_Response saturated {};
    ASSERT_EQ(VELION6(Get_FR_array)(50, &saturated), 0);
    EXPECT_EQ(std::memcmp(&loaded, &saturated, sizeof loaded), 0)
        << "the saturation from the load is 883883";
}

// Walks through a whole simulated session in the order a caller would use: connect, detect, read,
// load, lock, then sound. Type 2 needs no instrument, so each step must return 0.
TEST_F(Velion6ExportsTest, SimulationLifeCycle)
{
    open(2);
    EXPECT_EQ(VELION6(Connected)(), 0);
    Generic_Detect_data detect {};
    // A marker value: if Detect filled the record, 77 would be gone.
    detect.MANF_ID = 77;
    EXPECT_EQ(VELION6(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the caller's record is not written";
    EXPECT_EQ(VELION6(Read)(-1), 0);
    EXPECT_EQ(clock.sleptMs(), 200u)
        << "the simulated parameter and MDA reads wait, the configuration's does not";
    EXPECT_EQ(VELION6(Load)(-1), 0) << "the simulated MDA read counts as a read";
    EXPECT_EQ(VELION6(Load)(-2), 0);
    EXPECT_EQ(VELION6(Lock)(-1), 0);
    EXPECT_EQ(VELION6(Audio_on)(3), 0);
    EXPECT_EQ(VELION6(TestTone)(2), 0);
    EXPECT_EQ(VELION6(SetValidationMode)(1), 0);
    EXPECT_EQ(VELION6(Mute)(), 0);
    // Starts at -1 so that a getter which writes nothing is noticed. The 3 comes from Audio_on(3),
    // and the tone, validation and mute calls after it must leave it alone.
    int16_t program = -1;
    VELION6(Get_active_program)(&program);
    EXPECT_EQ(program, 3);
}

// An interface type can be accepted and initialised and still refuse every exchange tried here.
// The refusals differ: Read and Connected return 1, the validation tone 2.
TEST_F(Velion6ExportsTest, TypeSixOpensButCannotExchange)
{
    open(6);
    EXPECT_EQ(VELION6(Get_last_interface_error)(), 0);
    EXPECT_EQ(VELION6(Read)(-1), 1);
    EXPECT_EQ(VELION6(Connected)(), 1);
    // The arguments are within the limits that ArgumentChecks probes, so the 2 is not the 3 of a
    // bad argument.
    EXPECT_EQ(VELION6(PlayValidationTone)(1, 1, 1), 2);
    EXPECT_EQ(VELION6(Close)(), 0);
}

// Probes values next to the limits. In this table 3 means a refused argument or passcode, 7 a
// record version that is not supported, and 0 an accepted call.
TEST_F(Velion6ExportsTest, ArgumentChecks)
{
    open(2);
    struct Case {
        const char *what;
        int16_t result;
        int16_t expected;
    };
    Velion6_ParamsClassic classic {};
    Velion6_MDA mda {};
    char name[8] = {};
    // The calls run while the table is being built, from top to bottom, because a braced list is
    // evaluated in order. Entries may therefore depend on earlier ones: reference 90 is set after
    // 69 and 91 were refused, and index 61 fills name after 62 was refused.
    const Case cases[] = {
        { "Read -2", VELION6(Read)(-2), 3 },
        { "Read 4", VELION6(Read)(4), 3 },
        { "Lock -2", VELION6(Lock)(-2), 3 },
        { "Load 4", VELION6(Load)(4), 3 },
        { "platform 21", VELION6(Set_platform_id)(21), 3 },
        { "platform 20", VELION6(Set_platform_id)(20), 0 },
        { "TestTone 0", VELION6(TestTone)(0), 3 },
        { "TestTone 5", VELION6(TestTone)(5), 3 },
        { "validation mode 2", VELION6(SetValidationMode)(2), 3 },
        { "tone frequency 8", VELION6(PlayValidationTone)(8, 0, 0), 3 },
        { "tone level 11", VELION6(PlayValidationTone)(0, 11, 0), 3 },
        { "tone duration -1", VELION6(PlayValidationTone)(0, 0, -1), 3 },
        { "SetProgram 5", VELION6(SetProgram)(5), 3 },
        { "Set_active_program 5", VELION6(Set_active_program)(5), 3 },
        { "Audio_on 5", VELION6(Audio_on)(5), 3 },
        { "auto save 2", VELION6(Set_Auto_Save_Flag)(2), 3 },
        { "reference 69", VELION6(Set_HighLow_HighReference)(69), 3 },
        { "reference 91", VELION6(Set_HighLow_HighReference)(91), 3 },
        { "reference 90", VELION6(Set_HighLow_HighReference)(90), 0 },
        { "classic version 2", VELION6(Get_paramsClassic)(2, &classic), 7 },
        { "MDA wrong passcode", VELION6(Get_MDA)(1, 1, &mda), 3 },
        { "MDA version 0", VELION6(Get_MDA)(0, 0, &mda), 7 },
        { "passcode wrong current", VELION6(Set_PassCode)(1, 2), 3 },
        { "saturation 0", VELION6(SetRec_Saturation)(0.0f), 3 },
        { "names 62", VELION6(getParameterNames)(62, name), 3 },
        { "names 61", VELION6(getParameterNames)(61, name), 0 },
        { "type 4", VELION6(Set_interface_type)(4), 3 },
    };
    // Checking after all the calls reports every wrong row in one run, each with its label.
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
    // Six characters and the terminator fit the eight bytes of name.
    EXPECT_STREQ(name, "hellow");
    int16_t reference = 0;
    VELION6(Get_HighLow_HighReference)(&reference);
    EXPECT_EQ(reference, 90);
}

// The highest position follows from the configuration: with digital mode 1 and VC_DigitalNumSteps
// 3, position 20 is the last one accepted. Position 5 would be within that range, so its refusal
// in mode 0 is due to the mode alone.
TEST_F(Velion6ExportsTest, VolumeControlPositionRange)
{
    open(2);
    Velion6_Config config {};
    config.VC_Mode = 1;
    config.VC_DigitalNumSteps = 3;
    ASSERT_EQ(VELION6(Set_config)(1, &config), 0);
    EXPECT_EQ(VELION6(Set_Active_VC_Position)(20), 0);
    EXPECT_EQ(VELION6(Set_Active_VC_Position)(21), 3);
    config.VC_Mode = 0;
    ASSERT_EQ(VELION6(Set_config)(1, &config), 0);
    EXPECT_EQ(VELION6(Set_Active_VC_Position)(5), 3) << "no digital volume control";
}

// SetToTest changes the stored parameters, but the Classic view keeps the 9 written before, since
// no read follows to rebuild it. The configuration has no such delay and shows its test values at
// once.
TEST_F(Velion6ExportsTest, TestSettingLeavesTheViews)
{
    open(2);
    Velion6_ParamsClassic classic {};
    classic.C1_TK[0] = 9;
    ASSERT_EQ(VELION6(Set_paramsClassic)(1, &classic), 0);
    ASSERT_EQ(VELION6(SetToTest)(0, 0), 0);
    Velion6_ParamsClassic view {};
    ASSERT_EQ(VELION6(Get_paramsClassic)(1, &view), 0);
    EXPECT_EQ(view.C1_TK[0], 9);
    Velion6_Config config {};
    ASSERT_EQ(VELION6(Get_config)(1, &config), 0);
    // The five fields set here are the ones that are not zero in the test configuration. Comparing
    // the whole record also catches a field that should have become zero and did not.
    Velion6_Config expected {};
    expected.Low_Battery_Warning = 1;
    expected.Power_On_Level = 3;
    expected.Tone_Frequency = 1;
    expected.Tone_Level = 1;
    expected.VC_DigitalStepSize = 4;
    EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);
}

// The test setting of every program field in all five programs, over a record
// in which every field held another value, seen in the Classic view that the
// next read brings up to date: bands 20, expansion off, output limits and knees
// 1, linear ratios, matrix 12 and the common fields.
TEST_F(Velion6ExportsTest, TheTestSettingOfEveryProgramFieldReachesTheNextRead)
{
    using namespace velion6;
    using C = Velion6_ParamsClassic;
    // One row of the Classic record, reached through a pointer to member, with its value in every
    // program before and after SetToTest. The two values must differ, or the check would pass even
    // if SetToTest left the row alone.
    struct Setting {
        const char *name;
        ShortRow<C> row;
        int16_t before;
        int16_t value;
    };
    // Twelve band rows, four rows for each of six channels and seventeen common rows make 53
    // settings, each checked in five programs.
    std::vector<Setting> settings;
    for (int k = 0; k < bandRowCount; ++k)
        settings.push_back({ "band", bandRows<C>[k], 10, 20 });
    for (int k = 0; k < channelRowCount; ++k) {
        settings.push_back({ "ExpTK", expTkRows<C>[k], 2, 0 });
        settings.push_back({ "MPO", mpoRows<C>[k], 5, 1 });
        settings.push_back({ "Ratio code", classicRatioRows[k], 3, 0 });
        settings.push_back({ "TK", tkRows<C>[k], 5, 1 });
    }
    const Setting common[] = {
        { "Exp_Attack", &C::Exp_Attack, 3, 1 },
        { "Exp_Ratio", &C::Exp_Ratio, 2, 0 },
        { "Exp_Release", &C::Exp_Release, 3, 1 },
        { "FBC_Enable", &C::FBC_Enable, 1, 0 },
        { "input_mux", &C::input_mux, 3, 0 },
        { "matrix_gain", &C::matrix_gain, 30, 12 },
        { "MPO_Attack", &C::MPO_Attack, 1, 2 },
        { "MPO_Release", &C::MPO_Release, 1, 2 },
        { "Noise_Reduction", &C::Noise_Reduction, 2, 0 },
        { "preamp_gain0", &C::preamp_gain0, 2, 4 },
        { "preamp_gain1", &C::preamp_gain1, 2, 4 },
        { "TimeConstants1", &C::TimeConstants1, 3, 7 },
        { "TimeConstants2", &C::TimeConstants2, 3, 7 },
        { "TimeConstants3", &C::TimeConstants3, 3, 7 },
        { "TimeConstants4", &C::TimeConstants4, 3, 7 },
        { "TimeConstants5", &C::TimeConstants5, 3, 7 },
        { "TimeConstants6", &C::TimeConstants6, 3, 7 },
    };
    settings.insert(settings.end(), std::begin(common), std::end(common));
    open(2);
    C before {};
    for (const Setting &setting : settings)
        std::fill(std::begin(before.*setting.row), std::end(before.*setting.row), setting.before);
    ASSERT_EQ(VELION6(Set_paramsClassic)(1, &before), 0);
    ASSERT_EQ(VELION6(SetToTest)(0, 0), 0);
    // Without this read the view would still hold the values from before, as
    // TestSettingLeavesTheViews shows.
    ASSERT_EQ(VELION6(ReadParams)(), 0);
    C view {};
    ASSERT_EQ(VELION6(Get_paramsClassic)(1, &view), 0);
    // Counts by index because several rows share a name such as "band"; the row number in the
    // message tells them apart.
    for (size_t k = 0; k < settings.size(); ++k) {
        for (int p = 0; p < programCount; ++p)
            EXPECT_EQ((view.*settings[k].row)[p], settings[k].value)
                << settings[k].name << " (row " << k << ") in program " << p;
    }
}

// Channel 0 gets passcode -2 and the auto save flag; channel 1 must still answer to passcode 0 and
// report flag 0. A value shared by both ears would fail one of these checks.
TEST_F(Velion6ExportsTest, EachEarKeepsItsOwnPasscodeAndFlags)
{
    open(2);
    ASSERT_EQ(VELION6(Set_PassCode)(0, -2), 0);
    ASSERT_EQ(VELION6(Set_Auto_Save_Flag)(1), 0);
    ASSERT_EQ(VELION6(Set_RL_channel)(1), 0);
    Velion6_MDA mda {};
    EXPECT_EQ(VELION6(Get_MDA)(-2, 1, &mda), 3);
    EXPECT_EQ(VELION6(Get_MDA)(0, 1, &mda), 0);
    int16_t flag = -1;
    VELION6(Get_Auto_Save_Flag)(&flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(VELION6(Set_RL_channel)(0), 0);
    // The first argument is the current passcode, so success proves that channel 0 kept -2. The
    // call also sets the passcode back to 0.
    EXPECT_EQ(VELION6(Set_PassCode)(-2, 0), 0);
}

// Takes one path through checking, modelling and fitting, to show that the exports reach those
// parts and hand back their results. The fit's own rules are tested in the Velion6FitTest cases.
TEST_F(Velion6ExportsTest, ChecksFitsAndResponsesThroughTheFace)
{
    open(2);
    Velion6_Config config {};
    // 9 is above the limit of 7. Set_config then does three things: it returns a nonzero code,
    // writes 7 into the caller's record and notes an error for GetNextParamError.
    config.Dir_Spacing = 9;
    EXPECT_EQ(VELION6(Set_config)(1, &config), 91);
    EXPECT_EQ(config.Dir_Spacing, 7) << "corrected in the caller's record";
    EXPECT_EQ(VELION6(haveAnyParamErrors)(), 1);
    char name[21];
    char description[101];
    EXPECT_EQ(VELION6(GetNextParamError)(name, description), 0);
    EXPECT_STREQ(name, "Dir_Spacing");
    EXPECT_STREQ(description, "set too high");
    // Each call takes one error off the list. An empty name marks the end, while the return code
    // stays 0, so a caller has to look at the name.
    EXPECT_EQ(VELION6(GetNextParamError)(name, description), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(VELION6(haveAnyParamErrors)(), 0);

    // Replaces the corrected record by a zeroed one, which passes the check, so the rest runs
    // without a volume control.
    config = Velion6_Config {};
    ASSERT_EQ(VELION6(Set_config)(1, &config), 0);
    ASSERT_EQ(VELION6(ReadParams)(), 0) << "simulation still builds the views";
    Velion6_ParamsClassic classic {};
    ASSERT_EQ(VELION6(Get_paramsClassic)(1, &classic), 0);
    EXPECT_EQ(classic.BEQ1_gain[0], 18);
    EXPECT_EQ(classic.matrix_gain[4], 15);

    Velion6_Response response {};
    EXPECT_EQ(VELION6(Get_FR_array)(50, nullptr), 3);
    ASSERT_EQ(VELION6(Get_FR_array)(50, &response), 0);
    EXPECT_NEAR(response.element[40], 101.9f, 0.05f);

    // Output at 50 dB is 50 + g and at 80 dB 80 + g - 10, so 30 dB of input give 20 dB of output:
    // a ratio of 30 / 20 = 1.5 in every channel.
    Velion6_Target target {};
    const float gains[11] = { 20, 20, 22, 25, 28, 30, 32, 30, 28, 25, 20 };
    for (int j = 0; j < 11; ++j) {
        target.sng50[j] = gains[j];
        target.sng80[j] = gains[j] - 10.0f;
    }
    target.MPO = 110;
    EXPECT_EQ(VELION6(AutoFit)(1, 0, &target), 0);
    ASSERT_EQ(VELION6(Get_paramsClassic)(1, &classic), 0);
    const int16_t expectedBands[12] = { 12, 13, 16, 17, 18, 17, 17, 16, 15, 15, 14, 12 };
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ((classic.*velion6::bandRows<Velion6_ParamsClassic>[b])[0], expectedBands[b])
            << "BEQ" << b + 1;
    EXPECT_EQ(classic.matrix_gain[0], 34);
    EXPECT_EQ(classic.C1_Ratio[0], 7) << "1.54, the Classic ratio nearest 1.5";
    EXPECT_EQ(VELION6(AutoFit)(1, 0, nullptr), 3);
}

TEST_F(Velion6ExportsTest, CallbackSettersHandTheCallbackToTheLink)
{
    EXPECT_EQ(VELION6(SetPowerOffCallback)(countPowerOff), &countPowerOff);
    // The setter returns the callback just given, not the one it replaces, which would be
    // countPowerOff here. Passing null also leaves the library without a pointer into this test.
    EXPECT_EQ(VELION6(SetPowerOffCallback)(nullptr), nullptr);
    EXPECT_EQ(VELION6(SetSystemErrorCallback)(nullptr), nullptr);
    EXPECT_EQ(VELION6(SetBatteryStatusCallback)(nullptr), nullptr);
    EXPECT_EQ(VELION6(SetChannelErrorCallback)(nullptr), nullptr);
}

} // namespace
