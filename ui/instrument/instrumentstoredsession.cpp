// Whether a slot still holds the values of the client's newest stored session
// of the same ear: its configuration row and program rows, value by value.
#include "ui/instrument/instrument.h"

#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/sessionindex.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

namespace
{

bool anySlotWithoutDevice()
{
    for (const GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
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
    const int storedType = SessionIndex().newestAmpType(glb_data.currentPatientID.toInt(), side);
    if (anySlotWithoutDevice() || storedType == 0 || storedType != ampType)
        return false;
    if (!loadStoredSession(DatabaseFunctions::getFittingTableName(storedType),
            DatabaseFunctions::getConfigTableName(storedType), storedType, side)) {
        // Named by the ear the slot drives, as the other screens name it, not
        // by the slot's place.
        if (!drivesLeftEar(side))
            MsgBox::information("Mismatched parameters", glb_mainWindow,
                tr("Warning: RIGHT side mismatched parameters"),
                tr("Viewing parameters from Right instrument.\n\nParameters in Right instrument "
                   "don't "
                   "match parameters from the most recent session in the database for this client."
                   "\n\nYou may load database sessions from the file menu."),
                false);
        else
            MsgBox::information("Mismatched parameters", glb_mainWindow,
                tr("Warning: LEFT side mismatched parameters"),
                tr("Viewing parameters from LEFT instrument.\n\nParameters in Left instrument "
                   "don't "
                   "match parameters from the most recent session in the database for this client."
                   "\n\nYou may load database sessions from the file menu."),
                false);
    }
    return false;
}

// True when every compared value equals the stored one. Stored values that are
// empty or no number read as 0; no more than the slot's five programs are read.
bool Instrument::loadStoredSession(
    const QString &fittingTable, const QString &configTable, int ampType, int side)
{
    if (!glb_data.dbConnection || configTable.isEmpty() || fittingTable.isEmpty())
        return false;
    GenericAmp &amp = glb_data.slot(side);
    const SessionIndex::NewestRows stored
        = SessionIndex().newestRows(glb_data.currentPatientID.toInt(), configTable, fittingTable,
            side, int(amp.programMaps.size()));
    const QMap<QString, int> configValues = amp.configMap.value(ampType);
    for (auto it = configValues.cbegin(); it != configValues.cend(); ++it) {
        const QString column = configColumnForKey(ampType, it.key());
        if (DatabaseFunctions::isExcludedFromCompare(ampType, it.key()))
            continue;
        if (it.key() == "VC_Mode" && familyValues(amp.ampType()).digitalVcInVcColumns
            && stored.config.value(column).isNull())
            continue;
        if (stored.config.value(column).toInt() != amp.get_a_config(it.key()))
            return false;
    }
    for (int program = 0; program < stored.programs.size(); ++program) {
        const SessionIndex::Row &row = stored.programs[program];
        const QMap<QString, int> values = amp.programMaps[size_t(program)].value(ampType);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (DatabaseFunctions::isExcludedFromCompare(ampType, it.key()))
                continue;
            int value = row.value(fittingColumnForKey(ampType, it.key())).toInt();
            if (it.key() == "input_mux")
                value = amp.swapTcDaiInputMux(short(value), 1);
            if (value != amp.get_a_param(program, it.key()))
                return false;
        }
    }
    return true;
}

QString Instrument::configColumnForKey(int ampType, const QString &key)
{
    if (familyValues(ampType).digitalVcInVcColumns && key.startsWith("VC_Digital_")
        && (key == "VC_Digital_Numsteps" || key == "VC_Digital_Startup"
            || key == "VC_Digital_Stepsize"))
        return "VC_" + key.mid(int(qstrlen("VC_Digital_")));
    return key;
}

QString Instrument::fittingColumnForKey(int, const QString &key)
{
    return key;
}
