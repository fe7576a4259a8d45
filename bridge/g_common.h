#ifndef BRIDGE_G_COMMON_H
#define BRIDGE_G_COMMON_H

#include <QString>
#include <QVector>

#include "bridge/bridgeenumerations.h"
#include "bridge/paramsdictionary.h"
#include "bridge/programsdictionary.h"
#include "bridge/stringcollection.h"
#include "bridge/stringpairdictionary.h"
#include "platform/com/comobject.h"
#include "platform/com/disposable.h"

class Chipcore;

// One binaural instrument pair over COM: two Chipcore drivers, one per ear, and
// every per-ear call goes to the driver of the ear selected last. Abstract: a
// family's class derives from it, creates both drivers, stores them in m_left
// and m_right, sets amp before the object is handed out, and deletes them in its
// clean-up step. G_Common never creates, copies or deletes a driver.
//
// Result codes are Chipcore's, passed through unchanged. A per-ear member that
// returns a result code gives 4 (vxNotInitialized) while no driver is set; the
// others then fail as a COM error. Keys, texts and queue entries cross in the
// fixed ANSI code page; a character without a code fails the call.
class KRT_EXPORT G_Common : public com::Object, public com::Disposable
{
    Q_OBJECT
    Q_INTERFACES(com::Disposable)
public:
    G_Common();
    ~G_Common() override;

    // Opens the programmer of both ears, the left first. Success only when both
    // open: the right ear's error when it fails, else the left ear's.
    Q_INVOKABLE short SetInterfaceType(short type_int);
    Q_INVOKABLE short SetInterfaceType_2(Bridgeware::interface_type type_int);
    Q_INVOKABLE Bridgeware::interface_type GetInterfaceType() const;
    Q_INVOKABLE short GetAmpTypeObject() const;
    Q_INVOKABLE short GetAmpTypeDetected() const;
    Q_INVOKABLE short SetPlatformId(short platformId);
    Q_INVOKABLE short GetPlatformId() const;
    Q_INVOKABLE virtual short Connected();
    Q_INVOKABLE ParamsDictionary *GetDetectionInfo() const;
    Q_INVOKABLE short Detect();
    Q_INVOKABLE short Read();
    Q_INVOKABLE short Load();
    Q_INVOKABLE short Lock();
    Q_INVOKABLE short SetConfig(ParamsDictionary *mapConfig);
    Q_INVOKABLE ParamsDictionary *GetConfig() const;
    // The programs must be keyed 0 to Count - 1.
    Q_INVOKABLE short SetParams(ProgramsDictionary *mapParams);
    Q_INVOKABLE ProgramsDictionary *GetParams() const;
    Q_INVOKABLE short AudioOn(short active_program);
    Q_INVOKABLE short Mute();
    Q_INVOKABLE short TestTone(short numBeeps);
    // At least 65 elements; those after the 65th are ignored.
    Q_INVOKABLE short SetMicResponse(const QVector<float> &response);
    // 65 numbers separated by single blanks, "." as decimal point.
    Q_INVOKABLE short SetMicResponse_SDF(const QString &response);
    Q_INVOKABLE short SetRecResponse(const QVector<float> &response);
    Q_INVOKABLE short SetRecResponse_SDF(const QString &response);
    Q_INVOKABLE short GetLastInterfaceError();
    Q_INVOKABLE short SetProgram(short program);
    Q_INVOKABLE short GetActiveProgram() const;
    Q_INVOKABLE short ProxelCalibrateTiming();
    Q_INVOKABLE StringPairDictionary *getProgrammerVersionInformation() const;
    Q_INVOKABLE short SetRLChannel(short channel);
    Q_INVOKABLE short GetRLChannel() const;
    Q_INVOKABLE short SetRecSaturation(int RSat);
    Q_INVOKABLE float GetRecSaturation() const;
    // ManId is accepted and not passed on.
    Q_INVOKABLE short SetToTest(short platformId, short ManId);
    Q_INVOKABLE short GetEepromData();
    Q_INVOKABLE void SetErrorQueueClearBehavior(quint8 clearErrorQueueOnEveryGet);
    Q_INVOKABLE StringCollection *GetErrorQueue() const;
    Q_INVOKABLE void ClearErrorQueue();
    Q_INVOKABLE StringCollection *GetDebugMessageQueue() const;
    Q_INVOKABLE void ClearDebugMessageQueue();
    Q_INVOKABLE void SetDebugMessageQueueClearBehavior(quint8 clearQueueOnEveryGet);
    Q_INVOKABLE short LoadUpdates();
    // Closes the active ear's programmer only; a family's class may close more.
    Q_INVOKABLE virtual short Close();
    Q_INVOKABLE void Dispose() override;

protected:
    // The clean-up step of Dispose (disposing true); G_Common releases nothing.
    virtual void cleanUp(bool disposing);

    Chipcore *amp = nullptr;
    Chipcore *m_left = nullptr;
    Chipcore *m_right = nullptr;

private:
    // The active driver; fails the call as a COM error when none is set.
    Chipcore &activeDriver() const;
    template <typename Operation> short onActive(Operation operation) const;
    short setResponse(const QVector<float> &response, bool microphone);
    short setResponseText(const QString &response, bool microphone);
};

#endif
