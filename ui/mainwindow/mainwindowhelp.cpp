// The Help menu: the help page of the page shown, the revision history, the
// connected instruments' identities and the splash picture.
#include "ui/mainwindow/mainwindow.h"

#include <QCoreApplication>

#include "app/helpassistant.h"
#include "app/quilldata.h"
#include "app/splashscreen.h"
#include "instrument/genericamp.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/widgets/msgbox.h"

// The three log pages share one help file, and a page without a case of its own gets the index, so
// a new page has help to open even before it is listed here.
QString MainWindow::helpPage(int page)
{
    switch (page) {
    case PageClient:
        return "client.html";
    case PageAudiogram:
        return "audiogram.html";
    case PageInstrument:
        return "instrument.html";
    case PagePreFitting:
        return "prefitting.html";
    case PageTuning:
        return "tuning.html";
    case PageAdviser:
        return "adjustment.html";
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog:
        return "datalogging.html";
    case PageFinalization:
        return "finalization.html";
    default:
        return "index.html";
    }
}

void MainWindow::on_actionContents_triggered()
{
    helpAssistant->showDocumentation(helpPage(navigation->current()), currentLanguage());
}

void MainWindow::on_actionRevision_History_triggered()
{
    // The path starts from the program's folder, so the page is found whatever the working
    // directory is.
    auto *history = new OutputDialog(nullptr,
        QCoreApplication::applicationDirPath() + "/RevisionHistory.html",
        tr("Fitting Software Revision History"), 0, Qt::ApplicationModal);
    history->show();
}

// "\nLeft (serial) firmware version: 2.7     " per live instrument, slot 1
// first.
QString MainWindow::instrumentIdentity(int slot) const
{
    const GenericAmp &amp = glb_data.slot(slot);
    // The empty string lets on_actionAbout_Instruments_triggered join both slots without testing
    // them.
    if (amp.noLiveInstrument)
        return QString();
    // Slot 0 is the left ear when isLeftEarFirst is true, and slot 1 is when it is false. With
    // isLeftEarFirst false, slot 1 compares false with false and is named left.
    const bool left = (slot == 0) == isLeftEarFirst;
    return "\n" + (left ? tr("Left") : tr("Right")) + " (" + amp.getFullSerialNumber() + ")"
        + tr(" firmware version: ")
        + QString("%1.%2     ").arg(amp.getAlgVerMajor()).arg(amp.getAlgVerMinor());
}

void MainWindow::on_actionAbout_Instruments_triggered()
{
    // The joined text is empty only when neither slot has a live instrument. With one instrument,
    // only its own line is shown.
    const QString text = instrumentIdentity(1) + instrumentIdentity(0);
    MsgBox::information("Instrument detection", this, tr("About Instruments"),
        text.isEmpty() ? tr("No instruments detected.") : text, false);
}

void MainWindow::on_actionAbout_triggered()
{
    showSplashScreen(0);
}
