// The File menu: open and save what the page shown stands for (the client
// record, the audiograms or the fitting session), save a new session, print
// and exit.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QPointer>
#include <QVariant>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "database/databasefunctions.h"
#include "database/sessionindex.h"
#include "instrument/genericamp.h"
#include "ui/audiogram/audiogram.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgbox.h"
#include "ui_mainwindow.h"

namespace
{

// The one session picker of the last Open.
QPointer<LoadSessionData> sessionDialog;

// An empty id is the only sign of a missing client; the save and audiogram branches ask this
// before they touch stored data.
bool clientMissing()
{
    return glb_data.currentPatientID.isEmpty();
}

// The id is kept as text, and toInt() turns an empty or non-numeric one into 0, so without a
// client the count is asked for id 0.
int storedSessionCount()
{
    return SessionIndex().count(glb_data.currentPatientID.toInt());
}

} // namespace

// The page tests mirror those of on_actionOpen_triggered(): a page that gets its own kind of open
// there needs its own text here, or the entry would promise something else than it does.
void MainWindow::setOpenActionText(int page)
{
    ui->actionOpen->setText(page == PageClient ? "Open Client Record"
            : page == PageAudiogram            ? "Open Audiograms"
                                               : "Open Fitting Session");
}

// Keep in step with the branches of on_actionSave_triggered(), where every page but the client and
// audiogram pages saves the session.
void MainWindow::setSaveActionText(int page)
{
    ui->actionSave->setText(page == PageClient ? "Save Client Record"
            : page == PageAudiogram            ? "Save Audiograms"
                                               : "Save Fitting Session");
}

void MainWindow::noClientMessage()
{
    MsgBox::information("Patient Selection", this, tr("No patient is selected yet."),
        tr("Select patient first."), false);
}

void MainWindow::on_actionOpen_triggered()
{
    // The client page needs no selected client, since this is where one is opened; the audiogram
    // page insists on one, and all other pages depend on a stored session instead.
    if (navigation->current() == PageClient) {
        patientScreen()->open_save();
    } else if (navigation->current() == PageAudiogram) {
        if (clientMissing())
            noClientMessage();
        else
            audiogramScreen()->loadAudiogram();
    } else if (storedSessionCount() < 1) {
        MsgBox::information("No session saved", this, tr("No saved session found for this client."),
            tr("Session must first be saved."), false);
    } else {
        // At most one picker exists. The QPointer turns null when a picker has already been
        // destroyed, for instance together with its parent window, so this delete never meets a
        // dangling pointer.
        delete sessionDialog;
        sessionDialog = new LoadSessionData(this);
        sessionDialog->show();
    }
}

// A confirmation follows only a save that stored: a refused or failed save has
// told the user why, and "saved" beside it would be false.
void MainWindow::on_actionSave_triggered()
{
    // Comes before the page is looked at, so it runs whichever page is shown, and even if the save
    // below is then refused.
    if (glb_data.manufacturerId() == 39) {
        Tidewell tidewell;
        tidewell.sendXMLfilesFromDb();
    }
    if (navigation->current() == PageClient) {
        if (patientScreen()->on_butSave_clicked())
            updateStatusBarMessage(tr("Client saved"), 3000);
    } else if (navigation->current() == PageAudiogram) {
        if (clientMissing())
            noClientMessage();
        else if (audiogramScreen()->saveAudiogram())
            updateStatusBarMessage(tr("Audiogram saved"), 3000);
    } else if (clientMissing()) {
        // Checked before the instruments, so a user lacking both is told about the patient first.
        noClientMessage();
    } else if (glb_data.ha1.ampType() != -1 || glb_data.ha2.ampType() != -1) {
        // One chosen side is enough: with ha1 at -1 and ha2 at any other type the session is
        // saved.
        saveSessionWithConfirmation();
    } else {
        MsgBox::information("Instrument Selection", this, tr("There is no instrument selected"),
            tr("Please select instrument"), false);
    }
}

// Does not check for a client itself; both callers do so before calling.
void MainWindow::saveSessionWithConfirmation()
{
    DatabaseFunctions functions;
    if (functions.saveSession())
        updateStatusBarMessage(tr("Session saved"), 3000);
}

// The save of this call still asks whether to overwrite; the next one stores
// a new session.
void MainWindow::on_actionSave_New_Session_triggered()
{
    if (navigation->current() == PageClient) {
        if (patientScreen()->on_butSave_clicked())
            updateStatusBarMessage(tr("Client saved"), 3000);
    } else if (clientMissing()) {
        noClientMessage();
    } else if (navigation->current() == PageAudiogram) {
        audiogramScreen()->syncClientId();
    } else {
        saveSessionWithConfirmation();
    }
    // Set last on purpose of order: placed above the branches, it would already apply to the save
    // made by this very call.
    glb_data.skipOverwriteQuestion = true;
}

void MainWindow::on_action_Print_triggered()
{
    // State 2 explains itself to the user, any other state but 0 ends silently, and only 0 goes on
    // to the report.
    const int state = glb_data.binauralSelectionState();
    if (state == 2) {
        MsgBox::warning("Instrument selection", this, tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated or live, "
               "but not mixed."),
            false);
        return;
    }
    if (state != 0)
        return;
    // Both preparations belong to the instrument page and must precede the report, with the
    // factory defaults applied before the selection is checked. From any other page the report
    // opens without them.
    if (glb_data.anySimulatedCalder() && navigation->current() == PageInstrument)
        glb_data.applyFactoryDefaults();
    if (glb_data.anySimulated() && navigation->current() == PageInstrument)
        instrumentScreen()->checkSelectionOnHide();
    printFittingReport();
}

void MainWindow::on_actionPrint_Preview_triggered()
{
    // Shows no message when the state is not 0, and skips the instrument page's preparations that
    // Print makes.
    if (glb_data.binauralSelectionState() == 0)
        printFittingReport();
}

// The finalization screen opens the report's print preview.
void MainWindow::printFittingReport()
{
    if (FinalizationScreen *screen = finalizationScreen())
        screen->on_btnPrint_clicked();
}

void MainWindow::on_action_Exit_triggered()
{
    // close() sends the window a close event, so a handler of that event can still refuse to exit.
    close();
}
