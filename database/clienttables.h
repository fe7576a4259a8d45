#ifndef DATABASE_CLIENTTABLES_H
#define DATABASE_CLIENTTABLES_H

#include <QString>
#include <QVector>

// A table that holds clients' rows, and the column that names the client.
struct ClientTable {
    QString table;
    QString clientColumn;
};

// Every table of the schema but the version table, in the order a restore
// empties them; the client table itself (column Id) among them.
const QVector<ClientTable> &clientTables();

// The client screen reads its list again, when the main window is there.
void refreshClientList();

// A text of the session database, translated in its own context.
QString sessionDatabaseText(const char *text);

#endif
