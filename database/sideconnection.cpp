#include "database/sideconnection.h"

#include <QStringList>

SideConnection::SideConnection(const QString &name, const QString &path, bool writable)
    : name(name)
    , connection(QSqlDatabase::addDatabase("QSQLITE", name))
{
    connection.setDatabaseName(path);
    if (!writable)
        connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    connection.open();
}

SideConnection::~SideConnection()
{
    connection.close();
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool SideConnection::holdsSessionTables() const
{
    // An SQLite file that is no database opens all the same; its tables cannot be read.
    return connection.isOpen()
        && connection.tables().contains("tblPatientInfo", Qt::CaseInsensitive);
}
