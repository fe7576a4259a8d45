#ifndef DATABASE_PWLDATABASESOURCE_H
#define DATABASE_PWLDATABASESOURCE_H

#include <QSqlDatabase>

#include "database/pwlsource.h"

// The older program's tables over a database connection: the Access file
// through the ODBC driver, or a database of the same tables.
class PwlDatabaseSource : public PwlSource {
public:
    explicit PwlDatabaseSource(const QSqlDatabase &database);

    QVector<QSqlRecord> select(const QString &table, const QVector<PwlCondition> &conditions) override;

    // The ODBC connection text of an Access file through the MDB Tools driver;
    // empty for a path that would add attributes of its own to the text.
    static QString odbcConnectionText(const QString &path);
    // The value as an SQL text literal: the Access driver takes no bound values.
    static QString quotedText(const QString &value);

private:
    QSqlDatabase database;
};

#endif
