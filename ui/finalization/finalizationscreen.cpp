// The finalization screen: both slots' pages, the link of the two sides, the
// print of the fitting report and the permanent write with the session save.
#include "ui/finalization/finalizationscreen.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "cloud/tidewell.h"
#include "database/databasefunctions.h"
#include "instrument/genericamp.h"
#include "noah/noah.h"
#include "ui/finalization/finalization.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/printing.h"
#include "ui_finalizationscreen.h"

namespace
{

// A slot without an instrument holds type -1. Simulated instruments count as present too, so this
// alone does not allow a hardware write.
bool present(const GenericAmp &amp)
{
    return amp.ampType() != -1;
}

// Both tests are needed: an empty slot fails on its type, a simulated instrument fails on
// noLiveInstrument.
bool live(const GenericAmp &amp)
{
    return present(amp) && !amp.noLiveInstrument;
}

// The macro only marks the text for the translators; sendToCloud translates it later through tr().
// That lookup works because the context named here equals the class name tr() uses, so the two
// must change together.
const char *const cloudFailureText = QT_TRANSLATE_NOOP("FinalizationScreen",
    "Data transfer to cloud database not successful.\n\nAttempts to send the data again will be "
    "made until all "
    "data is transferred. This happens on program exit, start, and the next time you press the "
    "permanent write "
    "button on the Finalization page.\n\nAs long as you haven't received instrument related "
    "errors, this fitting "
    "is succesful.\n\nYou may continue to do new fittings without a problem.");

} // namespace

FinalizationScreen::FinalizationScreen(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_FinalizationScreen())
{
    // setupUi also connects the on_<widget>_clicked slots by object name. Renaming a button in the
    // form or its slot here breaks the click without a compile error.
    ui->setupUi(this);
    applyStyleSheet(this, "finalization.css");
    // The second argument is the slot, not the ear. The left frame holds slot 0 even when slot 0
    // drives the right ear; only the labels set in displaySideProperly tell the ears apart.
    slot0Page = new Finalization(ui->frameLeftSide, 0);
    slot1Page = new Finalization(ui->frameRightSide, 1);
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::refreshScreenNeeded, this,
            &FinalizationScreen::displaySideProperly);
    // Each page's signal is connected to both pages, four connections in all, so a choice made on
    // one side also refreshes the other.
    for (Finalization *page : { slot0Page, slot1Page }) {
        connect(
            page, &Finalization::repopulate, slot0Page, &Finalization::populate_config_features);
        connect(
            page, &Finalization::repopulate, slot1Page, &Finalization::populate_config_features);
    }
    connect(this, &FinalizationScreen::repopulateConfigs, slot0Page,
        &Finalization::populate_config_features);
    connect(this, &FinalizationScreen::repopulateConfigs, slot1Page,
        &Finalization::populate_config_features);
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::autoLockToggled, this,
            &FinalizationScreen::toggleDisableWriteButtons);
    // For this manufacturer the button that only saves is hidden; the permanent write sends the
    // session to the cloud service instead.
    if (glb_data.manufacturerId() == 39)
        ui->butWriteDb->hide();
}

FinalizationScreen::~FinalizationScreen()
{
    // Deleting a widget takes it out of its parent's child list, so the base class does not delete
    // the pages a second time. The ui object only holds pointers; the form's widgets are children
    // of this screen and go with it.
    delete slot0Page;
    delete slot1Page;
    delete ui;
}

void FinalizationScreen::installEventFilters(QObject *filter)
{
    slot0Page->installStatusEventFilters(filter);
    slot1Page->installStatusEventFilters(filter);
}

void FinalizationScreen::synchronizedNotification(bool forceCheck)
{
    slot0Page->synchronizedNotification(forceCheck);
    slot1Page->synchronizedNotification(forceCheck);
}

void FinalizationScreen::updatePromptControls()
{
    slot0Page->updatePromptStates();
    slot1Page->updatePromptStates();
}

void FinalizationScreen::displayNewValues()
{
    slot0Page->populate_config_features();
    slot1Page->populate_config_features();
}

// A pair of one simulated and one live instrument, or no instrument at all,
// goes back to the instrument selection.
void FinalizationScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // In a minimized window nothing below runs, so no warning box appears and no page change is
    // queued.
    if (glb_mainWindow && glb_mainWindow->windowMinimized)
        return;
    const int state = glb_data.binauralSelectionState();
    if (state == 2)
        MsgBox::warning("Instrument selection", glb_mainWindow, tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated or live, "
               "but "
               "not mixed."),
            false);
    // The zero timer runs the page change from the event loop, after this show event has ended,
    // instead of switching pages while this one is still being shown. State 1 goes back silently,
    // state 2 after the warning. The return leaves the panels as they were.
    if (state == 1 || state == 2) {
        if (glb_mainWindow)
            QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butInstrumentSelection_clicked);
        return;
    }
    const bool slot0 = present(glb_data.ha1);
    const bool slot1 = present(glb_data.ha2);
    ui->frameLeftSide->setVisible(slot0);
    ui->labelLeft->setVisible(slot0);
    ui->frameRightSide->setVisible(slot1);
    ui->labelRight->setVisible(slot1);
    // Linking needs two instruments, so a fitting of one side gets no link button.
    ui->stackedWidgetLinkButton->setVisible(slot0 && slot1);
    displaySideProperly();
    ui->butWriteHa->setEnabled(anyLive());
    ui->butWriteHa->setVisible(anyLive());
    // The size actually taken is bounded by the minimum size. updateGeometry then tells a
    // surrounding layout to measure the screen again, now that frames may have been shown or
    // hidden. Whenever the size changes, resizeEvent fits the pages to their frames.
    resize(1, 1);
    updateGeometry();
}

bool FinalizationScreen::anyLive()
{
    return live(glb_data.ha1) || live(glb_data.ha2);
}

void FinalizationScreen::displaySideProperly()
{
    // The main window's flag wins when there is a window; the global data is only the fallback.
    // With the flag false, slot 0 is labelled Right and slot 1 Left.
    const bool leftFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    ui->labelLeft->setText(leftFirst ? tr("Left") : tr("Right"));
    ui->labelRight->setText(leftFirst ? tr("Right") : tr("Left"));
    repaint();
}

void FinalizationScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pages get the size of their frames by hand here, so a change to the frames' layout must
    // still end in a resize of this screen.
    slot0Page->resize(ui->frameLeftSide->size());
    slot1Page->resize(ui->frameRightSide->size());
}

void FinalizationScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void FinalizationScreen::toggleDisableWriteButtons() { }

void FinalizationScreen::on_btnLink_clicked()
{
    QStackedWidget *stack = ui->stackedWidgetLinkButton;
    // The modulo wraps the index round: with two pages it goes 0, 1, 0.
    stack->setCurrentIndex((stack->currentIndex() + 1) % stack->count());
    // The text is picked from the state before the flip. From linked == false the button reads
    // "Linked" and the flag then becomes true; swapping these two lines would invert the text.
    ui->btnLink->setText(linked ? tr("Unlinked") : tr("Linked"));
    linked = !linked;
}

// This flips the state like the other button rather than clearing it, so it unlinks only when the
// sides are linked at the time of the call.
void FinalizationScreen::on_btnUnLink_clicked()
{
    on_btnLink_clicked();
}

void FinalizationScreen::on_btnPrint_clicked()
{
    Printing printing;
    printing.printingPreview();
}

// Writes the instruments only: the counts are dropped, no session is saved and no status text is
// set.
void FinalizationScreen::writeToAllDevices()
{
    writeLiveSlots();
}

// Simulated and absent slots are skipped. A slot whose image update or write
// fails counts as failed; the instrument's own layer reports the failure.
FinalizationScreen::WriteOutcome FinalizationScreen::writeLiveSlots()
{
    WriteOutcome outcome;
    // The array index must equal the slot number, because the loop pairs pages[slot] with
    // glb_data.slot(slot).
    Finalization *pages[] = { slot0Page, slot1Page };
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (!live(amp))
            continue;
        // Not looked at: the mute icons follow the flag, and the driver result is
        // logged.
        static_cast<void>(amp.Audio_On());
        // Comes after Audio_On, since the icons show the flag as that call left it.
        pages[slot]->showMuteState();
        // A failure does not end the loop, so the other side is still written. If slot 0 fails and
        // slot 1 succeeds, the outcome is written 1 and failed 1.
        if (amp.permanentWrite(PermanentWriteOrder::ConfigurationFirst))
            ++outcome.written;
        else
            ++outcome.failed;
    }
    return outcome;
}

void FinalizationScreen::on_butWriteHa_clicked()
{
    // Override cursors are stacked, so this call needs exactly one restore on every path. An early
    // return added before restoreOverrideCursor would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WriteOutcome outcome = writeLiveSlots();
    const bool cloud = glb_data.manufacturerId() == 39 && anyLive();
    // The short circuit keeps sendToCloud, with its message box and its resend of queued files,
    // from running when the cloud does not apply.
    const bool sent = cloud && sendToCloud();
    QApplication::restoreOverrideCursor();
    Store store = Store::NoClient;
    // One store decides the status, in a fixed order: NOAH when the type is 999, then the local
    // database when a client is selected, then the cloud result. If none applies, the value stays
    // NoClient. With a local client selected, a failed transfer has its own box in sendToCloud and
    // does not change the status.
    if (glb_data.dbType() == 999) {
        // The -2 stands for a missing binding and ends in the default text of
        // showNoahWriteMessage. Unlike storeInNoah, this path does not ask NOAH to set a client.
        const int result = glb_mainWindow && glb_mainWindow->noahBinding()
            ? glb_mainWindow->noahBinding()->saveToNoah()
            : -2;
        showNoahWriteMessage(result);
        store = result == 0 ? Store::Saved : Store::Failed;
    } else if (!glb_data.currentPatientID.isEmpty()) {
        store = storeSession();
    } else if (cloud) {
        // The cloud service holds the sessions of clients this program does
        // not keep.
        store = sent ? Store::Saved : Store::Failed;
    }
    synchronizedNotification(true);
    reportPermanentWrite(outcome, store);
    if (glb_mainWindow)
        glb_mainWindow->FinalizationSaveStateMessage();
}

// A failed transfer stays queued; earlier queued transfers are sent again.
// True when the service took the session.
bool FinalizationScreen::sendToCloud()
{
    Tidewell cloud(nullptr);
    const bool sent = cloud.SaveProgramResult();
    if (!sent)
        MsgBox::information(
            "Data transfer fail", glb_mainWindow, tr("Information"), tr(cloudFailureText), false);
    cloud.sendXMLfilesFromDb();
    // The test is for presence, so a simulated instrument beside a live one is marked as well.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        if (present(*amp))
            amp->setDatabaseSync(true);
    }
    return sent;
}

// The status tells what really happened: the fixed text only when every live
// instrument was written and the session stored.
void FinalizationScreen::reportPermanentWrite(const WriteOutcome &outcome, Store store)
{
    QString text;
    // A single failed side rules out the fixed text, even when the other was written and the
    // session saved.
    if (outcome.failed == 0 && outcome.written > 0 && store == Store::Saved) {
        text = tr("Loaded, locked and saved to database");
    } else {
        // Failure outranks success: written 1, failed 1 and Saved give "Writing to the instrument
        // failed, saved to database". Two written without a client give "Loaded and locked,
        // nothing saved: no client is selected".
        text = outcome.failed > 0 ? tr("Writing to the instrument failed")
            : outcome.written > 0 ? tr("Loaded and locked")
                                  : tr("No instrument written");
        text += ", ";
        text += store == Store::Saved  ? tr("saved to database")
            : store == Store::NoClient ? tr("nothing saved: no client is selected")
                                       : tr("saving to database failed");
    }
    // A write that stores nothing says so, rather than leaving the user to
    // believe the session is in the database.
    if (store == Store::NoClient)
        MsgBox::information("Permanent write without client", glb_mainWindow, tr("Information"),
            tr("Nothing was saved to the database because no client is selected."), false);
    if (glb_mainWindow)
        glb_mainWindow->setStatusTip(text);
}

// The status line no longer tells an earlier save once this one failed.
void FinalizationScreen::on_butWriteDb_clicked()
{
    // No instrument is written here. storeSession returns Saved or Failed but never NoClient, so
    // two texts are enough.
    const Store store = storeSession();
    if (glb_mainWindow)
        glb_mainWindow->setStatusTip(
            store == Store::Saved ? tr("Saved to database") : tr("Saving to database failed"));
}

FinalizationScreen::Store FinalizationScreen::storeSession()
{
    if (glb_data.dbType() == 999)
        return storeInNoah(true);
    DatabaseFunctions database;
    return database.saveSession() ? Store::Saved : Store::Failed;
}

// Without a current client NOAH is asked to set one, and the save is tried
// once more; the second result is told like the first.
FinalizationScreen::Store FinalizationScreen::storeInNoah(bool retryWithClient)
{
    Noah *noah = glb_mainWindow ? glb_mainWindow->noahBinding() : nullptr;
    const int result = noah ? noah->saveToNoah() : -2;
    // Results 3 and 4 mean that no client is current. The -2 of a missing binding cannot enter
    // this branch, so noah and glb_mainWindow are both non-null inside it.
    if ((result == 3 || result == 4) && retryWithClient) {
        if (noah->setPatient() == 0) {
            glb_mainWindow->setTitlePatientName(noah->getPatientName());
            // Passing false limits the recursion to one further try. If the second save returns 3
            // again, its message is shown and the result is Failed. If setPatient fails, the first
            // result is reported instead.
            return storeInNoah(false);
        }
    }
    showNoahStoreMessage(result);
    return result == 0 ? Store::Saved : Store::Failed;
}

// Used by the permanent write. Success stays silent because the status line tells it; results
// without a case of their own, such as -2, 3 and 4, get the unknown-error text.
void FinalizationScreen::showNoahWriteMessage(int result)
{
    QString text;
    switch (result) {
    case 0:
        return;
    case 2:
        text = tr("The module is not connected to Noah. Data can't be saved to Noah!");
        break;
    case 5:
    case 6:
        text = tr("Public or private data exceeded the Noah limit.");
        break;
    case 7:
        text = tr("The format 500 of Noah public data is not validated.");
        break;
    case 8:
        text = tr("Some error occured while saving data to Noah.");
        break;
    default:
        text = tr("Unknown error occured while saving data to Noah.");
        break;
    }
    MsgBox::information("NoahError", this, tr("Saving data to Noah failed!"), text, false);
}

// Used by storeInNoah for the final result, after a possible retry. It has a text for the missing
// client, while the size and format errors 5 to 8 share the general text with -2.
void FinalizationScreen::showNoahStoreMessage(int result)
{
    switch (result) {
    case 0:
        return;
    case 2:
        MsgBox::information("NoahError", this, tr("Saving data to Noah failed!"),
            tr("The module is not connected to Noah. Data can't be saved to Noah!"), false);
        return;
    case 3:
    case 4:
        MsgBox::information("NoahError", this, tr("Can't save to database!"),
            tr("Can't save to database because there is no current patient selected."), false);
        return;
    default:
        MsgBox::information("NoahError", this, tr("Error on save!"),
            tr("An error ocurred while saving data to database. Saving to database failed!"),
            false);
        return;
    }
}
