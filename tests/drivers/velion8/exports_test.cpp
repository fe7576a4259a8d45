#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drivers/common/writeguard.h"
#include "platform/velion8sim/velion8instrument.h"
#include "platform/velionsim/velionreply.h"
#include "tests/drivers/common/driverfacetesting.h"
#include "velion8library.h"

namespace
{

using driverfacetesting::contains;

// Compared as an exact set, so an export that is added, removed or renamed has to be changed here
// too. Order does not matter, and a name listed twice would count once.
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
    "isConnectedStealth",
    "Detect",
    "Read",
    "Load",
    "Lock",
    "Audio_on",
    "Mute",
    "GetEEPROMData",
    "SetValidationMode",
    "PlayTone",
    "TestPrompt",
    "SetActive_VCPos",
    "Get_DataLog",
    "Reset_DataLog",
    "Get_params",
    "Set_params",
    "Get_config",
    "Set_config",
    "Get_active_program",
    "Set_active_program",
    "SetProgram",
    "Get_Voice_Prompt_Language",
    "SetToTest",
    "Get_FR_array",
    "Set_mic_response",
    "Set_rec_response",
    "SetRec_Saturation",
    "AutoFit",
    "AutoFit2",
};

// Googletest builds a new fixture for each test, so the clock and both instruments start fresh.
// State inside the library is another matter, which is why tests set the interface type and
// initialise before relying on defaults.
class Velion8ExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A library that failed to open would make each later call through a resolved name
        // meaningless, so this is fatal and shows the loader's text.
        ASSERT_TRUE(velion8Library().isOpen()) << velion8Library().errorText();
        driverfacetesting::resetStandIns(clock);
    }
    void TearDown() override
    {
        V8(Close)();
        driverfacetesting::restoreStandIns();
    }

    // The type has to be set first: InitializeDriver returns 1 without one. A failing ASSERT
    // leaves only this helper, not the calling test, which then runs on with the driver not open.
    void open(int16_t type)
    {
        ASSERT_EQ(V8(Set_interface_type)(type), 0);
        ASSERT_EQ(V8(InitializeDriver)(), 0);
    }

    // A Velion8 instrument on each side, its image and manufacturing sums right.
    void openHipro()
    {
        for (platform::Velion8Instrument *instrument : { &left, &right }) {
            // Both sides are installed even where a test uses one, so that switching ears finds an
            // instrument there.
            instrument->install();
            instrument->writeImageChecksum();
            instrument->writeManufacturingChecksum();
        }
        open(0);
        // Opening may itself produce traffic. Clearing afterwards lets a test count just the
        // frames and HI-PRO calls that it causes.
        platform::instrumentSimulator().clearFrames();
        platform::hiproBox().clearCalls();
    }

    // Returns the record of the selected ear, so call Set_RL_channel first when the side matters.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value; on
    // failure the zeroed record comes back.
    Velion8_Params params()
    {
        Velion8_Params p {};
        EXPECT_EQ(V8(Get_params)(1, &p), 0);
        return p;
    }
    Velion8_Config config()
    {
        Velion8_Config c {};
        EXPECT_EQ(V8(Get_config)(1, &c), 0);
        return c;
    }
    // The level is the input level handed to Get_FR_array, such as 50 or 90; the curve also
    // depends on the selected ear's stored settings.
    Velion8_Response response(int16_t level)
    {
        Velion8_Response r {};
        EXPECT_EQ(V8(Get_FR_array)(level, &r), 0);
        return r;
    }
    // Measures the sleep that the call asked of the manual clock, not real time, so the result is
    // exact and can be compared for equality.
    uint64_t waitedMs(const std::function<void()> &call)
    {
        const uint64_t before = clock.sleptMs();
        call();
        return clock.sleptMs() - before;
    }
    // Counts frames for both ears together, from the last clearFrames, which openHipro calls once
    // the driver is open.
    static size_t frameCount() { return platform::instrumentSimulator().frames().size(); }

    platform::ManualClock clock;
    // The number is the side, 0 for left and 1 for right, as in Set_RL_channel. Neither takes part
    // until openHipro installs it.
    platform::Velion8Instrument left { 0 };
    platform::Velion8Instrument right { 1 };
};

// First in the process: nothing has been initialised yet.
TEST_F(Velion8ExportsTest, BeforeAnyInitialisation)
{
    const Velion8_Response empty = response(50);
    for (float value : empty.element)
        EXPECT_TRUE(std::isinf(value) && value < 0) << "no weight tables yet";
    EXPECT_EQ(V8(Close)(), 1) << "no interface type";
    EXPECT_EQ(V8(InitializeDriver)(), 1);
    EXPECT_EQ(V8(Read)(-1), 4);
    EXPECT_EQ(V8(Load)(-1), 4);
    EXPECT_EQ(V8(Lock)(), 4);
    EXPECT_EQ(V8(Audio_on)(0), 4);
    EXPECT_EQ(V8(Set_active_program)(2), 4);
    // Starting at -1 shows that the export really wrote the value. The 2 comes from the
    // Set_active_program call above, although that call returned 4.
    int16_t program = -1;
    EXPECT_EQ(V8(Get_active_program)(&program), 0);
    EXPECT_EQ(program, 2) << "stored before the instrument is told";
    int16_t type = 0;
    EXPECT_EQ(V8(Get_interface_type)(&type), 0);
    EXPECT_EQ(type, -1);
}

TEST_F(Velion8ExportsTest, ExportsExactlyTheDriverFace)
{
    driverfacetesting::expectExactExports(velion8Library(), VELION8_LIBRARY, exportNames);
}

TEST_F(Velion8ExportsTest, InitialisationResetsBothEarsAndSelectsTheLeft)
{
    // Both ears are first moved away from their defaults, in parameters, configuration and
    // saturation alike. Otherwise a second initialisation that reset nothing, or one ear only,
    // would still pass.
    open(2);
    for (int16_t ear : { 0, 1 }) {
        ASSERT_EQ(V8(Set_RL_channel)(ear), 0);
        Velion8_Params p = params();
        p.matrix_gain[2] = 40;
        p.FBC_Enable[0] = 0;
        ASSERT_EQ(V8(Set_params)(1, &p), 0);
        Velion8_Config c = config();
        c.VC_Enable = 1;
        c.VC_pos = 10;
        ASSERT_EQ(V8(Set_config)(1, &c), 0);
        ASSERT_EQ(V8(SetRec_Saturation)(1000.0f), 0);
    }
    ASSERT_EQ(V8(InitializeDriver)(), 0);
    // The loop above left ear 1 selected, so reading 0 here can only come from the initialisation.
    int16_t channel = -1;
    EXPECT_EQ(V8(Get_RL_channel)(&channel), 0);
    EXPECT_EQ(channel, 0);
    // Selecting each ear explicitly shows that the reset covered the right one as well, not just
    // the one selected afterwards.
    for (int16_t ear : { 1, 0 }) {
        ASSERT_EQ(V8(Set_RL_channel)(ear), 0);
        const Velion8_Params p = params();
        for (int program = 0; program < 5; ++program) {
            EXPECT_EQ(p.input_mux[program], 0);
            EXPECT_EQ(p.preamp_gain1[program], 4);
            EXPECT_EQ(p.C8_TK[program], 2);
            EXPECT_EQ(p.C1_MPO[program], 1);
            EXPECT_EQ(p.BEQ12_gain[program], 18);
            EXPECT_EQ(p.matrix_gain[program], 15);
            EXPECT_EQ(p.FBC_Enable[program], 1);
            EXPECT_EQ(p.TimeConstants[program], 7);
        }
        const Velion8_Config c = config();
        const Velion8_Config zero {};
        // A byte comparison covers the whole configuration, so a field added later is included
        // without a line of its own.
        EXPECT_EQ(std::memcmp(&c, &zero, sizeof c), 0);
        // The step from level 50 to 90 adds only 15.92 (117.82 - 101.90). The upper curve is
        // therefore the one that would reveal a saturation still at 1000.
        EXPECT_NEAR(response(50).element[30], 101.90f, 0.005f);
        EXPECT_NEAR(response(90).element[30], 117.82f, 0.005f)
            << "the saturation is back at 883883";
    }
}

TEST_F(Velion8ExportsTest, InterfaceTypes)
{
    openHipro();
    // A refused type is not free of effects: the open interface is closed, yet the stored type
    // stays 0. A caller has to initialise again before Read works.
    EXPECT_EQ(V8(Set_interface_type)(6), 3);
    EXPECT_TRUE(contains(platform::hiproBox().calls(), "Logout()"))
        << "the HI-PRO was closed first";
    int16_t type = -1;
    EXPECT_EQ(V8(Get_interface_type)(&type), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(V8(Read)(-1), 4) << "closed";
    // The list ends with 0 so that the refused values below start from a valid type.
    for (int16_t accepted : { 1, 2, 3, 5, 100, 0 }) {
        EXPECT_EQ(V8(Set_interface_type)(accepted), 0);
        EXPECT_EQ(V8(Get_interface_type)(&type), 0);
        EXPECT_EQ(type, accepted);
    }
    for (int16_t refused : { 4, -1, 99, 101 })
        EXPECT_EQ(V8(Set_interface_type)(refused), 3) << refused;
}

TEST_F(Velion8ExportsTest, SimulationOpensButExchangesNothing)
{
    open(2);
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Read)(0), 0); }), 100u) << "page 0 reads everything";
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Read)(-2), 0); }), 100u);
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Load)(-1), 0); }), 100u);
    EXPECT_EQ(V8(Lock)(), 0);
    EXPECT_EQ(V8(Connected)(), 0);
    // Filled with 0x55 so that an untouched 16-bit field reads 0x5555. A zeroed record could not
    // tell "not written" from "written with zeros".
    Generic_Detect_data detect;
    std::memset(&detect, 0x55, sizeof detect);
    EXPECT_EQ(V8(Detect)(&detect), 0);
    EXPECT_EQ(detect.Platform_ID, 0x5555) << "the caller's record is not written";
    // All three arguments are within their limits, so the 2 is about the missing transport and not
    // a refused argument.
    EXPECT_EQ(V8(PlayTone)(1, 2, 3), 2) << "the tone has no transport here";
    EXPECT_EQ(V8(isConnectedStealth)(), 0);
    EXPECT_EQ(frameCount(), 0u);
}

// The first argument must be 1, and 0 or 2 gives 7; a null record gives 3. Fields are checked
// against an upper limit only: matrix_gain 47 is stored and 48 refused, while input_mux -5 is
// stored as it is.
TEST_F(Velion8ExportsTest, SetParamsChecksEveryProgramAgainstItsMaximum)
{
    open(2);
    Velion8_Params p = params();
    EXPECT_EQ(V8(Get_params)(0, &p), 7);
    EXPECT_EQ(V8(Set_params)(2, &p), 7);
    EXPECT_EQ(V8(Set_params)(1, nullptr), 3);
    // Pointer to one of the record's five-program arrays, which lets a table row name the field to
    // change.
    typedef int16_t(Velion8_Params::*Field)[5];
    struct Case {
        Field field;
        int program;
        int16_t value;
        int16_t result;
    };
    // clang-format off
    const Case cases[] = {
        {&Velion8_Params::BEQ1_gain, 3, 21, 3},   {&Velion8_Params::matrix_gain, 4, 48, 3},
        {&Velion8_Params::TimeConstants, 0, 9, 3}, {&Velion8_Params::C5_TK, 1, 8, 3},
        {&Velion8_Params::C2_Ratio, 2, 16, 3},    {&Velion8_Params::FBC_Enable, 2, 2, 3},
        {&Velion8_Params::BEQ1_gain, 3, 20, 0},   {&Velion8_Params::matrix_gain, 4, 47, 0},
        {&Velion8_Params::input_mux, 0, -5, 0},   {&Velion8_Params::C3_MPO, 4, -1, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Read anew for each row, because accepted rows stay stored and build up. A refused row
        // must leave all that came before it in place, not just its own field.
        Velion8_Params trial = params();
        const Velion8_Params before = trial;
        (trial.*c.field)[c.program] = c.value;
        EXPECT_EQ(V8(Set_params)(1, &trial), c.result) << c.value;
        const Velion8_Params stored = params();
        const Velion8_Params &expected = c.result == 0 ? trial : before;
        EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0) << c.value;
    }
}

// Fields fall into three groups: those always taken, those taken only when test holds the guard
// value, and those never taken from the caller. A field of the last two groups is left out
// silently, and the call still returns 0.
TEST_F(Velion8ExportsTest, SetConfigKeepsTheInstrumentsFieldsAndGuardsTheCalibration)
{
    open(2);
    Velion8_Config c = config();
    EXPECT_EQ(V8(Set_config)(0, &c), 7);
    c.VC_Digital_Startup = 100;
    c.PGM_Startup = 4;
    c.MANF_ID = 200;
    c.MANF_reserve_3 = 65535;
    c.AlgVer_Major = 300;
    c.PlatformID = 9;
    c.reserved2 = 77;
    c.Dir_Spacing = 5;
    c.Mic_Cal = 31;
    c.Cal_Input = 1;
    c.reserved1 = 1234;
    // 1 is not the guard value, so any nonzero number is not enough to unlock the calibration
    // fields.
    c.test = 1;
    ASSERT_EQ(V8(Set_config)(1, &c), 0);
    Velion8_Config stored = config();
    EXPECT_EQ(stored.VC_Digital_Startup, 100);
    EXPECT_EQ(stored.PGM_Startup, 4);
    EXPECT_EQ(stored.MANF_ID, 200) << "taken without the guard";
    EXPECT_EQ(stored.MANF_reserve_3, 65535);
    EXPECT_EQ(stored.AlgVer_Major, 0) << "never taken";
    EXPECT_EQ(stored.PlatformID, 0);
    EXPECT_EQ(stored.reserved2, 0);
    EXPECT_EQ(stored.Dir_Spacing, 0) << "kept without the guard";
    EXPECT_EQ(stored.Mic_Cal, 0);
    EXPECT_EQ(stored.Cal_Input, 0);
    EXPECT_EQ(stored.reserved1, 0);
    EXPECT_EQ(stored.test, 0);

    // The same record is sent again with only the guard changed, so the differences below come
    // from it alone. The guard itself is not stored: test reads back as 0, and each later write
    // has to supply it again.
    c.test = drivercommon::manufacturingWriteGuard;
    ASSERT_EQ(V8(Set_config)(1, &c), 0);
    stored = config();
    EXPECT_EQ(stored.Dir_Spacing, 5);
    EXPECT_EQ(stored.Mic_Cal, 31);
    EXPECT_EQ(stored.Cal_Input, 1);
    EXPECT_EQ(stored.reserved1, 1234);
    EXPECT_EQ(stored.AlgVer_Major, 0) << "not even with the guard";
    EXPECT_EQ(stored.test, 0);

    // The plus sign turns each lambda into a plain function pointer. Without it the four would
    // have different types and the list could not be deduced. Two of the values sit one above a
    // value accepted earlier: 101 after 100, and 65536 after 65535.
    for (auto refuse : { +[](Velion8_Config &r) { r.Tone_Level = 7; },
             +[](Velion8_Config &r) { r.VC_Digital_Startup = 101; },
             +[](Velion8_Config &r) { r.MANF_reserve_3 = 65536; },
             +[](Velion8_Config &r) { r.VC_pos = 32; } }) {
        Velion8_Config trial = stored;
        refuse(trial);
        EXPECT_EQ(V8(Set_config)(1, &trial), 3);
        const Velion8_Config after = config();
        EXPECT_EQ(std::memcmp(&after, &stored, sizeof after), 0) << "nothing stored";
    }
}

TEST_F(Velion8ExportsTest, ArgumentChecksSendNothing)
{
    openHipro();
    // Gives the active program a known value, so the last check can show that the refused 5 and -1
    // did not replace it. This call sends no frame either, as the count at the end includes it.
    ASSERT_EQ(V8(SetProgram)(1), 0);
    Velion8_DataLog log {};
    EXPECT_EQ(V8(Get_DataLog)(2, &log), 3) << "3, not 7";
    EXPECT_EQ(V8(Get_DataLog)(1, nullptr), 3);
    EXPECT_EQ(V8(Reset_DataLog)(0), 3);
    // One past the limit in each argument in turn; 7, 16 and 300 are accepted in the test of the
    // selected ear.
    EXPECT_EQ(V8(PlayTone)(8, 0, 0), 3);
    EXPECT_EQ(V8(PlayTone)(0, 17, 0), 3);
    EXPECT_EQ(V8(PlayTone)(0, 0, -1), 3);
    EXPECT_EQ(V8(SetValidationMode)(2), 3);
    EXPECT_EQ(V8(SetActive_VCPos)(32), 3);
    EXPECT_EQ(V8(SetActive_VCPos)(-1), 3);
    EXPECT_EQ(V8(Set_active_program)(5), 3);
    EXPECT_EQ(V8(Audio_on)(5), 3) << "the records hold programs 0 to 4";
    EXPECT_EQ(V8(Audio_on)(-1), 3);
    EXPECT_EQ(V8(SetProgram)(-1), 3);
    EXPECT_EQ(V8(Set_RL_channel)(2), 3);
    EXPECT_EQ(V8(Set_platform_id)(8), 3);
    EXPECT_EQ(V8(Set_platform_id)(23), 0);
    EXPECT_EQ(V8(SetRec_Saturation)(-1.0f), 3);
    EXPECT_EQ(V8(SetRec_Saturation)(0.0f), 3) << "the model takes its logarithm";
    // Comparisons with NaN are false, so a check written only as "refuse if at or below zero"
    // would let it through.
    EXPECT_EQ(V8(SetRec_Saturation)(NAN), 3);
    EXPECT_EQ(V8(Detect)(nullptr), 3);
    EXPECT_EQ(V8(AutoFit)(1, 0, nullptr), 3);
    EXPECT_EQ(V8(AutoFit2)(0, nullptr), 3);
    EXPECT_EQ(frameCount(), 0u);
    int16_t program = -1;
    EXPECT_EQ(V8(Get_active_program)(&program), 0);
    EXPECT_EQ(program, 1);
}

// The slash and 262 characters make 263, which with the terminator fill 264 bytes. One character
// more is refused as a whole, not cut short.
TEST_F(Velion8ExportsTest, SetExtensionHoldsTheBuffersLength)
{
    EXPECT_EQ(V8(Set_extension)(("/" + std::string(262, 'x')).c_str()), 0)
        << "263 characters and the terminator";
    EXPECT_EQ(V8(Set_extension)(("/" + std::string(263, 'x')).c_str()), 3);
    EXPECT_EQ(V8(Set_extension)(nullptr), 3);
}

// With beeps from 0 to 10 the wait is 200 ms plus 500 for each beep, and the prompts add nothing:
// 2 gives 1200, 10 gives 5200. With negative beeps each nonzero prompt takes 1000 ms, so prompts 1
// and 1 give 2000. More than 10 beeps is refused without a wait.
TEST_F(Velion8ExportsTest, TestPromptWaitsThroughTheClock)
{
    open(2);
    struct Case {
        int16_t beeps;
        int16_t prompt1;
        int16_t prompt2;
        uint64_t waitMs;
        int16_t result;
    };
    // Simulation has no transport for the prompt: 2, and the wait all the same.
    const Case cases[] = {
        { -1, 1, 0, 1000, 2 },
        { 2, 0, 0, 1200, 2 },
        { -1, 1, 1, 2000, 2 },
        { -3, 0, 4, 1000, 2 },
        { 0, 5, 5, 200, 2 },
        { 10, 0, 0, 5200, 2 },
        { 11, 0, 0, 0, 3 },
        { 32767, 1, 1, 0, 3 },
    };
    for (const Case &c : cases) {
        // Set to a value that is not among the expected results, so a call that never ran cannot
        // pass.
        int16_t result = -1;
        EXPECT_EQ(
            waitedMs([&] { result = V8(TestPrompt)(c.beeps, c.prompt1, c.prompt2); }), c.waitMs)
            << c.beeps;
        EXPECT_EQ(result, c.result) << c.beeps;
    }

    openHipro();
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(TestPrompt)(2, 3, 4), 0); }), 1200u);
    // Beeps and both prompts reach the instrument as given, even though the prompts do not
    // lengthen the wait here.
    EXPECT_EQ(left.prompt, (std::array<uint16_t, 3> { 2, 3, 4 }));
}

// Programs 0 to 3 get a fixed test setting while program 4 keeps its own. In the configuration
// AutoSave_Enable and ATC are cleared, and MANF_ID and VC_Mode stay.
TEST_F(Velion8ExportsTest, SetToTestWritesProgramsZeroToThree)
{
    open(2);
    Velion8_Config c = config();
    c.AutoSave_Enable = 1;
    c.ATC = 1;
    c.MANF_ID = 17;
    c.VC_Mode = 2;
    ASSERT_EQ(V8(Set_config)(1, &c), 0);
    Velion8_Params p = params();
    // Values other than the defaults, so that program 4 being reset would show as clearly as it
    // being overwritten.
    p.matrix_gain[4] = 3;
    p.BEQ7_gain[4] = 2;
    ASSERT_EQ(V8(Set_params)(1, &p), 0);
    ASSERT_EQ(V8(SetToTest)(9, 9), 0);
    p = params();
    for (int program = 0; program < 4; ++program) {
        EXPECT_EQ(p.input_mux[program], 1);
        EXPECT_EQ(p.preamp_gain0[program], 4);
        EXPECT_EQ(p.C4_Ratio[program], 0);
        EXPECT_EQ(p.C6_TK[program], 2);
        EXPECT_EQ(p.C8_MPO[program], 1);
        EXPECT_EQ(p.BEQ7_gain[program], 18);
        EXPECT_EQ(p.matrix_gain[program], 18);
        EXPECT_EQ(p.FBC_Enable[program], 0);
        EXPECT_EQ(p.TimeConstants[program], 7);
    }
    EXPECT_EQ(p.matrix_gain[4], 3) << "program 4 keeps its values";
    EXPECT_EQ(p.BEQ7_gain[4], 2);
    EXPECT_EQ(p.FBC_Enable[4], 1);
    const Velion8_Config after = config();
    EXPECT_EQ(after.AutoSave_Enable, 0);
    EXPECT_EQ(after.ATC, 0);
    EXPECT_EQ(after.MANF_ID, 17);
    EXPECT_EQ(after.VC_Mode, 2);
}

TEST_F(Velion8ExportsTest, StealthCheckByTheHiproLineVoltage)
{
    openHipro();
    struct Case {
        uint8_t value;
        int16_t connected;
    };
    // (value - 128) * 3 / 128 volts, strictly between 0.5 and 2.0.
    for (const Case c : { Case { 160, 1 }, Case { 150, 1 }, Case { 149, 0 }, Case { 213, 1 },
             Case { 214, 0 }, Case { 128, 0 }, Case { 0, 0 }, Case { 255, 0 } }) {
        platform::hiproBox().setIoVoltageByte(c.value);
        EXPECT_EQ(V8(isConnectedStealth)(), c.connected) << int(c.value);
    }
    EXPECT_EQ(frameCount(), 0u) << "nothing is sent to the instrument";
    ASSERT_EQ(V8(Set_interface_type)(2), 0);
    // 160 is 0.75 V, which counted as connected on the HI-PRO above, so the 0 now comes from the
    // interface type alone.
    platform::hiproBox().setIoVoltageByte(160);
    EXPECT_EQ(V8(isConnectedStealth)(), 0) << "only the HI-PRO measures";
}

TEST_F(Velion8ExportsTest, ConnectedAndDetectByFamily)
{
    openHipro();
    EXPECT_EQ(V8(Connected)(), 0);
    // A queued reply stands in for the instrument's own answer to one exchange. Without one, as in
    // the call above, the installed instrument answers and Connected returns 0.
    platform::instrumentSimulator().queueReply(
        platform::velionReply(80, platform::velionSignature(87), nullptr, 0));
    EXPECT_EQ(V8(Connected)(), 10) << "a Halcyra450 instrument";
    platform::instrumentSimulator().queueReply(
        platform::velionReply(80, platform::velionSignature(83), nullptr, 0));
    EXPECT_EQ(V8(Connected)(), 2) << "no family";

    // Another family's instrument: its manufacturing area is read with its own
    // frames, which this instrument leaves unanswered; the record is cleared.
    Generic_Detect_data other;
    // Nonzero filler makes the clearing visible: here a failed Detect does write to the caller's
    // record.
    std::memset(&other, 0x11, sizeof other);
    platform::instrumentSimulator().queueReply(
        platform::velionReply(80, platform::velionSignature(87), nullptr, 0));
    EXPECT_NE(V8(Detect)(&other), 0);
    EXPECT_EQ(other.Platform_ID, 0);
    EXPECT_EQ(other.MANF_reserve_10, 0);
    EXPECT_EQ(other.LayoutVersion, 0) << "as the last detect left it";

    // The low byte of 0xAB07 is MANF_ID 7. 0x3512 holds three values: language 3 in the top four
    // bits, AlgVer_Major 5 in the next four and AlgVer_Minor 0x12 in the low byte. The sum is
    // written afterwards so that it fits these words.
    left.manufacturing = { 0xAB07, 0x3512, 23, 0x1234, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0 };
    left.writeManufacturingChecksum();
    Generic_Detect_data detect {};
    ASSERT_EQ(V8(Detect)(&detect), 0);
    EXPECT_EQ(detect.MANF_ID, 7);
    EXPECT_EQ(detect.AlgVer_Minor, 0x12);
    EXPECT_EQ(detect.AlgVer_Major, 5);
    EXPECT_EQ(detect.Platform_ID, 23);
    EXPECT_EQ(detect.reserved1, 0x1234);
    EXPECT_EQ(detect.MANF_reserve_10, 10);
    int16_t language = 0;
    EXPECT_EQ(V8(Get_Voice_Prompt_Language)(&language), 0);
    EXPECT_EQ(language, 3);
    EXPECT_EQ(config().MANF_ID, 7) << "the manufacturing fields reach the configuration";

    // Altered after the sum was written, so the area no longer passes its check. Detect and
    // Read(-2) both return 6, and the failed read does not spend the usual 100 ms.
    left.manufacturing[15] += 1;
    std::memset(&detect, 0, sizeof detect);
    EXPECT_EQ(V8(Detect)(&detect), 6);
    EXPECT_EQ(detect.MANF_ID, 0) << "not copied out";
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Read)(-2), 6); }), 0u);
}

TEST_F(Velion8ExportsTest, ReadThenLoadOnePageKeepsTheOtherPagesChanges)
{
    openHipro();
    left.memory[75] = 0x5203; // language German, AlgVer 2.3
    left.memory[74] = 23;
    left.memory[15] = 0x8000; // as the library writes it
    // Has to follow the edits to memory, so that the sum agrees with the image Read receives.
    left.writeImageChecksum();
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Read)(-1), 0); }), 100u);
    int16_t language = 0;
    EXPECT_EQ(V8(Get_Voice_Prompt_Language)(&language), 0);
    EXPECT_EQ(language, 5);
    EXPECT_EQ(config().AlgVer_Minor, 3);

    Velion8_Params p = params();
    // Two programs are changed, but Load(0) is asked for program 0 only. The change to program 2
    // must stay marked as unsent until a later load takes it.
    p.BEQ4_gain[0] = 9;
    p.BEQ4_gain[2] = 9;
    ASSERT_EQ(V8(Set_params)(1, &p), 0);
    left.loadedBlocks.clear();
    EXPECT_EQ(waitedMs([] { EXPECT_EQ(V8(Load)(0), 0); }), 100u);
    EXPECT_EQ(left.loadedBlocks, (std::vector<int> { 0, 1, 2, 17 }));
    left.loadedBlocks.clear();
    // Page -2 sends only what still differs from the instrument: block 6 the first time, and
    // nothing when repeated.
    EXPECT_EQ(V8(Load)(-2), 0);
    EXPECT_EQ(left.loadedBlocks, (std::vector<int> { 6 })) << "program 2's change was not sent yet";
    left.loadedBlocks.clear();
    EXPECT_EQ(V8(Load)(-2), 0);
    EXPECT_TRUE(left.loadedBlocks.empty());
    EXPECT_EQ(V8(Load)(5), 3);
    EXPECT_TRUE(left.loadedBlocks.empty());
}

// Every command follows the ear chosen by Set_RL_channel. Each right-hand counter must be exactly
// 1, which also rules out a command being sent twice.
TEST_F(Velion8ExportsTest, CommandsReachTheInstrumentOfTheSelectedEar)
{
    openHipro();
    ASSERT_EQ(V8(Set_RL_channel)(1), 0);
    EXPECT_EQ(V8(Lock)(), 0);
    EXPECT_EQ(V8(Set_active_program)(3), 0);
    EXPECT_EQ(V8(Mute)(), 0);
    EXPECT_EQ(V8(GetEEPROMData)(), 0);
    EXPECT_EQ(V8(SetValidationMode)(1), 0);
    EXPECT_EQ(V8(SetActive_VCPos)(20), 0);
    EXPECT_EQ(V8(Reset_DataLog)(1), 0);
    EXPECT_EQ(V8(PlayTone)(7, 16, 300), 0);
    EXPECT_EQ(right.locks, 1);
    EXPECT_EQ(right.audioProgram, 3);
    EXPECT_EQ(right.mutes, 1);
    EXPECT_EQ(right.eepromReads, 1);
    EXPECT_EQ(right.validationMode, 1);
    EXPECT_EQ(right.vcPosition, 20);
    EXPECT_EQ(right.datalogResets, 1);
    EXPECT_EQ(right.tone, (std::array<uint16_t, 3> { 7, 16, 300 }));
    // The counters cannot be negative in use, so a zero sum means that none of these commands
    // reached the left side.
    EXPECT_EQ(left.locks + left.mutes + left.eepromReads + left.datalogResets, 0);

    // 0x7FFE has bit 0 clear, and that one bit is enough to make both Lock and Audio_on return 6.
    right.matchWord = 0x7FFE;
    EXPECT_EQ(V8(Lock)(), 6) << "a check-match bit not set";
    EXPECT_EQ(V8(Audio_on)(1), 6);
}

TEST_F(Velion8ExportsTest, TheDataLogIsHandedOutAlsoAfterAChecksumError)
{
    openHipro();
    left.datalog[2] = 3; // EventNum
    // Events start at word 4, so index 4 + 499 is the last of 500 and shows that the read reaches
    // the end of the log.
    left.datalog[4 + 499] = 0xFFFFFF;
    left.writeDatalogChecksum();
    Velion8_DataLog log {};
    EXPECT_EQ(V8(Get_DataLog)(1, &log), 0);
    EXPECT_EQ(log.EventNum, 3);
    EXPECT_EQ(log.Events[499].EventStatus, 0xFFFFFF);
    EXPECT_EQ(left.datalogPages, (std::vector<int> { 0, 1, 2, 3, 4 }));

    left.datalog[1] = 9; // Clock, not in the sum
    // Emptied so that the values checked below can only come from the second call. Unlike Detect
    // after a bad manufacturing sum, this call fills the record and still returns 6.
    std::memset(&log, 0, sizeof log);
    EXPECT_EQ(V8(Get_DataLog)(1, &log), 6);
    EXPECT_EQ(log.Clock, 9);
    EXPECT_EQ(log.EventNum, 3);
}

// The failure is set for one call only. The second attempt succeeds, so a failed switch does not
// stop the caller from trying again.
TEST_F(Velion8ExportsTest, AFailedSideSwitchIsReported)
{
    openHipro();
    platform::hiproBox().failNextCall("SetSelectedHI", 0, 2);
    EXPECT_NE(V8(Set_RL_channel)(1), 0);
    EXPECT_EQ(V8(Set_RL_channel)(1), 0);
}

TEST_F(Velion8ExportsTest, FitsThroughTheFace)
{
    open(2);
    // A program other than 0 is selected first, to show that fitting moves the active program back
    // to 0.
    ASSERT_EQ(V8(SetProgram)(3), 0);
    Velion8_Target target {};
    for (int k = 0; k < 11; ++k) {
        target.sng50[k] = -1000;
        target.sng80[k] = -1000;
    }
    target.MPO = 100;
    EXPECT_EQ(V8(AutoFit)(1, 0, &target), 0);
    Velion8_Params p = params();
    EXPECT_EQ(p.matrix_gain[0], 38);
    EXPECT_EQ(p.C1_MPO[0], 8);
    EXPECT_EQ(p.BEQ1_gain[0], 19);
    int16_t program = -1;
    EXPECT_EQ(V8(Get_active_program)(&program), 0);
    EXPECT_EQ(program, 0);

    // The export holds the 6 kHz gain below the 4 kHz one: band 11 then finds
    // nothing and keeps 20, which band 10 holds to 18.
    Velion8_Target2 target2 {};
    for (int k = 0; k < 11; ++k) {
        target2.sng50[k] = -1000;
        target2.sng80[k] = -1000;
    }
    // All other gains are -1000, so the 4 kHz one is too, and the -5 given here is pulled down
    // below it before the fit. Had it been used as given, BEQ11_gain would be 1 and not 18.
    target2.sng50[9] = -5; // as given, band 11 would fit to 1
    ASSERT_EQ(V8(SetProgram)(2), 0);
    EXPECT_EQ(V8(AutoFit2)(0, &target2), 0);
    p = params();
    EXPECT_EQ(p.BEQ11_gain[0], 18);
    EXPECT_EQ(p.BEQ12_gain[0], 16);
    EXPECT_EQ(V8(Get_active_program)(&program), 0);
    EXPECT_EQ(program, 0);
}

} // namespace
