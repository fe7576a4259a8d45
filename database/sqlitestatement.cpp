/*
 * Drives the sqlite3_stmt inside a prepared QSqlQuery directly: the constructor takes out the
 * pointer without owning it, the bind overloads fill its parameters, and run steps it once, then
 * resets it and clears the bindings so the next row starts from NULLs.
 */
#include "database/sqlitestatement.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

SqliteStatement::SqliteStatement(const QSqlQuery &query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    // A statement that the connection's close finalised is null.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
        statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
}

void SqliteStatement::bind(int position, int value)
{
    // SQLite numbers parameters from 1, so position 0 becomes 1.
    if (position >= 0)
        sqlite3_bind_int(statement, position + 1, value);
}

void SqliteStatement::bind(int position, qint64 value)
{
    if (position >= 0)
        sqlite3_bind_int64(statement, position + 1, value);
}

void SqliteStatement::bind(int position, const QString &value)
{
    if (position < 0)
        return;
    if (value.isNull()) {
        sqlite3_bind_null(statement, position + 1);
        return;
    }
    // The length is in bytes, 6 for three characters. SQLITE_TRANSIENT makes SQLite copy the text,
    // so value may go before run().
    sqlite3_bind_text16(statement, position + 1, value.utf16(), value.size() * int(sizeof(QChar)),
        SQLITE_TRANSIENT);
}

bool SqliteStatement::run()
{
    if (!statement) {
        error = QSqlError(QString(), "the statement is not prepared", QSqlError::StatementError);
        return false;
    }
    const int stepped = sqlite3_step(statement);
    const bool done = stepped == SQLITE_DONE || stepped == SQLITE_ROW;
    // Copied before the reset, since later calls on the connection may replace SQLite's message.
    const QString message
        = done ? QString() : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (done)
        return true;
    // The user is told the reason from the code and SQLite's own message; this
    // text reaches the log only.
    error = QSqlError(
        "Unable to fetch row", message, QSqlError::ConnectionError, QString::number(stepped));
    return false;
}
