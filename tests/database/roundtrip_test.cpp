/*
 * Saves hearing device sessions through DatabaseFunctions or SessionWriter, reads them back
 * through SessionReader and compares the two sides key by key. The tests share the global slots in
 * glb_data: ha1 is ear 0, ha2 is ear 1, and currentPatientID names the client that a save and the
 * following load both use. A typical test resets and fills the slots, saves, loads the newest
 * session into a fresh GenericAmp and compares the maps. The helper functions choose which keys
 * are worth comparing, since some columns are not filled and live slots keep some values of their
 * own. Other tests go past the slots, changing rows by SQL or restoring a backup into a new file.
 */
#include <memory>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/sessionreader.h"
#include "database/sessionwriter.h"
#include "database/sideconnection.h"
#include "instrument/genericamp.h"
#include "tests/database/databasefixture.h"

namespace
{

// Each code here must have family tables, because the tests dereference familyTablesOf(code)
// without a check. That is why 17 and 22, which a later test uses as codes without tables, are
// absent.
const int familyCodes[] = { 2, 5, 1000, 6, 7, 8, 9, 10, 20, 16, 18, 19, 21, 23, 24, 100, 1001 };

// Gives each test a database with the full schema, and a way to load a session as a new slot would
// see it, so that nothing left in the global slots can pass for a loaded value.
class RoundTripTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests may take the
        // tables for granted.
        ASSERT_TRUE(DatabaseFunctions().createTables());
    }
    // Reads the newest session of the slot back into a fresh slot of the family
    // it names.
    std::unique_ptr<GenericAmp> loadNewest(int whichEar, bool live = false)
    {
        // The client is taken from the global state at the time of the call, so a test that moves
        // on to the next client must load before it does so.
        const int client = glb_data.currentPatientID.toInt();
        SessionReader db;
        int ampType = -1;
        int modelId = 0;
        QString receiver;
        QString microphone;
        // Time 0 asks for the newest session. The call also fills ampType, which decides the
        // family of the slot and of the two reads below.
        const qint64 time
            = db.findSessionRecord(client, whichEar, 0, ampType, receiver, microphone, modelId);
        auto amp = std::make_unique<GenericAmp>();
        resetSlot(*amp, ampType);
        // With live true the load leaves out the guarded configuration columns, because a
        // connected instrument has its own values for them.
        amp->noLiveInstrument = !live;
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(db.readDbConfig(*amp, ampType, client, time, whichEar));
        // The case looks at what the call leaves, not at its answer.
        static_cast<void>(db.readDbFitting(*amp, ampType, client, time, whichEar));
        // The answers of the reads are dropped, so a failed read shows up only as missing keys in
        // the returned slot.
        return amp;
    }
    // Returns the first row in whatever order the query gives, so it suits tables in which the
    // test has no need to tell rows apart. An empty table gives an empty record.
    QSqlRecord configRow(const QString &table)
    {
        QSqlQuery query = run(QString("SELECT * FROM %1").arg(table));
        return query.next() ? query.record() : QSqlRecord();
    }
};

// The keys a load brings back: what a save writes and a load reads.
QMap<QString, int> loadedConfig(GenericAmp &amp, const FamilyTables &family, bool live)
{
    QMap<QString, int> values;
    // The keys come from the family's column list, not from the slot. A key the slot lacks is
    // entered as 0, so the size of the result counts matching columns and not keys that were
    // really loaded.
    for (const FamilyColumn &column : family.config)
        if ((column.route == ColumnRoute::Stored) && !(live && column.guarded))
            values.insert(column.key, amp.configMap.value(amp.ampType()).value(column.key));
    return values;
}

// Both ears are saved in one session with different program counts, 3 for ear 0 and 1 for ear 1,
// so rows read for the wrong ear would give the wrong count.
TEST_F(RoundTripTest, EveryFamilyComesBackAsSaved)
{
    for (const int code : familyCodes) {
        resetSlot(glb_data.ha1, code);
        resetSlot(glb_data.ha2, code);
        fillFamily(glb_data.ha1, 3);
        fillFamily(glb_data.ha2, 1);
        glb_data.skipOverwriteQuestion = true;
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
        for (const int whichEar : { 0, 1 }) {
            GenericAmp &saved = glb_data.slot(whichEar);
            const std::unique_ptr<GenericAmp> loaded = loadNewest(whichEar);
            ASSERT_EQ(loaded->ampType(), code);
            const FamilyTables &family = *familyTablesOf(code);
            const QMap<QString, int> loadedValues = loadedConfig(*loaded, family, false);
            // Both sides pass through the same filter and so have the same keys; walking the saved
            // ones covers the loaded ones too.
            const QMap<QString, int> savedValues = loadedConfig(saved, family, false);
            // Reading the programs brings the telecoil program of five families into
            // line, which sets their CoilPGM.
            for (auto it = savedValues.begin(); it != savedValues.end(); ++it) {
                if (it.key() != "CoilPGM") {
                    EXPECT_EQ(loadedValues.value(it.key()), it.value())
                        << code << " " << it.key().toStdString();
                }
            }
            // The count is taken from the saved slot instead of the number given to fillFamily, so
            // the check follows what the slot really holds.
            const int programs = saved.getProgramCount();
            EXPECT_EQ(loaded->getProgramCount(), programs) << code;
            for (int program = 0; program < programs; ++program)
                EXPECT_EQ(loaded->programMaps[program].value(code),
                    saved.programMaps[program].value(code))
                    << code << " program " << program;
            EXPECT_EQ(loaded->getTipVentTypeKrtSide(), 5);
            EXPECT_EQ(loaded->getTubingTypeKrtSide(), 2);
            // A slot without an instrument takes the instrument's own words too.
            for (const FamilyColumn &column : family.config) {
                if (column.route == ColumnRoute::Identity) {
                    // The default -99 tells an absent key from one loaded as 0. On the saved side
                    // an absent key gives 0, so a key missing from both still fails.
                    EXPECT_EQ(loaded->configMap.value(code).value(column.key, -99),
                        saved.configMap.value(code).value(column.key))
                        << column.key.toStdString();
                }
            }
        }
        // Each family gets a client of its own, so the newest session found for it is the one just
        // saved.
        glb_data.currentPatientID = QString::number(glb_data.currentPatientID.toInt() + 1);
    }
}

// The keys of a slot, configuration and every program, as a load brings them
// back; CoilPGM aside, which reading the programs sets for five families.
QMap<QString, int> storedKeys(GenericAmp &amp)
{
    // Flattens a slot into one map, so that a single comparison covers configuration and programs
    // and reports a difference in either. The slot's family must have tables.
    const FamilyTables &family = *familyTablesOf(amp.ampType());
    QMap<QString, int> values = loadedConfig(amp, family, false);
    values.remove("CoilPGM");
    for (int program = 0; program < amp.getProgramCount(); ++program) {
        const QMap<QString, int> keys = amp.programMaps[program].value(amp.ampType());
        // The program number goes in front of the key to keep programs apart: BEQ_Gain_16 of
        // program 1 becomes "1:BEQ_Gain_16". Configuration keys have no such prefix and cannot
        // clash with these.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            values.insert(QString("%1:%2").arg(program).arg(it.key()), it.value());
    }
    return values;
}

// Every saved key of the slot's family at one of its edges: 0 its minimum, 1 a
// step above it, 2 a step below its maximum, 3 its maximum; every program the
// family has.
void fillAtEdge(GenericAmp &amp, int edge)
{
    // The edge must be 0 to 3, as it indexes a four-element array unchecked.
    const int code = amp.ampType();
    const FamilyTables &family = *familyTablesOf(code);
    const auto value = [code, edge](const QString &key) {
        const AmpParameter *parameter = findAmpParameter(code, key);
        // A key without a catalogue entry, or with a step of 0 or less, moves by 1. With the
        // fallback limits -9 and 60 its four edges are -9, -8, 59 and 60.
        const int step = parameter && parameter->step > 0 ? parameter->step : 1;
        const int minimum = ampParamMinOr(code, key, -9);
        const int maximum = ampParamMaxOr(code, key, 60);
        // The two inner edges are held within the range when the step is wider than it: minimum 0,
        // maximum 1 and step 5 give 0, 1, 0, 1.
        const int values[] = { minimum, std::min(minimum + step, maximum),
            std::max(maximum - step, minimum), maximum };
        return values[edge];
    };
    // The program loop below asks the slot for its count again instead of assuming five.
    amp.setProgramCount(5);
    // The program count goes by three different keys among the families. They are skipped because
    // an edge value there would contradict the count just set.
    for (const FamilyColumn &column : family.config)
        if (column.route != ColumnRoute::Unfilled
            && !QStringList({ "number_of_programs", "Num_Programs", "num_programs" })
                    .contains(column.key))
            amp.set_a_config(column.key, QString::number(value(column.key)));
    for (short program = 0; program < amp.getProgramCount(); ++program)
        for (const FamilyColumn &column : family.fitting)
            if (column.route != ColumnRoute::Unfilled)
                amp.set_a_param(program, column.key, value(column.key));
}

// Every family of the catalogue, both ears, every program, every stored key at
// its edges: saved and loaded, then backed up and restored into a fresh
// installation and loaded there.
TEST_F(RoundTripTest, EveryKeyAtItsEdgesComesBackFromTheDatabaseAndFromARestore)
{
    // The same backup path is used in every round, so each round's backup has to be restored
    // before the next one is made.
    const QString backup = folder.filePath("backup.db");
    int compared = 0;
    for (const int code : familyCodes) {
        for (int edge = 0; edge < 4; ++edge) {
            SCOPED_TRACE(QString("family %1, edge %2").arg(code).arg(edge).toStdString());
            resetSlot(glb_data.ha1, code);
            resetSlot(glb_data.ha2, code);
            fillAtEdge(glb_data.ha1, edge);
            // The other ear gets the opposite edge: at edge 0 ear 0 holds minimums and ear 1
            // maximums. Swapped ears would therefore show.
            fillAtEdge(glb_data.ha2, 3 - edge);
            // Four numbers are set aside for each code, so no two rounds share a client: code 5
            // takes 120 to 123 and code 6 takes 124 to 127. This matters because restored sessions
            // of earlier rounds can still be in the file.
            glb_data.currentPatientID = QString::number(100 + 4 * code + edge);
            ASSERT_TRUE(DatabaseFunctions().saveSession());
            // The expected values are copied before anything is loaded or restored, so later
            // changes to the global slots cannot alter them.
            const QMap<QString, int> saved[2]
                = { storedKeys(glb_data.ha1), storedKeys(glb_data.ha2) };
            for (const int whichEar : { 0, 1 }) {
                const std::unique_ptr<GenericAmp> loaded = loadNewest(whichEar);
                EXPECT_EQ(storedKeys(*loaded), saved[whichEar]) << "ear " << whichEar;
            }
            ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backup));
            // The connection has to be closed before the file is removed: an open file may refuse
            // removal, or live on behind the old connection.
            closeConnection();
            ASSERT_TRUE(QFile::remove(path));
            openConnection();
            // The reopened file is new and empty. It gets its schema first, so the restore meets
            // the state of a fresh installation.
            ASSERT_TRUE(DatabaseFunctions().createTables());
            // An empty problem text means that the import succeeded.
            ASSERT_EQ(DatabaseBackup::importDatabase(backup).problem, QString());
            for (const int whichEar : { 0, 1 }) {
                const std::unique_ptr<GenericAmp> restored = loadNewest(whichEar);
                EXPECT_EQ(storedKeys(*restored), saved[whichEar]) << "restored ear " << whichEar;
                // Counted twice because each value was compared once after the plain load and once
                // after the restore.
                compared += 2 * saved[whichEar].size();
            }
        }
    }
    // Puts the number of compared values into the test report, where a sudden drop would show that
    // keys had fallen out of the comparison.
    RecordProperty("valuesCompared", compared);
}

// The environment preset of the Velion16 programs and the start-up volume of
// the Cadmo and Brisko families come back from the columns that the schema
// gained for them. A database from before those columns gains them at its next
// start, and its rows, NULL there, leave the slot's values as they were.
TEST_F(RoundTripTest, LaterColumnsBringTheirValuesBackAndOlderRowsLeaveTheSlotsOwn)
{
    // The member program tells whether the key belongs to each program row or to the one
    // configuration row. The value own differs from saved in each case, so the final checks can
    // tell a kept value from a loaded one.
    const struct {
        int code;
        const char *table;
        const char *key;
        bool program;
        int saved;
        int own;
    } cases[] = {
        { 24, "Velion16_Fitting", "EnvMod", true, 6, 2 },
        { 24, "Velion16_Fitting", "EnvMod", true, 3, -1 },
        { 10, "Cadmo_Config", "VC_Startup", false, 24, 7 },
        { 10, "Cadmo_Config", "VC_Startup", false, 16, 0 },
        { 7, "ConfigBrisko", "VC_Startup", false, 31, 5 },
    };
    // The key is set after fillFamily, which could otherwise overwrite it. The three programs
    // match the count given to fillFamily.
    const auto fill = [](GenericAmp &amp, const auto &c, int value) {
        resetSlot(amp, c.code);
        fillFamily(amp, 3);
        if (c.program) {
            for (short program = 0; program < 3; ++program)
                amp.set_a_param(program, c.key, value);
        } else {
            amp.set_a_config(c.key, QString::number(value));
        }
    };
    // Program 2 is the last of the three, so reading it also shows that the load got beyond the
    // first row.
    const auto valueIn = [](GenericAmp &amp, const auto &c) {
        return c.program ? amp.get_a_param(2, c.key) : amp.get_a_config(c.key);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.code).arg(c.key).arg(c.saved).toStdString());
        // The database as the version before the columns made it.
        closeConnection();
        QFile::remove(path);
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
        // The columns are dropped from all three tables whatever the case, so the whole file looks
        // older and not just the table under test.
        for (const char *table : { "Velion16_Fitting", "Cadmo_Config", "ConfigBrisko" })
            run(QString("ALTER TABLE %1 DROP COLUMN %2")
                    .arg(table, QString(table) == "Velion16_Fitting" ? "EnvMod" : "VC_Startup"));
        // This save runs while the column is missing, so it must succeed without storing the key.
        fill(glb_data.ha1, c, c.saved);
        ASSERT_TRUE(DatabaseFunctions().saveSession());
        closeConnection();
        openConnection();
        // Running createTables on a file that already has its tables is what adds the missing
        // columns; the rows already there must survive it.
        ASSERT_TRUE(DatabaseFunctions().createTables());
        EXPECT_TRUE(columnsOf(c.table).contains(c.key));
        // A program key has one row for each of the three programs, a configuration key a single
        // row. NULL marks the value as never stored, which a default of 0 could not do.
        EXPECT_EQ(count(c.table, QString("%1 IS NULL").arg(c.key)), c.program ? 3 : 1);
        {
            std::unique_ptr<GenericAmp> older = std::make_unique<GenericAmp>();
            // The slot is filled with its own value before the read. The test reads directly here
            // because loadNewest would start from a reset slot.
            fill(*older, c, c.own);
            const qint64 time
                = scalar("SELECT StorageTime FROM tblPatientInstruments").toLongLong();
            ASSERT_TRUE(SessionReader().readDbConfig(*older, c.code, 7, time, 0));
            ASSERT_TRUE(SessionReader().readDbFitting(*older, c.code, 7, time, 0));
            EXPECT_EQ(valueIn(*older, c), c.own) << "a row stored before the column";
        }
        // The second save has the column in place, so its session is the newest and must bring the
        // stored value back.
        fill(glb_data.ha1, c, c.saved);
        ASSERT_TRUE(DatabaseFunctions().saveSession());
        const std::unique_ptr<GenericAmp> loaded = loadNewest(0);
        EXPECT_EQ(valueIn(*loaded, c), c.saved);
    }
}

// Sessions at the turn of a year keep their times and are found by them, and
// the serial number of each ear is stored as the slot holds it, whatever its
// letters, quotes, separators, line feeds or length.
TEST_F(RoundTripTest, SessionsAtTheTurnOfAYearKeepTheirTimesAndSerialNumbers)
{
    // The piece has 9 characters, so the repeated text has 18000, with quotes, separators and line
    // feeds throughout.
    const QString longSerial = QString("Zoë;\"1\",\n").repeated(2000);
    // The times are Unix seconds in UTC: 1609459199 is the last second of 2020 and 1609459200 the
    // first of 2021, and the other pair does the same a year later. They must stay in ascending
    // order, since storeSession moves a time that is not past the client's newest session.
    const struct {
        qint64 time;
        QString serial;
    } cases[] = {
        { 1609459199, "SN; \"Ærø\", 'x'\n2" },
        { 1609459200, longSerial },
        { 1640995199, "" },
        { 1640995200, "Łódź" },
    };
    for (const auto &c : cases) {
        resetSlot(glb_data.ha1, 21);
        resetSlot(glb_data.ha2, 21);
        glb_data.ha1.fullSerialNumber = c.serial;
        // The suffix tells the ears apart, even in the case with the empty serial number.
        glb_data.ha2.fullSerialNumber = c.serial + "R";
        SessionWriter writer(*glb_data.dbConnection, 3);
        // Passing nullopt adds a session without replacing one. Note the order of the slots: ha2,
        // ear 1, comes before ha1, ear 0.
        ASSERT_TRUE(writer.storeSession(7, c.time, std::nullopt, glb_data.ha2, glb_data.ha1));
    }
    // A second loop, so that each session is looked up with all four in the table and an exact
    // match on the time is needed.
    for (const auto &c : cases) {
        for (const int whichEar : { 0, 1 }) {
            int ampType = -1;
            QString receiver;
            QString microphone;
            int modelId = 0;
            EXPECT_EQ(SessionReader().findSessionRecord(
                          7, whichEar, c.time, ampType, receiver, microphone, modelId),
                c.time);
            EXPECT_EQ(ampType, 21);
            EXPECT_EQ(scalar("SELECT SerialNumber FROM tblPatientInstruments WHERE StorageTime = ? "
                             "AND WhichEar = ?",
                          { c.time, whichEar })
                          .toString(),
                c.serial + (whichEar == 1 ? "R" : ""));
        }
    }
    int ampType = -1;
    QString receiver;
    QString microphone;
    int modelId = 0;
    EXPECT_EQ(SessionReader().findSessionRecord(7, 0, 0, ampType, receiver, microphone, modelId),
        1640995200)
        << "the newest session is the one after the turn of the year";
}

// Guarded configuration columns must stay out of a live slot, while its program keys load.
TEST_F(RoundTripTest, ALiveSlotKeepsItsGuardedValues)
{
    // Family, configuration keys loaded into a live slot, program keys loaded.
    const std::tuple<int, int, int> cases[] = {
        { 21, 26, 28 },
        { 24, 27, 93 },
        { 19, 14, 28 },
        { 8, 19, 29 },
        { 1001, 17, 54 },
        { 100, 26, 114 },
        { 2, 19, 30 },
    };
    for (const auto &[code, configKeys, programKeys] : cases) {
        resetSlot(glb_data.ha1, code);
        fillFamily(glb_data.ha1, 1);
        glb_data.skipOverwriteQuestion = true;
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
        const std::unique_ptr<GenericAmp> loaded = loadNewest(0, true);
        // The loaded slot starts from a reset, so the size of its map is the number of keys the
        // load put there. A guarded key slipping in would raise it.
        EXPECT_EQ(loaded->configMap.value(code).size(), configKeys) << code;
        EXPECT_EQ(loaded->programMaps[0].value(code).size(), programKeys) << code;
        // Counts the unguarded stored columns of the family, which ties the number in the case
        // list to the column table. Adding such a column means changing both.
        EXPECT_EQ(loadedConfig(*loaded, *familyTablesOf(code), true).size(), configKeys) << code;
        glb_data.currentPatientID = QString::number(glb_data.currentPatientID.toInt() + 1);
    }
}

// Ordinary columns load as 0 when they hold nothing usable. This differs from the later columns
// EnvMod and VC_Startup tested above, where NULL leaves the slot's value alone.
TEST_F(RoundTripTest, EmptyAbsentAndForeignTextsLoadAsZero)
{
    resetSlot(glb_data.ha1, 21);
    fillFamily(glb_data.ha1, 1);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    // There is no WHERE clause, so each row of the table is changed, whichever one the load picks.
    run("UPDATE Velion4_Config SET Tone_Level = NULL, ATC = 'x1'");
    run("UPDATE Velion4_Fitting SET input_mux = NULL, threshold = ''");
    const std::unique_ptr<GenericAmp> loaded = loadNewest(0);
    // The default 99 makes an absent key fail: the key must be present with the value 0.
    EXPECT_EQ(loaded->configMap.value(21).value("Tone_Level", 99), 0);
    EXPECT_EQ(loaded->configMap.value(21).value("ATC", 99), 0);
    EXPECT_EQ(loaded->programMaps[0].value(21).value("input_mux", 99), 0);
    EXPECT_EQ(loaded->programMaps[0].value(21).value("threshold", 99), 0);
    // A row of a table that lacks a column loads that key as 0 as well.
    QSqlRecord partial = configRow("Velion4_Config");
    // The field is taken out of the copied record alone; the table keeps its column.
    partial.remove(partial.indexOf("Switch_Tone"));
    SessionReader::loadConfigRecord(partial, *loaded);
    EXPECT_EQ(loaded->configMap.value(21).value("Switch_Tone", 99), 0);
}

// Family rows are found by client, ear and time, so two sessions sharing a time would have their
// program rows read together.
TEST_F(RoundTripTest, SessionsSavedInOneSecondKeepTheirOwnRows)
{
    resetSlot(glb_data.ha1, 23);
    fillFamily(glb_data.ha1, 3);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    silenceMessage("Session OVERWRITE", true);
    EXPECT_TRUE(db.saveSession());
    glb_data.skipOverwriteQuestion = true;
    EXPECT_TRUE(db.saveSession());
    // Three distinct times show that each save added a session and none replaced an earlier one,
    // even when the saves fall within the same second.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT StorageTime) FROM Velion8_Config").toInt(), 3);
    const std::unique_ptr<GenericAmp> loaded = loadNewest(0);
    // Had the three sessions shared one time, the load would have met nine program rows instead of
    // three.
    EXPECT_EQ(loaded->getProgramCount(), 3);
}

// A session's time is moved only past the newest session of its own client as
// the file holds it: not past another client's, nor past what the same process
// saved into another file, and past a session another program saved.
TEST_F(RoundTripTest, AStorageTimeMovesPastTheNewestSessionOfItsClientOnly)
{
    resetSlot(glb_data.ha1, 21);
    fillFamily(glb_data.ha1, 2);
    // Written by plain SQL, past SessionWriter, to act as another program's session. Its time is
    // later than any used for clients 7 and 8, which must not be moved by it.
    run("INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, StorageTime) "
        "VALUES ('9', 0, 1800000000)");
    // The rows build on each other and must run in this order. Client 7 stores 1700000000, and the
    // same time again becomes 1700000001. The overwrite then gets 1700000002, past even the
    // session it replaces. 1700000005 is already later and stays, and client 9 lands one second
    // after the inserted session.
    const struct {
        int client;
        qint64 time;
        bool overwrite;
        qint64 stored;
    } cases[] = {
        { 7, 1700000000, false, 1700000000 },
        { 7, 1700000000, false, 1700000001 },
        { 7, 1700000000, true, 1700000002 },
        { 8, 1600000000, false, 1600000000 },
        { 7, 1700000005, false, 1700000005 },
        { 9, 1700000000, false, 1800000001 },
    };
    for (const auto &c : cases) {
        SessionWriter writer(*glb_data.dbConnection, 0);
        // The session to replace is looked up just before the call, as the one the preceding case
        // left behind.
        ASSERT_TRUE(writer.storeSession(c.client, c.time,
            c.overwrite ? writer.newestSession(c.client) : std::nullopt, glb_data.ha2,
            glb_data.ha1));
        // The highest Id belongs to the row written last, so the two being equal shows that this
        // row carries the expected time.
        EXPECT_EQ(
            scalar("SELECT MAX(Id) FROM tblPatientInstruments WHERE StorageTime = ?", { c.stored })
                .toInt(),
            scalar("SELECT MAX(Id) FROM tblPatientInstruments").toInt())
            << c.client << " at " << c.time;
        EXPECT_EQ(count("Velion4_Config", "ClientNumber = ? AND StorageTime = ?",
                      { QString::number(c.client), c.stored }),
            1)
            << c.client << " at " << c.time;
    }
    // The sessions left are those at 1700000000, 1700000002 and 1700000005; the one at 1700000001
    // was replaced.
    EXPECT_EQ(count("Velion4_Config", "ClientNumber = '7'"), 3)
        << "the replaced session's family rows go with it, no others";

    const QString otherPath = folder.filePath("Other.db");
    SideConnection other("otherTimes", otherPath, true);
    ASSERT_TRUE(DatabaseFunctions(other.database()).createTables());
    SessionWriter writer(other.database(), 0);
    // The time is earlier than client 7's sessions in the first file, so it would be moved if the
    // writer remembered times across files.
    ASSERT_TRUE(writer.storeSession(7, 1600000000, std::nullopt, glb_data.ha2, glb_data.ha1));
    QSqlQuery stored(other.database());
    ASSERT_TRUE(stored.exec("SELECT DISTINCT StorageTime FROM tblPatientInstruments"));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toLongLong(), 1600000000);
    // Both ears of a session share one time, so DISTINCT must give a single row.
    EXPECT_FALSE(stored.next());
}

// For a code without family tables, loading and saving must do nothing and must not count as an
// error.
TEST_F(RoundTripTest, CodesWithoutTablesLoadNothingAndFillNothing)
{
    resetSlot(glb_data.ha1, 21);
    fillFamily(glb_data.ha1, 1);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    // A real row full of values is used, so the maps staying empty is due to the code and not to
    // an empty record.
    const QSqlRecord row = configRow("Velion4_Config");
    for (const int code : { -1, 17, 22 }) {
        GenericAmp amp;
        resetSlot(amp, code);
        SessionReader::loadConfigRecord(row, amp);
        SessionReader::loadFittingRecord(row, amp, 0);
        EXPECT_TRUE(amp.configMap.isEmpty()) << code;
        EXPECT_TRUE(amp.programMaps[0].isEmpty()) << code;
        SessionWriter writer(*glb_data.dbConnection, 0);
        // No other step of this test uses client 999, so a row found under it could come only from
        // these calls.
        writer.saveConfigRecord(amp, 999, 1700000000, 0);
        writer.saveFittingRecords(amp, 999, 1700000000, 0);
        EXPECT_FALSE(writer.lastError().isValid()) << code;
        // Each table of each family is searched, because a wrong choice of family could write to
        // any of them.
        for (const FamilyTables &family : familyTables())
            for (const QString &table : { family.configTable, family.fittingTable })
                EXPECT_EQ(
                    scalar(QString("SELECT COUNT(*) FROM %1 WHERE ClientNumber = 999").arg(table))
                        .toInt(),
                    0)
                    << code << " " << table.toStdString();
    }
}

// A key in brackets is stored in a column with an underscore: BEQ[31] goes to BEQ_31. A plain key
// such as ENR_Config or BEQ_Gain_16 keeps its name.
TEST_F(RoundTripTest, NumberedKeysMapToTheirColumns)
{
    resetSlot(glb_data.ha1, 100);
    // The lowest and highest index of BEQ are both set, so numbering that is off by one would
    // show.
    glb_data.ha1.set_a_param(0, "BEQ[0]", 11);
    glb_data.ha1.set_a_param(0, "BEQ[31]", 12);
    glb_data.ha1.set_a_param(0, "Exp_Ratio[7]", 13);
    glb_data.ha1.set_a_param(0, "ENR_Config", 14);
    // The two ears have different families, so one save has to fill two sets of tables.
    resetSlot(glb_data.ha2, 24);
    glb_data.ha2.set_a_param(0, "Input_Mux", 3);
    glb_data.ha2.set_a_param(0, "BEQ_Gain_16", 15);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    QSqlQuery calder
        = run("SELECT BEQ_0, BEQ_31, Exp_Ratio_7, ENR_Config, Input_Mode FROM Calder_Fitting");
    ASSERT_TRUE(calder.next());
    EXPECT_EQ(calder.value(0).toString(), "11");
    EXPECT_EQ(calder.value(1).toString(), "12");
    EXPECT_EQ(calder.value(2).toString(), "13");
    EXPECT_EQ(calder.value(3).toString(), "14");
    // Input_Mode is not set above; its column is expected to hold -2 in that case.
    EXPECT_EQ(calder.value(4).toString(), "-2");
    QSqlQuery velion16 = run("SELECT Input_Mux, BEQ_Gain_16 FROM Velion16_Fitting");
    ASSERT_TRUE(velion16.next());
    EXPECT_EQ(velion16.value(0).toString(), "3");
    EXPECT_EQ(velion16.value(1).toString(), "15");
}

// Loading replaces the values of a program and does not add to them.
TEST_F(RoundTripTest, LoadingTwiceOrARepeatedProgramOverwrites)
{
    resetSlot(glb_data.ha1, 18);
    fillFamily(glb_data.ha1, 2);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    const std::unique_ptr<GenericAmp> once = loadNewest(0);
    // A copy of the map, so the second load into the same slot cannot change what it is compared
    // with.
    const QMap<QString, int> first = once->programMaps[1].value(18);
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(SessionReader().readDbFitting(
        *once, 18, 7, scalar("SELECT StorageTime FROM Halcyra_Config").toLongLong(), 0));
    EXPECT_EQ(once->programMaps[1].value(18), first);
    // Sorting by ID puts the row of program 0 first, which the last comparison relies on.
    QSqlQuery rows = run("SELECT * FROM Halcyra_Fitting ORDER BY ID");
    ASSERT_TRUE(rows.next());
    // The last argument decides which program receives the row, so program 0's row lands in
    // program 1 and must replace all that was there.
    SessionReader::loadFittingRecord(rows.record(), *once, 1);
    EXPECT_EQ(once->programMaps[1].value(18), once->programMaps[0].value(18));
}

} // namespace
