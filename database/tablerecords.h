#ifndef DATABASE_TABLERECORDS_H
#define DATABASE_TABLERECORDS_H

#include <QHash>
#include <QObject>
#include <QSqlRecord>
#include <QString>

class QSqlDatabase;

// The empty records of a connection's tables (every column, no values), read
// from the database once for each state of its schema. The cache lives as long
// as the connection's driver.
class TableRecords : public QObject {
    Q_OBJECT

public:
    // Empty for a table the database lacks.
    static QSqlRecord emptyRecord(QSqlDatabase &database, const QString &table);

private:
    explicit TableRecords(QObject *driver);

    QVariant schemaVersion;
    QHash<QString, QSqlRecord> records;
};

#endif
