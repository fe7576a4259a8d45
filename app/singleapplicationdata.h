#ifndef APP_SINGLEAPPLICATIONDATA_H
#define APP_SINGLEAPPLICATIONDATA_H

#include <QString>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleApplication;

// The state of the single-instance guard: the marker segment, and the server of
// the first copy or the socket of a later copy.
class SingleApplicationData
{
public:
    explicit SingleApplicationData(SingleApplication *owner);

    void startServer(const QString &key);

    QSharedMemory *sharedMemory = nullptr;
    SingleApplication *app = nullptr;
    QLocalServer *server = nullptr;
    QLocalSocket *socket = nullptr;
};

#endif
