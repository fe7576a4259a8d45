// The window title (version, client and the instrument of each slot), the
// texts of the unsaved-data state and the status tip that asks for a write.
#include "ui/mainwindow/mainwindow.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/instrument/instrument.h"

void MainWindow::setTitlePatientName(const QString &name)
{
    titlePatientName = name;
    clearStatusNote();
    updateWindowTitle();
}

QString MainWindow::writeNotice() const
{
    return tr(
        "Parameters Changed: please Load and Lock your instrument before going to next page.");
}

bool MainWindow::writeNoticeHolds() const
{
    return writeNoticeGiven
        && (glb_data.ha1.isDeviceOutOfSync() || glb_data.ha2.isDeviceOutOfSync());
}

void MainWindow::showWriteNotice()
{
    writeNoticeGiven = true;
    setStatusTip(writeNotice());
}

// A notice that still holds stays until what it asks is done: the write
// notice comes back, in the language now chosen.
void MainWindow::clearStatusNote()
{
    writeNoticeGiven = writeNoticeHolds();
    const QString note = writeNoticeGiven ? writeNotice() : QString();
    if (statusTip() != note)
        replaceStatusTip(note);
}

void MainWindow::dropWriteNoticeIfDone()
{
    if (!writeNoticeGiven || writeNoticeHolds())
        return;
    writeNoticeGiven = false;
    if (statusTip() == writeNotice())
        replaceStatusTip(QString());
}

void MainWindow::updateWindowTitle()
{
    QString title = glb_data.appTitle + "  (" + glb_data.softwareVersion + " "
        + glb_data.sealedDateCode().left(10) + ")";
    if (!titlePatientName.isEmpty() && glb_data.manufacturerId() != 39)
        title += "    [" + titlePatientName + "]";
    title += slotTitleSegment(0) + slotTitleSegment(1);
    setWindowTitle(title);
}

// "    L: model (serial)": the letter of the ear the slot drives, then what the
// slot holds.
QString MainWindow::slotTitleSegment(int slot) const
{
    const bool left = (slot == 0) == isLeftEarFirst;
    QString segment = "    " + (left ? tr("L") : tr("R")) + ":";
    GenericAmp &amp = glb_data.slot(slot);
    if (amp.ampType() == -1)
        return segment + tr(" (No Aid)");
    segment += " ";
    if (Instrument *screen = instrumentScreen())
        segment += screen->selectedModelName(slot);
    if (!amp.noLiveInstrument)
        return segment + " (" + amp.getFullSerialNumber() + ")";
    const QString serial = amp.getSimulatedSerialNumber();
    return segment
        + (serial.isEmpty() ? tr(" (Simulated)") : " (" + tr("Simulated ") + serial + ")");
}

// The side named is the ear the slot drives.
QString MainWindow::unsavedDataMessage()
{
    const QString slot0Side = isLeftEarFirst ? tr("Left Side") : tr("Right Side");
    const QString slot1Side = isLeftEarFirst ? tr("Right Side") : tr("Left Side");
    switch (unsavedDataState()) {
    case 0:
        return QString();
    case 1:
        return tr("You have unsaved data - device (Both sides).");
    case 2:
        return tr("You have unsaved data - database (Both sides).");
    case 3:
        return tr("You have unsaved data - both, device and database.");
    case 4:
        return tr("You have unsaved data - device (%1).").arg(slot0Side);
    case 5:
        return tr("You have unsaved data - device (%1).").arg(slot1Side);
    case 6:
        return tr("You have unsaved data - database (%1).").arg(slot0Side);
    case 7:
        return tr("You have unsaved data - database (%1).").arg(slot1Side);
    default:
        return tr("You have unsaved data.");
    }
}

bool MainWindow::isChangesHandled() const
{
    return changesHandled;
}

void MainWindow::setChangesHandled(bool handled)
{
    changesHandled = handled;
}

// A change on the instrument screen shows in the title.
void MainWindow::connectTitleUpdates()
{
    if (Instrument *screen = instrumentScreen())
        connect(screen, &Instrument::instrumentChanged, this, &MainWindow::updateWindowTitle);
    updateWindowTitle();
}
