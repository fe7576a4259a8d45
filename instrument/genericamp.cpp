/*
 * Ties one instrument slot to its drivers and tracks whether the instrument and the database still
 * match the values held in memory. Both flags are stored as "unsynced", and their setters also
 * signal the screens. Restarting the write timer postpones the write; when it fires, the slot
 * loads the instrument and, with automatic locking on, locks it. A failed lock marks the device
 * unsynced again.
 */
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/amptypecode.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/family.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion16classid.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"

using namespace AmpTypeCode;

namespace
{

const char *syncWord(bool unsynced)
{
    return unsynced ? "unsynced" : "IN SYNC";
}

} // namespace

// Each wrapper opens its family's library at its first call, not here.
struct GenericAmp::FamilyWrappers {
    ::Cadmo cadmo;
    ::VX vx;
    ::Brisko brisko;
    ::Halcyra halcyra;
    ::Tarn tarn;
    ::TarnNR tarnNR;
    ::Varnell_EG varnellEG;
    ::LumbraVX3 lumbraVX3;
    ::Calder calder;
    ::Halcyra450 halcyra450;
    ::Velion6 velion6;
    ::Velion4 velion4;
    ::Velion8 velion8;
};

// The references bind to objects inside familyWrappers, so that member must stay declared before
// them in the class: members are initialised in declaration order, not in the order of this list.
GenericAmp::GenericAmp()
    : familyWrappers(std::make_unique<FamilyWrappers>())
    , ampCadmo(familyWrappers->cadmo)
    , ampVX(familyWrappers->vx)
    , ampBrisko(familyWrappers->brisko)
    , ampHalcyra(familyWrappers->halcyra)
    , ampTarn(familyWrappers->tarn)
    , ampTarnNR(familyWrappers->tarnNR)
    , ampVarnellEG(familyWrappers->varnellEG)
    , ampLumbraVX3(familyWrappers->lumbraVX3)
    , ampCalder(familyWrappers->calder)
    , ampHalcyra450(familyWrappers->halcyra450)
    , ampVelion6(familyWrappers->velion6)
    , ampVelion4(familyWrappers->velion4)
    , ampVelion8(familyWrappers->velion8)
{
    // COM needs no initialisation on this platform: the class table serves the
    // whole process.
    com::ClassTable::createInstance(velion16ClassId(), &velion16Com);
    connect(&writeTimer, &platform::ClockTimer::timeout, this, &GenericAmp::doLockAndLoad);
    buildEnvironmentMap();
}

// Defined here because the unique_ptr can only delete FamilyWrappers where that type is complete;
// the header merely declares it.
GenericAmp::~GenericAmp()
{
    if (velion16Com)
        velion16Com->release();
    if (detectionObject)
        detectionObject->release();
}

void GenericAmp::setAmpType(int ampType)
{
    currentAmpType = ampType;
    Log("hardware_access.log", 4) << (earIndex == 0 ? "left" : "right")
                                  << ": GenericAmp::setAmpType(int ampType) = " << ampType;
    Log("hardware_access.log", earIndex) << "GenericAmp::setAmpType(int ampType) = " << ampType;
    // One pass code read serves both families, so both fields get the same number. For other types
    // they keep what they held.
    if (ampType == typeVelion4 || ampType == typeVelion6) {
        const int passcode = readMdaPasscode();
        mdaPasscodeV6 = passcode;
        mdaPasscodeV4 = passcode;
    }
}

void GenericAmp::setDatabaseSync(bool inSync)
{
    databaseUnsynced = !inSync;
    Log("sync.log", 4) << "setDatabaseSync()        Database = " << syncWord(databaseUnsynced);
    emit dbDirt();
}

// The argument is a request, not the outcome. Corrected values leave the slot unsynced whatever is
// passed, and so do refused ones: with valuesRefused set, setDeviceSync(true) gives !true || true,
// which is unsynced.
void GenericAmp::setDeviceSync(bool inSync)
{
    if (valuesCorrected) {
        deviceUnsynced = true;
        if (glb_data.autoLoad == 1) {
            const short params = Set_Params();
            const short config = Set_Config(0);
            // Both maps have been sent by now, so a failure of the first does not hold back the
            // second. The verdict is dropped, and the write timer restarts either way.
            static_cast<void>(takeDriverAnswers(config, params));
            restartWriteTimer();
        }
    } else {
        deviceUnsynced = !inSync || valuesRefused;
    }
    emit ampDirt();
    Log("sync.log", 4) << "setDeviceSync()          DLL      = " << syncWord(deviceUnsynced);
}

// An empty slot (type -1) is never reported out of sync, though the log line shows the raw flag
// and may say "unsynced".
bool GenericAmp::isDatabaseOutOfSync()
{
    Log("sync.log", 4) << "isDatabaseOutOfSync(" << currentAmpType
                       << ")                               and Database = "
                       << syncWord(databaseUnsynced);
    return currentAmpType != -1 && databaseUnsynced;
}

bool GenericAmp::isDeviceOutOfSync()
{
    Log("sync.log", 4) << "isDeviceOutOfSync(" << currentAmpType
                       << ")                                 and DLL      = "
                       << syncWord(deviceUnsynced);
    return currentAmpType != -1 && deviceUnsynced;
}

void GenericAmp::restoreMuteState()
{
    // A slot without a live instrument returns before the signal too, so its mute icons are not
    // rechecked here.
    if (noLiveInstrument)
        return;
    // Not looked at: the mute icons follow the flag, and the driver result is
    // logged.
    if (!muted && !holdMute)
        static_cast<void>(Audio_On());
    else
        static_cast<void>(Mute(true));
    emit checkMuteIcons();
}

void GenericAmp::emitCheckMuteIcons()
{
    emit checkMuteIcons();
}

void GenericAmp::restartWriteTimer()
{
    writeTimer.stop();
    writeTimer.start(700);
}

void GenericAmp::doLockAndLoad()
{
    // Tested when the timer fires, not when it starts, so a mute hold or bulk update begun during
    // the wait still prevents the write.
    if (glb_data.autoLoad != 1 || holdMute || bulkUpdate)
        return;
    Log("GenericAmp.log", earIndex) << "doLockAndLoad() LOAD";
    const std::unique_ptr<ProgressSink> progress
        = glb_data.screens().progress(tr("Writing to instrument..."), 0, 5);
    progress->next();
    // The earlier mute state is requested only when autoLock is not 1, that is, when no lock can
    // follow this load.
    const short written = Load(-1, glb_data.autoLock != 1, true);
    progress->next();
    // A write that failed is not made permanent.
    if (glb_data.autoLock == 1 && written == 0) {
        progress->next();
        Log("GenericAmp.log", earIndex) << "doLockAndLoad() LOCK";
        // A write that was not made permanent does not hold the fitting.
        if (Lock(-1) != 0)
            setDeviceSync(false);
        progress->next();
    }
}

int GenericAmp::numberOfChannels() const
{
    return familyValues(currentAmpType).channels;
}

QString GenericAmp::getModelFamilyAndName() const
{
    return glb_data.screens().familyModelText(earIndex);
}

// Goes by sideChannel, whereas getModelFamilyAndName and drivesLeftEar go by earIndex; the two are
// set separately.
QString GenericAmp::sideName() const
{
    return sideChannel != 0 ? tr("Right") : tr("Left");
}

bool GenericAmp::drivesLeftEar() const
{
    // Comparing the two conditions covers both layouts: slot 1 with the left ear not first gives
    // false == false, so it drives the left ear.
    return (earIndex == 0) == glb_data.screens().leftEarFirst();
}
