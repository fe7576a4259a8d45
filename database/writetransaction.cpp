#include "database/writetransaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "database/clienttables.h"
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
    CantOpen = 14,
    NotADatabase = 26
};

int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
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
    QSqlQuery query(database);
    if (query.exec("PRAGMA busy_timeout") && query.next())
        busyTimeoutMs = query.value(0).toInt();
    query.exec("PRAGMA busy_timeout = 0");
    active = runWaiting("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction()
{
    QSqlQuery query(database);
    if (active)
        query.exec("ROLLBACK");
    query.exec(QString("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
}

bool WriteTransaction::commit()
{
    if (!active || !runWaiting("COMMIT"))
        return false;
    active = false;
    return true;
}

bool WriteTransaction::runWaiting(const QString &statement)
{
    const uint64_t deadline = platform::nowMs() + uint64_t(waitMs);
    QSqlQuery query(database);
    while (!query.exec(statement)) {
        error = query.lastError();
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
        return sessionDatabaseText(
            "Another program is using the database. Close that program and try again.");
    case ReadOnly:
    case CantOpen:
        return sessionDatabaseText(
            "The database file cannot be written. Check that the file \"KrtDb.db\" in the "
            "data folder and its folder may be written, and try again.");
    case Corrupt:
    case NotADatabase:
        return sessionDatabaseText("The database file is damaged. Restore it from a backup.");
    default:
        return sessionDatabaseText("The database reported: %1").arg(error.databaseText());
    }
}
