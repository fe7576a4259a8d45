/*
 * Times a restore from a backup file and the check of the database in use, with a bare SQLite copy
 * of the same tables for comparison. One shared fixture builds the database, fills it and backs it
 * up before the first timed loop. The program's functions reach the database through
 * glb_data.dbConnection, while the bare copy opens the same file with its own handle. Each restore
 * puts back the same rows, so the iterations and benchmarks can follow one another.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "database/databasebackup.h"
#include "database/databasecheck.h"
#include "database/databasefunctions.h"

namespace
{

// At ten rows per client, the backup holds 10000 rows made by populate.
const int clientCount = 1000;

// Per client a client row, two instrument rows, an audiogram, a Config row and
// five program rows, made by SQLite itself.
void populate()
{
    QSqlQuery query(*glb_data.dbConnection);
    const QString clients
        = QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
              .arg(clientCount);
    query.exec("BEGIN");
    query.exec(clients
        + "INSERT INTO tblPatientInfo (FirstName, SocialNumber) SELECT 'Client ' || i, i FROM n");
    // Joining the counter with a two-row list gives each client one row for ear 0 and one for ear
    // 1; the program rows below use a five-row list in the same way.
    query.exec(clients
        + "INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, AmpType) "
          "SELECT i, 1600000000 + i, e, 2 FROM n, (SELECT 0 AS e UNION SELECT 1)");
    query.exec(clients
        + "INSERT INTO tblAudiograms (Client_ID, ACValues) SELECT i, '10,20,30,-15' FROM n");
    query.exec(clients
        + "INSERT INTO VX_Config (ClientNumber, StorageTime, WhichEar, Aux1) "
          "SELECT i, 1600000000 + i, 0, '1' FROM n");
    query.exec(clients
        + "INSERT INTO VX_Fitting (ClientNumber, StorageTime, WhichEar, ProgramNumber, Aux2) "
          "SELECT i, 1600000000 + i, 0, p, '2' FROM n, (SELECT 0 AS p UNION SELECT 1 UNION SELECT "
          "2 "
          "UNION SELECT 3 UNION SELECT 4)");
    query.exec("COMMIT");
}

class RestoreFixture
{
public:
    RestoreFixture()
    {
        static int argc = 1;
        static char name[] = "bench_databasemaintenance";
        static char *argv[] = { name, nullptr };
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        mainPath = folder.filePath("KrtDb.db");
        backupPath = folder.filePath("Fit-backup.db");
        // The global connection must be set and open before createTables and populate, and the
        // backup comes last so that it contains the rows.
        glb_data.dbConnection
            = new QSqlDatabase(QSqlDatabase::addDatabase("QSQLITE", "connQuillTest"));
        glb_data.dbConnection->setDatabaseName(mainPath);
        glb_data.dbConnection->open();
        benchmark::DoNotOptimize(DatabaseFunctions().createTables());
        populate();
        benchmark::DoNotOptimize(DatabaseBackup::backupDatabaseFile(mainPath, backupPath));
    }
    ~RestoreFixture()
    {
        glb_data.dbConnection->close();
        // The connection object has to be gone before removeDatabase, which otherwise warns that
        // it is in use. The folder is deleted after this body, when the file is closed.
        delete glb_data.dbConnection;
        glb_data.dbConnection = nullptr;
        QSqlDatabase::removeDatabase("connQuillTest");
    }

    QTemporaryDir folder;
    QString mainPath;
    QString backupPath;
};

RestoreFixture &fixture()
{
    // Built on the first call, whichever benchmark makes it, and kept until the program exits.
    static RestoreFixture shared;
    return shared;
}

void exec(sqlite3 *db, const QString &sql)
{
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

void BM_Restore(benchmark::State &state)
{
    RestoreFixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseBackup::importDatabase(f.backupPath).problem);
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

// The check of every page that the start and every restore make of the
// database in use.
void BM_DatabaseCheck(benchmark::State &state)
{
    // The result is not needed; the call makes sure that glb_data.dbConnection points to a filled
    // database.
    fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseCheck::damageOf());
}
BENCHMARK(BM_DatabaseCheck)->Unit(benchmark::kMillisecond);

// The same rows with SQLite alone: one transaction of a DELETE and an
// INSERT ... SELECT per client table from the attached backup.
void BM_RestoreBareSqlite(benchmark::State &state)
{
    RestoreFixture &f = fixture();
    sqlite3 *db = nullptr;
    sqlite3_open(f.mainPath.toUtf8().constData(), &db);
    // Attached once, outside the loop, so the timing covers the copying and not the opening of the
    // backup.
    exec(db, QString("ATTACH DATABASE '%1' AS backup").arg(f.backupPath));
    for (auto _ : state) {
        exec(db, "BEGIN");
        for (const ClientTable &client : clientTables()) {
            // The rows go first because the INSERT copies all columns, keys included, which would
            // collide with rows still there.
            exec(db, QString("DELETE FROM main.%1").arg(client.table));
            // arg replaces both places of %1. SELECT * relies on both files having the same
            // columns in the same order, as a backup of this database does.
            exec(db, QString("INSERT INTO main.%1 SELECT * FROM backup.%1").arg(client.table));
        }
        exec(db, "COMMIT");
    }
    sqlite3_close(db);
}
BENCHMARK(BM_RestoreBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace
