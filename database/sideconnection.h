#ifndef DATABASE_SIDECONNECTION_H
#define DATABASE_SIDECONNECTION_H

#include <QSqlDatabase>
#include <QString>

// A second database connection for one task beside the main one: a backup or
// client file. It is registered under its name when built and closed and
// removed again when it goes; queries on it must be gone by then.
class SideConnection
{
public:
    // An SQLite file; read only unless writable is set.
    SideConnection(const QString &name, const QString &path, bool writable);
    ~SideConnection();
    SideConnection(const SideConnection &) = delete;
    SideConnection &operator=(const SideConnection &) = delete;

    QSqlDatabase &database() { return connection; }
    bool isOpen() const { return connection.isOpen(); }
    // Whether the file is a session database: open, with a client table.
    bool holdsSessionTables() const;

private:
    QString name;
    QSqlDatabase connection;
};

#endif
