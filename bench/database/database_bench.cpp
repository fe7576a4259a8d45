/*
 * Times saving and reading a client's session through DatabaseFunctions and SessionReader beside
 * prepared statements run directly on SQLite. BenchFolder makes a database on the first request
 * for its client count, before the timed loop starts, and later benchmarks reuse it. A
 * BenchDatabase holds a Qt connection and a raw handle on the same file, so both kinds of
 * benchmark work on the same tables. The client to save is passed through glb_data, whose two
 * instrument slots are filled while a database is built, so a database has to be requested before
 * a session is saved.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/sessionreader.h"
#include "instrument/genericamp.h"

namespace
{

const int saveClients = 100000;
// populate makes sessions for clients 1 to 100000, so the timed saves go to a client it gave none,
// and client 50000, which is read, keeps its rows. BareSave binds this number as the text
// "100001"; the two must change together.
const int saveClient = saveClients + 1;
// The two slots of every session: a Velion8 and a VarnellEG instrument.
const int slotFamilies[2] = { 23, 19 };

// Unfilled columns are left out, so an INSERT built from this list leaves them at the table's
// default. Callers append further columns, such as ProgramNumber, at the end.
QStringList parameterColumns(const QVector<FamilyColumn> &columns)
{
    QStringList names;
    for (const FamilyColumn &column : columns)
        if (column.route != ColumnRoute::Unfilled)
            names << column.column;
    return names;
}

// One session per client, made by SQLite itself; the client read in the
// benchmark gets a later session of five programs a slot.
void populate(const QSqlDatabase &database, int clientCount)
{
    QSqlQuery query(database);
    // Counts i from 1 to the client count. Its %1 is still open here, so clientCount has to be the
    // first value given to arg, and a statement's own places start at %2.
    const QString clients
        = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ";
    // One transaction around all the inserts; otherwise SQLite would commit each statement
    // separately.
    query.exec("BEGIN");
    query.exec(
        QString(clients + "INSERT INTO tblPatientInfo (FirstName) SELECT 'Client ' || i FROM n")
            .arg(clientCount));
    for (int ear = 0; ear < 2; ++ear) {
        const FamilyTables &family = *familyTablesOf(slotFamilies[ear]);
        // Client, ear and StorageTime tie an instrument row to its config and fitting rows, so the
        // inserts below use the same time expression. Client 50000 has 1600050000 in all of them.
        query.exec(QString(clients
            + "INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, "
              "AmpType, ModellID) SELECT i, 1600000000 + i, %2, %3, '1' FROM n")
                       .arg(clientCount)
                       .arg(ear)
                       .arg(slotFamilies[ear]));
        const std::pair<QString, QStringList> tables[]
            = { { family.configTable, parameterColumns(family.config) },
                  { family.fittingTable, parameterColumns(family.fitting) << "ProgramNumber" } };
        for (const auto &table : tables) {
            // One expression per column keeps the SELECT list as long as the column list.
            // ProgramNumber is in that list too, so client 50000 gets a single fitting row per
            // ear, with program 50000 % 3 = 2.
            QStringList values;
            for (int c = 0; c < table.second.size(); ++c)
                values << "i % 3";
            query.exec(QString(clients
                + "INSERT INTO %2 (ClientNumber, StorageTime, WhichEar, %3) "
                  "SELECT i, 1600000000 + i, %4, %5 FROM n")
                           .arg(clientCount)
                           .arg(table.first, table.second.join(", "))
                           .arg(ear)
                           .arg(values.join(", ")));
        }
    }
    query.exec("COMMIT");
}

void fillSlot(GenericAmp &amp, int ampTypeCode)
{
    amp.currentAmpType = ampTypeCode;
    amp.holdMute = true;
    amp.setProgramCount(5);
    const FamilyTables &family = *familyTablesOf(ampTypeCode);
    // number_of_programs is skipped because the "1" given to the other keys would otherwise be
    // written over the count of five set above.
    for (const FamilyColumn &column : family.config)
        if (column.route != ColumnRoute::Unfilled && column.key != "number_of_programs")
            amp.set_a_config(column.key, "1");
    // Each program gets its own value, 1 for the first up to 5 for the last, so the programs
    // differ from one another.
    for (short program = 0; program < 5; ++program)
        for (const FamilyColumn &column : family.fitting)
            amp.set_a_param(program, column.key, program + 1);
}

// One session save as every caller makes it: through an object built for it.
bool saveThroughDatabaseFunctions(const QSqlDatabase &database, int client)
{
    // saveSession takes no arguments, so the client is set in glb_data first; it stays set there
    // after the call.
    glb_data.currentPatientID = QString::number(client);
    glb_data.skipOverwriteQuestion = true;
    DatabaseFunctions db(database);
    return db.saveSession();
}

// A database file of that many clients with its connection, beside a bare
// SQLite handle on the same file.
struct BenchDatabase {
    explicit BenchDatabase(int clients)
        : clients(clients)
        , name(QString("clients%1").arg(clients))
        , connection(QSqlDatabase::addDatabase("QSQLITE", name))
    {
        const QString path = QDir::current().filePath(name + ".db");
        // createTables and populate expect to start from nothing; rows in a file left at this path
        // would be added to.
        QFile::remove(path);
        connection.setDatabaseName(path);
        connection.open();
        benchmark::DoNotOptimize(DatabaseFunctions(connection).createTables());
        populate(connection, clients);
        // The slots are global and stay filled after construction, which is what lets the save
        // benchmarks store them again and again.
        fillSlot(glb_data.ha1, slotFamilies[0]);
        fillSlot(glb_data.ha2, slotFamilies[1]);
        // Without this session the client would have just the single program per ear from
        // populate, and the read benchmarks would time a much smaller session, so the run stops
        // here.
        if (!saveThroughDatabaseFunctions(connection, readClient()))
            std::abort();
        sqlite3_open(path.toUtf8().constData(), &raw);
    }
    ~BenchDatabase()
    {
        // sqlite3_close refuses to close a handle that still has statements, so the benchmarks
        // finalize theirs before they return.
        sqlite3_close(raw);
        connection.close();
        // The member has to let go of the connection before removeDatabase, which otherwise warns
        // that the connection is still in use.
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // A client from the middle of the table: 5000 of 10000, or 50000 of 100000.
    int readClient() const { return clients / 2; }

    // Members are initialized in this order, and connection is registered under name, so name has
    // to stay above it.
    const int clients;
    const QString name;
    QSqlDatabase connection;
    sqlite3 *raw = nullptr;
};

// The benchmark works in a folder of its own, with the configuration the
// program ships; its databases are made there once per client count.
class BenchFolder
{
public:
    static BenchDatabase &database(int clients)
    {
        static BenchFolder folder;
        // The map entry is null the first time a count is asked for. Entries are not erased, so
        // the returned reference stays good until the folder is destroyed at exit.
        std::unique_ptr<BenchDatabase> &database = folder.databases[clients];
        if (!database)
            database = std::make_unique<BenchDatabase>(clients);
        return *database;
    }

private:
    BenchFolder()
    {
        // QCoreApplication keeps a reference to argc and the argv pointer, so both must live as
        // long as the application does.
        static int argc = 1;
        static char name[] = "bench_database";
        static char *argv[] = { name, nullptr };
        application = std::make_unique<QCoreApplication>(argc, argv);
        // Qt's list of connections and its null query are made before the
        // folder is complete, so that they are destroyed after the folder's
        // connections and the statements kept on them.
        QSqlDatabase::connectionNames();
        QSqlQuery();
        // The copy below and the database paths are relative to the current folder, so this comes
        // before both.
        QDir::setCurrent(work.path());
        QFile::copy(KRT_SHIPPED_CONF, "krt-conf.xml");
    }

    // Destroyed from the bottom up: the databases close their files, then the temporary folder is
    // deleted, and the application goes last.
    std::unique_ptr<QCoreApplication> application;
    QTemporaryDir work;
    std::map<int, std::unique_ptr<BenchDatabase>> databases;
};

// The caller finalizes the statement. SQLite copies the SQL text, so the temporary bytes may go
// after the call; if the SQL does not compile, the result is null.
sqlite3_stmt *prepare(sqlite3 *raw, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &statement, nullptr);
    return statement;
}

// An INSERT finishes in one step. The reset makes the statement ready to be bound again and keeps
// the values bound so far.
void runOnce(sqlite3_stmt *statement)
{
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

// The same fourteen rows with their values, through prepared statements in one
// transaction.
class BareSave
{
public:
    explicit BareSave(sqlite3 *raw)
        : raw(raw)
        , instrument(prepare(raw,
              "INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, AmpType, "
              "AmpModelName, ReceiverName, MicrophoneName, ModellID, SerialNumber, PageIndex) "
              "VALUES (?, ?, ?, ?, '', '', '', '0', '', '0')"))
    {
        for (int ear = 0; ear < 2; ++ear) {
            const FamilyTables &family = *familyTablesOf(slotFamilies[ear]);
            const QStringList config = parameterColumns(family.config) << "TipVentType"
                                                                       << "TubingType";
            const QStringList fitting = parameterColumns(family.fitting) << "ProgramNumber";
            const std::pair<QString, QStringList> tables[]
                = { { family.configTable, config }, { family.fittingTable, fitting } };
            for (int t = 0; t < 2; ++t) {
                // save() binds this many values after the three fixed ones, so the count includes
                // the columns appended above.
                columns[ear][t] = tables[t].second.size();
                // The text "?, ?, ?" covers client, time and ear, and one ", ?" follows per
                // column. Two columns give five places, the columns starting at place 4.
                rows[ear][t] = prepare(raw,
                    QString("INSERT INTO %1 (ClientNumber, StorageTime, WhichEar, %2) "
                            "VALUES (?, ?, ?%3)")
                        .arg(tables[t].first, tables[t].second.join(", "),
                            QString(", ?").repeated(tables[t].second.size())));
            }
        }
    }
    ~BareSave()
    {
        sqlite3_finalize(instrument);
        for (auto &ear : rows)
            for (sqlite3_stmt *statement : ear)
                sqlite3_finalize(statement);
    }

    void save()
    {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // A new time per save makes each one a session of its own, later than the one before.
        ++time;
        for (int ear = 1; ear >= 0; --ear) {
            sqlite3_bind_text(instrument, 1, "100001", -1, SQLITE_STATIC);
            sqlite3_bind_int64(instrument, 2, time);
            sqlite3_bind_int(instrument, 3, ear);
            sqlite3_bind_int(instrument, 4, slotFamilies[ear]);
            runOnce(instrument);
            for (int t = 0; t < 2; ++t) {
                // One config row or five fitting rows. With the instrument row that is seven per
                // ear, fourteen in all.
                for (int program = 0; program < (t == 0 ? 1 : 5); ++program) {
                    sqlite3_stmt *row = rows[ear][t];
                    sqlite3_bind_text(row, 1, "100001", -1, SQLITE_STATIC);
                    sqlite3_bind_int64(row, 2, time);
                    sqlite3_bind_int(row, 3, ear);
                    // ProgramNumber is among these columns, so the fitting rows carry the numbers
                    // 1 to 5.
                    for (int c = 0; c < columns[ear][t]; ++c)
                        sqlite3_bind_int(row, 4 + c, program + 1);
                    runOnce(row);
                }
            }
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3 *raw;
    sqlite3_stmt *instrument;
    sqlite3_stmt *rows[2][2] = {};
    int columns[2][2] = {};
    sqlite3_int64 time = 1900000000;
};

void BM_SaveSession(benchmark::State &state)
{
    const BenchDatabase &database = BenchFolder::database(saveClients);
    for (auto _ : state)
        if (!saveThroughDatabaseFunctions(database.connection, saveClient))
            state.SkipWithError("the session was not saved");
}
// Wall-clock time, so that waiting for the disk at the commit is counted, which CPU time would
// miss.
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveSessionBareSqlite(benchmark::State &state)
{
    BareSave bare(BenchFolder::database(saveClients).raw);
    for (auto _ : state)
        bare.save();
}
BENCHMARK(BM_SaveSessionBareSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The two saves in turns, so that the load of a shared machine falls on both
// alike; "ratio" is the time of the save through DatabaseFunctions over the
// time of the bare one.
void BM_SaveSessionBesideBareSqlite(benchmark::State &state)
{
    const BenchDatabase &database = BenchFolder::database(saveClients);
    BareSave bare(database.raw);
    std::chrono::nanoseconds krt { 0 };
    std::chrono::nanoseconds baseline { 0 };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!saveThroughDatabaseFunctions(database.connection, saveClient))
            state.SkipWithError("the session was not saved");
        const auto middle = std::chrono::steady_clock::now();
        bare.save();
        const auto end = std::chrono::steady_clock::now();
        krt += middle - start;
        baseline += end - middle;
        // The reported time covers both saves of an iteration; the counter below separates them.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // Taken over the sums of all iterations: 3 ms against 2 ms gives 1.5. The lower limit of 1 ns
    // avoids a division by zero.
    state.counters["ratio"]
        = double(krt.count()) / double(std::max<long long>(1, baseline.count()));
}
BENCHMARK(BM_SaveSessionBesideBareSqlite)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A client's newest session, both ears, as opening the client reads it.
void BM_ReadNewestSession(benchmark::State &state)
{
    const BenchDatabase &database = BenchFolder::database(int(state.range(0)));
    const int readClient = database.readClient();
    SessionReader db(database.connection);
    GenericAmp amps[2];
    for (auto _ : state) {
        for (int ear = 0; ear < 2; ++ear) {
            int ampType = -1;
            int modelId = 0;
            QString receiver;
            QString microphone;
            // Comes first because the config and fitting reads need the time it returns and the
            // ampType it fills in.
            const qint64 time
                = db.findSessionRecord(readClient, ear, 0, ampType, receiver, microphone, modelId);
            amps[ear].currentAmpType = ampType;
            benchmark::DoNotOptimize(db.readDbConfig(amps[ear], ampType, readClient, time, ear));
            benchmark::DoNotOptimize(db.readDbFitting(amps[ear], ampType, readClient, time, ear));
        }
    }
    state.counters["programs"] = amps[0].getProgramCount() + amps[1].getProgramCount();
}
BENCHMARK(BM_ReadNewestSession)->Arg(10000)->Arg(saveClients)->Unit(benchmark::kMicrosecond);

// The limit: the same selections through the same indexes, every column of
// every row taken as a number.
void BM_ReadNewestSessionBareSqlite(benchmark::State &state)
{
    const BenchDatabase &database = BenchFolder::database(int(state.range(0)));
    const int readClient = database.readClient();
    sqlite3 *raw = database.raw;
    // Id breaks a tie between equal times in favour of the row added later.
    sqlite3_stmt *newest = prepare(raw,
        "SELECT AmpType, ModellID, StorageTime FROM tblPatientInstruments WHERE "
        "ClientNumber = ? AND WhichEar = ? ORDER BY StorageTime DESC, Id DESC "
        "LIMIT 1");
    sqlite3_stmt *rows[2][2];
    for (int ear = 0; ear < 2; ++ear) {
        const FamilyTables &family = *familyTablesOf(slotFamilies[ear]);
        const QString tables[] = { family.configTable, family.fittingTable };
        for (int t = 0; t < 2; ++t)
            rows[ear][t] = prepare(raw,
                QString("SELECT * FROM %1 WHERE ClientNumber = ? AND WhichEar = ? AND "
                        "StorageTime = ? ORDER BY ID DESC")
                    .arg(tables[t]));
    }
    std::vector<int> values;
    for (auto _ : state) {
        // clear() keeps the memory, so later iterations measure the reads and not the growth of
        // the vector.
        values.clear();
        for (int ear = 0; ear < 2; ++ear) {
            sqlite3_bind_int(newest, 1, readClient);
            sqlite3_bind_int(newest, 2, ear);
            sqlite3_step(newest);
            const sqlite3_int64 time = sqlite3_column_int64(newest, 2);
            // The text belongs to the statement and is gone after the reset, so it is turned into
            // a number first.
            values.push_back(
                std::atoi(reinterpret_cast<const char *>(sqlite3_column_text(newest, 0))));
            sqlite3_reset(newest);
            for (sqlite3_stmt *row : rows[ear]) {
                sqlite3_bind_int(row, 1, readClient);
                sqlite3_bind_int(row, 2, ear);
                sqlite3_bind_int64(row, 3, time);
                while (sqlite3_step(row) == SQLITE_ROW)
                    for (int c = 0; c < sqlite3_column_count(row); ++c) {
                        // A NULL column comes back as a null pointer, which atoi must not get; it
                        // counts as 0.
                        const unsigned char *text = sqlite3_column_text(row, c);
                        values.push_back(
                            text ? std::atoi(reinterpret_cast<const char *>(text)) : 0);
                    }
                sqlite3_reset(row);
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    // The values of the last iteration alone: one AmpType per ear plus every column of the rows
    // read.
    state.counters["values"] = double(values.size());
    sqlite3_finalize(newest);
    for (auto &ear : rows)
        for (sqlite3_stmt *statement : ear)
            sqlite3_finalize(statement);
}
BENCHMARK(BM_ReadNewestSessionBareSqlite)
    ->Arg(10000)
    ->Arg(saveClients)
    ->Unit(benchmark::kMicrosecond);

} // namespace
