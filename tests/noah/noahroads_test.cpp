// The roads through which krt runs as a NOAH module: connection and launch,
// saving, the launched session against the connected instruments, and NOAH's
// prompts and language.
#include "tests/noah/noahfixture.h"

#include <iterator>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"

namespace
{

// A private document of slot 0's ear, from the instrument as it stands.
QString documentOf(Noah &noah, GenericAmp &amp)
{
    // The text comes from the Noah under test, so a document that a test reads back was made by
    // the same object's writer from the slot's values at that moment.
    return noah.createPrivateFittingXml(amp);
}

// The calls of a save, without the patient-name look-ups of the documents.
QStringList saveCalls(const QStringList &calls)
{
    // Works on a copy and takes out every look-up, however many documents a save wrote; the
    // remaining calls keep their order, which the tests compare.
    QStringList kept = calls;
    kept.removeAll("expGetPatientName()");
    return kept;
}

// Puts a slot into one known state of family 19, so that a test can change a single value and know
// that it is the only difference. Call it again for each case: it overwrites what the case before
// left in the slot's family, serial, model and maps.
void liveVarnellEg(GenericAmp &amp, const QString &serial, int modelId)
{
    amp.setAmpType(19);
    amp.noLiveInstrument = false;
    amp.fullSerialNumber = serial;
    amp.setModelId(modelId);
    amp.tubingType = 2;
    amp.tipVentType = 5;
    amp.valuesCorrected = false;
    // The whole map of the family is replaced, not merged, so a VC_pos of 9 set by one case is
    // back at 4 in the next.
    amp.configMap[19]
        = { { "number_of_programs", 3 }, { "VC_MAP", 1 }, { "ATC", 0 }, { "VC_pos", 4 } };
    // All five programs are filled, whatever number_of_programs says. Reserved_x carries the
    // program's index, so the five maps differ from one another.
    for (int program = 0; program < 5; ++program)
        amp.programMaps[size_t(program)][19]
            = { { "CR1", 2 }, { "threshold", 3 }, { "Reserved_x", program } };
}

// The current language matters as much as NOAH's: 1031 with "de" already set makes no call, with
// "en" set it makes one. Id 0 goes to English without a notice, while 4242 goes to English with
// one. 1036 also falls back to English here, although languageChanged passes the same id on as
// "fr" further below.
TEST_F(NoahTest, NoahsLanguageIsTakenAtConnection)
{
    const struct {
        int languageId;
        QString current;
        QStringList calls;
        bool noticeShown;
    } cases[] = {
        { 1033, "en", {}, false },
        { 0, "en", { "changeLanguage en" }, false },
        { 1031, "en", { "changeLanguage de" }, false },
        { 1031, "de", {}, false },
        { 1036, "de", { "changeLanguage en" }, true },
        { 4242, "en", { "changeLanguage en" }, true },
    };
    // With launch information 2 the connection reads no launch data, so the calls the host records
    // are those of the language alone.
    setNoah("launch/info", 2);
    for (const auto &c : cases) {
        setNoah("noah/language", c.languageId);
        host.language = c.current;
        host.calls.clear();
        screens->messages.clear();
        // The language is taken while connecting, so each case needs a Noah of its own that has
        // not connected yet.
        makeNoah();
        EXPECT_EQ(noah->connectToNoah(), 0) << c.languageId;
        EXPECT_EQ(host.calls, c.calls) << c.languageId;
        EXPECT_EQ(screens->messageTexts(),
            c.noticeShown
                ? QStringList { "Noah language not supported | The current language in Noah is not "
                                "supported. Language set to default." }
                : QStringList())
            << c.languageId;
    }
    // The messages are cleared at the start of each case, so these two checks see the notice of
    // the last one, 4242. The value(0) call gives an empty message instead of failing when there
    // is none.
    EXPECT_EQ(screens->messages.value(0).key, "NoahLaunchLang");
    EXPECT_FALSE(screens->messages.value(0).offerDontShow);
}

TEST_F(NoahTest, AConnectionStartsThePollTimersAndAFailedOneLeavesThemStopped)
{
    setNoah("launch/info", 2);
    makeNoah();
    EXPECT_EQ(noah->connectToNoah(), 0);
    EXPECT_TRUE(noah->eventTimer.isActive());
    EXPECT_EQ(noah->eventTimer.interval(), 5000);
    // For callBackTimer only the interval is checked after a good connection; that it runs is not
    // expected here.
    EXPECT_EQ(noah->callBackTimer.interval(), 5000);
    // Both entries are needed for a connection, and the code of whichever fails comes back
    // unchanged from connectToNoah.
    for (const char *failing : { "expConnect", "expCheckNoah" }) {
        setNoah(QString("results/") + failing, 9);
        // A new Noah each time, so a timer started by an earlier connection cannot be mistaken for
        // one of this round.
        makeNoah();
        EXPECT_EQ(noah->connectToNoah(), 9) << failing;
        EXPECT_FALSE(noah->eventTimer.isActive() || noah->callBackTimer.isActive()) << failing;
        // The empty value takes the failure away again; otherwise the second round would still
        // stop at expConnect and not reach expCheckNoah.
        setNoah(QString("results/") + failing, "");
    }
}

// The information picks the road and the kind and side refine it. With 0 the kind decides: 0 reads
// the latest audiogram, 1 the fitting documents, 7 nothing. With 1 the fitting is read even though
// the kind is 0. No launch document is written in this test, so each fitting read ends in 50, and
// a side such as 2 gives -2 before any read.
TEST_F(NoahTest, TheLaunchInformationDecidesWhatIsRead)
{
    setNoah("patient/name", "Jane Doe");
    writeNoahFile("audiogram-5.xml", fixture("NoahAudiogramRightOnly.xml"));
    const struct {
        int info;
        int kind;
        int side;
        int result;
        QStringList reads;
        bool audiogramOnly;
    } cases[] = {
        { 2, 0, 0, 0, {}, true },
        { 5, 0, 0, -2, {}, true },
        { -1, 0, 0, 0, {}, true },
        { 0, 0, 0, 0, { "GetLatestAudiogram()" }, true },
        // Both ears: the left document first; without it the right one is not read.
        { 0, 1, 3, 50, { "getFittingLeftPrivateData()" }, false },
        { 0, 1, -1, 50, { "getFittingRightPrivateData()" }, false },
        { 0, 7, 0, 0, {}, true },
        { 1, 0, 3, 50, { "getFittingLeftPrivateData()" }, false },
        { 1, 0, 2, -2, {}, false },
    };
    for (const auto &c : cases) {
        setNoah("results/expGetLaunchInfo", c.info);
        setNoah("launch/kind", c.kind);
        setNoah("launch/side", c.side);
        makeNoah();
        // Drops the calls gathered so far, so that the list read below holds those of
        // connectToNoah alone.
        takeCalls();
        EXPECT_EQ(noah->connectToNoah(), c.result) << c.info << " " << c.kind << " " << c.side;
        QStringList reads;
        // The connection makes other calls too; only the reads of launch data are kept, in the
        // order they were made.
        for (const QString &call : takeCalls())
            if (call.startsWith("getFitting") || call.startsWith("GetLatestAudiogram"))
                reads << call;
        EXPECT_EQ(reads, c.reads) << c.info << " " << c.kind << " " << c.side;
        // The flag follows the road chosen, not its success: it is false for the fitting cases
        // although they fail with 50 or -2.
        EXPECT_EQ(noah->audiogramOnlyLaunch, c.audiogramOnly)
            << c.info << " " << c.kind << " " << c.side;
    }
}

TEST_F(NoahTest, ALaunchWithFittingDataFillsBothSessionsAndTheAudiogram)
{
    connectedNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    liveVarnellEg(glb_data.ha2, "0E00000002", 3);
    writeNoahFile("launch-left.xml", documentOf(*noah, glb_data.ha1));
    writeNoahFile("launch-right.xml", documentOf(*noah, glb_data.ha2));
    writeNoahFile("audiogram-8.xml", fixture("NoahAudiogramRightOnly.xml"));
    setNoah("launch/kind", 1);
    setNoah("launch/side", 3);
    // Clears the state before the launch, so the serials, the audiogram id and the flag found
    // afterwards come from handleLaunch.
    noah->resetState();
    host.calls.clear();
    EXPECT_EQ(noah->handleLaunch(), 0);
    EXPECT_EQ(noah->launchedSession[0].serialNo, "0E00000001");
    EXPECT_EQ(noah->launchedSession[1].serialNo, "0E00000002");
    EXPECT_EQ(noah->audiogramId, 8);
    EXPECT_EQ(glb_data.audiogramAC[1][4], 35);
    // The whole list is compared: two fittings and an audiogram are loaded, yet the screen is
    // refreshed once and nothing else is asked of the host.
    EXPECT_EQ(host.calls, QStringList { "refreshAudiogramScreen" });
    EXPECT_FALSE(noah->audiogramOnlyLaunch);
}

// Id 0 asks for the latest audiogram and any other id in the table for that very one. A document
// that cannot be parsed (4) gives 53 and one that does not exist (3) gives 52; in both cases the
// audiogram screen is left alone.
TEST_F(NoahTest, AudiogramsAreLoadedByIdOrAsTheLatest)
{
    connectedNoah();
    writeNoahFile("audiogram-7.xml", fixture("NoahAudiogramRightOnly.xml"));
    writeNoahFile("audiogram-9.xml", "<HIMSAAudiometricStandard/>");
    writeNoahFile("audiogram-4.xml", "not xml");
    const struct {
        int id;
        int result;
        const char *call;
        bool refreshed;
    } cases[] = {
        { 0, 0, "GetLatestAudiogram()", true },
        { 7, 0, "GetAudiogramById(7)", true },
        { 4, 53, "GetAudiogramById(4)", false },
        { 3, 52, "GetAudiogramById(3)", false },
    };
    for (const auto &c : cases) {
        host.calls.clear();
        takeCalls();
        EXPECT_EQ(noah->loadAudiogram(c.id), c.result) << c.id;
        EXPECT_EQ(takeCalls(), QStringList { c.call }) << c.id;
        EXPECT_EQ(host.calls.contains("refreshAudiogramScreen"), c.refreshed) << c.id;
    }
}

// A save goes in stages: product names, public blobs, private data, then one write. Within a stage
// left comes before right, whichever slot serves the ear. The last call depends on the ears in
// use: writeBothData for two, writeLeftData for the left alone. With no instrument in either slot
// nothing is called and the result is -2.
TEST_F(NoahTest, SavingMakesTheLeftAndRightCallsForTheEarOfEachInstrument)
{
    connectedNoah();
    const struct {
        bool slot0;
        bool slot1;
        int slot0Side;
        QStringList calls;
        QString leftSerial;
        QString rightSerial;
    } cases[] = {
        { false, true, 1,
            { "setLeftProductNames()", "setSelectionLeftPublicBlob()",
                "setFittingLeftPrivateData()", "writeLeftData(0)" },
            "0E00000002", "" },
        { true, true, 1,
            { "setLeftProductNames()", "setRightProductNames()", "setSelectionLeftPublicBlob()",
                "setSelectionRightPublicBlob()", "setFittingLeftPrivateData()",
                "setFittingRightPrivateData()", "writeBothData(0)" },
            "0E00000002", "0E00000001" },
        { true, false, 0,
            { "setLeftProductNames()", "setSelectionLeftPublicBlob()",
                "setFittingLeftPrivateData()", "writeLeftData(0)" },
            "0E00000001", "" },
        { false, false, 0, {}, "", "" },
    };
    for (const auto &c : cases) {
        // Type -1 marks a slot as empty. Both are emptied first, because the slots are global and
        // would otherwise keep the instrument of the case before.
        glb_data.ha1.setAmpType(-1);
        glb_data.ha2.setAmpType(-1);
        if (c.slot0)
            liveVarnellEg(glb_data.ha1, "0E00000001", 3);
        if (c.slot1)
            liveVarnellEg(glb_data.ha2, "0E00000002", 3);
        // The sides are complementary: slot0Side 1 puts slot 0 on the right ear and slot 1 on 0,
        // the left. That is why the first case, with slot 1 alone, makes the left calls with
        // serial 0E00000002.
        glb_data.ha1.setSide(c.slot0Side);
        glb_data.ha2.setSide(1 - c.slot0Side);
        // Both slots start out of step with the database, so a flag found cleared afterwards was
        // cleared by the save.
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        // Empties what the case before saved; a document left over would let the serial checks
        // pass or fail for the wrong reason.
        for (const char *name : { "saved-left-public.xml", "saved-right-public.xml" })
            writeNoahFile(name, "");
        takeCalls();
        EXPECT_EQ(noah->saveToNoah(), c.slot0 || c.slot1 ? 0 : -2);
        EXPECT_EQ(saveCalls(takeCalls()), c.calls);
        // Only the slot that was saved is marked as in step; an empty slot keeps its flag.
        EXPECT_EQ(!glb_data.ha1.databaseUnsynced, c.slot0);
        EXPECT_EQ(!glb_data.ha2.databaseUnsynced, c.slot1);
        // For an ear without an instrument the text looked for is "<SerialNumber><", which the
        // emptied file does not hold unless a document was written for that ear after all.
        EXPECT_EQ(noahFile("saved-left-public.xml").contains("<SerialNumber>" + c.leftSerial + "<"),
            !c.leftSerial.isEmpty());
        EXPECT_EQ(
            noahFile("saved-right-public.xml").contains("<SerialNumber>" + c.rightSerial + "<"),
            !c.rightSerial.isEmpty());
    }
}

TEST_F(NoahTest, TheProductNamesComeFromTheModelSelection)
{
    connectedNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    // The selection shows family and model joined by " -> ". The save makes two names of it: the
    // two parts joined by a space, "VarnellEG EG 312", and the model alone, "EG 312", which also
    // becomes the instrument type in the public document.
    screens->familyModelTexts[0] = "VarnellEG -> EG 312";
    EXPECT_EQ(noah->saveToNoah(), 0);
    EXPECT_EQ(noahFile("saved-left-products.txt"), "VarnellEG EG 312\nEG 312");
    EXPECT_TRUE(noahFile("saved-left-public.xml")
                    .contains("<InstrumentTypeName>EG 312</InstrumentTypeName>"));
}

TEST_F(NoahTest, AFailedSaveStopsAtTheFailingCallAndKeepsTheFlags)
{
    connectedNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    liveVarnellEg(glb_data.ha2, "0E00000002", 3);
    const struct {
        const char *entry;
        int code;
        // The number of calls made, the failing one included. A save of both ears makes seven: two
        // for the names, two public, two private and the write. The right public blob is the
        // fourth, so a failure there leaves 4.
        int calls;
    } cases[] = { { "setLeftProductNames", 2, 1 }, { "setSelectionRightPublicBlob", 5, 4 },
        { "setFittingLeftPrivateData", 6, 5 }, { "writeBothData", 8, 7 } };
    for (const auto &c : cases) {
        setNoah(QString("results/") + c.entry, c.code);
        // Raised again for each case, since the check is that a failed save leaves both flags up,
        // even when six calls went through and only the final write failed.
        glb_data.ha1.setDatabaseSync(false);
        glb_data.ha2.setDatabaseSync(false);
        takeCalls();
        EXPECT_EQ(noah->saveToNoah(), c.code) << c.entry;
        EXPECT_EQ(saveCalls(takeCalls()).size(), c.calls) << c.entry;
        EXPECT_TRUE(glb_data.ha1.databaseUnsynced && glb_data.ha2.databaseUnsynced) << c.entry;
        // Lets this entry succeed again, so the next case gets past it to its own failing call.
        setNoah(QString("results/") + c.entry, "");
    }
    // The record names the method that failed by its full signature; it comes from the last case,
    // where the write itself was refused.
    EXPECT_TRUE(takeNoahRecords().contains("|int Noah::writeBothData(int): AND ERROR FROM DLL = "));
}

TEST_F(NoahTest, TheLaunchResultShowsTheScreenThatFitsIt)
{
    makeNoah();
    // The model library is global and the simulated road looks up the name for model id 3 in it.
    // The entry is taken out again after the loop so that other tests do not find it.
    glb_data.modelLibrary.modelIdByKey.insert("EG 312", 3);
    // An audiogram alone opens no screen unless autoDetect is on. A fitting launch goes on to the
    // instruments even with autoDetect off, and a simulated one selects the session's model by
    // name instead of detecting.
    const struct {
        bool audiogramOnly;
        int autoDetect;
        bool simulated;
        QStringList calls;
    } cases[] = {
        { true, 0, false, {} },
        { true, 1, true, { "showInstrumentSelection", "detectInstruments" } },
        { false, 0, false, { "showInstrumentSelection", "detectInstruments" } },
        { false, 0, true, { "showInstrumentSelection", "selectModelByName EG 312 1" } },
    };
    for (const auto &c : cases) {
        noah->resetState();
        // Only session 1 is filled, which is why the expected selection ends in 1, the slot, and
        // slot 0 is not named.
        noah->launchedSession[1].ampId = 19;
        noah->launchedSession[1].modelId = 3;
        noah->audiogramOnlyLaunch = c.audiogramOnly;
        noah->launchedSessionSimulated = c.simulated;
        glb_data.autoDetect = c.autoDetect;
        // Set to false before each case, so that the true found after the loop was set by the last
        // one, the simulated launch.
        glb_data.ha2.noLiveInstrument = false;
        host.calls.clear();
        noah->applyLaunchResult();
        EXPECT_EQ(host.calls, c.calls) << c.audiogramOnly << c.autoDetect << c.simulated;
    }
    glb_data.modelLibrary.modelIdByKey.remove("EG 312");
    EXPECT_TRUE(glb_data.ha2.noLiveInstrument);
    EXPECT_EQ(glb_data.ha2.getModelId(), 3);
    // After a simulated launch the slot has the session's model id but its family is still unset:
    // applyLaunchResult leaves that to the selection it asks the host for.
    EXPECT_EQ(glb_data.ha2.ampType(), -1);
}

// Serials and models are weighed before values. Crossed serials raise the swap question, and a No
// leads to simulation without any comparison. An unknown serial with the same model runs the
// replacement; with another model that slot is left out. One matching model is enough for
// showTuning, and only when both differ does showPreFitting come.
TEST_F(NoahTest, ConnectedInstrumentsAgainstTheLaunchedSession)
{
    connectedNoah();
    const struct {
        const char *name;
        QString serial0;
        QString serial1;
        int model0;
        int model1;
        int changedThreshold;
        int vcPosition;
        QList<int> answers;
        QStringList calls;
        QStringList questions;
        bool slot0Copied;
    } cases[] = {
        { "same data", "0E00000001", "0E00000002", 3, 3, 3, 4, {}, { "showTuning" }, {}, false },
        // The family's comparison passes over the volume-control position.
        { "only an excluded value changed", "0E00000001", "0E00000002", 3, 3, 3, 9, {},
            { "showTuning" }, {}, false },
        { "swapped, not continued", "0E00000002", "0E00000001", 3, 3, 3, 4, { ScreenServices::No },
            { "clickSimulate" }, { "NoahSwappedSide" }, false },
        { "one value changed, instrument kept", "0E00000001", "0E00000002", 3, 3, 4, 4,
            { ScreenServices::Yes }, { "showTuning" }, { "Different data" }, false },
        { "one value changed, session taken", "0E00000001", "0E00000002", 3, 3, 4, 4,
            { ScreenServices::No }, { "showTuning" }, { "Different data" }, true },
        { "slot 1 replaced", "0E00000001", "0E00000009", 3, 3, 3, 4, {},
            { "runInstrumentReplacement 0 1", "showTuning" }, {}, false },
        { "slot 1 of another model", "0E00000001", "0E00000009", 3, 8, 3, 4, {}, { "showTuning" },
            {}, false },
        { "both of other models", "0E00000001", "0E00000002", 8, 8, 3, 4, {}, { "showPreFitting" },
            {}, false },
    };
    for (const auto &c : cases) {
        // Both slots are first given the session's data and written to documents; the changes of
        // the case are made after the reading, so they exist in the instruments alone.
        liveVarnellEg(glb_data.ha1, "0E00000001", 3);
        liveVarnellEg(glb_data.ha2, "0E00000002", 3);
        noah->resetState();
        // Without both sessions the comparison would have nothing to compare with, so a failed
        // read ends the test here.
        ASSERT_EQ(noah->readPrivateFittingXml(documentOf(*noah, glb_data.ha1)), 0);
        ASSERT_EQ(noah->readPrivateFittingXml(documentOf(*noah, glb_data.ha2)), 0);
        // The instruments on the programmer.
        glb_data.ha1.fullSerialNumber = c.serial0;
        glb_data.ha2.fullSerialNumber = c.serial1;
        glb_data.ha1.setModelId(c.model0);
        glb_data.ha2.setModelId(c.model1);
        // One key in one program is changed, which shows that the comparison looks into the single
        // programs: 4 against the session's 3 raises the question, 3 against 3 does not.
        glb_data.ha1.programMaps[2][19]["threshold"] = c.changedThreshold;
        glb_data.ha1.configMap[19]["VC_pos"] = c.vcPosition;
        // The slot starts in step with its device, so being out of step afterwards can be put down
        // to the copy of the session.
        glb_data.ha1.setDeviceSync(true);
        glb_data.ha1.setDatabaseSync(false);
        screens->answers = c.answers;
        screens->messages.clear();
        host.calls.clear();
        noah->compareWithConnectedInstruments();
        EXPECT_EQ(host.calls, c.calls) << c.name;
        QStringList questions;
        for (const RecordingScreens::Message &message : screens->messages)
            questions << message.key;
        EXPECT_EQ(questions, c.questions) << c.name;
        if (c.questions == QStringList { "Different data" }) {
            EXPECT_EQ(screens->messageTexts(),
                QStringList { "Different data | Left instrument data is different than "
                              "the session. Proceed with:" });
        }
        // Yes keeps the instrument's value, 4 in these cases; No copies the session's 3 into the
        // slot. The instrument itself still holds 4 at that point, so the slot must then count as
        // out of step with the device.
        EXPECT_EQ(glb_data.ha1.get_a_param(2, "threshold"), c.slot0Copied ? 3 : c.changedThreshold)
            << c.name;
        EXPECT_EQ(glb_data.ha1.isDeviceOutOfSync(), c.slot0Copied) << c.name;
    }
    // Only the case "slot 1 replaced" asks for a replacement, so its data still stand after the
    // loop. The serial handed over is the session's old 0E00000002, not the connected 0E00000009.
    EXPECT_EQ(host.lastReplacement.sessionSerial1, "0E00000002");
}

TEST_F(NoahTest, CopyingASessionKeepsTheProgramsTheStoreHolds)
{
    makeNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    LaunchedSession session;
    session.ampId = 19;
    session.tubeType = 3;
    session.tipType = 2;
    session.programParams[0]["CR1"] = 4;
    // The slots' programs run from 0 to 4, so this one has no place to go. The copy must pass over
    // it and still return 0.
    session.programParams[5]["CR1"] = 1;
    session.configParams["VC_MAP"] = 0;
    for (int autoLoad : { 0, 1 }) {
        glb_data.autoLoad = autoLoad;
        // Stopped before each copy, so the check below tells whether this copy started it: with
        // autoLoad 1 it does, with 0 the values stay in the slot without a write being scheduled.
        glb_data.ha1.writeTimer.stop();
        EXPECT_EQ(noah->copySessionParamsToAmp(session, &glb_data.ha1), 0);
        EXPECT_EQ(glb_data.ha1.get_a_param(0, "CR1"), 4);
        EXPECT_EQ(glb_data.ha1.get_a_config("VC_MAP"), 0);
        // The slot had tubing type 2 from liveVarnellEg; 3 shows that the session's tubing is
        // copied along with the parameters.
        EXPECT_EQ(glb_data.ha1.getTubingTypeKrtSide(), 3);
        // The values have just come from NOAH's session, so there is nothing to save back to it.
        EXPECT_FALSE(glb_data.ha1.isDatabaseOutOfSync());
        EXPECT_EQ(glb_data.ha1.writeTimer.isActive(), autoLoad == 1);
    }
    // The slot is global, and a timer left running could fire during a later test.
    glb_data.ha1.writeTimer.stop();
}

// A session whose volume control steps by more than its digital mode takes:
// the hand-over holds the step at 3 dB, tells it by the ear, and leaves the slot
// out of step with NOAH's session; a step the mode takes, and any step of the
// analog mode's range, go in as they stand.
TEST_F(NoahTest, AHandedOverStepSizeTheModeDoesNotTakeIsHeldAndTold)
{
    makeNoah();
    // The step is stored as one less than its dB: 4 stands for 5 dB and 2 for 3 dB. In mode 1 a
    // given 4 is therefore kept as 2, while mode 0 takes the 4 as it is.
    const struct {
        int mode;
        int stepSize;
        int kept;
    } cases[] = { { 1, 4, 2 }, { 2, 3, 2 }, { 1, 2, 2 }, { 0, 4, 4 } };
    for (const auto &c : cases) {
        liveVarnellEg(glb_data.ha1, "0E00000001", 3);
        LaunchedSession session;
        session.ampId = 19;
        session.configParams["VC_Mode"] = c.mode;
        session.configParams["VC_Stepsize"] = c.stepSize;
        screens->messages.clear();
        EXPECT_EQ(noah->copySessionParamsToAmp(session, &glb_data.ha1), 0);
        EXPECT_EQ(glb_data.ha1.get_a_config("VC_Stepsize"), c.kept) << c.mode << c.stepSize;
        const bool held = c.kept != c.stepSize;
        // A held step differs from the one in the session, so the slot has something to save; an
        // accepted one leaves both equal.
        EXPECT_EQ(glb_data.ha1.isDatabaseOutOfSync(), held) << c.mode << c.stepSize;
        // Named by the ear the slot drives.
        const QString ear = glb_data.ha1.drivesLeftEar() ? "Left" : "Right";
        // The message gives the step in dB, hence the 1 added to the stored value: a stored 4 is
        // told as 5 dB. Both %1 and %2 are filled in order, and arg replaces every %1 at once.
        EXPECT_EQ(screens->messageTexts(),
            held ? QStringList { QString("%1 Instrument Volume Control Step Changed | The %1 "
                                         "instrument's volume control steps by 1, 2 or 3 dB in "
                                         "the mode chosen. The step of %2 dB it was given is not "
                                         "one of them: the %1 instrument now steps by 3 dB.\n\n"
                                         "Choose another step on the Finalization page if "
                                         "needed.")
                                     .arg(ear)
                                     .arg(c.stepSize + 1) }
                 : QStringList())
            << c.mode << c.stepSize;
    }
    glb_data.ha1.writeTimer.stop();
}

// A change is handled differently from a connection in two cases: id 0 brings the notice here, and
// 1036 is passed on as "fr" without one. The notice also has a title of its own.
TEST_F(NoahTest, NoahChangesItsLanguage)
{
    makeNoah();
    const struct {
        int languageId;
        QString current;
        QStringList calls;
        bool noticeShown;
    } cases[] = {
        { 1031, "de", {}, false },
        { 1036, "de", { "changeLanguage fr" }, false },
        { 0, "de", { "changeLanguage en" }, true },
        { 4242, "en", { "changeLanguage en" }, true },
    };
    for (const auto &c : cases) {
        setNoah("noah/language", c.languageId);
        host.language = c.current;
        host.calls.clear();
        screens->messages.clear();
        // Called on a Noah that never connected, so taking a new language does not depend on the
        // connection.
        noah->languageChanged();
        EXPECT_EQ(host.calls, c.calls) << c.languageId;
        EXPECT_EQ(screens->messageTexts(),
            c.noticeShown
                ? QStringList { "Noah language was changed | The current language in Noah is not "
                                "supported. Language set to default." }
                : QStringList())
            << c.languageId;
    }
}

// Every language NOAH may name, by its Windows language id.
const struct {
    // The id includes the region or variant, so each entry stands for that one form of the
    // language: 2070 is the Portuguese of Portugal, and Brazil's 1046 is not in the table.
    int languageId;
    const char *code;
} noahLanguages[] = {
    { 1031, "de" },
    { 1033, "en" },
    { 3082, "es" },
    { 1036, "fr" },
    { 1038, "hu" },
    { 1040, "it" },
    { 1042, "ko" },
    { 1071, "mk" },
    { 2070, "pt" },
    { 1049, "ru" },
    { 1052, "sq" },
    { 1054, "th" },
    { 1090, "tk" },
    { 1055, "tr" },
    { 2052, "zh" },
};

TEST_F(NoahTest, EveryLanguageNoahNamesIsTakenAtConnectionAndOnAChange)
{
    setNoah("launch/info", 2);
    // The host is made to offer every code of the table, so that no case can end in the fallback
    // to English.
    host.languages.clear();
    for (const auto &language : noahLanguages)
        host.languages << language.code;
    for (const auto &language : noahLanguages) {
        // A code outside the table, so that every language, English included, is a change and must
        // produce a call.
        host.language = "xx";
        setNoah("noah/language", language.languageId);
        host.calls.clear();
        screens->messages.clear();
        makeNoah();
        EXPECT_EQ(noah->connectToNoah(), 0) << language.languageId;
        EXPECT_EQ(host.calls, QStringList { QString("changeLanguage ") + language.code })
            << language.languageId;

        // Set back before the second road: with the connection's language still current, no call
        // would be due and the check would fail.
        host.language = "xx";
        host.calls.clear();
        noah->languageChanged();
        EXPECT_EQ(host.calls, QStringList { QString("changeLanguage ") + language.code })
            << language.languageId;
        // The messages are not cleared between the two roads, so this covers the connection and
        // the change together.
        EXPECT_EQ(screens->messageTexts(), QStringList()) << language.languageId;
    }
    // The loops show that each entry here is known; the equal size shows that the map holds no
    // further one. A language added to the map needs an entry in this table too.
    EXPECT_EQ(Noah::languageCodeMap().size(), int(std::size(noahLanguages)))
        << "no language beyond these";
}

TEST_F(NoahTest, NoahsQuestionsAreAnsweredByTheUser)
{
    connectedNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    const struct {
        const char *name;
        bool patientSwitch;
        QString unsaved;
        // Given in the order the questions come: first the one about leaving, then the one about
        // unsaved data. An empty list stands for a silenced question, which counts as a refusal.
        QList<int> answers;
        int result;
        QStringList calls;
        int questions;
    } cases[] = {
        { "disconnect accepted", false, "", { ScreenServices::Yes }, 1, { "activateMainWindow" },
            1 },
        { "disconnect refused", false, "", { ScreenServices::No }, 0, { "activateMainWindow" }, 1 },
        { "disconnect silenced", false, "", {}, 0, { "activateMainWindow" }, 1 },
        { "switch refused", true, "Left: not saved", { ScreenServices::No }, 0,
            { "activateMainWindow" }, 1 },
        { "switch, nothing unsaved", true, "", { ScreenServices::Yes }, 1, { "activateMainWindow" },
            1 },
        { "switch, write and save", true, "Left: not saved",
            { ScreenServices::Yes, ScreenServices::Yes }, 1,
            { "activateMainWindow", "writeAndSaveAll", "setChangesHandled 1" }, 2 },
        { "switch, write only", true, "Left: not saved",
            { ScreenServices::Yes, ScreenServices::No }, 1,
            { "activateMainWindow", "writeToAllDevices", "setChangesHandled 1" }, 2 },
        { "switch, save to NOAH", true, "Left: not saved",
            { ScreenServices::Yes, ScreenServices::Extra }, 1,
            { "activateMainWindow", "setChangesHandled 1" }, 2 },
        { "switch without saving", true, "Left: not saved",
            { ScreenServices::Yes, ScreenServices::Accepted }, 1,
            { "activateMainWindow", "setChangesHandled 1" }, 2 },
    };
    for (const auto &c : cases) {
        host.unsaved = c.unsaved;
        host.calls.clear();
        screens->messages.clear();
        screens->answers = c.answers;
        writeNoahFile("saved-left-public.xml", "");
        // The result is what NOAH is told: 1 to go on, 0 to stay. The second question comes only
        // after a Yes to a switch and only with unsaved data; each of its four answers lets the
        // switch go on and marks the changes as handled.
        EXPECT_EQ(
            c.patientSwitch ? noah->askAllowPatientSwitch() : noah->askAcceptDisconnect(), c.result)
            << c.name;
        EXPECT_EQ(host.calls, c.calls) << c.name;
        EXPECT_EQ(screens->messages.size(), c.questions) << c.name;
        // The file was emptied above, so content in it means that this case really saved to NOAH.
        // The cases that write to the instruments only leave a call with the host.
        EXPECT_EQ(
            noahFile("saved-left-public.xml").isEmpty(), QString(c.name) != "switch, save to NOAH")
            << c.name;
    }
    // The last case asked both questions, so its last message is the one about saving.
    const RecordingScreens::Message &save = screens->messages.last();
    EXPECT_EQ(save.key, "Save Data");
    EXPECT_EQ(save.title, "Parameters have changed.");
    EXPECT_EQ(save.text, "Left: not saved");
    EXPECT_EQ(save.buttons,
        (QStringList { "Save to instrument(s) and session", "Save instrument(s)", "Save to session",
            "Proceed without saving" }));
}

// "Save to session" that NOAH does not take is told; the switch still goes on.
TEST_F(NoahTest, ASaveToSessionThatFailsOnAPatientSwitchIsTold)
{
    connectedNoah();
    liveVarnellEg(glb_data.ha1, "0E00000001", 3);
    // Marks the slot as unsaved, so the final check can show that the failed save did not clear
    // the flag.
    glb_data.ha1.setDatabaseSync(false);
    host.unsaved = "Left: not saved";
    host.calls.clear();
    screens->messages.clear();
    // Yes allows the switch; Extra is the third button, "Save to session".
    screens->answers = { ScreenServices::Yes, ScreenServices::Extra };
    setNoah("results/writeLeftData", 8);
    EXPECT_EQ(noah->askAllowPatientSwitch(), 1);
    EXPECT_EQ(host.calls, (QStringList { "activateMainWindow", "setChangesHandled 1" }));
    // The switch question, the save question and the warning. The count is asserted because last()
    // must not be called on an empty list.
    ASSERT_EQ(screens->messages.size(), 3);
    const RecordingScreens::Message &told = screens->messages.last();
    EXPECT_EQ(told.kind, "warning");
    EXPECT_EQ(told.key, "NoahError");
    EXPECT_EQ(told.title, "Error on save!");
    EXPECT_EQ(
        told.text, "An error ocurred while saving data to database. Saving to database failed!");
    EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
}

} // namespace
