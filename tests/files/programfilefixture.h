#ifndef TESTS_FILES_PROGRAMFILEFIXTURE_H
#define TESTS_FILES_PROGRAMFILEFIXTURE_H

#include <memory>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "instrument/genericamp.h"
#include "tests/support/caseworkfolder.h"

// A slot of a chosen family in a fresh working folder with logging on. The
// folder is also the program folder: no family library is found there unless a
// test names another program folder before it makes the slot.
class ProgramFileTest : public ::testing::Test
{
public:
    void SetUp() override;
    void TearDown() override;

    // A fresh slot of the amp type, simulated unless the test says otherwise.
    void makeSlot(int ampType);
    // Writes the bytes to the file in the working folder.
    static void writeFile(const QString &name, const QByteArray &bytes);
    // The lines joined with CR LF, each line ended.
    static QByteArray crlf(const QStringList &lines);
    // The records of a log file, each as "|" and its text; the file is removed.
    static QString records(const QString &file);

    QMap<QString, int> programOf(int program) const;
    QMap<QString, int> config() const;

    CaseWorkFolder work;
    QString folder = QString::fromStdString(work.path());
    std::unique_ptr<GenericAmp> amp;
};

#endif
