/*
 * Reads a database just far enough to meet a damage, and words what it finds for the user. The
 * start's check passes on only errors that isDamage accepts, so a lock yields no finding; the
 * check of every page is left to PageCheck. Findings become user text through FailureReason.
 */
#include "database/databasecheck.h"

#include <sqlite3.h>

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clienttables.h"
#include "database/failurereason.h"
#include "database/pagecheck.h"
#include "database/sqlitehandle.h"

namespace
{

// The query's error when it met a damage, else none.
QSqlError damageOf(const QSqlQuery &query)
{
    return DatabaseCheck::isDamage(query.lastError()) ? query.lastError() : QSqlError();
}

} // namespace

QSqlError DatabaseCheck::startFinding(const QSqlDatabase &database)
{
    if (!database.isOpen())
        return QSqlError();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec("PRAGMA schema_version") || !query.next())
        return ::damageOf(query);
    QStringList tables;
    if (!query.exec("SELECT name FROM sqlite_master WHERE type = 'table'"))
        return ::damageOf(query);
    // The names are gathered first because the loop below reuses this query, which would end the
    // listing.
    while (query.next())
        tables << query.value(0).toString();
    if (query.lastError().isValid())
        return ::damageOf(query);
    for (const QString &table : tables) {
        // An empty table also makes next() false, so only a valid error counts.
        if (!query.exec(QString("SELECT * FROM %1 LIMIT 1").arg(quotedTable(database, table)))
            || (!query.next() && query.lastError().isValid()))
            return ::damageOf(query);
    }
    return QSqlError();
}

QString DatabaseCheck::startReason(const QSqlDatabase &database)
{
    const QSqlError finding = startFinding(database);
    return finding.isValid() ? FailureReason::ofDatabase(finding) : QString();
}

QString DatabaseCheck::writeReason(const QSqlDatabase &database)
{
    sqlite3 *connection = sqliteHandle(database);
    // The call gives 1 for read-only, 0 for writable and -1 for an unknown name.
    if (!connection || sqlite3_db_readonly(connection, "main") != 1)
        return QString();
    return FailureReason::ofDatabase(
        QSqlError(QString(), QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)),
            QSqlError::ConnectionError, QString::number(SQLITE_READONLY)));
}

QSqlError DatabaseCheck::damageOf(const QSqlDatabase &database)
{
    return PageCheck(PageCheck::fileOf(database)).run();
}

bool DatabaseCheck::isDamage(const QSqlError &error)
{
    // The low byte of an extended code is its primary code: 266 (SQLITE_IOERR_READ) gives 10,
    // SQLITE_IOERR.
    return PageCheck::isFinding(error.nativeErrorCode().toInt() & 0xff);
}

void DatabaseCheck::tellDamage(const QSqlDatabase &database, const QSqlError &error)
{
    if (isDamage(error) && database.isValid()
        && database.connectionName() == mainConnection().connectionName())
        glb_data.screens().databaseUnreadable(FailureReason::ofDatabase(error));
}
