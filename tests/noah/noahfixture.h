#ifndef TESTS_NOAH_NOAHFIXTURE_H
#define TESTS_NOAH_NOAHFIXTURE_H

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "noah/noah.h"
#include "tests/noah/recordingnoahhost.h"
#include "tests/support/recordingscreens.h"

// A test case's own working folder (logging on, a "krt-conf.xml" with the NOAH
// identifiers 12 and 34), its own NOAH folder for the stand-in module, the
// recording screens and host, and both slots emptied.
class NoahTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The Noah object over the module of the given program folder.
    Noah &makeNoah(const char *programFolder = ZERLIN_DIR);
    // Connected, with the poll timers started: a patient "Jane Doe" and an
    // audio-only launch with no audiogram.
    Noah &connectedNoah();

    void setNoah(const QString &key, const QVariant &value) const;
    void writeNoahFile(const QString &name, const QString &text) const;
    QString noahFile(const QString &name) const;
    // The stand-in's call records since the last look, without their results
    // when bare is set.
    QStringList takeCalls(bool bare = true);
    // The records of "noah.log" since the last look, each as "|" and its text.
    QString takeNoahRecords();
    static QString fixture(const char *name);

    RecordingNoahHost host;
    std::unique_ptr<RecordingScreens> screens;
    std::unique_ptr<Noah> noah;

private:
    QString previousFolder;
    std::unique_ptr<QTemporaryDir> workFolder;
    std::unique_ptr<QTemporaryDir> noahFolder;
    int callsSeen = 0;
};

#endif
