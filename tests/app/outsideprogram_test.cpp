#include "app/outsideprogram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "apptestenvironment.h"

namespace {

TEST(OutsideProgram, ArgumentsCarryVersionNamesAndMode)
{
    EXPECT_EQ(outsideProgramArguments("2.3.6375", "Acme", "Fit", true),
              (QStringList{"/KRT", "/2.3.6375", "/Acme", "/Fit", "/true"}));
    // A name with a blank stays one argument.
    EXPECT_EQ(outsideProgramArguments("2.3.6375", "Acme Hearing", "My \"Fit\"", false),
              (QStringList{"/KRT", "/2.3.6375", "/Acme Hearing", "/My \"Fit\"", "/false"}));
}

TEST(OutsideProgram, StartsTheProgramOfTheWorkingFolder)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ScratchFolder scratch;
    scratch.write("rvq.exe", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n");
    QFile::setPermissions("rvq.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    startOutsideProgram("2.3.6375", "Acme Hearing", "Fit", false);
    QElapsedTimer waited;
    waited.start();
    while (scratch.read("args.txt").count('\n') < 5 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(scratch.read("args.txt"), "/KRT\n/2.3.6375\n/Acme Hearing\n/Fit\n/false\n");
}

TEST(OutsideProgram, MissingProgramIsNotNoticed)
{
    ScratchFolder scratch;
    startOutsideProgram("2.3.6375", "Acme", "Fit", true);
    SUCCEED();
}

} // namespace
