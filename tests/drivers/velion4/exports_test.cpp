/*
 * Checks the exported functions of the Velion4 library through the VELION4 macro, mostly on
 * interface type 2, the simulation, so that no instrument is needed. A test opens the simulation,
 * puts settings in with the Set functions and reads them back with the Get functions, comparing
 * result codes as well as records. The library stays loaded between tests, so what it holds, such
 * as the active program, can outlive one of them. Each test has its own manual clock, which counts
 * the waits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/clock.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "velion4library.h"

namespace
{

// Compared for equality, so an extra export fails the test as much as a missing one: a function
// added to the library needs its name here. Being a set, it leaves the order free.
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
    "Get_params",
    "Set_params",
    "Get_config",
    "Set_config",
    "Get_MDA",
    "Set_MDA",
    "Set_PassCode",
    "Audio_on",
    "Set_active_program",
    "SetProgram",
    "Get_active_program",
    "Set_Active_VC_Position",
    "Mute",
    "TestTone",
    "GetEEPROMData",
    "SetToTest",
    "Get_Autofit_Matrix_gain_ceiling",
    "Set_Autofit_Matrix_gain_ceiling",
    "AutoFit",
    "Set_mic_response",
    "Set_rec_response",
    "SetRec_Saturation",
    "Get_FR_array",
    "haveAnyParamErrors",
    "GetNextParamError",
};

class Velion4ExportsTest : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body, so no body runs against a library that did not
    // open.
    void SetUp() override
    {
        ASSERT_TRUE(velion4Library().isOpen()) << velion4Library().errorText();
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        // Closing comes while the manual clock is still installed; the pointer is then taken back
        // because the clock is a member and ends with the fixture.
        VELION4(Close)();
        platform::setClock(nullptr);
    }

    // The type goes first, since Set_interface_type can close an open library. Channel 0 is the
    // left ear, on which a test then works until it selects the other.
    void openSimulation()
    {
        ASSERT_EQ(VELION4(Set_interface_type)(2), 0);
        ASSERT_EQ(VELION4(InitializeDriver)(), 0);
        ASSERT_EQ(VELION4(Set_RL_channel)(0), 0);
    }

    // Each call stores a whole record: fields not passed go in as 0 and replace what an earlier
    // call set. The library puts its own active program into the record, so Active_PGM need not be
    // given.
    void setConfig(int16_t atc, int16_t programs, int16_t vcMode, int16_t vcSteps)
    {
        Velion4_Config config {};
        config.ATC = atc;
        config.number_of_programs = programs;
        config.VC_Mode = vcMode;
        config.VC_DigitalNumSteps = vcSteps;
        ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    }

    platform::ManualClock clock;
};

TEST_F(Velion4ExportsTest, ExportsExactlyTheDriverFace)
{
    EXPECT_EQ(driverfacetesting::definedDynamicSymbols(VELION4_LIBRARY), exportNames);
    for (const std::string &name : exportNames)
        EXPECT_NE(velion4Library().resolve(name.c_str()), nullptr) << name;
}

// Another caller may ask for a response before InitializeDriver: each ear has
// its default transducers and the saturation 883883 from the library's load.
TEST_F(Velion4ExportsTest, AResponseIsModelledFromTheLoadOn)
{
    Velion4_Response loaded {};
    ASSERT_EQ(VELION4(Get_FR_array)(50, &loaded), 0);
    // Checked before the comparison below, as memcmp would also accept two arrays that hold the
    // same NaN bits.
    for (int k = 0; k < 65; ++k)
        ASSERT_TRUE(std::isfinite(loaded.element[k])) << "point " << k << ": " << loaded.element[k];
    // If the load had left another saturation, the second response could differ from the first.
    // 883883 is also the one value that this file gets accepted, so no earlier test here has moved
    // it.
    ASSERT_EQ(VELION4(SetRec_Saturation)(883883.0f), 0);
    Velion4_Response saturated {};
    ASSERT_EQ(VELION4(Get_FR_array)(50, &saturated), 0);
    EXPECT_EQ(std::memcmp(&loaded, &saturated, sizeof loaded), 0)
        << "the saturation from the load is 883883";
}

TEST_F(Velion4ExportsTest, SimulationLifeCycle)
{
    openSimulation();
    EXPECT_EQ(VELION4(Connected)(), 0);
    Generic_Detect_data detect {};
    // A value other than 0, so that a Detect that filled the record with zeros would be noticed.
    detect.MANF_ID = 77;
    EXPECT_EQ(VELION4(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the caller's record is not written";
    EXPECT_EQ(VELION4(Read)(-1), 0);
    EXPECT_EQ(VELION4(Load)(0), 0);
    EXPECT_EQ(VELION4(Load)(-2), 0);
    EXPECT_EQ(VELION4(Lock)(-1), 0);
    // The clock is new for this test, so the total covers each call made so far; a waiting call
    // added above changes it.
    EXPECT_EQ(clock.sleptMs(), 400u)
        << "100 ms after each load and burn; a simulated read reads nothing";
    EXPECT_EQ(VELION4(Load)(1), 5) << "simulation never reads the MDA";
    EXPECT_EQ(VELION4(Mute)(), 0);
    EXPECT_EQ(VELION4(TestTone)(3), 0);
    EXPECT_EQ(VELION4(GetEEPROMData)(), 0);
    EXPECT_EQ(VELION4(Audio_on)(0), 0);
    EXPECT_EQ(VELION4(Get_last_interface_error)(), 0);
}

// The calls sit in the initialisers of the table, which C++ evaluates from top to bottom, so all
// have run before the loop compares. A row that changes state, such as one that sets a new
// passcode, would affect the rows below it.
TEST_F(Velion4ExportsTest, ArgumentChecks)
{
    openSimulation();
    struct Case {
        const char *what;
        int16_t result;
        int16_t expected;
    };
    // Valid records, so that the version number is the one reason left for the result 7.
    Velion4_Params params {};
    Velion4_MDA mda {};
    // The two lengths fix the limit between them: 259 characters pass and 260 are refused. The
    // ceiling rows do the same with 47 and 48.
    const std::string longPath(260, 'a');
    const std::string longestPath(259, 'a');
    const Case cases[] = {
        { "Read -2", VELION4(Read)(-2), 3 },
        { "Read 2", VELION4(Read)(2), 3 },
        { "Load -3", VELION4(Load)(-3), 3 },
        { "Load 2", VELION4(Load)(2), 3 },
        { "Lock -2", VELION4(Lock)(-2), 3 },
        { "Set_platform_id 8", VELION4(Set_platform_id)(8), 3 },
        { "Set_platform_id 21", VELION4(Set_platform_id)(21), 0 },
        { "Get_params version 2", VELION4(Get_params)(2, &params), 7 },
        { "Set_params version 0", VELION4(Set_params)(0, &params), 7 },
        { "Get_MDA version 2", VELION4(Get_MDA)(0, 2, &mda), 7 },
        { "Get_MDA wrong passcode", VELION4(Get_MDA)(5, 1, &mda), 49 },
        { "Set_PassCode 65536", VELION4(Set_PassCode)(0, 65536), 3 },
        { "Set_PassCode wrong current", VELION4(Set_PassCode)(9, 1), 49 },
        { "ceiling 48", VELION4(Set_Autofit_Matrix_gain_ceiling)(48), 3 },
        { "ceiling 47", VELION4(Set_Autofit_Matrix_gain_ceiling)(47), 0 },
        { "saturation -1", VELION4(SetRec_Saturation)(-1.0f), 3 },
        { "saturation 0", VELION4(SetRec_Saturation)(0.0f), 3 },
        { "saturation 883883", VELION4(SetRec_Saturation)(883883.0f), 0 },
        { "channel 2", VELION4(Set_RL_channel)(2), 3 },
        { "extension of 260", VELION4(Set_extension)(longPath.c_str()), 3 },
        { "extension of 259", VELION4(Set_extension)(longestPath.c_str()), 0 },
        { "no extension", VELION4(Set_extension)(nullptr), 3 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

// A refused type leaves the held type at 2 but still closes the library, which the Read at the end
// shows with its 4.
TEST_F(Velion4ExportsTest, RefusedInterfaceTypesKeepTheHeldType)
{
    openSimulation();
    for (int16_t type : { 4, 6, -1, 101 }) {
        EXPECT_EQ(VELION4(Set_interface_type)(type), 3) << type;
        // Neither 2 nor a type tried here, so an untouched variable cannot pass.
        int16_t held = -5;
        VELION4(Get_interface_type)(&held);
        EXPECT_EQ(held, 2);
    }
    EXPECT_EQ(VELION4(Read)(0), 4) << "the library was closed before the type was refused";
}

// With number_of_programs 1 the rule admits programs 0 and 1, so the field acts as the highest
// index rather than a count, and ATC 1 adds program 4. With ATC 0 program 4 is refused, though it
// stays active if it was chosen before.
TEST_F(Velion4ExportsTest, ProgramSelectionFollowsTheConfiguration)
{
    openSimulation();
    setConfig(1, 1, 0, 0);
    // Program 4 comes last because the last accepted program is the one read back below; the
    // refused ones leave it alone.
    for (int16_t p : { 0, 1, 4 })
        EXPECT_EQ(VELION4(SetProgram)(p), 0) << p;
    for (int16_t p : { 2, 3, 5, -1 })
        EXPECT_EQ(VELION4(SetProgram)(p), 3) << p;
    int16_t active = -1;
    VELION4(Get_active_program)(&active);
    EXPECT_EQ(active, 4);

    setConfig(0, 1, 0, 0);
    EXPECT_EQ(VELION4(SetProgram)(4), 3);
    // The 0 does not mean that the program was taken: the read below still gives 4.
    EXPECT_EQ(VELION4(Set_active_program)(3), 0) << "simulation gives 0 whatever the rule says";
    VELION4(Get_active_program)(&active);
    EXPECT_EQ(active, 4);
}

TEST_F(Velion4ExportsTest, SetConfigTakesTheActiveProgramAndClearsTest)
{
    openSimulation();
    setConfig(1, 3, 0, 0);
    // Program 2 is within number_of_programs 3 and differs from the Active_PGM 0 given below, so
    // the 2 that comes back must be the library's own.
    ASSERT_EQ(VELION4(SetProgram)(2), 0);
    Velion4_Config config {};
    config.number_of_programs = 3;
    config.test = 1234;
    config.Active_PGM = 0;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    EXPECT_EQ(config.Active_PGM, 2) << "the caller's record is changed in place";
    Velion4_Config stored {};
    ASSERT_EQ(VELION4(Get_config)(1, &stored), 0);
    EXPECT_EQ(stored.test, 0);
    EXPECT_EQ(stored.Active_PGM, 2);
    EXPECT_EQ(stored.number_of_programs, 3);
}

// Position 20 is the last one accepted, and the refused 21 and -1 leave it stored. VC_Mode counts
// as well: with mode 0, position 5 gives 48 although it is in range.
TEST_F(Velion4ExportsTest, VolumeControlPositionRange)
{
    openSimulation();
    setConfig(0, 0, 1, 3);
    EXPECT_EQ(VELION4(Set_Active_VC_Position)(20), 0);
    EXPECT_EQ(VELION4(Set_Active_VC_Position)(21), 3);
    EXPECT_EQ(VELION4(Set_Active_VC_Position)(-1), 3);
    Velion4_Config config {};
    VELION4(Get_config)(1, &config);
    EXPECT_EQ(config.VC_Pos, 20);
    setConfig(0, 0, 0, 3);
    EXPECT_EQ(VELION4(Set_Active_VC_Position)(5), 48);
}

// The values stored first tell apart what SetToTest keeps and what it overwrites: T1_POS 3 and
// VC_Pos 9 survive, while MAP_TK 2 and threshold 6 go to 0.
TEST_F(Velion4ExportsTest, TestSettingOfBothRecords)
{
    openSimulation();
    Velion4_Config config {};
    config.T1_POS = 3;
    config.VC_Pos = 9;
    config.MAP_TK = 2;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    Velion4_Params params {};
    params.threshold[4] = 6;
    ASSERT_EQ(VELION4(Set_params)(1, &params), 0);

    // Asked for instead of assumed to be 0, as an earlier test may have left another program
    // active.
    int16_t active = -1;
    ASSERT_EQ(VELION4(Get_active_program)(&active), 0);
    ASSERT_EQ(VELION4(SetToTest)(0, 0), 0);
    ASSERT_EQ(VELION4(Get_params)(1, &params), 0);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(params.BEQ1_gain[p], 15);
        EXPECT_EQ(params.BEQ12_gain[p], 15);
        EXPECT_EQ(params.C1_ratio[p], 0);
        EXPECT_EQ(params.threshold[p], 0);
        EXPECT_EQ(params.matrix_gain[p], 12);
        EXPECT_EQ(params.preamp_gain0[p], 4);
        EXPECT_EQ(params.preamp_gain1[p], 4);
    }
    ASSERT_EQ(VELION4(Get_config)(1, &config), 0);
    // Names the fields that are not 0 after SetToTest; since whole records are compared, a field
    // left out here is checked to be 0.
    Velion4_Config expected {};
    expected.Low_Batt_Warning = 1;
    expected.Power_On_Level = 3;
    expected.Tone_Frequency = 1;
    expected.Tone_Level = 1;
    expected.Time_Constants = 7;
    expected.VC_AnalogRange = 4;
    expected.VC_DigitalStepSize = 3;
    expected.T1_POS = 3;
    expected.VC_Pos = 9;
    expected.Active_PGM = active;
    EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);
}

// Settings go to the ear last selected, so the test changes the left ear, looks at the right one
// and comes back.
TEST_F(Velion4ExportsTest, EachEarKeepsItsOwnRecordsAndPasscode)
{
    openSimulation();
    ASSERT_EQ(VELION4(Set_PassCode)(0, 4321), 0);
    Velion4_Params params {};
    params.MPO_level[1] = 6;
    ASSERT_EQ(VELION4(Set_params)(1, &params), 0);
    ASSERT_EQ(VELION4(Set_Autofit_Matrix_gain_ceiling)(30), 0);

    ASSERT_EQ(VELION4(Set_RL_channel)(1), 0);
    Velion4_MDA mda {};
    EXPECT_EQ(VELION4(Get_MDA)(4321, 1, &mda), 49)
        << "the left instrument's passcode does not open the right one";
    EXPECT_EQ(VELION4(Get_MDA)(0, 1, &mda), 0);
    ASSERT_EQ(VELION4(Get_params)(1, &params), 0);
    EXPECT_EQ(params.MPO_level[1], 1) << "the initialised setting";
    int16_t ceiling = -1;
    VELION4(Get_Autofit_Matrix_gain_ceiling)(&ceiling);
    EXPECT_EQ(ceiling, 0);

    ASSERT_EQ(VELION4(Set_RL_channel)(0), 0);
    // Get_MDA hands the record out with PassCode 0, and Set_MDA wants the ear's current passcode
    // in it, so it is filled in by hand.
    mda.PassCode = 4321;
    mda.ManufacturerID = 12;
    mda.AlgVer_Major = 9;
    ASSERT_EQ(VELION4(Set_MDA)(1, &mda), 0);
    Velion4_MDA stored {};
    ASSERT_EQ(VELION4(Get_MDA)(4321, 1, &stored), 0);
    EXPECT_EQ(stored.ManufacturerID, 12);
    EXPECT_EQ(stored.AlgVer_Major, 0) << "the instrument's version is kept";
    // Succeeds only if 4321 is still the passcode after Set_MDA, and puts the ear back to 0.
    EXPECT_EQ(VELION4(Set_PassCode)(4321, 0), 0);
}

TEST_F(Velion4ExportsTest, EmptyParameterErrorQueue)
{
    openSimulation();
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 0);
    // Room for 20 and 100 characters with their terminators. The starting texts show that the call
    // writes empty strings even when it has no error to report.
    char name[21] = "x";
    char description[101] = "y";
    EXPECT_EQ(VELION4(GetNextParamError)(name, description), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(description, "");
}

} // namespace
