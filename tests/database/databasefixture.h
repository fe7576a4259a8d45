#ifndef TESTS_DATABASE_DATABASEFIXTURE_H
#define TESTS_DATABASE_DATABASEFIXTURE_H

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

class GenericAmp;

// Each test runs on a real SQLite file "KrtDb.db" in a fresh temporary folder,
// opened as the global data object's main connection, with both instrument
// slots empty, a client selected and the two messages of a save silenced.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens "KrtDb.db" with the driver's connection options.
    void openConnection(const QString &options = QString());
    void closeConnection();
    // Runs one statement on the main connection; the query is positioned before
    // its first row.
    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    // The first column of the first row of a query.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    int count(const QString &table, const QString &where = "1", const QVariantList &values = {});
    // Column names of a table, in table order.
    QStringList columnsOf(const QString &table);
    // Lets a message key be shown again, or silences it.
    void silenceMessage(const QString &key, bool silenced);

    QTemporaryDir folder;
    QString path;
};

// Empties a slot and gives it a family: no parameters, no live instrument, the
// store's plain range check only.
void resetSlot(GenericAmp &amp, int ampTypeCode);
// Fills every saved parameter of the slot's family, for the given number of
// programs, with values inside their ranges that vary from key to key.
void fillFamily(GenericAmp &amp, int programs);

#endif
