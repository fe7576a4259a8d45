/*
 * Builds one parameterised SELECT for the named table, with the column names escaped by the driver
 * and the values bound, and gathers its records all or nothing: a closed database, a statement
 * that does not run and an error midway each give an empty vector, which looks the same to the
 * caller as a table without matching rows.
 */
#include "tests/database/pwldatabasesource.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "database/clienttables.h"

PwlDatabaseSource::PwlDatabaseSource(const QSqlDatabase &database)
    : database(database)
{
}

QVector<QSqlRecord> PwlDatabaseSource::select(
    const QString &table, const QVector<PwlCondition> &conditions)
{
    QVector<QSqlRecord> rows;
    if (!database.isOpen())
        return rows;
    const QSqlDriver &driver = *database.driver();
    QStringList tests;
    for (const PwlCondition &condition : conditions)
        tests << driver.escapeIdentifier(condition.column, QSqlDriver::FieldName)
                + (condition.equal ? " = ?" : " <> ?");
    QString sql = "SELECT * FROM " + quotedTable(database, table);
    if (!tests.isEmpty())
        sql += " WHERE " + tests.join(" AND ");
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(sql);
    // Binds in the order in which the tests were appended, so that each value meets its own
    // question mark.
    for (const PwlCondition &condition : conditions)
        query.addBindValue(condition.value);
    if (!query.exec())
        return rows;
    while (query.next())
        rows.append(query.record());
    // A table that breaks off part-way is one the database cannot read.
    if (query.lastError().isValid())
        rows.clear();
    return rows;
}
