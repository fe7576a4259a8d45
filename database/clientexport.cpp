/*
 * Moves one client's data between the program's database and a client file. Export copies the
 * whole database to a temporary file, deletes the other clients from that copy and renames it to
 * the target. Import takes the first client of the file, looks for the same SocialNumber in the
 * database, asks before adding to a client found there, and copies the rows under the database's
 * own client number within one write transaction. The returned text is the problem to show; it is
 * empty on success and also when the user declines the import.
 */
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
#include <QVector>

#include "app/debuglog.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clienttables.h"
#include "database/databaseversion.h"
#include "database/failurereason.h"
#include "database/sideconnection.h"
#include "database/tableinserter.h"
#include "database/writetransaction.h"

namespace
{

// QT_TRANSLATE_NOOP only marks a text for translation. The lookup happens at the point of use,
// through sessionDatabaseText.
const char *const importTitle = QT_TRANSLATE_NOOP("DatabaseFunctions", "Import client data");
const char *const importedRows
    = QT_TRANSLATE_NOOP("DatabaseFunctions", "The import added %1 records to the client's data.");

} // namespace

QString ClientExport::exportClientData(
    int clientNumber, const QString &target, const QSqlDatabase &database)
{
    if (!database.isOpen())
        return sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The database of this program is not open."));
    const QFileInfo targetInfo(target);
    if (targetInfo.exists())
        return sessionDatabaseText(QT_TRANSLATE_NOOP(
            "DatabaseFunctions", "A file of this name exists. Choose a name that is not in use."));
    // Made in the target's own folder, so that the final rename stays within one file system and
    // needs no second copy of the data.
    QTemporaryFile copy(targetInfo.absoluteDir().filePath(".export-XXXXXX"));
    if (!copy.open())
        return FailureReason::asSentence(FailureReason::ofSystemText(copy.errorString()));
    // Closed while still empty: VACUUM INTO accepts an existing file only if nothing is in it.
    copy.close();
    QSqlQuery vacuum(database);
    vacuum.prepare("VACUUM INTO ?");
    vacuum.bindValue(0, copy.fileName());
    if (!vacuum.exec())
        return FailureReason::asSentence(FailureReason::ofDatabase(vacuum.lastError()));
    const QString problem = keepOnlyClient(copy.fileName(), clientNumber);
    if (!problem.isEmpty())
        return FailureReason::asSentence(problem);
    // The copy takes the target's name only while no file has it.
    QFile named(copy.fileName());
    if (!named.rename(target))
        return FailureReason::asSentence(FailureReason::ofSystemText(named.errorString()));
    // Switched off only after the rename. On every earlier return auto-removal is still on and
    // deletes the unfinished copy, which may still hold other clients' rows.
    copy.setAutoRemove(false);
    return QString();
}

// Works on the copy at path over a connection of its own, so the deletes do not touch the
// program's database. Returns an empty text when only the wanted client is left.
QString ClientExport::keepOnlyClient(const QString &path, int clientNumber)
{
    SideConnection file("exportClientData", path, true);
    if (!file.isOpen())
        return FailureReason::ofDatabase(file.database().lastError());
    QSqlDatabase &copy = file.database();
    QSqlQuery query(copy);
    // Makes SQLite overwrite deleted content with zeros, so that the other clients' data does not
    // linger in the file. It has to be set before the deletes.
    if (!query.exec("PRAGMA secure_delete = ON"))
        return FailureReason::ofDatabase(query.lastError());
    for (const ClientTable &client : clientTables()) {
        // tblPatientInfo is cleared after the loop by its own ID column. A table that the copy
        // lacks has an empty record and is skipped, as a DELETE on it would fail the export.
        if (client.table == "tblPatientInfo" || copy.record(client.table).isEmpty())
            continue;
        // IS NOT: a row without a client number belongs to no exported client either.
        query.prepare(QString("DELETE FROM %1 WHERE %2 IS NOT :ID")
                          .arg(quotedTable(copy, client.table), client.clientColumn));
        query.bindValue(":ID", clientNumber);
        if (!query.exec())
            return FailureReason::ofDatabase(query.lastError());
    }
    query.prepare("DELETE FROM tblPatientInfo WHERE ID IS NOT :ID");
    query.bindValue(":ID", clientNumber);
    // The second VACUUM rebuilds the file without the pages that the deletes have freed.
    if (!query.exec() || !query.exec("VACUUM"))
        return FailureReason::ofDatabase(query.lastError());
    return QString();
}

QString ClientExport::importClientData(const QString &source, const QSqlDatabase &database)
{
    const QString trace = "importClientData " + source;
    qCDebug(krtDebug).noquote() << trace + " Start";
    QString problem = sessionDatabaseText(
        QT_TRANSLATE_NOOP("DatabaseFunctions", "The database of this program is not open."));
    if (database.isValid()) {
        // A second handle to the same connection, not another database: importFrom needs one it
        // may change, and the parameter is const.
        QSqlDatabase target = database;
        SideConnection file("importClientData", source, false);
        qCDebug(krtDebug).noquote() << trace + " END";
        problem = importFrom(target, file, source);
    }
    // Runs after a failed or declined import as well.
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
    // existingClient returns 0 both for a new client and for a failed query, so the error has to
    // be looked at before the number is used.
    if (error.isValid())
        return cannotStore(error);
    if (!proceed)
        return QString();
    // Taken after the question: no write lock is held while the user answers.
    WriteTransaction transaction(database);
    if (!transaction.isActive())
        return cannotStore(transaction.lastError());
    // 0 means that the client is not in the database yet. A 0 that remains after addClient is a
    // failed insert, with its reason in error.
    if (clientNumber == 0)
        clientNumber = addClient(database, fileClient, error);
    if (clientNumber == 0)
        return cannotStore(error);
    const bool olderAudiograms = DatabaseVersion::holdsOlderAudiograms(
        DatabaseVersion::clientFileVersionOf(file.database()),
        DatabaseVersion::versionOf(database));
    int added = 0;
    // The two numbers usually differ: if the client is 3 in the file and 17 here, rows are
    // selected by 3 and stored under 17.
    problem = copyClientRows(database, file.database(), source,
        { fileClient.value("Id").toString(), clientNumber, olderAudiograms }, added);
    if (!problem.isEmpty())
        return problem;
    // One commit covers the new client row and all copied rows. The message with the count comes
    // after it, so it reports only rows that were stored.
    if (!transaction.commit())
        return cannotStore(transaction.lastError());
    glb_data.screens().information("Import client data", sessionDatabaseText(importTitle),
        sessionDatabaseText(importedRows).arg(added), false);
    return QString();
}

// Takes a single client, even from a file with several. An empty tblPatientInfo gives no row and
// no error, which tells it apart from a file that cannot be read.
QString ClientExport::readFirstClient(
    SideConnection &file, const QString &source, QSqlRecord &client)
{
    if (!file.isOpen())
        return fileProblem(source,
            sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "it cannot be opened.")));
    QSqlQuery first(file.database());
    if (first.exec("SELECT * FROM tblPatientInfo LIMIT 1") && first.next()) {
        client = first.record();
        return QString();
    }
    if (!first.lastError().isValid())
        return fileProblem(source,
            sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "it holds no client.")));
    return fileProblem(source, unreadable(first.lastError()));
}

int ClientExport::existingClient(
    QSqlDatabase &database, const QSqlRecord &fileClient, bool &proceed, QSqlError &error)
{
    QSqlQuery query(database);
    // trim() strips blanks, hyphens and slashes at the ends only: "-123/" matches "123", but
    // "12-3" does not. Count without GROUP BY gives one row even when nothing matches, so a
    // failing next() is not the sign of a new client; the count is.
    query.prepare("Select Count(Id),ID from tblPatientInfo Where trim(SocialNumber,' -/') = "
                  "trim(:Soc_num,' -/')");
    query.bindValue(":Soc_num", fileClient.value("SocialNumber"));
    if (!query.exec() || !query.next()) {
        error = query.lastError();
        return 0;
    }
    const bool found = query.value(0).toInt() != 0;
    const int existing = found ? query.value(1).toInt() : 0;
    // Ends the SELECT before the question, so that no statement stays open while the user decides.
    query.clear();
    query.finish();
    // A client not found needs no question: the || stops before it is asked.
    proceed = !found
        || glb_data.screens().questionNoByDefault("Importing data",
               sessionDatabaseText(
                   QT_TRANSLATE_NOOP("DatabaseFunctions", "The data in database is newer or same")),
               sessionDatabaseText(QT_TRANSLATE_NOOP(
                   "DatabaseFunctions", "Are you sure you want to import client ?")),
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

// Copies table by table and adds the number of inserted rows to added. The first failing insert or
// read ends the whole copy with its text, and the caller then returns without committing.
QString ClientExport::copyClientRows(QSqlDatabase &database, QSqlDatabase &file,
    const QString &source, const CopiedClient &client, int &added)
{
    const QStringList fileTables = file.tables();
    for (const ClientTable &table : clientTables()) {
        // The client's own row was dealt with before. A table that the file does not have is
        // passed over and is no error.
        if (table.table == "tblPatientInfo"
            || !fileTables.contains(table.table, Qt::CaseInsensitive))
            continue;
        // Only columns that both sides have are taken, so a file with fewer or additional columns
        // can still be imported.
        const QStringList columns = TableInserter::sharedColumns(
            database.record(table.table), file.record(table.table), false);
        // Read once, before the first insert. Rows are compared with what the client had before
        // this table was copied, so two equal rows within the file do not hide each other.
        const QVector<QSqlRecord> held = rowsOf(database, table, client.number);
        TableInserter inserter(database, table.table, columns);
        QSqlQuery rows(file);
        rows.setForwardOnly(true);
        // Only the taken client's rows: those of other clients of the file would
        // join this client's sessions and audiograms.
        rows.prepare(QString("SELECT * FROM %1 WHERE %2 = ?")
                         .arg(quotedTable(file, table.table), table.clientColumn));
        rows.bindValue(0, client.fileNumber);
        bool read = rows.exec();
        while (read && rows.next()) {
            QSqlRecord row = rows.record();
            row.setValue(table.clientColumn, client.number);
            // Converted before the comparison below: an older text set against the current form of
            // the same audiogram would look different, and the audiogram would be added again.
            if (table.table == "tblAudiograms" && client.olderAudiograms)
                for (const char *column : { "ACValues", "BCValues", "UCValues" })
                    if (!row.isNull(column))
                        row.setValue(
                            column, DatabaseVersion::currentFormOf(row.value(column).toString()));
            // A row the client has already, with the same time and values, is
            // not copied a second time.
            if (isHeld(row, held, columns, table.clientColumn))
                continue;
            if (!inserter.insert(row))
                return cannotStore(inserter.lastError());
            ++added;
        }
        // A damaged page ends the rows early, with an error.
        if (!read || rows.lastError().isValid())
            return fileProblem(source, unreadable(rows.lastError()));
    }
    return QString();
}

QVector<QSqlRecord> ClientExport::rowsOf(
    QSqlDatabase &database, const ClientTable &table, int clientNumber)
{
    QVector<QSqlRecord> rows;
    QSqlQuery query(database);
    query.prepare(QString("SELECT * FROM %1 WHERE %2 = ?")
                      .arg(quotedTable(database, table.table), table.clientColumn));
    query.bindValue(0, clientNumber);
    if (query.exec())
        while (query.next())
            rows << query.record();
    return rows;
}

// Rows are the same when all shared columns but the client's number agree, both in being null and
// as text. The null test is needed because null and an empty string both read as "" through
// toString().
bool ClientExport::isHeld(const QSqlRecord &row, const QVector<QSqlRecord> &held,
    const QStringList &columns, const QString &clientColumn)
{
    for (const QSqlRecord &heldRow : held) {
        bool same = true;
        for (const QString &column : columns) {
            if (column.compare(clientColumn, Qt::CaseInsensitive) == 0)
                continue;
            const QVariant mine = row.value(column);
            const QVariant theirs = heldRow.value(column);
            same = mine.isNull() == theirs.isNull() && mine.toString() == theirs.toString();
            if (!same)
                break;
        }
        if (same)
            return true;
    }
    return false;
}

QString ClientExport::fileProblem(const QString &source, const QString &reason)
{
    // Both values go into one arg() call, which replaces them in a single pass. With chained calls
    // a "%2" within the path would be taken for the place of the reason.
    return sessionDatabaseText(
        QT_TRANSLATE_NOOP("DatabaseFunctions", "The file \"%1\" cannot be imported: %2"))
        .arg(QDir::toNativeSeparators(source), reason);
}

QString ClientExport::unreadable(const QSqlError &error)
{
    // SQLite's result codes for a damaged file and for one that is no database.
    const int code = error.nativeErrorCode().toInt();
    if (code == 11)
        return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "it is damaged."));
    if (code == 26)
        return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "it is not a database."));
    // Reached for the remaining codes, such as the general error that SQLite gives when
    // tblPatientInfo does not exist, and for a code that is no number, which toInt() makes 0.
    return sessionDatabaseText(
        QT_TRANSLATE_NOOP("DatabaseFunctions", "it is not a client file of this program."));
}

QString ClientExport::cannotStore(const QSqlError &error)
{
    return sessionDatabaseText(QT_TRANSLATE_NOOP(
               "DatabaseFunctions", "The client cannot be stored in the database."))
        + " " + WriteTransaction::reasonFor(error);
}
