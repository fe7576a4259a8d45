#ifndef DATABASE_SQLITEHANDLE_H
#define DATABASE_SQLITEHANDLE_H

class QSqlDatabase;
struct sqlite3;

// SQLite's own connection under the Qt connection; null when it is not open or
// not on SQLite.
sqlite3 *sqliteHandle(const QSqlDatabase &database);

#endif
