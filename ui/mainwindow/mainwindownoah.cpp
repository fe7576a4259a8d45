// The main window as the host of the NOAH binding: the pages, the instrument
// screen's actions, the replacement question, the finalization screen's writes,
// leaving the program and the language, as NOAH's events and launch ask them.
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>

#include "ui/audiogram/audiogram.h"
#include "ui/dialogs/instrumentreplacement.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui_mainwindow.h"

void MainWindow::activateMainWindow()
{
    if (isActiveWindow())
        return;
    raise();
    activateWindow();
}

void MainWindow::refreshAudiogramScreen()
{
    audiogramScreen()->refreshFromGlobalData();
}

void MainWindow::showInstrumentSelection()
{
    when_butInstrumentSelection_clicked();
}

void MainWindow::showPreFitting()
{
    on_actionPre_Fitting_triggered();
}

void MainWindow::showTuning()
{
    on_actionTuning_triggered();
}

void MainWindow::detectInstruments()
{
    instrumentScreen()->on_butDetectHA_clicked();
}

void MainWindow::simulateInstruments()
{
    instrumentScreen()->on_butSimulate_clicked();
}

void MainWindow::clickSimulate()
{
    instrumentScreen()->clickSimulate();
}

// NOAH names an ear; the instrument screen's sides are the slots, and the
// selection follows the model id the binding has just given the slot.
void MainWindow::selectModelByName(const QString &modelName, int earIndex)
{
    const int slot = (earIndex == 0) == isLeftEarFirst ? 0 : 1;
    instrumentScreen()->selectModelOfInstrument(modelName, slot);
}

// The dialog reports its choices to this window's binding, the one asking.
void MainWindow::runInstrumentReplacement(Noah &, const InstrumentReplacementRequest &request)
{
    InstrumentReplacement dialog;
    dialog.setEarLabels();
    if (request.showSlot0)
        dialog.setInfo1(request.sessionSerial0);
    if (request.showSlot1)
        dialog.setInfo2(request.sessionSerial1);
    dialog.setDifferenceMessages();
    dialog.exec();
}

void MainWindow::writeAndSaveAll()
{
    if (FinalizationScreen *screen = finalizationScreen())
        screen->on_butWriteHa_clicked();
}

void MainWindow::writeToAllDevices()
{
    if (FinalizationScreen *screen = finalizationScreen())
        screen->writeToAllDevices();
}

void MainWindow::quitApplication()
{
    QApplication::quit();
}

QString MainWindow::currentLanguage()
{
    return languageInUse;
}

QStringList MainWindow::availableLanguages()
{
    return languageCodes;
}

void MainWindow::changeLanguage(const QString &code)
{
    switchLanguage(code);
}
