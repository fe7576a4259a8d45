#ifndef DATABASE_TABLECACHE_H
#define DATABASE_TABLECACHE_H

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QSqlDatabase;
class QSqlError;

// What a save keeps of one connection's tables: their empty records (every
// column, no values) and the prepared INSERT of each, for as long as the
// schema stays as it is. The cache lives as long as the connection's driver.
class TableCache : public QObject {
    Q_OBJECT

public:
    // Empty for a table the database lacks. Starts the cache afresh when the
    // schema changed since it was filled.
    static QSqlRecord emptyRecord(QSqlDatabase &database, const QString &table);
    // The INSERT of every column of the table's empty record but the row
    // number, values bound in column order; null, with the error, when it
    // cannot be prepared.
    static QSqlQuery *insertStatement(QSqlDatabase &database, const QString &table, QSqlError &error);

private:
    explicit TableCache(QObject *driver);
    static TableCache &of(QSqlDatabase &database);

    QVariant schemaVersion;
    QHash<QString, QSqlRecord> records;
    QHash<QString, QSqlQuery> inserts;
};

#endif
