#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "app/helpassistant.h"
#include "app/quilldata.h"
#include "platform/programfolder.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// A viewer in the program folder that records each start's arguments (one per
// line, "---" after the last), its process id and all it reads on standard input.
const char *const recordingViewer = R"(#!/bin/sh
dir=$(dirname "$0")
echo $$ > "$dir/pid"
for argument in "$@"; do printf '%s\n' "$argument"; done >> "$dir/args"
echo --- >> "$dir/args"
exec cat >> "$dir/stdin"
)";

// A viewer that cannot be started: its interpreter does not exist.
const char *const brokenViewer = "#!/nonexistent/interpreter\n";

QByteArray command(const char *page)
{
    return QByteArray("SetSource qthelp://com.wq/doc/") + page + '\0';
}

QStringList startArguments(const QString &collection)
{
    return { "-collectionFile", collection, "-enableRemoteControl", "---" };
}

class HelpViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(programFolder.isValid());
        platform::setProgramFolder(programFolder.path().toStdString());
        // The collections of two languages, in the working folder.
        for (const char *language : { "de", "en" }) {
            QDir().mkpath(QString("documentation/%1").arg(language));
            QFile(QString("documentation/%1/quill.qhc").arg(language)).open(QIODevice::WriteOnly);
        }
    }

    void TearDown() override { platform::setProgramFolder(""); }

    void installViewer(const char *script)
    {
        QFile file(viewerPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString viewerPath() const { return programFolder.filePath("assistant"); }

    QByteArray recorded(const char *name) const
    {
        QFile file(programFolder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList recordedArguments() const
    {
        return QString::fromLocal8Bit(recorded("args")).split('\n', Qt::SkipEmptyParts);
    }

    bool stdinHolds(const QByteArray &expected) const
    {
        return processEventsUntil([&] { return recorded("stdin") == expected; });
    }

    QTemporaryDir programFolder;
};

TEST_F(HelpViewer, StartsTheViewerAndSendsTheCommandEndedByAZeroByte)
{
    installViewer(recordingViewer);
    HelpAssistant help;
    help.showDocumentation("tuning.html", "");
    EXPECT_TRUE(stdinHolds(command("tuning.html")));
    EXPECT_EQ(recordedArguments(), startArguments("documentation/quill.qhc"));
}

TEST_F(HelpViewer, LaterRequestsReuseTheRunningViewer)
{
    installViewer(recordingViewer);
    HelpAssistant help;
    help.showDocumentation("index.html", "de");
    help.showDocumentation("client.html", "");
    help.showDocumentation("audiogram.html", "fr");
    EXPECT_TRUE(
        stdinHolds(command("index.html") + command("client.html") + command("audiogram.html")));
    // Started once, and it keeps the collection of the language it started with.
    EXPECT_EQ(recordedArguments(), startArguments("documentation/de/quill.qhc"));
}

TEST_F(HelpViewer, CollectionOfTheLanguage)
{
    struct Case {
        const char *language;
        const char *collection;
    };
    const Case cases[] = {
        { "de", "documentation/de/quill.qhc" },
        { "en", "documentation/quill.qhc" }, // even though documentation/en exists
        { "fr", "documentation/quill.qhc" }, // no collection of its own
        { "", "documentation/quill.qhc" },
    };
    installViewer(recordingViewer);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        QFile::remove(programFolder.filePath("args"));
        QFile::remove(programFolder.filePath("stdin"));
        {
            HelpAssistant help;
            help.showDocumentation("index.html", c.language);
            EXPECT_TRUE(stdinHolds(command("index.html")));
        }
        EXPECT_EQ(recordedArguments(), startArguments(c.collection));
    }
}

TEST_F(HelpViewer, ViewerClosedByTheUserIsStartedAgainWithTheLanguageOfThatMoment)
{
    installViewer(recordingViewer);
    RecordingScreens screens;
    HelpAssistant help;
    help.showDocumentation("index.html", "de");
    ASSERT_TRUE(stdinHolds(command("index.html")));
    const pid_t viewer = recorded("pid").trimmed().toInt();
    ASSERT_GT(viewer, 0);
    ::kill(viewer, SIGTERM);
    // The closed viewer answers as a zombie until it is reaped; the launcher hears
    // of its end on the next pass of the event loop.
    ASSERT_TRUE(processEventsUntil([&] { return ::kill(viewer, 0) == -1; }));
    QCoreApplication::processEvents();

    help.showDocumentation("tuning.html", "");
    EXPECT_TRUE(stdinHolds(command("index.html") + command("tuning.html")));
    EXPECT_EQ(recordedArguments(),
        startArguments("documentation/de/quill.qhc") + startArguments("documentation/quill.qhc"));
    // Closing the viewer is no problem of the viewer's.
    EXPECT_TRUE(screens.messages.isEmpty());
}

TEST_F(HelpViewer, DestructionEndsTheViewer)
{
    installViewer(recordingViewer);
    auto help = std::make_unique<HelpAssistant>();
    help->showDocumentation("finalization.html", "");
    ASSERT_TRUE(stdinHolds(command("finalization.html")));
    const pid_t viewer = recorded("pid").trimmed().toInt();
    ASSERT_GT(viewer, 0);
    EXPECT_EQ(::kill(viewer, 0), 0);
    help.reset();
    EXPECT_EQ(::kill(viewer, 0), -1);
}

TEST_F(HelpViewer, ViewerThatDoesNotStartIsReportedOncePerRequest)
{
    installViewer(brokenViewer);
    RecordingScreens screens;
    HelpAssistant help;
    help.showDocumentation("index.html", "");
    help.showDocumentation("index.html", "");
    const QString expected
        = glb_data.appTitle + " | Unable to launch Qt Assistant (" + viewerPath() + ")";
    EXPECT_EQ(screens.messageTexts(), (QStringList { expected, expected }));
    EXPECT_EQ(screens.messages[0].kind, "critical");
    EXPECT_EQ(screens.messages[0].key, "Qt Assistant problem");
}

// The system's real viewer, beside which the program has none, in a home where
// it cannot write (below a plain file, which holds for root as well), or with
// no collection to open: it ends at once, and the user reads its reason.
TEST_F(HelpViewer, RealViewerThatEndsAtOnceIsReportedWithItsReason)
{
    struct Case {
        const char *name;
        bool collectionPresent;
        bool homeWritable;
        const char *reason;
    };
    const Case cases[] = {
        { "home below a plain file", true, false, "Error creating collection file '" },
        { "no collection file", false, true, "The collection file '" },
    };
    const QString viewer
        = QDir(QLibraryInfo::location(QLibraryInfo::BinariesPath)).filePath("assistant");
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << viewer.toStdString();
    const QString shipped = qEnvironmentVariable("KRT_PROGRAM_DIR") + "/documentation/quill.qhc";
    ASSERT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile(scratch.filePath("plain")).open(QIODevice::WriteOnly);
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("documentation/quill.qhc");
        if (c.collectionPresent) {
            ASSERT_TRUE(QFile::copy(shipped, "documentation/quill.qhc"));
        }
        qputenv("XDG_DATA_HOME",
            (c.homeWritable ? scratch.filePath("data") : scratch.filePath("plain/data")).toUtf8());
        RecordingScreens screens;
        {
            HelpAssistant help;
            help.showDocumentation("index.html", "");
            processEventsUntil([&] { return !screens.messages.isEmpty(); });
        }
        ASSERT_EQ(screens.messages.size(), 1);
        EXPECT_EQ(screens.messages[0].kind, "critical");
        EXPECT_EQ(screens.messages[0].key, "Qt Assistant problem");
        const QString prefix
            = glb_data.appTitle + " | Qt Assistant could not show the help (" + viewer + "): ";
        EXPECT_TRUE(screens.messageTexts()[0].startsWith(prefix + c.reason))
            << screens.messageTexts()[0].toStdString();
    }
    qputenv("XDG_DATA_HOME", dataHome);
}

// A viewer that ends with an error and says nothing is reported with its exit code.
TEST_F(HelpViewer, SilentViewerThatEndsWithAnErrorIsReportedWithItsExitCode)
{
    installViewer("#!/bin/sh\nexit 3\n");
    RecordingScreens screens;
    HelpAssistant help;
    help.showDocumentation("index.html", "");
    ASSERT_TRUE(processEventsUntil([&] { return !screens.messages.isEmpty(); }));
    EXPECT_EQ(screens.messageTexts(),
        QStringList { glb_data.appTitle + " | Qt Assistant could not show the help (" + viewerPath()
            + "): exit code 3" });
}

} // namespace
