#ifndef TESTS_INSTRUMENT_RECORDINGVELION16_H
#define TESTS_INSTRUMENT_RECORDINGVELION16_H

#include <QMap>
#include <QString>

#include "tests/instrument/fakevelion16.h"

// The fake Velion16 object that also takes what is written to it: the entries
// of each program's dictionary and of the configuration dictionary (handed out
// from config), answered with the chosen code.
class RecordingVelion16 : public FakeVelion16
{
    Q_OBJECT
public:
    Q_INVOKABLE short SetParams(ProgramsDictionary *mapParams);
    Q_INVOKABLE ParamsDictionary *GetConfig() const;
    Q_INVOKABLE short SetConfig(ParamsDictionary *mapConfig);

    QMap<int, QMap<QString, int>> written;
    Program config;
    QMap<QString, int> writtenConfig;
    int writes = 0;
    short answer = 0;
};

#endif
