/*
 * Carries out the steps a session load needs outside itself by passing each one on to the
 * amplifier object it is given, to the model library in glb_data or to the screens reached through
 * glb_mainWindow. No state is kept here. The library look-ups work without a main window, while
 * the steps that go through a screen are skipped when there is none, so a load can also run
 * without the user interface.
 */
#include "ui/patient/sessionloadscreens.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefittingscreen.h"

short SessionLoadScreens::detect(GenericAmp &amp, short channel)
{
    // The result is passed on unjudged, narrowed to short; the caller has to interpret it.
    return short(amp.openDetectedAmp(channel));
}

// A failed read is told; the load goes on with the values the slot held.
void SessionLoadScreens::readInstrument(GenericAmp &amp)
{
    const bool read = amp.Read(0) == 0;
    // A family without the types answers -2.
    static_cast<void>(amp.Read_TubeTipTypes());
    // The two flags name the side by ear index: index 1 gives (false, true), so only that side is
    // reported.
    if (!read && glb_mainWindow)
        glb_mainWindow->reportUnreadInstruments(amp.getEarIndex() == 0, amp.getEarIndex() == 1);
}

void SessionLoadScreens::refreshTargets(GenericAmp &amp)
{
    amp.refreshTargets();
}

void SessionLoadScreens::clickSimulate()
{
    if (glb_mainWindow && glb_mainWindow->instrumentScreen())
        glb_mainWindow->instrumentScreen()->clickSimulate();
}

bool SessionLoadScreens::isModelIdKnown(int modelId)
{
    return glb_data.modelLibrary.isModelIdKnown(modelId);
}

QString SessionLoadScreens::modelNameForId(int modelId)
{
    return glb_data.modelLibrary.modelNameForId(modelId);
}

void SessionLoadScreens::selectModelByName(const QString &familyAndModel, int side)
{
    if (Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
        screen->selectModelOfInstrument(familyAndModel, side);
}

QString SessionLoadScreens::microphoneNameForId(int modelId)
{
    return glb_data.modelLibrary.microphoneNameForId(modelId);
}

QStringList SessionLoadScreens::microphoneResponse(const QString &name)
{
    return glb_data.modelLibrary.microphoneResponse(name);
}

QStringList SessionLoadScreens::receiverResponse(const QString &name)
{
    return glb_data.modelLibrary.receiverResponse(name);
}

bool SessionLoadScreens::compareWithStoredSession(
    const QString &fittingTable, const QString &configTable, int ampTypeCode, int side)
{
    Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr;
    // False has two meanings: there is no instrument screen to compare on, or the screen's own
    // answer was false.
    return screen && screen->loadStoredSession(fittingTable, configTable, ampTypeCode, side);
}

void SessionLoadScreens::checkCouplerType(bool simulateDefaults)
{
    if (Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
        screen->checkCouplerType(simulateDefaults);
}

void SessionLoadScreens::restoreModelSettings(int side)
{
    if (Instrument *screen = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
        screen->restoreModelSettings(side);
}

int SessionLoadScreens::mainScreenIndex()
{
    return glb_data.screens().currentPage();
}

void SessionLoadScreens::showOrHideTipTypeAndReceivers()
{
    // The controls are touched only while the pre-fitting page is the current one; on another page
    // the call changes nothing.
    if (!glb_mainWindow || glb_mainWindow->currentPage() != PagePreFitting)
        return;
    glb_mainWindow->preFittingScreen()->showOrHideTipTypeControls();
    glb_mainWindow->preFittingScreen()->showOrHideComboReceivers();
}

void SessionLoadScreens::updateGraphsOnShow(int) { }

void SessionLoadScreens::refreshAfterLoad()
{
    if (!glb_mainWindow)
        return;
    // Unlike the tip type and receiver controls, this refresh runs whatever page is current.
    glb_mainWindow->preFittingScreen()->refreshAfterLoad();
    glb_mainWindow->updateWindowTitle();
}

void SessionLoadScreens::resetUndo()
{
    if (glb_mainWindow)
        glb_mainWindow->resetUndoHistory();
}
