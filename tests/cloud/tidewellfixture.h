#ifndef TESTS_CLOUD_TIDEWELLFIXTURE_H
#define TESTS_CLOUD_TIDEWELLFIXTURE_H

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "../support/caseworkfolder.h"
#include "../support/recordingscreens.h"

class GenericAmp;

// Each case: its own work folder (the working folder, the user's settings and
// data folder, the stand-in service's store), logging on, a configuration file
// with the ear layout, the access value provisioned, recording screens, and both
// slots empty with no cloud state.
class TidewellTest : public ::testing::Test
{
public:
    // A slot of a family with its serial number; live or simulated.
    static void setInstrument(GenericAmp &amp, int ampType, const QString &serial, bool live);

protected:
    static const char *const accessValue;

    void SetUp() override;
    void TearDown() override;

    void writeConfiguration(bool leftEarFirst);
    static void setFault(const QString &faults);

    QString read(const QString &name) const;
    QString storePath() const;
    // The stand-in's call journal: one line per library call.
    QStringList journal() const;
    // The entry names of the journal's lines.
    QStringList calls() const;
    QString queueFile() const;
    // The queue's rows by ID; empty without a queue file (which it does not create).
    QMap<int, QString> queued() const;

    CaseWorkFolder work;
    RecordingScreens screens;
};

#endif
