#include "database/tablecache.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

TableCache::TableCache(QObject *driver)
    : QObject(driver)
{
}

TableCache &TableCache::of(QSqlDatabase &database)
{
    QSqlDriver *driver = database.driver();
    auto *cache = driver->findChild<TableCache *>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? *cache : *new TableCache(driver);
}

QSqlRecord TableCache::emptyRecord(QSqlDatabase &database, const QString &table)
{
    TableCache &cache = of(database);
    // SQLite counts every change of the schema, by this connection or another.
    QSqlQuery query(database);
    const QVariant version = query.exec("PRAGMA schema_version") && query.next() ? query.value(0) : QVariant();
    if (!version.isValid() || version != cache.schemaVersion) {
        cache.records.clear();
        cache.inserts.clear();
        cache.schemaVersion = version;
    }
    auto found = cache.records.find(table);
    if (found == cache.records.end())
        found = cache.records.insert(table, database.record(table));
    return *found;
}

QSqlQuery *TableCache::insertStatement(QSqlDatabase &database, const QString &table, QSqlError &error)
{
    TableCache &cache = of(database);
    auto found = cache.inserts.find(table);
    if (found != cache.inserts.end())
        return &*found;
    const QSqlRecord record = cache.records.contains(table) ? cache.records.value(table) : database.record(table);
    const QSqlDriver &driver = *database.driver();
    QStringList columns;
    QStringList placeholders;
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare("ID", Qt::CaseInsensitive) == 0)
            continue;
        columns << driver.escapeIdentifier(record.fieldName(i), QSqlDriver::FieldName);
        placeholders << "?";
    }
    QSqlQuery query(database);
    if (!query.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(driver.escapeIdentifier(table, QSqlDriver::TableName), columns.join(", "),
                                placeholders.join(", ")))) {
        error = query.lastError();
        return nullptr;
    }
    return &*cache.inserts.insert(table, query);
}
