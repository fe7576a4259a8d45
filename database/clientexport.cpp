#include "database/clientexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include "app/debuglog.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clienttables.h"
#include "database/databaseversion.h"
#include "database/sideconnection.h"
#include "database/tableinserter.h"
#include "database/writetransaction.h"

bool ClientExport::exportClientData(
    int clientNumber, const QString &target, const QSqlDatabase &database)
{
    const QFileInfo targetInfo(target);
    bool exported = false;
    if (database.isOpen() && !targetInfo.exists()) {
        QTemporaryFile copy(targetInfo.absoluteDir().filePath(".export-XXXXXX"));
        if (copy.open()) {
            copy.close();
            QSqlQuery vacuum(database);
            vacuum.prepare("VACUUM INTO ?");
            vacuum.bindValue(0, copy.fileName());
            bool written = vacuum.exec();
            if (written) {
                SideConnection file("exportClientData", copy.fileName(), true);
                written = file.isOpen() && removeOtherClients(file.database(), clientNumber);
            }
            // The copy takes the target's name only while no file has it.
            exported = written && QFile::rename(copy.fileName(), target);
            copy.setAutoRemove(!exported);
        }
    }
    return exported;
}

bool ClientExport::removeOtherClients(QSqlDatabase &copy, int clientNumber)
{
    QSqlQuery query(copy);
    if (!query.exec("PRAGMA secure_delete = ON"))
        return false;
    for (const ClientTable &client : clientTables()) {
        if (client.table == "tblPatientInfo" || copy.record(client.table).isEmpty())
            continue;
        // IS NOT: a row without a client number belongs to no exported client either.
        query.prepare(QString("DELETE FROM %1 WHERE %2 IS NOT :ID")
                          .arg(quotedTable(copy, client.table), client.clientColumn));
        query.bindValue(":ID", clientNumber);
        if (!query.exec())
            return false;
    }
    query.prepare("DELETE FROM tblPatientInfo WHERE ID IS NOT :ID");
    query.bindValue(":ID", clientNumber);
    return query.exec() && query.exec("VACUUM");
}

QString ClientExport::importClientData(const QString &source, const QSqlDatabase &database)
{
    const QString trace = "importClientData " + source;
    qCDebug(krtDebug).noquote() << trace + " Start";
    QString problem = sessionDatabaseText("The database of this program is not open.");
    if (database.isValid()) {
        QSqlDatabase target = database;
        SideConnection file("importClientData", source, false);
        qCDebug(krtDebug).noquote() << trace + " END";
        problem = importFrom(target, file, source);
    }
    refreshClientList();
    return problem;
}

QString ClientExport::importFrom(
    QSqlDatabase &database, SideConnection &file, const QString &source)
{
    QSqlRecord fileClient;
    QString problem = readFirstClient(file, source, fileClient);
    if (!problem.isEmpty())
        return problem;
    bool proceed = false;
    QSqlError error;
    int clientNumber = existingClient(database, fileClient, proceed, error);
    if (error.isValid())
        return cannotStore(error);
    if (!proceed)
        return QString();
    // Taken after the question: no write lock is held while the user answers.
    WriteTransaction transaction(database);
    if (!transaction.isActive())
        return cannotStore(transaction.lastError());
    if (clientNumber == 0)
        clientNumber = addClient(database, fileClient, error);
    if (clientNumber == 0)
        return cannotStore(error);
    qint64 firstAudiogramRow = 0;
    problem = copyClientRows(database, file.database(), source, fileClient.value("Id").toString(),
        clientNumber, firstAudiogramRow);
    if (!problem.isEmpty())
        return problem;
    if (firstAudiogramRow > 0
        && DatabaseVersion::holdsOlderAudiograms(
            DatabaseVersion::clientFileVersionOf(file.database()),
            DatabaseVersion::versionOf(database))
        && !DatabaseVersion::convertClientAudiogramRowsFrom(
            clientNumber, firstAudiogramRow, database))
        return cannotStore(database.lastError());
    return transaction.commit() ? QString() : cannotStore(transaction.lastError());
}

QString ClientExport::readFirstClient(
    SideConnection &file, const QString &source, QSqlRecord &client)
{
    if (!file.isOpen())
        return fileProblem(source, sessionDatabaseText("it cannot be opened."));
    QSqlQuery first(file.database());
    if (first.exec("SELECT * FROM tblPatientInfo LIMIT 1") && first.next()) {
        client = first.record();
        return QString();
    }
    if (!first.lastError().isValid())
        return fileProblem(source, sessionDatabaseText("it holds no client."));
    return fileProblem(source, unreadable(first.lastError()));
}

int ClientExport::existingClient(
    QSqlDatabase &database, const QSqlRecord &fileClient, bool &proceed, QSqlError &error)
{
    QSqlQuery query(database);
    query.prepare("Select Count(Id),ID from tblPatientInfo Where trim(SocialNumber,' -/') = "
                  "trim(:Soc_num,' -/')");
    query.bindValue(":Soc_num", fileClient.value("SocialNumber"));
    if (!query.exec() || !query.next()) {
        error = query.lastError();
        return 0;
    }
    const bool found = query.value(0).toInt() != 0;
    const int existing = found ? query.value(1).toInt() : 0;
    query.clear();
    query.finish();
    proceed = !found
        || glb_data.screens().question("Importing data",
               sessionDatabaseText("The data in database is newer or same"),
               sessionDatabaseText("Are you sure you want to import client ?"), false, true,
               QCoreApplication::translate("MsgBox", "Yes"),
               QCoreApplication::translate("MsgBox", "No"))
            == ScreenServices::Yes;
    return existing;
}

int ClientExport::addClient(QSqlDatabase &database, const QSqlRecord &fileClient, QSqlError &error)
{
    TableInserter inserter(database, "tblPatientInfo",
        TableInserter::sharedColumns(database.record("tblPatientInfo"), fileClient, false));
    if (inserter.insert(fileClient))
        return inserter.lastInsertId().toInt();
    error = inserter.lastError();
    return 0;
}

QString ClientExport::copyClientRows(QSqlDatabase &database, QSqlDatabase &file,
    const QString &source, const QString &fileClient, int clientNumber, qint64 &firstAudiogramRow)
{
    const QStringList fileTables = file.tables();
    for (const ClientTable &client : clientTables()) {
        if (client.table == "tblPatientInfo"
            || !fileTables.contains(client.table, Qt::CaseInsensitive))
            continue;
        TableInserter inserter(database, client.table,
            TableInserter::sharedColumns(
                database.record(client.table), file.record(client.table), false));
        QSqlQuery rows(file);
        rows.setForwardOnly(true);
        // Only the taken client's rows: those of other clients of the file would
        // join this client's sessions and audiograms.
        rows.prepare(QString("SELECT * FROM %1 WHERE %2 = ?")
                         .arg(quotedTable(file, client.table), client.clientColumn));
        rows.bindValue(0, fileClient);
        bool read = rows.exec();
        while (read && rows.next()) {
            QSqlRecord row = rows.record();
            row.setValue(client.clientColumn, clientNumber);
            if (!inserter.insert(row))
                return cannotStore(inserter.lastError());
            if (client.table == "tblAudiograms" && firstAudiogramRow == 0)
                firstAudiogramRow = inserter.lastInsertId().toLongLong();
        }
        // A damaged page ends the rows early, with an error.
        if (!read || rows.lastError().isValid())
            return fileProblem(source, unreadable(rows.lastError()));
    }
    return QString();
}

QString ClientExport::fileProblem(const QString &source, const QString &reason)
{
    return sessionDatabaseText("The file \"%1\" cannot be imported: %2")
        .arg(QDir::toNativeSeparators(source), reason);
}

QString ClientExport::unreadable(const QSqlError &error)
{
    // SQLite's result codes for a damaged file and for one that is no database.
    const int code = error.nativeErrorCode().toInt();
    if (code == 11)
        return sessionDatabaseText("it is damaged.");
    if (code == 26)
        return sessionDatabaseText("it is not a database.");
    return sessionDatabaseText("it is not a client file of this program.");
}

QString ClientExport::cannotStore(const QSqlError &error)
{
    return sessionDatabaseText("The client cannot be stored in the database.") + " "
        + WriteTransaction::reasonFor(error);
}
