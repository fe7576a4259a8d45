#include "database/sessionloader.h"

#include <optional>

#include <QObject>

#include "app/debuglog.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/sessionloadservices.h"
#include "instrument/genericamp.h"

namespace
{

// The messages name the ear the slot drives.
QString sideWord(int slot)
{
    return glb_data.slot(slot).drivesLeftEar()
        ? sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "left"))
        : sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "right"));
}

void step(ProgressSink *progress)
{
    if (progress)
        progress->next(1);
}

bool isLiveWithType(GenericAmp &amp)
{
    return amp.ampType() != -1 && !amp.noLiveInstrument;
}

} // namespace

SessionLoader::SessionLoader(SessionLoadServices &services)
    : services(services)
{
}

bool SessionLoader::loadSession(ProgressSink *progress, qint64 storageTime, bool dialogMode)
{
    qCDebug(krtDebug) << "import data";
    loadClientNumber = glb_data.currentPatientID.toInt();
    loadAmpType = -1;
    if (!dialogMode)
        services.clickSimulate();
    const StoredSlot stored[2] = { findStored(0, storageTime), findStored(1, storageTime) };
    // A dialog-mode load is refused whole: both slots are checked before either
    // takes a value, so a refused load leaves the maps, the unsaved state and
    // the undo history as they were.
    if (dialogMode)
        for (int slot = 0; slot < 2; ++slot)
            if (stored[slot].ampType != -1
                && refuseOtherModel(slot, stored[slot].ampType, stored[slot].modelId) != 0)
                return false;
    bool anyStored = false;
    for (int slot = 0; slot < 2; ++slot) {
        if (stored[slot].ampType == -1)
            continue;
        take(stored[slot]);
        anyStored = true;
        if (dialogMode) {
            loadSessionStrict(slot, progress);
        } else {
            // Each case has told the user what it did; the other slot loads.
            static_cast<void>(loadSessionWithDevice(slot, loadModelId, progress));
        }
        services.restoreModelSettings(slot);
    }
    finishLoad(dialogMode);
    return anyStored;
}

SessionLoader::StoredSlot SessionLoader::findStored(int slot, qint64 storageTime)
{
    StoredSlot stored;
    stored.storageTime = database.findSessionRecord(loadClientNumber, slot, storageTime,
        stored.ampType, stored.receiverName, stored.microphoneName, stored.modelId);
    return stored;
}

void SessionLoader::take(const StoredSlot &stored)
{
    loadStorageTime = stored.storageTime;
    loadAmpType = stored.ampType;
    loadReceiverName = stored.receiverName;
    loadMicrophoneName = stored.microphoneName;
    loadModelId = stored.modelId;
}

void SessionLoader::finishLoad(bool dialogMode)
{
    glb_data.skipOverwriteQuestion = true;
    for (int slot = 0; slot < 2; ++slot)
        if (isLiveWithType(glb_data.slot(slot)))
            services.checkCouplerType(true);
    services.refreshAfterLoad();
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (!isLiveWithType(amp))
            continue;
        amp.isConnected();
        amp.restoreMuteState();
        amp.isDeviceOutOfSync();
        // A dialog-mode load gives a live slot the stored values without writing
        // them: the instrument holds others until the next write.
        amp.setDeviceSync(!dialogMode);
    }
    services.resetUndo();
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (amp.ampType() != -1)
            amp.setDatabaseSync(!amp.paramsDifferFromDatabase);
    }
}

void SessionLoader::loadSessionStrict(int slot, ProgressSink *progress)
{
    GenericAmp &amp = glb_data.slot(slot);
    step(progress);
    amp.paramsDifferFromDatabase = false;
    amp.selectOwnChannel();
    amp.setAmpType(loadAmpType);
    loadStoredRows(amp, slot, false);
    if (isLiveWithType(amp))
        services.checkCouplerType(true);
    if (services.mainScreenIndex() == 4)
        services.showOrHideTipTypeAndReceivers();
    services.updateGraphsOnShow(amp.getActiveProgram());
}

int SessionLoader::refuseOtherModel(int slot, int ampType, int modelId)
{
    const GenericAmp &amp = glb_data.slot(slot);
    if (ampType == amp.ampType() && amp.modelId == modelId)
        return 0;
    auto modelText = [this](int id) {
        const QString text = services.modelNameForId(id).trimmed();
        return text.isEmpty()
            ? sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "Unknown"))
            : text;
    };
    showMessage("DifferentAmpDatabaseLoadSession",
        sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "Error")),
        sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions",
                                "Unable to load this session because of different instrument on "
                                "the %1 side.\n\nDatabase contains a \"%2\", you are using "
                                "\"%3\"."))
            .arg(sideWord(slot), modelText(modelId), modelText(amp.modelId)));
    return 3;
}

int SessionLoader::loadSessionWithDevice(int slot, int modelId, ProgressSink *progress)
{
    GenericAmp &amp = glb_data.slot(slot);
    loadModelId = modelId;
    amp.holdMute = true;
    amp.paramsDifferFromDatabase = false;
    // A Calder instrument cannot be detected: its session is always simulated.
    const short detected = loadAmpType == 100 ? -1 : services.detect(amp, short(amp.getSide()));
    const int detectedModelId = amp.modelId;
    step(progress);
    const bool simulate = detected == -1 || detected == -2;
    amp.setAmpType(simulate ? loadAmpType : detected);
    if (loadAmpType != -1 && !simulate && detected != loadAmpType) {
        showMessage("DifferentAmpDatabase",
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions", "Error: Different Amp Type")),
            QObject::tr(
                "To use %1 Instrument with this client, click \"Detect\" on the Instrument "
                "selection "
                "page.\n\nAmplifer type in database is different than connected amplifier type.")
                .arg(sideWord(slot)));
        refuseSlot(amp);
        services.clickSimulate();
        // The slot stays muted no longer than the load.
        amp.holdMute = false;
        return 3;
    }
    step(progress);
    runCase(chooseCase(simulate, detectedModelId), amp, slot, detectedModelId, progress);
    finishSlot(amp);
    return 0;
}

SessionLoader::DeviceCase SessionLoader::chooseCase(bool simulate, int detectedModelId)
{
    if (simulate)
        return DeviceCase::Simulate;
    if (!services.isModelIdKnown(detectedModelId) && !services.isModelIdKnown(loadModelId))
        return DeviceCase::NeitherKnown;
    if (detectedModelId == loadModelId)
        return DeviceCase::SameModel;
    if (services.isModelIdKnown(detectedModelId))
        return DeviceCase::OtherModel;
    return DeviceCase::DetectedUnknown;
}

void SessionLoader::runCase(
    DeviceCase chosen, GenericAmp &amp, int slot, int detectedModelId, ProgressSink *progress)
{
    const QString side = sideWord(slot);
    switch (chosen) {
    case DeviceCase::Simulate:
        amp.noLiveInstrument = true;
        selectModel(amp, loadModelId);
        loadStoredRows(amp, slot, true);
        break;
    case DeviceCase::NeitherKnown:
        showMessage("ModelIdDatabaseANdDeviceDonTexistsInXML",
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions", "Error: Invalid Instruments")),
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions",
                    "You must connect a different instrument to %1 side.\n\nUnable to proceed "
                    "with any instruments.\n\nInstrument model from both most recent database "
                    "record and detected instrument do not exist in this software version."))
                .arg(side));
        refuseSlot(amp);
        services.clickSimulate();
        break;
    case DeviceCase::SameModel:
        step(progress);
        selectModel(amp, detectedModelId);
        services.readInstrument(amp);
        if (!services.compareWithStoredSession(
                DatabaseFunctions::getFittingTableName(amp.ampType()),
                DatabaseFunctions::getConfigTableName(amp.ampType()), amp.ampType(),
                amp.getEarIndex())) {
            showMessage("DifferentModelIDDatabase",
                sessionDatabaseText(
                    QT_TRANSLATE_NOOP("DatabaseFunctions", "Warning: Mismatched Parameters")),
                sessionDatabaseText(
                    QT_TRANSLATE_NOOP("DatabaseFunctions",
                        "Using detected instrument on %1 side.\n\nParameters in detected "
                        "instrument "
                        "are different from the most recent database record for this client.\n\nTo "
                        "use the database parameters use \"Open session\" from the \"File\" menu."))
                    .arg(side));
            amp.paramsDifferFromDatabase = true;
        }
        amp.noLiveInstrument = false;
        break;
    case DeviceCase::OtherModel:
        showMessage("DifferentModelIDDatabase",
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions", "Warning: Different Model Detected")),
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions",
                    "Using detected instrument on %1 side.\n\nDetected instrument model is "
                    "different than instrument model in most recent database record."))
                .arg(side));
        selectModel(amp, detectedModelId);
        services.readInstrument(amp);
        amp.noLiveInstrument = false;
        break;
    case DeviceCase::DetectedUnknown:
        showMessage("ModelIdDatabaseExistsInXML",
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions", "Error: Invalid Model Detected")),
            sessionDatabaseText(
                QT_TRANSLATE_NOOP("DatabaseFunctions",
                    "You must connect a different instrument to %1 side.\n\nSimulating instrument "
                    "model from most recent database record.\n\nDetected instrument model is not "
                    "valid for this software version."))
                .arg(side));
        amp.noLiveInstrument = true;
        selectModel(amp, loadModelId);
        loadStoredRows(amp, slot, true);
        break;
    }
}

void SessionLoader::refuseSlot(GenericAmp &amp)
{
    amp.setAmpType(-2);
    amp.modelId = -2;
    services.selectModelByName(services.modelNameForId(-2), amp.getEarIndex());
}

void SessionLoader::selectModel(GenericAmp &amp, int modelId)
{
    amp.modelId = modelId;
    services.selectModelByName(services.modelNameForId(modelId), amp.getEarIndex());
}

void SessionLoader::loadStoredRows(GenericAmp &amp, int slot, bool withDefaults)
{
    // An instrument may hold more programs than a session keeps (a VarnellEG
    // instrument up to ten, a session the five of the slot). A session that
    // holds as many as it can, none of them the automatic telecoil program,
    // leaves such an instrument its count, and so the programs beyond the five
    // that the next write would otherwise take from it; fewer are the count the
    // clinician chose.
    const std::optional<int> ownCount
        = amp.noLiveInstrument ? std::nullopt : amp.programCountBeyondSlots();
    if (withDefaults) {
        amp.restoreDefaults(QString());
        // Not looked at: the stored rows go to the maps, and the write that
        // follows tells a programmer that does not answer.
        static_cast<void>(amp.Set_RL_Channel(true));
    }
    const bool configRead
        = database.readDbConfig(amp, loadAmpType, loadClientNumber, loadStorageTime, slot);
    if (const std::optional<StartupCorrection> correction = database.startupCorrection())
        tellStartupCorrection(slot, *correction);
    if (configRead
        && database.readDbFitting(amp, loadAmpType, loadClientNumber, loadStorageTime, slot)) {
        if (ownCount && amp.getProgramCount() == amp.getMaxProgramCount() && !amp.isATCenabled())
            amp.keepProgramCountBeyondSlots(*ownCount);
        // A step size held to what the volume control's mode takes is told; the
        // slot no longer holds what the session stored.
        if (amp.holdVcStepSize())
            amp.paramsDifferFromDatabase = true;
        return;
    }
    // What was read is not the whole stored session: the slot is not in step with it.
    amp.paramsDifferFromDatabase = true;
    showMessage("StoredSessionUnreadable",
        sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "Error: Stored Session Unreadable")),
        sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions",
                "The stored session of the %1 side cannot be read completely: the database "
                "file is damaged.\n\nCheck the instrument's settings before you use them, and "
                "restore the database from a backup."))
            .arg(sideWord(slot)));
}

void SessionLoader::tellStartupCorrection(int slot, const StartupCorrection &correction)
{
    showMessage("StartupPositionCorrected",
        sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "Warning: Start-up Volume Corrected")),
        sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions",
                "The stored session of the %1 side holds no start-up volume position, and the "
                "instrument's own position %2 lies outside the stored volume control's "
                "settings.\n\nThe start-up volume position is now %3."))
            .arg(sideWord(slot))
            .arg(correction.kept)
            .arg(correction.corrected));
}

void SessionLoader::finishSlot(GenericAmp &amp)
{
    services.refreshTargets(amp);
    amp.microphoneName = services.microphoneNameForId(amp.modelId);
    services.checkCouplerType(false);
    // A Calder slot keeps the stored values it was given: the family's defaults
    // would replace them.
    // Not looked at: a response the driver refused is logged and the driver
    // keeps the one it has; the mute icons follow the flag.
    if (amp.ampType() != 100) {
        static_cast<void>(amp.Set_Mic_Response(services.microphoneResponse(amp.microphoneName)));
        static_cast<void>(amp.Set_Rec_Response(services.receiverResponse(amp.receiverName)));
    }
    amp.setFullSerialNumber();
    if (glb_data.autoMute == 0)
        static_cast<void>(amp.Audio_On());
    amp.holdMute = false;
}

void SessionLoader::showMessage(const char *key, const QString &title, const QString &text)
{
    glb_data.screens().information(key, title, text, false);
}
