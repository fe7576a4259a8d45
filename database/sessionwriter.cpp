// Saving a fitting session: per slot one instrument row, one row of the family's
// Config table and one row per program in its Fitting table, all under one client
// number and storage time, in one transaction: the whole session or nothing.
#include "database/sessionwriter.h"

#include <algorithm>
#include <utility>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "app/confquery.h"
#include "app/log.h"
#include "database/clienttables.h"
#include "database/familytables.h"
#include "database/tablecache.h"
#include "database/writetransaction.h"
#include "instrument/genericamp.h"

namespace
{

// A column the schema gained later stays NULL where the slot holds no value for
// its key: its load leaves the slot's own, where -2, the slot's answer for a
// key it lacks, would come back as a value.
bool storesValue(const FamilyColumn &column, const QMap<QString, int> &values)
{
    return !column.later || values.contains(column.key);
}

} // namespace

SessionWriter::SessionWriter(const QSqlDatabase &database, int pageIndex)
    : database(database)
    , pageIndex(pageIndex)
{
}

std::optional<NamedSession> SessionWriter::newestSession(int clientNumber)
{
    saveFailed = false;
    saveError = QSqlError();
    QSqlQuery query(database);
    runSaveStatement(query,
        "SELECT WhichEar, MAX(Id) FROM tblPatientInstruments WHERE ClientNumber = ? GROUP BY "
        "WhichEar",
        { clientNumber });
    NamedSession newest;
    while (query.next()) {
        const int whichEar = query.value(0).toInt();
        if (whichEar == 0 || whichEar == 1)
            newest.newestRow[whichEar] = query.value(1).toInt();
    }
    if (query.lastError().isValid())
        noteSaveFailure(query.lastError());
    if (saveFailed)
        return std::nullopt;
    return newest;
}

bool SessionWriter::storeSession(int clientNumber, qint64 storageTime,
    const std::optional<NamedSession> &replaced, GenericAmp &slot1, GenericAmp &slot0)
{
    saveFailed = false;
    saveError = QSqlError();
    arrivedSessionKept = false;
    if (!database.isValid()) {
        noteSaveFailure(QSqlError(QString(), "no database connection", QSqlError::ConnectionError));
        return false;
    }
    WriteTransaction transaction(database);
    if (!transaction.isActive()) {
        noteSaveFailure(transaction.lastError());
        return false;
    }
    // The slots ask their models' properties for every program they give.
    const ConfQueryHold configuration;
    // Nobody changes the schema while the transaction holds the file.
    TableCache::refresh(database);
    const qint64 sessionTime = unusedStorageTime(clientNumber, storageTime);
    if (replaced)
        replaceSession(clientNumber, *replaced);
    writeSlot(slot1, clientNumber, sessionTime, 1);
    writeSlot(slot0, clientNumber, sessionTime, 0);
    if (!saveFailed && !transaction.commit())
        noteSaveFailure(transaction.lastError());
    return !saveFailed;
}

// The time the save started, or a second after the client's newest session
// when that is as late. Two sessions of a client saved in one second, an
// overwrite among them, would otherwise share their keys, and the load would
// take both sets of program rows as one. Asked before an overwrite removes the
// replaced session: a session that keeps its time is never a later one's.
qint64 SessionWriter::unusedStorageTime(int clientNumber, qint64 storageTime)
{
    QSqlQuery query(database);
    runSaveStatement(query,
        "SELECT MAX(StorageTime) FROM tblPatientInstruments WHERE ClientNumber = ?",
        { clientNumber });
    if (!query.next() || query.value(0).isNull())
        return storageTime;
    return std::max(storageTime, query.value(0).toLongLong() + 1);
}

// The question named the session; another program may have replaced it or
// stored one after it since. Only the named session goes.
void SessionWriter::replaceSession(int clientNumber, const NamedSession &replaced)
{
    arrivedSessionKept
        = hasRowsAfter(clientNumber, std::max(replaced.newestRow[0], replaced.newestRow[1]));
    deleteLastSession(clientNumber, 1, replaced.newestRow[1]);
    deleteLastSession(clientNumber, 0, replaced.newestRow[0]);
}

bool SessionWriter::hasRowsAfter(int clientNumber, int instrumentRow)
{
    QSqlQuery query(database);
    runSaveStatement(query,
        "SELECT COUNT(*) FROM tblPatientInstruments WHERE ClientNumber = ? AND Id > ?",
        { clientNumber, instrumentRow });
    return query.next() && query.value(0).toInt() > 0;
}

void SessionWriter::deleteLastSession(int clientNumber, int whichEar, int instrumentRow)
{
    QSqlQuery row(database);
    if (!runSaveStatement(row,
            "SELECT StorageTime, AmpType FROM tblPatientInstruments WHERE Id = ? AND "
            "ClientNumber = ? AND WhichEar = ?",
            { instrumentRow, clientNumber, whichEar })
        || !row.next())
        return;
    const QVariantList keys = { clientNumber, whichEar, row.value(0) };
    const FamilyTables *family = familyTablesOf(row.value(1).toString().toInt());
    row.finish();
    QSqlQuery remove(database);
    // Rows under the same keys are one session to the load: its family rows
    // stay while an instrument row lists them.
    if (!runSaveStatement(
            remove, "DELETE FROM tblPatientInstruments WHERE Id = ?", { instrumentRow })
        || !runSaveStatement(remove,
            "SELECT COUNT(*) FROM tblPatientInstruments WHERE ClientNumber = ? AND WhichEar = ? "
            "AND StorageTime = ?",
            keys)
        || !remove.next() || remove.value(0).toInt() > 0 || !family)
        return;
    for (const QString &table : { family->configTable, family->fittingTable })
        runSaveStatement(remove,
            QString("DELETE FROM %1 WHERE ClientNumber = ? AND WhichEar = ? AND StorageTime = ?")
                .arg(quotedTable(database, table)),
            keys);
}

void SessionWriter::writeSlot(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar)
{
    saveInstrumentRecord(amp, clientNumber, storageTime, whichEar);
    saveConfigRecord(amp, clientNumber, storageTime, whichEar);
    saveFittingRecords(amp, clientNumber, storageTime, whichEar);
}

void SessionWriter::saveInstrumentRecord(
    GenericAmp &amp, int clientNumber, qint64 storageTime, int whichEar)
{
    static const QStringList keys = { "ClientNumber", "StorageTime", "WhichEar", "AmpType",
        "AmpModelName", "ReceiverName", "MicrophoneName", "ModellID", "SerialNumber", "PageIndex" };
    TableCache::Insert *insert = insertFor("tblPatientInstruments", keys);
    if (!insert)
        return;
    const QVector<int> &at = insert->layout;
    SqliteStatement row(insert->query);
    row.bind(at[0], clientNumber);
    row.bind(at[1], storageTime);
    row.bind(at[2], whichEar);
    row.bind(at[3], amp.ampType());
    row.bind(at[4], amp.getModelFamilyAndName());
    row.bind(at[5], amp.receiverName);
    row.bind(at[6], amp.microphoneName);
    row.bind(at[7], QString::number(amp.getModelId()));
    row.bind(at[8], amp.fullSerialNumber);
    row.bind(at[9], QString::number(pageIndex));
    insertRow(row);
}

void SessionWriter::saveConfigRecord(
    GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    static const QStringList keys
        = { "ClientNumber", "StorageTime", "WhichEar", "TipVentType", "TubingType" };
    TableCache::Insert *insert = insertFor(family->configTable, keys, family->config);
    if (!insert)
        return;
    const QVector<int> &at = insert->layout;
    SqliteStatement row(insert->query);
    // The family's columns first: a key column of the same name is the key.
    const QMap<QString, int> config = amp.configMap.value(amp.ampType());
    for (int c = 0; c < family->config.size(); ++c)
        if (at[keys.size() + c] >= 0 && storesValue(family->config[c], config))
            row.bind(at[keys.size() + c], amp.get_a_config(family->config[c].key));
    row.bind(at[0], QString::number(clientNumber));
    row.bind(at[1], storageTime);
    row.bind(at[2], int(whichEar));
    row.bind(at[3], int(short(amp.getTipVentTypeKrtSide())));
    row.bind(at[4], int(short(amp.getTubingTypeKrtSide())));
    insertRow(row);
}

void SessionWriter::saveFittingRecords(
    GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    static const QStringList keys = { "ClientNumber", "StorageTime", "WhichEar", "ProgramNumber" };
    TableCache::Insert *insert = insertFor(family->fittingTable, keys, family->fitting);
    if (!insert)
        return;
    const QVector<int> &at = insert->layout;
    SqliteStatement row(insert->query);
    const QString client = QString::number(clientNumber);
    for (short program = 0; program < amp.getProgramCount(); ++program) {
        const QMap<QString, int> params = amp.programMaps[size_t(program)].value(amp.ampType());
        for (int c = 0; c < family->fitting.size(); ++c) {
            const FamilyColumn &column = family->fitting[c];
            if (at[keys.size() + c] < 0 || !storesValue(column, params))
                continue;
            int value = amp.get_a_param(program, column.key);
            if (column.route == ColumnRoute::InputMux)
                value = amp.swapTcDaiInputMux(short(value), 0);
            row.bind(at[keys.size() + c], value);
        }
        row.bind(at[0], client);
        row.bind(at[1], storageTime);
        row.bind(at[2], int(whichEar));
        row.bind(at[3], int(program));
        insertRow(row);
    }
}

TableCache::Insert *SessionWriter::insertFor(
    const QString &table, const QStringList &keys, const QVector<FamilyColumn> &columns)
{
    QSqlError error;
    TableCache::Insert *insert = TableCache::insertInto(database, table, error);
    if (!insert) {
        noteSaveFailure(error);
        return nullptr;
    }
    if (insert->layout.isEmpty()) {
        for (const QString &key : keys)
            insert->layout << insert->position(key);
        // A column that no save fills stays empty.
        for (const FamilyColumn &column : columns)
            insert->layout << (column.route == ColumnRoute::Unfilled
                    ? -1
                    : insert->position(column.column));
    }
    return insert;
}

void SessionWriter::insertRow(SqliteStatement &row)
{
    if (!row.run())
        noteSaveFailure(row.lastError());
}

bool SessionWriter::runSaveStatement(
    QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement)) {
        noteSaveFailure(query.lastError());
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    noteSaveFailure(query.lastError());
    return false;
}

void SessionWriter::noteSaveFailure(const QSqlError &error)
{
    Log("db.log", 4) << "save failed: " << error.text();
    if (!saveFailed)
        saveError = error;
    saveFailed = true;
}
