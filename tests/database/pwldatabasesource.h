#ifndef TESTS_DATABASE_PWLDATABASESOURCE_H
#define TESTS_DATABASE_PWLDATABASESOURCE_H

#include <QSqlDatabase>

#include "database/pwlsource.h"

// The older program's tables in a database of the same tables, which the tests
// fill: the import's handling of those tables is tested through it.
class PwlDatabaseSource : public PwlSource
{
public:
    explicit PwlDatabaseSource(const QSqlDatabase &database);

    QVector<QSqlRecord> select(
        const QString &table, const QVector<PwlCondition> &conditions) override;

private:
    QSqlDatabase database;
};

#endif
