/*
 * Makes a database connection report its writes to a parent process and wait for an answer at each
 * one.
 */
#include "tests/database/stephooks.h"

#include <cstdio>
#include <cstdlib>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace
{

void rowWritten(void *, int, const char *, const char *table, sqlite3_int64)
{
    reportStep("row", table);
    waitForTheParent();
}

int aboutToCommit(void *)
{
    reportStep("commit", "");
    waitForTheParent();
    // Zero lets the commit go ahead; any other value makes SQLite roll back.
    return 0;
}

} // namespace

void reportEveryStep(const QSqlDatabase &database)
{
    // The QVariant's data is itself the address of the sqlite3 pointer, so the database must be
    // open and use the SQLite driver.
    sqlite3 *handle = *static_cast<sqlite3 *const *>(database.driver()->handle().constData());
    sqlite3_update_hook(handle, rowWritten, nullptr);
    sqlite3_commit_hook(handle, aboutToCommit, nullptr);
}

void reportStep(const char *step, const char *what)
{
    std::printf("%s %s\n", step, what);
    // Output to a pipe is buffered, so unflushed lines would leave both sides waiting.
    std::fflush(stdout);
}

void waitForTheParent()
{
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}
