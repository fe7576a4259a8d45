// Finding a stored session of one slot and copying its Config row and program
// rows back into the slot's maps.
#include "database/sessionreader.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include "app/confquery.h"
#include "app/log.h"
#include "app/quilldata.h"
#include "database/clienttables.h"
#include "database/familytables.h"
#include "database/tablecache.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"

namespace
{

// The stored text of a column; empty for NULL and for a column the row lacks.
// The search starts after the column found last (see columnIndex).
QString columnText(const QSqlRecord &record, const QString &column, int &next)
{
    const int index = columnIndex(record, column, next);
    return index < 0 ? QString() : record.value(index).toString();
}

QString columnText(const QSqlRecord &record, const QString &column)
{
    int next = 0;
    return columnText(record, column, next);
}

// A column the schema gained later that the row holds no value in: the row was
// stored before, and its load leaves the slot's key as it is.
bool storedBeforeColumn(const QSqlRecord &record, const FamilyColumn &column, int next)
{
    if (!column.later)
        return false;
    // next is a copy here, so this look ahead leaves the caller's search position alone and
    // columnText can still find the same column.
    const int index = columnIndex(record, column.column, next);
    return index < 0 || record.isNull(index);
}

const char *const startupKey = "VC_Startup";

// The slot's own start-up position stands beside the volume-control settings
// just loaded: it is checked against them as a stored one is at its load.
std::optional<StartupCorrection> checkKeptStartup(GenericAmp &amp)
{
    // A slot that lacks the key answers -2 for it, which would otherwise be written back as a
    // position.
    if (!amp.configMap.value(amp.ampType()).contains(startupKey))
        return std::nullopt;
    // Writing the position back and reading it again shows what the slot makes of it: 8 kept and 5
    // read back gives { 8, 5 }, 8 and 8 gives nothing.
    const int kept = amp.get_a_config(startupKey);
    amp.set_a_config(startupKey, QString::number(kept));
    const int corrected = amp.get_a_config(startupKey);
    if (corrected == kept)
        return std::nullopt;
    return StartupCorrection { kept, corrected };
}

} // namespace

SessionReader::SessionReader(const QSqlDatabase &database)
    : database(database)
{
}

qint64 SessionReader::findSessionRecord(int clientNumber, int whichEar, qint64 storageTime,
    int &ampType, QString &receiverName, QString &microphoneName, int &modelId)
{
    // Reset before anything can fail, so an early return leaves type -1, model 0 and empty names
    // beside the unchanged storage time.
    ampType = -1;
    modelId = 0;
    receiverName.clear();
    microphoneName.clear();
    QSqlError error;
    // Time 0 leaves the StorageTime condition out, so the sort yields the newest row, the highest
    // Id among equal times. The third placeholder is then absent, so its value is bound only for a
    // nonzero time.
    QSqlQuery *query = TableCache::statement(database,
        QString(
            "SELECT AmpType, ModellID, StorageTime FROM tblPatientInstruments "
            "WHERE ClientNumber = ? AND WhichEar = ?%1 ORDER BY StorageTime DESC, Id DESC LIMIT 1")
            .arg(storageTime == 0 ? "" : " AND StorageTime = ?"),
        error);
    if (!query)
        return storageTime;
    query->bindValue(0, clientNumber);
    query->bindValue(1, whichEar);
    if (storageTime != 0)
        query->bindValue(2, storageTime);
    const bool found = query->exec() && query->next();
    // The row is copied out before finish() releases the result it stands in.
    const QSqlRecord row = found ? query->record() : QSqlRecord();
    query->finish();
    if (!found)
        return storageTime;
    ampType = row.value(0).toString().toInt();
    modelId = row.value(1).toString().toInt();
    // Named as the model library names the stored model.
    receiverName = glb_data.modelLibrary.receiverNameForId(modelId);
    microphoneName = glb_data.modelLibrary.microphoneNameForId(modelId);
    return storageTime != 0 ? storageTime : row.value(2).toString().toLongLong();
}

bool SessionReader::readSessionRows(const QString &table, int clientNumber, qint64 storageTime,
    int whichEar, QVector<QSqlRecord> &rows)
{
    QSqlError error;
    QSqlQuery *query = TableCache::statement(database,
        QString("SELECT * FROM %1 WHERE ClientNumber = ? AND WhichEar = ? AND "
                "StorageTime = ? ORDER BY ID DESC")
            .arg(quotedTable(database, table)),
        error);
    if (!query)
        return false;
    query->bindValue(0, clientNumber);
    query->bindValue(1, whichEar);
    query->bindValue(2, storageTime);
    bool whole = query->exec();
    if (whole) {
        while (query->next())
            rows.append(query->record());
        // A damaged page ends the rows early, with an error.
        whole = !query->lastError().isValid();
    }
    query->finish();
    // On false the rows read so far stay in the list, so callers test the result before using
    // them.
    return whole;
}

bool SessionReader::readDbConfig(
    GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar)
{
    // Cleared first, so an early return does not leave an earlier load's correction in
    // startupCorrection().
    lastStartupCorrection.reset();
    // ampType only picks the table; loadConfigRecord takes its columns from the slot's own type,
    // so the two must agree. A type without family tables has nothing to read and counts as
    // success.
    const FamilyTables *family = familyTablesOf(ampType);
    if (!family)
        return true;
    // The slot asks its model's properties for every value it takes.
    const ConfQueryHold configuration;
    QVector<QSqlRecord> rows;
    if (!readSessionRows(family->configTable, clientNumber, storageTime, whichEar, rows))
        return false;
    // The row with the highest ID counts. Without rows this is an empty record: both types below
    // become 0, and columns that are not later ones are set from empty text.
    const QSqlRecord record = rows.value(0);
    lastStartupCorrection = loadConfigRecord(record, amp);
    const int tipVentType = columnText(record, "TipVentType").toInt();
    const int tubingType = columnText(record, "TubingType").toInt();
    Log("DatabaseFunctions.log", amp.getEarIndex())
        << "DatabaseFunctions::readDbConfig(): database: TubingType = " << tubingType
        << ", TipVentType" << tipVentType;
    amp.setTubingTypeKrtSide(tubingType, false);
    amp.setTipVentTypeKrtSide(short(tipVentType), false);
    return true;
}

bool SessionReader::readDbFitting(
    GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar)
{
    const FamilyTables *family = familyTablesOf(ampType);
    if (!family)
        return true;
    const ConfQueryHold configuration;
    QVector<QSqlRecord> rows;
    if (!readSessionRows(family->fittingTable, clientNumber, storageTime, whichEar, rows))
        return false;
    // Set only after all rows were read: three rows make three programs. Rows come by descending
    // ID, so of two with the same ProgramNumber the one with the lower ID is loaded last and its
    // values stay.
    amp.setProgramCount(rows.size());
    for (const QSqlRecord &row : rows)
        loadFittingRecord(row, amp, short(columnText(row, "ProgramNumber").toInt()));
    amp.configATCafterGetParamConfig(false);
    return true;
}

std::optional<StartupCorrection> SessionReader::loadConfigRecord(
    const QSqlRecord &record, GenericAmp &amp)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return std::nullopt;
    int next = 0;
    bool startupKept = false;
    for (const FamilyColumn &column : family->config) {
        // Identity columns are loaded only into a slot without a live instrument; a live one keeps
        // what it holds for them.
        if (column.route == ColumnRoute::Unfilled
            || (column.route == ColumnRoute::Identity && !amp.noLiveInstrument))
            continue;
        // With a live instrument the first guarded column ends the loop, so the order of
        // family->config decides what is loaded. A break, not a return, lets the start-up check
        // below still run.
        if (column.guarded && !amp.noLiveInstrument)
            break;
        if (storedBeforeColumn(record, column, next)) {
            // Only remembered here: the check has to wait until the loop has loaded the
            // volume-control settings.
            startupKept = startupKept || column.key == startupKey;
            continue;
        }
        amp.set_a_config(column.key, columnText(record, column.column, next));
    }
    return startupKept ? checkKeptStartup(amp) : std::nullopt;
}

void SessionReader::loadFittingRecord(const QSqlRecord &record, GenericAmp &amp, short program)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    if (!family)
        return;
    int next = 0;
    for (const FamilyColumn &column : family->fitting) {
        if (column.route == ColumnRoute::Unfilled)
            continue;
        if (column.guarded && !amp.noLiveInstrument)
            return;
        if (storedBeforeColumn(record, column, next))
            continue;
        const QString text = columnText(record, column.column, next);
        // Direction 1 is the counterpart of the 0 with which saveFittingRecords converts the value
        // before storing it.
        if (column.route == ColumnRoute::InputMux)
            amp.set_a_param(program, column.key, amp.swapTcDaiInputMux(short(text.toInt()), 1));
        else
            amp.set_a_param_text(program, column.key, text);
    }
}
