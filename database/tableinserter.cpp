/*
 * Builds one INSERT with a placeholder for each chosen column and runs it again for each row. The
 * order of the column list ties the two steps together: placeholder i takes the value that the row
 * holds under columns[i].
 */
#include "database/tableinserter.h"

#include <QSqlDriver>
#include <QSqlRecord>

#include "database/clienttables.h"

TableInserter::TableInserter(
    const QSqlDatabase &database, const QString &table, const QStringList &columns)
    : columns(columns)
    , query(database)
{
    const QSqlDriver &driver = *database.driver();
    QStringList names;
    QStringList placeholders;
    for (const QString &column : columns) {
        names << driver.escapeIdentifier(column, QSqlDriver::FieldName);
        placeholders << "?";
    }
    query.prepare(
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quotedTable(database, table), names.join(", "), placeholders.join(", ")));
}

bool TableInserter::insert(const QSqlRecord &row)
{
    for (int i = 0; i < columns.size(); ++i)
        query.bindValue(i, row.value(columns[i]));
    return query.exec();
}

QStringList TableInserter::sharedColumns(
    const QSqlRecord &target, const QSqlRecord &source, bool withRowId)
{
    QStringList shared;
    for (int i = 0; i < target.count(); ++i) {
        const QString name = target.fieldName(i);
        // With target ID, Name, Age and source Age, ID the result is Age, or ID, Age when
        // withRowId is set.
        if ((withRowId || name.compare("ID", Qt::CaseInsensitive) != 0) && source.contains(name))
            shared << name;
    }
    return shared;
}
