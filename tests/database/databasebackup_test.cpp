#include <QFile>
#include <QFileInfo>

#include "database/databasebackup.h"
#include "database/databaseversion.h"
#include "tests/database/maintenancetesting.h"
#include "tests/support/recordingscreens.h"

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class DatabaseBackupTest : public MaintenanceTest {
protected:
    QString backupPath() { return folder.filePath("Fit-backup.db"); }
    QString version() { return scalar("SELECT DatabaseVersion || '/' || Info FROM tblVersion WHERE ID = 1").toString(); }
    void setBackupVersion(const QString &backup)
    {
        OtherFile file(backupPath());
        file.run("DELETE FROM tblVersion");
        if (!backup.isEmpty())
            file.run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'x')", {backup});
    }
};

TEST_F(DatabaseBackupTest, ABackupReplacesTheDestinationWithAPrivateCopy)
{
    writeFile(backupPath(), "an older backup");
    EXPECT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    EXPECT_EQ(contentOf(backupPath()), contentOf(path));
    EXPECT_EQ(QFileInfo(backupPath()).permissions() & 0x0077, 0) << "readable by others";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no file left behind";
}

TEST_F(DatabaseBackupTest, ABackupThatCannotBeMadeSaysSoAndTouchesNothing)
{
    writeFile(backupPath(), "an older backup");
    const struct {
        QString source;
        QString destination;
        QString message;
    } cases[] = {
        {folder.filePath("missing.db"), backupPath(), "Backup | Backup file does not exist"},
        {backupPath(), path, "Backup | Backup file cannot be copied"},
        {path, path, "Backup | Backup file cannot be copied"},
        {path, folder.filePath("missing/backup.db"), "Backup | Backup file cannot be copied"},
    };
    const QString before = dumpAll();
    for (const auto &c : cases) {
        RecordingScreens watcher;
        EXPECT_FALSE(DatabaseBackup::backupDatabaseFile(c.source, c.destination));
        EXPECT_EQ(watcher.messageTexts(), QStringList({c.message})) << c.destination.toStdString();
    }
    EXPECT_EQ(contentOf(backupPath()), "an older backup");
    EXPECT_EQ(dumpAll(), before) << "the database in use is intact";
}

TEST_F(DatabaseBackupTest, ARestoreBringsBackEveryClientTableWithItsRowNumbers)
{
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.3.6', 'KRT 2.3.6 Database')");
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    const QString backedUp = dumpAll();
    run("DELETE FROM tblPatientInfo WHERE Id = 13");
    addClient(20, "Twenty", "1");
    addSession(20, 1800000000);
    run("DELETE FROM Brisko_Fitting WHERE ClientNumber = '12'");

    EXPECT_TRUE(DatabaseBackup::importDatabase(backupPath()));
    EXPECT_EQ(dumpAll(), backedUp);
    EXPECT_EQ(count("EG_Config"), 3);
    EXPECT_EQ(count("Velion16_Fitting", "ClientNumber = '20'"), 0);
    EXPECT_EQ(version(), "2.3.6/KRT 2.3.6 Database");
}

TEST_F(DatabaseBackupTest, ARestoreFromAFileThatIsNoSessionDatabaseLeavesTheDataIntact)
{
    const QString before = dumpAll();
    writeFile(folder.filePath("text.db"), QByteArray(5000, 'x'));
    {
        OtherFile other(folder.filePath("other.db"));
        other.run("CREATE TABLE notes (a)");
    }
    for (const QString &file : {folder.filePath("text.db"), folder.filePath("other.db"),
                                folder.filePath("missing.db"), path}) {
        RecordingScreens watcher;
        EXPECT_FALSE(DatabaseBackup::importDatabase(file));
        EXPECT_EQ(watcher.messageTexts().size(), 1) << file.toStdString();
        EXPECT_EQ(dumpAll(), before) << file.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("missing.db")));
}

TEST_F(DatabaseBackupTest, ARestoreMarksTheDatabaseWhenTheBackupHoldsOlderAudiograms)
{
    const struct {
        QString current;
        QString backup;
        QString after;
    } cases[] = {
        {"2.3.6", "2.0", "2.0/KRT 2.0 Database"},
        {"2.0", "2.0", "2.0/mine"},
        {"2.0", "2.3.6", "2.0/mine"},
        // A file without a version row holds the current forms.
        {"2.3.6", "", "2.3.6/mine"},
    };
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backupPath()));
    for (const auto &c : cases) {
        setBackupVersion(c.backup);
        run("INSERT OR REPLACE INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ?, 'mine')", {c.current});
        EXPECT_TRUE(DatabaseBackup::importDatabase(backupPath()));
        EXPECT_EQ(version(), c.after) << c.current.toStdString() << " <- " << c.backup.toStdString();
    }
}

TEST_F(DatabaseBackupTest, ColumnsTheBackupLacksStayEmptyAndColumnsItAddsAreLeftOut)
{
    {
        OtherFile older(backupPath());
        older.run("CREATE TABLE tblPatientInfo (Id INTEGER PRIMARY KEY, LastName TEXT)");
        older.run("CREATE TABLE VX_Config (ID INTEGER PRIMARY KEY, ClientNumber TEXT, StorageTime DATE, "
                  "WhichEar INTEGER, Future TEXT)");
        older.run("INSERT INTO tblPatientInfo VALUES (5, 'Five')");
        older.run("INSERT INTO VX_Config VALUES (9, '5', 1600000000, 1, 'new')");
    }
    EXPECT_TRUE(DatabaseBackup::importDatabase(backupPath()));
    EXPECT_EQ(dump("tblPatientInfo"), "5|<null>|Five|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|"
                                      "<null>|<null>|<null>|\n");
    EXPECT_EQ(count("VX_Config", "ID = 9 AND TipVentType IS NULL AND TubingType IS NULL"), 1);
    EXPECT_EQ(count("tblPatientInstruments"), 0);
}

} // namespace
