/*
 * Turns each selection into one SQL statement with the conditions joined by AND, runs it on the
 * given connection and copies the rows out. A closed database, a failed statement and a read that
 * breaks off all give an empty list, which the caller cannot tell from a table without matching
 * rows.
 */
#include "database/pwldatabasesource.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "database/clienttables.h"

PwlDatabaseSource::PwlDatabaseSource(const QSqlDatabase &database)
    : database(database)
{
}

QVector<QSqlRecord> PwlDatabaseSource::select(const QString &table, const QVector<PwlCondition> &conditions)
{
    QVector<QSqlRecord> rows;
    if (!database.isOpen())
        return rows;
    const QSqlDriver &driver = *database.driver();
    QStringList tests;
    for (const PwlCondition &condition : conditions)
        tests << QString("%1 %2 %3")
                     .arg(driver.escapeIdentifier(condition.column, QSqlDriver::FieldName),
                          condition.equal ? "=" : "<>", quotedText(condition.value));
    QString sql = "SELECT * FROM " + quotedTable(database, table);
    if (!tests.isEmpty())
        sql += " WHERE " + tests.join(" AND ");
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return rows;
    while (query.next())
        rows.append(query.record());
    // A table that breaks off part-way is one the database cannot read.
    if (query.lastError().isValid())
        rows.clear();
    return rows;
}

QString PwlDatabaseSource::odbcConnectionText(const QString &path)
{
    // A semicolon ends an attribute in the connection text, so a path such as "a;b.mdb" gives an
    // empty text.
    for (const QChar c : path)
        if (c == ';' || c == '{' || c == '}' || c.category() == QChar::Other_Control)
            return QString();
    return "DRIVER={MDBTools};DBQ=" + path;
}

// Doubling each quote keeps it inside the literal: O'Neil becomes 'O''Neil'.
QString PwlDatabaseSource::quotedText(const QString &value)
{
    return "'" + QString(value).replace('\'', "''") + "'";
}
