/*
 * Records which members of a slot's COM object are called: each invokable member passes its own
 * name to called, which appends it to calls and answers 0. The arguments are dropped, so a test
 * can tell what was called and in which order, but not with which values.
 */
#ifndef TESTS_INSTRUMENT_CALLRECORDINGVELION16_H
#define TESTS_INSTRUMENT_CALLRECORDINGVELION16_H

#include <QString>
#include <QStringList>

#include "platform/com/comobject.h"

// A slot's Velion16 COM object that writes down the name of every member a
// slot operation calls on it and answers 0; the dictionaries it is asked for
// are never there.
class CallRecordingVelion16 : public com::Object
{
    Q_OBJECT
public:
    // Q_INVOKABLE enters a member in Qt's meta-object, where it can be found and called by name; a
    // member added without it could not be reached that way.
    Q_INVOKABLE short Connected() { return called("Connected"); }
    Q_INVOKABLE short GetLastInterfaceError() { return called("GetLastInterfaceError"); }
    Q_INVOKABLE short SetProgram(short) { return called("SetProgram"); }
    Q_INVOKABLE short AudioOn(short) { return called("AudioOn"); }
    Q_INVOKABLE short SetRLChannel(short) { return called("SetRLChannel"); }
    Q_INVOKABLE short GetRLChannel() { return called("GetRLChannel"); }
    Q_INVOKABLE short GetInterfaceType() { return called("GetInterfaceType"); }
    Q_INVOKABLE short GetActiveProgram() { return called("GetActiveProgram"); }
    Q_INVOKABLE short SetPlatformId(short) { return called("SetPlatformId"); }
    Q_INVOKABLE short Read() { return called("Read"); }
    Q_INVOKABLE short Load() { return called("Load"); }
    Q_INVOKABLE short Lock() { return called("Lock"); }
    Q_INVOKABLE short Mute() { return called("Mute"); }
    Q_INVOKABLE short TestTone(short) { return called("TestTone"); }
    Q_INVOKABLE short GetEepromData() { return called("GetEepromData"); }
    Q_INVOKABLE short SetValidationMode(short) { return called("SetValidationMode"); }
    Q_INVOKABLE short PlayTone(short, short, short) { return called("PlayTone"); }
    Q_INVOKABLE short SetToTest(short, short) { return called("SetToTest"); }
    Q_INVOKABLE short ReadDataLog() { return called("ReadDataLog"); }
    Q_INVOKABLE short ResetDataLog() { return called("ResetDataLog"); }
    Q_INVOKABLE short SetMicResponse_SDF(const QString &) { return called("SetMicResponse_SDF"); }
    Q_INVOKABLE short SetRecResponse_SDF(const QString &) { return called("SetRecResponse_SDF"); }
    Q_INVOKABLE short GetFrequencyResponse(short) { return called("GetFrequencyResponse"); }
    Q_INVOKABLE short GetParams() { return called("GetParams"); }
    Q_INVOKABLE short GetConfig() { return called("GetConfig"); }
    Q_INVOKABLE short GetDetectionInfo() { return called("GetDetectionInfo"); }

    // Grows until its user empties it, so a test that checks several operations has to clear it
    // between them.
    QStringList calls;

private:
    // The name is written out by hand in each member and must match it, because the tests search
    // calls for that spelling.
    short called(const char *member)
    {
        calls << QString::fromLatin1(member);
        return 0;
    }
};

#endif
