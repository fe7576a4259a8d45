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
#include "instrument/slotstate.h"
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

namespace
{

bool sameConfiguration(
    const GenericAmp &amp, const SlotState &state, int ampType, const SessionIndex::Row &stored)
{
    for (auto it = state.config.cbegin(); it != state.config.cend(); ++it) {
        const QString column = Instrument::configColumnForKey(ampType, it.key());
        if (DatabaseFunctions::isExcludedFromCompare(ampType, it.key()))
            continue;
        if (it.key() == "VC_Mode" && familyValues(amp.ampType()).digitalVcInVcColumns
            && stored.value(column).isNull())
            continue;
        if (stored.value(column).toInt() != amp.get_a_config(it.key()))
            return false;
    }
    return true;
}

bool samePrograms(
    GenericAmp &amp, const SlotState &state, int ampType, const QVector<SessionIndex::Row> &stored)
{
    for (int program = 0; program < stored.size(); ++program) {
        const SessionIndex::Row &row = stored[program];
        const SlotState::Map &values = state.programs[size_t(program)];
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (DatabaseFunctions::isExcludedFromCompare(ampType, it.key()))
                continue;
            int value = row.value(Instrument::fittingColumnForKey(ampType, it.key())).toInt();
            if (it.key() == "input_mux")
                value = amp.swapTcDaiInputMux(short(value), 1);
            if (value != amp.get_a_param(program, it.key()))
                return false;
        }
    }
    return true;
}

// The types as the save stores them; a row that holds none (an older
// program's) says nothing of them.
bool sameTypes(const SlotState &state, const SessionIndex::Row &stored)
{
    const auto same = [&stored](const char *column, int type) {
        const QVariant value = stored.value(column);
        return value.isNull() || value.toInt() == int(short(type));
    };
    return same("TubingType", state.tubingType) && same("TipVentType", state.tipVentType);
}

} // namespace

// True when every compared value of the slot's whole state equals the stored
// one, each as the save stores it. Stored values that are empty or no number
// read as 0; no more than the slot's five programs are read.
bool Instrument::loadStoredSession(
    const QString &fittingTable, const QString &configTable, int ampType, int side)
{
    if (!glb_data.dbConnection || configTable.isEmpty() || fittingTable.isEmpty())
        return false;
    GenericAmp &amp = glb_data.slot(side);
    const SlotState state = SlotState::of(amp);
    const SessionIndex::NewestRows stored
        = SessionIndex().newestRows(glb_data.currentPatientID.toInt(), configTable, fittingTable,
            side, int(state.programs.size()));
    return sameConfiguration(amp, state, ampType, stored.config)
        && samePrograms(amp, state, ampType, stored.programs) && sameTypes(state, stored.config);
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
