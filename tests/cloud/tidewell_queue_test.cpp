#include "cloud/tidewell.h"

#include <functional>

#include <QFile>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/database/damagedfile.h"
#include "tidewellfixture.h"

namespace
{

QString programResult(const QString &details)
{
    return "<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult>" + details
        + "</ProgramResult></HearingProgramResult>";
}

QString detail(const QString &ear, const QString &serial, const QString &data)
{
    return QString("<ProgramDetail ear=\"%1\" "
                   "><Serial>%2</Serial><ProgramData>%3</ProgramData></ProgramDetail>")
        .arg(ear, serial, data);
}

QStringList savedDocuments(const QStringList &journal)
{
    QStringList documents;
    for (const QString &line : journal.filter("Kd_saveProgramResult "))
        documents << line.section('|', 1);
    return documents;
}

// A Cadmo instrument of its own on slot 0, saved once while connected: the
// service then holds a record and a history of one session for the serial.
void saveConnected(const QString &serial)
{
    TidewellTest::setInstrument(glb_data.ha1, 10, serial, true);
    glb_data.ha1.restoreDefaults(QString());
    glb_data.ha2.setAmpType(-1);
    glb_data.cloudSides[0] = CloudSideState();
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().SaveProgramResult());
}

TEST_F(TidewellTest, ResendDeletesWhatTheServiceTookAndKeepsTheRest)
{
    const QString one = programResult(detail("left", "11AA000001", "TW1"));
    const QString three = programResult(detail("right", "33CC000003", "TW3"));
    {
        Tidewell tidewell;
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(tidewell.writeXmlToDb(one));
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(tidewell.writeXmlToDb("<not a program result/>"));
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(tidewell.writeXmlToDb(three));
        tidewell.sendXMLfilesFromDb();
    }
    EXPECT_EQ(savedDocuments(journal()), (QStringList { one, "<not a program result/>", three }));
    EXPECT_EQ(queued(), (QMap<int, QString> { { 2, "<not a program result/>" } }));
    ASSERT_EQ(screens.progressRuns.size(), 1);
    EXPECT_EQ(screens.progressRuns[0].maximum, 3);
    EXPECT_EQ(screens.progressRuns[0].steps, 3);
    EXPECT_TRUE(screens.progressRuns[0].ended);
    EXPECT_TRUE(read("Tidewell.log").contains("] ErrorOnSave: the document is no program result"));

    // IDs are never handed out again while the file lives.
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().writeXmlToDb(one));
    EXPECT_EQ(queued().keys(), (QList<int> { 2, 4 }));
}

TEST_F(TidewellTest, AnEmptiedQueueTakesItsFileAlong)
{
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().writeXmlToDb(programResult(QString())));
    Tidewell().sendXMLfilesFromDb();
    EXPECT_FALSE(QFile::exists(queueFile()));
    Tidewell().sendXMLfilesFromDb();
    EXPECT_FALSE(QFile::exists(queueFile()));
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().writeXmlToDb("<refused/>"));
    EXPECT_EQ(queued().keys(), QList<int> { 1 });
}

// A queue that cannot be read may still hold unsent sessions: nothing is sent,
// the file stays as it is and the failure is logged.
TEST_F(TidewellTest, AQueueThatCannotBeReadIsKept)
{
    const struct {
        const char *name;
        std::function<void(const QString &)> damage;
    } cases[] = {
        { "not a database",
            [](const QString &file) {
                QFile text(file);
                ASSERT_TRUE(text.open(QIODevice::WriteOnly));
                text.write(QByteArray(3000, 'x'));
            } },
        { "damaged rows",
            [](const QString &file) {
                damagedfile::corruptLastPageOf(file, "tblFailedTidewells");
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(queueFile());
        for (int row = 0; row < 8; ++row)
            // The case looks at what the call leaves, not at its answer.
            static_cast<void>(Tidewell().writeXmlToDb(
                programResult(detail("left", "11AA000001", QString(2000, QChar('a' + row))))));
        c.damage(queueFile());
        QFile file(queueFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const int saves = journal().filter("Kd_saveProgramResult ").size();
        Tidewell().sendXMLfilesFromDb();
        ASSERT_TRUE(QFile::exists(queueFile()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_EQ(journal().filter("Kd_saveProgramResult ").size(), saves) << "nothing is sent";
        EXPECT_TRUE(
            read("Tidewell.log")
                .contains("] ERROR: the queue of sessions to send cannot be read and is kept"));
    }
}

TEST_F(TidewellTest, OfflineDocumentsOfNewDevicesGoOutAsMade)
{
    const QString document = programResult(detail("left", "11AA000001", "TW7 NotConnected inside")
        + detail("right", "22BB000002", "TW8"));
    Tidewell tidewell;
    EXPECT_EQ(tidewell.queuedStatus(document + "NotConnected"), "NotConnected");
    EXPECT_EQ(tidewell.queuedStatus(document), "Status Unknown");
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(tidewell.writeXmlToDb(document + "NotConnected"));
    tidewell.sendXMLfilesFromDb();
    EXPECT_EQ(savedDocuments(journal()), QStringList { document });
    EXPECT_EQ(calls().filter("Kd_getProgramResult").size(), 2)
        << "each side is asked for its history first";
    EXPECT_FALSE(QFile::exists(queueFile()));
}

TEST_F(TidewellTest, AnOfflineSessionJoinsTheHistoryItsDeviceAlreadyHas)
{
    saveConnected("11AA000001"); // history TW000001
    // Offline: the service cannot be reached at detection or at the save, but the
    // library still keeps the sessions (TW000002 and, for a new device on the
    // right, TW000003); the document waits, marked.
    setInstrument(glb_data.ha2, 19, "22BB000002", true);
    glb_data.ha2.restoreDefaults(QString());
    setFault("Kd_getProgramResult:unreachable,Kd_saveProgramResult:unreachable");
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().retrieveSessions("11AA000001", 0));
    ASSERT_EQ(glb_data.cloudStatus, "NotConnected");
    glb_data.ha1.set_a_param(0, "Noise_Reduction", 2);
    const QString offlineProgram = Tidewell().createPGM(true);
    glb_data.cloudSides[0] = CloudSideState();
    EXPECT_FALSE(Tidewell().SaveProgramResult());
    ASSERT_TRUE(queued().value(1).endsWith("</HearingProgramResult>NotConnected"));

    // The instruments in use keep their state across the pass.
    setFault("");
    glb_data.cloudSides[0]
        = CloudSideState { "TW-in-use", { "date" }, { "program" }, "ITE", "Tight" };
    Tidewell().sendXMLfilesFromDb();
    EXPECT_EQ(glb_data.cloudSides[0].sessionId, "TW-in-use");
    EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms, QStringList { "program" });
    EXPECT_EQ(glb_data.cloudStatus, "NotConnected");

    EXPECT_EQ(journal().filter("Kd_GetSessionData TW000002|11AA000001|100|0").size(), 1);
    EXPECT_TRUE(
        journal().filter("Kd_AddSessionData TW000001|11AA000001|").value(0).endsWith("|1|0"));
    EXPECT_EQ(journal().filter("Kd_AddSessionData").size(), 1)
        << "the new device's part goes out as stored";
    EXPECT_EQ(savedDocuments(journal()).last(),
        programResult(
            detail("left", "11AA000001", "TW000001") + detail("right", "22BB000002", "TW000003")));
    EXPECT_FALSE(QFile::exists(queueFile()));

    // The device's history now holds the offline session as its second one.
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(Tidewell().retrieveSessions("11AA000001", 0));
    ASSERT_EQ(glb_data.cloudSides[0].sessionPrograms.size(), 2);
    EXPECT_EQ(glb_data.cloudSides[0].sessionPrograms[1], offlineProgram);
}

} // namespace
