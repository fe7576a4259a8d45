#ifndef DATABASE_PWLSOURCE_H
#define DATABASE_PWLSOURCE_H

#include <QSqlRecord>
#include <QString>
#include <QVector>

// One condition of a selection in the older program's database: the column
// equals, or differs from, a text value.
struct PwlCondition {
    QString column;
    QString value;
    bool equal = true;
};

// The tables of the older program's database as the import reads them. A
// table that the database lacks, or one it cannot read, has no rows.
class PwlSource
{
public:
    virtual ~PwlSource() = default;

    // The rows of the table that meet every condition, in table order.
    virtual QVector<QSqlRecord> select(
        const QString &table, const QVector<PwlCondition> &conditions)
        = 0;
};

#endif
