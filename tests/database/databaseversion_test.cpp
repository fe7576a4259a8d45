/*
 * Checks how the version row in tblVersion is read and written, and how audiogram texts of the
 * older form become the current one. The cases store texts, call DatabaseVersion and read the
 * three value columns back. An upgrade case first stores version 2.0, because upgradeDatabase does
 * nothing once the row reads 2.3.6. Several cases look at what must stay as it was: current texts,
 * NULL, and the whole table when the backup or the rewrite fails.
 */
#include <QDir>

#include "app/quilldata.h"
#include "database/databaseversion.h"
#include "tests/database/maintenancetesting.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The older form of the worked example: 10, masked 45, no value, 60, no value.
const char *const olderExample = " 10 -45  0 60 0";
// The older form writes a masked value as a negative number and no value as 0; the current form
// writes m before a masked value and -15 for no value. So -45 becomes m45 and 0 becomes -15.
const char *const newExample = "10,m45,-15,60,-15";

class DatabaseVersionTest : public MaintenanceTest
{
protected:
    // Gives the AC, BC and UC texts in that order. A NULL column reads as an empty text here, so a
    // test for NULL has to ask SQLite.
    QStringList valuesOf(int id)
    {
        QSqlQuery query
            = run("SELECT ACValues, BCValues, UCValues FROM tblAudiograms WHERE ID = ?", { id });
        query.next();
        return { query.value(0).toString(), query.value(1).toString(), query.value(2).toString() };
    }
    // Takes the highest ID straight after the insert as that of the new row. Texts of the current
    // form are stored through it too.
    int addOlderAudiogram(int client, const QString &values)
    {
        addAudiogram(client, values);
        return scalar("SELECT MAX(ID) FROM tblAudiograms").toInt();
    }
};

TEST_F(DatabaseVersionTest, AMissingVersionRowReadsCurrentAndIsWritten)
{
    EXPECT_EQ(count("tblVersion"), 0);
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.3.6");
    // Only the read above lies between the empty table and this row, so reading the version is
    // what writes it.
    EXPECT_EQ(
        scalar("SELECT ID || '/' || DatabaseVersion || '/' || Info FROM tblVersion").toString(),
        "1/2.3.6/KRT 2.3.6 Database");
}

TEST_F(DatabaseVersionTest, TheStoredVersionIsTrimmedAndReplacedByTheCurrentOne)
{
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, ' 2.0 ', 'KRT 2.0 "
        "Database')");
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.0");
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(DatabaseVersion::writeDatabaseVersion());
    // The row is replaced; a second one beside it would leave two versions to choose from.
    EXPECT_EQ(count("tblVersion"), 1);
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.3.6");
}

TEST_F(DatabaseVersionTest, TheRewriteGivesTheCurrentFormInEveryColumn)
{
    const struct {
        const char *older;
        const char *current;
    } cases[] = {
        { olderExample, newExample },
        { " 0 0 -20 35", "-15,-15,m20,35" },
        { "  10  20-100", "10,20,m100" },
        { "", "" },
    };
    // The row is deleted after its case, so that each conversion meets the text of one case only.
    // In "  10  20-100" no blank stands before the last value, and the minus sign alone parts it
    // from 20.
    for (const auto &c : cases) {
        const int id = addOlderAudiogram(12, c.older);
        EXPECT_TRUE(DatabaseVersion::convertAudiogramValues());
        EXPECT_EQ(valuesOf(id), QStringList({ c.current, c.current, c.current })) << c.older;
        run("DELETE FROM tblAudiograms WHERE ID = ?", { id });
    }
    run("UPDATE tblAudiograms SET ACValues = NULL WHERE Client_ID = 12");
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(DatabaseVersion::convertAudiogramValues());
    // SQLite is asked because toString() would show NULL and an empty text alike. Without a row
    // for client 12 the answer would be false, so the case can't pass on an empty result.
    EXPECT_TRUE(scalar("SELECT ACValues IS NULL FROM tblAudiograms WHERE Client_ID = 12").toBool());
}

// A database whose version row says older may hold texts of both forms: one
// restored from an older backup, or one that an older program left half
// upgraded. The upgrade rewrites the older texts and never a current one.
TEST_F(DatabaseVersionTest, TheUpgradeRewritesOlderTextsOnlyAndOnlyOnce)
{
    // 26 times no value in the current form: the last comma is cut off, which leaves 103
    // characters. Read as the older form, each -15 would be a masked 15, so a wrong guess of the
    // form would change the meaning.
    const QString empty = QString("-15,").repeated(26).chopped(1);
    const struct {
        QString stored;
        QString upgraded;
    } cases[] = {
        { olderExample, newExample },
        { "  10 -10   0 130", "10,m10,-15,130" },
        { newExample, newExample },
        { "-15,-15,m20,35", "-15,-15,m20,35" },
        { "10,m45,-15,60", "10,m45,-15,60" },
        { "-10,0,130,55m,-10m", "-10,0,130,55m,-10m" },
        { "100,-15", "100,-15" },
        { empty, empty },
        { "", "" },
    };
    // All texts are stored before the one upgrade, and the IDs are kept in the order of the cases,
    // so that ids[i] belongs to cases[i].
    QList<int> ids;
    for (const auto &c : cases)
        ids << addOlderAudiogram(12, c.stored);
    // One row of both forms: each column by its own form.
    const int mixed = addOlderAudiogram(13, olderExample);
    run("UPDATE tblAudiograms SET BCValues = ? WHERE ID = ?", { empty, mixed });
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', 'KRT 2.0 Database')");
    EXPECT_TRUE(DatabaseVersion::upgradeDatabase(folder.filePath("upgrade.db")));
    for (int i = 0; i < ids.size(); ++i) {
        const QString expected = cases[i].upgraded;
        EXPECT_EQ(valuesOf(ids[i]), QStringList({ expected, expected, expected }))
            << cases[i].stored.toStdString();
    }
    EXPECT_EQ(valuesOf(mixed), QStringList({ newExample, empty, newExample }));
    // A second rewrite, as a version row that was lost would run, changes nothing.
    const QString before = dump("tblAudiograms");
    EXPECT_TRUE(DatabaseVersion::convertAudiogramValues());
    EXPECT_EQ(dump("tblAudiograms"), before);
}

TEST_F(DatabaseVersionTest, TheUpgradeRunsOnceAndKeepsItsBackup)
{
    const int id = addOlderAudiogram(12, olderExample);
    run("INSERT OR REPLACE INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', 'KRT 2.0 "
        "Database')");
    const QString backup = folder.filePath("upgrade-backup.db");
    EXPECT_TRUE(DatabaseVersion::upgradeDatabase(backup));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.3.6");
    // The row now reads 2.3.6, so there is nothing to upgrade. False is also the answer to a
    // failed upgrade; the absent second.db shows that this call stopped before its backup.
    EXPECT_FALSE(DatabaseVersion::upgradeDatabase(folder.filePath("second.db")));
    EXPECT_FALSE(QFile::exists(folder.filePath("second.db")));
    EXPECT_EQ(valuesOf(id)[0], newExample);
}

TEST_F(DatabaseVersionTest, TheUpgradeRewritesNothingWithoutItsBackup)
{
    const int id = addOlderAudiogram(12, olderExample);
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', 'KRT 2.0 Database')");
    RecordingScreens watcher;
    // The folder does not exist, so the copy fails. The older text and version 2.0 must both
    // remain, which leaves the upgrade to be tried again later.
    EXPECT_FALSE(DatabaseVersion::upgradeDatabase(folder.filePath("no-such-folder/backup.db")));
    EXPECT_EQ(watcher.messageTexts(),
        QStringList({ "Backup | Backup file cannot be copied\n\n"
            + folder.filePath("no-such-folder/backup.db")
            + "\nThe folder or the file does not exist (No such file or directory)." }));
    EXPECT_EQ(valuesOf(id)[0], olderExample);
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.0");
}

TEST_F(DatabaseVersionTest, AnUpgradeThatFailsPartWayRewritesNothing)
{
    const int id = addOlderAudiogram(12, olderExample);
    run("INSERT INTO tblVersion (ID, DatabaseVersion, Info) VALUES (1, '2.0', 'KRT 2.0 Database')");
    // The rewrite of a masked point is refused.
    run("CREATE TRIGGER refuseMasks BEFORE UPDATE ON tblAudiograms WHEN NEW.ACValues LIKE '%m%' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The example holds a masked 45, so its new text contains m45 and the trigger aborts the
    // update. The version must stay 2.0 with the text: a newer version over older texts would keep
    // them from being rewritten.
    EXPECT_FALSE(DatabaseVersion::upgradeDatabase(folder.filePath("first.db")));
    EXPECT_EQ(valuesOf(id)[0], olderExample);
    EXPECT_EQ(DatabaseVersion::getDatabaseVersion(), "2.0");
    run("DROP TRIGGER refuseMasks");
    EXPECT_TRUE(DatabaseVersion::upgradeDatabase(folder.filePath("second.db")));
    EXPECT_EQ(valuesOf(id)[0], newExample) << "rewritten once";
}

TEST_F(DatabaseVersionTest, AFileWithoutVersionRowHoldsTheCurrentForms)
{
    EXPECT_EQ(DatabaseVersion::versionOf(*glb_data.dbConnection), "2.3.6");
    // True only where the first version is older than the second; equal versions do not count as
    // older.
    EXPECT_FALSE(DatabaseVersion::holdsOlderAudiograms("2.3.6", "2.0"));
    EXPECT_FALSE(DatabaseVersion::holdsOlderAudiograms("2.0", "2.0"));
    EXPECT_TRUE(DatabaseVersion::holdsOlderAudiograms("2.0", "2.3.6"));
}

} // namespace
