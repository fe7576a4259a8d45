/*
 * Stands in for the main window by appending one line of text to the shared calls list for each
 * request, with the arguments joined in, so that a test can compare whole strings in order. The
 * questions about unsaved data and languages answer from fields and leave no entry, so asking them
 * does not disturb the recorded order.
 */
#include "tests/noah/recordingnoahhost.h"

#include "noah/noah.h"

void RecordingNoahHost::activateMainWindow()
{
    calls << "activateMainWindow";
}

void RecordingNoahHost::setTitlePatientName(const QString &name)
{
    calls << "setTitlePatientName " + name;
}

void RecordingNoahHost::refreshAudiogramScreen()
{
    calls << "refreshAudiogramScreen";
}

void RecordingNoahHost::showInstrumentSelection()
{
    calls << "showInstrumentSelection";
}

void RecordingNoahHost::showPreFitting()
{
    calls << "showPreFitting";
}

void RecordingNoahHost::showTuning()
{
    calls << "showTuning";
}

void RecordingNoahHost::detectInstruments()
{
    calls << "detectInstruments";
}

void RecordingNoahHost::simulateInstruments()
{
    calls << "simulateInstruments";
}

void RecordingNoahHost::clickSimulate()
{
    calls << "clickSimulate";
}

void RecordingNoahHost::selectModelByName(const QString &modelName, int earIndex)
{
    calls << QString("selectModelByName %1 %2").arg(modelName).arg(earIndex);
}

void RecordingNoahHost::runInstrumentReplacement(
    Noah &noah, const InstrumentReplacementRequest &request)
{
    // The flags are written as 1 or 0: a request that shows slot 0 alone is recorded as
    // "runInstrumentReplacement 1 0".
    calls
        << QString("runInstrumentReplacement %1 %2").arg(request.showSlot0).arg(request.showSlot1);
    lastReplacement = request;
    // Slot 0 answers through the right-hand setter and slot 1 through the left-hand one. For a
    // slot that is not shown, no setter is called.
    if (request.showSlot0)
        noah.setUseInstrumentDataRight(keepInstrument0);
    if (request.showSlot1)
        noah.setUseInstrumentDataLeft(keepInstrument1);
}

void RecordingNoahHost::writeAndSaveAll()
{
    calls << "writeAndSaveAll";
}

void RecordingNoahHost::writeToAllDevices()
{
    calls << "writeToAllDevices";
}

void RecordingNoahHost::exitRequestedByNoah()
{
    calls << "exitRequestedByNoah";
}

void RecordingNoahHost::quitApplication()
{
    calls << "quitApplication";
}

QString RecordingNoahHost::unsavedDataMessage()
{
    return unsaved;
}

void RecordingNoahHost::setChangesHandled(bool handled)
{
    calls << QString("setChangesHandled %1").arg(handled);
}

QString RecordingNoahHost::currentLanguage()
{
    return language;
}

QStringList RecordingNoahHost::availableLanguages()
{
    return languages;
}

void RecordingNoahHost::changeLanguage(const QString &code)
{
    calls << "changeLanguage " + code;
    // From here on currentLanguage() returns the new code, whether or not it is in languages.
    language = code;
}
