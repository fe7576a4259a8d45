/*
 * Calls the library's exports by name through BRISKO and checks their return codes and what the
 * getters give back afterwards. The fixture asserts that the library is open and puts a manual
 * clock in place. Most tests then call openSimulation, which selects interface type 2 and ear 0
 * and initializes. The ear chosen with Brisko_Set_RL_channel stays selected between calls and
 * decides whose parameters and configuration are read, written or reset, so the order of
 * selecting, initializing and setting matters throughout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "briskolibrary.h"
#include "drivers/common/writeguard.h"
#include "platform/clock.h"
#include "tests/drivers/common/driverfacetesting.h"

namespace
{

// The comparison with the library is exact in both directions, so adding or removing an export
// means changing this set and the count in ExportsExactlyTheDriverFace together.
const std::set<std::string> exportNames = {
    "Brisko_Initialize",
    "Brisko_Close",
    "Brisko_Read",
    "Brisko_Connected",
    "Brisko_Mute",
    "Brisko_Load",
    "Brisko_Lock",
    "Brisko_Audio_on",
    "Brisko_Detect",
    "Brisko_Get_last_interface_error",
    "Brisko_Get_params",
    "Brisko_Set_params",
    "Brisko_Get_config",
    "Brisko_Set_config",
    "Brisko_Get_active_program",
    "Brisko_Set_active_program",
    "Brisko_SetProgram",
    "Brisko_Get_RL_channel",
    "Brisko_Set_RL_channel",
    "Brisko_Get_interface_type",
    "Brisko_Set_interface_type",
    "Brisko_Set_platform_id",
    "Brisko_Set_mic_response",
    "Brisko_Set_mic_response_Int",
    "Brisko_Set_rec_response",
    "Brisko_Set_rec_response_Int",
    "Brisko_Get_FR_array",
    "Brisko_Get_IntFR_array",
    "Brisko_SetToTest",
    "Brisko_AutoFit",
    "Brisko_TestTone",
    "Brisko_GetEEPROMData",
    "Brisko_SetValidationMode",
    "Brisko_LoadVCTable",
    "Brisko_PlayTone",
    "Brisko_SetVC_Start",
    "Brisko_GetVC_Start",
    "SetSystemErrorCallback",
    "SetBatteryStatusCallback",
    "SetPowerOffCallback",
    "SetChannelErrorCallback",
};

// Owns the clock that the platform layer points to during a test. The pointer is set in SetUp and
// cleared in TearDown, so it does not outlive the fixture object.
class BriskoExportsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no export is
    // resolved from a library that did not open.
    void SetUp() override
    {
        ASSERT_TRUE(briskoLibrary().isOpen()) << briskoLibrary().errorText();
        platform::setClock(&clock);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // The ear is selected before Brisko_Initialize because that call resets the selected ear only.
    // Tests that need the other ear select it and initialize again after this helper.
    void openSimulation()
    {
        ASSERT_EQ(BRISKO(Brisko_Set_interface_type)(2), 0);
        ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(0), 0);
        ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    }

    platform::ManualClock clock;
};

TEST_F(BriskoExportsTest, ExportsExactlyTheDriverFace)
{
    // A name entered twice would disappear in the set without a trace, so the size is compared as
    // well as the contents.
    EXPECT_EQ(exportNames.size(), 41u);
    driverfacetesting::expectExactExports(briskoLibrary(), BRISKO_LIBRARY, exportNames);
}

// On interface type 2 the instrument operations report success without waiting, while the calls
// that would need a real instrument to answer, the tone and the volume start query, return a
// failure code.
TEST_F(BriskoExportsTest, SimulationAnswersAtOnce)
{
    openSimulation();
    EXPECT_EQ(BRISKO(Brisko_Connected)(), 0);
    Brisko_Detect_data detect {};
    // A nonzero marker tells an untouched record from one that was cleared: a Detect that zeroed
    // the record would return 0 here and still fail the next check.
    detect.MANF_ID = 77;
    EXPECT_EQ(BRISKO(Brisko_Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 77) << "the caller's record stays as it was";
    EXPECT_EQ(BRISKO(Brisko_Read)(-2), 0);
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 0);
    EXPECT_EQ(clock.sleptMs(), 0u) << "no wait after a read";
    EXPECT_EQ(BRISKO(Brisko_Load)(-1), 0);
    EXPECT_EQ(BRISKO(Brisko_Load)(3), 0);
    EXPECT_EQ(BRISKO(Brisko_Lock)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Audio_on)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Mute)(), 0);
    EXPECT_EQ(BRISKO(Brisko_SetVC_Start)(4), 0);
    Brisko_VC_Array table {};
    EXPECT_EQ(BRISKO(Brisko_LoadVCTable)(&table), 0);
    EXPECT_EQ(BRISKO(Brisko_PlayTone)(1, 2, 3), 2) << "a tone cannot play without an instrument";
    // The start value 4 was accepted above, yet the query returns 3. The 9 shows that a failed
    // query leaves the caller's variable alone.
    int16_t start = 9;
    EXPECT_EQ(BRISKO(Brisko_GetVC_Start)(&start), 3) << "0 is no start value";
    EXPECT_EQ(start, 9);
}

// Edits ear 1, initializes ear 0, and shows that neither ear's reset nor its values leak into the
// other. The second half then initializes ear 1 itself to show how far a reset reaches: programs 0
// to 3 go back to factory values and program 4 is left out.
TEST_F(BriskoExportsTest, InitializeResetsOnlyTheSelectedEar)
{
    openSimulation();
    ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(1), 0);
    ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    Brisko_Params params {};
    ASSERT_EQ(BRISKO(Brisko_Get_params)(1, &params), 0);
    // One edit lies in program 0, which a reset overwrites, and one in program 4, which it keeps.
    // Both are needed to tell the two cases apart at the end.
    params.BEQ3_gain[0] = 2;
    params.matrix_gain[4] = 40;
    ASSERT_EQ(BRISKO(Brisko_Set_params)(1, &params), 0);
    ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(0), 0);
    ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    // Ear 0 is selected now, so this reads its factory values into the same record, replacing ear
    // 1's edited copy.
    ASSERT_EQ(BRISKO(Brisko_Get_params)(1, &params), 0);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(params.input_mux[p], 1);
        EXPECT_EQ(params.CB_threshold[p], 6);
        EXPECT_EQ(params.time_const[p], 8);
        EXPECT_EQ(params.matrix_gain[p], 15);
        EXPECT_EQ(params.BEQ7_gain[p], 12);
        EXPECT_EQ(params.MPO_level[p], 1);
    }
    Brisko_Config config {};
    ASSERT_EQ(BRISKO(Brisko_Get_config)(1, &config), 0);
    // The whole record is compared byte by byte, so a field that gets a nonzero default has to be
    // set here too.
    Brisko_Config expected {};
    expected.reserved1 = 7;
    EXPECT_EQ(std::memcmp(&config, &expected, sizeof config), 0);

    // Selecting ear 1 again brings back its stored 2 and 40. Initializing then turns the 2 into 12
    // but leaves the 40.
    ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(1), 0);
    ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    ASSERT_EQ(BRISKO(Brisko_Get_params)(1, &params), 0);
    EXPECT_EQ(params.BEQ3_gain[0], 12);
    EXPECT_EQ(params.matrix_gain[4], 40) << "program 4 keeps its values";
    BRISKO(Brisko_Set_RL_channel)(0);
}

// Brisko_SetToTest overwrites programs 0 to 3 with fixed values. The checks sample a different
// program for each field, and the 3 put into program 4 beforehand has to survive.
TEST_F(BriskoExportsTest, SetToTestWritesProgramsZeroToThree)
{
    openSimulation();
    Brisko_Params params {};
    // Brisko_Set_params takes a complete record, so the current one is read first and a single
    // field changed. Starting from an empty record would zero the other settings.
    BRISKO(Brisko_Get_params)(1, &params);
    params.BEQ12_gain[4] = 3;
    BRISKO(Brisko_Set_params)(1, &params);
    EXPECT_EQ(BRISKO(Brisko_SetToTest)(0, 0), 0);
    BRISKO(Brisko_Get_params)(1, &params);
    EXPECT_EQ(params.CA_threshold[3], 1);
    EXPECT_EQ(params.time_const[0], 0);
    EXPECT_EQ(params.BEQ12_gain[2], 17);
    EXPECT_EQ(params.matrix_gain[1], 12);
    EXPECT_EQ(params.BEQ12_gain[4], 3);
}

// The setters refuse values above a field's maximum, not below zero, and they store a record as a
// whole or not at all.
TEST_F(BriskoExportsTest, RangeChecksOfTheRecords)
{
    openSimulation();
    Brisko_Params params {};
    ASSERT_EQ(BRISKO(Brisko_Get_params)(1, &params), 0);
    for (int p = 0; p < 5; ++p)
        params.CC_ratio[p] = -5;
    EXPECT_EQ(BRISKO(Brisko_Set_params)(1, &params), 0) << "negatives pass";
    // input_mux is packed into four bits, so 15 is its highest value and 16 the first one refused.
    params.input_mux[4] = 16;
    EXPECT_EQ(BRISKO(Brisko_Set_params)(1, &params), 3);
    // A fresh record is read because params still holds the refused 16. The -5 comes from the
    // earlier accepted call, so the refused one changed nothing.
    Brisko_Params stored {};
    BRISKO(Brisko_Get_params)(1, &stored);
    EXPECT_EQ(stored.input_mux[4], 0) << "nothing stored";
    EXPECT_EQ(stored.CC_ratio[2], -5);

    Brisko_Config config {};
    config.VC_Range = 8;
    EXPECT_EQ(BRISKO(Brisko_Set_config)(1, &config), 3);
    // VC_Range goes back to its maximum 7 so that the next refusal can come only from
    // MANF_reserve_7, where 65536 is one more than 16 bits hold.
    config.VC_Range = 7;
    config.MANF_reserve_7 = 65536;
    EXPECT_EQ(BRISKO(Brisko_Set_config)(1, &config), 3);
    config.MANF_reserve_7 = 65535;
    config.test = 12345;
    EXPECT_EQ(BRISKO(Brisko_Set_config)(1, &config), 0) << "test is not checked";
}

// The test field works as a key for the call and is not stored: it reads back as 0 both times.
// Without the guard value the protected fields are dropped silently, since the call still returns
// 0 and stores the rest, such as MANF_ID.
TEST_F(BriskoExportsTest, ManufacturerFieldsNeedTheWriteGuard)
{
    openSimulation();
    Brisko_Config config {};
    BRISKO(Brisko_Get_config)(1, &config);
    config.Dir_Spacing = 5;
    config.Mic_Cal = 9;
    config.reserved2 = 44;
    config.MANF_ID = 12;
    config.test = 1;
    ASSERT_EQ(BRISKO(Brisko_Set_config)(1, &config), 0);
    Brisko_Config stored {};
    BRISKO(Brisko_Get_config)(1, &stored);
    EXPECT_EQ(stored.Dir_Spacing, 0);
    EXPECT_EQ(stored.Mic_Cal, 0);
    EXPECT_EQ(stored.reserved2, 0);
    EXPECT_EQ(stored.MANF_ID, 12) << "not guarded";
    EXPECT_EQ(stored.test, 0);

    // The same record is sent again with only the key changed, so the values that now appear can
    // be due to nothing else.
    config.test = drivercommon::manufacturingWriteGuard;
    ASSERT_EQ(BRISKO(Brisko_Set_config)(1, &config), 0);
    BRISKO(Brisko_Get_config)(1, &stored);
    EXPECT_EQ(stored.Dir_Spacing, 5);
    EXPECT_EQ(stored.Mic_Cal, 9);
    EXPECT_EQ(stored.reserved2, 44);
    EXPECT_EQ(stored.test, 0);
}

// Code 7 answers a record version other than 1, code 3 an argument out of range or a null pointer,
// and code 4 an operation on a closed ear.
TEST_F(BriskoExportsTest, FailureCodesOfTheExports)
{
    openSimulation();
    Brisko_Params params {};
    Brisko_Config config {};
    Brisko_Target target {};
    struct Case {
        const char *what;
        int16_t result;
        int16_t expected;
    };
    // The calls run in the order listed while the array is being initialized, before the loop
    // compares anything. Set_config with version 2 and a null pointer expects 7, not 3, so the
    // version has to be checked before the pointer.
    const Case cases[] = {
        { "Get_params version", BRISKO(Brisko_Get_params)(2, &params), 7 },
        { "Set_params version", BRISKO(Brisko_Set_params)(0, &params), 7 },
        { "Get_config version", BRISKO(Brisko_Get_config)(2, &config), 7 },
        { "Set_config version", BRISKO(Brisko_Set_config)(2, nullptr), 7 },
        { "Get_params null", BRISKO(Brisko_Get_params)(1, nullptr), 3 },
        { "Detect null", BRISKO(Brisko_Detect)(nullptr), 3 },
        { "AutoFit null", BRISKO(Brisko_AutoFit)(1, 0, nullptr), 3 },
        { "AutoFit", BRISKO(Brisko_AutoFit)(1, 0, &target), 0 },
        { "LoadVCTable null", BRISKO(Brisko_LoadVCTable)(nullptr), 3 },
        { "GetVC_Start null", BRISKO(Brisko_GetVC_Start)(nullptr), 3 },
        { "Set_RL_channel 2", BRISKO(Brisko_Set_RL_channel)(2), 3 },
        { "Set_platform_id 16", BRISKO(Brisko_Set_platform_id)(16), 3 },
        { "Set_platform_id 7", BRISKO(Brisko_Set_platform_id)(7), 0 },
        { "Set_active_program 5", BRISKO(Brisko_Set_active_program)(5), 3 },
        { "SetProgram -1", BRISKO(Brisko_SetProgram)(-1), 3 },
        { "SetValidationMode 2", BRISKO(Brisko_SetValidationMode)(2), 3 },
        { "SetVC_Start 32", BRISKO(Brisko_SetVC_Start)(32), 3 },
        { "SetVC_Start -1", BRISKO(Brisko_SetVC_Start)(-1), 3 },
        { "PlayTone Freq 8", BRISKO(Brisko_PlayTone)(8, 0, 0), 3 },
        { "PlayTone Level 11", BRISKO(Brisko_PlayTone)(0, 11, 0), 3 },
        { "PlayTone Duration -1", BRISKO(Brisko_PlayTone)(0, 0, -1), 3 },
        { "Load page 5", BRISKO(Brisko_Load)(5), 3 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // Closing ends access to the instrument but not to the stored state: the active program can
    // still be changed and read back.
    EXPECT_EQ(BRISKO(Brisko_Close)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 4);
    EXPECT_EQ(BRISKO(Brisko_Load)(-1), 4);
    EXPECT_EQ(BRISKO(Brisko_Lock)(), 4);
    EXPECT_EQ(BRISKO(Brisko_Audio_on)(), 4);
    EXPECT_EQ(BRISKO(Brisko_Set_active_program)(3), 0) << "its Audio_on fails unseen";
    int16_t program = -1;
    BRISKO(Brisko_Get_active_program)(&program);
    EXPECT_EQ(program, 3);
}

// The refused 9 is not stored, so the type still reads 2, but the ears are closed before the
// refusal. A caller has to initialize again even though the type did not change.
TEST_F(BriskoExportsTest, AnInvalidInterfaceTypeStillClosesTheOldOne)
{
    openSimulation();
    EXPECT_EQ(BRISKO(Brisko_Set_interface_type)(9), 3);
    int16_t type = -1;
    BRISKO(Brisko_Get_interface_type)(&type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 4) << "both ears closed";
}

TEST_F(BriskoExportsTest, ResponsesInTenthsAndFromTenths)
{
    openSimulation();
    Brisko_Response_Int tenths {};
    // -530 tenths stand for -53.0 in the floating-point form of the response.
    for (int i = 0; i < 65; ++i)
        tenths.element[i] = -530;
    ASSERT_EQ(BRISKO(Brisko_Set_mic_response_Int)(&tenths), 0);
    Brisko_Response response {};
    ASSERT_EQ(BRISKO(Brisko_Get_FR_array)(60, &response), 0);
    Brisko_Response_Int out {};
    ASSERT_EQ(BRISKO(Brisko_Get_IntFR_array)(60, &out), 0);
    // The cast cuts toward zero and does not round: a response of -12.37 becomes -123.7 and then
    // -123. An export that rounded would fail at such points.
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(out.element[i], static_cast<int16_t>(response.element[i] * 10.0)) << i;

    // Minus infinity times ten has no int16_t value and converting it would be undefined, so the
    // export has to give a fixed -9990 instead.
    Brisko_Response silent {};
    for (float &v : silent.element)
        v = -INFINITY;
    ASSERT_EQ(BRISKO(Brisko_Set_mic_response)(&silent), 0);
    ASSERT_EQ(BRISKO(Brisko_Get_IntFR_array)(60, &out), 0);
    EXPECT_EQ(out.element[0], -9990) << "no level";
    EXPECT_EQ(out.element[64], -9990);
}

} // namespace
