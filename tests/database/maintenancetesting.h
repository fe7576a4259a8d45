#ifndef TESTS_DATABASE_MAINTENANCETESTING_H
#define TESTS_DATABASE_MAINTENANCETESTING_H

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include "tests/database/databasefixture.h"

// A second SQLite file beside the main database, for backups, client files and
// the older program's tables.
class OtherFile
{
public:
    explicit OtherFile(const QString &path);
    ~OtherFile();

    void run(const QString &sql, const QVariantList &values = {});
    QVariant scalar(const QString &sql);

    QSqlDatabase database;

private:
    QString name;
};

// The main database with its schema and a few rows of clients 12, 13 and 14:
// each with a client row, an audiogram and a session in several family tables.
class MaintenanceTest : public DatabaseTest
{
protected:
    void SetUp() override;

    void addClient(int id, const QString &lastName, const QVariant &socialNumber);
    void addSession(int client, qint64 storageTime);
    void addAudiogram(int client, const QString &values);
    // The client's texts of any letters, quotes, separators, line feeds and
    // 20,000 characters; audiograms of -10, 0, 130, masked and empty points and
    // empty ones; sessions of two families with every key, and audiograms, at
    // the turn of a year.
    void addValuesAtTheirEdges(int client);
    // Every row of a table as text, ordered by its row number.
    QString dump(const QString &table);
    QString dumpAll();
};

#endif
