#include "database/backgroundpagecheck.h"

bool BackgroundPageCheck::inCallingThread = false;

BackgroundPageCheck::BackgroundPageCheck(const QString &path, QObject *parent)
    : QObject(parent)
    , check(path)
{
    qRegisterMetaType<QSqlError>();
}

BackgroundPageCheck::~BackgroundPageCheck()
{
    check.interrupt();
    if (worker.joinable())
        worker.join();
}

void BackgroundPageCheck::start()
{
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
    // A check ended early has found nothing worth telling.
    if (!check.isInterrupted())
        emit checked(finding);
}
