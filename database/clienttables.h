#ifndef DATABASE_CLIENTTABLES_H
#define DATABASE_CLIENTTABLES_H

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVector>

// A table that holds clients' rows, and the column that names the client.
struct ClientTable {
    QString table;
    QString clientColumn;
};

// Every table of the schema but the version table: the families' tables, then
// the audiograms, the clients (column Id) and the instruments of the sessions.
const QVector<ClientTable> &clientTables();

// The client screen reads its list again, when the main window is there.
void refreshClientList();

// A table's name quoted as the database's driver quotes names, for the one way
// every statement of the session database names its table.
QString quotedTable(const QSqlDatabase &database, const QString &table);

// The record's column of that name, without regard to case, looked for from
// the column after the one found last: a family's columns mostly follow the
// table's order. -1 when the table has no such column.
int columnIndex(const QSqlRecord &record, const QString &name, int &next);

// A text of the session database, translated in its own context.
QString sessionDatabaseText(const char *text);

#endif
