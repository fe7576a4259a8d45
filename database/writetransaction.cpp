#include "database/writetransaction.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "database/clienttables.h"
#include "database/sqlitehandle.h"
#include "database/tablecache.h"
#include "platform/clock.h"

namespace
{

// How often a locked file is tried again.
const int retryMs = 100;

// SQLite's result codes, as the driver reports them.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

// Sets how long the connection's statements wait for another program's lock.
// The pragma that does the same is prepared anew at each run of it.
void setBusyTimeout(const QSqlDatabase &database, int ms)
{
    if (sqlite3 *connection = sqliteHandle(database))
        sqlite3_busy_timeout(connection, ms);
}

QString reportOf(const QSqlError &error)
{
    return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "The database reported: %1"))
        .arg(error.databaseText());
}

} // namespace

bool WriteTransaction::isLockError(const QSqlError &error)
{
    return sqliteCode(error) == Busy || sqliteCode(error) == Locked;
}

WriteTransaction::WriteTransaction(QSqlDatabase &database, int waitMs)
    : database(database)
    , waitMs(waitMs)
{
    // The statements of the transaction do not wait for another program's
    // lock; the start and the commit wait here instead.
    QSqlQuery *timeout = TableCache::statement(database, "PRAGMA busy_timeout", error);
    if (timeout && timeout->exec() && timeout->next())
        busyTimeoutMs = timeout->value(0).toInt();
    if (timeout)
        timeout->finish();
    setBusyTimeout(database, 0);
    active = runWaiting("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction()
{
    // SQLite rolls back what a failed ROLLBACK leaves when the connection closes.
    if (active)
        static_cast<void>(run("ROLLBACK"));
    setBusyTimeout(database, busyTimeoutMs);
}

bool WriteTransaction::commit()
{
    if (!active || !runWaiting("COMMIT"))
        return false;
    active = false;
    return true;
}

// Each statement is prepared once per connection: a save runs them all.
bool WriteTransaction::run(const QString &statement)
{
    QSqlQuery *query = TableCache::statement(database, statement, error);
    if (!query)
        return false;
    if (query->exec())
        return true;
    error = query->lastError();
    return false;
}

bool WriteTransaction::runWaiting(const QString &statement)
{
    const uint64_t deadline = platform::nowMs() + uint64_t(waitMs);
    while (!run(statement)) {
        if (!isLockError(error) || platform::nowMs() >= deadline)
            return false;
        platform::sleepMs(retryMs);
    }
    return true;
}

QString WriteTransaction::reasonFor(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case Busy:
    case Locked:
        return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions",
            "Another program is using the database. Close that program and try again."));
    case ReadOnly:
    case CantOpen:
        return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions",
            "The database file cannot be written. Check that the file \"KrtDb.db\" in the "
            "data folder and its folder may be written, and try again."));
    case Corrupt:
    case NotADatabase:
        return sessionDatabaseText(QT_TRANSLATE_NOOP(
            "DatabaseFunctions", "The database file is damaged. Restore it from a backup."));
    case Full:
        return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions",
            "The disk that holds the database is full. Make room on it and try again."));
    default:
        return reportOf(error);
    }
}

QString WriteTransaction::reasonAndReport(const QSqlError &error)
{
    const QString reason = reasonFor(error);
    const QString report = reportOf(error);
    return reason == report || error.databaseText().isEmpty() ? reason : reason + "\n" + report;
}
