#ifndef DATABASE_SESSIONLOADER_H
#define DATABASE_SESSIONLOADER_H

#include <QString>

#include "database/sessionreader.h"

class GenericAmp;
class ProgressSink;
class SessionLoadServices;

// Loads a client's stored session back into both slots: in automatic mode (the
// newest session, checked against the instruments detected) or in dialog mode
// (a chosen session, into slots that hold the stored model only).
class SessionLoader
{
public:
    explicit SessionLoader(SessionLoadServices &services);

    // A storage time of 0 takes the newest session. False when no slot was
    // stored or a dialog-mode load refused a slot.
    [[nodiscard]] bool loadSession(ProgressSink *progress, qint64 storageTime, bool dialogMode);
    // The slot takes its stored rows; loadSession has checked that the slot
    // holds the stored family and model.
    void loadSessionStrict(int slot, ProgressSink *progress);
    // 3 when the slot was refused for another amplifier type, else 0.
    [[nodiscard]] int loadSessionWithDevice(int slot, int modelId, ProgressSink *progress);

    // The session of the slot being loaded.
    int loadClientNumber = 0;
    qint64 loadStorageTime = 0;
    int loadAmpType = -1;
    QString loadReceiverName;
    QString loadMicrophoneName;
    int loadModelId = 0;

private:
    // What the session holds of one slot: no amplifier type when it holds none.
    struct StoredSlot {
        qint64 storageTime = 0;
        int ampType = -1;
        QString receiverName;
        QString microphoneName;
        int modelId = 0;
    };
    enum class DeviceCase { Simulate, NeitherKnown, SameModel, OtherModel, DetectedUnknown };

    DeviceCase chooseCase(bool simulate, int detectedModelId);
    void runCase(
        DeviceCase chosen, GenericAmp &amp, int slot, int detectedModelId, ProgressSink *progress);
    void refuseSlot(GenericAmp &amp);
    void selectModel(GenericAmp &amp, int modelId);
    void loadStoredRows(GenericAmp &amp, int slot, bool withDefaults);
    // Tells that the slot's own start-up position was corrected at the load.
    void tellStartupCorrection(int slot, const StartupCorrection &correction);
    void finishSlot(GenericAmp &amp);
    void finishLoad(bool dialogMode);
    StoredSlot findStored(int slot, qint64 storageTime);
    // The stored slot becomes the one being loaded.
    void take(const StoredSlot &stored);
    // 0 when the slot holds the stored family and model; 3, told, when it
    // holds another.
    int refuseOtherModel(int slot, int ampType, int modelId);
    void showMessage(const char *key, const QString &title, const QString &text);

    SessionLoadServices &services;
    SessionReader database;
};

#endif
