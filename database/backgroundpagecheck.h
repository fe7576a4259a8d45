#ifndef DATABASE_BACKGROUNDPAGECHECK_H
#define DATABASE_BACKGROUNDPAGECHECK_H

#include <thread>

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "database/mainconnection.h"
#include "database/pagecheck.h"

// The check of every page of a database's file (PageCheck) in a thread of its
// own, so that the user works while it reads. What it found comes back as a
// signal from that thread: connected queued, it reaches the receiver's
// thread. The check's end goes with the object: a check still running then is
// ended early and sends nothing.
class BackgroundPageCheck : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundPageCheck(
        const QSqlDatabase &database = mainConnection(), QObject *parent = nullptr);
    ~BackgroundPageCheck() override;

    // Starts the one check of the object; a database that is not open, or
    // not in a file, is not checked.
    void start();

    // For tests: the checks run in the thread that starts them, which they
    // hold until they end; the finding is sent all the same.
    static void runInCallingThread(bool inCallingThread);

signals:
    // What the check found (PageCheck::run) as the user reads it
    // (FailureReason); empty when the file passed.
    void checked(const QString &reason);

private:
    void runCheck();

    PageCheck check;
    std::thread worker;
    static bool inCallingThread;
};

#endif
