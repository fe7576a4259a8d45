// Whether a slot still holds the values of the client's newest stored session
// of the same ear: its configuration row and program rows, value by value.
#include "ui/instrument/instrument.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

namespace {

// Every value comes in bound; only the family's table name is written into the
// statement, quoted as a name.
QSqlQuery boundQuery(const QString &statement, const QString &table)
{
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare(statement.arg(glb_data.dbConnection->driver()->escapeIdentifier(table, QSqlDriver::TableName)));
    query.bindValue(":client", glb_data.currentPatientID);
    return query;
}

// The newest save of the client that holds a configuration row for this ear.
QVariant newestStorageTime(const QString &configTable, int side)
{
    QSqlQuery query = boundQuery("SELECT StorageTime FROM %1 WHERE ClientNumber = :client AND WhichEar = :ear "
                                 "ORDER BY StorageTime DESC LIMIT 1",
                                 configTable);
    query.bindValue(":ear", side);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

QSqlRecord storedConfigRow(const QString &configTable, const QVariant &storageTime, int side)
{
    QSqlQuery query = boundQuery("SELECT * FROM %1 WHERE ClientNumber = :client AND StorageTime = :storage "
                                 "AND WhichEar = :ear ORDER BY ID DESC LIMIT 1",
                                 configTable);
    query.bindValue(":storage", storageTime);
    query.bindValue(":ear", side);
    return query.exec() && query.next() ? query.record() : QSqlRecord();
}

int storedProgramCount(const QString &fittingTable, const QVariant &storageTime, int side)
{
    QSqlQuery query = boundQuery("SELECT COUNT(ID) AS NumberOfPrograms FROM %1 WHERE ClientNumber = :client "
                                 "AND StorageTime = :storage AND WhichEar = :ear",
                                 fittingTable);
    query.bindValue(":storage", storageTime);
    query.bindValue(":ear", side);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QSqlRecord storedProgramRow(const QString &fittingTable, const QVariant &storageTime, int side, int program)
{
    QSqlQuery query = boundQuery("SELECT * FROM %1 WHERE ClientNumber = :client AND ProgramNumber = :program "
                                 "AND WhichEar = :ear AND StorageTime = :storage",
                                 fittingTable);
    query.bindValue(":program", program);
    query.bindValue(":ear", side);
    query.bindValue(":storage", storageTime);
    return query.exec() && query.next() ? query.record() : QSqlRecord();
}

// The amplifier type of the client's newest instrument row of that ear; 0 when
// there is none.
int storedAmpType(int side)
{
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare("SELECT AmpType FROM tblPatientInstruments WHERE ClientNumber = :client AND WhichEar = :ear "
                  "ORDER BY Id DESC LIMIT 1");
    query.bindValue(":client", glb_data.currentPatientID);
    query.bindValue(":ear", side);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

bool anySlotWithoutDevice()
{
    for (const GenericAmp *amp : {&glb_data.ha1, &glb_data.ha2}) {
        if (amp->noLiveInstrument && amp->ampType() != -1)
            return true;
    }
    return false;
}

} // namespace

// The newest stored instrument of the side is only read; a difference from the
// connected instrument is told to the user.
bool Instrument::loadStoredDataForConnectedDevices(int ampType, int side)
{
    Log("instrument.log", 4) << "loadStoredDataForConnectedDevices: glb_data.currentPatientID =  "
                             << glb_data.currentPatientID;
    if (glb_data.currentPatientID.isEmpty() || !glb_data.dbConnection)
        return false;
    // The schema is in place before its tables are read.
    DatabaseFunctions database;
    const int storedType = storedAmpType(side);
    if (anySlotWithoutDevice() || storedType == 0 || storedType != ampType)
        return false;
    if (!loadStoredSession(DatabaseFunctions::getFittingTableName(storedType),
                           DatabaseFunctions::getConfigTableName(storedType), storedType, side)) {
        if (side == 0)
            MsgBox::information("Mismatched parameters", glb_mainWindow, tr("Warning: RIGHT side mismatched parameters"),
                                tr("Viewing parameters from Right instrument.\n\nParameters in Right instrument don't "
                                   "match parameters from the most recent session in the database for this client."
                                   "\n\nYou may load database sessions from the file menu."),
                                false);
        else
            MsgBox::information("Mismatched parameters", glb_mainWindow, tr("Warning: LEFT side mismatched parameters"),
                                tr("Viewing parameters from LEFT instrument.\n\nParameters in Left instrument don't "
                                   "match parameters from the most recent session in the database for this client."
                                   "\n\nYou may load database sessions from the file menu."),
                                false);
    }
    return false;
}

// True when every compared value equals the stored one. Stored values that are
// empty or no number read as 0; no more than the slot's five programs are read.
bool Instrument::loadStoredSession(const QString &fittingTable, const QString &configTable, int ampType, int side)
{
    if (!glb_data.dbConnection || configTable.isEmpty() || fittingTable.isEmpty())
        return false;
    DatabaseFunctions database;
    GenericAmp &amp = side == 0 ? glb_data.ha1 : glb_data.ha2;
    const QVariant storageTime = newestStorageTime(configTable, side);
    const QSqlRecord config = storedConfigRow(configTable, storageTime, side);
    const QMap<QString, int> configValues = amp.configMap.value(ampType);
    for (auto it = configValues.cbegin(); it != configValues.cend(); ++it) {
        const QString column = configColumnForKey(ampType, it.key());
        if (database.isExcludedFromCompare(ampType, it.key()))
            continue;
        if (it.key() == "VC_Mode" && amp.ampType() == 23 && config.isNull(column))
            continue;
        if (config.value(column).toInt() != amp.get_a_config(it.key()))
            return false;
    }
    const int programs = qMin(storedProgramCount(fittingTable, storageTime, side), int(amp.programMaps.size()));
    for (int program = 0; program < programs; ++program) {
        const QSqlRecord row = storedProgramRow(fittingTable, storageTime, side, program);
        const QMap<QString, int> values = amp.programMaps[size_t(program)].value(ampType);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (database.isExcludedFromCompare(ampType, it.key()))
                continue;
            int stored = row.value(fittingColumnForKey(ampType, it.key())).toInt();
            if (it.key() == "input_mux")
                stored = amp.swapTcDaiInputMux(short(stored), 1);
            if (stored != amp.get_a_param(program, it.key()))
                return false;
        }
    }
    return true;
}

QString Instrument::configColumnForKey(int ampType, const QString &key)
{
    if (ampType == 23 && key.startsWith("VC_Digital_")
        && (key == "VC_Digital_Numsteps" || key == "VC_Digital_Startup" || key == "VC_Digital_Stepsize"))
        return "VC_" + key.mid(int(qstrlen("VC_Digital_")));
    return key;
}

QString Instrument::fittingColumnForKey(int, const QString &key)
{
    return key;
}
