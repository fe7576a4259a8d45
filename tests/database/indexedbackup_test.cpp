// A database with the indexes of the client tables and one of the earlier form,
// made by the schema script alone, hold the same tables: a backup of either
// restores into the other.
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/quilldata.h"
#include "database/clientstore.h"
#include "database/clienttables.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "database/tableinserter.h"
#include "tests/database/maintenancetesting.h"

namespace
{

class IndexedBackupTest : public MaintenanceTest
{
protected:
    QString file(const char *name) { return folder.filePath(name); }

    // The main connection on another file of the folder.
    void useDatabase(const QString &file)
    {
        closeConnection();
        path = file;
        openConnection();
    }

    // A database as the program made it before it kept indexes.
    void makeEarlierDatabase(const QString &file)
    {
        OtherFile earlier(file);
        QSqlQuery query(earlier.database);
        for (const QString &statement : DatabaseFunctions::readCreateScript())
            query.exec(statement);
    }

    // Every table's definition, and the indexes of the file's own making.
    QString tableDefinitions()
    {
        QString text;
        QSqlQuery query
            = run("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (query.next())
            text += query.value(0).toString() + ": " + query.value(1).toString() + "\n";
        return text;
    }
    int indexCount()
    {
        return scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")
            .toInt();
    }

    // The restore of the earlier program: every row of each client table of the
    // backup inserted by column name, its row number included.
    void restoreAsBefore(const QString &backupFile)
    {
        run("BEGIN");
        ASSERT_FALSE(DatabaseBackup::deleteAllRecords().isValid());
        OtherFile backup(backupFile);
        for (const ClientTable &client : clientTables()) {
            const QSqlRecord columns = backup.database.record(client.table);
            TableInserter inserter(*glb_data.dbConnection, client.table,
                TableInserter::sharedColumns(
                    glb_data.dbConnection->record(client.table), columns, true));
            QSqlQuery rows(backup.database);
            ASSERT_TRUE(rows.exec("SELECT * FROM " + client.table));
            while (rows.next())
                ASSERT_TRUE(inserter.insert(rows.record())) << client.table.toStdString();
        }
        run("COMMIT");
    }
};

TEST_F(IndexedBackupTest, AnIndexedBackupAndAnEarlierDatabaseRestoreIntoEachOther)
{
    const QString indexed = path;
    const QString rows = dumpAll();
    const QString tables = tableDefinitions();
    ASSERT_EQ(indexCount(), 33) << "each client table and the client list";
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(indexed, file("Fit-backup.db")));

    makeEarlierDatabase(file("earlier.db"));
    useDatabase(file("earlier.db"));
    EXPECT_EQ(tableDefinitions(), tables) << "an index changes no table";
    EXPECT_EQ(indexCount(), 0);
    restoreAsBefore(file("Fit-backup.db"));
    EXPECT_EQ(dumpAll(), rows);
    EXPECT_EQ(indexCount(), 0);

    ASSERT_TRUE(ClientStore().remove(13));
    const QString earlierRows = dumpAll();
    ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, file("earlier-backup.db")));
    useDatabase(indexed);
    EXPECT_EQ(DatabaseBackup::importDatabase(file("earlier-backup.db")).problem, QString());
    EXPECT_EQ(dumpAll(), earlierRows);
    EXPECT_EQ(indexCount(), 33) << "the restore keeps the indexes";
    EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok")
        << "every index holds the restored rows";
    EXPECT_EQ(
        scalar(
            "SELECT COUNT(*) FROM tblPatientInstruments INDEXED BY tblPatientInstruments_Session "
            "WHERE ClientNumber = '12'")
            .toInt(),
        1);
}

} // namespace
