// Arriving at the client, audiogram or instrument page with fitting changes
// that neither the database nor the instruments hold yet.
#include "ui/mainwindow/mainwindow.h"

#include <QTimer>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "instrument/genericamp.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"

namespace
{

bool clientOpen()
{
    return glb_data.currentPatientID.toInt() > 0;
}

bool liveInstrument(GenericAmp &amp)
{
    return amp.ampType() != -1 && !amp.noLiveInstrument;
}

// Writes and locks the slot's live instrument in four steps of the bar. The
// first step that fails ends the slot's write and leaves the slot out of step
// with its instrument; false then.
bool writeAndLock(GenericAmp &amp, ProgressBar &progress)
{
    progress.next();
    // Not looked at: the mute icons follow the flag, and the driver result is
    // logged.
    static_cast<void>(amp.Audio_On());
    const bool mapsSent = amp.handOverMaps();
    progress.next();
    const bool loaded = mapsSent && amp.Load(-1, true, true) == 0;
    progress.next();
    const bool locked = loaded && amp.Lock(-1) == 0;
    progress.next();
    if (!locked) {
        amp.setDeviceSync(false);
        return false;
    }
    static_cast<void>(amp.Audio_On());
    return true;
}

} // namespace

void MainWindow::confirmLeavePage(const QString &pageName)
{
    if (undo.nothingToUndo() || changesHandled)
        return;
    GenericAmp &first = glb_data.ha1;
    GenericAmp &second = glb_data.ha2;
    const bool database
        = clientOpen() && (first.isDatabaseOutOfSync() || second.isDatabaseOutOfSync());
    const bool instruments = (liveInstrument(first) && first.isDeviceOutOfSync())
        || (liveInstrument(second) && second.isDeviceOutOfSync());
    if (!database && !instruments)
        return;
    const QString text = tr("You chose to go to the %1.  Do you want to:",
        "You chose to go to the Instrument Page.  Do you want to:")
                             .arg(pageName);
    const QString saveChoice = !database ? tr("Save to instrument(s)")
        : instruments                    ? tr("Save to Database [and permanently to instrument(s)]")
                                         : tr("Save to Database");
    // A Yes that writes the instruments is not Return's: proceeding keeps the
    // edits in the program, unsaved.
    const int answer = MsgBox::question(tr("Save Data"), this, tr("Save Your Data"), text, false,
        true, saveChoice, tr("Proceed without Saving"), instruments);
    if (answer == MsgBox::No) {
        changesHandled = true;
    } else if (answer == MsgBox::Yes) {
        saveBeforeLeaving(database, instruments);
    } else {
        QTimer::singleShot(0, this, &MainWindow::gotoMostRecentScreen);
    }
}

// Both slots as a whole: the session to the database first, then every live
// instrument written and locked.
void MainWindow::saveBeforeLeaving(bool database, bool instruments)
{
    if (database) {
        DatabaseFunctions functions;
        // "Session saved" only after a save that stored; a failed one told why.
        if (functions.saveSession())
            updateStatusBarMessage(tr("Session saved"), 3000);
    }
    if (!instruments)
        return;
    ProgressBar progress(tr("Saving instrument data in Progress..."), nullptr, 0, 10);
    progress.next();
    bool failed[2] = {};
    for (int slot = 0; slot < 2; ++slot)
        failed[slot]
            = liveInstrument(glb_data.slot(slot)) && !writeAndLock(glb_data.slot(slot), progress);
    progress.next();
    reportUnwrittenInstruments(failed[0], failed[1]);
}

int MainWindow::unsavedDataState()
{
    if (undo.nothingToUndo())
        return 0;
    GenericAmp &first = glb_data.ha1;
    GenericAmp &second = glb_data.ha2;
    // 0 nothing, 1 slot 0, 2 slot 1, 3 both.
    int database = 0;
    if (clientOpen() || glb_data.dbType() == 999)
        database = (first.isDatabaseOutOfSync() ? 1 : 0) | (second.isDatabaseOutOfSync() ? 2 : 0);
    int instruments = 0;
    if (liveInstrument(first) || liveInstrument(second))
        instruments = (first.isDeviceOutOfSync() ? 1 : 0) | (second.isDeviceOutOfSync() ? 2 : 0);
    if (database && instruments)
        return 3;
    if (instruments)
        return instruments == 3 ? 1 : instruments == 1 ? 4 : 5;
    if (database)
        return database == 3 ? 2 : database == 1 ? 6 : 7;
    return 0;
}
