#include "tools/enrolla/enrolla.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>

#include "../../support/caseworkfolder.h"
#include "platform/clock.h"
#include "platform/com/inprocservers.h"
#include "platform/debugoutput.h"
#include "platform/programfolder.h"

namespace
{

// A file that cannot be opened gives empty bytes, just as an empty file does.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Meant for a child process only: the hard limit is lowered too, and the function never returns.
// SIGXFSZ is ignored because its default action would kill the process; ignored, it lets the write
// fail with an error that Enrolla can turn into its exit code. _Exit() leaves without running the
// destructors and exit handlers the child shares with the test program.
[[noreturn]] void runWithFilesOf512Bytes()
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit { 512, 512 };
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(Enrolla().run());
}

// The threads besides the test's own that wrote to the debugger output, and how
// many of them have ended: a thread's marker goes with the thread, before a join
// of it returns.
std::atomic<int> outputThreadsStarted { 0 };
std::atomic<int> outputThreadsEnded { 0 };
// Taken while the program's static objects are set up, which is on the thread that later runs the
// tests.
const std::thread::id testThread = std::this_thread::get_id();

struct OutputThreadMarker {
    OutputThreadMarker() { ++outputThreadsStarted; }
    ~OutputThreadMarker() { ++outputThreadsEnded; }
};

void markOutputThread()
{
    if (std::this_thread::get_id() == testThread)
        return;
    // Built the first time a thread passes here and destroyed when that thread ends, so a thread
    // that writes many lines counts once.
    thread_local OutputThreadMarker marker;
    (void)marker;
}

// The debugger output goes to standard error, where the death test reads it.
void runOnAClockThatNeverWaits()
{
    // Static, so that the clock stays valid for a thread that still uses it when this function is
    // left.
    static platform::ManualClock clock;
    platform::setClock(&clock);
    // Takes away the fixture's sink, which would put the lines into the log instead.
    platform::setDebugSink({});
    Enrolla().run();
}

// Each case: its own temporary folder, configuration folder (the server's
// registration) and NOAH folder, the debugger output caught.
class EnrollaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = QString::fromStdString(work.path());
        // Kept before the variable is overwritten; it is null when TMPDIR was not set.
        temporaryFolder = qgetenv("TMPDIR");
        QDir().mkpath(root + "/tmp");
        qputenv("TMPDIR", (root + "/tmp").toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
        qputenv("KRT_NOAH_FOLDER", (root + "/noah").toUtf8());
        qunsetenv("KRT_NOAH_INSTALLER_FAULT");
        platform::setDebugSink([this](const std::string &line) {
            // Runs on the thread that writes the line, which is how the watching thread gets
            // counted.
            markOutputThread();
            log << QString::fromStdString(line);
        });
        // Enrolla's own folder, where the stand-in server is installed.
        platform::setProgramFolder(KRT_PROGRAM_FOLDER);
    }
    // The next case makes its work folder in the temporary folder of the run,
    // not in this case's, which is gone by then.
    void TearDown() override
    {
        // The sink holds a pointer to this fixture and must not outlive it.
        platform::setDebugSink({});
        platform::setProgramFolder({});
        QFile::remove(programFolderLink());
        // Null means the variable was absent, which is not the same as set but empty.
        if (temporaryFolder.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temporaryFolder);
    }

    static void registerServer(const QString &library)
    {
        // The settings object is a temporary: it writes the file when it is destroyed at the end
        // of the statement, before Enrolla looks there.
        QSettings(com::InprocServers::registrationFile(), QSettings::IniFormat)
            .setValue("{DB58AAF5-5511-11D1-A4BD-00C04FC2A4C0}/InprocServer", library);
    }
    // The stand-in server copied to the case's folder, as a file another program
    // could have written there.
    QString outsideCopy() const
    {
        const QString copy = QString::fromStdString(work.filePath("libNoahModuleInstaller.so"));
        // QFile::copy() does not overwrite, so a second call in the same case keeps the first copy
        // and returns the same path.
        QFile::copy(NOAH_INSTALLER_LIBRARY, copy);
        return copy;
    }
    QString linkToOutsideCopy() const
    {
        // QFile::link() fails when the name is taken, so a link left behind is removed first.
        QFile::remove(programFolderLink());
        QFile::link(outsideCopy(), programFolderLink());
        return programFolderLink();
    }
    // The program folder is shared by every case that runs beside this one, so
    // the link has a name of this case's process of its own.
    static QString programFolderLink()
    {
        return QString("%1/noah-installer-standin/outside-%2.so")
            .arg(KRT_PROGRAM_FOLDER)
            .arg(QCoreApplication::applicationPid());
    }
    QString installed() const
    {
        return QString::fromStdString(work.filePath("noah/GlobalStorage.stg"));
    }
    QStringList leftInTemp() const
    {
        return QDir(QString::fromStdString(work.filePath("tmp"))).entryList(QDir::Files);
    }

    CaseWorkFolder work;
    QStringList log;
    QByteArray temporaryFolder;
};

TEST_F(EnrollaTest, EachOutcomeHasItsExitCode)
{
    // Each hr line shows one 32-bit value twice, signed and in hexadecimal: 0x80040154 is
    // 2147746132, and less 4294967296 that is -2147221164.
    const struct {
        const char *name;
        QString library;
        QString fault;
        int result;
        QStringList lines; // in this order, among the rest
    } cases[] = {
        { "installed", NOAH_INSTALLER_LIBRARY, "", 0,
            { "Enrolla: CoCreateInstance", "Enrolla: Initialize succeeded." } },
        { "NOAH not installed", "", "", 10,
            { "Enrolla: Instantiating the Module Installation Server failed.",
                "hr = -2147221164 (0x80040154)\n" } },
        { "registered server missing", "/nowhere/libNoahModuleInstaller.so", "", 10,
            { "Enrolla: Instantiating the Module Installation Server failed." } },
        { "a copy of the server outside the program and system folders", outsideCopy(), "", 10,
            { "Enrolla: Instantiating the Module Installation Server failed.",
                "hr = -2147221164 (0x80040154)\n" } },
        { "a link in the program folder to that copy", linkToOutsideCopy(), "", 10,
            { "Enrolla: Instantiating the Module Installation Server failed.",
                "hr = -2147221164 (0x80040154)\n" } },
        { "a name relative to the working folder", "libNoahModuleInstaller.so", "", 10,
            { "Enrolla: Instantiating the Module Installation Server failed.",
                "hr = -2147221164 (0x80040154)\n" } },
        { "Initialize fails", NOAH_INSTALLER_LIBRARY, "initialize", 11,
            { "Enrolla: Initializing the Module Installation Server failed.",
                "hr = -2147467259 (0x80004005)\n", "Enrolla: cleanup." } },
        { "PutNewStorage fails", NOAH_INSTALLER_LIBRARY, "store", 13,
            { "Enrolla: PutNewStorage failed.", "hr = -2147467259 (0x80004005)\n",
                "Enrolla: cleanup." } },
        { "the call itself fails", NOAH_INSTALLER_LIBRARY, "throw", 100,
            { "Enrolla: _com_error caught...", "Code = 0x80004005\n",
                "\tCode meaning = Unspecified error\n", "\tSource = ModuleInstallationServer\n",
                "\tDescription = The storage cannot be taken now.\n", "Enrolla: cleanup." } },
    };
    for (const auto &c : cases) {
        log.clear();
        // What the row before installed would otherwise pass for this row's result.
        QFile::remove(installed());
        registerServer(c.library);
        qputenv("KRT_NOAH_INSTALLER_FAULT", c.fault.toUtf8());
        // The counters run on for the whole process, so each row looks at the growth since its
        // start.
        const int started = outputThreadsStarted;
        const int ended = outputThreadsEnded;
        Enrolla enrolla;
        EXPECT_EQ(enrolla.run(), c.result) << c.name;
        // A created server is watched by a thread of its own, which has ended
        // when the run returns.
        const bool watched = log.contains("Enrolla: Entering WaitForExit");
        EXPECT_EQ(watched, c.library == NOAH_INSTALLER_LIBRARY) << c.name;
        EXPECT_EQ(outputThreadsStarted - started, watched ? 1 : 0) << c.name;
        EXPECT_EQ(outputThreadsEnded - ended, outputThreadsStarted - started)
            << c.name << ": the run's watchdog ends with the run";
        int at = 0;
        for (const QString &line : c.lines) {
            // The search begins at the last match, so a line that comes only before it fails the
            // row. A line not found gives -1 and leaves the place as it was.
            const int found = log.indexOf(line, at);
            EXPECT_GE(found, at) << c.name << ": " << line.toStdString();
            at = std::max(at, found);
        }
        // These two lines close the log whatever the result, failures included.
        EXPECT_EQ(log.mid(log.size() - 2),
            (QStringList { "Enrolla: CoUninitialize.",
                QString("Enrolla: Returning UpdateResult='%1'.").arg(c.result) }))
            << c.name;
        EXPECT_EQ(QFile::exists(installed()), c.result == 0) << c.name;
        EXPECT_EQ(leftInTemp(), QStringList())
            << c.name << ": the storage file lives only for the hand-over";
    }
}

TEST_F(EnrollaTest, TheInstalledStorageIsTheEmbeddedOne)
{
    registerServer(NOAH_INSTALLER_LIBRARY);
    ASSERT_EQ(Enrolla().run(), 0);
    EXPECT_EQ(bytesOf(installed()), bytesOf(ENROLLA_STORAGE));
    // Two unreadable files would compare equal as empty bytes; the fixed beginning shows that
    // there is content.
    EXPECT_TRUE(bytesOf(installed()).startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
}

TEST_F(EnrollaTest, WithoutATemporaryFolderNoCodeIsSet)
{
    registerServer(NOAH_INSTALLER_LIBRARY);
    // The folder is never created, so the run fails before it has a storage file to hand over.
    qputenv("TMPDIR", QByteArray::fromStdString(work.filePath("missing")));
    EXPECT_EQ(Enrolla().run(), 100);
    EXPECT_TRUE(log.contains("Enrolla: GetTempPath - 1.GetTempPath failed"));
    EXPECT_TRUE(log.contains("Enrolla: Inner - Unhandled Exception caught..."));
    EXPECT_TRUE(log.contains("Enrolla: cleanup."));
}

TEST_F(EnrollaTest, TheStorageFileIsNewAndPrivate)
{
    const QString folder = QString::fromStdString(Enrolla::tempFolderPath());
    // Takes the plain name in advance. The storage file must get a name of its own and leave this
    // one's content alone.
    QFile planted(folder + "NewGlobFile.stg");
    planted.open(QIODevice::WriteOnly);
    planted.write("planted");
    planted.close();
    QTemporaryFile storage(folder + "NewGlobFile-XXXXXX.stg");
    ASSERT_TRUE(Enrolla::writeStorageResource("BLOB", 101, storage));
    EXPECT_NE(storage.fileName(), planted.fileName());
    EXPECT_EQ(bytesOf(planted.fileName()), "planted");
    EXPECT_EQ(bytesOf(storage.fileName()), bytesOf(ENROLLA_STORAGE));
    const QFile::Permissions others
        = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Only the rights of group and others are masked in; the owner's do not matter here.
    EXPECT_EQ(QFile::permissions(storage.fileName()) & others, QFile::Permissions());

    QTemporaryFile other(folder + "NewGlobFile-XXXXXX.stg");
    EXPECT_FALSE(Enrolla::writeStorageResource("BLOB", 102, other));
    EXPECT_EQ(log.last(), "Enrolla: FindResource failed.");
    // Resource 101 exists, as the first call shows, so this failure comes from the file alone.
    QTemporaryFile nowhere(QString::fromStdString(work.filePath("missing/NewGlobFile-XXXXXX.stg")));
    EXPECT_FALSE(Enrolla::writeStorageResource("BLOB", 101, nowhere));
    EXPECT_EQ(log.last(), "Enrolla: open file failed.");
}

TEST_F(EnrollaTest, AStorageThatCannotBeWrittenWhole)
{
    registerServer(NOAH_INSTALLER_LIBRARY);
    // Files of this process may not grow past 512 bytes: the write fails.
    EXPECT_EXIT(runWithFilesOf512Bytes(), ::testing::ExitedWithCode(12), "");
    // The run took place in a child process, so only the disk can show what it left.
    EXPECT_FALSE(QFile::exists(installed()));
}

TEST_F(EnrollaTest, TheWatchdogEndsAHungRunAfterSixtySeconds)
{
    registerServer(NOAH_INSTALLER_LIBRARY);
    qputenv("KRT_NOAH_INSTALLER_FAULT", "hang");
    qputenv("KRT_DEBUG", "1");
    // The fault and the debug switch are set before this, as the child takes over the environment.
    // The manual clock lets the sixty seconds pass without a real wait, and the pattern is matched
    // against the child's standard error.
    EXPECT_EXIT(runOnAClockThatNeverWaits(), ::testing::ExitedWithCode(200), "Enrolla: Timeout");
}

TEST_F(EnrollaTest, TheProgramSaysNothingAndExitsWithTheResult)
{
    registerServer(NOAH_INSTALLER_LIBRARY);
    QProcess enrolla;
    // The program inherits this process's environment and so finds the case's registration and
    // folders.
    enrolla.start(ENROLLA_PROGRAM, QStringList());
    ASSERT_TRUE(enrolla.waitForFinished(-1));
    // The exit code means something only after a normal exit.
    EXPECT_EQ(enrolla.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(enrolla.exitCode(), 0);
    EXPECT_EQ(enrolla.readAll(), QByteArray());
    EXPECT_EQ(bytesOf(installed()), bytesOf(ENROLLA_STORAGE));
}

} // namespace
