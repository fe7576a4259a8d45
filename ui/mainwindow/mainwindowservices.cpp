// The main window as the screen services of the code below the screens: each
// question goes to the page or the widget that can answer it.
#include "ui/mainwindow/mainwindow.h"

#include <QStackedWidget>

#include "app/quilldata.h"
#include "noah/noah.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"
#include "ui_mainwindow.h"

// Answers requests from code that has no widget of its own, by passing them to MsgBox with this
// window as parent, to the status bar or to a page. Page accessors return null while a page is not
// in the stack, so those methods check first and fall back to a neutral answer or do nothing.
bool MainWindow::information(const QString &key, const QString &title, const QString &text,
                             bool offerDontShow)
{
    return MsgBox::information(key, this, title, text, offerDontShow);
}

bool MainWindow::warning(const QString &key, const QString &title, const QString &text,
                         bool offerDontShow, Over)
{
    // The Over argument is accepted but has no effect: the box is placed over this window.
    return MsgBox::warning(key, this, title, text, offerDontShow);
}

bool MainWindow::critical(const QString &key, const QString &title, const QString &text,
                          bool offerDontShow)
{
    return MsgBox::critical(key, this, title, text, offerDontShow);
}

int MainWindow::question(const QString &key, const QString &title, const QString &text,
                         bool offerDontShow, bool withCloseButton, const QString &yesText,
                         const QString &noText, const QString &extraText, const QString &acceptText)
{
    // The order of the tests matters, because extraText may be filled along with acceptText. Both
    // filled gives questionWithExtra; only extraText gives questionYesNoCancel; neither gives the
    // plain question. The close-button flag goes in negated here, is not passed on in the second
    // case and goes unchanged in the third.
    if (!acceptText.isEmpty())
        return MsgBox::questionWithExtra(key, this, title, text, offerDontShow, !withCloseButton,
                                         yesText, noText, extraText, acceptText);
    if (!extraText.isEmpty())
        return MsgBox::questionYesNoCancel(key, this, title, text, offerDontShow, yesText, noText,
                                           extraText);
    return MsgBox::question(key, this, title, text, offerDontShow, withCloseButton, yesText, noText);
}

void MainWindow::statusMessage(const QString &text, int durationMs)
{
    updateStatusBarMessage(text, durationMs);
}

std::unique_ptr<ProgressSink> MainWindow::progress(const QString &text, int minimum, int maximum)
{
    // The caller owns the bar, which ends with the returned pointer.
    return std::make_unique<ProgressBar>(text, nullptr, minimum, maximum);
}

int MainWindow::currentPage()
{
    return ui->mainScreen->currentIndex();
}

void MainWindow::refreshClientList()
{
    if (patientPersonalInfo *screen = patientScreen())
        screen->refreshTable();
}

int MainWindow::clientGender()
{
    // For type 999 the binding answers instead of the client page. The result is 0 when there is
    // no binding or no page to ask, so callers cannot tell that case from a real 0.
    if (glb_data.dbType() == 999)
        return noah ? noah->getPatientGender() : 0;
    patientPersonalInfo *screen = patientScreen();
    return screen ? screen->getGender() : 0;
}

bool MainWindow::anyModelSelected()
{
    Instrument *screen = instrumentScreen();
    // Without the instrument screen the answer is false, the same as with no model chosen.
    return screen && screen->isAnyModelSelected();
}

QString MainWindow::familyModelText(int side)
{
    Instrument *screen = instrumentScreen();
    // A null string stands in when there is no instrument screen.
    return screen ? screen->familyModelText(side) : QString();
}

void MainWindow::instrumentWritten(int)
{
    // The argument is ignored, so the prompt controls are updated the same way for any value.
    if (FinalizationScreen *screen = finalizationScreen())
        screen->updatePromptControls();
}
