#ifndef DATABASE_SQLITESTATEMENT_H
#define DATABASE_SQLITESTATEMENT_H

#include <QSqlError>
#include <QString>

class QSqlQuery;
struct sqlite3_stmt;

// The SQLite statement of a prepared query, bound and run as SQLite's own: a
// session save binds some five hundred values, and Qt's binding of each cost
// more than SQLite's work on it. Values are bound as the query's own binding
// would bind them, so a row is stored alike either way. The query keeps the
// statement: it is finalised with the query, or when the connection closes, so
// one of these lives no longer than the statement's use.
class SqliteStatement
{
public:
    // Invalid when the query holds no SQLite statement: not prepared, not on an
    // SQLite connection, or finalised by the connection's close.
    explicit SqliteStatement(const QSqlQuery &query);

    bool isValid() const { return statement != nullptr; }

    // Positions count from 0, and -1 (a column the table lacks) binds nothing;
    // a value not bound since the last run is NULL.
    void bind(int position, int value);
    void bind(int position, qint64 value);
    // A null text is bound as NULL, as the query binds it.
    void bind(int position, const QString &value);

    // Runs the statement once and makes it ready for the next values.
    [[nodiscard]] bool run();
    // The error of the last run that failed, as the query would report it.
    [[nodiscard]] QSqlError lastError() const { return error; }

private:
    sqlite3_stmt *statement = nullptr;
    QSqlError error;
};

#endif
