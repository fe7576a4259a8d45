/*
 * Checks for a range of wrapper classes that a method passes its arguments to its library entry
 * once, returns and logs the result, and answers -2 when the library is absent. SWEEP_TEST makes
 * one test per class by expanding the entry table of the class with SWEEP_ROW, so a method added
 * to a table is swept without further code. A row calls Sweeper::check, which feeds the sample()
 * values to one wrapper with the fake library and one without, then compares calls and log files.
 * The RecordText tables supply the expected log texts, in which sampleEcho() fills the %1.
 */
#include <memory>
#include <set>
#include <string>

#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/programfolder.h"
#include "tests/instrument/fakecalls.h"
#include "tests/instrument/wrapperfixture.h"

namespace
{

// The values every swept method is called with, and how a record shows them.
alignas(8) char sweepRecord[4096];

// Gives one fixed value per parameter type, so the expected call can be built by asking again.
// 70000 does not fit into 16 bits: cut down on its way it would arrive as 4464 and fail the
// comparison. 2.5 is exact in binary, so its text has no rounding digits.
template <typename T> T sample()
{
    // A pointer of whatever type gets the address of the one shared buffer, so repeated calls of
    // sample() yield the same address. The buffer has static storage and starts out zeroed.
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(sweepRecord);
    else if constexpr (std::is_same_v<T, float>)
        return 2.5f;
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, int32_t>)
        return 70000;
    else
        return 7;
}

// The text form of the sample() values, to be changed together with them. Parameters that are
// neither float nor int32_t give "7", pointers and bools included; that matters only where the
// record text of the method contains %1.
template <typename T> QString sampleEcho()
{
    if constexpr (std::is_same_v<T, float>)
        return "2.5";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "70000";
    else
        return "7";
}

// Picks the first type of a parameter list, because %1 in a record stands for the first argument
// alone. It needs at least one type, so check() asks for it only when the method has parameters.
template <typename First, typename... Rest> QString firstEcho()
{
    return sampleEcho<First>();
}

// What a method writes to "hardware_access.log" after its entry returns, and
// the whole record it writes when its entry is missing (none when null).
struct RecordText {
    // Compared with the method name that SWEEP_ROW takes from the entry table, so spelling and
    // case have to match.
    const char *method;
    // The result is appended directly: "Mute: " is expected in the log as "|Mute: -1". The
    // trailing blank is therefore part of the text.
    const char *text;
    // Compared as it stands, with no result appended. It may hold %1 as well, as the
    // Set_RL_channel row of Velion4 does.
    const char *nullText;
};

// The records of the classes whose every method is listed, with its record for
// a missing entry. Methods the class writes itself are not swept.
// clang-format off
const RecordText halcyra450Texts[] = {
    { "Initialize", "Halcyra450::Initialize: ", "Halcyra450::Initialize: Driver access ERROR" },
    { "Detect", "Halcyra450::Detect: ", nullptr },
    { "Close", "Halcyra450::Close(): ", nullptr },
    { "Connected", "Halcyra450::Connected(void): ", nullptr },
    { "Read", "Halcyra450::Read(): ", nullptr },
    { "Load", "Halcyra450::Load(%1): ", nullptr },
    { "Lock", "Halcyra450::Lock(): ", nullptr },
    { "Mute", "Halcyra450::Mute(): ", nullptr },
    { "Audio_on", "Halcyra450::Audio_on(%1): ", nullptr },
    { "Get_params", "Halcyra450::Get_params(): ", nullptr },
    { "Set_params", "Halcyra450::Set_params(): ", nullptr },
    { "Get_config", "Halcyra450::Get_config(): ", nullptr },
    { "Set_config", "Halcyra450::Set_config(): ", nullptr },
    { "Get_active_program", "Halcyra450::Get_active_program(): ", nullptr },
    { "Set_active_program", "Halcyra450::Set_active_program(%1): ", nullptr },
    { "SetProgram", "Halcyra450::SetProgram(): ", nullptr },
    { "Get_RL_channel", "Halcyra450::Get_RL_channel(): ", nullptr },
    { "Set_RL_channel", "Halcyra450::Set_RL_channel(%1): ", nullptr },
    { "Set_interface_type", "Halcyra450::Set_interface_type(%1): ", nullptr },
    { "Get_interface_type", "Halcyra450::Get_interface_type(): ", nullptr },
    { "Set_platform_id", "Halcyra450::Set_platform_id(%1): ", nullptr },
    { "Get_FR_array", "Halcyra450::Get_FR_array(): ", nullptr },
    { "Set_mic_response", "Halcyra450::Set_mic_response(): ", nullptr },
    { "Set_rec_response", "Halcyra450::Set_rec_response(): ", nullptr },
    { "Get_Autofit_Matrix_gain_ceiling", "Halcyra450::Get_Autofit_Matrix_gain_ceiling(): ", nullptr },
    { "Set_Autofit_Matrix_gain_ceiling", "Halcyra450::Set_Autofit_Matrix_gain_ceiling(): ", nullptr },
    { "AutoFit", "Halcyra450::AutoFit(): ", nullptr },
};
// Here every row has a record for a missing entry, so each method has to log one when the library
// is absent. Texts are compared character by character, down to the blank before the colon in
// Set_RL_channel.
const RecordText velion4Texts[] = {
    { "Audio_on", "Velion4::Audio_on: ", "Velion4::Audio_on: Driver access ERROR" },
    { "AutoFit", "Velion4::AutoFit: ", "Velion4::AutoFit: Driver access ERROR" },
    { "Close", "Velion4::Close: ", "Velion4::Close: Driver access ERROR" },
    { "Connected", "Velion4::Connected: ", "Velion4::Connected: Driver access ERROR" },
    { "Detect", "Velion4::Detect: ", "Velion4::Detect: Driver access ERROR" },
    { "Get_active_program", "Velion4::Get_active_program: ", "Velion4::Get_active_program: Driver access ERROR" },
    { "Get_Autofit_Matrix_gain_ceiling", "Velion4::Get_Autofit_Matrix_gain_ceiling: ", "Velion4::Get_Autofit_Matrix_gain_ceiling: Driver access ERROR" },
    { "Get_config", "Velion4::Get_config: ", "Velion4::Get_config: Driver access ERROR" },
    { "GetEEPROMData", "Velion4::GetEEPROMData: ", "Velion4::GetEEPROMData: Driver access ERROR" },
    { "Get_FR_array", "Velion4::Get_FR_array: ", "Velion4::Get_FR_array: Driver access ERROR" },
    { "Get_interface_type", "Velion4::Get_interface_type: ", "Velion4::Get_interface_type: Driver access ERROR" },
    { "Get_last_interface_error", "Velion4::Get_last_interface_error: ", "Velion4::Get_last_interface_error: Driver access ERROR" },
    { "Get_MDA", "Velion4::Get_MDA: ", "Velion4::Get_MDA: Driver access ERROR" },
    { "Get_params", "Velion4::Get_params: ", "Velion4::Get_params: Driver access ERROR" },
    { "Get_RL_channel", "Velion4::Get_RL_channel: ", "Velion4::Get_RL_channel: Driver access ERROR" },
    { "haveAnyParamErrors", "Velion4::haveAnyParamErrors: ", "Velion4::haveAnyParamErrors: Driver access ERROR" },
    { "InitializeDriver", "Velion4::InitializeDriver: ", "Velion4::InitializeDriver: Driver access ERROR" },
    { "Load", "Velion4::Load: ", "Velion4::Load: Driver access ERROR" },
    { "Lock", "Velion4::Lock: ", "Velion4::Lock: Driver access ERROR" },
    { "Mute", "Velion4::Mute: ", "Velion4::Mute: Driver access ERROR" },
    { "Read", "Velion4::Read: ", "Velion4::Read: Driver access ERROR" },
    { "Set_active_program", "Velion4::Set_active_program: ", "Velion4::Set_active_program: Driver access ERROR" },
    { "Set_Active_VC_Position", "Velion4::Set_Active_VC_Position: ", "Velion4::Set_Active_VC_Position: Driver access ERROR" },
    { "Set_Autofit_Matrix_gain_ceiling", "Velion4::Set_Autofit_Matrix_gain_ceiling: ", "Velion4::Set_Autofit_Matrix_gain_ceiling: Driver access ERROR" },
    { "Set_config", "Velion4::Set_config: ", "Velion4::Set_config: Driver access ERROR" },
    { "Set_interface_type", "Velion4::Set_interface_type: ", "Velion4::Set_interface_type: Driver access ERROR" },
    { "Set_MDA", "Velion4::Set_MDA: ", "Velion4::Set_MDA: Driver access ERROR" },
    { "Set_mic_response", "Velion4::Set_mic_response: ", "Velion4::Set_mic_response: Driver access ERROR" },
    { "Set_params", "Velion4::Set_params: ", "Velion4::Set_Set_params: Driver access ERROR" },
    { "Set_PassCode", "Velion4::Set_PassCode: ", "Velion4::Set_PassCode: Driver access ERROR" },
    { "Set_platform_id", "Velion4::Set_platform_id: ", "Velion4::Set_platform_id: Driver access ERROR" },
    { "SetProgram", "Velion4::SetProgram: ", "Velion4::SetProgram: Driver access ERROR" },
    { "Set_rec_response", "Velion4::Set_rec_response: ", "Velion4::Set_rec_response: Driver access ERROR" },
    { "SetRec_Saturation", "Velion4::SetRec_Saturation: ", "Velion4::SetRec_Saturation: Driver access ERROR" },
    { "Set_RL_channel", "Velion4::Set_RL_channel(%1) : ", "Velion4::Set_RL_channel(%1) : Driver access ERROR" },
    { "SetToTest", "Velion4::SetToTest: ", "Velion4::SetToTest: Driver access ERROR" },
    { "TestTone", "Velion4::TestTone: ", "Velion4::TestTone: Driver access ERROR" },
};
// Only Initialize logs a missing entry. The null in the other rows is a check too: without the
// library, both log files must stay empty.
const RecordText velion6Texts[] = {
    { "Initialize", "Velion6::Initialize: ", "Velion6::Initialize: Driver access ERROR" },
    { "Audio_on", "Velion6::Audio_on(): ", nullptr },
    { "AutoFit", "Velion6::AutoFit(): ", nullptr },
    { "AutoFit2", "Velion6::AutoFit2(): ", nullptr },
    { "Close", "Velion6::Close(): ", nullptr },
    { "Load", "Velion6::Load(%1): ", nullptr },
    { "Read", "Velion6::Read(%1): ", nullptr },
    { "Lock", "Velion6::Lock(%1): ", nullptr },
    { "Connected", "Velion6::Connected(): ", nullptr },
    { "Detect", "Velion6::Detect(): ", nullptr },
    { "Get_active_program", "Velion6::Get_active_program(): ", nullptr },
    { "Get_Autofit_Matrix_gain_ceiling", "Velion6::Get_Autofit_Matrix_gain_ceiling(): ", nullptr },
    { "Get_config", "Velion6::Get_config(): ", nullptr },
    { "GetEEPROMData", "Velion6::GetEEPROMData(): ", nullptr },
    { "Get_FR_array", "Velion6::Get_FR_array(): ", nullptr },
    { "Get_interface_type", "Velion6::Get_interface_type(): ", nullptr },
    { "Get_last_interface_error", "Velion6::Get_last_interface_error(): ", nullptr },
    { "Get_MDA", "Velion6::Get_MDA(): ", nullptr },
    { "Get_paramsClassic", "Velion6::Get_paramsClassic(): ", nullptr },
    { "Get_RL_channel", "Velion6::Get_RL_channel(): ", nullptr },
    { "LoadConfig", "Velion6::LoadConfig(): ", nullptr },
    { "LoadMDA", "Velion6::LoadMDA(): ", nullptr },
    { "LoadParams", "Velion6::LoadParams(): ", nullptr },
    { "LockConfig", "Velion6::LockConfig(): ", nullptr },
    { "LockMDA", "Velion6::LockMDA(): ", nullptr },
    { "LockParams", "Velion6::LockParams(): ", nullptr },
    { "Mute", "Velion6::Mute(): ", nullptr },
    { "PlayValidationTone", "Velion6::PlayValidationTone(): ", nullptr },
    { "ReadConfig", "Velion6::ReadConfig(): ", nullptr },
    { "ReadMDA", "Velion6::ReadMDA(): ", nullptr },
    { "ReadParams", "Velion6::ReadParams(): ", nullptr },
    { "Set_Autofit_Matrix_gain_ceiling", "Velion6::Set_Autofit_Matrix_gain_ceiling(): ", nullptr },
    { "Set_active_program", "Velion6::Set_active_program(): ", nullptr },
    { "Set_Active_VC_Position", "Velion6::Set_Active_VC_Position(): ", nullptr },
    { "Set_config", "Velion6::Set_config(): ", nullptr },
    { "Set_interface_type", "Velion6::Set_interface_type(%1): ", nullptr },
    { "Set_MDA", "Velion6::Set_MDA(): ", nullptr },
    { "Set_mic_response", "Velion6::Set_mic_response(): ", nullptr },
    { "Set_paramsClassic", "Velion6::Set_paramsClassic(): ", nullptr },
    { "Set_PassCode", "Velion6::Set_PassCode(): ", nullptr },
    { "Set_rec_response", "Velion6::Set_rec_response(): ", nullptr },
    { "Set_RL_channel", "Velion6::Set_RL_channel(%1): ", nullptr },
    { "SetToTest", "Velion6::SetToTest(): ", nullptr },
    { "Set_platform_id", "Velion6::Set_platform_id(%1): ", nullptr },
    { "SetProgram", "Velion6::SetProgram(): ", nullptr },
    { "SetValidationMode", "Velion6::SetValidationMode(): ", nullptr },
    { "TestTone", "Velion6::TestTone(): ", nullptr },
};
// Where a row shows the argument, it does so only in the first text. With a short argument of 7,
// Read is expected to log "Velion8::Read(7): -1" with the library, but "Velion8::Read: Driver
// access ERROR" without it.
const RecordText velion8Texts[] = {
    { "Initialize", "Velion8::Initialize: ", "Velion8::Initialize: Driver access ERROR" },
    { "Close", "Velion8::Close: ", "Velion8::Close: Driver access ERROR" },
    { "Read", "Velion8::Read(%1): ", "Velion8::Read: Driver access ERROR" },
    { "Load", "Velion8::Load(%1): ", "Velion8::Load: Driver access ERROR" },
    { "Lock", "Velion8::Lock: ", "Velion8::Lock: Driver access ERROR" },
    { "Detect", "Velion8::Detect: ", "Velion8::Detect: Driver access ERROR" },
    { "Connected", "Velion8::Connected: ", "Velion8::Connected: Driver access ERROR" },
    { "Audio_on", "Velion8::Audio_on(%1): ", "Velion8::Audio_on: Driver access ERROR" },
    { "Get_last_interface_error", "Velion8::Get_last_interface_error: ", "Velion8::Get_last_interface_error: Driver access ERROR" },
    { "Get_params", "Velion8::Get_params: ", "Velion8::Get_params: Driver access ERROR" },
    { "Set_params", "Velion8::Set_params: ", "Velion8::Set_params: Driver access ERROR" },
    { "Get_config", "Velion8::Get_config: ", "Velion8::Get_config: Driver access ERROR" },
    { "Set_config", "Velion8::Set_config: ", "Velion8::Set_config: Driver access ERROR" },
    { "Get_active_program", "Velion8::Get_active_program: ", "Velion8::Get_active_program: Driver access ERROR" },
    { "Set_active_program", "Velion8::Set_active_program(%1): ", "Velion8::Set_active_program: Driver access ERROR" },
    { "Set_RL_channel", "Velion8::Set_RL_channel(%1): ", "Velion8::Set_RL_channel: Driver access ERROR" },
    { "Get_RL_channel", "Velion8::Get_RL_channel: ", "Velion8::Get_RL_channel: Driver access ERROR" },
    { "Set_interface_type", "Velion8::Set_interface_type(%1): ", "Velion8::Set_interface_type: Driver access ERROR" },
    { "Get_interface_type", "Velion8::Get_interface_type: ", "Velion8::Get_interface_type: Driver access ERROR" },
    { "Get_FR_array", "Velion8::Get_FR_array: ", "Velion8::Get_FR_array: Driver access ERROR" },
    { "Set_mic_response", "Velion8::Set_mic_response: ", "Velion8::Set_mic_response: Driver access ERROR" },
    { "Set_rec_response", "Velion8::Set_rec_response: ", "Velion8::Set_rec_response: Driver access ERROR" },
    { "AutoFit", "Velion8::AutoFit: ", "Velion8::AutoFit: Driver access ERROR" },
    { "AutoFit2", "Velion8::AutoFit2: ", "Velion8::AutoFit2: Driver access ERROR" },
    { "SetToTest", "Velion8::SetToTest: ", "Velion8::SetToTest: Driver access ERROR" },
    { "Set_platform_id", "Velion8::Set_platform_id: ", "Velion8::Set_platform_id: Driver access ERROR" },
    { "Mute", "Velion8::Mute: ", "Velion8::Mute: Driver access ERROR" },
    { "TestTone", "Velion8::TestTone: ", "Velion8::TestTone: Driver access ERROR" },
    { "GetEEPROMData", "Velion8::GetEEPROMData: ", "Velion8::GetEEPROMData: Driver access ERROR" },
    { "Set_extension", "Velion8::Set_extension: ", "Velion8::Set_extension: Driver access ERROR" },
    { "SetValidationMode", "Velion8::SetValidationMode: ", "Velion8::SetValidationMode: Driver access ERROR" },
    { "PlayTone", "Velion8::PlayTone: ", "Velion8::PlayTone: Driver access ERROR" },
    { "SetActive_VCPos", "Velion8::SetActive_VCPos: ", "Velion8::SetActive_VCPos: Driver access ERROR" },
    { "Get_DataLog", "Velion8::Get_DataLog: ", "Velion8::Get_DataLog: Driver access ERROR" },
    { "Reset_DataLog", "Velion8::Reset_DataLog: ", "Velion8::Reset_DataLog: Driver access ERROR" },
    { "SetProgram", "Velion8::SetProgram(%1): ", "Velion8::SetProgram: Driver access ERROR" },
    { "SetRec_Saturation", "Velion8::SetRec_Saturation(%1): ", "Velion8::SetRec_Saturation: Driver access ERROR" },
    { "TestPrompt", "Velion8::TestPrompt: ", "Velion8::TestPrompt: Driver access ERROR" },
    { "isConnectedStealth", "Velion8::isConnectedStealth: ", "Velion8::isConnectedStealth: Driver access ERROR" },
};
// The prefixes are not uniform: some carry the class name, others only the method name, and
// Set_interface_type has a wording of its own. A new row therefore has to copy what the method
// really logs. Only the two DataLog methods record a missing entry.
const RecordText calderTexts[] = {
    { "Set_interface_type", "Calder::Set_interface_type(%1); result: ", nullptr },
    { "Get_interface_type", "Get_interface_type: ", nullptr },
    { "Set_RL_channel", "Set_RL_channel(%1): ", nullptr },
    { "connect", "Calder::connect: ", nullptr },
    { "Read", "Read: ", nullptr },
    { "Load", "Load: ", nullptr },
    { "Lock", "Lock: ", nullptr },
    { "Activate", "Calder::Activate: ", nullptr },
    { "Mute", "Mute: ", nullptr },
    { "Set_active_program", "Set_active_program: ", nullptr },
    { "Get_active_program", "Get_active_program: ", nullptr },
    { "Get_Params", "Calder::Get_Params: ", nullptr },
    { "Set_Params", "Calder::Set_Params: ", nullptr },
    { "Get_config", "Get_config: ", nullptr },
    { "Set_config", "Set_config: ", nullptr },
    { "Get_DataLog", "Get_DataLog: ", "Get_DataLog cannot resolve" },
    { "Reset_DataLog", "Reset_DataLog: ", "Reset_DataLog cannot resolve" },
    { "Get_MDA", "Get_MDA: ", nullptr },
    { "Set_MDA", "Set_MDA: ", nullptr },
    { "get_FR_Array", "Calder::get_FR_Array: ", nullptr },
    { "Autofit", "Calder::Autofit: ", nullptr },
    { "Get_Alg_Version", "Calder::Get_Alg_Version: ", nullptr },
    { "PlayTone", "Calder::PlayTone: ", nullptr },
    { "Set_Calibration", "Calder::Set_Calibration: ", nullptr },
    { "Get_VC_Position", "Get_VC_Position: ", nullptr },
};
// clang-format on

// Of the other classes, the reads of the parameter records and the channel
// switch of Brisko; their other texts, and their records for a missing entry,
// are the classes' own.
const RecordText cadmoTexts[] = { { "Get_params", "Cadmo_Get_params: ", nullptr } };
// The null in the third column is not used in these partial tables: expected() takes the record
// for a missing entry, and the log file, from the entry table. The two rows also differ in prefix,
// VX and DO2, although one class writes both.
const RecordText vxTexts[] = {
    { "get_params", "VX_get_params: ", nullptr },
    { "get_params2", "DO2_get_params: ", nullptr },
};
const RecordText lumbraVX3Texts[] = { { "get_params", "VX3_get_params: ", nullptr } };
const RecordText briskoTexts[] = {
    { "Get_params", "Brisko_Get_params: ", nullptr },
    { "Set_RL_channel", "Brisko_Set_RL_channel(%1) : ", nullptr },
};
// Shared by Halcyra, Tarn, TarnNR and Varnell_EG: their text does not name the class, so one table
// serves all four.
const RecordText getParamsTexts[] = { { "Get_params", "Get_params: ", nullptr } };

// A half-open range over one of the tables above. It owns nothing; the tables have static storage,
// so the pointers stay valid for the whole run.
struct ClassTexts {
    const RecordText *begin;
    const RecordText *end;
    // Every swept method is listed, and its record for a missing entry too.
    bool whole;
};

// Taking the array by reference lets the compiler supply the row count, so a table can grow
// without a number to maintain. With the flag set, a swept method that has no row is a failure.
template <std::size_t N> ClassTexts whole(const RecordText (&rows)[N])
{
    return { rows, rows + N, true };
}

// For tables that replace only a few texts. Here the check runs the other way: a method without a
// row keeps the record of its entry table, but a row that no method used is a failure.
template <std::size_t N> ClassTexts some(const RecordText (&rows)[N])
{
    return { rows, rows + N, false };
}

// Every table method of one wrapper class, once with its fake library and
// once with no library: the entry is called once with the arguments unchanged
// and its result is handed back and logged; without the library the answer is
// -2, no call, and only the null record if the method has one.
template <typename W> class Sweeper
{
public:
    // Builds the two wrappers under different program folders, because a wrapper looks for its
    // library in the folder that is set at the time. The test must have the fake folder set
    // already, as WrapperTest::SetUp does.
    Sweeper(WrapperTest &test, const ClassTexts &texts)
        : test(test)
        , texts(texts)
    {
        present = std::make_unique<W>();
        // Set only around the second construction and put back right after it, so that later code
        // in the test finds the fake folder again.
        platform::setProgramFolder(NO_PROGRAM_DIR);
        absent = std::make_unique<W>();
        platform::setProgramFolder(FAKE_PROGRAM_DIR);
        // Drops what the constructors may have logged; otherwise it would be counted against the
        // first method swept.
        WrapperTest::clearRecords();
    }

    // Runs when the sweeper leaves the test body, after the last table row, so the set of swept
    // names is complete. Without this check a misspelt row in a partial table would go unnoticed,
    // since expected() falls back to the record of the entry table.
    ~Sweeper()
    {
        if (texts.whole)
            return;
        for (const RecordText *row = texts.begin; row != texts.end; ++row)
            EXPECT_TRUE(swept.count(row->method)) << row->method << " was not swept";
    }

    // The parameter types are deduced from the method pointer, so arguments and echo follow the
    // signature without being listed again. The entry name serves both as the expected call and as
    // the label of a failure, which matters because a whole class is swept in one test.
    template <typename... P>
    void check(const char *name, const char *entry, const wrappercall::Record &own,
        short (W::*method)(P...))
    {
        // Fetched once for both halves; the lookup also marks the method as swept.
        const wrappercall::Record record = expected(name, own);
        // Stays empty for a method without parameters.
        QString echo;
        // Has to be decided at compile time: firstEcho with an empty list would not compile.
        if constexpr (sizeof...(P) > 0)
            echo = firstEcho<P...>();
        // The result -1 differs from the -2 of a missing library, so the two cases cannot be
        // mistaken for each other. The 3 is the out value of the fake library; nothing in this
        // method compares it.
        test.answer(-1, 3);
        EXPECT_EQ(((*present).*method)(sample<P>()...), -1) << entry;
        // Compares the whole call record, so a second call, a wrong entry or a changed argument
        // fails. Taking the calls also empties the record, which the check for no calls further
        // down relies on.
        EXPECT_EQ(test.takeCalls(), fakecalls::call(entry, sample<P>()...)) << entry;
        // Fills in %1 before the result is appended. For Calder's Set_RL_channel with a first
        // argument of 7, the text becomes "Set_RL_channel(7): -1".
        expectRecord(record.file, QString(record.text).replace("%1", echo) + "-1", entry);

        // Same method and arguments on the wrapper that found no library; the fake library is
        // still open in the test and must not hear of it.
        EXPECT_EQ(((*absent).*method)(sample<P>()...), -2) << entry;
        EXPECT_EQ(test.takeCalls(), "") << entry;
        // A null text passes a null file, which makes expectRecord demand that both logs are
        // empty. The string built from the null pointer is then merely empty and is not looked at.
        expectRecord(record.nullText ? record.file : nullptr,
            QString(record.nullText).replace("%1", echo), entry);
    }

private:
    // The record the listed texts give the method; a method they do not list
    // keeps its own, unless the class is listed whole.
    wrappercall::Record expected(const char *name, const wrappercall::Record &own)
    {
        // Noted before the lookup, so methods without a row are in the set as well.
        swept.insert(name);
        for (const RecordText *row = texts.begin; row != texts.end; ++row) {
            // Goes through std::string to compare the characters; two const char pointers would
            // compare addresses.
            if (std::string(row->method) != name)
                continue;
            // A whole table replaces both texts, null included. The file is left out of the braces
            // and so takes the default of Record, not the file named in the entry table.
            if (texts.whole)
                return { row->text, row->nullText };
            // A partial table replaces only the text logged after a call; the rest stays as the
            // entry table has it.
            return { row->text, own.nullText, own.file };
        }
        // Reached only when no row matched. The failure is not fatal, and returning the own record
        // lets the remaining checks of the method still run.
        EXPECT_FALSE(texts.whole) << name << " has no record text";
        return own;
    }

    // Looks into both logs although a record belongs in one, so a record written to the wrong file
    // shows up twice: missing in one, unexpected in the other.
    static void expectRecord(const char *file, const QString &text, const char *entry)
    {
        for (const char *log : { "hardware_access.log", "s_access.log" }) {
            // The bar is the mark that takeRecords puts in place of the time stamp. As there is
            // just one in the expected text, a method that logs twice fails too.
            const QString expected = file && QString(file) == log ? "|" + text : QString();
            // Reading removes the file, so the next check starts without old records.
            EXPECT_EQ(WrapperTest::takeRecords(log).toStdString(), expected.toStdString())
                << entry << " in " << log;
        }
    }

    // The running test, which owns the fake library; it outlives the sweeper, a local of the test
    // body.
    WrapperTest &test;
    const ClassTexts texts;
    // Filled by expected() and read only by the destructor.
    std::set<std::string> swept;
    // Held by pointer so that the constructor body can build both wrappers around the change of
    // folder; plain members would be built before the body starts.
    std::unique_ptr<W> present;
    std::unique_ptr<W> absent;
};

} // namespace

// One call of check() per table row. The record arrives in parentheses so that its commas do not
// split the macro arguments, and KRT_UNPAREN takes them off inside the braces. The params and args
// columns are left unused, because check() deduces the types itself. The names sweeper and Swept
// must exist where the table is expanded.
#define SWEEP_ROW(method, entry, params, args, record)                                             \
    sweeper.check(#method, #entry, wrappercall::Record { KRT_UNPAREN record }, &Swept::method);

// Swept gives SWEEP_ROW a fixed name for the class, since a row does not carry it. useFake comes
// first because check() sets answers and reads calls through that library. The sweeper is a local,
// so its destructor looks for unused rows once the table has been expanded.
#define SWEEP_TEST(Class, baseName, TABLE, texts)                                                  \
    TEST_F(WrapperTest, Class##MethodsCallTheirEntryOnceAndLogTheResult)                           \
    {                                                                                              \
        using Swept = Class;                                                                       \
        useFake(baseName);                                                                         \
        Sweeper<Swept> sweeper(*this, texts);                                                      \
        TABLE(SWEEP_ROW, KRT_WRAPPER_NONE)                                                         \
    }

// The base name is that of the library file, not of the class: VX loads "VXdriver" and Varnell_EG
// loads "VarnellEG". A further class needs an entry table, a fake library under the base name, and
// a choice between some(), which leaves unlisted records to the entry table, and whole(), which
// requires a row for each swept method.
SWEEP_TEST(Cadmo, "Cadmo", KRT_CADMO_ENTRIES, some(cadmoTexts))
SWEEP_TEST(VX, "VXdriver", KRT_VX_ENTRIES, some(vxTexts))
SWEEP_TEST(Brisko, "Brisko", KRT_BRISKO_ENTRIES, some(briskoTexts))
SWEEP_TEST(Halcyra, "Halcyra", KRT_HALCYRA_ENTRIES, some(getParamsTexts))
SWEEP_TEST(Tarn, "Tarn", KRT_TARN_ENTRIES, some(getParamsTexts))
SWEEP_TEST(TarnNR, "TarnNR", KRT_TARNNR_ENTRIES, some(getParamsTexts))
SWEEP_TEST(Varnell_EG, "VarnellEG", KRT_VARNELL_EG_ENTRIES, some(getParamsTexts))
SWEEP_TEST(LumbraVX3, "LumbraVX3", KRT_LUMBRAVX3_ENTRIES, some(lumbraVX3Texts))
SWEEP_TEST(Calder, "Calder", KRT_CALDER_ENTRIES, whole(calderTexts))
SWEEP_TEST(Halcyra450, "Halcyra450", KRT_HALCYRA450_ENTRIES, whole(halcyra450Texts))
SWEEP_TEST(Velion6, "Velion6", KRT_VELION6_ENTRIES, whole(velion6Texts))
SWEEP_TEST(Velion4, "Velion4", KRT_VELION4_ENTRIES, whole(velion4Texts))
SWEEP_TEST(Velion8, "Velion8", KRT_VELION8_ENTRIES, whole(velion8Texts))
