#ifndef DATABASE_DATABASEBACKUP_H
#define DATABASE_DATABASEBACKUP_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "database/mainconnection.h"

class SideConnection;

// What a restore did, for the user.
struct RestoreOutcome {
    // What kept the restore from completing; empty when it completed.
    QString problem;
    // That the database in use could not be read and where it is kept now
    // that a copy of the backup took its place; empty when the database in use
    // took the backup's rows or kept its place.
    QString note;
};

// Copies of the whole database file, and the restore that replaces every
// client's rows by those of such a copy. Neither ever removes or overwrites the
// database in use, and a restore either completes or changes nothing. A
// database in use that cannot be read whole is kept aside, never removed, and
// a copy of the backup takes its place.
class DatabaseBackup
{
public:
    // True when the destination now holds a copy of the source. The copy goes to
    // a new file beside the destination, readable by the user only, and takes the
    // destination's name once it is complete.
    [[nodiscard]] static bool backupDatabaseFile(const QString &source, const QString &destination);

    // Replaces every client table's rows by the backup's, keeping their row
    // numbers, in one transaction; marks the database "2.0" when the backup's
    // audiograms are of an older form. The problem, naming the file at fault,
    // when the file is no session database or is damaged, or the database
    // cannot be written, and then nothing changed.
    [[nodiscard]] static RestoreOutcome importDatabase(
        const QString &backupPath, const QSqlDatabase &database = mainConnection());

    // Empties every client table of the main database; the error of the first
    // table that could not be emptied, none when all were.
    [[nodiscard]] static QSqlError deleteAllRecords(
        const QSqlDatabase &database = mainConnection());

private:
    // The restore once the database is open: into the database in use when it
    // can be read whole, else in its place. The database in use is checked as
    // at start, and whole only when the restore into it fails.
    [[nodiscard]] static RestoreOutcome restoreWith(
        QSqlDatabase &database, SideConnection &backup, const QString &backupPath);
    // Puts a copy of the backup in the place of the damaged database, which is
    // kept, and reopens the connection on the copy.
    [[nodiscard]] static RestoreOutcome replaceDamaged(QSqlDatabase &database,
        SideConnection &backup, const QString &backupPath, const QSqlError &damage);
    // Each returns what went wrong, for the user; empty when it succeeded.
    [[nodiscard]] static QString restoreFrom(
        QSqlDatabase &database, SideConnection &backup, const QString &backupPath);
    [[nodiscard]] static QString copyClientTables(
        QSqlDatabase &database, QSqlDatabase &backup, const QString &backupPath);
    // The INSERT ... SELECT that copies the attached backup's rows of the table.
    static QString copyStatement(const QSqlDatabase &database, const QSqlDatabase &backup,
        const QString &table, bool sameDefinition);
    // Whether every row of the backup's table can be read.
    [[nodiscard]] static bool readsToTheEnd(QSqlDatabase &backup, const QString &table);
    [[nodiscard]] static QString cannotWrite(const QSqlDatabase &database, const QSqlError &error);
    static bool isDatabaseInUse(const QString &path);
};

#endif
