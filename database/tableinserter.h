#ifndef DATABASE_TABLEINSERTER_H
#define DATABASE_TABLEINSERTER_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlRecord;

// Adds rows to one table through one prepared INSERT of the columns chosen when
// it is built; each row gives its values by column name.
class TableInserter
{
public:
    TableInserter(const QSqlDatabase &database, const QString &table, const QStringList &columns);

    // Inserts the row's values of the chosen columns (NULL where the row lacks one).
    [[nodiscard]] bool insert(const QSqlRecord &row);
    QVariant lastInsertId() const { return query.lastInsertId(); }
    [[nodiscard]] QSqlError lastError() const { return query.lastError(); }

    // The columns of the target record that the source record has too, in the
    // target's order, the row number left out unless withRowId is set.
    static QStringList sharedColumns(
        const QSqlRecord &target, const QSqlRecord &source, bool withRowId);

private:
    QStringList columns;
    QSqlQuery query;
};

#endif
