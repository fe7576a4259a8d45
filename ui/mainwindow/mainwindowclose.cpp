// Closing the main window: the cloud queue sent again in cloud mode, the exit
// question naming any unsaved data, and the geometry kept for the next start.
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>

#include "app/helpassistant.h"
#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "noah/noah.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgbox.h"

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (glb_data.dbType() == 777) {
        Tidewell tidewell;
        tidewell.sendXMLfilesFromDb();
    }
    const QString text
        = tr("%1 Are you sure you want to exit the application?").arg(unsavedWorkMessage());
    const int answer = MsgBox::question(tr("Information"), this, tr("Exit"), text, false, true,
        MsgBox::tr("Yes"), MsgBox::tr("No"), true);
    if (answer != MsgBox::Yes) {
        event->ignore();
        return;
    }
    runExitSequence();
    event->accept();
}

void MainWindow::exitRequestedByNoah()
{
    if (unsavedDataState() == 0) {
        runExitSequence();
        return;
    }
    const QString text = tr("%1 Do you want to save the data before you exit the application?")
                             .arg(unsavedDataMessage());
    const int answer = MsgBox::question(tr("Information"), this, tr("Exit"), text, false, true,
        MsgBox::tr("Yes"), MsgBox::tr("No"));
    if (answer == MsgBox::Yes && noah)
        noah->handleBeforeModuleDisconnect();
    if (answer == MsgBox::Yes || answer == MsgBox::No)
        runExitSequence();
}

// Besides the instruments' and the sessions' data, an audiogram and a client's
// details typed but not saved are lost at exit, so the question names them too.
QString MainWindow::unsavedWorkMessage()
{
    QStringList parts;
    if (!unsavedDataMessage().isEmpty())
        parts << unsavedDataMessage();
    if (audiogramChanged())
        parts << tr("You have unsaved audiogram changes.");
    if (patientScreen() && patientScreen()->unsavedChanges)
        parts << tr("You have unsaved client details.");
    return parts.join(' ');
}

void MainWindow::runExitSequence()
{
    saveWindowGeometry();
    delete helpAssistant;
    helpAssistant = nullptr;
    QApplication::quit();
}
