#ifndef DATABASE_TABLECACHE_H
#define DATABASE_TABLECACHE_H

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlDatabase;
class QSqlError;

// What a save keeps of one connection's tables: their empty records (every
// column, no values) and the prepared INSERT of each, as the schema was at the
// last refresh; and the prepared statements of the session reads. The cache
// lives as long as the connection's driver.
class TableCache : public QObject
{
    Q_OBJECT

public:
    // The INSERT of every column of a table's empty record but the row number;
    // the record's columns that it binds, in order.
    struct Insert {
        QSqlQuery query;
        QVector<int> columns;
    };

    // Starts the cache afresh when the schema changed since it was filled.
    static void refresh(QSqlDatabase &database);
    // Empty for a table the database lacks.
    static QSqlRecord emptyRecord(QSqlDatabase &database, const QString &table);
    // Null, with the error, when the INSERT cannot be prepared.
    static Insert *insertInto(QSqlDatabase &database, const QString &table, QSqlError &error);
    // The forward-only statement of that text, prepared on its first use. It
    // holds the values and rows of its last use, so a reader finishes it when it
    // has read them, which also lets go of the file. Null, with the error, when
    // it cannot be prepared.
    static QSqlQuery *statement(QSqlDatabase &database, const QString &text, QSqlError &error);

private:
    explicit TableCache(QObject *driver);
    static TableCache &of(QSqlDatabase &database);

    QVariant schemaVersion;
    QHash<QString, QSqlRecord> records;
    QHash<QString, Insert> inserts;
    QHash<QString, QSqlQuery> statements;
};

#endif
