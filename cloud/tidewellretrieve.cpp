/*
 * Fetches the sessions stored for one ear's instrument and puts their dates and program texts into
 * that ear's entry in glb_data.cloudSides. retrieveSessions drives it: the record for the serial
 * number gives a session ID, the history check with that ID decides between one top-level session
 * and a numbered series, and the device types found on the way are set on the instrument last. The
 * steps hand results on through members such as earMatch, retrievedSessionId and the retrieved
 * type arrays, so their order matters. When the record belongs to the other ear, a live pair stops
 * there while a simulated pair goes on with the ears swapped.
 */
#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "cloud/clouddocumentreader.h"
#include "instrument/genericamp.h"

namespace
{

// Stands in the date list for a session without a readable date, so that dates and programs keep
// the same positions.
const char *const unknownDate = "Session available with unknown date.";

void log(const QString &text)
{
    Log("Tidewell.log", 4) << text;
}

bool isSide(short side)
{
    return side == 0 || side == 1;
}

// Both slots stand for no live instrument: the pair is simulated.
bool simulatedPair()
{
    // One live slot is enough to make the pair count as live.
    return glb_data.ha1.noLiveInstrument && glb_data.ha2.noLiveInstrument;
}

// With the left ear first, side 0 is ha1 and side 1 is ha2; otherwise side 0 is ha2 and side 1 is
// ha1.
GenericAmp &instrumentOfEar(short side)
{
    return glb_data.isLeftEarFirst() == (side == 0) ? glb_data.ha1 : glb_data.ha2;
}

} // namespace

bool Tidewell::retrieveSessions(const QString &serial, short side)
{
    // parseProgramDetail only ever sets this to false, so it has to be reset before each
    // retrieval.
    earMatch = true;
    glb_data.tidewellFlag = false;
    // The count is compared after parseProgramDetail, because that sets "Connected" for non-XML
    // answers other than ErrorOnGet and the later "NotConnected" must win.
    const int before = unansweredCalls;
    const QString record = GetProgramResult(serial);
    const bool found = parseProgramDetail(record, side);
    // A library that gave no answer did not reach the service.
    if (unansweredCalls != before)
        glb_data.cloudStatus = "NotConnected";
    if (!found) {
        log("no data record exists for this SN");
        setSessionId(QString(), side);
        return false;
    }
    if (!earMatch) {
        // A live pair returns before the record's session ID is stored. Here false comes with
        // tidewellFlag set, which tells this case apart from the other failures.
        if (!simulatedPair()) {
            log("Tidewell live mode retrieve :: sides unmatched - history clearing.");
            glb_data.tidewellFlag = true;
            return false;
        }
        log("Tidewell simulated mode retrieve :: sides unmatched.");
    } else {
        glb_data.tidewellFlag = false;
    }
    setSessionId(retrievedSessionId, side);
    const QString history = checkHistory(sessionIdOf(side), serial);
    // Only this exact text selects the single top-level session. Any other answer goes through
    // parseAdjustments, and a negative count from there ends as a failed retrieval.
    if (history == QLatin1String("Error: No history found.")) {
        log("No history found.");
        if (!retrieveTopLevelSession(side, serial)) {
            log("the only top level session not retrieved successfuly");
            showRetrievalError();
            return false;
        }
        log("the only top level session populated successfuly");
    } else {
        if (!retrieveAllSessions(parseAdjustments(history), side, serial)) {
            log("sessions data were not retrieved successfuly");
            showRetrievalError();
            return false;
        }
        log("all sessions populated successfuly");
    }
    // Must follow the retrieval, since both branches fill the retrieved types through
    // readTqmVersionDevices.
    applyRetrievedDeviceTypes(side);
    return true;
}

bool Tidewell::retrievedEarMatches() const
{
    return earMatch;
}

QString Tidewell::GetProgramResult(const QString &serial)
{
    log("GetProgramResult()");
    return kdGetProgramResult(credential1, credential2, serial);
}

QString Tidewell::checkHistory(const QString &sessionId, const QString &serial)
{
    return kdCheckHistory(sessionId, serial);
}

QString Tidewell::getSessionXml(const QString &sessionId, const QString &serial, short index)
{
    return kdGetSessionXml(sessionId, serial, index);
}

QString Tidewell::getSessionData(
    const QString &sessionId, const QString &serial, short index, short side)
{
    return kdGetSessionData(sessionId, serial, index, side);
}

// Fills retrievedSessionId from the record's program data, which holds an ID here and not a
// program text. True means that an ID was found, even if the record is for the other ear; that is
// reported through earMatch alone.
bool Tidewell::parseProgramDetail(const QString &answer, short side)
{
    const CloudDocumentReader::ProgramResult record = CloudDocumentReader::programResult(answer);
    if (!record.isXml) {
        glb_data.cloudStatus = answer == QLatin1String("ErrorOnGet") ? "NotConnected" : "Connected";
        return false;
    }
    // Any ear text other than "left", an empty one included, counts as right.
    const short recordSide = record.ear == QLatin1String("left") ? 0 : 1;
    if (recordSide != side)
        earMatch = false;
    retrievedSessionId = record.programData;
    if (retrievedSessionId.isEmpty())
        return false;
    glb_data.cloudStatus = "Connected";
    return true;
}

// The count is also the highest session index, as in createAdjustmentsXml: a count of 3 stands for
// sessions 0 to 3.
short Tidewell::parseAdjustments(const QString &history) const
{
    return CloudDocumentReader::adjustmentsCount(history);
}

QString Tidewell::parseTqmVersionFile(const QString &version) const
{
    const QString date = CloudDocumentReader::versionDate(version);
    return date.isEmpty() ? QString(unknownDate) : date;
}

void Tidewell::readTqmVersionDevices(const QString &version)
{
    const CloudDocumentReader::VersionDevices devices
        = CloudDocumentReader::versionDevices(version);
    if (!devices.isXml) {
        for (int s = 0; s < 2; ++s)
            retrievedTubeType[s] = retrievedTipType[s] = retrievedConfiguration[s] = "Unknown";
        return;
    }
    // On a simulated pair whose record was fitted on the other ear, the other
    // ear's device describes this one.
    const int firstTarget = simulatedPair() && !earMatch ? 1 : 0;
    // In this form tube and tip are named directly. A name that gives too low a type number leaves
    // the value already held. With firstTarget 1, entry 0 goes to side 1 and entry 1 to side 0.
    if (devices.versionForm) {
        for (int i = 0; i < 2; ++i) {
            const int target = i == 0 ? firstTarget : 1 - firstTarget;
            const QString tube = devices.tubeTypes.value(i);
            const QString tip = devices.tipTypes.value(i);
            if (GenericAmp::tubingTypeFromName(tube) > 1)
                retrievedTubeType[target] = tube;
            if (GenericAmp::tipVentTypeFromName(tip) > 0)
                retrievedTipType[target] = tip;
            retrievedConfiguration[target] = "Unavailable";
        }
        return;
    }
    retrievedConfiguration[firstTarget] = devices.configurations.value(0);
    retrievedConfiguration[1 - firstTarget] = devices.configurations.value(1);
    // "Unavailable" as the tube type is the mark by which applyRetrievedDeviceTypes turns to the
    // configuration instead.
    for (int s = 0; s < 2; ++s)
        retrievedTubeType[s] = retrievedTipType[s] = "Unavailable";
}

bool Tidewell::retrieveAllSessions(short count, short side, const QString &serial)
{
    if (!isSide(side))
        return false;
    CloudSideState &state = glb_data.cloudSides[side];
    // Cleared before the count is checked, so a refused history leaves the ear with no sessions
    // rather than those of an earlier retrieval.
    state.sessionDates.clear();
    state.sessionPrograms.clear();
    if (count < 0)
        return false;
    // A count of 99 still passes; with 100 the last index would be topLevelSession, which names a
    // different session.
    if (count > maximumHistoryCount) {
        log(QString("history refused: a count of %1 is more than %2")
                .arg(count)
                .arg(maximumHistoryCount));
        return false;
    }
    for (int i = 0; i <= count; ++i) {
        const QString version = getSessionXml(sessionIdOf(side), serial, short(i));
        const QString date = parseTqmVersionFile(version);
        // The device types come from session 0 alone; later sessions add only a date and a
        // program.
        if (i == 0)
            readTqmVersionDevices(version);
        state.sessionDates << date;
        state.sessionPrograms << getSessionData(
            sessionIdOf(side), serial, short(i), dataSide(side));
    }
    return true;
}

// The session is asked for by index 100 but stored at position 0, as the only entry in both lists.
bool Tidewell::retrieveTopLevelSession(short side, const QString &serial)
{
    if (!isSide(side))
        return false;
    CloudSideState &state = glb_data.cloudSides[side];
    state.sessionDates.clear();
    state.sessionPrograms.clear();
    const QString version = getSessionXml(sessionIdOf(side), serial, topLevelSession);
    state.sessionDates << parseTqmVersionFile(version);
    state.sessionPrograms << getSessionData(
        sessionIdOf(side), serial, topLevelSession, dataSide(side));
    readTqmVersionDevices(version);
    return true;
}

void Tidewell::setSessionId(const QString &id, short side)
{
    if (isSide(side))
        glb_data.cloudSides[side].sessionId = id;
}

void Tidewell::applyRetrievedDeviceTypes(short side)
{
    if (!isSide(side))
        return;
    GenericAmp &amp = instrumentOfEar(side);
    // The types are then derived from the configuration text, as no tube or tip name was
    // retrieved.
    if (retrievedTubeType[side] == QLatin1String("Unavailable")) {
        amp.setSimulatedTypesFromFittingRange(retrievedConfiguration[side]);
        return;
    }
    amp.setSimulatedTubingType(retrievedTubeType[side]);
    amp.setSimulatedTipVentType(retrievedTipType[side]);
}

// The session data of the other ear on a simulated pair whose record was fitted there.
short Tidewell::dataSide(short side) const
{
    // The cast is needed because 1 - side is computed as an int.
    return simulatedPair() && !earMatch ? short(1 - side) : side;
}

void Tidewell::showRetrievalError()
{
    // With a live instrument in either slot no message appears and the failure is only logged.
    if (simulatedPair())
        glb_data.screens().information("KDsessionsRetrieve", tr("Retrieve data error"),
            tr("Unable to retreive any session data."), false);
}
