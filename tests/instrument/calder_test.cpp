/*
 * Runs the driver wrappers against fake libraries, or against a folder without any, and checks
 * what they return, which library entries they call and what they log. A test chooses the fake or
 * the folder, builds its wrappers and empties the records before the first call. A reply set with
 * answer holds for the calls that follow until the next answer. Log lines gather until takeRecords
 * fetches them and are compared as one string, so the order of the calls decides the expected
 * text.
 */
#include <cstring>

#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/halcyra.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/programfolder.h"
#include "tests/instrument/fakecalls.h"
#include "tests/instrument/wrapperfixture.h"

namespace
{

// A detection record of the Calder library as far as the wrapper reads it,
// up to offset 412: identification words and the number.
std::string detectionBytes(const int16_t words[11], int32_t number)
{
    // The string ends just behind the number: eleven words of two bytes fill 384 to 405, 406 and
    // 407 stay zero, and the number takes 408 to 411. With a shorter string the second memcpy
    // would write past its end.
    std::string bytes(412, '\0');
    std::memcpy(&bytes[384], words, 22);
    std::memcpy(&bytes[408], &number, 4);
    return bytes;
}

} // namespace

// Eleven calls answer -2 but only eight leave a line: Get_MDA, get_params and Read fail silently.
// A line added to one of these would break the comparison as surely as a changed word.
TEST_F(WrapperTest, UnboundEntriesWriteTheirFamilysErrorLineOrNothing)
{
    platform::setProgramFolder(NO_PROGRAM_DIR);
    TarnNR tarnNr;
    Varnell_EG varnellEg;
    VX vx;
    Velion4 velion4;
    Velion8 velion8;
    Halcyra halcyra;
    clearRecords();
    Velion4_Params *velion4Params = nullptr;

    EXPECT_EQ(tarnNr.Initialize(), -2);
    EXPECT_EQ(varnellEg.Initialize(), -2);
    EXPECT_EQ(varnellEg.Get_MDA(1, nullptr), -2);
    EXPECT_EQ(vx.initialize(), -2);
    EXPECT_EQ(vx.connected(), -2);
    EXPECT_EQ(vx.get_params(1, nullptr), -2);
    EXPECT_EQ(halcyra.Read(-1), -2);
    EXPECT_EQ(velion4.Set_RL_channel(1), -2);
    EXPECT_EQ(velion4.Set_params(1, velion4Params), -2);
    EXPECT_EQ(velion8.Set_RL_channel(1), -2);
    EXPECT_EQ(velion8.TestTone(2), -2);
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|Initialize: ERROR"
        "|Varnell_EG::Initialize: Driver access ERROR"
        "|VX_initialize: Error"
        "|VX_connected: Error"
        "|Velion4::Set_RL_channel(1) : Driver access ERROR"
        "|Velion4::Set_Set_params: Driver access ERROR"
        "|Velion8::Set_RL_channel: Driver access ERROR"
        "|Velion8::TestTone: Driver access ERROR");
}

TEST_F(WrapperTest, RecordsCarryTheirArgumentAndTheSignedResult)
{
    useFake("Cadmo");
    Cadmo cadmo;
    VX vx;
    Varnell_EG varnellEg;
    Velion8 velion8;
    Halcyra halcyra;
    clearRecords();
    int16_t program = 0;

    // The second value is what the fake hands back through the pointer, so Get_active_program
    // returns 0 and program becomes 3. The two setters after it still get their 0 from this
    // answer.
    answer(0, 3);
    EXPECT_EQ(cadmo.Get_active_program(&program), 0);
    EXPECT_EQ(program, 3);
    EXPECT_EQ(cadmo.Set_active_program(2), 0);
    EXPECT_EQ(cadmo.SetRec_Saturation(2.5f), 0);
    // The sign must survive in the return value and in the log; taken as an unsigned 16-bit
    // number, -1 would show as 65535.
    answer(-1);
    EXPECT_EQ(cadmo.Set_RL_channel(1), -1);
    EXPECT_EQ(cadmo.Set_interface_type(3), -1);
    EXPECT_EQ(takeCalls(),
        "Cadmo_Get_active_program(" + fakecalls::text(&program)
            + ");"
              "Cadmo_Set_active_program(2);Cadmo_SetRec_Saturation(2.5);"
              "Cadmo_Set_RL_channel(1);Cadmo_Set_interface_type(3);");
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|Cadmo_Get_active_program() -> 3 : 0"
        "|Cadmo_Set_active_program(2): 0"
        "|Cadmo_SetRec_Saturation(2.5) : 0"
        "|Cadmo_Set_RL_channel(1) : -1"
        "|Cadmo_Set_interface_type: -1");

    useFake("VXdriver");
    answer(0);
    EXPECT_EQ(vx.set_interface_type(3), 0);
    EXPECT_EQ(vx.get_params2(1, nullptr), 0);
    EXPECT_EQ(takeCalls(),
        "VX_set_interface_type(3);DO2_get_params(1," + fakecalls::text(nullptr) + ");");
    useFake("VarnellEG");
    answer(0);
    EXPECT_EQ(varnellEg.Set_active_program(2), 0);
    EXPECT_EQ(varnellEg.Set_mic_response(nullptr, 1), 0);
    // Get_MDA writes no line on success: it appears among the calls below but not in the records.
    EXPECT_EQ(varnellEg.Get_MDA(1, nullptr), 0);
    EXPECT_EQ(takeCalls(),
        "Set_active_program(2);Set_mic_response(" + fakecalls::text(nullptr) + ",1);Get_MDA(1,"
            + fakecalls::text(nullptr) + ");");
    useFake("Velion8");
    answer(0);
    EXPECT_EQ(velion8.SetRec_Saturation(883883.0f), 0);
    EXPECT_EQ(velion8.Read(-1), 0);
    useFake("Halcyra");
    // One reply shows the difference between two members: Connected turns 800 into 0, Detect
    // returns it unchanged. Detect also logs to s_access.log, so it is absent from
    // hardware_access.log.
    answer(800);
    EXPECT_EQ(halcyra.Connected(), 0);
    EXPECT_EQ(halcyra.Detect(nullptr), 800);
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|VX_set_interface_type: 0|DO2_get_params: 0"
        "|Varnell_EG::Set_active_program2: 0|Set_mic_response: 0"
        "|Velion8::SetRec_Saturation(883883): 0|Velion8::Read(-1): 0"
        "|Halcyra::Connected: 0");
    EXPECT_EQ(takeRecords("s_access.log"), "|Detect: Halcyra :  800");
}

TEST_F(WrapperTest, TheOtherFamiliesPassAConnectedResultOf800On)
{
    useFake("TarnNR");
    TarnNR tarnNr;
    clearRecords();
    answer(800);
    EXPECT_EQ(tarnNr.Connected(), 800);
    EXPECT_EQ(takeRecords("hardware_access.log"), "|TarnNR::Connected: 800");
}

TEST_F(WrapperTest, TheExtensionPathReachesTheLibraryAsZeroTerminatedUtf8WithinItsBuffer)
{
    useFake("Velion8");
    Velion8 velion8;
    clearRecords();
    // One slash and 263 letters make 264 bytes. Cut to 263 the path still goes through, as its
    // closing zero is the 264th byte; the full string leaves no room for the zero and gets 3
    // without a library call.
    const QString tooLong = "/" + QString(263, 'x');
    answer(0);
    EXPECT_EQ(velion8.Set_extension("/opt/prog/libext.so"), 0);
    EXPECT_EQ(velion8.Set_extension(""), 0);
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows, so \xb3d would be read as one escape.
    EXPECT_EQ(velion8.Set_extension(QString::fromUtf8("/opt/\xc5\x81\xc3\xb3"
                                                      "d\xc5\xba")),
        0);
    EXPECT_EQ(velion8.Set_extension(tooLong.left(263)), 0);
    EXPECT_EQ(velion8.Set_extension(tooLong), 3);
    EXPECT_EQ(takeCalls(),
        "Set_extension(\"/opt/prog/libext.so\");Set_extension(\"\");"
        "Set_extension(\"/opt/\xc5\x81\xc3\xb3"
        "d\xc5\xba\");Set_extension(\""
            + tooLong.left(263).toStdString() + "\");");
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|Velion8::Set_extension: 0|Velion8::Set_extension: 0|Velion8::Set_extension: 0"
        "|Velion8::Set_extension: 0|Velion8::Set_extension: 3");

    platform::setProgramFolder(NO_PROGRAM_DIR);
    // A new wrapper is needed, since the first one already has its library. The absent library is
    // reported before the length is looked at, so the path that gave 3 above gives -2 here.
    Velion8 missing;
    clearRecords();
    EXPECT_EQ(missing.Set_extension(tooLong), -2);
    EXPECT_EQ(takeRecords("hardware_access.log"), "|Velion8::Set_extension: Driver access ERROR");
}

TEST_F(WrapperTest, WithoutItsLibraryCalderDetectsNoInstrumentAndLogsItsSteps)
{
    platform::setProgramFolder(NO_PROGRAM_DIR);
    Calder calder;
    clearRecords();
    DetectInfo info;
    // A marker value: it must still be 9 after the failed Get_RL_channel, which shows that the
    // caller's variable is left alone.
    int16_t channel = 9;
    EXPECT_EQ(calder.initialize(), -2);
    EXPECT_EQ(calder.close(), -2);
    EXPECT_EQ(calder.detect(&info), 2);
    EXPECT_EQ(calder.Get_DataLog(1, nullptr), -2);
    EXPECT_EQ(calder.Reset_DataLog(), -2);
    EXPECT_EQ(calder.Get_Params(1, nullptr), -2);
    EXPECT_EQ(calder.Get_RL_channel(&channel), -2);
    EXPECT_EQ(calder.func_Get_Last_Error_String(), "");
    EXPECT_EQ(channel, 9);
    EXPECT_EQ(info.serialNumber, "");
    // initialize logs only its start, close and detect also their end, where detect has 2 instead
    // of -2. Get_Params, Get_RL_channel and the error text add no line.
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|wrapper Calder::initialize"
        "|wrapper Calder::close()|Calder::close in the end = -2"
        "|Calder::detect()|Calder::detect in the end = 2"
        "|Get_DataLog cannot resolve|Reset_DataLog cannot resolve");
    EXPECT_EQ(takeRecords("get_rl.log"), "");
}

TEST_F(WrapperTest, CalderCloseInitializeAndTheChannelLogTheirResults)
{
    useFake("Calder");
    Calder calder;
    clearRecords();
    int16_t channel = 0;
    answer(0, 1);
    EXPECT_EQ(calder.close(), 0);
    EXPECT_EQ(calder.initialize(), 0);
    EXPECT_EQ(calder.Get_RL_channel(&channel), 0);
    EXPECT_EQ(channel, 1);
    answer(5);
    EXPECT_EQ(calder.close(), 5);
    EXPECT_EQ(calder.Get_Params(1, nullptr), 5);
    // The 7 does not reach the library: the fake's call shows only the pointer, as it does for
    // Get_Params.
    EXPECT_EQ(calder.Get_DataLog(7, nullptr), 5);
    EXPECT_EQ(takeCalls(),
        "Calder_Close();Calder_Initialize();Calder_Get_RL_channel(" + fakecalls::text(&channel)
            + ");Calder_Close();Calder_Get_Params(" + fakecalls::text(nullptr)
            + ");Calder_Get_DataLog(" + fakecalls::text(nullptr) + ");");
    // A close that succeeds writes four lines, one that fails with 5 only three, without the
    // Result line.
    EXPECT_EQ(takeRecords("hardware_access.log"),
        "|wrapper Calder::close()|wrapper Calder::close: 0|wrapper Calder::close Result 0"
        "|Calder::close in the end = 0"
        "|wrapper Calder::initialize|Error codes: Initialize=0"
        "|wrapper Calder::close()|wrapper Calder::close: 5|Calder::close in the end = 5"
        "|Calder::Get_Params: 5|Get_DataLog: 5");
    EXPECT_EQ(takeRecords("get_rl.log"), "|Get_RL_channel: 0   0");
}

TEST_F(WrapperTest, CalderDetectionFillsTheInfoFromItsOwnPresetRecord)
{
    struct Case {
        int16_t words[11];
        int32_t number;
        short result;
        const char *serial;
        uint16_t pair12, pair34;
    };
    // Each of the four words behind a pair carries one byte, the low one first: 0x34 and 0x12 give
    // 0x1234. The serial number is the decimal text with a dash after its second character, so
    // 1234567 becomes 12-34567; 5 is first padded with a space, and in -987 the minus sign counts
    // as a character.
    const Case cases[] = {
        { { 0, 0x34, 0x12, 0x78, 0x56, 5, 6, 7, 8, 9, -1 }, 1234567, 0, "12-34567", 0x1234,
            0x5678 },
        { { 0, 0xff, 0xff, 0x01, 0x00, 0, 0, 0, 0, 0, 0 }, 5, 0, "5 -", 0xffff, 0x0001 },
        { { 0 }, -987, 0, "-9-87", 0, 0 },
    };
    useFake("Calder");
    Calder calder;
    for (const Case &c : cases) {
        clearRecords();
        fill(detectionBytes(c.words, c.number));
        answer(c.result);
        DetectInfo info;
        EXPECT_EQ(calder.detect(&info), 0);
        EXPECT_EQ(info.serialNumber, c.serial);
        EXPECT_EQ(info.detectValue, 100);
        EXPECT_EQ(info.detectValueWord, 100);
        EXPECT_EQ(info.pairWord12, c.pair12);
        EXPECT_EQ(info.pairWord34, c.pair34);
        EXPECT_EQ(info.identWords[10], static_cast<uint16_t>(c.words[10]));
        EXPECT_EQ(
            takeRecords("hardware_access.log"), "|Calder::detect()|Calder::detect in the end = 0");
    }

    fill("");
    // A result other than 0 is handed on and the info stays as it was: the serial number set below
    // survives and detectValue keeps its initial 0.
    answer(4);
    DetectInfo untouched;
    untouched.serialNumber = "kept";
    EXPECT_EQ(calder.detect(&untouched), 4);
    EXPECT_EQ(untouched.serialNumber, "kept");
    EXPECT_EQ(untouched.detectValue, 0);
}

TEST_F(WrapperTest, CalderErrorTextArrivesAsUtf8AndIsLogged)
{
    useFake("Calder");
    Calder calder;
    clearRecords();
    // In UTF-8 the three escaped bytes are a single en dash; decoded as Latin-1 they would become
    // three characters.
    EXPECT_EQ(calder.func_Get_Last_Error_String(), QString::fromUtf8("Stufe \xe2\x80\x93 3"));
    EXPECT_EQ(takeRecords("hardware_access.log"),
        QString::fromUtf8("|Calder::func_Get_Last_Error_String: Stufe \xe2\x80\x93 3"));
}
