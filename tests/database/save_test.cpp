/*
 * Saves two-slot sessions into a real SQLite file and checks what is left behind: the rows, the
 * flags in glb_data and the messages shown to the user. A test saves through DatabaseFunctions or
 * SessionWriter and reads the result back with plain SQL or SessionReader. The slots, the client
 * number and skipOverwriteQuestion sit in the global glb_data, so order matters: a stored session
 * clears that flag, and the next save then asks before it writes. Rivals on the same file are
 * played by helper programs or a second connection.
 */
#include <functional>
#include <optional>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/sessionreader.h"
#include "database/sessionwriter.h"
#include "database/sideconnection.h"
#include "database/writetransaction.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tests/database/damagedfile.h"
#include "tests/database/databasefixture.h"
#include "tests/database/otherprogram.h"
#include "tests/database/steppedprogram.h"
#include "tests/database/writereasons.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Slot ha1 is ear 0 with code 21 (Velion4 tables) and three programs, slot ha2 is ear 1 with code
// 1001 (Velion6 tables) and two. One full save therefore gives 2 instrument rows, 1 configuration
// row per family and 3 + 2 fitting rows.
class SaveSessionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(DatabaseFunctions().createTables());
        resetSlot(glb_data.ha1, 21);
        resetSlot(glb_data.ha2, 1001);
        fillFamily(glb_data.ha1, 3);
        fillFamily(glb_data.ha2, 2);
    }
    // Counts instrument rows, of which a stored session has two, one per slot: 2 means one
    // session, 4 means two.
    int sessions() { return count("tblPatientInstruments"); }

    RecordingScreens screens;
};

TEST_F(SaveSessionTest, WritesBothSlotsUnderOneClientAndTime)
{
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '7'"), 2);
    EXPECT_EQ(count("Velion4_Config"), 1);
    EXPECT_EQ(count("Velion6_Config"), 1);
    EXPECT_EQ(count("Velion4_Fitting", "WhichEar = 0"), 3);
    EXPECT_EQ(count("Velion6_Fitting", "WhichEar = 1"), 2);
    // The time is an integer in the instrument table and text in Velion4_Config, yet one bound
    // value finds both, because SQLite applies the column's affinity to it before comparing.
    const QVariant time = scalar("SELECT StorageTime FROM tblPatientInstruments LIMIT 1");
    for (const char *table : { "tblPatientInstruments", "Velion4_Config", "Velion6_Config",
             "Velion4_Fitting", "Velion6_Fitting" })
        EXPECT_EQ(count(table, "StorageTime = ?", { time }), count(table)) << table;
    QSqlQuery order = run("SELECT WhichEar FROM tblPatientInstruments ORDER BY Id");
    ASSERT_TRUE(order.next());
    EXPECT_EQ(order.value(0).toInt(), 1) << "slot 1 is written first";
    QSqlQuery programs = run("SELECT ProgramNumber FROM Velion4_Fitting ORDER BY ID");
    for (const char *program : { "0", "1", "2" }) {
        ASSERT_TRUE(programs.next());
        EXPECT_EQ(programs.value(0).toString(), program);
    }
    EXPECT_FALSE(glb_data.skipOverwriteQuestion);
    EXPECT_FALSE(glb_data.ha1.databaseUnsynced);
    EXPECT_FALSE(glb_data.ha2.databaseUnsynced);
}

TEST_F(SaveSessionTest, TheInstrumentRowCarriesTheSlotsIdentity)
{
    glb_data.ha1.setModelId(412);
    glb_data.ha1.fullSerialNumber = "AB123456";
    glb_data.ha1.receiverName = "R-Standard";
    glb_data.ha1.microphoneName = "M-Omni";
    resetSlot(glb_data.ha2, -1);
    glb_data.ha2.setModelId(-1);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    // typeof shows the stored form: the client number stays text, while the DATE column has
    // numeric affinity and keeps the time as an integer, so MAX(StorageTime) compares numbers.
    QSqlQuery row
        = run("SELECT ClientNumber, ModellID, SerialNumber, AmpType, ReceiverName, MicrophoneName, "
              "PageIndex, typeof(ClientNumber), typeof(StorageTime) FROM tblPatientInstruments "
              "WHERE WhichEar = 0");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "7");
    EXPECT_EQ(row.value(1).toString(), "412");
    EXPECT_EQ(row.value(2).toString(), "AB123456");
    EXPECT_EQ(row.value(3).toString(), "21");
    EXPECT_EQ(row.value(4).toString(), "R-Standard");
    EXPECT_EQ(row.value(5).toString(), "M-Omni");
    EXPECT_EQ(row.value(6).toInt(), 0);
    EXPECT_EQ(row.value(7).toString(), "text");
    EXPECT_EQ(row.value(8).toString(), "integer");
    // A slot without an instrument keeps its row but has no family rows and no sync mark.
    EXPECT_EQ(
        count("tblPatientInstruments", "WhichEar = 1 AND AmpType = '-1' AND ModellID = '-1'"), 1);
    EXPECT_EQ(count("Velion6_Config"), 0);
    EXPECT_TRUE(glb_data.ha2.databaseUnsynced);
}

TEST_F(SaveSessionTest, ValuesAreStoredAsDecimalTextAndTheSaveOwnsItsColumns)
{
    // A stored 0 must stay distinct from a missing parameter, which is written as -2. So BEQ1_gain
    // is set to 0, while EnvMod and Tone_Level are taken out of the maps.
    glb_data.ha1.programMaps[0][21].insert("BEQ1_gain", 0);
    glb_data.ha1.programMaps[0][21].remove("EnvMod");
    glb_data.ha1.configMap[21].remove("Tone_Level");
    // The save does not fill TipVentType from this map: the 99 must not arrive, and the row read
    // below holds 5.
    glb_data.ha1.configMap[21].insert("TipVentType", 99);
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    QSqlQuery program = run("SELECT BEQ1_gain, typeof(BEQ1_gain), EnvMod FROM Velion4_Fitting "
                            "WHERE ProgramNumber = '0'");
    ASSERT_TRUE(program.next());
    EXPECT_EQ(program.value(0).toString(), "0");
    EXPECT_EQ(program.value(1).toString(), "text");
    EXPECT_EQ(program.value(2).toString(), "-2");
    QSqlQuery config
        = run("SELECT Tone_Level, TipVentType, TubingType, ConfigID, Number_Of_Programs, "
              "typeof(StorageTime) FROM Velion4_Config");
    ASSERT_TRUE(config.next());
    EXPECT_EQ(config.value(0).toString(), "-2");
    EXPECT_EQ(config.value(1).toInt(), 5);
    EXPECT_EQ(config.value(2).toInt(), 2);
    EXPECT_TRUE(config.value(3).isNull());
    EXPECT_EQ(config.value(4).toString(), "2");
    EXPECT_EQ(config.value(5).toString(), "text");
}

TEST_F(SaveSessionTest, WithoutAClientNothingIsWritten)
{
    for (const char *client : { "", "0", "-3", "abc" }) {
        glb_data.currentPatientID = client;
        glb_data.skipOverwriteQuestion = true;
        DatabaseFunctions db;
        EXPECT_FALSE(db.saveSession());
        EXPECT_EQ(sessions(), 0) << client;
        // The refusal leaves the flag and the sync mark as they were, so a save after a client is
        // chosen starts afresh.
        EXPECT_TRUE(glb_data.skipOverwriteQuestion);
        EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
    }
    const QString noClient = "Client Selection | No client is selected.  Save not allowed yet";
    EXPECT_EQ(screens.messageTexts(), QStringList({ noClient, noClient, noClient, noClient }));
}

TEST_F(SaveSessionTest, AnsweringYesReplacesTheNewestSessionWithItsFamilyRows)
{
    {
        // This save asks nothing, because the flag is still set. Storing the session clears it,
        // which lets the second save reach the question.
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
    }
    screens.answers << ScreenServices::Yes;
    DatabaseFunctions db;
    EXPECT_TRUE(db.saveSession());
    EXPECT_EQ(screens.messageTexts(),
        QStringList({ "Question | An Instrument session exists in the database\n\nDo you want to "
                      "OVERWRITE the "
                      "most recent session?" }));
    EXPECT_EQ(sessions(), 2);
    const QVariant time = scalar("SELECT MAX(StorageTime) FROM tblPatientInstruments");
    // The counts are exact, so a leftover old row would show even if both sessions bore the same
    // time: Velion4_Fitting would then hold 6 rows instead of 3.
    for (const auto &table : { std::pair { "tblPatientInstruments", 2 }, { "Velion4_Config", 1 },
             { "Velion4_Fitting", 3 }, { "Velion6_Config", 1 }, { "Velion6_Fitting", 2 } })
        EXPECT_EQ(count(table.first, "StorageTime = ?", { time }), table.second) << table.first;
    for (const char *table :
        { "Velion4_Config", "Velion4_Fitting", "Velion6_Config", "Velion6_Fitting" })
        EXPECT_EQ(count(table, "StorageTime <> ?", { time }), 0)
            << table << ": the replaced session's rows go with it";
}

// Screens on which another program, on the same file, saves a session of the
// client while the question waits for its answer.
class SavingWhileAsked : public RecordingScreens
{
public:
    explicit SavingWhileAsked(const QString &path)
        : path(path)
    {
    }
    // Lets the other program finish its save first and then passes the question to the base class
    // for the queued answer. When saveSession gets its Yes, the file already holds a session the
    // question did not name.
    int questionNoByDefault(const QString &key, const QString &title, const QString &text,
        const QString &yesText, const QString &noText) override
    {
        SteppedProgram other(SAVE_CHILD, { path, glb_data.currentPatientID });
        if (other.started()) {
            // The child stops after each step until goOn lets it continue. If the steps end early,
            // otherSaved stays false and the test stops at its ASSERT_TRUE.
            for (QByteArray step = other.nextStep(); !step.isEmpty(); step = other.nextStep()) {
                // Leaving without goOn holds the child at its report: once let on, it would begin
                // a session for the next client number.
                if (step.startsWith("saved")) {
                    otherSaved = true;
                    break;
                }
                other.goOn();
            }
        }
        // The child loops on to further clients by itself, so it has to be killed; a session
        // reported as saved is stored by then.
        other.kill();
        return RecordingScreens::questionNoByDefault(key, title, text, yesText, noText);
    }

    const QString path;
    bool otherSaved = false;
};

// Two programs on one file: the session the question named is replaced, the
// one the other program stored meanwhile stays whole, and the user is told.
TEST_F(SaveSessionTest, AnOverwriteKeepsTheSessionAnotherProgramStoredWhileAsked)
{
    ASSERT_TRUE(DatabaseFunctions().saveSession());
    const QVariant named = scalar("SELECT MAX(StorageTime) FROM tblPatientInstruments");
    SavingWhileAsked asked(path);
    asked.answers << ScreenServices::Yes;
    EXPECT_TRUE(DatabaseFunctions().saveSession());
    ASSERT_TRUE(asked.otherSaved);
    ASSERT_EQ(asked.messages.size(), 2);
    EXPECT_EQ(asked.messages[0].key, "Session OVERWRITE");
    EXPECT_EQ(asked.messageTexts()[1],
        "Save Session | While you were asked, another program stored a session of this client. "
        "That session is kept, and the new session is stored beside it.");
    // This holds only if the new session gets a time other than the replaced one's, even when both
    // saves fall within one second.
    EXPECT_EQ(count("tblPatientInstruments", "StorageTime = ?", { named }), 0);
    for (const char *table :
        { "Velion4_Config", "Velion4_Fitting", "Velion6_Config", "Velion6_Fitting" }) {
        EXPECT_EQ(count(table, "StorageTime = ?", { named }), 0) << table;
        EXPECT_EQ(count(table, "StorageTime <> ?", { named }), count(table)) << table;
    }
    EXPECT_EQ(count("tblPatientInstruments"), 4);
    // 100 and 24 are the codes the child puts into its slots, with one and five programs, hence
    // the Calder and Velion16 counts below.
    EXPECT_EQ(count("tblPatientInstruments", "AmpType IN ('100', '24')"), 2)
        << "the other program's session keeps its instrument rows";
    for (const auto &table : { std::pair { "Calder_Config", 1 }, { "Calder_Fitting", 1 },
             { "Velion16_Config", 1 }, { "Velion16_Fitting", 5 }, { "Velion4_Fitting", 3 } })
        EXPECT_EQ(count(table.first, "ClientNumber = '7'"), table.second) << table.first;
}

TEST_F(SaveSessionTest, NoOrNoAnswerAddsASessionBesideTheOld)
{
    {
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
    }
    // The question is asked after every save; without an answer it counts as No.
    screens.answers << ScreenServices::No;
    // The first round finds an answer in the queue, the second finds none. Each adds two
    // instrument rows to those there: 2 + 2 = 4, then 4 + 2 = 6.
    for (int saved : { 4, 6 }) {
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
        EXPECT_EQ(sessions(), saved);
    }
    EXPECT_EQ(screens.messages.size(), 2);
}

// The named row goes only while it is the client's row of that slot, and the
// rows of its session in the family tables go with it, unless another instrument
// row still lists them.
TEST_F(SaveSessionTest, DeletingTheNamedSessionTakesItsFamilyRowsOnly)
{
    SessionWriter writer(mainConnection(), 0);
    // Client 8 shares the time of client 7's first session, so a deletion that went by the time
    // alone would take too much. storeSession takes slot 1 before slot 0, hence ha2 before ha1.
    for (const auto &session :
        { std::pair { 7, 1600000000 }, { 7, 1600000100 }, { 8, 1600000000 } })
        ASSERT_TRUE(writer.storeSession(
            session.first, session.second, std::nullopt, glb_data.ha2, glb_data.ha1));
    const int named = scalar("SELECT Id FROM tblPatientInstruments WHERE ClientNumber = '7' AND "
                             "WhichEar = 0 AND StorageTime = 1600000000")
                          .toInt();
    const auto rowsOf = [this](int client, qint64 time) {
        QStringList rows;
        for (const char *table : { "tblPatientInstruments", "Velion4_Config", "Velion4_Fitting",
                 "Velion6_Config", "Velion6_Fitting" })
            rows << QString("%1 %2").arg(table).arg(count(
                table, "ClientNumber = ? AND StorageTime = ?", { QString::number(client), time }));
        return rows.join(", ");
    };
    const QString whole = "tblPatientInstruments 2, Velion4_Config 1, Velion4_Fitting 3, "
                          "Velion6_Config 1, Velion6_Fitting 2";
    // The Id is right both times, but first the client and then the slot does not fit the row, so
    // neither call may delete.
    writer.deleteLastSession(8, 0, named);
    writer.deleteLastSession(7, 1, named);
    EXPECT_EQ(rowsOf(7, 1600000000), whole) << "another client's or slot's row is not named";
    // A second instrument row for client 8's session. Deleting it must leave the family rows,
    // because the first row still refers to them; the instrument count goes from 3 back to 2.
    run("INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, StorageTime, AmpType) "
        "VALUES ('8', 0, 1600000000, '21')");
    writer.deleteLastSession(8, 0, scalar("SELECT MAX(Id) FROM tblPatientInstruments").toInt());
    EXPECT_EQ(rowsOf(8, 1600000000), whole) << "a row under the same keys keeps them";
    // Now Id, client and slot agree. Ear 0 loses its instrument row, its configuration row and its
    // three fitting rows, while ear 1 of the same session keeps its own.
    writer.deleteLastSession(7, 0, named);
    EXPECT_EQ(rowsOf(7, 1600000000),
        "tblPatientInstruments 1, Velion4_Config 0, Velion4_Fitting 0, Velion6_Config 1, "
        "Velion6_Fitting 2");
    EXPECT_EQ(rowsOf(7, 1600000100), whole);
    EXPECT_FALSE(writer.lastError().isValid());
}

// An older file that lacks a column of the session, with a view where the
// script adds a column to a table: the script cannot run, and the session is
// not stored without its tip and vent type.
TEST_F(SaveSessionTest, AFileTheScriptCannotSetUpTakesNoSession)
{
    run("ALTER TABLE Velion4_Config DROP COLUMN TipVentType");
    run("DROP TABLE Tarn_Config");
    // The table must go first, as a view cannot share its name. Adding a column to a view is an
    // error in SQLite, and a different one from a column already present, which the script
    // tolerates.
    run("CREATE VIEW Tarn_Config AS SELECT ID AS TipVentType FROM tblVersion");
    // The set-up already ran the script on this connection, and it is ensured once per connection;
    // a new one makes the save run it again.
    closeConnection();
    openConnection();
    DatabaseFunctions db;
    EXPECT_FALSE(db.saveSession());
    ASSERT_EQ(screens.messages.size(), 1);
    EXPECT_EQ(screens.messages[0].kind, "critical");
    EXPECT_TRUE(screens.messages[0].text.startsWith(
        "The session could not be saved, and nothing of it was stored.\n\nThe database "
        "reported: "))
        << qPrintable(screens.messages[0].text);
    EXPECT_EQ(sessions(), 0);
    EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
}

TEST_F(SaveSessionTest, AFailingRowLeavesNoRowOfTheSessionAndNoSyncMark)
{
    run("DROP TABLE Velion4_Fitting");
    // The CHECK refuses any client but 'never', so a fitting row for client 7 fails in the middle
    // of the save. Rows already written to other tables must go with the rollback.
    run("CREATE TABLE Velion4_Fitting (ID INTEGER PRIMARY KEY AUTOINCREMENT, ClientNumber Text NOT "
        "NULL "
        "CHECK (ClientNumber = 'never'), StorageTime Text, ProgramNumber Text, WhichEar INTEGER)");
    DatabaseFunctions db;
    EXPECT_FALSE(db.saveSession());
    ASSERT_EQ(screens.messages.size(), 1);
    EXPECT_EQ(screens.messages[0].kind, "critical");
    EXPECT_TRUE(
        screens.messages[0].text.startsWith("The session could not be saved, and nothing of it was "
                                            "stored.\n\nThe database reported: CHECK constraint"));
    EXPECT_EQ(sessions(), 0);
    EXPECT_EQ(count("Velion6_Config"), 0);
    EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
    EXPECT_TRUE(glb_data.skipOverwriteQuestion);
}

// A clock on which the other program lets the file go during the first wait.
class LettingGoClock : public platform::ManualClock
{
public:
    explicit LettingGoClock(OtherProgram &other)
        : other(other)
    {
    }
    // The lock goes before the time moves on, so the next attempt after this wait finds the file
    // free.
    void sleepMs(int ms) override
    {
        other.letGo();
        ManualClock::sleepMs(ms);
    }

private:
    OtherProgram &other;
};

// Runs the save's waits on a manual clock, so a lock held to the very end costs no real time and
// the length of the wait can be checked exactly.
class SaveFailureTest : public SaveSessionTest
{
protected:
    void SetUp() override
    {
        SaveSessionTest::SetUp();
        platform::setClock(&clock);
    }
    void TearDown() override
    {
        // The global clock pointer is withdrawn before the fixture and its clock member are
        // destroyed.
        platform::setClock(nullptr);
        SaveSessionTest::TearDown();
    }
    // Another client's session, and enough instrument rows for several pages.
    void storeOtherClient()
    {
        glb_data.currentPatientID = "3";
        ASSERT_TRUE(DatabaseFunctions().saveSession());
        // 300 rows with serial numbers of 100 digits are at least 30,000 bytes, more than seven
        // pages at SQLite's default size of 4096.
        run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, SerialNumber) "
            "SELECT '3', 0, printf('%0100d', i) FROM n");
        glb_data.currentPatientID = "7";
        // The save for client 3 cleared these; set again, they can prove that the failing save
        // leaves them alone.
        glb_data.skipOverwriteQuestion = true;
        glb_data.ha1.databaseUnsynced = true;
        glb_data.ha2.databaseUnsynced = true;
        screens.messages.clear();
    }
    QByteArray fileContent()
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    platform::ManualClock clock;
};

TEST_F(SaveFailureTest, ASaveThatCannotBeStoredSaysWhyAndChangesNothing)
{
    using Hold = OtherProgram::Hold;
    // A case gives the damage done to the closed file, the options for opening it, the lock
    // another program holds and the reason the user should read. A nullptr damage is skipped, and
    // an empty other means no lock.
    const struct {
        const char *name;
        std::function<void(const QString &)> damage;
        QString options;
        std::optional<Hold> other;
        QString reason;
    } cases[] = {
        { "corrupt header", damagedfile::corruptHeader, "", {}, writereasons::damaged },
        { "corrupt page",
            [](const QString &file) {
                damagedfile::corruptLastPageOf(file, "tblPatientInstruments");
            },
            "", {}, writereasons::damaged },
        { "truncated", damagedfile::truncate, "", {}, writereasons::damaged },
        { "read-only", nullptr, "QSQLITE_OPEN_READONLY", {}, writereasons::readOnly },
        { "locked", nullptr, "", Hold::write, writereasons::locked },
        // Every row is written; only the COMMIT is refused, by a reader's lock.
        { "commit refused", nullptr, "", Hold::read, writereasons::locked },
    };
    for (const auto &c : cases) {
        closeConnection();
        QFile::remove(path);
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
        storeOtherClient();
        // Closed before the damage, so that nothing of the sound file stays cached in the
        // connection.
        closeConnection();
        if (c.damage)
            c.damage(path);
        openConnection(c.options);
        const QByteArray before = fileContent();
        const uint64_t sleptBefore = clock.sleptMs();
        {
            std::unique_ptr<OtherProgram> other(
                c.other ? new OtherProgram(path, *c.other) : nullptr);
            DatabaseFunctions db;
            EXPECT_FALSE(db.saveSession()) << c.name;
        }
        EXPECT_EQ(screens.messageTexts(),
            QStringList(
                { "Save Session | The session could not be saved, and nothing of it was stored.\n\n"
                    + c.reason }))
            << c.name;
        // A lock is waited for over the full lockWaitMs and then given up; damage and a read-only
        // file fail at once, as waiting could not help.
        EXPECT_EQ(
            clock.sleptMs() - sleptBefore, c.other ? uint64_t(WriteTransaction::lockWaitMs) : 0)
            << c.name;
        EXPECT_EQ(fileContent(), before) << c.name;
        EXPECT_TRUE(glb_data.skipOverwriteQuestion) << c.name;
        EXPECT_TRUE(glb_data.ha1.databaseUnsynced && glb_data.ha2.databaseUnsynced) << c.name;
    }
}

TEST_F(SaveFailureTest, ALockLetGoDuringTheWaitDelaysTheSaveOnly)
{
    DatabaseFunctions db;
    OtherProgram other(path);
    LettingGoClock lettingGo(other);
    platform::setClock(&lettingGo);
    EXPECT_TRUE(db.saveSession());
    EXPECT_TRUE(screens.messages.isEmpty());
    // Time slept proves that the save did run into the lock.
    EXPECT_GT(lettingGo.sleptMs(), 0u);
    EXPECT_EQ(sessions(), 2);
}

TEST_F(SaveSessionTest, FindsTheNewestOrTheGivenSessionOfASlot)
{
    {
        DatabaseFunctions db;
        EXPECT_TRUE(db.saveSession());
    }
    run("UPDATE tblPatientInstruments SET StorageTime = 1000");
    glb_data.ha1.setModelId(55);
    {
        DatabaseFunctions db;
        // The flag is cleared by now and no answer is queued, which counts as No: this session is
        // added and the old one stays.
        EXPECT_TRUE(db.saveSession());
    }
    SessionReader db;
    int ampType = 0;
    int modelId = 0;
    QString receiver;
    QString microphone;
    // A third argument of 0 asks for the newest session, a time for the session stored then. The
    // model, 55 against 0, tells which of the two was read.
    const qint64 newest = db.findSessionRecord(7, 0, 0, ampType, receiver, microphone, modelId);
    EXPECT_GT(newest, 1000);
    EXPECT_EQ(ampType, 21);
    EXPECT_EQ(modelId, 55);
    EXPECT_EQ(db.findSessionRecord(7, 0, 1000, ampType, receiver, microphone, modelId), 1000);
    EXPECT_EQ(modelId, 0);
    // Client 8 has no session: the result is 0, and the output values are reset to -1 and 0
    // instead of keeping those of the last call.
    EXPECT_EQ(db.findSessionRecord(8, 1, 0, ampType, receiver, microphone, modelId), 0);
    EXPECT_EQ(ampType, -1);
    EXPECT_EQ(modelId, 0);
}

TEST_F(SaveSessionTest, AReadSessionLeavesTheFileFreeForAnotherProgramsWrite)
{
    {
        DatabaseFunctions db;
        ASSERT_TRUE(db.saveSession());
    }
    // The reader lives on during the other program's write, so its methods have to let the lock
    // go, not its destructor.
    SessionReader reader;
    for (int ear = 0; ear < 2; ++ear) {
        int ampType = -1;
        int modelId = 0;
        QString receiver;
        QString microphone;
        const qint64 time
            = reader.findSessionRecord(7, ear, 0, ampType, receiver, microphone, modelId);
        GenericAmp amp;
        amp.currentAmpType = ampType;
        ASSERT_TRUE(reader.readDbConfig(amp, ampType, 7, time, ear));
        ASSERT_TRUE(reader.readDbFitting(amp, ampType, 7, time, ear));
        // This query stops at its first row, before its statement has run to
        // the end.
        reader.findSessionRecord(7, ear, 0, ampType, receiver, microphone, modelId);
    }
    SideConnection other("otherProgram", path, true);
    QSqlQuery write(other.database());
    // Without a timeout, a lock left by the reader fails the statement at once instead of being
    // waited for.
    ASSERT_TRUE(write.exec("PRAGMA busy_timeout = 0"));
    // BEGIN IMMEDIATE can succeed beside a reader; it is the COMMIT that needs the readers gone,
    // so the real check is there.
    ASSERT_TRUE(write.exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(write.exec("DELETE FROM tblPatientInstruments"));
    EXPECT_TRUE(write.exec("COMMIT")) << write.lastError().text().toStdString();
    EXPECT_EQ(sessions(), 0);
}

// Closing a connection finalises every statement prepared on it, also those
// the save and the read keep from one use to the next.
TEST_F(SaveSessionTest, AConnectionClosedAndOpenedAgainSavesAndReadsAsBefore)
{
    // One reader serves both rounds, so a statement it kept from the first would be dead in the
    // second.
    SessionReader reader;
    for (int round = 0; round < 2; ++round) {
        glb_data.skipOverwriteQuestion = true;
        ASSERT_TRUE(DatabaseFunctions().saveSession()) << round;
        int ampType = -1;
        int modelId = 0;
        QString receiver;
        QString microphone;
        const qint64 time
            = reader.findSessionRecord(7, 0, 0, ampType, receiver, microphone, modelId);
        EXPECT_GT(time, 0) << round;
        GenericAmp amp;
        amp.currentAmpType = ampType;
        EXPECT_TRUE(reader.readDbConfig(amp, ampType, 7, time, 0)) << round;
        EXPECT_TRUE(reader.readDbFitting(amp, ampType, 7, time, 0)) << round;
        EXPECT_EQ(amp.getProgramCount(), 3) << round;
        glb_data.dbConnection->close();
        ASSERT_TRUE(glb_data.dbConnection->open());
    }
    EXPECT_EQ(sessions(), 4);
    EXPECT_EQ(screens.messageTexts(), QStringList());
}

TEST_F(SaveSessionTest, TheWriterAndReaderWorkOnTheConnectionTheyAreHanded)
{
    const QString otherPath = folder.filePath("Other.db");
    SideConnection other("otherSessions", otherPath, true);
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(DatabaseFunctions(other.database()).createTables());
    SessionWriter writer(other.database(), 3);
    // Larger than 2147483647, so the time would not survive a passage through a signed 32-bit
    // integer.
    const qint64 storageTime = 4102444800;
    ASSERT_TRUE(writer.storeSession(9, storageTime, std::nullopt, glb_data.ha2, glb_data.ha1));
    int ampType = -1;
    int modelId = 0;
    QString receiver;
    QString microphone;
    SessionReader reader(other.database());
    EXPECT_EQ(
        reader.findSessionRecord(9, 0, 0, ampType, receiver, microphone, modelId), storageTime);
    EXPECT_EQ(ampType, 21);
    EXPECT_EQ(sessions(), 0) << "nothing went to the main connection";
    QSqlQuery page(other.database());
    ASSERT_TRUE(page.exec("SELECT PageIndex FROM tblPatientInstruments") && page.next());
    // PageIndex is the 3 handed to the writer's constructor.
    EXPECT_EQ(page.value(0).toInt(), 3);
}

} // namespace
