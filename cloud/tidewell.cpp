#include "cloud/tidewell.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace {

const char *const queueConnection = "Tidewell";
const char *const offlineMarker = "NotConnected";

QString missingEntryText(const char *entry)
{
    return QString(entry) + " dosn't exists or Tidewell.dll is missing";
}

// The library stays loaded for the rest of the process once bound.
platform::SharedLibrary &transferLibrary(const QString &baseName)
{
    static platform::SharedLibrary library;
    if (!library.isOpen())
        library.open(platform::libraryPath(baseName.toStdString()));
    return library;
}

QSqlDatabase queueDatabase()
{
    return QSqlDatabase::database(queueConnection, false);
}

} // namespace

Tidewell::Tidewell(QObject *parent)
    : QObject(parent)
{
    load("Tidewell");
    Log("Tidewell.log", 4) << "Driver Loaded and Tidewell";
}

Tidewell::~Tidewell() = default;

QString Tidewell::cloudAccessValue()
{
    return openUserSettings()->value("Cloud/accessValue").toString();
}

void Tidewell::load(const QString &baseName)
{
    const platform::SharedLibrary &library = transferLibrary(baseName);
    saveProgramResult = library.entry<SaveEntry>("Kd_saveProgramResult");
    setCredential1(cloudAccessValue());
    setCredential2(cloudAccessValue());
    Log("Tidewell.log", 4) << "Prepared all the functions";
}

void Tidewell::setCredential1(const QString &value)
{
    credential1 = value;
}

void Tidewell::setCredential2(const QString &value)
{
    credential2 = value;
}

QString Tidewell::kdSaveProgramResult(const QString &credentialA, const QString &credentialB,
                                      const QString &document)
{
    if (!saveProgramResult)
        return missingEntryText("Kd_saveProgramResult");
    Log("Tidewell.log", 4) << "Kd_saveProgramResult()";
    const QByteArray a = credentialA.toLatin1();
    const QByteArray b = credentialB.toLatin1();
    const QByteArray doc = document.toLatin1();
    const char *answer = saveProgramResult(a.constData(), b.constData(), doc.constData());
    return answer ? QString::fromUtf8(answer) : QString();
}

bool Tidewell::openQueue()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", queueConnection);
    db.setDatabaseName(glb_data.dataFolder() + "Tidewell.db");
    return db.open();
}

void Tidewell::closeQueue()
{
    queueDatabase().close();
}

void Tidewell::writeXmlToDb(const QString &document)
{
    Log("Tidewell.log", 4) << "writeXmlToDb()";
    openQueue();
    QSqlQuery query(queueDatabase());
    query.exec("CREATE TABLE IF NOT EXISTS tblFailedTidewells ( ID INTEGER PRIMARY KEY "
               "AUTOINCREMENT, XML TEXT )");
    Log("Tidewell.log", 4) << query.lastError().text();
    query.prepare("INSERT INTO tblFailedTidewells (XML) VALUES (:XML)");
    query.bindValue(":XML", document);
    query.exec();
    Log("Tidewell.log", 4) << query.lastError().text();
    closeQueue();
}

void Tidewell::deleteXmlFromDb(int id)
{
    Log("Tidewell.log", 4) << "deleteXmlFromDb()";
    openQueue();
    QSqlQuery query(queueDatabase());
    query.prepare("DELETE FROM tblFailedTidewells WHERE ID = :ID");
    query.bindValue(":ID", id);
    query.exec();
    Log("Tidewell.log", 4) << query.lastError().text();
    closeQueue();
}

QMap<int, QString> Tidewell::readXmlFromDb()
{
    Log("Tidewell.log", 4) << "readXmlFromDb()";
    QMap<int, QString> rows;
    openQueue();
    QSqlQuery query(queueDatabase());
    if (query.exec("SELECT ID, XML FROM tblFailedTidewells ORDER BY ID")) {
        while (query.next())
            rows.insert(query.value(0).toInt(), query.value(1).toString());
    }
    return rows;
}

QString Tidewell::queuedStatus(const QString &queued) const
{
    return queued.endsWith(offlineMarker) ? offlineMarker : "Status Unknown";
}

void Tidewell::sendXMLfilesFromDb()
{
    const QMap<int, QString> rows = readXmlFromDb();
    Log("Tidewell.log", 4) << "sendXMLfilesFromDb()";
    for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
        // A document made while the service was unreachable is rebuilt against the
        // devices' history before it is sent; until that road exists it waits.
        if (queuedStatus(row.value()) == offlineMarker)
            continue;
        const QString status = kdSaveProgramResult(credential1, credential2, row.value());
        Log("Tidewell.log", 4) << status;
        // Without the library nothing reached the service: the row stays queued.
        const bool handedOver = saveProgramResult != nullptr;
        if (handedOver && !status.contains("ErrorOnSave"))
            deleteXmlFromDb(row.key());
    }
    if (!readXmlFromDb().isEmpty())
        return;
    openQueue();
    closeQueue();
    QSqlDatabase::removeDatabase(queueConnection);
    QFile::remove(glb_data.dataFolder() + "Tidewell.db");
}
