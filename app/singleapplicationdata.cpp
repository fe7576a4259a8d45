/*
 * Opens the first copy's local server and passes each knock on to the application object.
 */
#include "app/singleapplicationdata.h"

#include <QLocalServer>

#include "app/singleapplication.h"

SingleApplicationData::SingleApplicationData(SingleApplication *owner)
    : app(owner)
{
}

void SingleApplicationData::startServer(const QString &key)
{
    server = new QLocalServer();
    // Only this user's processes may knock.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy would make listen fail.
    QLocalServer::removeServer(key);
    server->listen(key);
    QObject::connect(
        server, &QLocalServer::newConnection, app, &SingleApplication::slotConnectionEstablished);
}
