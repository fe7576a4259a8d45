#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"

namespace {

const char *const offlineMarker = "NotConnected";

// The families whose sessions the cloud service keeps.
bool isServedFamily(int ampType)
{
    return ampType == 20 || ampType == 10 || ampType == 19 || ampType == 23;
}

} // namespace

bool Tidewell::SaveProgramResult()
{
    Log("Tidewell.log", 4) << "SaveProgramResult()";
    const bool leftFirst = glb_data.isLeftEarFirst();
    const short slotSides[2] = {short(leftFirst ? 0 : 1), short(leftFirst ? 1 : 0)};
    const QString version = createTqmVersionFile();
    bool forcedFirst = false;
    QString details[2];
    QList<SavedSide> saved;
    bool sessionsAnswered = true;
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = slot == 0 ? glb_data.ha1 : glb_data.ha2;
        if (!isServedFamily(amp.ampType()))
            continue;
        const SavedSide part = saveSlot(amp, slot == 0, slotSides[slot], version, &forcedFirst);
        details[slot] = createXMLOneSide(part.programData, part.side, amp.getFullSerialNumber());
        sessionsAnswered = sessionsAnswered && part.answered;
        saved << part;
    }
    const QString document = createXML(details[0], details[1]);
    Log("Tidewell.log", 4) << document;
    // A session the library did not answer, or a save it never took, is no save:
    // the document waits in the queue.
    const QString status = sessionsAnswered ? kdSaveProgramResult(credential1, credential2, document)
                                            : QString("no session was made: not sent");
    Log("Tidewell.log", 4) << status;
    const bool failed = !sessionsAnswered || !lastSaveAnswered || status.contains("ErrorOnSave");
    if (!failed) {
        rememberSavedSessions(saved, version);
        return true;
    }
    const bool offline = glb_data.cloudStatus == offlineMarker && !forcedFirst;
    // A document the queue could not take would be lost without a word.
    if (!writeXmlToDb(offline ? document + offlineMarker : document))
        glb_data.screens().critical("KDqueueFailed", tr("Cloud save error"),
                                    tr("The fitting could not be kept for a later upload to the cloud service."),
                                    false);
    return false;
}

Tidewell::SavedSide Tidewell::saveSlot(GenericAmp &amp, bool slot0, short side, const QString &version,
                                       bool *forcedFirst)
{
    SavedSide part;
    part.side = side;
    part.program = createPGM(slot0);
    const QString serial = amp.getFullSerialNumber();
    const int before = unansweredCalls;
    if (sessionCount(side) == 0) {
        part.firstSession = true;
        part.programData = kdAddFirstSession(serial, part.program, version, side);
    }
    if (sessionCount(side) > 0) {
        if (tubeTypeChanged(side, amp.currentTubingTypeName()) || tipTypeChanged(side, amp.currentTipVentTypeName())
            || historyResetRequested()) {
            part.firstSession = true;
            part.programData = kdAddFirstSession(serial, part.program, version, side);
            *forcedFirst = true;
        } else {
            const short count = sessionCount(side);
            const QString added = kdAddSessionData(sessionIdOf(side), serial, part.program, version, count, side);
            part.programData = kdUpdateHistory(added, serial, createAdjustmentsXml(count));
        }
    }
    // A text the library never gave is no session identifier.
    part.answered = unansweredCalls == before;
    if (!part.answered)
        part.programData.clear();
    return part;
}

// After a save the service took, each saved ear's state is what a retrieval would
// now find, so a second save in the same sitting extends the right history.
void Tidewell::rememberSavedSessions(const QList<SavedSide> &saved, const QString &version)
{
    const QString date = parseTqmVersionFile(version);
    for (const SavedSide &part : saved) {
        CloudSideState &state = glb_data.cloudSides[part.side];
        const GenericAmp &amp = glb_data.isLeftEarFirst() == (part.side == 0) ? glb_data.ha1 : glb_data.ha2;
        if (part.firstSession) {
            state.sessionDates.clear();
            state.sessionPrograms.clear();
        }
        state.sessionId = part.programData;
        state.sessionDates << date;
        state.sessionPrograms << part.program;
        state.detectedTubeType = amp.currentTubingTypeName();
        state.detectedTipType = amp.currentTipVentTypeName();
    }
    if (!saved.isEmpty())
        glb_data.tidewellFlag = false;
}
