#ifndef DATABASE_BACKGROUNDPAGECHECK_H
#define DATABASE_BACKGROUNDPAGECHECK_H

#include <thread>

#include <QObject>
#include <QSqlError>
#include <QString>

#include "database/pagecheck.h"

// A finding crosses from the check's thread as a copy.
Q_DECLARE_METATYPE(QSqlError)

// The check of every page of a database file (PageCheck) in a thread of its
// own, so that the user works while it reads. Its finding comes back as a
// signal from that thread: connected queued, it reaches the receiver's
// thread. The check's end goes with the object: a check still running then is
// ended early and sends nothing.
class BackgroundPageCheck : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundPageCheck(const QString &path, QObject *parent = nullptr);
    ~BackgroundPageCheck() override;

    // Starts the one check of the object.
    void start();

    // For tests: the checks run in the thread that starts them, which they
    // hold until they end; the finding is sent all the same.
    static void runInCallingThread(bool inCallingThread);

signals:
    // What the check found (PageCheck::run); invalid when the file passed.
    void checked(const QSqlError &finding);

private:
    void runCheck();

    PageCheck check;
    std::thread worker;
    static bool inCallingThread;
};

#endif
