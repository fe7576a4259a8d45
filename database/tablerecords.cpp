/*
 * Hands out table records from a cache that is a child of the connection's driver. Each call asks
 * for the schema version first, so callers need no refresh of their own.
 */
#include "database/tablerecords.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

TableRecords::TableRecords(QObject *driver)
    : QObject(driver)
{
}

QSqlRecord TableRecords::emptyRecord(QSqlDatabase &database, const QString &table)
{
    QSqlDriver *driver = database.driver();
    auto *cache = driver->findChild<TableRecords *>(QString(), Qt::FindDirectChildrenOnly);
    if (!cache)
        cache = new TableRecords(driver);
    // SQLite counts every change of the schema, by this connection or another.
    QSqlQuery query(database);
    const QVariant version = query.exec("PRAGMA schema_version") && query.next() ? query.value(0) : QVariant();
    // When the version cannot be read, the records are dropped and the table is read anew.
    if (!version.isValid() || version != cache->schemaVersion) {
        cache->records.clear();
        cache->schemaVersion = version;
    }
    auto found = cache->records.find(table);
    // The empty record of a missing table is kept too; creating the table changes the version and
    // so drops it.
    if (found == cache->records.end())
        found = cache->records.insert(table, database.record(table));
    return *found;
}
