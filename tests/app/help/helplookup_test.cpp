#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "app/helpassistant.h"
#include "platform/programfolder.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// A viewer that records its start's arguments beside itself and then waits for
// commands.
const char *const recordingViewer = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$@" > "$dir/args"
exec cat > /dev/null
)";

} // namespace

// With no viewer beside the program, the viewer among the tools of the Qt that
// the program runs on is started, in the folder that Qt names for them. This
// program's Qt names a folder of the build (see CMakeLists.txt), so a viewer
// taken from anywhere else is not the one asked for.
TEST(HelpViewerLookup, TheViewerOfTheQtTheProgramRunsOnIsStarted)
{
    int argc = 1;
    char name[] = "krt_test";
    char *argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    const QString tools = QLibraryInfo::location(QLibraryInfo::BinariesPath);
    ASSERT_EQ(tools, QT_TOOLS_DIR) << "the folder of this program's Qt tools";
    ASSERT_TRUE(QDir().mkpath(tools));
    QFile::remove(tools + "/args");
    QFile viewer(tools + "/assistant");
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write(recordingViewer);
    viewer.close();
    viewer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    platform::setProgramFolder(programFolder.path().toStdString());
    for (const char *collection : { "documentation/quill.qhc", "documentation/en/quill.qhc" }) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(collection).path()));
        QFile(collection).open(QIODevice::WriteOnly);
    }

    RecordingScreens screens;
    {
        HelpAssistant help;
        help.showDocumentation("index.html", "");
        EXPECT_TRUE(processEventsUntil([&] { return QFile(tools + "/args").size() > 0; }));
    }
    EXPECT_TRUE(screens.messages.isEmpty()) << screens.messageTexts().join('\n').toStdString();
    QFile args(tools + "/args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_TRUE(args.readAll().startsWith("-collectionFile\n")) << "started as the viewer";
    platform::setProgramFolder("");
}
