#ifndef DATABASE_DATABASECHECK_H
#define DATABASE_DATABASECHECK_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "database/mainconnection.h"

// Whether a database file can be read and written. What the start reads
// anyway is checked at start; the check of every page, whose time grows with
// the file, is PageCheck's, run beside the work. A finding is a database
// error: SQLITE_CORRUPT, SQLITE_NOTADB or SQLITE_IOERR with SQLite's words.
class DatabaseCheck
{
public:
    // What keeps the file from being read, found from its header, its schema
    // and the first row of each table: invalid when these read, and when
    // another program's lock kept the check from reading.
    static QSqlError startFinding(const QSqlDatabase &database = mainConnection());
    // The start's finding as the user reads it (FailureReason); empty without one.
    static QString startReason(const QSqlDatabase &database = mainConnection());
    // What keeps the connection from writing its file, as the user reads it:
    // SQLite opened it for reading only, as it opens a file that its mode or
    // its disk keeps from being written; empty when it may write.
    static QString writeReason(const QSqlDatabase &database = mainConnection());
    // The check of every page of the database's file (PageCheck::run).
    static QSqlError damageOf(const QSqlDatabase &database = mainConnection());
    // Whether a failed statement met a damaged file.
    static bool isDamage(const QSqlError &error);
    // A statement failed: when it met a damage of the main database, the
    // screens tell the user, as at start.
    static void tellDamage(const QSqlDatabase &database, const QSqlError &error);
};

#endif
