#ifndef DATABASE_DATABASEBACKUP_H
#define DATABASE_DATABASEBACKUP_H

#include <QString>

class QSqlDatabase;

// Copies of the whole database file, and the restore that replaces every
// client's rows by those of such a copy. Neither ever removes or overwrites the
// database in use, and a restore changes nothing until the chosen file has been
// read as a session database.
class DatabaseBackup {
public:
    // True when the destination now holds a copy of the source. The copy goes to
    // a new file beside the destination, readable by the user only, and takes the
    // destination's name once it is complete.
    static bool backupDatabaseFile(const QString &source, const QString &destination);

    // Replaces every client table's rows by the backup's, keeping their row
    // numbers, in one transaction; marks the database "2.0" when the backup's
    // audiograms are of an older form. False, with nothing changed, when the file
    // is no session database or a step fails.
    static bool importDatabase(const QString &backupPath);

    // Empties every client table of the main database.
    static void deleteAllRecords();

private:
    static bool copyClientTables(QSqlDatabase &backup);
    static bool isDatabaseInUse(const QString &path);
};

#endif
