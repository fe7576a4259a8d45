/*
 * Answers requests from the code below the screens by passing each one to a message box, the main
 * window or the page that holds the answer. The pages are looked up again on each call and may be
 * absent; a query then gives 0, false or an empty string, and a command does nothing. Message
 * boxes get the main window as parent, except a warning that parentFor() places over the
 * configuration editor. The only state is the reference to the window, which must therefore
 * outlive this object.
 */
#include "ui/mainwindow/windowscreenservices.h"

#include <QTimer>

#include "app/quilldata.h"
#include "noah/noah.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/progressbar.h"

WindowScreenServices::WindowScreenServices(MainWindow &window)
    : window(window)
{
}

bool WindowScreenServices::information(
    const QString &key, const QString &title, const QString &text, bool offerDontShow)
{
    return MsgBox::information(key, &window, title, text, offerDontShow);
}

bool WindowScreenServices::warning(
    const QString &key, const QString &title, const QString &text, bool offerDontShow, Over over)
{
    return MsgBox::warning(key, parentFor(over), title, text, offerDontShow);
}

// On the tuning page with automatic writing on, the configuration editor the
// tuning screen keeps open is in front: a box under it could not be seen.
QWidget *WindowScreenServices::parentFor(Over over)
{
    // The caller must ask for the editor, the tuning page must be current and autoLoad must be 1
    // before the editor is looked at. In the other cases, or with no visible editor, the main
    // window is the parent, so the result is never null.
    if (over != Over::ConfigEditorOnTuningPage || window.currentPage() != PageTuning
        || glb_data.autoLoad != 1)
        return &window;
    Tuning *screen = window.tuningScreen();
    if (!screen || !screen->configEditor || !screen->configEditor->isVisible())
        return &window;
    return screen->configEditor;
}

bool WindowScreenServices::critical(
    const QString &key, const QString &title, const QString &text, bool offerDontShow)
{
    return MsgBox::critical(key, &window, title, text, offerDontShow);
}

int WindowScreenServices::question(const QString &key, const QString &title, const QString &text,
    bool offerDontShow, bool withCloseButton, const QString &yesText, const QString &noText,
    const QString &extraText, const QString &acceptText)
{
    // acceptText is tested first because a question with an accept button can carry an extra text
    // too, and the extraText branch would drop the accept button. The close-button flag is passed
    // negated here, and the yes-no-cancel branch does not use it.
    if (!acceptText.isEmpty())
        return MsgBox::questionWithExtra(key, &window, title, text, offerDontShow, !withCloseButton,
            yesText, noText, extraText, acceptText);
    if (!extraText.isEmpty())
        return MsgBox::questionYesNoCancel(
            key, &window, title, text, offerDontShow, yesText, noText, extraText);
    return MsgBox::question(
        key, &window, title, text, offerDontShow, withCloseButton, yesText, noText);
}

int WindowScreenServices::questionNoByDefault(const QString &key, const QString &title,
    const QString &text, const QString &yesText, const QString &noText)
{
    return MsgBox::question(key, &window, title, text, false, true, yesText, noText, true);
}

void WindowScreenServices::statusMessage(const QString &text, int durationMs)
{
    window.updateStatusBarMessage(text, durationMs);
}

std::unique_ptr<ProgressSink> WindowScreenServices::progress(
    const QString &text, int minimum, int maximum)
{
    return std::make_unique<ProgressBar>(text, progressSurface(), minimum, maximum);
}

ProgressSurface WindowScreenServices::progressSurface()
{
    return { window.statusBar(), window.progressDisplay() };
}

int WindowScreenServices::currentPage()
{
    return window.currentPage();
}

void WindowScreenServices::returnToInstrumentSelection()
{
    // The page change runs from the event loop once the caller has returned, not in the middle of
    // its work. With the window as context the call is dropped if the window is gone by then.
    QTimer::singleShot(0, &window, &MainWindow::when_butInstrumentSelection_clicked);
}

bool WindowScreenServices::leftEarFirst()
{
    return window.isLeftEarFirst;
}

void WindowScreenServices::refreshClientList()
{
    if (patientPersonalInfo *screen = window.patientScreen())
        screen->refreshTable();
}

int WindowScreenServices::clientGender()
{
    // With dbType() 999 the gender comes from the NOAH binding alone: without a binding the answer
    // is 0 and the client page is not asked.
    if (glb_data.dbType() == 999)
        return window.noahBinding() ? window.noahBinding()->getPatientGender() : 0;
    patientPersonalInfo *screen = window.patientScreen();
    return screen ? screen->getGender() : 0;
}

QString WindowScreenServices::clientBirthDay()
{
    patientPersonalInfo *screen = window.patientScreen();
    return screen ? screen->getBirthDay() : QString();
}

QString WindowScreenServices::clientName()
{
    return window.patientNameInTitle();
}

bool WindowScreenServices::anyModelSelected()
{
    Instrument *screen = window.instrumentScreen();
    return screen && screen->isAnyModelSelected();
}

QString WindowScreenServices::familyModelText(int side)
{
    Instrument *screen = window.instrumentScreen();
    return screen ? screen->familyModelText(side) : QString();
}

void WindowScreenServices::setCouplerTypesKrtSide(bool slot0)
{
    if (Instrument *screen = window.instrumentScreen())
        screen->setCouplerTypesKrtSide(slot0);
}

void WindowScreenServices::databaseUnreadable(const QString &reason)
{
    window.tellUnreadableDatabase(reason);
}

void WindowScreenServices::instrumentWritten(int)
{
    // updatePromptControls() takes no slot, so the call is the same whichever slot was written.
    if (FinalizationScreen *screen = window.finalizationScreen())
        screen->updatePromptControls();
}
