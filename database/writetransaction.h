#ifndef DATABASE_WRITETRANSACTION_H
#define DATABASE_WRITETRANSACTION_H

#include <QSqlError>
#include <QString>

class QSqlDatabase;

// A write transaction that takes the database file's write lock before its
// first statement. While another program holds the file, its start and its
// commit each wait, through the platform clock, at most lockWaitMs; no other
// statement inside it waits, so work on a locked file ends after one bounded
// wait. Whatever is not committed is rolled back when it goes.
class WriteTransaction
{
public:
    static constexpr int lockWaitMs = 5000;

    // Waits at most waitMs for another program's lock, at the start and at the
    // commit.
    explicit WriteTransaction(QSqlDatabase &database, int waitMs = lockWaitMs);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool isActive() const { return active; }
    [[nodiscard]] bool commit();
    // Why the start or the commit failed.
    [[nodiscard]] QSqlError lastError() const { return error; }

    // What a failed statement on the main database means to the user and what
    // to do about it, as one sentence or two.
    [[nodiscard]] static QString reasonFor(const QSqlError &error);
    // The reason, and after it what the database itself reported, unless the
    // reason says that already.
    [[nodiscard]] static QString reasonAndReport(const QSqlError &error);
    // Whether the statement failed because another connection holds the file.
    static bool isLockError(const QSqlError &error);

private:
    // Runs the statement once, noting its error.
    [[nodiscard]] bool run(const QString &statement);
    // Runs the statement, again while the file is locked and time is left.
    [[nodiscard]] bool runWaiting(const QString &statement);

    QSqlDatabase &database;
    const int waitMs;
    QSqlError error;
    int busyTimeoutMs = 0;
    bool active = false;
};

#endif
