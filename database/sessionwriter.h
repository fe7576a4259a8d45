#ifndef DATABASE_SESSIONWRITER_H
#define DATABASE_SESSIONWRITER_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "database/familytables.h"
#include "database/sqlitestatement.h"
#include "database/tablecache.h"

class GenericAmp;

// Writes the rows of a fitting session on one connection: per slot one
// instrument row, one row of the family's Config table and one row per program
// in its Fitting table, under one client number and storage time. The page
// index is the one each instrument row records.
class SessionWriter
{
public:
    SessionWriter(const QSqlDatabase &database, int pageIndex);

    // Both slots, slot 1 first, in one write transaction: true only when the
    // whole session is stored; otherwise nothing of it is, and lastError() says
    // why. With overwrite the client's newest session of each slot goes first.
    [[nodiscard]] bool storeSession(
        int clientNumber, qint64 storageTime, bool overwrite, GenericAmp &slot1, GenericAmp &slot0);
    [[nodiscard]] QSqlError lastError() const { return saveError; }

    // Removes the newest instrument row of the client for that slot.
    void deleteLastSession(int clientNumber, int whichEar);
    void saveInstrumentRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, int whichEar);
    void saveConfigRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    void saveFittingRecords(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);

private:
    qint64 unusedStorageTime(int clientNumber, qint64 storageTime);
    void writeSlot(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    // The INSERT of the table, its layout that of the key columns followed by
    // the family's columns (none for the instrument table); null, with the
    // save failed, when the table is missing or its INSERT cannot be prepared.
    TableCache::Insert *insertFor(
        const QString &table, const QStringList &keys, const QVector<FamilyColumn> &columns = {});
    // Runs the statement of the row and notes a failure of the save.
    void insertRow(SqliteStatement &row);
    // Runs the statement and notes a failure of the save.
    void execSaveStatement(QSqlQuery &query);
    void noteSaveFailure(const QSqlError &error);

    QSqlDatabase database;
    const int pageIndex;
    // Whether a statement of the current save failed, and the first failure.
    bool saveFailed = false;
    QSqlError saveError;
};

#endif
