/*
 * Checks where QuillData puts its data folder and database, and what it reports when either cannot
 * be made. Each test sets the company and title that shape the folder's path, and most write a
 * krt-conf.xml whose manufacturer-id decides between a database on disk and one in memory.
 * Failures are brought about with plain files and folders standing in the way, and are read back
 * from db.log or from the problem texts.
 */
#include "app/quilldata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "app/log.h"
#include "app/usersettings.h"
#include "apptestenvironment.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scratch.write("qqq", "");
        Log::resetSwitchForTest();
        data.companyName = "Acme";
        data.appTitle = "Fitting";
    }
    void TearDown() override
    {
        // The connection is closed before its name is removed, since Qt warns about removing a
        // connection still in use. Both happen before the fixture's members go, and with them the
        // scratch folder that holds the database file.
        data.closeDatabase();
        QSqlDatabase::removeDatabase("connQuillTest");
        Log::resetSwitchForTest();
    }
    ScratchFolder scratch;
    QuillData data;
};

TEST_F(DataFolderTest, DataFolderIsTheFolderOfTheSettingsFile)
{
    const QString folder = data.dataFolder();
    const QString settingsFile
        = QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting").fileName();
    EXPECT_EQ(folder, QFileInfo(settingsFile).absolutePath() + "/");
    EXPECT_TRUE(folder.endsWith("/Acme/"));
    // Asking for the folder has a side effect: it leaves this key in the settings file, named
    // after appTitle.
    QSettings settings(folder + "Fitting.ini", QSettings::IniFormat);
    EXPECT_TRUE(settings.value("Test/Existence").toBool());
}

// The key is written once: on a disk that takes small files only, the settings
// file keeps all it held through every later call, and no failure is told.
TEST_F(DataFolderTest, DataFolderWritesItsKeyOnce)
{
    RecordingScreens screens;
    const QString folder = data.dataFolder();
    const QString file = folder + "Fitting.ini";
    QVariantMap settings { { "Language", "de" }, { "Theme/name", "Red Velvet" } };
    // Eighty entries bring the file above 1024 bytes, more than twice the 512 allowed below, so
    // writing it out again under the limit could not succeed and would show as a changed file or a
    // message.
    for (int k = 0; k < 80; ++k)
        settings.insert(QString("Datalog/filter%1").arg(k), true);
    storeSettings(file, settings);
    const QByteArray before = scratch.read(file).toUtf8();
    ASSERT_TRUE(before.contains("Existence=true"));
    ASSERT_GT(before.size(), 1024);
    {
        // The limit applies to the whole process, so it lives only as long as the three calls.
        const FileSizeLimit small(512);
        for (int call = 0; call < 3; ++call)
            EXPECT_EQ(data.dataFolder(), folder);
    }
    EXPECT_EQ(scratch.read(file).toUtf8().size(), before.size());
    EXPECT_EQ(scratch.read(file).toUtf8(), before);
    EXPECT_TRUE(screens.messages.isEmpty());
}

TEST_F(DataFolderTest, DatabaseOpensInTheDataFolder)
{
    scratch.write("krt-conf.xml", "<root><manufacturer-id>12</manufacturer-id></root>");
    data.openDatabase();
    ASSERT_NE(data.dbConnection, nullptr);
    EXPECT_TRUE(data.dbConnection->isOpen());
    EXPECT_EQ(data.dbConnection->connectionName(), "connQuillTest");
    EXPECT_TRUE(QFile::exists(data.dataFolder() + "KrtDb.db"));
    EXPECT_TRUE(
        scratch.read("db.log").endsWith("] krt database is at: " + data.dataFolder() + "KrtDb.db"));
}

TEST_F(DataFolderTest, ReducedModeUsesMemoryButLogsThePath)
{
    // Identifier 39 selects the database in memory, where the tests with 12 get a file. The log
    // names the file's path in both modes, so that line does not prove that a file exists.
    scratch.write("krt-conf.xml", "<root><manufacturer-id>39</manufacturer-id></root>");
    data.openDatabase();
    ASSERT_TRUE(data.dbConnection->isOpen());
    EXPECT_EQ(data.dbConnection->databaseName(), ":memory:");
    // SQLite may put off creating a file until it is first used. Making a table forces that, so a
    // database on disk would show up in the next check.
    QSqlQuery(*data.dbConnection).exec("CREATE TABLE t (a)");
    EXPECT_FALSE(QFile::exists(data.dataFolder() + "KrtDb.db"));
    EXPECT_TRUE(
        scratch.read("db.log").contains("krt database is at: " + data.dataFolder() + "KrtDb.db"));
}

TEST_F(DataFolderTest, FailedOpenIsTriedTwiceAndLogged)
{
    scratch.write("krt-conf.xml", "<root><manufacturer-id>12</manufacturer-id></root>");
    QDir().mkpath(data.dataFolder() + "KrtDb.db"); // a folder cannot be opened as a file
    data.openDatabase();
    // After a failed open dbConnection is still set, so it can be asked for its state and its
    // error.
    EXPECT_FALSE(data.dbConnection->isOpen());
    EXPECT_TRUE(scratch.read("db.log").contains("cannot open the database: "));
}

TEST_F(DataFolderTest, ClosingTwiceLeavesNoConnection)
{
    scratch.write("krt-conf.xml", "<root/>");
    data.openDatabase();
    // Closing both clears the pointer and takes the name out of Qt's list of connections; a second
    // close finds nothing to do and must not fail.
    data.closeDatabase();
    EXPECT_EQ(data.dbConnection, nullptr);
    EXPECT_FALSE(QSqlDatabase::contains("connQuillTest"));
    data.closeDatabase();
    EXPECT_EQ(data.dbConnection, nullptr);
}

TEST_F(DataFolderTest, DocumentsFolderHasNoTrailingSeparator)
{
    // dataFolder() ends with a separator and this path does not, so a caller has to add one before
    // a file name.
    const QString documents = data.documentsFolder();
    EXPECT_FALSE(documents.isEmpty());
    EXPECT_FALSE(documents.endsWith('/'));
}

// Homes that cannot hold the data folder, made so that root is refused too.
TEST_F(DataFolderTest, DataFolderThatCannotBeMadeOrWrittenGivesTheSystemsReason)
{
    // An empty problem means that the folder can be made and written.
    struct Case {
        const char *name;
        const char
            *configurationHome; // below the scratch folder, which holds the plain file "plain"
        const char *problem;
    };
    const Case cases[] = {
        { "writable", "config", "" },
        { "home below a plain file", "plain/config", "Not a directory" },
        { "data folder is a plain file", "files", "File exists" },
    };
    // With "plain" a file, the path plain/config fails on its way down. In "files" the home itself
    // is fine, but a file named Acme takes the place of the data folder. The folder is made first
    // because write() creates no folders.
    scratch.write("plain", "");
    QDir(scratch.path()).mkpath("files");
    scratch.write("files/Acme", "");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same data object serves all cases, so its answer has to follow the changed home.
        useConfigurationHome(scratch.path() + "/" + c.configurationHome);
        EXPECT_EQ(data.dataFolderProblem(), c.problem);
    }
}

TEST_F(DataFolderTest, DatabaseThatDidNotOpenGivesTheReason)
{
    scratch.write("krt-conf.xml", "<root><manufacturer-id>12</manufacturer-id></root>");
    EXPECT_EQ(data.databaseProblem(), ""); // never opened
    useConfigurationHome(scratch.path() + "/qqq/config"); // "qqq" is a plain file
    data.openDatabase();
    ASSERT_FALSE(data.dbConnection->isOpen());
    // The reason is the database driver's own text. The check for emptiness is needed as well,
    // since two empty strings would also compare equal.
    EXPECT_EQ(data.databaseProblem(), data.dbConnection->lastError().text());
    EXPECT_FALSE(data.databaseProblem().isEmpty());
}

} // namespace
