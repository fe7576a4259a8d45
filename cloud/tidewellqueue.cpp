#include "cloud/tidewell.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "cloud/clouddocumentreader.h"

namespace
{

const char *const queueConnection = "Tidewell";
const char *const offlineMarker = "NotConnected";
const char *const notFound = "Not found";
const char *const empty = "Empty";

void log(const QString &text)
{
    Log("Tidewell.log", 4) << text;
}

QString queuePath()
{
    return glb_data.dataFolder() + "Tidewell.db";
}

// The queue's connection, opened on the file in the present data folder.
QSqlDatabase openQueue()
{
    QSqlDatabase db = QSqlDatabase::contains(queueConnection)
        ? QSqlDatabase::database(queueConnection, false)
        : QSqlDatabase::addDatabase("QSQLITE", queueConnection);
    db.close();
    db.setDatabaseName(queuePath());
    if (!db.open())
        log(db.lastError().text());
    return db;
}

void closeQueue()
{
    QSqlDatabase::database(queueConnection, false).close();
}

// The ears' cloud state, kept across a resend pass: its retrievals are of the
// queued instruments, not of those in use.
struct CloudState {
    CloudSideState sides[2];
    QString status;
    bool flag;

    static CloudState current()
    {
        return { { glb_data.cloudSides[0], glb_data.cloudSides[1] }, glb_data.cloudStatus,
            glb_data.tidewellFlag };
    }

    void restore() const
    {
        glb_data.cloudSides[0] = sides[0];
        glb_data.cloudSides[1] = sides[1];
        glb_data.cloudStatus = status;
        glb_data.tidewellFlag = flag;
    }
};

} // namespace

bool Tidewell::writeXmlToDb(const QString &document)
{
    log("writeXmlToDb()");
    bool stored = false;
    {
        QSqlQuery query(openQueue());
        query.exec("CREATE TABLE IF NOT EXISTS tblFailedTidewells ( ID INTEGER PRIMARY KEY "
                   "AUTOINCREMENT, XML TEXT )");
        log(query.lastError().text());
        query.prepare("INSERT INTO tblFailedTidewells (XML) VALUES (:XML)");
        query.bindValue(":XML", document);
        stored = query.exec();
        log(query.lastError().text());
    }
    closeQueue();
    return stored;
}

void Tidewell::deleteXmlFromDb(int id)
{
    log("deleteXmlFromDb()");
    {
        QSqlQuery query(openQueue());
        query.prepare("DELETE FROM tblFailedTidewells WHERE ID = :ID");
        query.bindValue(":ID", id);
        query.exec();
        log(query.lastError().text());
    }
    closeQueue();
}

// A queue file without its table holds nothing; a file that cannot be read
// (locked, damaged, not a database) may hold unsent sessions.
QMap<int, QString> Tidewell::readXmlFromDb(bool &readable)
{
    log("readXmlFromDb()");
    QMap<int, QString> rows;
    QSqlQuery query(openQueue());
    readable = query.exec("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = "
                          "'tblFailedTidewells'")
        && query.next();
    if (readable && query.value(0).toInt() > 0) {
        readable = query.exec("SELECT ID, XML FROM tblFailedTidewells ORDER BY ID");
        while (readable && query.next())
            rows.insert(query.value(0).toInt(), query.value(1).toString());
        readable = readable && !query.lastError().isValid();
    }
    if (!readable)
        log("ERROR: the queue of sessions to send cannot be read and is kept: "
            + query.lastError().text());
    return rows;
}

QString Tidewell::queuedStatus(const QString &queued) const
{
    return queued.endsWith(offlineMarker) ? offlineMarker : "Status Unknown";
}

void Tidewell::parseQueuedProgramDetails(const QString &document)
{
    for (int s = 0; s < 2; ++s) {
        resendSerial[s] = notFound;
        resendProgramData[s] = empty;
    }
    for (const CloudDocumentReader::QueuedDetail &detail :
        CloudDocumentReader::queuedDetails(document)) {
        if (detail.ear != QLatin1String("left") && detail.ear != QLatin1String("right"))
            continue;
        const int s = detail.ear == QLatin1String("left") ? 0 : 1;
        resendSerial[s] = detail.serial;
        resendProgramData[s] = detail.programData;
    }
}

QString Tidewell::resendOfflineDocument(const QString &document)
{
    parseQueuedProgramDetails(document);
    short counts[2] = { 0, 0 };
    for (short s = 0; s < 2; ++s) {
        if (resendSerial[s] != notFound && retrieveSessions(resendSerial[s], s))
            counts[s] = std::max<short>(sessionCount(s), 0);
    }
    if (counts[0] == 0 && counts[1] == 0)
        return kdSaveProgramResult(credential1, credential2, document);
    const int before = unansweredCalls;
    QString parts[2];
    for (short s = 0; s < 2; ++s) {
        if (resendSerial[s] == notFound)
            continue;
        parts[s] = counts[s] > 0 ? rebuiltPart(s, counts[s])
                                 : createXMLOneSide(resendProgramData[s], s, resendSerial[s]);
    }
    // A part rebuilt from calls the library did not answer is not sent.
    if (unansweredCalls != before)
        return QString("the history could not be rebuilt: not sent");
    return kdSaveProgramResult(credential1, credential2, createXML(parts[0], parts[1]));
}

// The side's offline session added to the history the device has in the cloud,
// as a connected save would have added it. A part without the offline session's
// identifier goes out as stored.
QString Tidewell::rebuiltPart(short side, short count)
{
    const QString serial = resendSerial[side];
    const QString offlineSession = resendProgramData[side];
    if (offlineSession.isEmpty())
        return createXMLOneSide(offlineSession, side, serial);
    const QString version = getSessionXml(offlineSession, serial, topLevelSession);
    const QString program = getSessionData(offlineSession, serial, topLevelSession, side);
    const QString added
        = kdAddSessionData(sessionIdOf(side), serial, program, version, count, side);
    const QString history = kdUpdateHistory(added, serial, createAdjustmentsXml(count));
    return createXMLOneSide(history, side, serial);
}

void Tidewell::sendXMLfilesFromDb()
{
    bool readable = false;
    const QMap<int, QString> rows = readXmlFromDb(readable);
    log("sendXMLfilesFromDb()");
    if (!readable)
        return;
    const CloudState inUse = CloudState::current();
    std::unique_ptr<ProgressSink> progress;
    if (!rows.isEmpty())
        progress = glb_data.screens().progress(
            tr("Sending saved sessions to the cloud..."), 0, rows.size());
    for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
        lastSaveAnswered = false;
        const QString &text = row.value();
        // Only the marker at the end comes off: the word may stand in the
        // document itself, which would be changed if every one were removed.
        const QString status = queuedStatus(text) == offlineMarker
            ? resendOfflineDocument(text.chopped(int(qstrlen(offlineMarker))))
            : kdSaveProgramResult(credential1, credential2, text);
        log(status);
        // Only a document the service answered and took leaves the queue.
        if (lastSaveAnswered && !status.contains("ErrorOnSave"))
            deleteXmlFromDb(row.key());
        progress->next();
    }
    progress.reset();
    inUse.restore();
    // Only a queue read back empty is deleted.
    if (!readXmlFromDb(readable).isEmpty() || !readable)
        return;
    openQueue();
    closeQueue();
    QSqlDatabase::removeDatabase(queueConnection);
    QFile::remove(queuePath());
}
