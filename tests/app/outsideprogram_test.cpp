#include "app/outsideprogram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "apptestenvironment.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

TEST(OutsideProgram, ArgumentsCarryVersionNamesAndMode)
{
    EXPECT_EQ(outsideProgramArguments("2.3.6375", "Acme", "Fit", true),
        (QStringList { "/KRT", "/2.3.6375", "/Acme", "/Fit", "/true" }));
    // A name with a blank stays one argument.
    EXPECT_EQ(outsideProgramArguments("2.3.6375", "Acme Hearing", "My \"Fit\"", false),
        (QStringList { "/KRT", "/2.3.6375", "/Acme Hearing", "/My \"Fit\"", "/false" }));
}

// A program named rvq.exe that writes its arguments, one a line, to a file.
void writeProgram(const QString &path, const QString &output)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + output.toUtf8()
        + "\"\n");
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(OutsideProgram, StartsTheProgramOfTheWorkingFolder)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    ScratchFolder scratch;
    writeProgram("rvq.exe", "args.txt");

    startOutsideProgram("2.3.6375", "Acme Hearing", "Fit", false);
    EXPECT_TRUE(processEventsUntil([&] { return scratch.read("args.txt").count('\n') == 5; }));
    EXPECT_EQ(scratch.read("args.txt"), "/KRT\n/2.3.6375\n/Acme Hearing\n/Fit\n/false\n");
}

// Without rvq.exe in the working folder nothing is started, not even a program
// of that name on the search path, and nothing is shown: the start that follows
// once the program is there is the only one.
TEST(OutsideProgram, MissingProgramIsNotNoticed)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    ScratchFolder scratch;
    RecordingScreens screens;
    writeProgram(scratch.path() + "/bin/rvq.exe", scratch.path() + "/fromthesearchpath.txt");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", scratch.path().toUtf8() + "/bin:" + path);

    startOutsideProgram("2.3.6375", "Acme", "Fit", true);
    EXPECT_TRUE(screens.messages.isEmpty());
    EXPECT_TRUE(screens.statusTexts.isEmpty());

    writeProgram("rvq.exe", "args.txt");
    startOutsideProgram("2.3.6375", "Acme", "Fit", true);
    EXPECT_TRUE(processEventsUntil([&] { return scratch.read("args.txt").count('\n') == 5; }));
    EXPECT_FALSE(QFile::exists(scratch.path() + "/fromthesearchpath.txt"));
    qputenv("PATH", path);
}

} // namespace
