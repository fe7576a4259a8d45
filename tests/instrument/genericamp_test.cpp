/*
 * Checks one amplifier slot against fake family libraries: which driver function it calls, what it
 * answers, what it signals and what it logs. A test sets the slot's family code and the shared
 * global data object, calls an operation, then compares the fake's recorded calls and the log
 * files with literal text. Reading a fake's calls also clears them, and the tests count on taken
 * log records being gone too, so each check sees only what happened since the one before. The slot
 * starts without a family and without a live instrument, so tests that need either set it first.
 */
#include "instrument/genericamp.h"

#include <QMetaObject>
#include <QRegularExpression>

#include "app/quilldata.h"
#include "platform/clock.h"
#include "tests/instrument/genericampfixture.h"

namespace
{

// Builds the log expected from construction, one record for each base name in array order. The
// three spaces after the parenthesis are part of the record, since the comparison is exact.
QString loadRecords()
{
    QString records;
    for (const char *base : familyBaseNames)
        records += QString("|new QLibrary(%1)   ").arg(base);
    return records;
}

TEST_F(GenericAmpTest, ConstructionLoadsEveryFamilyInMemberOrderAndStartsEmpty)
{
    // The fixture's slot goes first and the log is cleared after it, so the records compared below
    // come from the new constructor alone.
    amp.reset();
    clearRecords();
    amp = std::make_unique<GenericAmp>();
    EXPECT_EQ(takeRecords("hardware_access.log"), loadRecords());
    EXPECT_EQ(amp->ampType(), -1);
    EXPECT_TRUE(amp->noLiveInstrument);
    EXPECT_EQ(amp->getModelId(), 0);
    EXPECT_EQ(amp->programCount, 5);
    EXPECT_EQ(amp->getTipVentTypeKrtSide(), -2);
    EXPECT_EQ(amp->getTubingTypeKrtSide(), -2);
    EXPECT_FALSE(amp->writeTimer.isActive());
    EXPECT_NE(amp->velion16Com, nullptr);
}

// Walks the family codes and looks at all the libraries after each call, so a call that strays to
// a second library fails as well as one that never arrives. Several codes may share a library, as
// 2, 5 and 1000 do. Codes without a library answer -2.
TEST_F(GenericAmpTest, EachFamilyCodeReachesOnlyItsOwnLibrary)
{
    struct Case {
        int ampType;
        const char *base; // none: nothing is called
        const char *call;
    };
    // clang-format off
    const Case cases[] = {
        {2, "VXdriver", "VX_set_platform_id(7);"},     {5, "VXdriver", "VX_set_platform_id(7);"},
        {1000, "VXdriver", "VX_set_platform_id(7);"},  {6, "LumbraVX3", "VX3_set_platform_id(7);"},
        {7, "Brisko", "Brisko_Set_platform_id(7);"},   {8, "Halcyra450", "Set_platform_id(7);"},
        {9, "Tarn", "Set_platform_id(7);"},            {10, "Cadmo", "Cadmo_Set_platform_id(7);"},
        {20, "Cadmo", "Cadmo_Set_platform_id(7);"},    {16, "TarnNR", "Set_platform_id(7);"},
        {18, "Halcyra", "Set_platform_id(7);"},        {19, "VarnellEG", "Set_platform_id(7);"},
        {21, "Velion4", "Set_platform_id(7);"},        {23, "Velion8", "Set_platform_id(7);"},
        {1001, "Velion6", "Set_platform_id(7);"},      {100, nullptr, nullptr},
        {-1, nullptr, nullptr},                        {17, nullptr, nullptr},
    };
    // clang-format on
    glb_data.currentRLChannel = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        clearAll();
        amp->currentAmpType = c.ampType;
        if (c.base)
            answerOf(c.base, 5);
        // The fake was primed with 5, so a 5 here shows that the library's own result came back
        // and not a default 0.
        EXPECT_EQ(amp->Set_Platform_ID(7), c.base ? 5 : -2);
        // The names are compared as std::string because comparing the char pointers would compare
        // addresses. c.base is tested first, since a std::string must not be built from a null
        // pointer.
        for (const char *base : familyBaseNames)
            EXPECT_EQ(callsOf(base), c.base && std::string(base) == c.base ? c.call : "") << base;
        EXPECT_TRUE(amp->writeTimer.isActive());
    }
}

// Follows the stored channel through four states: 4 differs from side 1 and is switched, 1 matches
// and is left alone, a forced call switches regardless, and a failing driver leaves the stored
// value as it was.
TEST_F(GenericAmpTest, TheChannelIsSelectedOnlyWhenTheProgrammerPointsElsewhere)
{
    amp->currentAmpType = 16;
    amp->setSide(1);
    EXPECT_EQ(amp->Set_RL_Channel(false), 0);
    EXPECT_EQ(callsOf("TarnNR"), "Set_RL_channel(1);");
    EXPECT_EQ(glb_data.currentRLChannel, 1);
    EXPECT_EQ(takeRecords("leftUi--hardware_access.log"),
        "|GenericAmp::Set_RL_Channel(): sideChannel = 1");
    // The request is recorded in the right log and its result in the left one, so both files are
    // read.
    EXPECT_EQ(takeRecords("rightUi--GenericAmp.log"), "|Set_RL_channel(1, false)");
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|Set_RL_Channel(1) -> 0");

    // The stored channel is now 1, the slot's own side. The unforced call therefore answers 0
    // without a driver call or a record, while passing true sends the selection again.
    clearAll();
    EXPECT_EQ(amp->Set_RL_Channel(false), 0);
    EXPECT_EQ(callsOf("TarnNR"), "");
    EXPECT_EQ(takeRecords("hardware_access.log") + takeRecords("leftUi--GenericAmp.log"), "");
    EXPECT_EQ(amp->Set_RL_Channel(true), 0);
    EXPECT_EQ(callsOf("TarnNR"), "Set_RL_channel(1);");

    // A failed switch leaves the programmer's side unknown, so the next call tries again.
    glb_data.currentRLChannel = 4;
    // The driver's 8 is handed back unchanged to the caller and appears in the error log as
    // vxProgrammerError.
    answerOf("TarnNR", 8);
    EXPECT_EQ(amp->Set_RL_Channel(false), 8);
    EXPECT_EQ(glb_data.currentRLChannel, 4);
    EXPECT_TRUE(takeRecords("leftUi--wrapper.result.errors.log")
                    .startsWith("|Error in Set_RL_Channel - vxProgrammerError"));
}

TEST_F(GenericAmpTest, TheInterfaceGoesToTwelveLibrariesAndTheirResultsAreJoined)
{
    // The family codes mark both global slots as in use, the condition under which slot 1 only
    // passes the interface on. Two libraries then answer 1 and 8, which join to 9, while the
    // others answer 0.
    glb_data.ha1.currentAmpType = 16;
    glb_data.ha2.currentAmpType = 19;
    amp->setEarIndex(1);
    answerOf("Tarn", 1);
    answerOf("Velion4", 8);
    // Slot 1 with both slots in use does not initialise: the joined result stands.
    EXPECT_EQ(amp->Set_Interface_Type(3), 9);
    // These fields belong to the shared data object and GenericAmpTest::TearDown does not reset
    // them, so they are put back here.
    glb_data.ha1.currentAmpType = -1;
    glb_data.ha2.currentAmpType = -1;
    // Holds just the exceptions: four libraries with prefixed function names and Calder, which
    // must not be called. A base name missing from the map is expected to receive the plain
    // Set_interface_type.
    const std::map<std::string, std::string> calls = {
        { "Cadmo", "Cadmo_Set_interface_type(3);" },
        { "VXdriver", "VX_set_interface_type(3);" },
        { "Brisko", "Brisko_Set_interface_type(3);" },
        { "LumbraVX3", "VX3_set_interface_type(3);" },
        { "Calder", "" },
    };
    for (const char *base : familyBaseNames) {
        const auto special = calls.find(base);
        EXPECT_EQ(
            callsOf(base), special != calls.end() ? special->second : "Set_interface_type(3);")
            << base;
    }
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|Set_interface_type(3), result = 9");
    EXPECT_EQ(takeRecords("rightUi--GenericAmp.log"), "|Set_interface_type(3), result = 9");
    EXPECT_TRUE(takeRecords("rightUi--wrapper.result.errors.log")
                    .startsWith("|Error in Set_Interface_Type - vxCMFError"));
}

// Checks the layout of a failure record, then which results count as failures. The result passed
// in is returned unchanged in each case, so a caller can report and return in one step.
TEST_F(GenericAmpTest, AFailureIsRecordedWithItsTextAndTheMapsItFailedOn)
{
    amp->setEarIndex(1);
    amp->currentAmpType = 16;
    amp->activeProgram = 2;
    // Maps are indexed by program, then by family code. Only program 2 of family 16 may show up in
    // the record; the entries for program 0 and for family 19 are there to prove that they stay
    // out.
    amp->programMaps[2][16] = { { "C1_TK", 3 }, { "C2_TK", 4 } };
    amp->programMaps[0][16] = { { "C1_TK", 9 } };
    amp->configMap[16] = { { "VC_MAP", 1 } };
    amp->configMap[19] = { { "VC_pos", 2 } };
    EXPECT_EQ(amp->reportDriverResult("Mute", 8), 8);
    // C1_TK and C2_TK share one line under the first key's name, so the values 3 and 4 print as
    // "C1_TK = 3  4".
    EXPECT_EQ(takeRecords("rightUi--wrapper.result.errors.log"),
        "|Error in Mute - vxProgrammerError : generic Comm error with programmer"
        "             Active Program = 2\n"
        " Params: \n  C1_TK = 3  4\n\n"
        " Config: \n  VC_MAP = 1\n\n");

    struct Case {
        short result;
        const char *text; // none: not a failure
    };
    // 0 is success and -2 is the answer when no library was reached, so neither leaves a record.
    // 18 still has a text while 19, 1000 and -1 fall back to the number with UNKNOWN ERROR.
    const Case cases[] = {
        { 0, nullptr },
        { -2, nullptr },
        { 10,
            "vxWrongInstrument : Instrument connected is not the one specified in "
            "Set_Platform_ID" },
        { 18, "vxNL_LLCOM_Failed : General LLCOM Failure" },
        { 19, "19 : UNKNOWN ERROR" },
        { 1000, "1000 : UNKNOWN ERROR" },
        { -1, "-1 : UNKNOWN ERROR" },
    };
    amp->activeProgram = 7; // repaired to 0 by the record
    for (const Case &c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(amp->reportDriverResult("Op", c.result), c.result);
        const QString record = takeRecords("rightUi--wrapper.result.errors.log");
        if (c.text)
            EXPECT_TRUE(record.startsWith(
                QString("|Error in Op - %1             Active Program = 0\n").arg(c.text)))
                << record.toStdString();
        else
            EXPECT_EQ(record, "");
    }
    EXPECT_EQ(amp->getActiveProgram(), 0);
}

// Programs run from 0 to 4. A number outside that range answers -2, logs an error and leaves both
// the active program and the library untouched; the valid requests that follow show how the
// selection differs by family.
TEST_F(GenericAmpTest, ProgramSelection)
{
    glb_data.currentRLChannel = 0;
    amp->currentAmpType = 16;
    EXPECT_EQ(amp->Set_Active_Program(5, true), -2);
    EXPECT_EQ(amp->Set_Active_Program(-1, true), -2);
    EXPECT_EQ(takeRecords("genericamp.log"),
        "|GenericAmp::Set_Active_Program(5)    ERROR!!!   program needs to be between 0 and 4"
        "|GenericAmp::Set_Active_Program(-1)    ERROR!!!   program needs to be between 0 and 4");
    EXPECT_EQ(amp->getActiveProgram(), 0);
    EXPECT_EQ(callsOf("TarnNR"), "");

    EXPECT_EQ(amp->Set_Active_Program(2, true), 0);
    EXPECT_EQ(callsOf("TarnNR"), "Set_active_program(2);");
    EXPECT_EQ(amp->getActiveProgram(), 2);
    // The selection's own records, among those of the parameter reads it makes.
    const QStringList selection = takeRecords("leftUi--GenericAmp.log")
                                      .split('|')
                                      .filter(QRegularExpression("^GenericAmp::Set_Active"));
    EXPECT_EQ(selection,
        (QStringList {
            "GenericAmp::Set_Active_Program: requested ActiveProgram = 2, ATC Program = 4, "
            "AudioOn = true",
            "GenericAmp::Set_Active_Program(2): setting mic response" }));
    // With false, selectProgram reaches the library's SetProgram even for family 16, for which the
    // slot's own SetProgram answers -2 further down. With true, the library hears nothing.
    amp->selectProgram(3, false);
    EXPECT_EQ(callsOf("TarnNR"), "SetProgram(3);");
    amp->selectProgram(3, true);
    EXPECT_EQ(callsOf("TarnNR"), "");

    // Calder's function takes the audio flag together with the program, so both appear in its
    // recorded call.
    amp->currentAmpType = 100;
    EXPECT_EQ(amp->Set_Active_Program(1, false), 0);
    EXPECT_EQ(callsOf("Calder"), "Calder_Set_Active_Program(1,false);");
    EXPECT_EQ(amp->instrumentProgram(), 1);

    // SetProgram serves only some families, and restarts the write timer all the same.
    amp->currentAmpType = 16;
    EXPECT_EQ(amp->SetProgram(1), -2);
    EXPECT_EQ(callsOf("TarnNR"), "");
    amp->currentAmpType = 8;
    EXPECT_EQ(amp->SetProgram(1), 0);
    EXPECT_EQ(callsOf("Halcyra450"), "SetProgram(1);");
}

TEST_F(GenericAmpTest, GettersFillTheCallersValue)
{
    glb_data.currentRLChannel = 0;
    amp->currentAmpType = 23;
    // The second number is what the fake writes through the caller's pointer. It stays in force
    // for all three getters because nothing clears the fake in between, and value is set to -1
    // each time so that a 3 must have been freshly written.
    answerOf("Velion8", 0, 3);
    short value = -1;
    EXPECT_EQ(amp->Get_RL_Channel(&value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|Get_RL_Channel(3) -> 0");
    value = -1;
    EXPECT_EQ(amp->Get_Interface_Type(&value), 0);
    EXPECT_EQ(value, 3);
    value = -1;
    EXPECT_EQ(amp->Get_Active_Program(&value), 0);
    EXPECT_EQ(value, 3);
}

// Tests the conditions first by firing the timeout by hand, then the timing with a clock that
// moves only when told to.
TEST_F(GenericAmpTest, TheWriteFollowsOnceSevenHundredMillisecondsAfterTheLastChangeWhenAllowed)
{
    platform::ManualClock clock;
    platform::setClock(&clock);
    const auto expire = [this] { QMetaObject::invokeMethod(&amp->writeTimer, "timeout"); };
    // Automatic loading is still off here, so the timeout writes nothing. With the preferences on,
    // holdMute alone and then bulkUpdate alone must hold the write back too.
    expire();
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "");
    glb_data.autoLoad = 1;
    glb_data.autoLock = 1;
    amp->holdMute = true;
    expire();
    amp->holdMute = false;
    amp->bulkUpdate = true;
    expire();
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "");
    amp->bulkUpdate = false;
    // Each change starts the wait anew. Without a live instrument the write
    // answers 2, so nothing is locked.
    amp->restartWriteTimer();
    // The second change comes at 500 ms. After 699 ms more, 1199 ms have passed since the first
    // change but only 699 since the last, so the timer still runs; one more millisecond makes 700
    // and it fires. The further 1000 ms show that it does not repeat.
    clock.advance(500);
    amp->restartWriteTimer();
    clock.advance(699);
    EXPECT_TRUE(amp->writeTimer.isActive());
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "");
    clock.advance(1);
    EXPECT_FALSE(amp->writeTimer.isActive());
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "|doLockAndLoad() LOAD");
    clock.advance(1000);
    EXPECT_EQ(takeRecords("leftUi--GenericAmp.log"), "");
    // The manual clock is a local of this test, so it must be uninstalled before it goes out of
    // scope.
    platform::setClock(nullptr);
}

TEST_F(GenericAmpTest, SyncFlagsSignalAndLog)
{
    int deviceSignals = 0;
    int databaseSignals = 0;
    QObject::connect(amp.get(), &GenericAmp::ampDirt, [&] { ++deviceSignals; });
    QObject::connect(amp.get(), &GenericAmp::dbDirt, [&] { ++databaseSignals; });
    // Both flags are now unsynced, yet the questions below answer false while the family code is
    // -1: a slot without an instrument type has nothing to synchronise. The same device flag
    // answers true once the code is 16.
    amp->setDeviceSync(false);
    amp->setDatabaseSync(false);
    EXPECT_FALSE(amp->isDeviceOutOfSync());
    EXPECT_FALSE(amp->isDatabaseOutOfSync());
    amp->currentAmpType = 16;
    EXPECT_TRUE(amp->isDeviceOutOfSync());
    EXPECT_EQ(takeRecords("sync.log"),
        "|setDeviceSync()          DLL      = unsynced"
        "|setDatabaseSync()        Database = unsynced"
        "|isDeviceOutOfSync(-1)                                 and DLL      = unsynced"
        "|isDatabaseOutOfSync(-1)                               and Database = unsynced"
        "|isDeviceOutOfSync(16)                                 and DLL      = unsynced");
    // One signal per setter call: asking for the state emits nothing.
    EXPECT_EQ(deviceSignals, 1);
    EXPECT_EQ(databaseSignals, 1);

    // A corrected value keeps the instrument out of sync and, with automatic
    // writing, brings the write on.
    amp->valuesCorrected = true;
    amp->setDeviceSync(true);
    EXPECT_TRUE(amp->isDeviceOutOfSync());
    EXPECT_FALSE(amp->writeTimer.isActive());
    glb_data.autoLoad = 1;
    amp->setDeviceSync(true);
    EXPECT_TRUE(amp->writeTimer.isActive());
    // Once the correction mark is gone, setDeviceSync(true) takes effect and the slot counts as
    // synchronised.
    amp->valuesCorrected = false;
    amp->setDeviceSync(true);
    EXPECT_FALSE(amp->isDeviceOutOfSync());
}

// Construction leaves noLiveInstrument true, so the first call must emit nothing; the second
// differs only in that flag.
TEST_F(GenericAmpTest, MuteStateNeedsALiveInstrument)
{
    int muteSignals = 0;
    QObject::connect(amp.get(), &GenericAmp::checkMuteIcons, [&] { ++muteSignals; });
    amp->restoreMuteState();
    EXPECT_EQ(muteSignals, 0);
    amp->noLiveInstrument = false;
    amp->restoreMuteState();
    EXPECT_EQ(muteSignals, 1);
}

// The connection check of a live instrument puts the mute state back, the sound
// on or the instrument muted as the slot is marked, except while the slot is on
// hold: then it asks the connection alone and the mute stays as the hold left it.
TEST_F(GenericAmpTest, TheConnectionCheckRestoresTheMuteStateUnlessTheSlotIsOnHold)
{
    struct Case {
        bool holdMute;
        bool muted;
        const char *calls;
    };
    const Case cases[] = {
        { false, false, "Connected();Audio_on(0);" },
        { false, true, "Connected();Mute();" },
        { true, false, "Connected();" },
        { true, true, "Connected();" },
    };
    amp->noLiveInstrument = false;
    amp->currentAmpType = 16;
    glb_data.currentRLChannel = 0;
    for (const Case &c : cases) {
        clearAll();
        amp->holdMute = c.holdMute;
        // 2 is the value that isMuted() reports as muted, and 0 turns the mark off.
        amp->setMuted(c.muted ? 2 : 0);
        int muteSignals = 0;
        const QMetaObject::Connection counting
            = QObject::connect(amp.get(), &GenericAmp::checkMuteIcons, [&] { ++muteSignals; });
        EXPECT_TRUE(amp->isConnected());
        // The lambda refers to this round's counter, which ends with the round, so the connection
        // must be cut before the next one.
        QObject::disconnect(counting);
        EXPECT_EQ(callsOf("TarnNR"), c.calls) << "hold " << c.holdMute << ", muted " << c.muted;
        EXPECT_EQ(muteSignals, c.holdMute ? 0 : 1);
    }
}

TEST_F(GenericAmpTest, ChannelCountsSideNamesAndAccessors)
{
    // Codes without a known channel count, here -1, 22 and 17, give 0. Codes 5 and 1000 use the
    // same driver library and both have 4 channels.
    const std::pair<int, int> channels[] = { { -1, 0 }, { 22, 0 }, { 17, 0 }, { 2, 2 }, { 18, 2 },
        { 5, 4 }, { 1000, 4 }, { 1001, 6 }, { 10, 8 }, { 100, 8 }, { 24, 16 } };
    for (const auto &[type, count] : channels) {
        amp->currentAmpType = type;
        EXPECT_EQ(amp->numberOfChannels(), count) << type;
    }
    amp->setSide(1);
    EXPECT_EQ(amp->sideName(), "Right");
    amp->setSide(0);
    EXPECT_EQ(amp->sideName(), "Left");
    amp->setMuted(2);
    EXPECT_TRUE(amp->isMuted());
}

} // namespace
