/*
 * Keeps prepared statements in an object that is a child of the connection's SQL driver, so they
 * are found again from the database alone and deleted with the driver. insertInto and statement
 * look in their hashes first and prepare anew when an entry is missing or no longer live. Neither
 * looks at the schema version, so refresh has to run first for a changed table to be noticed. A
 * refresh that clears the hashes destroys what earlier returned pointers point to.
 */
#include "database/tablecache.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

#include "database/clienttables.h"
#include "database/sqlitestatement.h"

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

void TableCache::refresh(QSqlDatabase &database)
{
    TableCache &cache = of(database);
    // SQLite counts every change of the schema, by this connection or another.
    QSqlError error;
    QSqlQuery *query = statement(database, "PRAGMA schema_version", error);
    const QVariant version = query && query->exec() && query->next() ? query->value(0) : QVariant();
    // The statement lives in the hash that may be cleared below, so it is finished, and its value
    // copied, before that.
    if (query)
        query->finish();
    if (!version.isValid() || version != cache.schemaVersion) {
        cache.inserts.clear();
        cache.statements.clear();
        cache.schemaVersion = version;
    }
}

TableCache::Insert *TableCache::insertInto(
    QSqlDatabase &database, const QString &table, QSqlError &error)
{
    TableCache &cache = of(database);
    auto found = cache.inserts.find(table);
    if (found != cache.inserts.end() && isLive(found->query))
        return &*found;
    const QSqlRecord record = database.record(table);
    if (record.isEmpty()) {
        error = QSqlError(QString(), "no such table: " + table, QSqlError::StatementError);
        return nullptr;
    }
    const QSqlDriver &driver = *database.driver();
    Insert insert { QSqlQuery(database), {}, {} };
    QStringList names;
    QStringList placeholders;
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare("ID", Qt::CaseInsensitive) == 0)
            continue;
        // Column i belongs to placeholder i: a table of ID, Name and Age gives columns Name, Age
        // and VALUES (?, ?).
        insert.columns << record.fieldName(i);
        names << driver.escapeIdentifier(record.fieldName(i), QSqlDriver::FieldName);
        placeholders << "?";
    }
    if (!insert.query.prepare(
            QString("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quotedTable(database, table), names.join(", "), placeholders.join(", ")))) {
        error = insert.query.lastError();
        return nullptr;
    }
    if (!isLive(insert.query)) {
        error = QSqlError(
            QString(), "the connection is not an SQLite connection", QSqlError::ConnectionError);
        return nullptr;
    }
    // Inserting under the same key replaces an entry that was found but no longer live.
    return &*cache.inserts.insert(table, insert);
}

bool TableCache::isLive(const QSqlQuery &query)
{
    return SqliteStatement(query).isValid();
}

int TableCache::Insert::position(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QSqlQuery *TableCache::statement(QSqlDatabase &database, const QString &text, QSqlError &error)
{
    TableCache &cache = of(database);
    auto found = cache.statements.find(text);
    if (found != cache.statements.end() && isLive(*found))
        return &*found;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(text)) {
        error = query.lastError();
        return nullptr;
    }
    return &*cache.statements.insert(text, query);
}
