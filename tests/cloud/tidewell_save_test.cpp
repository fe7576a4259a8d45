#include "cloud/tidewell.h"

#include <QDir>
#include <QRegularExpression>

#include "app/quilldata.h"
#include "cloud/clouddocumentreader.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tidewellfixture.h"

namespace
{

const char *const leftSerial = "12AB000001";
const char *const rightSerial = "12CD000002";

// A live Cadmo instrument on slot 0 (left ear) and a live VarnellEG one on slot 1.
void fitPair()
{
    TidewellTest::setInstrument(glb_data.ha1, 10, leftSerial, true);
    TidewellTest::setInstrument(glb_data.ha2, 19, rightSerial, true);
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        amp->restoreDefaults(QString());
        // The value is the index of the last program, so both slots have two programs.
        amp->set_a_config_short("number_of_programs", 1);
        // Tube type 3 carries the name BTE Earhook, which the cases on changed tubes rely on.
        amp->setTubingTypeKrtSide(3, true);
    }
}

// What the instrument screen leaves after a detection: the retrieval of each ear
// and the tube and tip types it found.
void detect()
{
    // Clearing first makes sure that what is found afterwards comes from this retrieval and not
    // from an earlier one.
    glb_data.clearCloudSessions();
    Tidewell tidewell;
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.retrieveSessions(leftSerial, 0));
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.retrieveSessions(rightSerial, 1));
    // A save compares this name with the slot's current tube: if they differ, it starts a new
    // history instead of adding to the old one.
    glb_data.cloudSides[0].detectedTubeType = glb_data.ha1.currentTubingTypeName();
    glb_data.cloudSides[1].detectedTubeType = glb_data.ha2.currentTubingTypeName();
    glb_data.cloudSides[0].detectedTipType = glb_data.ha1.currentTipVentTypeName();
    glb_data.cloudSides[1].detectedTipType = glb_data.ha2.currentTipVentTypeName();
}

QString programOf(int slot)
{
    // createPGM takes true for slot 0 and false for slot 1.
    return Tidewell().createPGM(slot == 0);
}

TEST_F(TidewellTest, SavedSessionsComeBackAtTheNextDetection)
{
    fitPair();
    detect();
    EXPECT_EQ(glb_data.cloudStatus, "Connected");
    EXPECT_TRUE(Tidewell().SaveProgramResult());
    // With no history found, a save makes three calls: one first session for each ear, then the
    // document that carries the identifiers those two calls gave. value() is used below so that a
    // short journal fails the checks instead of stopping the run.
    const QStringList first = journal().mid(journal().size() - 3);
    EXPECT_TRUE(first.value(0).startsWith(
        QString("Kd_AddFirstSession ") + leftSerial + "|\"Cadmo Parameters\""));
    EXPECT_TRUE(first.value(0).endsWith("</TQMVersionFile>|0"));
    EXPECT_TRUE(first.value(1).startsWith(
        QString("Kd_AddFirstSession ") + rightSerial + "|\"VarnellEG Parameters\""));
    EXPECT_TRUE(first.value(1).endsWith("|1"));
    EXPECT_EQ(first.value(2),
        QString(
            "Kd_saveProgramResult <access ok>|<?xml version='1.0' "
            "encoding='UTF-8'?><HearingProgramResult>"
            "<ProgramResult><ProgramDetail ear=\"left\" ><Serial>%1</Serial><ProgramData>TW000001"
            "</ProgramData></ProgramDetail><ProgramDetail ear=\"right\" "
            "><Serial>%2</Serial><ProgramData>"
            "TW000002</ProgramData></ProgramDetail></ProgramResult></HearingProgramResult>")
            .arg(leftSerial, rightSerial));

    // The program is changed so that the second session can be told from the first when both come
    // back.
    glb_data.ha1.set_a_param(0, "Noise_Reduction", 3);
    // The text is taken before the save, as the reference for what the service has to return.
    const QString secondProgram = programOf(0);
    detect();
    EXPECT_EQ(glb_data.cloudSides[0].sessionId, "TW000001");
    EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms.size(), 1);
    EXPECT_TRUE(Tidewell().SaveProgramResult());
    // The 1 is the number of sessions found at the retrieval, which is also the index of the added
    // one. The last field is the side.
    EXPECT_TRUE(journal().filter("Kd_AddSessionData TW000001|").value(0).endsWith("|1|0"));
    // The history's count leaves out the first session: with two sessions stored it is 1.
    EXPECT_TRUE(journal()
                    .filter("Kd_UpdateHistory")
                    .value(0)
                    .startsWith(QString("Kd_UpdateHistory TW000001:1|%1|<?xml version=\"1.0\" "
                                        "encoding=\"UTF-8\" standalone=\"yes\"?>"
                                        "<adjustments count=\"1\">")
                                    .arg(leftSerial)));

    detect();
    const CloudSideState &left = glb_data.cloudSides[0];
    ASSERT_EQ(left.sessionPrograms.size(), 2);
    EXPECT_EQ(left.sessionPrograms[1], secondProgram);
    EXPECT_NE(left.sessionPrograms[0], secondProgram);
    // A matching date is 2014-03-05T14:07:09 +1:00. The offset's sign may be absent and its hours
    // need no leading zero.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d [-+]?\\d+:\\d\\d$")
                    .match(left.sessionDates[1])
                    .hasMatch());
}

// Two saves without a retrieval between them hand the library the same session
// identifier and the same count, and leave the side state as it was.
TEST_F(TidewellTest, SavesWithoutARetrievalBetweenThemExtendTheSameHistory)
{
    fitPair();
    detect();
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(Tidewell().SaveProgramResult());
    // Two saves for two ears give four first sessions, because the identifier from the first save
    // is not written to the side state and the second save again finds none.
    EXPECT_EQ(calls().filter("Kd_AddFirstSession").size(), 4);
    EXPECT_TRUE(glb_data.cloudSides[0].sessionId.isEmpty());

    detect();
    // This is a copy, not a reference, so the checks at the end compare with the state from before
    // the saves.
    const CloudSideState found = glb_data.cloudSides[0];
    ASSERT_FALSE(found.sessionId.isEmpty());
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(Tidewell().SaveProgramResult());
    // The trailing space ends the entry name, so the filter matches this call and not a longer
    // name that begins the same way.
    const QStringList added = journal().filter("Kd_AddSessionData ");
    ASSERT_EQ(added.size(), 4);
    // Each save handles the left ear first, so entries 0 and 2 of the four are the left ones.
    for (int save : { 0, 2 }) {
        EXPECT_TRUE(added[save].startsWith("Kd_AddSessionData " + found.sessionId + "|"));
        EXPECT_TRUE(added[save].endsWith(QString("|%1|0").arg(found.sessionPrograms.size())));
    }
    EXPECT_EQ(glb_data.cloudSides[0].sessionId, found.sessionId);
    EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms, found.sessionPrograms);
    EXPECT_EQ(glb_data.cloudSides[0].sessionDates, found.sessionDates);
}

// A history's count names sessions below the top-level index 100; a larger one
// is refused before any session is asked for, and the side keeps no session.
TEST_F(TidewellTest, AHistoryCountBeyondWhatASessionHoldsIsRefused)
{
    fitPair();
    detect();
    ASSERT_TRUE(Tidewell().SaveProgramResult());
    ASSERT_TRUE(Tidewell().SaveProgramResult());
    const QStringList histories = QDir(storePath()).entryList({ "history-*" });
    ASSERT_FALSE(histories.isEmpty());
    // The limit is 99. Index 100 is what a retrieval uses to fetch the session of a record that
    // has just one, so a history must not reach it.
    const struct {
        int count;
        bool taken;
    } cases[] = { { Tidewell::maximumHistoryCount, true }, { Tidewell::topLevelSession, false },
        { 32767, false } };
    for (const auto &c : cases) {
        // All stored histories get the same count, so it does not matter which one belongs to the
        // left serial.
        for (const QString &history : histories) {
            QFile file(storePath() + "/" + history + "/adjustments.xml");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QString("<?xml version=\"1.0\"?><adjustments count=\"%1\"/>")
                           .arg(c.count)
                           .toUtf8());
        }
        // A refusal logged for an earlier count would otherwise satisfy the check on this one.
        QFile::remove("Tidewell.log");
        const int before = journal().size();
        glb_data.clearCloudSessions();
        EXPECT_EQ(Tidewell().retrieveSessions(leftSerial, 0), c.taken) << c.count;
        const QStringList asked = journal().mid(before);
        // A count of 99 asks for the sessions 0 to 99, which is 100 requests, as the first session
        // is not part of the count.
        EXPECT_EQ(asked.filter("Kd_GetSessionXml").size(), c.taken ? c.count + 1 : 0) << c.count;
        EXPECT_TRUE(asked.filter(QString("|%1").arg(Tidewell::topLevelSession)).isEmpty())
            << c.count;
        EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms.size(), c.taken ? c.count + 1 : 0)
            << c.count;
        EXPECT_EQ(
            read("Tidewell.log")
                .contains(QString("history refused: a count of %1 is more than 99").arg(c.count)),
            !c.taken)
            << c.count;
    }
}

TEST_F(TidewellTest, AnAnswerLongerThanAnyTextIsReadAsEmpty)
{
    fitPair();
    detect();
    ASSERT_TRUE(Tidewell().SaveProgramResult());
    // The fault is set after a good save, so the record exists and the retrieval can fail only
    // because of the answer's length.
    setFault("Kd_getProgramResult:oversized");
    QFile::remove("Tidewell.log");
    glb_data.clearCloudSessions();
    EXPECT_FALSE(Tidewell().retrieveSessions(leftSerial, 0));
    EXPECT_TRUE(glb_data.cloudSides[0].sessionPrograms.isEmpty());
    EXPECT_TRUE(read("Tidewell.log")
                    .contains(QString("answer refused: longer than %1 bytes")
                                  .arg(Tidewell::maximumAnswerLength)));
}

TEST_F(TidewellTest, AChangedTubeOrAResetStartsANewHistory)
{
    const struct {
        const char *name;
        QString detectedTube;
        bool reset;
        bool newHistory;
    } cases[] = {
        { "unchanged", "BTE Earhook", false, false },
        { "tube changed", "BTE Thin Tube", false, true },
        { "unknown at detection never counts", "Unknown", false, false },
        { "history reset requested", "BTE Earhook", true, true },
    };
    for (const auto &c : cases) {
        fitPair();
        // Type 21 has no program text, which leaves slot 0 as the one whose history is looked at.
        glb_data.ha2.setAmpType(21);
        // The side is filled by hand with one session and an identifier, so adding to a history is
        // the normal outcome and a new one needs a reason.
        glb_data.cloudSides[0]
            = CloudSideState { "TW000009", { "d" }, { "p" }, c.detectedTube, "Unknown" };
        // The flag asks for a new history even when the tube is the same.
        glb_data.tidewellFlag = c.reset;
        const int before = journal().size();
        EXPECT_TRUE(Tidewell().SaveProgramResult());
        // The journal's size serves as a position in calls(), since both have one entry per call.
        EXPECT_EQ(
            calls().mid(before).value(0), c.newHistory ? "Kd_AddFirstSession" : "Kd_AddSessionData")
            << c.name;
    }
}

TEST_F(TidewellTest, ARefusedOrUnansweredSaveIsQueued)
{
    // Whether a queued document is marked follows from the status at detection, not from how the
    // save failed: the same refusal leaves a plain row when connected and a marked one when not. A
    // row with the mark is later sent after asking for the history of each side.
    const struct {
        const char *name;
        QString fault;
        QString statusAtDetection;
        bool saved;
        bool sent;
        bool marked;
    } cases[] = {
        { "refused", "Kd_saveProgramResult:refuse", "Connected", false, true, false },
        { "refused while unreachable at detection", "Kd_saveProgramResult:refuse", "NotConnected",
            false, true, true },
        { "no answer", "Kd_saveProgramResult:null", "Connected", false, true, false },
        { "an answer of no known kind counts as stored", "Kd_saveProgramResult:garbage",
            "Connected", true, true, false },
        { "a session without an answer is not sent", "Kd_AddFirstSession:null", "NotConnected",
            false, false, true },
    };
    for (const auto &c : cases) {
        fitPair();
        // Without identifiers both ears start a first session, which the last case needs for its
        // fault to be met.
        glb_data.cloudSides[0] = glb_data.cloudSides[1] = CloudSideState();
        glb_data.cloudStatus = c.statusAtDetection;
        setFault(c.fault);
        // The queue keeps its rows from case to case, so growth is measured rather than the size
        // itself.
        const QMap<int, QString> before = queued();
        const int calledBefore = journal().size();
        EXPECT_EQ(Tidewell().SaveProgramResult(), c.saved) << c.name;
        EXPECT_EQ(calls().mid(calledBefore).contains("Kd_saveProgramResult"), c.sent) << c.name;
        const QMap<int, QString> after = queued();
        ASSERT_EQ(after.size(), before.size() + (c.saved ? 0 : 1)) << c.name;
        if (c.saved)
            continue;
        // The map is sorted by row number, so its last value is the row just added.
        const QString row = after.last();
        EXPECT_EQ(row.endsWith("</HearingProgramResult>NotConnected"), c.marked) << c.name;
        EXPECT_TRUE(row.endsWith("</HearingProgramResult>") || c.marked) << c.name;
        // No text the library failed to give becomes a session identifier.
        EXPECT_FALSE(row.contains("dosn't exists")) << c.name;
    }
}

TEST_F(TidewellTest, ADocumentTheQueueCannotTakeIsReported)
{
    fitPair();
    // Two failures are needed to get the message: the service refuses the document, and then the
    // queue cannot store it.
    setFault("Kd_saveProgramResult:refuse");
    QDir().mkpath(queueFile()); // a folder where the queue file belongs
    EXPECT_FALSE(Tidewell().SaveProgramResult());
    EXPECT_EQ(screens.messageTexts(),
        QStringList { "Cloud save error | The fitting could not be kept for a later upload to the "
                      "cloud service." });
}

TEST_F(TidewellTest, ASaveThatTimesOutWaitsOnTheClockAndIsQueued)
{
    // The manual clock records the time slept, so the case checks a wait of 30 seconds without
    // spending it.
    platform::ManualClock clock;
    platform::setClock(&clock);
    fitPair();
    setFault("timeout");
    EXPECT_FALSE(Tidewell().SaveProgramResult());
    // The clock is a local object, so it has to be unset before the case ends. The check above it
    // does not stop the case on failure, which means this line is still reached.
    platform::setClock(nullptr);
    EXPECT_EQ(clock.sleptMs(), 30000u);
    // One document covers both ears, so a single row is queued.
    EXPECT_EQ(queued().size(), 1);
}

TEST_F(TidewellTest, WhatTheRecordQueryAnswersDecidesTheStatus)
{
    // An answer that cannot be understood still counts as a connection. Just the unreachable
    // service and the missing answer lead to NotConnected.
    const struct {
        QString fault;
        QString status;
    } cases[] = {
        { "Kd_getProgramResult:unreachable", "NotConnected" },
        { "Kd_getProgramResult:null", "NotConnected" },
        { "Kd_getProgramResult:garbage", "Connected" },
        { "", "Connected" },
    };
    for (const auto &c : cases) {
        setFault(c.fault);
        // The leftover identifier shows that a retrieval that finds nothing still clears it, so a
        // later save cannot add to the wrong history.
        glb_data.cloudSides[1].sessionId = "TW000042";
        Tidewell tidewell;
        EXPECT_FALSE(tidewell.retrieveSessions("99ZZ999999", 1)) << c.fault.toStdString();
        EXPECT_EQ(glb_data.cloudStatus, c.status) << c.fault.toStdString();
        EXPECT_EQ(glb_data.cloudSides[1].sessionId, QString());
    }
}

TEST_F(TidewellTest, ARecordOfTheOtherEar)
{
    // Fitted on the left with an earhook and a 2 mm vent.
    fitPair();
    glb_data.ha1.setTipVentTypeKrtSide(5, true);
    // Without a type slot 1 takes no part in the save, and the record holds the left ear alone.
    glb_data.ha2.setAmpType(-1);
    ASSERT_TRUE(Tidewell().SaveProgramResult());

    // Live: the retrieval stops and asks for a new history.
    glb_data.ha2.noLiveInstrument = false;
    // The programs put here must survive, because the retrieval has to stop before it replaces
    // them.
    glb_data.cloudSides[1] = CloudSideState { "kept", { "d" }, { "p" }, "Unknown", "Unknown" };
    {
        // Both calls need the same object: the second reports on the retrieval that the first one
        // made.
        Tidewell tidewell;
        EXPECT_FALSE(tidewell.retrieveSessions(leftSerial, 1));
        EXPECT_FALSE(tidewell.retrievedEarMatches());
    }
    // With this flag set, the next save starts a new history instead of adding to the left ear's.
    EXPECT_TRUE(glb_data.tidewellFlag);
    EXPECT_EQ(glb_data.cloudSides[1].sessionPrograms, QStringList { "p" });

    // Simulated: the right instrument shows the left record, with its devices.
    glb_data.ha1.noLiveInstrument = glb_data.ha2.noLiveInstrument = true;
    const int before = journal().size();
    EXPECT_TRUE(Tidewell().retrieveSessions(leftSerial, 1));
    EXPECT_FALSE(glb_data.tidewellFlag);
    // The record has one session, so it is fetched with index 100. The last field is 0, the ear of
    // the record, although side 1 was asked for.
    EXPECT_EQ(journal().mid(before).filter("Kd_GetSessionData").value(0),
        QString("Kd_GetSessionData TW000001|%1|100|0").arg(leftSerial));
    EXPECT_EQ(glb_data.cloudSides[1].sessionPrograms, QStringList { programOf(0) });
    // The types come from the stored record: 3 is the earhook that fitPair gave slot 0.
    EXPECT_EQ(glb_data.ha2.getSimulatedTubingType(), 3);
    EXPECT_EQ(glb_data.ha2.getSimulatedTipVentType(), glb_data.ha1.getTipVentTypeKrtSide());
}

TEST_F(TidewellTest, AFailedHistoryIsReportedOnASimulatedPairOnly)
{
    fitPair();
    glb_data.ha2.setAmpType(-1);
    ASSERT_TRUE(Tidewell().SaveProgramResult());
    ASSERT_TRUE(Tidewell().SaveProgramResult());
    setFault("Kd_CheckHistory:garbage");
    // The return value and the empty session list are the same in both rounds. The message alone
    // depends on whether the pair is live.
    for (bool simulated : { false, true }) {
        glb_data.ha1.noLiveInstrument = glb_data.ha2.noLiveInstrument = simulated;
        // Messages are collected across rounds, so they are cleared to leave those of this one.
        screens.messages.clear();
        EXPECT_FALSE(Tidewell().retrieveSessions(leftSerial, 0));
        EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms, QStringList());
        EXPECT_EQ(screens.messageTexts(),
            simulated ? QStringList { "Retrieve data error | Unable to retreive any session data." }
                      : QStringList())
            << simulated;
    }
}

TEST_F(TidewellTest, VersionFilesGiveTheDevicesTheirTypes)
{
    const QString head
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><TQMVersionFile>"
          "<InitialProgramDate>2014-03-05T14:07:09 +1:00</InitialProgramDate><Devices>";
    // The date is found in the first three cases, even with other text before the XML, and where
    // there is no XML a fixed sentence takes its place.
    const struct {
        const char *name;
        QString version;
        int tubing;
        int tipVent;
    } cases[] = {
        { "version file",
            head
                + "<Left><TubeType>BTE Earhook</TubeType><TipType>2mm vent</TipType></Left><Right>"
                  "<TubeType>BTE Thin Tube</TubeType><TipType>Open Dome</TipType></Right></Devices>"
                  "</TQMVersionFile>",
            3, 5 },
        { "an ITE tube is not taken",
            "junk" + head
                + "<Left><TubeType>ITE</TubeType><TipType>Tight</TipType>"
                  "</Left></Devices></TQMVersionFile>",
            0, 1 },
        { "older form by its fitting range",
            head + "</Devices><CORFIG>Thin tube open tip</CORFIG></TQMVersionFile>\n", 2, 7 },
        { "no XML", "Error: No session found.", 0, 0 },
    };
    for (const auto &c : cases) {
        Tidewell tidewell;
        tidewell.readTqmVersionDevices(c.version);
        // Side 0 takes the types under Left and ignores those under Right. The cases share slot 0,
        // so a type that was not found has to be set to 0: the second case expects tubing 0 after
        // the first left 3.
        tidewell.applyRetrievedDeviceTypes(0);
        EXPECT_EQ(glb_data.ha1.getSimulatedTubingType(), c.tubing) << c.name;
        EXPECT_EQ(glb_data.ha1.getSimulatedTipVentType(), c.tipVent) << c.name;
        // Both types are 0 only in the case without XML, which is how the expected text is chosen.
        EXPECT_EQ(tidewell.parseTqmVersionFile(c.version),
            c.tubing == 0 && c.tipVent == 0 ? "Session available with unknown date."
                                            : "2014-03-05T14:07:09 +1:00")
            << c.name;
    }
}

} // namespace
