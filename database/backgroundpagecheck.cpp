#include "database/backgroundpagecheck.h"

#include <QSqlError>

#include "database/failurereason.h"

bool BackgroundPageCheck::inCallingThread = false;

BackgroundPageCheck::BackgroundPageCheck(const QSqlDatabase &database, QObject *parent)
    : QObject(parent)
    , check(PageCheck::fileOf(database))
{
}

BackgroundPageCheck::~BackgroundPageCheck()
{
    check.interrupt();
    if (worker.joinable())
        worker.join();
}

void BackgroundPageCheck::start()
{
    if (!check.hasFile())
        return;
    if (inCallingThread)
        runCheck();
    else if (!worker.joinable())
        worker = std::thread(&BackgroundPageCheck::runCheck, this);
}

void BackgroundPageCheck::runInCallingThread(bool callingThread)
{
    inCallingThread = callingThread;
}

void BackgroundPageCheck::runCheck()
{
    const QSqlError finding = check.run();
    // A check ended early has found nothing worth telling. The translation
    // of the reason may be asked from any thread.
    if (!check.isInterrupted())
        emit checked(finding.isValid() ? FailureReason::ofDatabase(finding) : QString());
}
