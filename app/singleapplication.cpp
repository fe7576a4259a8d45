#include "app/singleapplication.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSharedMemory>

#include <cstdlib>

#include "app/singleapplicationdata.h"
#include "platform/user.h"

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , d(new SingleApplicationData(this))
{
    const QString key = instanceKey();
    d->sharedMemory = new QSharedMemory(key);
    if (becomeFirstCopy(key))
        return;
    if (reachFirstCopy(key))
        std::exit(0);
    // Nobody answered: on Linux a copy that crashed leaves its segment behind.
    // Reap it when no process holds it any more, and try once more.
    if (reapStaleSegment() && becomeFirstCopy(key))
        return;
    delete d->sharedMemory;
    d->sharedMemory = nullptr;
    std::exit(0);
}

SingleApplication::~SingleApplication()
{
    delete d->sharedMemory;
    d->sharedMemory = nullptr;
    if (d->server)
        d->server->close();
    delete d->server;
    delete d->socket;
    delete d;
}

namespace
{

// Letters, numbers and combining marks of any script, the underscore, the hyphen,
// the dot and the blank.
bool allowedInKey(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == '_' || c == '-' || c == '.' || c == ' ';
}

} // namespace

QString SingleApplication::instanceKey()
{
    QString key;
    for (QChar c : QCoreApplication::organizationName() + QCoreApplication::applicationName()) {
        if (allowedInKey(c))
            key += c;
    }
    // The segment and the server name are machine-wide here, not per session:
    // the user goes into the key, so that users of one machine do not meet.
    return key + "-" + QString::fromStdString(platform::userTag());
}

bool SingleApplication::becomeFirstCopy(const QString &key)
{
    if (!d->sharedMemory->create(1, QSharedMemory::ReadOnly))
        return false;
    d->startServer(key);
    return true;
}

bool SingleApplication::reachFirstCopy(const QString &key)
{
    d->socket = new QLocalSocket();
    d->socket->connectToServer(key, QIODevice::ReadWrite);
    return d->socket->waitForConnected(100);
}

bool SingleApplication::reapStaleSegment()
{
    // Detaching the last attachment removes the segment; while another process
    // holds it, it stays.
    if (!d->sharedMemory->attach(QSharedMemory::ReadOnly))
        return false;
    return d->sharedMemory->detach();
}

void SingleApplication::slotConnectionEstablished()
{
    QLocalSocket *connection = d->server->nextPendingConnection();
    if (connection) {
        connection->close();
        delete connection;
    }
    emit showUp();
    QMessageBox box(QMessageBox::Information, QObject::tr("Software Running"),
        QCoreApplication::translate("Main", "Fitting Software is already running."),
        QMessageBox::Ok);
    box.setObjectName("SoftwareRunning");
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.exec();
}
