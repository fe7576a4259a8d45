/*
 * Carries out what the NOAH binding asks of the user interface by passing each request to the main
 * window or one of its screens. It keeps no state but the reference to the window, and fetches a
 * screen anew on each call. Page changes go through the same window slots as Next and Prev, so
 * both follow one path.
 */
#include "ui/mainwindow/windownoahhost.h"

#include <QApplication>

#include "ui/audiogram/audiogram.h"
#include "ui/dialogs/instrumentreplacement.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"

// The window must outlive this object, as only a reference is kept.
WindowNoahHost::WindowNoahHost(MainWindow &window)
    : window(window)
{
}

void WindowNoahHost::activateMainWindow()
{
    if (window.isActiveWindow())
        return;
    // raise() only brings the window to the top of the stack; activateWindow() is what asks for
    // the keyboard focus.
    window.raise();
    window.activateWindow();
}

void WindowNoahHost::setTitlePatientName(const QString &name)
{
    window.setTitlePatientName(name);
}

void WindowNoahHost::refreshAudiogramScreen()
{
    // The audiogram screen must already exist, as the pointer is used unchecked; the same holds
    // for the instrument screen below.
    window.audiogramScreen()->refreshFromGlobalData();
}

void WindowNoahHost::showInstrumentSelection()
{
    window.when_butInstrumentSelection_clicked();
}

void WindowNoahHost::showPreFitting()
{
    window.when_butPreFitting_clicked();
}

void WindowNoahHost::showTuning()
{
    window.when_butTuning_clicked();
}

void WindowNoahHost::detectInstruments()
{
    window.instrumentScreen()->on_butDetectHA_clicked();
}

void WindowNoahHost::simulateInstruments()
{
    window.instrumentScreen()->on_butSimulate_clicked();
}

void WindowNoahHost::clickSimulate()
{
    window.instrumentScreen()->clickSimulate();
}

// NOAH names an ear; the instrument screen's sides are the slots, and the
// selection follows the model id the binding has just given the slot.
void WindowNoahHost::selectModelByName(const QString &modelName, int earIndex)
{
    // Ear 0 is the left one. With the left ear first it gives slot 0; with the right ear first it
    // gives slot 1, and ear 1 then gives slot 0.
    const int slot = (earIndex == 0) == window.isLeftEarFirst ? 0 : 1;
    window.instrumentScreen()->selectModelOfInstrument(modelName, slot);
}

// The dialog reports its choices to the window's binding, the one asking.
void WindowNoahHost::runInstrumentReplacement(Noah &, const InstrumentReplacementRequest &request)
{
    // exec() blocks until the user closes the dialog, so the caller goes on only after that. The
    // session's serial number is filled in just for the slots the request shows.
    InstrumentReplacement dialog;
    dialog.setEarLabels();
    if (request.showSlot0)
        dialog.setInfo1(request.sessionSerial0);
    if (request.showSlot1)
        dialog.setInfo2(request.sessionSerial1);
    dialog.setDifferenceMessages();
    dialog.exec();
}

void WindowNoahHost::writeAndSaveAll()
{
    // Without a finalization screen nothing is written, and the caller is not told.
    if (FinalizationScreen *screen = window.finalizationScreen())
        screen->on_butWriteHa_clicked();
}

void WindowNoahHost::writeToAllDevices()
{
    if (FinalizationScreen *screen = window.finalizationScreen())
        screen->writeToAllDevices();
}

void WindowNoahHost::exitRequestedByNoah()
{
    window.exitRequestedByNoah();
}

void WindowNoahHost::quitApplication()
{
    QApplication::quit();
}

QString WindowNoahHost::unsavedDataMessage()
{
    // The text is empty when nothing is unsaved.
    return window.unsavedDataMessage();
}

void WindowNoahHost::setChangesHandled(bool handled)
{
    // The mark does not last: pushUndo() clears it as soon as a new step is recorded.
    window.setChangesHandled(handled);
}

QString WindowNoahHost::currentLanguage()
{
    return window.currentLanguage();
}

QStringList WindowNoahHost::availableLanguages()
{
    return window.availableLanguages();
}

void WindowNoahHost::changeLanguage(const QString &code)
{
    window.changeLanguage(code);
}
