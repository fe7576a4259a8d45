#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"

namespace
{

const char *const offlineMarker = "NotConnected";

// The families whose sessions the cloud service keeps.
bool isServedFamily(int ampType)
{
    return familyValues(ampType).cloudSessions;
}

} // namespace

bool Tidewell::SaveProgramResult()
{
    Log("Tidewell.log", 4) << "SaveProgramResult()";
    const bool leftFirst = glb_data.isLeftEarFirst();
    const short slotSides[2] = { short(leftFirst ? 0 : 1), short(leftFirst ? 1 : 0) };
    const QString version = createTqmVersionFile();
    bool forcedFirst = false;
    QString details[2];
    bool sessionsAnswered = true;
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (!isServedFamily(amp.ampType()))
            continue;
        const SavedSide part = saveSlot(amp, slot == 0, slotSides[slot], version, &forcedFirst);
        details[slot] = createXMLOneSide(part.programData, part.side, amp.getFullSerialNumber());
        sessionsAnswered = sessionsAnswered && part.answered;
    }
    const QString document = createXML(details[0], details[1]);
    Log("Tidewell.log", 4) << document;
    // A session the library did not answer, or a save it never took (no library
    // loaded, for one), is no save: reported as saved, the fitting would never
    // reach the service. The document waits in the queue.
    const QString status = sessionsAnswered
        ? kdSaveProgramResult(credential1, credential2, document)
        : QString("no session was made: not sent");
    Log("Tidewell.log", 4) << status;
    // A save leaves the ears' cloud state as the last retrieval left it: every
    // save of one sitting hands the service the session and count it found.
    const bool failed = !sessionsAnswered || !lastSaveAnswered || status.contains("ErrorOnSave");
    if (!failed)
        return true;
    const bool offline = glb_data.cloudStatus == offlineMarker && !forcedFirst;
    // A document the queue could not take would be lost without a word.
    if (!writeXmlToDb(offline ? document + offlineMarker : document))
        glb_data.screens().critical("KDqueueFailed", tr("Cloud save error"),
            tr("The fitting could not be kept for a later upload to the cloud service."), false);
    return false;
}

Tidewell::SavedSide Tidewell::saveSlot(
    GenericAmp &amp, bool slot0, short side, const QString &version, bool *forcedFirst)
{
    SavedSide part;
    part.side = side;
    const QString program = createPGM(slot0);
    const QString serial = amp.getFullSerialNumber();
    const int before = unansweredCalls;
    if (sessionCount(side) == 0)
        part.programData = kdAddFirstSession(serial, program, version, side);
    if (sessionCount(side) > 0) {
        if (tubeTypeChanged(side, amp.currentTubingTypeName())
            || tipTypeChanged(side, amp.currentTipVentTypeName()) || historyResetRequested()) {
            part.programData = kdAddFirstSession(serial, program, version, side);
            *forcedFirst = true;
        } else {
            const short count = sessionCount(side);
            const QString added
                = kdAddSessionData(sessionIdOf(side), serial, program, version, count, side);
            part.programData = kdUpdateHistory(added, serial, createAdjustmentsXml(count));
        }
    }
    // A text the library never gave is no session identifier.
    part.answered = unansweredCalls == before;
    if (!part.answered)
        part.programData.clear();
    return part;
}
