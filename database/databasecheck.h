#ifndef DATABASE_DATABASECHECK_H
#define DATABASE_DATABASECHECK_H

#include <QSqlDatabase>
#include <QString>

#include "database/mainconnection.h"

// Whether a database file can be read whole, by SQLite's quick check of every
// page and record: a file whose header or pages were overwritten fails it.
class DatabaseCheck
{
public:
    // What SQLite found wrong with the file, in its own words; empty when the
    // file passes, and when another program's lock kept the check from reading.
    static QString damageOf(const QSqlDatabase &database = mainConnection());
};

#endif
