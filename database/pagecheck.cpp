#include "database/pagecheck.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QUrl>

#include "platform/clock.h"

namespace
{

// How long a check under the locks waits for a writer to finish, in steps of
// the platform clock.
const int lockTries = 100;
const int lockStepMs = 20;

QSqlError findingOf(int code, const QString &text)
{
    return QSqlError(QString(), text, QSqlError::StatementError, QString::number(code));
}

// One finding is enough to tell the file is damaged; SQLite heads it with the
// name of the schema it checked.
QSqlError rowFinding(sqlite3_stmt *check)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)))
              .remove("*** in database main ***")
              .simplified();
    return text == "ok" ? QSqlError() : findingOf(SQLITE_CORRUPT, text);
}

} // namespace

PageCheck::PageCheck(const QString &path)
    : path(path)
{
}

bool PageCheck::isFinding(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR;
}

QString PageCheck::fileOf(const QSqlDatabase &database)
{
    const QString name = database.databaseName();
    return database.isOpen() && name != ":memory:" ? name : QString();
}

QSqlError PageCheck::run()
{
    if (!hasFile())
        return QSqlError();
    const QSqlError unlocked = checkOnce(false);
    return unlocked.isValid() ? checkOnce(true) : unlocked;
}

void PageCheck::interrupt()
{
    const std::lock_guard<std::mutex> lock(mutex);
    interrupted = true;
    if (running)
        sqlite3_interrupt(running);
}

bool PageCheck::share(sqlite3 *connection)
{
    const std::lock_guard<std::mutex> lock(mutex);
    running = connection;
    return !interrupted;
}

bool PageCheck::isInterrupted()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return interrupted;
}

// A writer of this program or another holds the file a moment; an interrupt
// ends the wait.
int PageCheck::waitForLock(void *check, int tries)
{
    if (tries >= lockTries || static_cast<PageCheck *>(check)->isInterrupted())
        return 0;
    platform::sleepMs(lockStepMs);
    return 1;
}

QSqlError PageCheck::checkOnce(bool withLocks)
{
    // The name as a URI, so that any character of the path stays its own.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded()
        + (withLocks ? QByteArray() : QByteArray("?nolock=1"));
    sqlite3 *connection = nullptr;
    if (sqlite3_open_v2(
            uri.constData(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        != SQLITE_OK) {
        sqlite3_close(connection);
        return QSqlError();
    }
    sqlite3_busy_handler(connection, &PageCheck::waitForLock, this);
    sqlite3_stmt *check = nullptr;
    QSqlError finding;
    if (share(connection)
        && sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK
        && sqlite3_step(check) == SQLITE_ROW)
        finding = rowFinding(check);
    else if (isFinding(sqlite3_errcode(connection) & 0xff))
        finding = findingOf(
            sqlite3_errcode(connection) & 0xff, QString::fromUtf8(sqlite3_errmsg(connection)));
    sqlite3_finalize(check);
    static_cast<void>(share(nullptr));
    sqlite3_close(connection);
    return finding;
}
