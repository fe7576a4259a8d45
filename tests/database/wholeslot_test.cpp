// Every key that both slots hold, configuration and every program, for every
// family and each key at the ends of its range, from what the program writes
// into a slot through each path of the session database and back into the
// slots as the program loads them.
#include <functional>

#include <QFile>

#include "app/quilldata.h"
#include "database/clientexport.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "database/databaseversion.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/wholeslot.h"
#include "tests/support/recordingscreens.h"

namespace
{

class WholeSlotTest : public MaintenanceTest
{
protected:
    // The database of an installation that has nothing stored yet.
    void freshInstallation()
    {
        closeConnection();
        ASSERT_TRUE(QFile::remove(path));
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
    }

    // Saves each family at each turn under a client of its own, takes the
    // session through the path and loads it back.
    void roundTrip(const std::function<void()> &through, bool fromPicker = false)
    {
        int compared = 0;
        for (const int code : wholeSlotFamilies) {
            for (int turn = 0; turn < 4; ++turn) {
                SCOPED_TRACE(QString("family %1, turn %2").arg(code).arg(turn).toStdString());
                const int client = 100 + 4 * code + turn;
                addClient(client, QString("Client %1").arg(client), QString::number(client));
                glb_data.currentPatientID = QString::number(client);
                const SavedSlots saved = saveWholeSlots(code, turn);
                through();
                EXPECT_EQ(
                    loadedDifferences(saved, fromPicker, compared).join('\n').toStdString(), "");
            }
        }
        RecordProperty("valuesCompared", compared);
    }
};

TEST_F(WholeSlotTest, EverySlotComesBackWholeFromASavedSession)
{
    roundTrip([] {});
}

TEST_F(WholeSlotTest, EverySlotComesBackWholeFromTheSessionPicker)
{
    roundTrip([] {}, true);
}

// Backed up, then restored into a fresh installation.
TEST_F(WholeSlotTest, EverySlotComesBackWholeFromARestoredBackup)
{
    const QString backup = folder.filePath("backup.db");
    roundTrip([this, &backup] {
        ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backup));
        freshInstallation();
        ASSERT_EQ(DatabaseBackup::importDatabase(backup).problem, QString());
    });
}

// Exported into a client file, then imported into a fresh installation, where
// the client has a number of its own.
TEST_F(WholeSlotTest, EverySlotComesBackWholeFromAClientFile)
{
    const QString file = folder.filePath("Client.db");
    roundTrip([this, &file] {
        QFile::remove(file);
        ASSERT_EQ(
            ClientExport::exportClientData(glb_data.currentPatientID.toInt(), file), QString());
        freshInstallation();
        addClient(1, "Other", "555");
        RecordingScreens watcher;
        ASSERT_EQ(ClientExport::importClientData(file), QString());
        const int imported = scalar(
            "SELECT Id FROM tblPatientInfo WHERE SocialNumber = ?", { glb_data.currentPatientID })
                                 .toInt();
        ASSERT_GT(imported, 1);
        glb_data.currentPatientID = QString::number(imported);
    });
}

// A database of an older version, upgraded at the program's start.
TEST_F(WholeSlotTest, EverySlotComesBackWholeFromAnUpgradedDatabase)
{
    const QString backup = folder.filePath("upgrade-backup.db");
    roundTrip([this, &backup] {
        run("INSERT OR REPLACE INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', "
            "'older')");
        QFile::remove(backup);
        ASSERT_TRUE(DatabaseVersion::upgradeDatabase(backup));
        ASSERT_EQ(DatabaseVersion::getDatabaseVersion(), QString(DatabaseVersion::current));
    });
}

} // namespace
