// Saving a fitting session: per slot one instrument row, one row of the family's
// Config table and one row per program in its Fitting table, all under one client
// number and storage time, in one transaction: the whole session or nothing.
#include "database/sessionwriter.h"

#include <algorithm>
#include <utility>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/confquery.h"
#include "app/log.h"
#include "database/clienttables.h"
#include "database/familytables.h"
#include "database/tablecache.h"
#include "database/writetransaction.h"
#include "instrument/genericamp.h"

namespace
{

void setColumn(QSqlRecord &record, const QString &name, const QVariant &value, int &next)
{
    const int index = columnIndex(record, name, next);
    if (index >= 0)
        record.setValue(index, value);
}

// The storage time of a new session: the time the save started, or a second
// after the session saved last when that is as late. Two sessions saved in one
// second, an overwrite among them, would otherwise share their keys, and the
// load would take both sets of program rows as one.
qint64 unusedStorageTime(qint64 now)
{
    static qint64 lastTime = 0;
    lastTime = std::max(now, lastTime + 1);
    return lastTime;
}

} // namespace

SessionWriter::SessionWriter(const QSqlDatabase &database, int pageIndex)
    : database(database)
    , pageIndex(pageIndex)
{
}

bool SessionWriter::storeSession(
    int clientNumber, qint64 storageTime, bool overwrite, GenericAmp &slot1, GenericAmp &slot0)
{
    saveFailed = false;
    saveError = QSqlError();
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
    if (overwrite) {
        deleteLastSession(clientNumber, 1);
        deleteLastSession(clientNumber, 0);
    }
    const qint64 sessionTime = unusedStorageTime(storageTime);
    writeSlot(slot1, clientNumber, sessionTime, 1);
    writeSlot(slot0, clientNumber, sessionTime, 0);
    if (!saveFailed && !transaction.commit())
        noteSaveFailure(transaction.lastError());
    return !saveFailed;
}

void SessionWriter::deleteLastSession(int clientNumber, int whichEar)
{
    QSqlQuery query(database);
    if (!query.prepare(
            "DELETE FROM tblPatientInstruments WHERE (ClientNumber = ?) AND WhichEar = ? AND ID = "
            "(SELECT MAX(ID) FROM tblPatientInstruments WHERE ClientNumber = ? AND WhichEar = "
            "?)")) {
        noteSaveFailure(query.lastError());
        return;
    }
    for (int i = 0; i < 2; ++i) {
        query.bindValue(2 * i, clientNumber);
        query.bindValue(2 * i + 1, whichEar);
    }
    execSaveStatement(query);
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
    const QString table = "tblPatientInstruments";
    QSqlRecord record = TableCache::emptyRecord(database, table);
    const std::pair<const char *, QVariant> values[] = {
        { "ClientNumber", clientNumber },
        { "StorageTime", storageTime },
        { "WhichEar", whichEar },
        { "AmpType", amp.ampType() },
        { "AmpModelName", amp.getModelFamilyAndName() },
        { "ReceiverName", amp.receiverName },
        { "MicrophoneName", amp.microphoneName },
        { "ModellID", QString::number(amp.getModelId()) },
        { "SerialNumber", amp.fullSerialNumber },
        { "PageIndex", QString::number(pageIndex) },
    };
    int next = 0;
    for (const auto &value : values)
        setColumn(record, value.first, value.second, next);
    insertRecord(table, record);
}

void SessionWriter::saveConfigRecord(
    GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    QSqlRecord record = TableCache::emptyRecord(database, family->configTable);
    fillConfigRecord(record, amp);
    int next = 0;
    setColumn(record, "ClientNumber", QString::number(clientNumber), next);
    setColumn(record, "StorageTime", storageTime, next);
    setColumn(record, "WhichEar", whichEar, next);
    setColumn(record, "TipVentType", short(amp.getTipVentTypeKrtSide()), next);
    setColumn(record, "TubingType", short(amp.getTubingTypeKrtSide()), next);
    insertRecord(family->configTable, record);
}

void SessionWriter::saveFittingRecords(
    GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    const QSqlRecord emptyRecord = TableCache::emptyRecord(database, family->fittingTable);
    for (short program = 0; program < amp.getProgramCount(); ++program) {
        QSqlRecord record = emptyRecord;
        fillFittingRecord(record, amp, program);
        int next = 0;
        setColumn(record, "ClientNumber", QString::number(clientNumber), next);
        setColumn(record, "StorageTime", storageTime, next);
        setColumn(record, "WhichEar", whichEar, next);
        setColumn(record, "ProgramNumber", program, next);
        insertRecord(family->fittingTable, record);
    }
}

void SessionWriter::fillConfigRecord(QSqlRecord &record, GenericAmp &amp)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    int next = 0;
    for (const FamilyColumn &column : family->config)
        if (column.route != ColumnRoute::Unfilled)
            setColumn(record, column.column, amp.get_a_config(column.key), next);
}

void SessionWriter::fillFittingRecord(QSqlRecord &record, GenericAmp &amp, short program)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    int next = 0;
    for (const FamilyColumn &column : family->fitting) {
        if (column.route == ColumnRoute::Unfilled)
            continue;
        int value = amp.get_a_param(program, column.key);
        if (column.route == ColumnRoute::InputMux)
            value = amp.swapTcDaiInputMux(short(value), 0);
        setColumn(record, column.column, value, next);
    }
}

void SessionWriter::insertRecord(const QString &table, const QSqlRecord &record)
{
    if (record.isEmpty()) {
        noteSaveFailure(QSqlError(QString(), "no such table: " + table, QSqlError::StatementError));
        return;
    }
    QSqlError error;
    TableCache::Insert *insert = TableCache::insertInto(database, table, error);
    if (!insert) {
        noteSaveFailure(error);
        return;
    }
    for (int position = 0; position < insert->columns.size(); ++position)
        insert->query.bindValue(position, record.value(insert->columns[position]));
    execSaveStatement(insert->query);
}

void SessionWriter::execSaveStatement(QSqlQuery &query)
{
    if (!query.exec())
        noteSaveFailure(query.lastError());
}

void SessionWriter::noteSaveFailure(const QSqlError &error)
{
    Log("db.log", 4) << "save failed: " << error.text();
    if (!saveFailed)
        saveError = error;
    saveFailed = true;
}
