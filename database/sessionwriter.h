#ifndef DATABASE_SESSIONWRITER_H
#define DATABASE_SESSIONWRITER_H

#include <optional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "database/familytables.h"
#include "database/sqlitestatement.h"
#include "database/tablecache.h"

class GenericAmp;

// The client's newest session as the question whether to overwrite it names
// it: the newest instrument row of each slot when it was asked, 0 for a slot
// without one. A row of the client after both belongs to a session that another
// program stored since.
struct NamedSession {
    int newestRow[2] = { 0, 0 };
};

// Writes the rows of a fitting session on one connection: per slot one
// instrument row, one row of the family's Config table and one row per program
// in its Fitting table, under one client number and storage time. The page
// index is the one each instrument row records.
class SessionWriter
{
public:
    SessionWriter(const QSqlDatabase &database, int pageIndex);

    // The client's newest session now; none, with lastError() saying why, when
    // it cannot be read.
    [[nodiscard]] std::optional<NamedSession> newestSession(int clientNumber);
    // Both slots, slot 1 first, in one write transaction: true only when the
    // whole session is stored; otherwise nothing of it is, and lastError() says
    // why. The session to replace, when there is one, goes first, found again
    // inside the transaction; a session that another program stored after it
    // was named is kept (keptArrivedSession).
    [[nodiscard]] bool storeSession(int clientNumber, qint64 storageTime,
        const std::optional<NamedSession> &replaced, GenericAmp &slot1, GenericAmp &slot0);
    [[nodiscard]] QSqlError lastError() const { return saveError; }
    // Whether the last save kept a session of the client that another program
    // stored after the session to replace was named.
    bool keptArrivedSession() const { return arrivedSessionKept; }

    // Removes the slot's instrument row that the question named, when it is
    // still the client's, and with it the session's Config and Fitting rows,
    // unless another instrument row holds the same session keys.
    void deleteLastSession(int clientNumber, int whichEar, int instrumentRow);
    void saveInstrumentRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, int whichEar);
    void saveConfigRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    void saveFittingRecords(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);

private:
    qint64 unusedStorageTime(int clientNumber, qint64 storageTime);
    void replaceSession(int clientNumber, const NamedSession &replaced);
    // Whether the client has an instrument row after the given one.
    bool hasRowsAfter(int clientNumber, int instrumentRow);
    void writeSlot(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    // The INSERT of the table, its layout that of the key columns followed by
    // the family's columns (none for the instrument table); null, with the
    // save failed, when the table is missing or its INSERT cannot be prepared.
    TableCache::Insert *insertFor(
        const QString &table, const QStringList &keys, const QVector<FamilyColumn> &columns = {});
    // Runs the statement of the row and notes a failure of the save.
    void insertRow(SqliteStatement &row);
    // Prepares the statement, binds the values in order and runs it; false,
    // with the failure of the save noted, when it fails.
    bool runSaveStatement(QSqlQuery &query, const QString &statement, const QVariantList &values);
    void noteSaveFailure(const QSqlError &error);

    QSqlDatabase database;
    const int pageIndex;
    // Whether a statement of the current save failed, and the first failure.
    bool saveFailed = false;
    QSqlError saveError;
    bool arrivedSessionKept = false;
};

#endif
