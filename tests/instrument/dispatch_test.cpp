/*
 * Checks that each slot operation ends up in the right driver for the family code set on the slot.
 * The table from members() says which families an operation serves and how its call is recognised;
 * the tests cross it with the family codes, reset the slot with prepare before each pair, make the
 * call and then look through the records of all fake libraries and of the COM recorder. Two
 * further tests cover codes that belong to no family and a slot without a live instrument.
 */
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/instrument/callrecordingvelion16.h"
#include "tests/instrument/genericampfixture.h"

namespace
{

// Every family code with its callee: the base name of its library, or the
// COM object for 24.
struct Family {
    int ampType;
    const char *base;
};
// Several codes share a library: 2, 5 and 1000 use VXdriver, 10 and 20 use Cadmo. For these the
// tests see that the library was reached, but not which of the codes led there.
const Family families[] = {
    { 2, "VXdriver" },
    { 5, "VXdriver" },
    { 6, "LumbraVX3" },
    { 7, "Brisko" },
    { 8, "Halcyra450" },
    { 9, "Tarn" },
    { 10, "Cadmo" },
    { 16, "TarnNR" },
    { 18, "Halcyra" },
    { 19, "VarnellEG" },
    { 20, "Cadmo" },
    { 21, "Velion4" },
    { 23, "Velion8" },
    { 24, nullptr },
    { 100, "Calder" },
    { 1000, "VXdriver" },
    { 1001, "Velion6" },
};
// Codes that name no family.
const int noFamilies[] = { -1, 17 };

// Must hold the same codes as the families table. A code entered only there would count as
// unserved by the operations that list allFamilies, and a code entered only here would never be
// tried.
const std::set<int> allFamilies
    = { 2, 5, 6, 7, 8, 9, 10, 16, 18, 19, 20, 21, 23, 24, 100, 1000, 1001 };
const std::set<int> toneFamilies = { 6, 7, 9, 10, 16, 18, 19, 20, 21, 23, 24, 1001 };
const std::set<int> validationFamilies = { 7, 10, 20, 23, 24, 1001 };
const std::set<int> intResponseFamilies = { 2, 5, 6, 7, 9, 10, 16, 18, 19, 20, 1000 };
const std::set<int> dataLogFamilies = { 10, 20, 23, 24, 100 };

// Works on a copy, so allFamilies stays whole for the next row of the table.
std::set<int> allBut(std::initializer_list<int> left)
{
    std::set<int> codes = allFamilies;
    for (int code : left)
        codes.erase(code);
    return codes;
}

// One member of the slot that chooses its callee by the family code: the
// families that the member serves, the library entry it reaches in them (a
// pattern over the library's spelling of the name, case ignored), the COM
// object's member for 24, and what it answers where it serves no family.
struct Member {
    const char *name;
    std::function<int(GenericAmp &)> call;
    std::set<int> served;
    // Searched for anywhere in the recorded calls, so a part of the name is enough, and
    // alternatives are joined with a bar: setprogram|set_active_program accepts either entry.
    const char *entry;
    const char *comMember;
    // Get_MDA, Set_MDA and readDataLog replace this by -1. A family in withoutCall has its own
    // answer instead: Get_MDA gives -1 for family 23 but -2 for 100.
    int unserved = -2;
    // Families the member answers without a driver call, with their answer.
    std::map<int, int> withoutCall = {};
};

QStringList flatResponse(int points)
{
    QStringList values;
    for (int k = 0; k < points; ++k)
        values << "1.5";
    return values;
}

std::vector<Member> members()
{
    // For 24 the rows Set_Params and Set_Config name GetParams and GetConfig, as the recorder has
    // no setters for them; the getter's call is the sign that the operation arrived. In the same
    // way Set_MDA and getTubingTypeFromConfig are recognised in the libraries by get_mda.
    return {
        { "Connected", [](GenericAmp &a) { return a.Connected(); }, allFamilies, "connect",
            "Connected" },
        { "Get_Last_Interface_Error", [](GenericAmp &a) { return a.Get_Last_Interface_Error(); },
            allBut({ 8, 100 }), "get_last_interface_error", "GetLastInterfaceError" },
        { "Set_Active_Program with audio",
            [](GenericAmp &a) { return a.Set_Active_Program(1, true); }, allFamilies,
            "set_active_program", "AudioOn" },
        { "Set_Active_Program without audio",
            [](GenericAmp &a) { return a.Set_Active_Program(1, false); }, allFamilies,
            "setprogram|set_active_program", "SetProgram" },
        { "SetProgram", [](GenericAmp &a) { return a.SetProgram(1); },
            { 8, 10, 20, 21, 23, 24, 1001 }, "setprogram", "SetProgram" },
        { "Get_Active_Program",
            [](GenericAmp &a) {
                short program = 0;
                return a.Get_Active_Program(&program);
            },
            allFamilies, "get_active_program", "GetActiveProgram" },
        { "Set_RL_Channel", [](GenericAmp &a) { return a.Set_RL_Channel(true); }, allFamilies,
            "set_rl_channel", "SetRLChannel" },
        { "Get_RL_Channel",
            [](GenericAmp &a) {
                short channel = 0;
                return a.Get_RL_Channel(&channel);
            },
            allFamilies, "get_rl_channel", "GetRLChannel" },
        { "Get_Interface_Type",
            [](GenericAmp &a) {
                short type = 0;
                return a.Get_Interface_Type(&type);
            },
            allFamilies, "get_interface_type", "GetInterfaceType" },
        { "Set_Platform_ID", [](GenericAmp &a) { return a.Set_Platform_ID(7); }, allBut({ 100 }),
            "set_platform_id", "SetPlatformId" },
        { "Read", [](GenericAmp &a) { return a.Read(-1); }, allFamilies, "read", "Read" },
        { "Load", [](GenericAmp &a) { return a.Load(-1, false, false); }, allFamilies, "load",
            "Load" },
        { "Lock", [](GenericAmp &a) { return a.Lock(-1); }, allFamilies, "lock", "Lock" },
        { "Audio_On", [](GenericAmp &a) { return a.Audio_On(); }, allFamilies, "audio_?on|activate",
            "AudioOn" },
        { "Mute", [](GenericAmp &a) { return a.Mute(false); }, allFamilies, "mute", "Mute" },
        { "TestTone", [](GenericAmp &a) { return a.TestTone(2); }, toneFamilies, "testtone",
            "TestTone" },
        { "TestPrompt", [](GenericAmp &a) { return a.TestPrompt(1, 2, 3); }, { 23 }, "testprompt",
            nullptr },
        { "GetEEPROMData", [](GenericAmp &a) { return a.GetEEPROMData(); }, toneFamilies,
            "geteepromdata", "GetEepromData" },
        { "SetValidationMode", [](GenericAmp &a) { return a.SetValidationMode(1); },
            validationFamilies, "setvalidationmode", "SetValidationMode" },
        { "PlayTone", [](GenericAmp &a) { return a.PlayTone(1000, 60, 500); }, validationFamilies,
            "play(validation)?tone", "PlayTone" },
        { "SetToTest", [](GenericAmp &a) { return a.SetToTest(); }, allBut({ 8, 100 }), "settotest",
            "SetToTest" },
        { "GetVC_Start",
            [](GenericAmp &a) {
                // The two VC_Start rows differ in family 20: it is served here, while SetVC_Start
                // answers -2 for it. Families 21, 23 and 1001 answer 0 in both without any driver
                // call.
                short position = 0;
                return a.GetVC_Start(&position);
            },
            { 7, 10, 20 }, "getvc_start", nullptr, -2, { { 21, 0 }, { 23, 0 }, { 1001, 0 } } },
        { "SetVC_Start", [](GenericAmp &a) { return a.SetVC_Start(9, false); }, { 7, 10 },
            "setvc_start", nullptr, -2, { { 21, 0 }, { 23, 0 }, { 1001, 0 } } },
        { "Set_Mic_Response", [](GenericAmp &a) { return a.Set_Mic_Response(flatResponse(65)); },
            allBut({ 100 }), "set_mic_response", "SetMicResponse_SDF" },
        { "Set_Rec_Response", [](GenericAmp &a) { return a.Set_Rec_Response(flatResponse(65)); },
            allBut({ 100 }), "set_rec_response", "SetRecResponse_SDF" },
        { "Set_Mic_Response_Int",
            [](GenericAmp &a) { return a.Set_Mic_Response_Int(flatResponse(65)); },
            intResponseFamilies, "set_mic_response_int", nullptr },
        { "Set_Rec_Response_Int",
            [](GenericAmp &a) { return a.Set_Rec_Response_Int(flatResponse(65)); },
            intResponseFamilies, "set_rec_response_int", nullptr },
        { "Get_IntFR_Array",
            [](GenericAmp &a) {
                QVector<float> response;
                return a.Get_IntFR_Array(50, response);
            },
            intResponseFamilies, "get_intfr_array", nullptr },
        { "Get_FR_Array",
            [](GenericAmp &a) {
                // The cache is emptied first, because a response kept from an earlier call could
                // be answered without the library, and the check for get_fr_array would fail.
                a.clearFRArrayCache();
                return a.Get_FR_Array(50);
            },
            allFamilies, "get_fr_array", "GetFrequencyResponse" },
        { "Get_Params", [](GenericAmp &a) { return a.Get_Params(); }, allFamilies, "get_params",
            "GetParams" },
        { "Set_Params", [](GenericAmp &a) { return a.Set_Params(); }, allFamilies, "set_params",
            "GetParams" },
        { "Get_Config", [](GenericAmp &a) { return a.Get_Config(); }, allFamilies, "get_config",
            "GetConfig" },
        { "Set_Config", [](GenericAmp &a) { return a.Set_Config(0); }, allFamilies, "set_config",
            "GetConfig" },
        { "Get_MDA", [](GenericAmp &a) { return a.Get_MDA(1); }, { 19, 21, 1001 }, "get_mda",
            nullptr, -1, { { 100, -2 } } },
        { "Set_MDA", [](GenericAmp &a) { return a.Set_MDA(1); }, { 19, 21, 100, 1001 }, "get_mda",
            nullptr, -1 },
        // The families that keep the tubing type in their configuration read
        // it there.
        { "getTubingTypeFromConfig", [](GenericAmp &a) { return a.getTubingTypeFromConfig(); },
            { 19, 21, 24, 1001 }, "get_mda", "GetDetectionInfo", -2,
            { { 6, 0 }, { 7, 0 }, { 8, 0 }, { 9, 0 }, { 10, 0 }, { 16, 0 }, { 18, 0 }, { 20, 0 },
                { 23, 0 } } },
        { "readDataLog", [](GenericAmp &a) { return a.readDataLog(); }, dataLogFamilies,
            "get_datalog", "ReadDataLog", -1 },
        { "Reset_DataLog", [](GenericAmp &a) { return a.Reset_DataLog(); }, dataLogFamilies,
            "reset_datalog", "ResetDataLog" },
        // The manufacturer-data families detect; the configuration families
        // take the word the read gave and put the mute state back.
        { "Read_TubeTipTypes", [](GenericAmp &a) { return a.Read_TubeTipTypes(); },
            allBut({ 2, 5, 100, 1000 }), "detect|audio_on", "GetDetectionInfo" },
    };
}

// A search and not a full match, since calls holds entry names with prefixes and arguments. A
// short pattern therefore also finds longer names: set_mic_response is found in
// Set_Mic_Response_Int too.
bool reaches(const std::string &calls, const char *entry)
{
    return std::regex_search(calls, std::regex(entry, std::regex::icase));
}

// A live, validated slot of the family on the ear the programmer already
// points at, so that no operation selects the channel first; its Velion16
// object writes down what it is asked.
class DispatchTest : public GenericAmpTest
{
protected:
    void SetUp() override
    {
        GenericAmpTest::SetUp();
        // The slot's former object is released before its pointer is overwritten, as nothing here
        // could reach it afterwards.
        amp->velion16Com->release();
        recorder = new CallRecordingVelion16;
        amp->velion16Com = recorder;
    }

    void prepare(int ampType)
    {
        clearAll();
        // The recorder keeps a list of its own; names left from the pair before would let contains
        // succeed without a new call.
        recorder->calls.clear();
        amp->currentAmpType = ampType;
        amp->noLiveInstrument = false;
        amp->instrumentValidated = true;
        amp->validationArmed = false;
        // Set anew each time because one slot serves the whole table. With muted false, putting
        // the mute state back means switching the audio on, which is the audio_on that the
        // Read_TubeTipTypes row looks for.
        amp->muted = false;
        // This is global state that an earlier operation such as Set_RL_Channel may have moved, so
        // it is matched to the slot's side before each call.
        glb_data.currentRLChannel = amp->sideChannel;
    }

    CallRecordingVelion16 *recorder = nullptr;
};

TEST_F(DispatchTest, EveryMemberReachesTheLibraryOfEachFamilyItServes)
{
    for (const Member &member : members()) {
        for (const Family &family : families) {
            SCOPED_TRACE(
                std::string(member.name) + " for family " + std::to_string(family.ampType));
            prepare(family.ampType);
            const int result = member.call(*amp);
            const bool served = member.served.count(family.ampType) != 0;
            const auto answered = member.withoutCall.find(family.ampType);
            const bool withoutCall = answered != member.withoutCall.end();
            for (const char *base : familyBaseNames) {
                const std::string calls = callsOf(base);
                // The null check comes first because family 24 has no library name, and comparing
                // a std::string with a null pointer is undefined.
                const bool own = family.base && std::string(base) == family.base;
                // Three cases. The family's own library must receive the entry; the other
                // libraries must stay silent, as must all of them for family 24 or where the
                // answer needs no call; and for an unserved family only the entry itself is ruled
                // out. TestPrompt must reach Velion8 for 23, while for 21 no library may see
                // testprompt and other calls would pass.
                if (served && own) {
                    EXPECT_TRUE(reaches(calls, member.entry)) << base << " received " << calls;
                } else if (served || withoutCall) {
                    EXPECT_EQ(calls, "") << base;
                } else {
                    EXPECT_FALSE(reaches(calls, member.entry)) << base << " received " << calls;
                }
            }
            // Only the presence of the expected name is checked, so an operation may call other
            // members of the object as well.
            if (family.ampType == 24 && served && member.comMember) {
                EXPECT_TRUE(recorder->calls.contains(member.comMember))
                    << recorder->calls.join(',').toStdString();
            }
            // The result is compared only where no driver was meant to answer. For a served family
            // it is left open, and the recorded call is the proof.
            if (withoutCall) {
                EXPECT_EQ(result, answered->second);
            } else if (!served) {
                EXPECT_EQ(result, member.unserved);
            }
        }
    }
}

TEST_F(DispatchTest, CodesWithoutAFamilyCallNothing)
{
    for (const Member &member : members()) {
        for (int code : noFamilies) {
            SCOPED_TRACE(std::string(member.name) + " for code " + std::to_string(code));
            prepare(code);
            // withoutCall plays no part here, because it lists real families only; -1 and 17 must
            // get the plain unserved answer, -2 or -1 depending on the row.
            EXPECT_EQ(member.call(*amp), member.unserved);
            for (const char *base : familyBaseNames)
                EXPECT_EQ(callsOf(base), "") << base;
            EXPECT_TRUE(recorder->calls.isEmpty()) << recorder->calls.join(',').toStdString();
        }
    }
}

// Without a live instrument only the Velion16 object still gives its log.
TEST_F(DispatchTest, WithoutAnInstrumentOnlyTheVelion16ObjectGivesItsLog)
{
    for (int code : dataLogFamilies) {
        SCOPED_TRACE(code);
        prepare(code);
        // Has to follow prepare, which sets the flag to false.
        amp->noLiveInstrument = true;
        // Family 24 answers with its own code, 24, and reaches the recorder's ReadDataLog; 10, 20,
        // 23 and 100 give -1, and no library is called for any of the five.
        EXPECT_EQ(amp->readDataLog(), code == 24 ? 24 : -1);
        EXPECT_EQ(recorder->calls.contains("ReadDataLog"), code == 24);
        for (const char *base : familyBaseNames)
            EXPECT_EQ(callsOf(base), "") << base;
    }
}

} // namespace
