#ifndef DATABASE_TABLECACHE_H
#define DATABASE_TABLECACHE_H

#include <QHash>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlDatabase;
class QSqlError;

// What a save keeps of one connection's tables: the prepared INSERT of each,
// as the schema was at the last refresh; and the prepared statements of the
// session reads. The cache lives as long as the connection's driver.
class TableCache : public QObject
{
    Q_OBJECT

public:
    // The INSERT of every column of a table but the row number; the columns
    // that it binds, in order.
    struct Insert {
        QSqlQuery query;
        QStringList columns;
        // Where the writer's values go, in the order it gives them: the
        // positions of its column names, found at its first row into the table.
        QVector<int> layout;

        // The position of a column, whatever the case of its name as SQLite
        // matches it; -1 for a column the INSERT does not bind.
        int position(const QString &column) const;
    };

    // Starts the cache afresh when the schema changed since it was filled.
    static void refresh(QSqlDatabase &database);
    // Prepared on its SQLite statement, which can be run as SQLite's own; null,
    // with the error, when the table is missing or its INSERT cannot be prepared.
    static Insert *insertInto(QSqlDatabase &database, const QString &table, QSqlError &error);
    // The forward-only statement of that text, prepared on its first use. It
    // holds the values and rows of its last use, so a reader finishes it when it
    // has read them, which also lets go of the file. Null, with the error, when
    // it cannot be prepared.
    static QSqlQuery *statement(QSqlDatabase &database, const QString &text, QSqlError &error);

private:
    explicit TableCache(QObject *driver);
    static TableCache &of(QSqlDatabase &database);
    // Whether the query still holds its statement: closing the connection
    // finalises every statement, and a statement kept from before cannot run.
    static bool isLive(const QSqlQuery &query);

    QVariant schemaVersion;
    QHash<QString, Insert> inserts;
    QHash<QString, QSqlQuery> statements;
};

#endif
