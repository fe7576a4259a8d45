#ifndef DATABASE_PAGECHECK_H
#define DATABASE_PAGECHECK_H

#include <mutex>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct sqlite3;

// SQLite's quick check of every page and record of a database file, on a
// connection of its own, so that any thread may run it. It reads the file
// first without taking its locks, so that the program's own writes never wait
// for it; a finding is checked once more under the locks, so that a page a
// write changed while it was read is not taken for damage. Another thread may
// end a run early.
class PageCheck
{
public:
    // No file, an empty path, is no check.
    explicit PageCheck(const QString &path);
    PageCheck(const PageCheck &) = delete;
    PageCheck &operator=(const PageCheck &) = delete;

    // What the file's pages hold wrong, as a database error: SQLITE_CORRUPT
    // with SQLite's finding, SQLITE_NOTADB for a header that is no database's,
    // SQLITE_IOERR for a page the disk cannot give. Invalid when the file
    // passes, when another program's lock kept the check from reading, and when
    // the run was ended early.
    [[nodiscard]] QSqlError run();
    // Ends a run in another thread at SQLite's next look; a run that starts
    // after it ends at once.
    void interrupt();
    [[nodiscard]] bool isInterrupted();

    bool hasFile() const { return !path.isEmpty(); }

    // Whether SQLite's primary result code says what the file holds, as a
    // finding does; any other failure is the reader's own.
    static bool isFinding(int code);
    // The file of an open database; empty for one that is not open or is
    // kept in memory.
    static QString fileOf(const QSqlDatabase &database);

private:
    [[nodiscard]] QSqlError checkOnce(bool withLocks);
    // The connection is given to interrupt() while it is open, and taken back
    // before it closes.
    [[nodiscard]] bool share(sqlite3 *connection);
    static int waitForLock(void *check, int tries);

    const QString path;
    std::mutex mutex;
    sqlite3 *running = nullptr;
    bool interrupted = false;
};

#endif
