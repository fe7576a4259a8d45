#include "database/databasebackup.h"

#include <cerrno>
#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/backupattachment.h"
#include "database/clienttables.h"
#include "database/databasecheck.h"
#include "database/databasefunctions.h"
#include "database/databaseversion.h"
#include "database/failurereason.h"
#include "database/sideconnection.h"
#include "database/tableinserter.h"
#include "database/writetransaction.h"

namespace
{

// The message names the file and the system's reason, so that the user can
// choose another place or mend this one.
void showBackupFailure(
    const char *key, const char *text, const QString &file, const QString &reason)
{
    QString detail = QDir::toNativeSeparators(file);
    if (!reason.isEmpty())
        detail += "\n" + FailureReason::asSentence(reason);
    glb_data.screens().information(
        key, QObject::tr("Backup"), QObject::tr(text) + "\n\n" + detail, false);
}

bool samePath(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    const QString left = a.exists() ? a.canonicalFilePath() : a.absoluteFilePath();
    const QString right = b.exists() ? b.canonicalFilePath() : b.absoluteFilePath();
    return left == right;
}

QString systemReason()
{
    return FailureReason::ofSystemError(errno);
}

// Copies the source into a new file of the destination's folder, readable by
// the user only, and gives it the destination's name. The system's reason when
// it cannot; empty when it did.
QString copyBeside(const QString &source, const QString &destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return FailureReason::ofSystemText(input.errorString());
    QTemporaryFile output(QFileInfo(destination).absoluteDir().filePath(".backup-XXXXXX"));
    if (!output.open())
        return FailureReason::ofSystemText(output.errorString());
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 16);
        if (block.isEmpty())
            return FailureReason::ofSystemText(input.errorString());
        // A failed write leaves its reason in errno alone.
        if (output.write(block) != block.size())
            return systemReason();
    }
    if (!output.flush())
        return systemReason();
    // rename() replaces an existing destination in one step.
    if (std::rename(QFile::encodeName(output.fileName()).constData(),
            QFile::encodeName(destination).constData())
        != 0)
        return systemReason();
    output.setAutoRemove(false);
    return QString();
}

// A name beside the file that no file has, in the user's language: "KrtDb.db"
// gives "KrtDb damaged 2026-03-01 0930.db", with a number added after a second
// damage that minute.
QString freeNameBeside(const QString &file)
{
    const QFileInfo info(file);
    const QString stem = info.dir().filePath(info.completeBaseName() + " "
        + QObject::tr("damaged", "the name of a damaged database file kept aside") + " "
        + QDateTime::currentDateTime().toString("yyyy-MM-dd HHmm"));
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QString("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
    return name;
}

// The file renamed, never over another; the system's reason when it cannot be.
QString moveFile(const QString &from, const QString &to)
{
    QFile file(from);
    return file.rename(to) ? QString() : FailureReason::ofSystemText(file.errorString());
}

QString unreadableBackup(const QString &file)
{
    return QObject::tr("The chosen file %1 cannot be read as a database of this program.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

bool DatabaseBackup::backupDatabaseFile(const QString &source, const QString &destination)
{
    if (!QFileInfo::exists(source)) {
        showBackupFailure("No Backup", QT_TRANSLATE_NOOP("QObject", "Backup file does not exist"),
            source, QString());
        return false;
    }
    const QString problem = samePath(source, destination) || isDatabaseInUse(destination)
        ? QObject::tr("The file is the database in use.")
        : copyBeside(source, destination);
    if (!problem.isEmpty()) {
        showBackupFailure("Cannot copy Backup file",
            QT_TRANSLATE_NOOP("QObject", "Backup file cannot be copied"), destination, problem);
        return false;
    }
    return true;
}

bool DatabaseBackup::isDatabaseInUse(const QString &path)
{
    const QSqlDatabase database = mainConnection();
    return database.isValid() && samePath(path, database.databaseName());
}

RestoreOutcome DatabaseBackup::importDatabase(
    const QString &backupPath, const QSqlDatabase &database)
{
    if (!database.isValid())
        return { QObject::tr("The database of this program is not open."), QString() };
    QSqlDatabase restored = database;
    SideConnection backup("importClientData", backupPath, false);
    const RestoreOutcome outcome = restoreWith(restored, backup, backupPath);
    refreshClientList();
    return outcome;
}

RestoreOutcome DatabaseBackup::restoreWith(
    QSqlDatabase &database, SideConnection &backup, const QString &backupPath)
{
    if (isDatabaseInUse(backupPath) || !backup.holdsSessionTables())
        return { unreadableBackup(backupPath), QString() };
    const QSqlError startDamage = DatabaseCheck::startFinding(database);
    if (startDamage.isValid())
        return replaceDamaged(database, backup, backupPath, startDamage);
    // The restore writes in a transaction of its own and reports its own
    // failure; a file the script cannot set up refuses it there.
    static_cast<void>(DatabaseFunctions(database).ensureTables());
    const QString problem = restoreFrom(database, backup, backupPath);
    if (problem.isEmpty())
        return {};
    // A damage deeper in the file than the start reads is found by the check
    // of every page, which only a failed restore waits for.
    const QSqlError damage = DatabaseCheck::damageOf(database);
    if (damage.isValid())
        return replaceDamaged(database, backup, backupPath, damage);
    return { problem, QString() };
}

// The backup must pass the check that the database failed. The damaged file
// goes back in its place when the copy cannot be made, and the connection is
// opened again on whichever file then holds the place.
RestoreOutcome DatabaseBackup::replaceDamaged(QSqlDatabase &database, SideConnection &backup,
    const QString &backupPath, const QSqlError &damage)
{
    const QSqlError backupDamage = DatabaseCheck::damageOf(backup.database());
    if (backupDamage.isValid())
        return { QObject::tr("The chosen file %1 cannot be restored: %2")
                     .arg(QDir::toNativeSeparators(backupPath),
                         FailureReason::ofDatabase(backupDamage)),
            QString() };
    const QString path = database.databaseName();
    const QString file = QDir::toNativeSeparators(path);
    database.close();
    const QString aside = freeNameBeside(path);
    const QString notKept = moveFile(path, aside);
    if (!notKept.isEmpty()) {
        database.open();
        return { QObject::tr("The database %1 is damaged and cannot be kept aside: %2")
                     .arg(file, notKept),
            QString() };
    }
    const QString notCopied = copyBeside(backupPath, path);
    if (!notCopied.isEmpty()) {
        // Renamed there a moment ago, the file goes back the same way.
        static_cast<void>(moveFile(aside, path));
        database.open();
        return { QObject::tr(
                     "The database %1 is damaged, and the backup cannot be copied in its place: %2")
                     .arg(file, notCopied),
            QString() };
    }
    RestoreOutcome outcome { QString(),
        QObject::tr("The database %1 could not be read: %2. It is kept as %3, and a copy of the "
                    "backup took its place.")
            .arg(file, FailureReason::ofDatabase(damage), QDir::toNativeSeparators(aside)) };
    // The file is new to the connection, which may have set up the damaged one;
    // a backup of an older version gains the later tables and columns.
    if (database.open())
        static_cast<void>(DatabaseFunctions(database).createTables());
    else
        outcome.problem = QObject::tr("The restored database %1 cannot be opened: %2")
                              .arg(file, FailureReason::ofDatabase(database.lastError()));
    return outcome;
}

// The backup's rows go into the database's client tables in one transaction.
QString DatabaseBackup::restoreFrom(
    QSqlDatabase &database, SideConnection &backup, const QString &backupPath)
{
    // Attached before the transaction begins, which it outlives: SQLite attaches
    // and detaches a file only outside one.
    const BackupAttachment attachment(database, backupPath);
    if (!attachment.isAttached())
        return unreadableBackup(backupPath);
    WriteTransaction transaction(database);
    if (!transaction.isActive())
        return cannotWrite(database, transaction.lastError());
    const QSqlError emptied = deleteAllRecords(database);
    if (emptied.isValid())
        return cannotWrite(database, emptied);
    const QString problem = copyClientTables(database, backup.database(), backupPath);
    if (!problem.isEmpty())
        return problem;
    if (DatabaseVersion::holdsOlderAudiograms(
            DatabaseVersion::versionOf(backup.database()), DatabaseVersion::versionOf(database))) {
        QSqlQuery query(database);
        if (!query.exec("INSERT OR REPLACE INTO tblVersion (ID,DatabaseVersion, Info) "
                        "VALUES(1,'2.0','KRT 2.0 Database');"))
            return cannotWrite(database, query.lastError());
    }
    return transaction.commit() ? QString() : cannotWrite(database, transaction.lastError());
}

// Each table's rows go over in one statement, read from the backup attached to
// the database.
QString DatabaseBackup::copyClientTables(
    QSqlDatabase &database, QSqlDatabase &backup, const QString &backupPath)
{
    // The client tables that the backup holds, and whether each is defined there
    // as here.
    QHash<QString, bool> sameDefinition;
    QSqlQuery tables(database);
    if (!tables.exec(QString(
            "SELECT m.name, m.sql = b.sql FROM main.sqlite_master AS m JOIN %1.sqlite_master AS b "
            "ON b.name = m.name COLLATE NOCASE WHERE m.type = 'table' AND b.type = 'table'")
                         .arg(BackupAttachment::schema)))
        return cannotWrite(database, tables.lastError());
    while (tables.next())
        sameDefinition.insert(tables.value(0).toString().toLower(), tables.value(1).toBool());
    QSqlQuery copy(database);
    for (const ClientTable &client : clientTables()) {
        const auto found = sameDefinition.constFind(client.table.toLower());
        if (found == sameDefinition.cend())
            continue;
        const QString statement = copyStatement(database, backup, client.table, *found);
        if (statement.isEmpty() || copy.exec(statement))
            continue;
        // A damaged page ends the backup's rows early, with an error.
        if (!readsToTheEnd(backup, client.table))
            return QObject::tr(
                "The chosen file %1 is damaged: its table %2 cannot be read to the end.")
                .arg(QDir::toNativeSeparators(backupPath), client.table);
        return cannotWrite(database, copy.lastError());
    }
    return QString();
}

// A table of the same definition is copied as it stands, which SQLite does
// record by record and index by index; one of another form by the columns both
// have, matched by name. Empty when the two share no column.
QString DatabaseBackup::copyStatement(const QSqlDatabase &database, const QSqlDatabase &backup,
    const QString &table, bool sameDefinition)
{
    const QString target = "main." + quotedTable(database, table);
    const QString source = QString(BackupAttachment::schema) + "." + quotedTable(database, table);
    if (sameDefinition)
        return QString("INSERT INTO %1 SELECT * FROM %2").arg(target, source);
    const QStringList columns
        = TableInserter::sharedColumns(database.record(table), backup.record(table), true);
    if (columns.isEmpty())
        return QString();
    QStringList names;
    for (const QString &column : columns)
        names << database.driver()->escapeIdentifier(column, QSqlDriver::FieldName);
    return QString("INSERT INTO %1 (%3) SELECT %3 FROM %2").arg(target, source, names.join(", "));
}

bool DatabaseBackup::readsToTheEnd(QSqlDatabase &backup, const QString &table)
{
    QSqlQuery rows(backup);
    rows.setForwardOnly(true);
    if (!rows.exec("SELECT * FROM " + quotedTable(backup, table)))
        return false;
    while (rows.next()) { }
    return !rows.lastError().isValid();
}

QString DatabaseBackup::cannotWrite(const QSqlDatabase &database, const QSqlError &error)
{
    return QObject::tr("The backup cannot be written into the database %1.")
               .arg(QDir::toNativeSeparators(database.databaseName()))
        + " " + WriteTransaction::reasonFor(error);
}

QSqlError DatabaseBackup::deleteAllRecords(const QSqlDatabase &database)
{
    if (!database.isValid())
        return QSqlError("", QObject::tr("The database of this program is not open."),
            QSqlError::ConnectionError);
    QSqlQuery query(database);
    QSqlError failure;
    for (const ClientTable &client : clientTables())
        if (!query.exec(QString("DELETE FROM %1;").arg(quotedTable(database, client.table)))
            && !failure.isValid())
            failure = query.lastError();
    query.clear();
    query.finish();
    return failure;
}
